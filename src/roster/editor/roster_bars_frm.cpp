// The booking bars and availability ranges of the allocation grid, and the two small operations
// that many grid handlers share (resetting the selection, hiding the hint box).
#include "app/preferences.h"
#include "platform/run_time_error.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/grid_control.h"
#include "widgets/grid_runs.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace corvane {

namespace {

// Restores the default pointer however the painter leaves.
struct hourglass {
    // Qt keeps override cursors on a stack, so each hourglass pushes one wait cursor and its
    // destructor pops exactly that one. Nested hourglasses, as when redraw_all_employee_rows calls
    // redraw_employee_row, therefore unwind in order.
    hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~hourglass() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted so that each set of the cursor is matched by exactly one restore.
    hourglass(const hourglass&) = delete;
    hourglass& operator=(const hourglass&) = delete;
};

// Cell b continues the run begun by a only if b is booked (location above zero) at the same
// location and job description. When adherence colouring is on, its scheduled and actual values
// must also match, so a run splits wherever attendance changes.
bool same_run(const roster_cell& a, const roster_cell& b, bool adherence) {
    return b.location_id > 0 && b.location_id == a.location_id &&
           b.job_description_id == a.job_description_id &&
           (!adherence || (b.scheduled == a.scheduled && b.actual == a.actual));
}

// The last period of the run starting at `from`. A run that reaches the day's second-to-last
// period is drawn through the last one as well.
int run_end_period(const roster_day_record& day, int position, int from, bool adherence) {
    const roster_cell& first = day.cells(from, position);
    int end = from;
    // Reads cells up to period per_day at most. For example, with 48 periods and a run booked from
    // 10 to 47, the loop stops at 47, and the check below widens that to 48.
    while (end < current_week().periods.per_day && same_run(first, day.cells(end + 1, position), adherence))
        ++end;
    if (end == current_week().periods.per_day - 1)
        end = current_week().periods.per_day;
    return end;
}

} // namespace

// In adherence mode the picture depends on which of scheduled and actual are nonzero. Otherwise
// the index is the job description modulo 30 when a job description is current or colouring by it
// is on, else 30 minus the location modulo 30, so location 35 gives BAR25 and location 30 gives
// BAR30.
QString booking_bar_picture(const roster_cell& cell, int view_mode, int job_description_id,
                            bool colour_by_job_description) {
    if (view_mode == booking_view_adherence) {
        if (cell.scheduled != 0 && cell.actual != 0)
            return QStringLiteral("BAR-ADHERANCE");
        if (cell.scheduled != 0)
            return QStringLiteral("BAR2");
        return QStringLiteral("BAR-NOTSCHEDULED");
    }
    const int n = job_description_id != 0 || colour_by_job_description ? cell.job_description_id % 30
                                                                       : 30 - cell.location_id % 30;
    return QStringLiteral("BAR") + QString::number(n);
}

void roster_frm::redraw_employee_row(int day, int position) {
    hourglass busy;
    const int job_description_id = get_current_job_description_id();
    // Positions are 1-based, so position zero or below paints nothing, though the wait cursor has
    // already been shown.
    if (position <= 0)
        return;
    try {
        grid_control& grid = *ui->Grid;
        const roster_day_record& d = current_week().data.days[day];
        const int mode = current_week().data.booking_view_mode;
        const bool adherence = mode == booking_view_adherence;
        // Grid rows are 0-based, so employee position 1 is row 0; the selection is pinned to that
        // single row before the columns are set for each run.
        grid.set_row(position - 1);
        grid.set_sel_end_row(position - 1);
        grid.set_sel_start_row(position - 1);
        for (int p = 1; p <= current_week().periods.per_day;) {
            const roster_cell& cell = d.cells(p, position);
            // Free periods are skipped one at a time; only a booked cell begins a bar.
            if (cell.location_id <= 0) {
                ++p;
                continue;
            }
            // One bar covers the whole run: the selection spans columns p-1 through end-1 and gets
            // a single picture.
            const int end = run_end_period(d, position, p, adherence);
            grid.set_col(p - 1);
            grid.set_sel_start_col(p - 1);
            grid.set_sel_end_col(end - 1);
            grid.set_picture(QString());
            grid.set_picture(booking_bar_picture(cell, mode, job_description_id,
                                                 current_week().data.colour_by_job_description != 0));
            // Continues just past the run; when end was widened to per_day, this ends the loop.
            p = end + 1;
        }
    } catch (const run_time_error&) {
        // The bars painted so far stay; a repaint of the row is the caller's next redraw.
    }
}

