#include "platform/events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace corvane {

namespace {
int g_yields = 0;

// One level of yield, also when what the loop dispatches raises.
class yield_level {
public:
    yield_level() { ++g_yields; }
    ~yield_level() { --g_yields; }
    yield_level(const yield_level&) = delete;
    yield_level& operator=(const yield_level&) = delete;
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
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int event_loop_nesting() {
    return QThread::currentThread()->loopLevel() + g_yields;
}

} // namespace corvane
