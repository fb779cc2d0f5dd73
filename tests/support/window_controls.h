#pragma once
// Finding a window's controls by name in a window test, and letting unloaded windows go.
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWidget>

namespace corvane::test {

// Deletes the windows unloaded so far.
inline void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's control by its name; a missing control ends the test program.
template <class W> W* control(QWidget& window, const QString& name) {
    W* found = window.findChild<W*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace corvane::test