void roster_frm::redraw_all_employee_rows(int day) {
    hourglass busy;
    // Painting walks Grid's current cell over every row: the grids that follow its scrolling
    // follow once at the end instead of on every row.
    row_col_change_hold held(*ui->Grid);
    const roster_day_record& d = current_week().data.days[day];
    if (d.employee_count > 0) {
        const bool availability = get_user_preference(QStringLiteral("view_employee_preference_times")) != 0;
        const bool over_bookings =
            get_user_preference(QStringLiteral("view_employee_preference_times_over_bookings")) != 0;
        for (int position = 1; position <= d.employee_count; ++position) {
            // With availability off only bookings are painted. With over_bookings on, the pale
            // green ranges are painted after the bars, otherwise before them, so whichever call
            // comes later is painted last on shared cells.
            if (!availability) {
                redraw_employee_row(day, position);
            } else if (over_bookings) {
                redraw_employee_row(day, position);
                redraw_employee_preference_times(day, position);
            } else {
                redraw_employee_preference_times(day, position);
                redraw_employee_row(day, position);
            }
        }
    }
    // Grid's current cell and selection are left at the top-left cell before the hold is released,
    // so the following grids see one final position.
    grid_control& grid = *ui->Grid;
    grid.set_sel_start_row(0);
    grid.set_sel_end_row(0);
    grid.set_sel_start_col(0);
    grid.set_sel_end_col(0);
    grid.set_row(0);
    grid.set_col(0);
    held.release();
    update();
}

void roster_frm::redraw_employee_preference_times(int day, int position) {
    grid_control& grid = *ui->Grid;
    const roster_employee_record& employee = current_week().data.days[day].employees[position];
    grid.set_sel_start_row(position - 1);
    grid.set_sel_end_row(position - 1);
    // Preference ranges are 1-based up to preference_times_count; their actual periods become
    // roster periods, then 0-based columns.
    for (int i = 1; i <= employee.preference_times_count; ++i) {
        const preference_times_record& range = employee.preference_times[i];
        const int start = convert_actual_period_to_roster_period(range.start_period);
        const int finish = convert_actual_period_to_roster_period(range.end_period);
        // A range that wraps past the end of the roster day is painted as its two ends.
        for (const auto& [first, last] :
             wrapped_column_runs(start - 1, finish - 1, current_week().periods.per_day)) {
            grid.set_sel_start_col(first);
            grid.set_sel_end_col(last);
            grid.set_row(position - 1);
            // The current cell moves to the range's first column; the selection is then set again
            // to the same row and columns before painting.
            grid.set_col(grid.sel_start_col());
            grid.set_sel_start_row(position - 1);
            grid.set_sel_end_row(position - 1);
            grid.set_sel_start_col(first);
            grid.set_sel_end_col(last);
            grid.set_picture(QStringLiteral("PALEGREENBAR"));
        }
    }
}

void roster_frm::reset_roster_grid_selection() {
    with_grid_selection_held([this] {
        grid_control& grid = *ui->Grid;
        grid.set_row(0);
        grid.set_col(0);
        grid.set_sel_start_row(0);
        grid.set_sel_end_row(0);
        grid.set_sel_start_col(0);
        grid.set_sel_end_col(0);
        grid.set_high_light(false);
    });
}

void roster_frm::hide_help_label_on_control_change(const QString& name) {
    // Only a change of control hides the label. The name is remembered, so further moves over the
    // same control leave the hint alone until another control is entered.
    if (name == hint_.control)
        return;
    QPlainTextEdit& help = *ui->HelpLabel;
    help.setEnabled(true);
    hint_.text.clear();
    help.hide();
    help.lower();
    help.update();
    hint_.control = name;
}

} // namespace corvane
