#pragma once
// The base of the week editor's event filters on its own controls. The editor deletes them all
// before its controls go: the events of its teardown (the focus leaving a control, the mouse
// leaving the window) must not reach a handler that reads controls already gone.
#include "widgets/guarded_slot.h"

#include <QEvent>
#include <QList>
#include <QMouseEvent>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

namespace corvane {

class roster_event_filter : public QObject {
public:
    using QObject::QObject;
};

// Runs a handler when the left button is released over the control it watches: the click of a
// control that has no click signal of its own (a label, a picture). The event goes on to the
// control.
class roster_left_click : public roster_event_filter {
public:
    roster_left_click(QObject* editor, QString source, std::function<void()> handler)
        : roster_event_filter(editor), source_(std::move(source)), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            run_guarded(source_, handler_);
        return QObject::eventFilter(watched, event);
    }

private:
    QString source_;
    std::function<void()> handler_;
};

// Deletes every roster_event_filter among the window's descendants. A filter has no children, so
// deleting one leaves the other objects of the list alive.
inline void remove_roster_event_filters(QObject& window) {
    const QList<QObject*> descendants = window.findChildren<QObject*>();
    for (QObject* object : descendants)
        if (dynamic_cast<roster_event_filter*>(object) != nullptr)
            delete object;
}

} // namespace corvane
