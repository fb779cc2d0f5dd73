/*
 * Answers read-only questions about the roster week held in memory: where an employee sits on a
 * day, what a cell or period holds, where the stretches of unmet or uncovered requirement lie, and
 * what the required shifts cover. One query goes to the database, for an employee's bookings on a
 * date. Every function reads current_week() afresh, so its answer follows whatever the loaders and
 * the editor last wrote there. Positions and periods count from 1. A period with no requirement
 * counts as neither met nor unmet. Some cell reads trap a run_time_error from an index outside the
 * day, show a message and return a fallback value.
 */
#include "roster/model/roster_queries.h"

#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

const roster_day_record& day_record(int day) {
    return current_week().data.days[day];
}

// Folds a period past the day's count onto its last period: with 48 periods per day, 60 reads as
// 48. Lower values, 0 and negatives included, pass through unchanged.
int lowered_period(int period) {
    return period > current_week().periods.per_day ? current_week().periods.per_day : period;
}

// The requirement flags count only where staff are required. A flag of 0 means unmet and -1 means
// met.
bool is_unmet(const roster_period_record& p) {
    return p.required_staff > 0 && p.requirement_met == 0;
}
bool is_met(const roster_period_record& p) {
    return p.required_staff > 0 && p.requirement_met == -1;
}
bool is_uncovered(const roster_period_record& p) {
    return p.required_staff > 0 && p.shift_cover_met == 0;
}

void show_not_in_list() {
    message_box(QStringLiteral("Error: Tried to view Employee not in list"));
}

void show_no_employee_at(int day, int period, int position) {
    message_box(QStringLiteral("Error: No Employee at day: %1, period: %2, Employee Position: %3")
                    .arg(day)
                    .arg(period)
                    .arg(position));
}

