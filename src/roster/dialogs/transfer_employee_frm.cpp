/*
 * Runs the modal dialog that moves employees between departments. Combo1 lists the employees, and
 * choosing one reads its record into employee_, shows its department in Label4 and fills Combo3
 * with the other departments. Command1 writes the transfer through transfer_employee and then
 * reloads the choice, so the dialog stays usable for more transfers. loading_ keeps Combo1_Click
 * from running while the constructor fills the lists; a final explicit call does the first fill of
 * Combo3.
 */
#include "roster/dialogs/transfer_employee_frm.h"

#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "roster/dialogs/employee_transfer.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"

#include "ui_transfer_employee_frm.h"

#include <algorithm>

namespace corvane {

namespace {

// The lists are sorted by their texts, as the user reads them.
void fill_sorted(QComboBox* combo, QList<named_id> rows) {
    // The stable sort compares names without regard to case, so names that differ only in case
    // keep the order the loader gave.
    std::stable_sort(rows.begin(), rows.end(), [](const named_id& a, const named_id& b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    combo->clear();
    // Each item keeps its id as item data; the code reads it back through currentData().
    for (const named_id& row : rows)
        combo->addItem(row.name, row.id);
}

} // namespace

void show_transfer_employee(QWidget* parent) {
    transfer_employee_frm dialog(parent);
    dialog.exec();
}

void register_transfer_employee_frm() {
    // Registration happens once; a repeated call does nothing.
    if (!is_window_registered(QStringLiteral("transfer_employee_frm")))
        register_window(QStringLiteral("transfer_employee_frm"), [] { show_transfer_employee(nullptr); });
}

transfer_employee_frm::transfer_employee_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::transfer_employee_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);
    connect_guarded(ui_->Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Combo1_Click returns early while loading_ is set. The explicit call after the flag clears
    // fills Combo3 for the first employee.
    loading_ = true;
    load_employees();
    if (ui_->Combo1->count() > 0) {
        ui_->Combo1->setCurrentIndex(0);
        get_employee_details_by_id(ui_->Combo1->currentData().toInt(), employee_);
        ui_->Label4->setText(get_department_name_by_id(employee_.Department_Id));
    }
    loading_ = false;
    // With no employees, Combo1_Click returns and Combo3 stays empty, so Command1 does nothing.
    Combo1_Click();
}

transfer_employee_frm::~transfer_employee_frm() = default;

void transfer_employee_frm::reject() {
    run_guarded("transfer_employee_frm", [this] { Command2_Click(); });
}

void transfer_employee_frm::load_employees() {
    fill_sorted(ui_->Combo1, load_transfer_employees());
}

void transfer_employee_frm::load_other_departments(int department_id) {
    // The qualification is needed because the member of the same name hides the free function.
    fill_sorted(ui_->Combo3, corvane::load_other_departments(department_id));
    // The first other department is preselected. With none, Combo3's index stays -1 and Command1
    // returns.
    if (ui_->Combo3->count() > 0)
        ui_->Combo3->setCurrentIndex(0);
}

void transfer_employee_frm::Combo1_Click() {
    // Without employees there is nobody to move: the dialog stays empty.
    if (loading_ || ui_->Combo1->currentIndex() < 0)
        return;
    get_employee_details_by_id(ui_->Combo1->currentData().toInt(), employee_);
    ui_->Label4->setText(get_department_name_by_id(employee_.Department_Id));
    load_other_departments(employee_.Department_Id);
}

void transfer_employee_frm::Command1_Click() {
    if (ui_->Combo1->currentIndex() < 0 || ui_->Combo3->currentIndex() < 0)
        return;
    // Whatever the save found, the dialog goes on with the employee as the file holds it now.
    if (transfer_employee(employee_, ui_->Combo3->currentData().toInt()) == employee_save_outcome::deleted) {
        const int row = ui_->Combo1->currentIndex();
        load_employees();
        ui_->Combo1->setCurrentIndex(std::min(row, ui_->Combo1->count() - 1));
    }
    // Rereading the record makes employee_ and Label4 show the saved department, and Combo3 is
    // refilled without it.
    Combo1_Click();
    ui_->Combo1->setFocus();
}

// Closing writes nothing; each transfer has already been saved when its button was pressed.
void transfer_employee_frm::Command2_Click() {
    done(QDialog::Rejected);
}

} // namespace corvane
