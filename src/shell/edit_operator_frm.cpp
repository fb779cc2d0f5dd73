/*
 * A modal dialog editing one operator. edit() copies the record and fills the widgets, with what
 * can be changed decided by edit_operator_access_for. OK gathers the widgets into an
 * operator_entry, checks it against the stored record, saves it and accepts. Cancel rejects. edit
 * must run before exec, as show_edit_operator does.
 */
#include "shell/edit_operator_frm.h"

#include "data/ztable_access_operator.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/operator_maintenance.h"
#include "shell/pick_combo_frm.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_edit_operator_frm.h"

namespace corvane {

dialog_answer show_edit_operator(const operator_record& edited, QWidget* parent) {
    edit_operator_frm window(parent);
    window.edit(edited);
    // Only Accepted, which is reached after a save, answers ok. Closing in any other way answers
    // cancelled.
    const int code = window.exec();
    return code == QDialog::Accepted ? dialog_answer::ok : dialog_answer::cancelled;
}

edit_operator_frm::edit_operator_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::edit_operator_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // Keeps the employee combo usable only while the checkbox is ticked.
    connect_guarded(ui_->is_employee_checkbox, &QCheckBox::toggled, this,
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

void edit_operator_frm::edit(const operator_record& edited) {
    operator_ = edited;
    set_fields();
}

edit_operator_frm::~edit_operator_frm() = default;

void edit_operator_frm::reject() {
    done(QDialog::Rejected);
}

void edit_operator_frm::set_fields() {
    // The access flags decide what is visible and editable below. They are derived from the stored
    // record.
    const edit_operator_access access = edit_operator_access_for(operator_);
    ui_->operator_name_text->setText(operator_.operator_name.trimmed());
    const QList<pick_item> roles = load_role_items();
    // find_pick_item gives the position of the stored role in the list, and that position becomes
    // the combo's starting index.
    fill_pick_combo(ui_->role_name_combo, roles, find_pick_item(roles, operator_.role_id));
    // The stored password is never shown: both boxes open empty.
    ui_->password_text->clear();
    ui_->confirmation_password_text->clear();
    // Ticked only when the flag is shown at all and the stored value is nonzero. A hidden flag is
    // always unticked.
    ui_->update_password_checkbox->setChecked(access.show_update_flag && operator_.update_password != 0);
    ui_->update_password_checkbox->setEnabled(access.show_update_flag);
    ui_->update_password_checkbox->setVisible(access.show_update_flag);
    ui_->update_password_prompt_lablel->setVisible(access.show_update_flag);

    ui_->is_employee_checkbox->setChecked(operator_.is_employee != 0);
    const QList<pick_item> employees = load_employee_items();
    fill_pick_combo(ui_->employee_name_combo, employees,
                    operator_.employee_id == 0 ? -1 : find_pick_item(employees, operator_.employee_id));
    ui_->employee_name_combo->setEnabled(operator_.is_employee != 0);

    // Non-administrators cannot rename the operator or change the role, and the employee fields
    // are hidden and disabled.
    if (!access.administrator) {
        ui_->operator_name_text->setEnabled(false);
        ui_->role_name_combo->setEnabled(false);
        for (QWidget* hidden : {static_cast<QWidget*>(ui_->is_employee_checkbox),
                                static_cast<QWidget*>(ui_->employee_name_combo),
                                static_cast<QWidget*>(ui_->employee_name_prompt_label)}) {
            hidden->setEnabled(false);
            hidden->setVisible(false);
        }
    }
    // Someone else's row: nothing may be changed.
    ui_->password_text->setEnabled(access.password_editable);
    ui_->confirmation_password_text->setEnabled(access.password_editable);
    // OK follows the password boxes, so an uneditable row can never be saved.
    ui_->Command1->setEnabled(access.password_editable);
}

void edit_operator_frm::Command1_Click() {
    operator_entry entry;
    entry.name = ui_->operator_name_text->text();
    entry.password = ui_->password_text->text();
    entry.confirmation = ui_->confirmation_password_text->text();
    entry.role_id = selected_pick_id(ui_->role_name_combo);
    entry.is_employee = ui_->is_employee_checkbox->isChecked();
    entry.employee_id = selected_pick_id(ui_->employee_name_combo);
    entry.update_password = ui_->update_password_checkbox->isChecked();
    // The check may ask for the password boxes to be cleared. They are cleared whether it passed
    // or failed.
    bool clear_passwords = false;
    const bool ok = check_edit_operator_fields(entry, operator_, clear_passwords);
    if (clear_passwords) {
        ui_->password_text->clear();
        ui_->confirmation_password_text->clear();
    }
    if (!ok)
        return;
    // The entry is written over the stored record, and only then does the dialog close as
    // accepted.
    save_edited_operator(entry, operator_);
    done(QDialog::Accepted);
}

} // namespace corvane
