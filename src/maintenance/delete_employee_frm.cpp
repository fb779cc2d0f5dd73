/*
 * Lists every employee by name, with the id as item data, and deletes the selected one once
 * delete_employee_asked agrees. The window stays open for further deletions until the last listed
 * employee goes.
 */
#include "maintenance/delete_employee_frm.h"

#include "maintenance/employee_delete.h"
#include "maintenance/employee_lists.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_delete_employee_frm.h"

namespace corvane {

void show_delete_employee() {
    delete_employee_frm dialog;
    dialog.exec();
}

delete_employee_frm::delete_employee_frm() : ui_(std::make_unique<Ui::delete_employee_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    for (const id_text& item : read_employee_names())
        ui_->Combo1->addItem(item.text, item.id);
    ui_->Combo1->setCurrentIndex(ui_->Combo1->count() > 0 ? 0 : -1);
}

delete_employee_frm::~delete_employee_frm() = default;

void delete_employee_frm::Command1_Click() {
    const int index = ui_->Combo1->currentIndex();
    // With no selection the id passed is 0. A false answer leaves the list and the selection
    // unchanged.
    if (!delete_employee_asked(index < 0 ? 0 : ui_->Combo1->itemData(index).toInt(),
                               ui_->Combo1->currentText()))
        return;
    // Deleting the only remaining entry closes the window as Accepted instead of leaving an empty
    // list.
    if (ui_->Combo1->count() == 1) {
        done(QDialog::Accepted);
        return;
    }
    ui_->Combo1->removeItem(index);
    ui_->Combo1->setCurrentIndex(0);
}

} // namespace corvane
