/*
 * A modal dialog renaming one role. It opens with the stored name trimmed. OK hands the typed text
 * to rename_role, and Cancel or Esc rejects.
 */
#include "shell/edt_role_frm.h"

#include "data/ztable_access_role.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "shell/role_maintenance.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_edt_role_frm.h"

namespace corvane {

void show_edit_role(int role_id) {
    edt_role_frm dialog(role_id);
    dialog.exec();
}

edt_role_frm::edt_role_frm(int role_id) : ui_(std::make_unique<Ui::edt_role_frm>()), role_id_(role_id) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // The stored name is trimmed for display only.
    ui_->Text1->setText(get_role_name_by_id(role_id_).trimmed());
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { reject(); });
}

edt_role_frm::~edt_role_frm() = default;

void edt_role_frm::reject() {
    done(QDialog::Rejected);
}

void edt_role_frm::Command1_Click() {
    // The dialog closes as accepted only when rename_role reports success. Otherwise it stays open
    // with the text as typed.
    if (rename_role(role_id_, ui_->Text1->text()))
        done(QDialog::Accepted);
}

} // namespace corvane
