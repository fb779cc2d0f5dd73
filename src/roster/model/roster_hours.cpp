/*
 * Computes an employee's worked hours in two ways: by counting cells of the loaded roster week
 * through counted_cells, or by summing saved Roster_Booking rows with SQL that turns the stored
 * datetimes into epoch seconds. The ordinary-hours and overtime functions cap or split these
 * figures at the class's Max_Hrs_Day, read per employee, and the overtime bands stack their
 * Durations on top of that maximum. The status functions compare the in-memory counts with class
 * figures. The availability check converts roster periods to actual periods before comparing them
 * with the weekday's range.
 */
#include "roster/model/roster_hours.h"
#include "roster/model/roster_hours_status.h"

#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "data/ztable_overtime_type.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "platform/db/database.h"
#include "roster/model/hours_value.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <optional>

namespace corvane {

namespace {

// A cell with a location always counts; a break cell (break_flag -1) counts only when breaks are
// included, even without a location.
bool counts(const roster_cell& cell, int count_breaks) {
    return cell.location_id > 0 || (count_breaks != 0 && cell.break_flag == -1);
}

// Counted cells of the position over periods first..last.
int counted_cells(const roster_day_record& d, int position, int first, int last, int count_breaks) {
    int count = 0;
    for (int p = first; p <= last; ++p)
        if (counts(d.cells(p, position), count_breaks))
            ++count;
    return count;
}

// The employee's class maximum per day, the point where every ordinary-hours and overtime figure
// below splits.
double max_hrs_day_by_employee(int employee_id) {
    return hours_value(get_class_max_hrs_day_by_employee(employee_id));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Hours in memory

double get_hours_on_day_employee(int day, int employee_id, int count_breaks) {
    // Position 0 means the employee is not on the day, so the function returns 0 instead of
    // reading position 0's cells.
    const int position = find_employee_position(employee_id, day);
    if (position == 0)
        return 0;
    const roster_day_record& d = current_week().data.days[day];
    // For example, 18 counted cells at 4 periods per hour give 4.5 hours.
    return counted_cells(d, position, 1, current_week().periods.per_day, count_breaks) /
           static_cast<double>(current_week().periods.per_hour);
}

double get_hours_on_week_employee(int employee_id, int count_breaks) {
    int count = 0;
    // Days run 1 to 7, so day 0 is left out, and each day is counted up to roster_period_slots
    // rather than periods.per_day.
    for (int day = 1; day <= 7; ++day) {
        const int position = find_employee_position(employee_id, day);
        if (position != 0)
            count +=
                counted_cells(current_week().data.days[day], position, 1, roster_period_slots, count_breaks);
    }
    return count / static_cast<double>(current_week().periods.per_hour);
}

double get_hours_within_range(int employee_id, int day, int from_period, int to_period, int count_breaks) {
    const int position = find_employee_position(employee_id, day);
    if (position == 0 || from_period > to_period)
        return 0;
    return counted_cells(current_week().data.days[day], position, from_period, to_period, count_breaks) /
           static_cast<double>(current_week().periods.per_hour);
}

double get_hours_on_calendar_day_employee(int employee_id, int day) {
    if (day < roster_first_day || day > roster_last_day)
        return 0;
    const int breaks = current_week().periods.include_breaks_in_total_hours;
    // A roster day that starts at actual period 1 lies wholly within one calendar date, so its own
    // slots are the answer.
    if (get_roster_start_time_as_actual_period() == 1)
        return get_hours_within_range(employee_id, day, 1, roster_period_slots, breaks);
    const int wrap = get_roster_day_wrap_offset();
    // Day 0 has no day before it in the week: it stands for itself.
    const int previous = day == 0 ? 0 : day - 1;
    // Periods before wrap come from this roster day and periods from wrap onward from the previous
    // one. With wrap 25 and day 3, this adds day 3's periods 1 to 24 and day 2's periods 25 to
    // roster_period_slots.
    return get_hours_within_range(employee_id, day, 1, wrap - 1, breaks) +
           get_hours_within_range(employee_id, previous, wrap, roster_period_slots, breaks);
}

float get_hours_by_location_job_description_on_day_employee(int employee_id, int day, int location_id,
                                                            int job_description_id, int count_breaks,
                                                            int position) {
    const roster_day_record& d = current_week().data.days[day];
    // A caller that already knows the position passes it to skip the look-up.
    if (position == 0)
        position = get_employee_position(employee_id, day);
    // A position outside 1..employee_count gives 0 hours instead of reading a cell that is not
    // there.
    if (position < 1 || position > d.employee_count)
        return 0;
    int count = 0;
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        const roster_cell& cell = d.cells(p, position);
        // The job description must always match; a location_id of 0 accepts any booked location.
        const bool at_place = cell.location_id > 0 && cell.job_description_id == job_description_id &&
                              (location_id == 0 || cell.location_id == location_id);
        // Break cells count whatever their job description or location, so with breaks included
        // every job's total gets the day's breaks.
        if (at_place || (count_breaks != 0 && cell.break_flag == -1))
            ++count;
    }
    return static_cast<float>(count) / static_cast<float>(current_week().periods.per_hour);
}

double get_first_shift_hours_on_day_employee(int employee_id, int day) {
    const int position = find_employee_position(employee_id, day);
    if (position == 0)
        return 0;
    const roster_day_record& d = current_week().data.days[day];
    int length = 0;
    // Unbooked cells before the first run are skipped, and the first unbooked cell after it ends
    // the count. For example, unbooked, booked, booked, unbooked, booked gives 2 cells.
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        if (d.cells(p, position).location_id > 0)
            ++length;
        else if (length > 0)
            break;
    }
    return length / static_cast<double>(current_week().periods.per_hour);
}

double get_total_allocated_hours_day(int day, int count_breaks) {
    const roster_day_record& d = current_week().data.days[day];
    int count = 0;
    // Adds up the counted cells of every position on the day before dividing once by periods per
    // hour.
    for (int e = 1; e <= d.employee_count; ++e)
        count += counted_cells(d, e, 1, current_week().periods.per_day, count_breaks);
    return count / static_cast<double>(current_week().periods.per_hour);
}

double get_total_requirement_hours_day(int day) {
    // The requirement is always kept in quarter hours.
    return get_total_requirement_day(day) / 4.0;
}

float get_total_control_hours_day(int day) {
    const roster_day_record& d = current_week().data.days[day];
    float total = 0;
    // Every slot up to roster_period_slots is summed, not just periods.per_day, and the total is
    // halved.
    for (int p = 1; p <= roster_period_slots; ++p)
        total += d.periods[p].control_value;
    return total / 2.0f;
}

// ---------------------------------------------------------------------------------------------
// Hours from the database

float get_hours_on_week_employee_db(int employee_id, int count_breaks) {
    // Each row adds the whole hour boundaries between its start and finish (so 09:30 to 13:00
    // adds 4), and, with breaks, its break periods in hours (a real division).
    QString sql = QStringLiteral("SELECT SUM(CAST(strftime('%s', finish_datetime) AS INTEGER) / 3600"
                                 " - CAST(strftime('%s', start_datetime) AS INTEGER) / 3600)");
    // The break term is a second SUM added to the first, so the single column holds both. For
    // example, 3 break periods at 4 per hour add 0.75.
    if (count_breaks != 0)
        sql += QStringLiteral(" + SUM(break_period_count / CAST(:periods_per_hour AS REAL))");
    // Planned rows only: an attendance row records the same work as the planned one, and summing
    // both would count it twice.
    sql += QStringLiteral(" FROM Roster_Booking WHERE Employee_Id = :employee_id AND Actual = 0"
                          " AND \"Date\" IN (:d1, :d2, :d3, :d4, :d5, :d6, :d7)");
    db::query q(sql, QStringLiteral("get_hours_on_week_employee_db"));
    q.bind(QStringLiteral(":employee_id"), employee_id);
    if (count_breaks != 0)
        q.bind(QStringLiteral(":periods_per_hour"), current_week().periods.per_hour);
    // Binds :d1 to the week's start date and :d2 to :d7 to the six days after it.
    for (int i = 0; i < 7; ++i)
        q.bind(QStringLiteral(":d%1").arg(i + 1), current_week().data.week_start_date.addDays(i));
    q.exec();
    if (!q.next())
        return 0;
    return static_cast<float>(q.value(0).toDouble());
}

namespace {

// The rows of the date of roster day `day`, of every employee when employee_id is 0, and only
// those whose Actual flag is `actual` when one is given.
double booked_hours_on_day_db(int employee_id, int day, int count_breaks, std::optional<bool> actual) {
    // Whole minute boundaries are summed, then divided by 60. So 09:30 to 13:00 gives 210 minutes,
    // 3.5 hours, where the week total counts 4.
    QString sql = QStringLiteral("SELECT SUM(CAST(strftime('%s', finish_datetime) AS INTEGER) / 60"
                                 " - CAST(strftime('%s', start_datetime) AS INTEGER) / 60),"
                                 " SUM(break_period_count)"
                                 " FROM Roster_Booking WHERE \"Date\" = :date");
    if (employee_id != 0)
        sql += QStringLiteral(" AND Employee_Id = :employee_id");
    // std::nullopt adds no Actual filter, so planned and attendance rows are both summed; true or
    // false filters on 1 or 0.
    if (actual)
        sql += QStringLiteral(" AND Actual = :actual");
    db::query q(sql, QStringLiteral("get_hours_on_day_employee_db"));
    q.bind(QStringLiteral(":date"), roster_day_date(day));
    if (employee_id != 0)
        q.bind(QStringLiteral(":employee_id"), employee_id);
    if (actual)
        q.bind(QStringLiteral(":actual"), *actual ? 1 : 0);
    q.exec();
    if (!q.next())
        return 0;
    double hours = q.value(0).toDouble() / 60.0;
    // Break periods become hours by dividing by periods per hour: 2 break periods at 2 per hour
    // add 1 hour.
    if (count_breaks != 0)
        hours += q.value(1).toDouble() / current_week().periods.per_hour;
    return hours;
}

} // namespace

double get_hours_on_day_employee_db(int employee_id, int day, int count_breaks) {
    return booked_hours_on_day_db(employee_id, day, count_breaks, std::nullopt);
}

double get_attended_hours_on_day_employee_db(int employee_id, int day, int count_breaks) {
    return booked_hours_on_day_db(employee_id, day, count_breaks, true);
}

// ---------------------------------------------------------------------------------------------
// Ordinary hours and overtime

double get_ordinary_hours_on_day_employee_db(int employee_id, int day) {
    // An attendance row records the work of a planned one: paying both would pay the day twice.
    // The actual-attendance view prices the attended rows, the scheduled and adherence views the
    // planned ones.
    const bool attended = current_week().data.booking_view_mode == booking_view_actual;
    // Whether breaks count comes from the week's include_breaks_in_total_hours, not from a
    // parameter.
    const double hours = booked_hours_on_day_db(
        employee_id, day, current_week().periods.include_breaks_in_total_hours, attended);
    // Without rows, or with a non-positive total, the result is 0 and the class maximum is not
    // read.
    if (hours <= 0)
        return 0;
    // The hours are capped at the class maximum: 8.5 hours against a maximum of 8 give 8.
    return std::min(max_hrs_day_by_employee(employee_id), hours);
}

double get_ordinary_hours_worked_on_day_employee(int employee_id, int day, int count_breaks) {
    const int position = find_employee_position(employee_id, day);
    if (position == 0)
        return 0;
    const int count = counted_cells(current_week().data.days[day], position, 1,
                                    current_week().periods.per_day, count_breaks);
    if (count == 0)
        return 0;
    const int period_count = get_user_preference(QStringLiteral("roster_period_count"));
    // The divisor comes from the user preference roster_period_count when it is 48 or 96,
    // otherwise from the loaded week. For example, 30 cells with the preference at 48 give 15
    // hours.
    const int periods_per_hour = period_count == 48   ? 2
                                 : period_count == 96 ? 4
                                                      : current_week().periods.per_hour;
    const double hours = count / static_cast<double>(periods_per_hour);
    const double maximum = max_hrs_day_by_employee(employee_id);
    // The result is capped at the class maximum, so an 8 maximum caps 9.5 hours at 8.
    return hours >= maximum ? maximum : hours;
}

double get_overtime_hours_on_day_employee(int employee_id, int day) {
    const double hours =
        get_hours_on_day_employee(day, employee_id, current_week().periods.include_breaks_in_total_hours);
    const double maximum = max_hrs_day_by_employee(employee_id);
    // Only the hours beyond the maximum are overtime: 10 hours against a maximum of 8 give 2.
    if (hours > 0 && hours > maximum)
        return hours - maximum;
    return 0;
}

double get_overtime_tier_hours_on_day_employee(int employee_id, int day, int class_id, int band) {
    const double maximum = max_hrs_day_by_employee(employee_id);
    const double hours =
        get_hours_on_day_employee(day, employee_id, current_week().periods.include_breaks_in_total_hours);
    // Bands stack upward from the maximum. With a maximum of 8, band 1 Duration 2 and band 2
    // Duration 1.5, band 2 covers 10 to 11.5. So 9 hours give 0, 11 hours give 1, and 12 hours
    // give the full 1.5.
    double lower = maximum;
    for (int n = 1; n < band; ++n)
        lower += hours_value(get_overtime_type_duration(class_id, n));
    const double duration = hours_value(get_overtime_type_duration(class_id, band));
    const double upper = lower + duration;
    if (hours <= lower)
        return 0;
    if (hours > upper)
        return duration;
    return hours - lower;
}

// ---------------------------------------------------------------------------------------------
// Status and availability

hours_status_limits read_hours_status_limits(int class_id) {
    hours_status_limits limits;
    limits.min_day = hours_value(get_class_min_hrs_day_by_id(class_id));
    limits.max_day = hours_value(get_class_max_hrs_day_by_id(class_id));
    limits.compulsory_break = does_class_have_compulsory_break(class_id);
    limits.before_break = hours_value(get_class_hrs_before_break_by_id(class_id));
    return limits;
}

int get_hours_status_on_day_employee(int employee_id, int day) {
    const int class_id = get_employee_class_id_by_id(employee_id);
    return hours_status_on_day(employee_id, day, read_hours_status_limits(class_id));
}

int hours_status_on_day(int employee_id, int day, const hours_status_limits& limits) {
    const float hours = static_cast<float>(
        get_hours_on_day_employee(day, employee_id, current_week().periods.include_breaks_in_total_hours));
    // The checks run in this order, so a day below its minimum reports that even when its first
    // shift passes the break limit.
    if (hours < limits.min_day)
        return hours_status_below_day_minimum;
    if (hours > limits.max_day)
        return hours_status_above_day_maximum;
    // Without a compulsory break, the first-shift check is skipped and a day within its limits
    // reports 6.
    if (!limits.compulsory_break)
        return hours_status_within_day;
    // Only the first run of booked cells is compared with Hrs_Before_Break; later shifts of the
    // day are not.
    if (get_first_shift_hours_on_day_employee(employee_id, day) > limits.before_break)
        return hours_status_first_shift_past_break;
    return hours_status_within_day;
}

int get_hours_status_on_week_employee(int employee_id) {
    const double hours =
        get_hours_on_week_employee(employee_id, current_week().periods.include_breaks_in_total_hours);
    const int class_id = get_employee_class_id_by_id(employee_id);
    // The weekly limits are read straight from the class getters on every call, not from
    // hours_status_limits.
    if (hours < hours_value(get_class_min_hrs_week_by_id(class_id)))
        return hours_status_below_week_minimum;
    if (hours > hours_value(get_class_max_hrs_week_by_id(class_id)))
        return hours_status_above_week_maximum;
    return hours_status_within_week;
}

bool is_employee_within_preference_times(int employee_id, int day) {
    // The span checked runs from the employee's first start period to the last end period of the
    // day.
    const int first = get_first_start_period(employee_id, day);
    const int last = get_last_end_period(employee_id, day);
    return is_employee_available_for_period_range(employee_id, day, first, last) != 0;
}

int is_employee_available_for_period_range(int employee_id, int day, int from_period, int to_period) {
    preference_times_record range;
    // The range is looked up by the weekday of the roster day, and the comparison uses its
    // start_period and end_period.
    get_availability_range_details_by_employee_day(employee_id, convert_roster_day_nr_to_weekday(day), range);
    // The range's periods are actual periods at the resolution of roster_period_count, as the
    // conversion of the roster periods is, so the comparison holds for half hours too.
    const bool inside = convert_roster_period_to_actual_period(from_period) >= range.start_period &&
                        convert_roster_period_to_actual_period(to_period) <= range.end_period;
    // Gives -1 inside and 0 outside; is_employee_within_preference_times tests the result with !=
    // 0.
    return inside ? -1 : 0;
}

} // namespace corvane
