// The edit window's leave tab: the employee's own leave (generated days off left out), new
// allocations and days off, first and last days picked in the calendar, re-read by a timer.
#include "data/employee_record.h"
#include "data/ztable_employee.h"
#include "maintenance/edit_employee_frm.h"
#include "maintenance/employee_leave.h"
#include "platform/message_box.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/model/roster_data.h"
#include "widgets/bound_grid_view.h"
#include "widgets/bound_table_model.h"
#include "widgets/guarded_slot.h"
#include "widgets/refresh_timer.h"

#include "ui_edit_employee_frm.h"

#include <QHeaderView>
#include <QLocale>

namespace corvane {

namespace {

// The first and last days of a leave period; only these two columns open the calendar.
constexpr int from_date_column = 0;
constexpr int to_date_column = 1;

// The row check reads both cells as date-times and passes only their dates to check_leave_period.
QString leave_period_refusal(const QVariantList& values) {
    return check_leave_period(values.value(from_date_column).toDateTime().date(),
                              values.value(to_date_column).toDateTime().date());
}

} // namespace

void edit_employee_frm::setup_leave_tab() {
    // Dates change only through the calendar; the rationale is typed.
    Data1 = new bound_table_model(
        QStringLiteral("Leave"),
        {{QStringLiteral("From_Date"), QStringLiteral("from_date"), bound_column_kind::date_time, false,
          true},
         {QStringLiteral("To_Date"), QStringLiteral("to_date"), bound_column_kind::date_time, false, true},
         {QStringLiteral("Rationale"), QStringLiteral("rationale"), bound_column_kind::text}},
        QStringLiteral("rowid"), this);
    // The blank new-row line is hidden; rows are added only through Command6 and Command7.
    Data1->set_new_row_line_shown(false);
    Data1->set_row_check(leave_period_refusal);
    bound_grid_view* grid = ui_->DBGrid1;
    grid->set_bound_model(Data1);
    grid->horizontalHeader()->setStretchLastSection(true);

    // The rows are re-read every 1000 ms unless the handlers below delay or stop the timer.
    timer_employee_leave_refresh = new refresh_timer(
        1000, [this] { timer_employee_leave_refresh_Timer(); }, this);
    // Restarting at 8000 ms gives the user eight seconds after a press or focus before the rows
    // are re-read.
    const auto delay = [this] {
        timer_employee_leave_refresh->set_enabled(false);
        timer_employee_leave_refresh->set_interval(8000);
        timer_employee_leave_refresh->set_enabled(true);
    };
    connect_guarded(grid, &QAbstractItemView::pressed, this, [this, delay](const QModelIndex& index) {
        delay();
        DBGrid1_pick_date(index);
    });
    connect_guarded(grid, &bound_grid_view::got_focus, this, delay);
    connect_guarded(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this] { leave_date_pick_active = false; });
    connect_guarded(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // The timer is stopped while whole rows are selected.
        if (!ui_->DBGrid1->selectionModel()->selectedRows().isEmpty())
            timer_employee_leave_refresh->set_enabled(false);
    });
    connect_guarded(grid, &bound_grid_view::edit_began, this,
                    [this] { timer_employee_leave_refresh->set_enabled(false); });
    connect_guarded(grid, &bound_grid_view::edit_ended, this,
                    [this] { timer_employee_leave_refresh->set_enabled(true); });
    connect_guarded(Data1, &bound_table_model::row_deleted, this, [this] {
        // Interval 0 re-reads at once after a deletion; the timer handler then puts the interval
        // back to 1000.
        timer_employee_leave_refresh->set_interval(0);
        timer_employee_leave_refresh->set_enabled(true);
    });
    connect_guarded(ui_->Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect_guarded(ui_->Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

void edit_employee_frm::set_up_leave_data() {
    // alternate_day_off = 0 leaves out rows produced by alternate-day rules. The employee id is
    // bound as a parameter.
    Data1->set_filter(QStringLiteral("Employee_Id = :employee_id AND alternate_day_off = 0"),
                      {{QStringLiteral("employee_id"), employee_.Employee_Id}});
    ui_->DBGrid1->requery();
}

void edit_employee_frm::Command6_Click() {
    add_leave_allocation(employee_.Employee_Id);
    set_up_leave_data();
    ui_->DBGrid1->setFocus();
}

void edit_employee_frm::Command7_Click() {
    const std::optional<QDate> picked = pick_day(this, 0);
    // A cancelled calendar adds nothing.
    if (!picked)
        return;
    const QDate day = *picked;
    // English month abbreviations are used whatever the system locale is.
    const QString text = QLocale(QLocale::English).toString(day, QStringLiteral("dd MMM yyyy"));
    if (message_box(QStringLiteral("Add ''Day Off'' for date of ") + text + u'?', mb_yes_no | mb_question) !=
        mb_yes)
        return;
    add_day_off(employee_.Employee_Id, day);
    set_up_leave_data();
    ui_->DBGrid1->setFocus();
}

void edit_employee_frm::DBGrid1_pick_date(const QModelIndex& index) {
    // Rows at or beyond the new-row line and the rationale column do not open the calendar.
    if (!index.isValid() || index.row() >= Data1->new_row_line() ||
        (index.column() != from_date_column && index.column() != to_date_column))
        return;
    // The current cell is set first because currentChanged clears the flag; raising the flag
    // afterwards keeps it set while the calendar is open.
    ui_->DBGrid1->setCurrentIndex(index);
    leave_date_pick_active = true;
    const std::optional<QDate> picked = pick_day(this, 0);
    // A cancelled pick leaves the flag raised until the current cell moves, so the timer keeps
    // skipping re-reads until then.
    if (!picked)
        return;
    // The rows are not re-read while the calendar is open, so the row is still the one clicked.
    if (Data1->write_cell(index.row(), index.column(), *picked))
        timer_employee_leave_refresh->set_enabled(false);
}

void edit_employee_frm::timer_employee_leave_refresh_Timer() {
    // No re-read happens while a date is being picked or a cell is being edited.
    if (leave_date_pick_active || ui_->DBGrid1->is_editing())
        return;
    set_up_leave_data();
    // The interval goes back to 1000 after an 8000 ms delay or a 0 ms re-read.
    timer_employee_leave_refresh->set_interval(1000);
}

} // namespace corvane
