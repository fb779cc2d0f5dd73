/*
 * Runs the modal dialog that looks up an employee's saved bookings. Choosing a department in
 * Combo1 fills Combo2 with its employees, and Command1 picks a date through the calendar. Command2
 * fills List1 with the booking lines for the chosen employee, limited to the picked date or
 * covering every date while no date is picked. An empty Label3 stands for "no date", and
 * chosen_date_ holds the date itself. Command3, Esc and the close box close the window.
 */
#include "roster/dialogs/where_is_frm.h"

#include "data/ztable_department.h"
#include "platform/message_box.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/dialogs/where_is_lookup.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_where_is_frm.h"

#include <QLocale>

namespace corvane {

void show_where_is(QWidget* parent) {
    where_is_frm dialog(parent);
    dialog.exec();
}

where_is_frm::where_is_frm(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::where_is_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, true);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    connect_guarded(ui_->Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect_guarded(ui_->Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // loading_ stops Combo1_Click from loading employees during the fill. The explicit call after
    // the flag clears fills Combo2 for the first department.
    loading_ = true;
    load_departments();
    // An empty Label3 means every date is searched.
    ui_->Label3->setText(QString());
    loading_ = false;
    Combo1_Click();
}

where_is_frm::~where_is_frm() = default;

// Esc and the close box go through Command3_Click.
void where_is_frm::reject() {
    run_guarded("where_is_frm", [this] { Command3_Click(); });
}

void where_is_frm::load_departments() {
    ui_->Combo1->clear();
    for (const named_entry& row : where_is_departments())
        ui_->Combo1->addItem(row.name, row.id);
    if (ui_->Combo1->count() > 0)
        ui_->Combo1->setCurrentIndex(0);
}

void where_is_frm::load_employees() {
    ui_->Combo2->clear();
    // With no department chosen, currentData() is an invalid QVariant and toInt() gives 0.
    for (const named_entry& row : where_is_employees(ui_->Combo1->currentData().toInt()))
        ui_->Combo2->addItem(row.name, row.id);
    if (ui_->Combo2->count() > 0)
        ui_->Combo2->setCurrentIndex(0);
}

void where_is_frm::Combo1_Click() {
    if (!loading_)
        load_employees();
}

void where_is_frm::Command1_Click() {
    // A cancelled calendar returns no date, and the previous choice stays.
    const std::optional<QDate> picked = pick_day(this, 0);
    if (!picked)
        return;
    ui_->Label3->setText(QLocale::system().toString(*picked, QLocale::ShortFormat));
    // The date is kept as a QDate, so the search never has to parse the label's locale text.
    chosen_date_ = *picked;
}

void where_is_frm::Command2_Click() {
    // Without departments there is nothing to search.
    if (ui_->Combo1->currentIndex() < 0)
        return;
    // An empty department shows a message and leaves List1 as it was.
    if (count_department_employees(ui_->Combo1->currentData().toInt()) == 0) {
        message_box(where_is_empty_department_message(ui_->Combo1->currentText()));
        return;
    }
    // An invalid QDate makes where_is_booking_lines return the bookings on every date.
    const QDate date = ui_->Label3->text().isEmpty() ? QDate() : chosen_date_;
    ui_->List1->clear();
    ui_->List1->addItems(where_is_booking_lines(ui_->Combo2->currentData().toInt(), date));
}

void where_is_frm::Command3_Click() {
    done(QDialog::Rejected);
}

} // namespace corvane
