/*
 * The add and edit location dialogs share one base. It sets the object name, title, close box,
 * modality and placement, and wires OK to the subclass's Command1_Click and Cancel to
 * Command2_Click. The subclasses pass the three texts to add_location_ok or edit_location_ok and
 * close only on the outcome those return.
 */
#include "maintenance/location_details_frm.h"

#include "data/ztable_location.h"
#include "maintenance/organisation_edits.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_location_details_frm.h"

namespace corvane {

location_details_frm::location_details_frm(const QString& window_name, const QString& caption, bool close_box,
                                           double own_fraction)
    : ui_(std::make_unique<Ui::location_details_frm>()) {
    ui_->setupUi(this);
    setObjectName(window_name);
    setWindowTitle(caption);
    set_fixed_dialog_frame(this, close_box);
    setModal(true);
    // The first fraction is fixed at a third; the subclass chooses the second, a half for add and
    // a third for edit.
    place_dialog(this, 1.0 / 3.0, own_fraction);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

location_details_frm::~location_details_frm() = default;

void location_details_frm::reject() {
    // Esc and the close box take the Cancel path, so the dialog ends Rejected.
    run_guarded("location_details_frm", [this] { Command2_Click(); });
}

void location_details_frm::Command2_Click() {
    done(QDialog::Rejected);
}

add_location_frm::add_location_frm()
    : location_details_frm(QStringLiteral("add_location_frm"), QStringLiteral("Add Location"), true,
                           1.0 / 2.0) {}

void add_location_frm::Command1_Click() {
    const edit_outcome outcome = add_location_ok(ui_->Text1->text(), ui_->Text2->text(), ui_->Text3->text());
    // stay_open leaves the input for correction. saved ends Accepted, and close (an empty name)
    // ends Rejected.
    if (outcome != edit_outcome::stay_open)
        done(outcome == edit_outcome::saved ? QDialog::Accepted : QDialog::Rejected);
}

edit_location_frm::edit_location_frm(int location_id)
    : location_details_frm(QStringLiteral("edit_location_frm"), QStringLiteral("Edit Location Form"), false,
                           1.0 / 3.0),
      location_id_(location_id) {
    // The stored values are shown trimmed, so blanks around them are not carried into the edit.
    ui_->Text1->setText(get_Location_name_by_id(location_id_).trimmed());
    ui_->Text2->setText(get_location_code_by_id(location_id_).trimmed());
    ui_->Text3->setText(get_location_cost_centre_by_id(location_id_).trimmed());
}

void edit_location_frm::Command1_Click() {
    // Any other outcome keeps the window open.
    if (edit_location_ok(location_id_, ui_->Text1->text(), ui_->Text2->text(), ui_->Text3->text()) ==
        edit_outcome::saved)
        done(QDialog::Accepted);
}

} // namespace corvane
