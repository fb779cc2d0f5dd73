/*
 * Runs the modal dialog that picks a partner for the given employee on the shown roster day and
 * makes the swap. The constructor shows the employee's name, class and job description, then
 * find_employees reads candidates through find_swap_candidates, using the filters that filters()
 * builds from the radio buttons and check boxes. List1 holds each candidate's name, with the id
 * kept as item data; the current row drives the partner labels, and Command1 passes that id to
 * swap_employees_on_day. answer_ starts as cancelled and becomes ok only after a swap succeeds.
 */
#include "roster/dialogs/swap_employees_frm.h"

#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "platform/busy.h"
#include "roster/auto/employee_swap.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "widgets/colours.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"

#include "ui_swap_employees_frm.h"

namespace corvane {

// The dialog lives on the stack: exec blocks until done() runs, and answer() is read once the
// window has closed.
dialog_answer swap_employee_on_shown_day(QWidget* parent, int employee_id) {
    swap_employees_frm dialog(employee_id, parent);
    dialog.exec();
    return dialog.answer();
}

// Registration happens once; a repeated call does nothing. The registered callback opens the
// window without a parent.
void register_swap_employees_frm() {
    if (!is_window_registered(QStringLiteral("swap_employees_frm")))
        register_record_dialog(QStringLiteral("swap_employees_frm"), [](int employee_id) {
            return swap_employee_on_shown_day(nullptr, employee_id);
        });
}

swap_employees_frm::swap_employees_frm(int employee_id, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::swap_employees_frm>()), employee_id_(employee_id) {
    // The wait cursor stays up for the whole constructor, including the first candidate search at
    // its end.
    const wait_cursor hourglass;
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    set_dialog_back_colour(this, bgr_color(0x00FFD0A7));
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);

    // currentRowChanged is used rather than a click, so keyboard moves and the setCurrentRow calls
    // in find_employees also refresh the partner labels.
    connect_guarded(ui_->List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect_guarded(ui_->Option2, &QRadioButton::clicked, this, [this] { Option_Click(); });
    connect_guarded(ui_->Option3, &QRadioButton::clicked, this, [this] { Option_Click(); });
    // The check boxes only re-run the search. The radio buttons go through Option_Click, which
    // also blanks the partner's class and job labels.
    for (QCheckBox* check : {ui_->SSCheck1, ui_->SSCheck2, ui_->underutilised_check})
        connect_guarded(check, &QCheckBox::clicked, this,
                        [this] { find_employees(current_week().current_day()); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Label3 shows "?" until a partner is chosen.
    ui_->Label3->setText(QStringLiteral("?"));
    // An unknown id leaves the name label empty.
    ui_->Label2->setText(get_employee_name_by_id(employee_id_).value_or(QString()));
    employee_record employee;
    get_employee_details_by_id(employee_id_, employee);
    ui_->Label6->setText(get_class_name_by_id(employee.Class_Id).trimmed());
    ui_->Label7->setText(get_job_description_by_id(employee.Description_Id));
    find_employees(current_week().current_day());
}

swap_employees_frm::~swap_employees_frm() = default;

// Esc and the close box both go through Command2_Click, so the answer is cancelled.
void swap_employees_frm::reject() {
    run_guarded("swap_employees_frm", [this] { Command2_Click(); });
}

swap_filters swap_employees_frm::filters() const {
    swap_filters f;
    // With Option3 chosen, Option2 is unchecked and already_allocated is false.
    f.already_allocated = ui_->Option2->isChecked();
    f.within_preference_times = ui_->SSCheck1->isChecked();
    f.available_for_day = ui_->SSCheck2->isChecked();
    f.underutilised = ui_->underutilised_check->isChecked();
    return f;
}

void swap_employees_frm::find_employees(int day) {
    const wait_cursor hourglass;
    // The candidates are read before the list is touched, so the old list stays on screen while
    // the query runs.
    const QList<swap_candidate> rows = find_swap_candidates(employee_id_, day, filters());
    {
        // With signals blocked, clearing the list does not call List1_Click halfway through the
        // refill. The block ends at the brace, so the setCurrentRow calls below do emit.
        const QSignalBlocker quiet(ui_->List1);
        ui_->List1->clear();
    }
    // The previous partner may be missing from the new list, so its name is replaced by "?".
    ui_->Label3->setText(QStringLiteral("?"));
    for (const swap_candidate& row : rows) {
        auto* item = new QListWidgetItem(row.employee_name);
        item->setData(Qt::UserRole, row.employee_id);
        ui_->List1->addItem(item);
    }
    if (ui_->List1->count() > 0) {
        // Moving to -1 first makes the move to row 0 a real change, so currentRowChanged fires and
        // the labels follow row 0 even if it was already current.
        ui_->List1->setCurrentRow(-1);
        ui_->List1->setCurrentRow(0);
    }
}

void swap_employees_frm::List1_Click() {
    const QListWidgetItem* item = ui_->List1->currentItem();
    // There is no current item when the list is empty, or during the -1 step in find_employees.
    if (!item)
        return;
    const int partner = item->data(Qt::UserRole).toInt();
    employee_record employee;
    get_employee_details_by_id(partner, employee);
    ui_->Label8->setText(get_class_name_by_id(employee.Class_Id).trimmed());
    ui_->Label9->setText(get_job_description_by_id(employee.Description_Id));
    ui_->Label10->setText(swap_partner_week_hours_text(partner));
    // Label1 and Label3 both show the partner's name.
    ui_->Label1->setText(item->text());
    ui_->Label3->setText(item->text());
}

void swap_employees_frm::Option_Click() {
    find_employees(current_week().current_day());
    // These run after the refill, so Label8 and Label9 end up blank even when row 0 has just been
    // selected and filled them.
    ui_->Label8->setText(QString());
    ui_->Label9->setText(QString());
}

void swap_employees_frm::Command1_Click() {
    // Without a chosen partner there is nobody to swap with.
    const QListWidgetItem* item = ui_->List1->currentItem();
    if (!item)
        return;
    // If the swap fails, the dialog stays open and the answer stays as it was.
    if (!swap_employees_on_day(employee_id_, item->data(Qt::UserRole).toInt(), current_week().current_day()))
        return;
    // The answer is set before done() because the caller reads it as soon as exec returns.
    answer_ = dialog_answer::ok;
    done(QDialog::Accepted);
}

void swap_employees_frm::Command2_Click() {
    answer_ = dialog_answer::cancelled;
    done(QDialog::Rejected);
}

} // namespace corvane
