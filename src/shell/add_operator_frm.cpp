/*
 * Runs the add-operator dialog. The constructor fills the role and employee combos from the loaded
 * lists and wires the buttons. OK gathers the fields into an operator_entry, lets
 * check_add_operator_fields judge it, and only adds the operator and closes Accepted when the
 * check passes. A run_time_error raised during OK is reported and the dialog stays open. Cancel
 * and Esc close it Rejected.
 */
#include "shell/add_operator_frm.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/operator_maintenance.h"
#include "shell/pick_combo_frm.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_add_operator_frm.h"

namespace corvane {

void show_add_operator() {
    add_operator_frm dialog;
    dialog.exec();
}

add_operator_frm::add_operator_frm() : ui_(std::make_unique<Ui::add_operator_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);
    const QList<pick_item> roles = load_role_items();
    // An empty list leaves the combo with no selection (-1); otherwise the first item is
    // preselected.
    fill_pick_combo(ui_->role_name_combo, roles, roles.isEmpty() ? -1 : 0);
    const QList<pick_item> employees = load_employee_items();
    fill_pick_combo(ui_->employee_name_combo, employees, employees.isEmpty() ? -1 : 0);
    // The employee list is open until the box is first clicked, then follows it.
    connect_guarded(ui_->is_employee_checkbox, &QCheckBox::clicked, this,
                    [this](bool ticked) { ui_->employee_name_combo->setEnabled(ticked); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
}

add_operator_frm::~add_operator_frm() = default;

void add_operator_frm::reject() {
    done(QDialog::Rejected);
}

void add_operator_frm::Command1_Click() {
    operator_entry entry;
    entry.name = ui_->operator_name_text->text();
    entry.password = ui_->password_text->text();
    entry.confirmation = ui_->confirmation_password_text->text();
    entry.role_id = selected_pick_id(ui_->role_name_combo);
    entry.is_employee = ui_->is_employee_checkbox->isChecked();
    // The employee id is read whatever the tick box shows; is_employee travels with it in the
    // entry.
    entry.employee_id = selected_pick_id(ui_->employee_name_combo);
    bool clear_passwords = false;
    const bool ok = check_add_operator_fields(entry, clear_passwords);
    // The check may ask for the password fields to be emptied even when it fails, so they are
    // cleared before the result is tested.
    if (clear_passwords) {
        ui_->password_text->clear();
        ui_->confirmation_password_text->clear();
    }
    if (!ok)
        return;
    // Reached only after a passing check; a run_time_error thrown here skips done(), is reported
    // by the click handler, and leaves the dialog open.
    add_operator(entry);
    done(QDialog::Accepted);
}

} // namespace corvane
