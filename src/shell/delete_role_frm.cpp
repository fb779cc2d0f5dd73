/*
 * A modal dialog listing the roles load_deletable_roles returns. Command1 deletes the selected
 * role together with its operators, after a deletability check and a question, and Command2
 * cancels. A run_time_error thrown by a click is reported in place.
 */
#include "shell/delete_role_frm.h"

#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "shell/pick_combo_frm.h"
#include "shell/role_maintenance.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_delete_role_frm.h"

namespace corvane {

void show_delete_role() {
    delete_role_frm dialog;
    dialog.exec();
}

delete_role_frm::delete_role_frm() : ui_(std::make_unique<Ui::delete_role_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    const QList<pick_item> roles = load_deletable_roles();
    // An empty list starts the combo at -1, with no selection. Otherwise it starts on the first
    // role.
    fill_pick_combo(ui_->Combo1, roles, roles.isEmpty() ? -1 : 0);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
}

delete_role_frm::~delete_role_frm() = default;

void delete_role_frm::reject() {
    done(QDialog::Rejected);
}

void delete_role_frm::Command1_Click() {
    QComboBox* list = ui_->Combo1;
    const int role_id = selected_pick_id(list);
    // No selection, or a role that check_role_deletable refuses, ends the click with nothing
    // deleted.
    if (role_id < 0 || !check_role_deletable(role_id))
        return;
    if (message_box(delete_role_question(list->currentText()), mb_yes_no | mb_critical) != mb_yes)
        return;
    delete_role_with_operators(role_id);
    // Deleting the last listed role accepts and closes the dialog. Otherwise the row goes and the
    // first remaining row is selected.
    if (list->count() == 1) {
        done(QDialog::Accepted);
        return;
    }
    list->removeItem(list->currentIndex());
    list->setCurrentIndex(0);
}

} // namespace corvane
