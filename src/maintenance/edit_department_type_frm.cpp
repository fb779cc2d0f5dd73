/*
 * Edits a department's type through ten combo boxes, one per general field slot, each listing the
 * fields of reference table 1. The stored record is loaded into department_type_ and preselects
 * each combo. OK collects the combos into department_type_slots and passes them, with that record,
 * to save_department_type. The window closes only when the save succeeds.
 */
#include "maintenance/edit_department_type_frm.h"

#include "data/ztable_department.h"
#include "data/ztable_department_type.h"
#include "maintenance/department_type_edit.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_edit_department_type_frm.h"

namespace corvane {

namespace {

// Slot i sits at y = i * 28 with height 22, so slot 9 starts at 252 and neighbouring boxes are 6
// pixels apart.
constexpr int slot_pitch = 28;
constexpr int slot_height = 22;

} // namespace

edit_department_type_frm::edit_department_type_frm(int department_id)
    : ui_(std::make_unique<Ui::edit_department_type_frm>()), department_id_(department_id) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // A control array: the form cannot name its elements Combo(0) .. Combo(9).
    for (int i = 0; i < 10; ++i) {
        auto* combo = new QComboBox(ui_->slot_area);
        combo->setObjectName(QStringLiteral("Combo(%1)").arg(i));
        combo->setGeometry(0, i * slot_pitch, ui_->slot_area->width(), slot_height);
        Combo_[static_cast<std::size_t>(i)] = combo;
    }
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    load_reference_fields();
    ui_->Label1->setText(get_department_name_by_id(department_id_));
    ui_->Label13->setText(QStringLiteral(
        "This form allows you to set the types of 'Personal Information' that you would like to "
        "store for each Employee of the selected 'Department Type'.\nFor each field select the type "
        "of data that you want stored in that field ('NullVal' means leave blank)."));
}

edit_department_type_frm::~edit_department_type_frm() = default;

void edit_department_type_frm::load_reference_fields() {
    // Reloads the record from the database, replacing whatever department_type_ held.
    department_type_ = load_department_type(department_id_);
    const QList<link_entry> fields = department_type_field_entries();
    for (int n = 1; n <= 10; ++n) {
        QComboBox* combo = Combo_[static_cast<std::size_t>(n - 1)];
        combo->clear();
        for (const link_entry& field : fields)
            combo->addItem(field.text, field.id);
        // If the stored id is not in the field list, findData returns -1 and the combo is left
        // unselected.
        combo->setCurrentIndex(combo->findData(department_type_.reference_data_type_id[n]));
    }
}

department_type_slots edit_department_type_frm::chosen_slots() const {
    department_type_slots chosen;
    for (std::size_t i = 0; i < Combo_.size(); ++i)
        if (Combo_[i]->currentIndex() >= 0)
            chosen[i] = Combo_[i]->currentData().toInt();
    return chosen;
}

bool edit_department_type_frm::check_fields() {
    return check_department_type_slots(chosen_slots());
}

void edit_department_type_frm::reject() {
    // Esc and the close box both route to Cancel, which writes nothing.
    run_guarded("edit_department_type_frm", [this] { Command1_Click(); });
}

void edit_department_type_frm::Command1_Click() {
    done(QDialog::Rejected);
}

void edit_department_type_frm::Command2_Click() {
    // On failure the window stays open with the choices. On success department_type_ holds what
    // was stored.
    if (save_department_type(department_type_, chosen_slots()))
        done(QDialog::Accepted);
}

} // namespace corvane
