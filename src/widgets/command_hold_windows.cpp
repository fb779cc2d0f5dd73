#include "widgets/command_hold_windows.h"

#include "platform/command_hold.h"
#include "platform/error_report.h"
#include "platform/events.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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

// A window of the program's own that a planner sees and may bring forward: no menu, tooltip or
// other popup.
bool is_shown_window(const QWidget* window) {
    if (!window->isWindow() || !window->isVisible() || window->isMinimized())
        return false;
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// A held window has come forward, over the windows that answer the planner. The window manager
// raises a window that is clicked, and only its own dependent windows with it; the progress window
// depends on the window the command was started from alone. So the free windows go forward again,
// then the windows the command opened itself (its boxes and questions stay above its progress), and
// the topmost of them takes the focus, where Esc and Enter reach it. Each is a request to the
// window manager; nothing here runs program code.
void bring_answering_windows_forward() {
    QList<QWidget*> free_windows;
    QList<QWidget*> command_windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!is_shown_window(window) || is_held_window(window))
            continue;
        (is_free(window) ? free_windows : command_windows).append(window);
    }
    if (free_windows.isEmpty())
        return;
    for (QWidget* window : free_windows)
        window->raise();
    for (QWidget* window : command_windows)
        window->raise();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && is_shown_window(modal) && !is_held_window(modal)) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    QWidget* front = command_windows.isEmpty() ? free_windows.constLast() : command_windows.constLast();
    front->activateWindow();
}

// Swallows the input addressed to a held window.
class held_input final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowActivate:
            // Sent to each widget of the window: the window itself answers once.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
                is_held_widget(watched))
                bring_answering_windows_forward();
            return false;
        case QEvent::MouseButtonPress:
            // A click on a held window that already had the focus raises it without activating it.
            if (is_held_widget(watched)) {
                bring_answering_windows_forward();
                return true;
            }
            return false;
        case QEvent::MouseMove:
            // A drag whose press was swallowed; a plain move (a tip, a hover) passes.
            return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton && is_held_widget(watched);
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

void take_input_waiting_at_the_end() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // It runs as the hold ends, in a destructor: what a handler raises here is logged, not thrown.
    try {
        do_events();
    } catch (...) {
        log_error(QStringLiteral("An error escaped an event handler while a command ended"),
                  QStringLiteral("command_hold"));
    }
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

// The windows that had the focus, the latest last: a command often starts right after its own
// question has closed, when no window has the focus yet.
QList<QPointer<QWindow>>& active_windows() {
    static QList<QPointer<QWindow>> windows;
    return windows;
}

void remember_active_window(QWindow* window) {
    QList<QPointer<QWindow>>& windows = active_windows();
    windows.removeIf([window](const QPointer<QWindow>& kept) { return kept.isNull() || kept == window; });
    if (window)
        windows.append(window);
    while (windows.size() > 8)
        windows.removeFirst();
}

// The window the command was started from: the active one, or the one that had the focus last and
// is still shown.
QWidget* window_started_from(const QWidget* shown) {
    const auto usable = [shown](QWidget* window) {
        return window && window != shown && is_shown_window(window) && !is_free(window);
    };
    if (QWidget* active = QApplication::activeWindow(); usable(active))
        return active;
    const QList<QPointer<QWindow>>& windows = active_windows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowHandle() && window->windowHandle() == it->data() && usable(window))
                return window;
    return nullptr;
}

} // namespace

void install_command_hold() {
    set_command_hold_hooks({&begin_hold, &end_hold, &take_input_waiting_at_the_end});
    // Once for each application object (a test program makes several).
    static QPointer<QGuiApplication> watched;
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application && watched != application) {
        watched = application;
        QObject::connect(application, &QGuiApplication::focusWindowChanged, application,
                         &remember_active_window);
    }
}

void keep_free_during_commands(QWidget* window) {
    window->setProperty(free_property, true);
}

void show_in_front_of_held_windows(QWidget* window) {
    if (!window->isVisible()) {
        // Dependent on the window the command was started from, so that a click there leaves the
        // progress in front; a window of another program never covers it unless the planner
        // brings that program forward.
        if (QWidget* started_from = window_started_from(window)) {
            window->winId();
            started_from->winId();
            window->windowHandle()->setTransientParent(started_from->windowHandle());
        }
    }
    window->show();
    if (copy_command_holds())
        bring_answering_windows_forward();
}

void show_progress_holding_the_program(QWidget* window) {
    // The hold lasts past this scope, until the command's event has been handled.
    const copy_command_scope hold;
    show_in_front_of_held_windows(window);
    // A Cancel pressed meanwhile hides the window and unloads it: a hidden window is never exposed.
    // Each guarded pointer is read once per test, so that what is tested is what is used.
    const QPointer<QWidget> shown = window;
    const QPointer<QWindow> handle = window->windowHandle();
    do_events_until(
        [&] {
            const QWidget* still_shown = shown.data();
            const QWindow* still_handle = handle.data();
            return !still_shown || !still_shown->isVisible() || !still_handle || still_handle->isExposed();
        },
        std::chrono::seconds(1));
    if (QWidget* still_shown = shown.data(); still_shown && still_shown->isVisible())
        still_shown->repaint();
}

void take_input_given_during_command() {
    if (copy_command_holds())
        do_events();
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
