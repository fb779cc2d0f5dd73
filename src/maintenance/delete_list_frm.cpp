/*
 * Shared delete window for departments, locations and reference fields. The base fills the combo
 * from the entries it is given, showing the text and keeping the id as item data. Command1 hands
 * the selection to the subclass's delete_entry, which picks the table. Only a
 * delete_outcome::deleted result changes the list; any other outcome leaves the list and its
 * selection as they were.
 */
#include "maintenance/delete_list_frm.h"

#include "maintenance/reference_field_edit.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_delete_list_frm.h"

namespace corvane {

delete_list_frm::delete_list_frm(const QString& window_name, const QString& caption,
                                 const QList<link_entry>& entries)
    : ui_(std::make_unique<Ui::delete_list_frm>()) {
    ui_->setupUi(this);
    setObjectName(window_name);
    setWindowTitle(caption);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    for (const link_entry& entry : entries)
        ui_->Combo1->addItem(entry.text, entry.id);
    ui_->Combo1->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

delete_list_frm::~delete_list_frm() = default;

void delete_list_frm::Command1_Click() {
    QComboBox* list = ui_->Combo1;
    // With no selection this sends id 0 together with whatever text the combo shows.
    const int id = list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
    if (delete_entry(id, list->currentText()) != delete_outcome::deleted)
        return;
    // Removing the last item would leave an empty list, so the window closes as Accepted instead.
    if (list->count() == 1) {
        done(QDialog::Accepted);
        return;
    }
    list->removeItem(list->currentIndex());
    list->setCurrentIndex(0);
}

// Apart from deleting the last entry, this is the only way out, since reject() is overridden to do
// nothing.
void delete_list_frm::Command2_Click() {
    done(QDialog::Rejected);
}

delete_department_frm::delete_department_frm()
    : delete_list_frm(QStringLiteral("delete_department_frm"), QStringLiteral("Delete Department"),
                      department_entries()) {}

delete_outcome delete_department_frm::delete_entry(int id, const QString& text) {
    return delete_department_entry(id, text);
}

delete_location_frm::delete_location_frm()
    : delete_list_frm(QStringLiteral("delete_location_frm"), QStringLiteral("Delete Location"),
                      location_entries()) {}

delete_outcome delete_location_frm::delete_entry(int id, const QString& text) {
    return delete_location_entry(id, text);
}

delete_reference_field_frm::delete_reference_field_frm()
    : delete_list_frm(QStringLiteral("delete_reference_field_frm"), QStringLiteral("Delete Reference Field"),
                      user_reference_field_entries()) {}

delete_outcome delete_reference_field_frm::delete_entry(int id, const QString& text) {
    return delete_reference_field_entry(id, text);
}

} // namespace corvane
