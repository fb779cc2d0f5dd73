/*
 * Shows, for a chosen department, the employees with no booking in the current roster week, and
 * the class and job description of the one clicked. The constructor builds the heading and fills
 * the department combo while loading_ is set, then lists for the selected department. Combo1_Click
 * refills the list, List1_Click fills Label2 and Label3, and Close, Esc and the close box all
 * reject.
 */
#include "roster/dialogs/supernumery_frm.h"

#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "platform/db/database.h"
#include "roster/dialogs/supernumerary_lookup.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_supernumery_frm.h"

namespace corvane {

void show_supernumery(QWidget* parent) {
    supernumery_frm dialog(parent);
    dialog.exec();
}

supernumery_frm::supernumery_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::supernumery_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    connect_guarded(ui_->Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect_guarded(ui_->List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    loading_ = true;
    // Label1's designed text becomes the caption the heading starts with, followed by the week's
    // first and last dates.
    ui_->Label1->setText(supernumerary_heading(ui_->Label1->text(), current_week().data.week_start_date));
    load_departments();
    loading_ = false;
    // The Combo1_Click inside load_departments returned early because loading_ was set; this call
    // after it does the listing, so the list is filled once.
    Combo1_Click();
}

supernumery_frm::~supernumery_frm() = default;

// Esc and the close box arrive here and are handled as Close.
void supernumery_frm::reject() {
    run_guarded("supernumery_frm", [this] { Command1_Click(); });
}

void supernumery_frm::load_departments() {
    ui_->Combo1->clear();
    db::query q(QStringLiteral("SELECT Department_Id, Department_Name FROM Department"),
                QStringLiteral("supernumery_frm"));
    q.exec();
    while (q.next())
        ui_->Combo1->addItem(q.text(1), q.integer(0));
    if (ui_->Combo1->count() > 0) {
        ui_->Combo1->setCurrentIndex(0);
        Combo1_Click();
    }
}

void supernumery_frm::Combo1_Click() {
    ui_->Label2->clear();
    ui_->Label3->clear();
    ui_->List1->clear();
    // Without departments there is nothing to list.
    if (loading_ || ui_->Combo1->currentIndex() < 0)
        return;
    // Each listed employee carries their id as item data for List1_Click.
    for (const unbooked_employee& row :
         find_unbooked_employees(ui_->Combo1->currentData().toInt(), current_week().data.week_start_date)) {
        auto* item = new QListWidgetItem(row.employee_name, ui_->List1);
        item->setData(Qt::UserRole, row.employee_id);
    }
}

void supernumery_frm::List1_Click() {
    const QListWidgetItem* item = ui_->List1->currentItem();
    if (loading_ || item == nullptr)
        return;
    employee_record employee;
    // Loads the employee record by id, then shows the class name, trimmed, and the job
    // description.
    get_employee_details_by_id(item->data(Qt::UserRole).toInt(), employee);
    ui_->Label2->setText(get_class_name_by_id(employee.Class_Id).trimmed());
    ui_->Label3->setText(get_job_description_by_id(employee.Description_Id));
}

void supernumery_frm::Command1_Click() {
    done(QDialog::Rejected);
}

} // namespace corvane
