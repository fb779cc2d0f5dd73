#pragma once
// The base of the week editor's event filters on its own controls. The editor deletes them all
// before its controls go: the events of its teardown (the focus leaving a control, the mouse
// leaving the window) must not reach a handler that reads controls already gone.
#include <QList>
#include <QObject>

namespace corvane {

class roster_event_filter : public QObject {
public:
    using QObject::QObject;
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
