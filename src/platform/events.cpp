#include "platform/events.h"

#include <QCoreApplication>
#include <QThread>

namespace corvane {

namespace {
int g_yields = 0;
} // namespace

void do_events() {
    if (!QCoreApplication::instance())
        return;
    ++g_yields;
    try {
        QCoreApplication::processEvents();
    } catch (...) {
        --g_yields;
        throw;
    }
    --g_yields;
}

int event_loop_nesting() {
    return QThread::currentThread()->loopLevel() + g_yields;
}

} // namespace corvane
