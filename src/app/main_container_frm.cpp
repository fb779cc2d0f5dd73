#include "app/main_container_frm.h"

#include "widgets/form_instance.h"

#include <QTimer>

namespace corvane {

main_container_frm::main_container_frm() : close_timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("main_container_frm"));
    setWindowTitle(QStringLiteral("Corvane"));
    resize(1024, 700);
    close_timer_->setObjectName(QStringLiteral("close_timer"));
    close_timer_->setInterval(100);
    connect(close_timer_, &QTimer::timeout, this, [] { unload_form<main_container_frm>(); });
}

} // namespace corvane
