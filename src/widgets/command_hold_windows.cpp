#include "widgets/command_hold_windows.h"

#include "platform/command_hold.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace corvane {

namespace {

const char* const free_property = "corvane_free_during_commands";

// The windows open when the hold began, but for the free ones.
QList<QPointer<QWidget>>& held_windows() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

bool is_free(const QWidget* window) {
    return window->property(free_property).toBool();
}

bool is_held_window(const QWidget* window) {
    for (const QPointer<QWidget>& held : held_windows())
        if (held.data() == window)
            return true;
    return false;
}

bool is_held_widget(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && is_held_window(widget->window());
}

// Swallows the input addressed to a held window.
class held_input final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return is_held_widget(watched);
        case QEvent::ShortcutOverride:
            // Taken by the held widget, the key fires no shortcut; the key press itself is swallowed.
            if (!is_held_widget(watched))
                return false;
            event->accept();
            return true;
        case QEvent::Close:
            // The window manager's close; the program's own close() of a window is no input.
            if (!event->spontaneous() || !is_held_widget(watched))
                return false;
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

held_input& held_input_filter() {
    static held_input instance;
    return instance;
}

void begin_hold() {
    held_windows().clear();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!is_free(window))
            held_windows().append(window);
    QCoreApplication::instance()->installEventFilter(&held_input_filter());
}

void end_hold() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(&held_input_filter());
    held_windows().clear();
}

// The window of the widget that `object` is or belongs to; nullptr for an object of no window.
const QWidget* window_of_sender(const QObject* object) {
    for (; object; object = object->parent())
        if (const auto* widget = qobject_cast<const QWidget*>(object))
            return widget->window();
    return nullptr;
}

} // namespace

void install_command_hold() {
    set_command_hold_hooks({&begin_hold, &end_hold});
}

void keep_free_during_commands(QWidget* window) {
    window->setProperty(free_property, true);
}

bool slot_waits_for_command(const QObject* sender) {
    if (!inside_held_command_loop())
        return false;
    const QWidget* window = window_of_sender(sender);
    if (!window)
        return true;
    return !is_free(window) && is_held_window(window);
}

} // namespace corvane
