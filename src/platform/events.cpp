#include "platform/events.h"

#include <QCoreApplication>

namespace corvane {

void do_events() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace corvane
