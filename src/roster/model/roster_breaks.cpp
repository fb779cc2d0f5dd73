/*
 * Re-derives break flags from the gaps between a position's booked runs and opens the class's
 * compulsory break inside long runs. It writes into the loaded day's cells and period figures, and
 * onto the editor's grid when asked. assign_employee_breaks picks the positions with hours on the
 * day and hands each one to flag_gaps. reposition_employee_breaks finds each run and calls
 * open_break, which also lowers staff_allocated. Both scans stop at period 95, so a gap or run
 * still open when the scan ends is left as it is.
 */
#include "roster/model/roster_breaks.h"

#include "data/ztable_class.h"
#include "platform/numbers.h"
#include "roster/model/roster_day_prefetch.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

#include <algorithm>

namespace corvane {

namespace {

// The last period scanned for gaps and runs: the day's last slot is never looked at.
constexpr int last_scanned_period = roster_period_slots - 1;

bool is_booked(const roster_day_record& d, int period, int position) {
    return d.cells(period, position).location_id > 0;
}

void flag_gaps(int day, int position, int display_breaks) {
    roster_day_record& d = current_week().data.days[day];
    const int class_id = d.employees[position].class_id;
    // While the day loads its classes are in memory already.
    const day_prefetch* prefetch = day_prefetch::of_day(day);
    // When no prefetched class details are at hand, the break length comes from the lookup by
    // class id instead.
    const std::optional<class_record> details = prefetch ? prefetch->class_details(class_id) : std::nullopt;
    const int break_periods =
        details
            ? round_half_even(details->Length_Of_Compulsory_Break * current_week().periods.per_hour)
            : get_class_length_of_compulsory_break_periods_by_id(class_id, current_week().periods.per_hour);
    bool booked_met = false;
    int gap_start = 0; // 0: no gap open
    for (int i = 1; i <= last_scanned_period; ++i) {
        const bool booked = is_booked(d, i, position);
        if (booked)
            booked_met = true;
        if (gap_start == 0) {
            // A gap opens only after the first booked cell, so free cells before the day's first
            // booking are never flagged.
            if (booked_met && !booked)
                gap_start = i;
            continue;
        }
        if (!booked)
            continue;
        // A booked cell closes the gap gap_start..i - 1.
        if (i - gap_start <= break_periods) {
            for (int p = gap_start; p < i; ++p)
                d.cells(p, position).break_flag = -1;
            if (display_breaks != 0)
                mark_grid_breaks(position - 1, gap_start - 1, i - 2);
        }
        gap_start = 0;
    }
}

} // namespace

void mark_grid_breaks(int row, int first_col, int last_col) {
    roster_view& view = current_roster_view();
    view.set_grid_selection(roster_grid_selection{row, row, first_col, last_col});
    for (int col = first_col; col <= last_col; ++col)
        view.set_grid_cell_text(row, col, QStringLiteral("b"));
}

int open_break(int day, int position, int first, int length, int display_breaks) {
    roster_day_record& d = current_week().data.days[day];
    // A break that would reach past the day's last period stops there.
    const int last = std::min(first + length - 1, current_week().periods.per_day);
    for (int k = first; k <= last; ++k) {
        roster_cell& cell = d.cells(k, position);
        cell.break_flag = -1;
        if (cell.location_id > 0) {
            roster_period_record& figures = d.periods[k];
            // Only a cell that was booked counted in staff_allocated, so only such a cell lowers
            // it; requirement_met is cleared here but never set.
            figures.staff_allocated -= 1;
            // The freed cell may take the period below its requirement again.
            if (figures.required_staff > figures.staff_allocated)
                figures.requirement_met = 0;
        }
        cell.location_id = 0;
        cell.job_description_id = 0;
    }
    if (display_breaks != 0 && first <= last)
        mark_grid_breaks(position - 1, first - 1, last - 1);
    // For length 0, last is first - 1, so the loop does nothing and no grid is marked.
    return last;
}

void assign_employee_breaks(int day, int position, int display_breaks) {
    const roster_day_record& d = current_week().data.days[day];
    for (int e = 1; e <= d.employee_count; ++e) {
        if (position != 0 && e != position)
            continue;
        const int employee_id = get_employee_id_at_position(day, e);
        if (get_hours_on_day_employee(day, employee_id,
                                      current_week().periods.include_breaks_in_total_hours) > 0)
            flag_gaps(day, e, display_breaks);
    }
}

void reposition_employee_breaks(const employee_record& /*employee*/, int day, int position,
                                int display_breaks) {
    roster_day_record& d = current_week().data.days[day];
    const int class_id = d.employees[position].class_id;
    int run_start = 0; // 0: no run open
    for (int j = 1; j <= last_scanned_period; ++j) {
        const bool booked = is_booked(d, j, position);
        if (run_start == 0) {
            if (booked)
                run_start = j;
            continue;
        }
        if (booked)
            continue;
        // The run run_start..j - 1 has ended.
        const int before_break =
            get_class_hrs_before_break_periods_by_id(class_id, current_week().periods.per_hour);
        const int break_periods =
            get_class_length_of_compulsory_break_periods_by_id(class_id, current_week().periods.per_hour);
        // Example: with H 8 and B 2, the run 5 to 16 (j 17) is 12 long, so periods 13 and 14
        // become the break. A run exactly H long gets its break from j on, past its end; any cells
        // that break frees are read as free when the scan reaches them.
        if (j - run_start >= before_break)
            open_break(day, position, run_start + before_break, break_periods, display_breaks);
        run_start = 0;
    }
}

} // namespace corvane