// Reads a cell and traps an index outside the day's cells with the "No Employee at" message.
template <typename T, typename Read>
T read_cell_trapped(int day, int period, int position, T fallback, Read read) {
    period = lowered_period(period);
    try {
        return read(current_week().data.days[day].cells(period, position));
    } catch (const run_time_error&) {
        // The message names the folded period, not the one the caller asked for.
        show_no_employee_at(day, period, position);
        return fallback;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Employees and positions

int get_employee_position(int employee_id, int day) {
    // An absent employee gets one past the last position: with employee_count 5 the result is 6,
    // the slot an added employee would take. The loaders compare the result with employee_count to
    // tell whether the employee is there.
    const roster_day_record& d = day_record(day);
    for (int e = 1; e <= d.employee_count; ++e)
        if (d.employees[e].employee_Id == employee_id)
            return e;
    return d.employee_count + 1;
}

// Unlike get_employee_position, this returns 0 for an absent employee, which no position uses.
int find_employee_position(int employee_id, int day) {
    const roster_day_record& d = day_record(day);
    for (int e = 1; e <= d.employee_count; ++e)
        if (d.employees[e].employee_Id == employee_id)
            return e;
    return 0;
}

bool is_employee_on_day(int day, int employee_id) {
    return find_employee_position(employee_id, day) > 0;
}

int get_day_employee_count(int day) {
    return day_record(day).employee_count;
}

int count_days_with_employee(int employee_id) {
    int count = 0;
    // The count starts at day 1, so day 0 is left out.
    for (int day = 1; day <= roster_last_day; ++day)
        if (is_employee_on_day(day, employee_id))
            ++count;
    return count;
}

int get_employee_id_at_position(int day, int position) {
    try {
        return current_week().data.days[day].employees[position].employee_Id;
    } catch (const run_time_error&) {
        message_box(QStringLiteral("Error: Tried to return employee for position %1").arg(position));
        // No employee is there: an id of 0 matches nobody, where any other id could be a real one.
        return 0;
    }
}

bool is_employee_booked_on_day(int day, int employee_id) {
    const int e = find_employee_position(employee_id, day);
    if (e == 0)
        return false;
    const roster_day_record& d = day_record(day);
    // A period is booked when its cell holds a positive location id.
    for (int p = 1; p <= current_week().periods.per_day; ++p)
        if (d.cells(p, e).location_id > 0)
            return true;
    return false;
}

bool is_employee_booked_at_location(int employee_id, int location_id, int day) {
    const int e = find_employee_position(employee_id, day);
    if (e == 0)
        return false;
    const roster_day_record& d = day_record(day);
    for (int p = 1; p <= current_week().periods.per_day; ++p)
        if (d.cells(p, e).location_id == location_id)
            return true;
    return false;
}

int get_last_booked_employee_position(int day) {
    const roster_day_record& d = day_record(day);
    // Walks from the last position down, so the highest position with any booked cell wins. The
    // result is 0 when no one is booked.
    for (int e = d.employee_count; e >= 1; --e)
        if (is_employee_booked_on_day(day, d.employees[e].employee_Id))
            return e;
    return 0;
}

int get_first_booked_job_description_id(int employee_id, int day) {
    const int e = find_employee_position(employee_id, day);
    if (e == 0) {
        show_not_in_list();
        return 0;
    }
    const roster_day_record& d = day_record(day);
    // Gives the job description of the earliest booked period, which need not be that of the
    // employee's longest booking.
    for (int p = 1; p <= current_week().periods.per_day; ++p)
        if (d.cells(p, e).location_id > 0)
            return d.cells(p, e).job_description_id;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Cells

int get_cell_location_id(int day, int period, int position) {
    return read_cell_trapped(day, period, position, 0, [](const roster_cell& c) { return c.location_id; });
}

// A position past the day's employees gives 0 with no message, unlike the trapped readers. A bad
// day or a period below 1 is not caught here.
int get_cell_job_description_id(int day, int period, int position) {
    const roster_day_record& d = day_record(day);
    if (position > d.employee_count)
        return 0;
    return d.cells(lowered_period(period), position).job_description_id;
}

QString get_cell_start_time_text(int day, int period, int position) {
    return read_cell_trapped(day, period, position, QString(),
                             [](const roster_cell& c) { return c.start_time; });
}

QString get_cell_finish_time_text(int day, int period, int position) {
    return read_cell_trapped(day, period, position, QString(),
                             [](const roster_cell& c) { return c.finish_time; });
}

// The period is folded as in the other readers, but an index error is not trapped here and passes
// on to the caller.
bool is_cell_break(int day, int period, int position) {
    return day_record(day).cells(lowered_period(period), position).break_flag == -1;
}

// ---------------------------------------------------------------------------------------------
// Periods

int get_period_requirement(int day, int period, int by_row, int class_id, int job_description_id) {
    const roster_day_record& d = day_record(day);
    // by_row 0 gives the day's combined requirement for the period. Otherwise the value comes from
    // the requirement row of the class and job description. When rows repeat a pair, the last one
    // wins, and the result is 0 when no row matches.
    if (by_row == 0)
        return d.periods[period].required_staff;
    int value = 0;
    for (int row = 1; row <= d.workforce_requirements.upper_bound(); ++row) {
        const workforce_requirement_record& r = d.workforce_requirements[row];
        if (r[wr_class_id] == class_id && r[wr_job_description_id] == job_description_id)
            value = r[period + wr_period_offset];
    }
    return value;
}

int get_total_requirement_day(int day) {
    const roster_day_record& d = day_record(day);
    int total = 0;
    // Sums every one of the roster_period_slots periods, whatever the day's own period count.
    for (int p = 1; p <= roster_period_slots; ++p)
        total += d.periods[p].required_staff;
    return total;
}

int get_period_staff_allocated(int day, int period) {
    return day_record(day).periods[period].staff_allocated;
}

int get_period_required_shift_staff(int day, int period) {
    return day_record(day).periods[period].required_shift_staff;
}

int get_first_requirement_period(int day) {
    const roster_day_record& d = day_record(day);
    for (int p = 1; p <= roster_period_slots; ++p)
        if (d.periods[p].required_staff > 0)
            return p;
    return 0;
}

int get_last_requirement_period(int day) {
    const roster_day_record& d = day_record(day);
    for (int p = roster_period_slots; p >= 1; --p)
        if (d.periods[p].required_staff > 0)
            return p;
    return 0;
}

int get_peak_requirement_period(int day) {
    const roster_day_record& d = day_record(day);
    int peak = 0;
    int highest = 0;
    for (int p = 1; p <= roster_period_slots; ++p) {
        // The comparison is strict, so among equal highs the earliest period is kept. The result
        // is 0 when nothing is required.
        if (d.periods[p].required_staff > highest) {
            highest = d.periods[p].required_staff;
            peak = p;
        }
    }
    return peak;
}

// ---------------------------------------------------------------------------------------------
// Unmet and uncovered stretches

int find_previous_unmet_period(int day, int period) {
    if (period < 1)
        return period;
    const roster_day_record& d = day_record(day);
    // The search includes period itself and moves backwards. When no unmet period lies at or
    // before it, period itself comes back, so a hit on period and no hit look alike.
    for (int p = period; p >= 1; --p)
        if (is_unmet(d.periods[p]))
            return p;
    return period;
}

int find_next_unmet_period(int day, int period) {
    if (period > roster_period_slots)
        return period;
    const roster_day_record& d = day_record(day);
    for (int p = period; p <= roster_period_slots; ++p)
        if (is_unmet(d.periods[p]))
            return p;
    return period;
}

// Walks back from period, keeping the earliest unmet period seen. Periods with no requirement are
// passed over without ending the stretch. The walk stops at the first met period and returns that
// met period, not the unmet one after it. Example: period 3 met and periods 4 to 6 unmet; a start
// at 6 returns 3.
int find_unmet_range_start(int day, int period) {
    int result = period;
    if (period < 1)
        return result;
    const roster_day_record& d = day_record(day);
    for (int p = period; p >= 1; --p) {
        if (is_met(d.periods[p]))
            return p;
        if (is_unmet(d.periods[p]))
            result = p;
    }
    return result;
}

// Mirrors find_unmet_range_start going forwards. Example: periods 4 to 6 unmet and period 7 met; a
// start at 4 returns 7.
int find_unmet_range_end(int day, int period) {
    int result = period;
    if (period > roster_period_slots)
        return result;
    const roster_day_record& d = day_record(day);
    for (int p = period; p <= roster_period_slots; ++p) {
        if (is_met(d.periods[p]))
            return p;
        if (is_unmet(d.periods[p]))
            result = p;
    }
    return result;
}

int get_last_unmet_period(int day) {
    const roster_day_record& d = day_record(day);
    for (int p = roster_period_slots; p >= 1; --p)
        if (is_unmet(d.periods[p]))
            return p;
    return 0;
}

// Counts the periods from the first unmet one to the last. Example: unmet periods from 10 to 14
// give 5. When nothing is unmet, the defaults give roster_period_slots + 2.
int get_unmet_span(int day) {
    const roster_day_record& d = day_record(day);
    int first = 0;
    for (int p = 1; p <= roster_period_slots; ++p) {
        if (is_unmet(d.periods[p])) {
            first = p;
            break;
        }
    }
    int last = roster_period_slots + 1;
    for (int p = roster_period_slots; p >= 1; --p) {
        if (is_unmet(d.periods[p])) {
            last = p;
            break;
        }
    }
    return last - first + 1;
}

int find_next_uncovered_period(int day, int period) {
    if (period > roster_period_slots)
        return period;
    const roster_day_record& d = day_record(day);
    for (int p = period; p <= roster_period_slots; ++p)
        if (is_uncovered(d.periods[p]))
            return p;
    return period;
}

// Returns the first period at least minimum_length after start that meets three conditions: its
// requirement drops from the period before, it stays below required_shift_staff + margin, and its
// shift cover is unmet. Otherwise it returns last. Example: start 10 and minimum_length 4; at
// period 14 the requirement drops from 5 to 3, required_shift_staff is 2 and margin is 2, so 3 < 4
// and, with cover 0, the result is 14.
int find_required_shift_end_period(int day, int start, int last, int minimum_length, int margin) {
    if (start > last)
        return last;
    const roster_day_record& d = day_record(day);
    // previous starts at the start period's own value, so period start can never count as a drop.
    int previous = d.periods[start].required_staff;
    for (int i = start; i <= last; ++i) {
        const roster_period_record& p = d.periods[i];
        const int current = p.required_staff;
        if (i - start >= minimum_length && current < previous && current < p.required_shift_staff + margin &&
            p.shift_cover_met == 0)
            return i;
        previous = current;
    }
    return last;
}

// ---------------------------------------------------------------------------------------------
// Required shifts

int count_day_required_shifts(int day) {
    // The list's upper bound serves as the count, with its entries running from 1.
    return day_record(day).required_shifts.upper_bound();
}

int get_latest_required_shift_start_period(int day) {
    const roster_day_record& d = day_record(day);
    // The search begins at 1, so a day with no required shifts gives 1.
    int latest = 1;
    for (int i = 1; i <= d.required_shifts.upper_bound(); ++i)
        latest = std::max(latest, d.required_shifts[i].start_period);
    return latest;
}

// ---------------------------------------------------------------------------------------------
// The week and the database

QDate get_roster_week_start_date() {
    return current_week().data.week_start_date;
}

bool exists_roster_booking_by_employee_day(int day, int employee_id) {
    const QDate date = roster_day_date(day);
    const QVariant count =
        db::scalar(QStringLiteral("SELECT count(*) FROM Roster_Booking"
                                  " WHERE \"Date\" = :date AND Employee_Id = :employee_id"),
                   {{QStringLiteral(":date"), date}, {QStringLiteral(":employee_id"), employee_id}},
                   QStringLiteral("exists_roster_booking_by_employee_day"));
    // The count applies no view filter, so scheduled and actual bookings both count.
    return count.toInt() != 0;
}

} // namespace corvane
