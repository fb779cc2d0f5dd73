/*
 * Runs the add-role dialog: OK passes the typed name to check_add_role_fields and, if it passes,
 * adds the role and closes Accepted. A run_time_error from either step is reported by the click
 * handler and the dialog stays open. Cancel and Esc close it Rejected.
 */
#include "shell/add_role_frm.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/role_maintenance.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_add_role_frm.h"

namespace corvane {

void show_add_role() {
    add_role_frm dialog;
    dialog.exec();
}

add_role_frm::add_role_frm() : ui_(std::make_unique<Ui::add_role_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
}

add_role_frm::~add_role_frm() = default;

void add_role_frm::reject() {
    done(QDialog::Rejected);
}

void add_role_frm::Command1_Click() {
    // The name goes to the check exactly as typed, untrimmed.
    const QString name = ui_->role_name_text->text();
    // A failed check returns without closing, so the user can correct the name.
    if (!check_add_role_fields(name))
        return;
    add_role(name);
    done(QDialog::Accepted);
}

} // namespace corvane
