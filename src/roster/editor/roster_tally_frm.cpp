// The requirement, control and tally grids around the allocation grid, and the requirement rows
// painted into the allocation grid under the last booked employee.
#include "app/preferences.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/grid_control.h"

#include <algorithm>

namespace corvane {

namespace {

// Picture names handed to the grids: grey_bar marks columns past the day's last slot,
// requirement_marker the cells of a requirement not yet met by allocated staff.
const QString grey_bar = QStringLiteral("GreyBar");
const QString requirement_marker = QStringLiteral("RequirementsPicture");
// A requirement bar longer than this would only grow the grids without bound.
constexpr int requirement_rows_cap = 10000;

// A requirement or control value as the grids show it: blank when nothing is asked for.
QString slot_text(double value) {
    // Zero and negative values show blank; 2.5 shows "2.5".
    return value > 0 ? QString::number(value) : QString();
}

// The first quarter hour of requirement slot k (1-based) at `slot_count` slot_count a day.
int first_quarter_hour_of_slot(int k, int slot_count) {
    // With step = roster_period_slots / slot_count (integer division), slot k opens at
    // (k-1)*step+1: slot 1 at 1, slot 3 at 2*step+1.
    return (k - 1) * (roster_period_slots / slot_count) + 1;
}

// Sets one cell through the current cell, as the single-cell painters do.
void set_cell_text(grid_control& grid, int row, int col, const QString& text) {
    // Moves the grid's current row and column as a side effect, so callers that care keep and put
    // back the current row themselves.
    grid.set_row(row);
    grid.set_col(col);
    grid.set_text(text);
}

void set_cell_picture(grid_control& grid, int row, int col, const QString& picture) {
    grid.set_row(row);
    grid.set_col(col);
    grid.set_picture(picture);
}

// Greys columns from `first` to the grid's last in every row, as a range fill.
void grey_columns_from(grid_control& grid, int first) {
    // Nothing greys when first is past the last column, e.g. 96 periods on a 96-column grid.
    if (first >= grid.cols())
        return;
    // The grid is left unhighlighted with fill style 0, whatever it had before.
    grid.set_high_light(true);
    fill_grid_cells_picture(grid, 0, first, grid.rows() - 1, grid.cols() - 1, grey_bar);
    grid.set_high_light(false);
    grid.set_fill_style(0);
}

} // namespace

void roster_frm::redraw_tally_grid(int day) {
    grid_control& tally = *ui->tally_grid;
    // Only 48 or 96 periods draw counts and bars; any other value leaves rows 0 and 1 as they are,
    // yet the greying below still starts at that value's column, so 0 greys every column.
    const int periods = get_user_preference(QStringLiteral("roster_period_count"));
    if (periods == 48 || periods == 96) {
        const roster_day_record& d = current_week().data.days[day];
        tally.set_fill_style(0);
        // Period p (1-based) goes to column p-1, and the loop stops at the grid's width.
        for (int p = 1; p <= periods && p - 1 < tally.cols(); ++p) {
            const int count = current_week().staff_tally[day][p];
            if (count != 0) {
                set_cell_text(tally, 0, p - 1, QString::number(count));
            } else {
                set_cell_text(tally, 0, p - 1, QString());
                set_cell_picture(tally, 1, p - 1, QString());
            }
            // With 96 periods p reads its own requirement; with 48, half-hour p reads period 2p-1,
            // e.g. p 3 reads 5.
            const int q = periods == 96 ? p : 2 * p - 1;
            const int required = d.periods[q].required_staff;
            const int allocated = d.periods[p].staff_allocated;
            QString picture;
            // No bar when nothing is required or allocated; short is yellow, exact green, over
            // red, e.g. required 3 and allocated 2 give -1 and a yellow bar.
            if (required > 0 || allocated > 0) {
                const int difference = allocated - required;
                picture = difference < 0    ? QStringLiteral("YELLOWBAR")
                          : difference == 0 ? QStringLiteral("GREENBAR")
                                            : QStringLiteral("REDBAR");
            }
            set_cell_picture(tally, 1, p - 1, picture);
        }
    }
    // Columns past the last period turn grey, e.g. column 48 onward on a 48-period day.
    grey_columns_from(tally, periods);
    tally.set_high_light(false);
    tally.set_fill_style(0);
}

void roster_frm::fill_control_grid(int day) {
    grid_control& control = *ui->control_grid;
    // Only 24, 48 or 96 slots a day are drawn; any other value leaves the control grid untouched.
    const int slot_count = get_user_preference(QStringLiteral("workforce_requirements_by"));
    if (slot_count != 24 && slot_count != 48 && slot_count != 96)
        return;
    // set_cell_text moves the current cell; the row is put back afterwards, the column is not.
    const int row = control.row();
    const roster_day_record& d = current_week().data.days[day];
    for (int k = 1; k <= slot_count && k - 1 < control.cols(); ++k)
        set_cell_text(control, 0, k - 1,
                      slot_text(d.periods[first_quarter_hour_of_slot(k, slot_count)].control_value));
    // The column right after the last slot is blanked when the grid has one.
    if (slot_count < control.cols())
        set_cell_text(control, 0, slot_count, QString());
    control.set_row(row);
}

void roster_frm::clear_parameter_grid() {
    // frm_loading is -1 while the row is rewritten and is set to 0 at the end, not back to its
    // earlier value.
    frm_loading = -1;
    grid_control& requirements = *ui->parameter_grid;
    requirements.set_rows(1);
    requirements.set_high_light(true);
    requirements.set_fill_style(1);
    // Row 0 is selected across every column; with fill style 1 the picture and text set below go
    // to the selected cells.
    select_grid_cells(requirements, 0, 0, 0, requirements.cols() - 1);
    // Without a job description the whole row is grey; otherwise only columns from the slot count
    // on, or from column 0 when the slot count is not 24, 48 or 96.
    if (get_current_job_description_id() == 0) {
        requirements.set_picture(grey_bar);
    } else {
        requirements.set_picture(QString());
        const int slot_count = get_user_preference(QStringLiteral("workforce_requirements_by"));
        const int first = slot_count == 24 || slot_count == 48 || slot_count == 96 ? slot_count : 0;
        if (first < requirements.cols()) {
            select_grid_cells(requirements, 0, first, requirements.rows() - 1, requirements.cols() - 1);
            requirements.set_picture(grey_bar);
        }
    }
    requirements.set_text(QString());
    requirements.set_fill_style(0);
    requirements.set_high_light(false);
    frm_loading = 0;
}

void roster_frm::fill_parameter_grid(int day, int split, int job_description_id) {
    grid_control& requirements = *ui->parameter_grid;
    const roster_day_record& d = current_week().data.days[day];
    const int rows = d.workforce_requirements.upper_bound();
    // Split -1 gives row 0 plus one row per requirement; any other split keeps one row and, with
    // no job description, returns before frm_loading changes.
    if (split == -1) {
        requirements.set_rows(rows + 1);
    } else {
        requirements.set_rows(1);
        if (job_description_id == 0)
            return;
    }
    frm_loading = -1;
    const int slot_count = get_user_preference(QStringLiteral("workforce_requirements_by"));
    // Stays 0 when no requirement is drawn, so the greying below covers every column.
    int first_grey = 0;
    for (int i = 1; i <= rows; ++i) {
        // With split 0 every requirement writes row 0, so the last one's values stay: with three
        // requirements, the third shows.
        const int row = split != 0 ? i : 0;
        if (slot_count != 24 && slot_count != 48 && slot_count != 96)
            continue;
        const workforce_requirement_record& requirement = d.workforce_requirements[i];
        // wr_period_offset shifts a slot's first period number to its place in the requirement
        // record.
        for (int k = 1; k <= slot_count && k - 1 < requirements.cols(); ++k)
            set_cell_text(requirements, row, k - 1,
                          slot_text(requirement[first_quarter_hour_of_slot(k, slot_count) + wr_period_offset]));
        // The grid's last column is blanked for each drawn row.
        set_cell_text(requirements, row, requirements.cols() - 1, QString());
        first_grey = slot_count;
    }
    grey_columns_from(requirements, first_grey);
    requirements.set_high_light(false);
    requirements.set_fill_style(0);
    frm_loading = 0;
}

void roster_frm::redraw_requirement_rows(int day, int location_id, int job_description_id, int paint_all) {
    // Period 0 asks the full overload to repaint every period.
    redraw_requirement_rows(day, location_id, job_description_id, paint_all, 0);
}

// The three grids grow together so their row counts stay equal.
void roster_frm::set_roster_grids_rows(int rows) {
    ui->Grid->set_rows(rows);
    ui->Employee_List->set_rows(rows);
    ui->Class_Abrev_Grid->set_rows(rows);
}

// The location and job description arguments are unused; only the first workforce requirement is
// painted, and only when requirements are kept for 96 slots a day.
void roster_frm::redraw_requirement_rows(int day, int, int, int paint_all, int period) {
    const roster_day_record& d = current_week().data.days[day];
    if (d.workforce_requirements.upper_bound() < 1)
        return;
    if (get_user_preference(QStringLiteral("workforce_requirements_by")) != 96)
        return;
    const bool required_shift_view = get_user_preference(QStringLiteral("view_required_shifts")) != 0;
    // A positive period repaints just its column; 0 repaints 1 through roster_period_slots.
    const int first = period > 0 ? period : 1;
    const int last = period > 0 ? period : roster_period_slots;
    grid_control& grid = *ui->Grid;
    const workforce_requirement_record& requirement = d.workforce_requirements[1];
    // Bars start at h, the last booked employee's position for the day.
    int h = get_last_booked_employee_position(day);
    // An empty range (to_row below from_row) paints nothing.
    const auto paint = [&grid](int from_row, int to_row, int col, const QString& picture) {
        if (to_row >= from_row)
            fill_grid_cells_picture(grid, from_row, col, to_row, col, picture);
    };
    for (int p = first; p <= last; ++p) {
        const int col = p - 1;
        if (col >= grid.cols())
            break;
        // o is the staff asked for, l the required-shift staff and t those allocated in period p.
        int o = requirement[p + wr_period_offset];
        const int l = d.periods[p].required_shift_staff;
        int t = get_period_staff_allocated(day, p);
        if (o > 0) {
            // Capping t at o keeps the unmet bar from running upward: h 5, o 3, t 1 give u 7 and
            // rows 5 to 6 painted; t 4 becomes 3 and paints nothing.
            t = std::min(t, o);
            // A bar that would end past requirement_rows_cap is redrawn from row 0 with
            // requirement_rows_cap rows instead.
            if (h + o - t > requirement_rows_cap) {
                o = requirement_rows_cap;
                h = 0;
                t = 0;
            }
            const int u = h + o - t;
            // The three roster grids grow to hold the bar's last row.
            if (u >= grid.rows())
                set_roster_grids_rows(u + 1);
            paint(h, u - 1, col, required_shift_view ? QStringLiteral("YELLOWBAR") : requirement_marker);
        }
        if (required_shift_view && (paint_all != 0 || o > 0 || l > 0)) {
            const int D = h + l;
            if (D >= grid.rows())
                set_roster_grids_rows(D + 1);
            const int last_row = grid.rows() - 1;
            // More required-shift staff than asked: red over h to D-1, the marker over the first o
            // of those rows, blank below; h 2, o 1, l 3 give red rows 2 to 4, marker on row 2,
            // blank from row 5.
            if (o - l < 0) {
                paint(h, D - 1, col, QStringLiteral("REDBAR"));
                if (o >= 1)
                    paint(h, h + o - 1, col, requirement_marker);
                paint(D, last_row, col, QString());
            } else if (o - l == 0) {
                // Equal counts show green only when bars start at row 0; otherwise the rows are
                // cleared.
                paint(h, D, col, h == 0 ? QStringLiteral("GREENBAR") : QString());
                paint(D, last_row, col, QString());
            } else {
                // Fewer than asked: yellow from h to h+o-l, clamped to the last row, and blank
                // from h+o down.
                paint(h, std::min(h + o - l, last_row), col, QStringLiteral("YELLOWBAR"));
                paint(std::min(h + o, last_row), last_row, col, QString());
            }
            reset_roster_grid_selection();
        }
        // Half-hour days end at column 48: a single-period repaint beyond it keeps it grey.
        if (period > 0 && p > current_week().periods.per_day)
            paint(0, grid.rows() - 1, col, grey_bar);
    }
}

} // namespace corvane
