/*
 * Lists every class in a combo box (text Class_Name, item data Class_Id) and hands the chosen id
 * to delete_unused_class. A successful delete drops the entry from the list so the next class can
 * be deleted; deleting the last listed class closes the dialog as accepted.
 */
#include "classes/delete_class_frm.h"

#include "classes/class_delete.h"
#include "platform/db/database.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_delete_class_frm.h"

namespace corvane {

void show_delete_class() {
    delete_class_frm dialog;
    dialog.exec();
}

delete_class_frm::delete_class_frm() : ui_(std::make_unique<Ui::delete_class_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    // Cancel ends the dialog through done(), because reject() is overridden to do nothing.
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    Form_Load();
}

delete_class_frm::~delete_class_frm() = default;

void delete_class_frm::Form_Load() {
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    db::query q(QStringLiteral("SELECT Class_Id, Class_Name FROM Class"), QStringLiteral("delete_class_frm"));
    q.exec();
    while (q.next())
        ui_->Combo1->addItem(q.value(1).toString(), q.value(0));
    // Selects the first class only when the table returned rows; an empty list leaves no current
    // item.
    if (ui_->Combo1->count() > 0)
        ui_->Combo1->setCurrentIndex(0);
}

void delete_class_frm::Command1_Click() {
    if (!delete_unused_class(ui_->Combo1->currentData().toInt()))
        return;
    // One entry before removal means the class just deleted was the last listed, so the dialog
    // closes instead of showing an empty list.
    if (ui_->Combo1->count() <= 1) {
        done(QDialog::Accepted);
        return;
    }
    // Only reached after a successful delete; the first remaining class is selected again.
    ui_->Combo1->removeItem(ui_->Combo1->currentIndex());
    ui_->Combo1->setCurrentIndex(0);
}

} // namespace corvane
