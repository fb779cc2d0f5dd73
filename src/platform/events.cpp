#include "platform/events.h"

#include "platform/command_hold.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <optional>

namespace corvane {

namespace {
int g_yields = 0;
std::chrono::milliseconds g_drawing_interval{100};

// Since the program last let its windows be drawn.
QElapsedTimer& since_last_yield() {
    static QElapsedTimer timer;
    return timer;
}

// One level of yield, also when what the loop dispatches raises. A command's yield holds the
// program while it lasts and until the command has ended.
class yield_level {
public:
    yield_level() {
        // Taken before the level is raised: the command's own code is one level up from what the
        // yield dispatches. Code run before the program's loop (set-up, a test's own steps) is no
        // command, and its yield holds nothing.
        if (handling_an_event())
            hold_.emplace();
        ++g_yields;
    }
    ~yield_level() {
        --g_yields;
        since_last_yield().start();
    }
    yield_level(const yield_level&) = delete;
    yield_level& operator=(const yield_level&) = delete;

private:
    std::optional<copy_command_scope> hold_;
};
} // namespace

void do_events() {
    if (!QCoreApplication::instance())
        return;
    const yield_level yielding;
    QCoreApplication::processEvents();
}

void do_events_until(const std::function<bool()>& done, std::chrono::milliseconds longest) {
    if (!QCoreApplication::instance())
        return;
    const yield_level yielding;
    const QDeadlineTimer deadline(longest);
    // Wakes the wait below now and then, so that the deadline is seen when no event comes.
    QTimer wake;
    wake.start(std::chrono::milliseconds(20));
    // The events already waiting are taken first, as a window system answers a request only
    // through the loop; then it waits for more until `done`.
    QCoreApplication::processEvents();
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void draw_windows_now_and_then() {
    // Every caller passes here (the database layer for each statement and row, a progress window's
    // refresh): while the program's connection holds the shared file's write lock, the other
    // planners' saves wait for it, and a yield would keep them waiting as long as the windows take.
    if (!copy_command_holds() || inside_held_command_loop() || db::file_write_lock_held())
        return;
    QElapsedTimer& since = since_last_yield();
    if (since.isValid() && since.elapsed() < g_drawing_interval.count())
        return;
    do_events();
}

window_drawing_interval_scope::window_drawing_interval_scope(std::chrono::milliseconds interval)
    : previous_(std::exchange(g_drawing_interval, interval)) {}

window_drawing_interval_scope::~window_drawing_interval_scope() {
    g_drawing_interval = previous_;
}

int event_loop_nesting() {
    return QThread::currentThread()->loopLevel() + g_yields;
}

} // namespace corvane
