/*
 * Starts the program. It installs the Qt services, command hold, progress, report-preview and
 * confirmation windows, and registers the roster forms. It routes error-report text into the log.
 * It then creates the main container and ties the application's life to it. The container's load
 * is deferred until the event loop is running.
 */
#include "app/log.h"
#include "shell/main_container_frm.h"
#include "platform/error_report.h"
#include "reports/report_preview_frm.h"
#include "roster/auto/autoroster_action_confirmation_frm.h"
#include "roster/auto/percent_complete_frm.h"
#include "roster/dialogs/roster_dialog_windows_frm.h"
#include "roster/dialogs/select_employee_frm.h"
#include "roster/dialogs/transfer_employee_frm.h"
#include "roster/editor/roster_frm.h"
#include "widgets/command_hold_windows.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_application.h"
#include "widgets/qt_services.h"

#include <QTimer>

int main(int argc, char** argv) {
    corvane::guarded_application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setQuitOnLastWindowClosed(true);
    corvane::install_qt_services();
    corvane::install_command_hold();
    corvane::install_progress_windows();
    corvane::install_report_preview_windows();
    corvane::install_autoroster_action_confirmation();
    corvane::register_roster_frm();
    corvane::register_select_employee_frm();
    corvane::register_transfer_employee_frm();
    corvane::register_roster_dialog_windows();
    // The writer receives (source, text), while write_log takes (text, source), so the two are
    // swapped here.
    corvane::set_error_log_writer(
        [](const QString& source, const QString& text) { corvane::write_log(text, source); });

    // The program lives as long as its container: unloading it (End Session, or a start-up that
    // cannot find the application folder) ends the run.
    corvane::main_container_frm& container = corvane::form<corvane::main_container_frm>();
    // The queued connection posts the quit rather than calling it while the container is being
    // destroyed.
    QObject::connect(&container, &QObject::destroyed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // The zero-delay timer starts the load only once exec() runs the event loop, after every
    // install and registration above.
    QTimer::singleShot(0, &container, [&container] { container.MDIForm_Load(); });
    return QApplication::exec();
}
