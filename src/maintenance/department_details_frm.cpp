/*
 * Add and edit department windows built on one form. The base sets up the frame, placement and
 * buttons. Each subclass's Command1_Click hands the two text fields to add_department_ok or
 * edit_department_ok, and the window closes as Accepted only on edit_outcome::saved. Any other
 * outcome keeps the window open with the typed text.
 */
#include "maintenance/department_details_frm.h"

#include "data/ztable_department.h"
#include "maintenance/organisation_edits.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_department_details_frm.h"

namespace corvane {

department_details_frm::department_details_frm(const QString& window_name, const QString& caption,
                                               bool close_box)
    : ui_(std::make_unique<Ui::department_details_frm>()) {
    ui_->setupUi(this);
    setObjectName(window_name);
    setWindowTitle(caption);
    set_fixed_dialog_frame(this, close_box);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

department_details_frm::~department_details_frm() = default;

void department_details_frm::reject() {
    // Esc, and the close box where there is one, go through Cancel under run_guarded, so both
    // close as Rejected.
    run_guarded("department_details_frm", [this] { Command2_Click(); });
}

void department_details_frm::Command2_Click() {
    done(QDialog::Rejected);
}

add_department_frm::add_department_frm()
    : department_details_frm(QStringLiteral("add_department_frm"), QStringLiteral("Add Department"), true) {}

void add_department_frm::Command1_Click() {
    if (add_department_ok(ui_->Text1->text(), ui_->Text2->text()) == edit_outcome::saved)
        done(QDialog::Accepted);
}

edit_department_frm::edit_department_frm(int department_id)
    : department_details_frm(QStringLiteral("edit_department_frm"), QStringLiteral("Edit Department Frm"),
                             false),
      department_id_(department_id) {
    // The stored name and code are shown trimmed, so OK sends the trimmed text unless the user
    // edits it.
    ui_->Text1->setText(get_department_name_by_id(department_id_).trimmed());
    ui_->Text2->setText(get_department_code_by_id(department_id_).trimmed());
}

void edit_department_frm::Command1_Click() {
    if (edit_department_ok(department_id_, ui_->Text1->text(), ui_->Text2->text()) == edit_outcome::saved)
        done(QDialog::Accepted);
}

} // namespace corvane
