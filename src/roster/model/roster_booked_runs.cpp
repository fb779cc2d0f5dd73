/*
 * Reads where a position's booked and break cells lie on a loaded day by walking its cell column
 * period by period; nothing here writes the week. The functions that take an employee id turn it
 * into a position first (through position_or_lookup when a position may be given). They check the
 * position against employee_count and then scan forward or backward no further than
 * current_week().periods.per_day. The two end-period queries share matches and run_end, so they
 * agree on which cells continue a run and differ only in what they answer when the first cell does
 * not match.
 */
#include "roster/model/roster_booked_runs.h"

#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// Shared by the lookups whose position lies beyond employee_count, which is where
// get_employee_position puts an employee who is not on the day.
const QString not_in_list = QStringLiteral("Error: Tried to view Employee not in list");

// A position of 0 means the caller gave none; any other value is used as it stands, with no
// lookup.
int position_or_lookup(int employee_id, int day, int position) {
    return position != 0 ? position : get_employee_position(employee_id, day);
}

// A free cell never matches, even when location_id is 0, because the cell's location must be above
// 0; with actual_only, only cells whose actual flag is set continue a run.
bool matches(const roster_cell& cell, int location_id, int job_description_id, bool actual_only) {
    return cell.location_id > 0 && cell.location_id == location_id &&
           cell.job_description_id == job_description_id && (!actual_only || cell.actual != 0);
}

// The last period p >= from such that every cell from `from` to p matches; `from` matches.
int run_end(const roster_day_record& d, int position, int from, int location_id, int job_description_id,
            bool actual_only) {
    // Looks one cell ahead, so p + 1 never passes per_day. Example: per_day 48, from 10, cells 10
    // to 14 matching and 15 not gives 14; a run that reaches the day's end gives 48.
    int p = from;
    while (p < current_week().periods.per_day &&
           matches(d.cells(p + 1, position), location_id, job_description_id, actual_only))
        ++p;
    return p;
}

} // namespace

int get_break_period(int day, int position, int from_period, int end_period) {
    if (end_period != 48 && end_period != 96) {
        message_box(QStringLiteral("Error: Parameter Passed to function 'get_break_period' past end of day "
                                   "(ai_roster_end_period)."));
        return 0;
    }
    const roster_day_record& d = current_week().data.days[day];
    if (position > d.employee_count) {
        message_box(
            QStringLiteral("Error: Parameter Passed to function 'get_break_period' greater than number "
                           "of Employees allocated to day (ai_employee_pos_nr)."));
        return 0;
    }
    int count = 0;
    // Both ends are inclusive; a from_period below 1 raises err_subscript_out_of_range from cells.
    for (int p = from_period; p <= end_period; ++p)
        if (d.cells(p, position).break_flag == -1)
            ++count;
    return count;
}

int get_breaks_before_next_booking(int day, int position, int last_period) {
    const roster_day_record& d = current_week().data.days[day];
    int count = 0;
    for (int p = last_period + 1; p <= current_week().periods.per_day; ++p) {
        const roster_cell& cell = d.cells(p, position);
        // The booked test comes before the break flag is read, so a booked cell ends the count
        // without adding to it. Example: last_period 20, breaks at 21 and 22, booked at 23 gives
        // 2.
        if (cell.location_id > 0)
            return count;
        if (cell.break_flag == -1)
            ++count;
    }
    // Reached only when no booked cell follows, so breaks after the last booking give 0.
    return 0;
}

int get_first_start_period(int employee_id, int day, int position, int* location_id,
                           int* job_description_id) {
    const int e = position_or_lookup(employee_id, day, position);
    const roster_day_record& d = current_week().data.days[day];
    if (e > d.employee_count) {
        message_box(not_in_list);
        return 0;
    }
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        const roster_cell& cell = d.cells(p, e);
        if (cell.location_id > 0) {
            // The out arguments are written only when a booked cell is found; when the answer is 0
            // the caller's values stay as they were.
            if (location_id)
                *location_id = cell.location_id;
            if (job_description_id)
                *job_description_id = cell.job_description_id;
            return p;
        }
    }
    return 0;
}

int get_first_start_period_by_location_job_description_id(int employee_id, int day, int location_id,
                                                          int job_description_id) {
    const int e = get_employee_position(employee_id, day);
    const roster_day_record& d = current_week().data.days[day];
    if (e > d.employee_count) {
        message_box(not_in_list);
    } else {
        for (int p = 1; p <= current_week().periods.per_day; ++p) {
            const roster_cell& cell = d.cells(p, e);
            if (cell.location_id == location_id && cell.job_description_id == job_description_id)
                return p;
        }
    }
    // Reached both when the employee is not on the day (after the not-in-list message) and when no
    // cell matches, so the first case shows two messages.
    message_box(QStringLiteral("Error: get_first_start_period_by_location_job_description_id: Employee not "
                               "allocated to Location, Job Description"));
    return -1;
}

int get_last_end_period(int employee_id, int day) {
    const int e = get_employee_position(employee_id, day);
    const roster_day_record& d = current_week().data.days[day];
    if (e > d.employee_count) {
        message_box(not_in_list);
        return 0;
    }
    for (int p = current_week().periods.per_day; p >= 1; --p)
        if (d.cells(p, e).location_id > 0)
            return p;
    return 0;
}

int get_next_end_period(int employee_id, int day, int from_period, int location_id, int job_description_id,
                        int position) {
    const int e = position_or_lookup(employee_id, day, position);
    const roster_day_record& d = current_week().data.days[day];
    if (e > d.employee_count) {
        message_box(QStringLiteral(
            "Error: get_next_end_period. Tried to get next end period for Employee not in list"));
        return current_week().periods.per_day;
    }
    if (from_period > current_week().periods.per_day)
        return current_week().periods.per_day;
    if (!matches(d.cells(from_period, e), location_id, job_description_id, false))
        return from_period;
    return run_end(d, e, from_period, location_id, job_description_id, false);
}

int get_next_end_period_for_emp_pos(int position, int day, int from_period, int location_id,
                                    int job_description_id, bool actual_only) {
    const roster_day_record& d = current_week().data.days[day];
    if (position > d.employee_count) {
        message_box(
            QStringLiteral("Error: get_next_end_period_for_emp_pos: Tried to view Employee not in list"));
        return 0;
    }
    if (from_period > current_week().periods.per_day)
        return 0;
    // One before from_period stands for an empty run: end - start + 1 then counts 0 cells.
    if (!matches(d.cells(from_period, position), location_id, job_description_id, actual_only))
        return from_period - 1;
    return run_end(d, position, from_period, location_id, job_description_id, actual_only);
}

int get_next_period_on(int employee_id, int day, int from_period) {
    const int e = get_employee_position(employee_id, day);
    const roster_day_record& d = current_week().data.days[day];
    if (e > d.employee_count) {
        message_box(not_in_list);
    } else {
        for (int p = from_period; p <= current_week().periods.per_day; ++p)
            if (d.cells(p, e).location_id > 0)
                return p;
    }
    // Shown whenever no booked cell is found, including after the not-in-list message.
    message_box(QStringLiteral("Tried to read next period on for Employee with no periods on past %1")
                    .arg(from_period));
    return 0;
}

} // namespace corvane
