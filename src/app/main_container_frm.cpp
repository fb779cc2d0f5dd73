/*
 * Implements the program's container window. It installs itself as the app window service when
 * built and puts the earlier service back when destroyed. Its load runs the start-up sequence, and
 * it hosts the splash, the main window and the file picker as shared form instances. Closing goes
 * through a single-shot 100 ms timer whose tick unloads the container.
 */
#include "app/main_container_frm.h"

#include "app/startup.h"
#include "interchange/generic_import_frm.h"
#include "shell/main_corvane_frm.h"
#include "shell/title_frm.h"
#include "widgets/form_instance.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

namespace corvane {

main_container_frm::main_container_frm()
    : picture_toolbar_(new QWidget(this)), close_timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("main_container_frm"));
    setWindowTitle(QStringLiteral("Corvane"));
    resize(1024, 700);
    picture_toolbar_->setObjectName(QStringLiteral("picture_toolbar"));
    close_timer_->setObjectName(QStringLiteral("close_timer"));
    close_timer_->setInterval(100);
    // Single-shot, so one start of the timer gives exactly one unload.
    close_timer_->setSingleShot(true);
    connect(close_timer_, &QTimer::timeout, this, [this] { close_timer_Timer(); });
    // The replaced service is kept so the destructor can restore it.
    previous_service_ = set_app_window_service(this);
}

main_container_frm::~main_container_frm() {
    // The old service is restored only while this window is still the registered one, so a service
    // installed later is not overwritten.
    if (app_windows() == this)
        set_app_window_service(previous_service_);
}

void main_container_frm::MDIForm_Load() {
    // The toolbar is collapsed to zero height before start-up shows anything.
    picture_toolbar_->setFixedHeight(0);
    run_startup_sequence();
}

void main_container_frm::close_timer_Timer() {
    unload_form<main_container_frm>();
}

void main_container_frm::minimise_container() {
    showMinimized();
}

void main_container_frm::maximise_container() {
    showMaximized();
}

void main_container_frm::unload_container() {
    unload_form<main_container_frm>();
}

void main_container_frm::show_splash() {
    form<title_frm>().exec();
}

void main_container_frm::show_main_window() {
    main_corvane_frm& main = form<main_corvane_frm>();
    // setCentralWidget hands ownership of the main window widget to the container.
    setCentralWidget(&main);
    main.show();
}

void main_container_frm::show_file_picker(const QString& caption, const QString& frame_caption,
                                          const QString& button_caption) {
    generic_import_frm& picker = form<generic_import_frm>();
    picker.setWindowTitle(caption);
    picker.Frame1->setTitle(frame_caption);
    // An empty button caption keeps the picker's existing button text.
    if (!button_caption.isEmpty())
        picker.button_select_location->setText(button_caption);
    picker.exec();
}

} // namespace corvane
