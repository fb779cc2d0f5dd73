/*
 * Runs the modal login window. OK passes the typed name and password to log_in_operator. On
 * failure a message is shown and the window stays open for another try. On success the window
 * hides, opens the password editor when the operator's row asks for a new password, and closes as
 * accepted. Cancel and Esc close it as rejected.
 */
#include "shell/login_frm.h"

#include "data/ztable_access_operator.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "shell/login.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"

#include "ui_login_frm.h"

#include <QTimer>

namespace corvane {

dialog_answer show_login(QWidget* parent) {
    login_frm dialog(parent);
    const int code = dialog.exec();
    // Any exec() result other than Accepted counts as cancelled.
    return code == QDialog::Accepted ? dialog_answer::ok : dialog_answer::cancelled;
}

login_frm::login_frm(QWidget* parent)
    : QDialog(parent), Timer1(new QTimer(this)), ui_(std::make_unique<Ui::login_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    // The login has no time-out: the timer only switches itself off.
    connect_guarded(Timer1, &QTimer::timeout, Timer1, &QTimer::stop);
    Timer1->start();
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            // The check could not run: no login, and the window stays for another try or Cancel.
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

login_frm::~login_frm() = default;

// Esc goes through Command2_Click, so it also ends the dialog as Rejected.
void login_frm::reject() {
    run_guarded("login_frm", [this] { Command2_Click(); });
}

void login_frm::Command1_Click() {
    const std::optional<operator_record> logged_in =
        log_in_operator(ui_->username_text->text(), ui_->password_text->text());
    if (!logged_in) {
        message_box(QStringLiteral("Invalid User Id or Password. Try another combination"));
        return;
    }
    hide();
    // A nonzero update_password means the operator must choose a new password; the edit window is
    // opened with the logged-in row before the login is accepted.
    if (logged_in->update_password != 0) {
        message_box(QStringLiteral("Please change your password to something new."));
        open_registered_window(QStringLiteral("edit_operator_frm"), *logged_in);
    }
    done(QDialog::Accepted);
}

void login_frm::Command2_Click() {
    done(QDialog::Rejected);
}

} // namespace corvane
