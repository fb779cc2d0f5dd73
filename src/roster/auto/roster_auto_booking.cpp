/*
 * Books ranked candidates into a period range of a roster day and tests whether an employee may
 * take a range, both against daily and weekly maximum hours, class work rules and rest between
 * shifts; it also draws a random shift length from a class's bell curve.
 * find_employees_for_period_range works on current_week().data in memory: it builds and ranks a
 * candidate list, books each passing candidate, opens the break with
 * open_breaks_keeping_other_work and undoes the booking through position_step when other work was
 * disturbed. Callers save the day.
 */
#include "roster/auto/roster_auto_booking.h"

#include "app/preferences.h"
#include "data/ztable_employee_list.h"
#include "platform/db/database.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/run_time_error.h"
#include "roster/auto/candidate_list.h"
#include "roster/auto/roster_auto_breaks.h"
#include "roster/auto/scheduling_limits.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <QSet>
#include <cmath>

namespace corvane {

namespace {

// A limit of 0 or less sets no limit; otherwise hours may pass the limit by hours_slack before
// they count as over it.
bool exceeds(double hours, double limit) {
    return limit > 0 && hours > limit + hours_slack;
}

} // namespace

int find_employees_for_period_range(int day, int location_id, int job_description_id, int first_period,
                                    int last_period, int n, const std::optional<QString>& start_text,
                                    const std::optional<QString>& finish_text) {
    if (n <= 0)
        return 0;
    // The day ends at its last period; a range reaching past it is booked up to there.
    const int last = std::min(last_period, current_week().periods.per_day);
    if (last < first_period)
        return 0;
    const QDate date = roster_day_date(day);

    delete_all_employee_list();
    // The candidates are searched over the range in actual periods, while the booking below uses
    // roster periods.
    const std::vector<scheduling_candidate> candidates = build_employee_list(
        day, location_id, job_description_id, convert_roster_period_to_actual_period(first_period),
        convert_roster_period_to_actual_period(last), 0);
    if (candidates.empty())
        return 0;
    const bool least_expensive = get_user_preference(QStringLiteral("Roster_Least_Expensive_First")) == 2;
    // Example: periods 9 to 24 at 4 periods an hour are 16 periods, 4.0 hours, which the checks
    // below add to the hours already planned.
    const double range_hours = double(last - first_period + 1) / current_week().periods.per_hour;

    int k = 0;
    QSet<int> taken;
    for (const scheduling_candidate& c : rank_candidates(candidates, least_expensive)) {
        // A candidate with two matching availability ranges is listed twice but works once.
        if (taken.contains(c.employee_id))
            continue;
        roster_employee_record employee;
        employee.employee_Id = c.employee_id;
        employee.class_id = c.class_id;
        // The work rules are checked with true, then with false together with the class's date
        // rules; failing either skips the candidate without marking it taken.
        if (!is_within_work_rules(employee, date, true))
            continue;
        if (!is_within_work_rules(employee, date, false) ||
            !is_date_within_class_work_rules(c.employee_id, date, false))
            continue;
        // Only classes that require a rest gap are tested: the hours since the last allocated
        // shift must reach the minimum, and a value of -1 passes.
        if (c.require_minimum_hours_between_shifts != 0 &&
            !(c.minimum_hours_between_shifts <= c.hours_since_last_allocated_shift ||
              c.hours_since_last_allocated_shift == -1.0f))
            continue;
        if (exceeds(c.day_planned_hours + range_hours, c.max_hrs_day) ||
            exceeds(c.week_planned_hours + range_hours, c.max_hrs_week))
            continue;

        // The employee is marked taken before booking, so a booking undone below is not retried
        // from the candidate's second listing.
        taken.insert(c.employee_id);
        load_employee_day_bookings(day, c.employee_id);
        const int position = add_employee_to_day(c.employee_id, day, 0);
        // The candidate's bookings of other job descriptions and locations on the day stay as they
        // are: the range's compulsory break is placed among its own periods, and a candidate whose
        // range would join his other work into a run too long for his class's break, wherever that
        // break went, is passed over.
        const position_step step(day, position);
        book_employee_periods(position, day, location_id, job_description_id, first_period, last, start_text,
                              finish_text);
        const roster_employee_record& booked = current_week().data.days[day].employees[position];
        // The break is opened only when the class has a compulsory break and the employee's hours
        // on the day, with breaks counted as the week's setting says, pass hrs_before_break;
        // display_breaks is -1 here.
        if (booked.has_compulsory_break != 0 &&
            get_hours_on_day_employee(day, c.employee_id,
                                      current_week().periods.include_breaks_in_total_hours) >
                booked.hrs_before_break)
            open_breaks_keeping_other_work(day, position, location_id, job_description_id, -1);
        // An undone step does not count toward n, so the loop goes on to the next ranked
        // candidate.
        if (!step.keeps_other_work(location_id, job_description_id)) {
            step.take_back();
            continue;
        }
        ++k;
        if (k == n)
            break;
    }
    // Reached only when candidates were found; the early returns above leave the day's loaded flag
    // as it was.
    current_week().data.days[day].loaded = 0;
    return k;
}

bool can_employee_work_range(int day, int first_period, int last_period,
                             const roster_employee_record& employee, bool strict_with_preference_times) {
    // Every test only clears the flag, so the result is true only when all pass; the rest rule is
    // read only when nothing before it failed.
    bool result = true;
    const double range_hours = double(last_period - first_period + 1) / current_week().periods.per_hour;
    const double week = get_week_hours_all_bookings(employee.employee_Id,
                                                    current_week().periods.include_breaks_in_total_hours);
    // Example: with a weekly maximum of 38, 32 hours booked and a class minimum of 6, 32 + 6
    // reaches 38 and the employee is refused.
    if (week >= employee.max_hrs_week)
        result = false;
    else if (week + employee.min_hrs_day >= employee.max_hrs_week)
        result = false;
    else if (get_hours_on_day_employee(day, employee.employee_Id,
                                       current_week().periods.include_breaks_in_total_hours) > 0)
        result = false;
    // The range itself must fit the day's and the week's maximum.
    if (exceeds(range_hours, employee.max_hrs_day) || exceeds(week + range_hours, employee.max_hrs_week))
        result = false;
    if (strict_with_preference_times &&
        !is_range_within_day_availability(employee.employee_Id, day, first_period, last_period))
        result = false;
    if (!is_within_work_rules(employee, roster_day_date(day), false) ||
        !is_date_within_class_work_rules(employee.employee_Id, roster_day_date(day), false))
        result = false;
    if (result) {
        const class_rest_rule rest = read_class_rest_rule(employee.employee_Id);
        if (rest.required &&
            !is_rest_kept_for_range(employee.employee_Id, day, first_period, last_period, rest.hours))
            result = false;
    }
    return result;
}

int get_random_shift_duration(double min_hrs_day, double /*max_hrs_day*/, double optimal_minimum_hours,
                              double optimal_maximum_hours, double optimal_mean_hours,
                              double standard_deviation) {
    const int p = current_week().periods.per_hour;
    const double sd = standard_deviation;
    const double k = sd * std::sqrt(static_cast<double>(6.28318f));
    // k is the base of the curve's power and logarithm, so k equal to 1 would put a zero logarithm
    // in the divisor below and is refused like an sd of 0.
    if (sd == 0 || std::fabs(k - 1) < 1e-12)
        throw run_time_error(11, QStringLiteral("get_random_shift_duration"),
                             QStringLiteral("Division by zero"));
    if (sd < 0)
        throw run_time_error(err_invalid_argument, QStringLiteral("get_random_shift_duration"),
                             QStringLiteral("Invalid procedure call or argument"));
    const int lo = round_half_even(p * optimal_minimum_hours);
    const int hi = round_half_even(p * optimal_maximum_hours);
    const int mean = round_half_even(p * optimal_mean_hours);

    const int side = static_cast<int>(std::floor(random_uniform() * 2 + 1));
    const int x = side == 1 ? hi : lo;
    const double exponent = -double(x - mean) * double(x - mean) / (2 * sd * sd);
    // m is the curve's height at the chosen end, scaled to 10000 and at least 1; w lies between m
    // and 10000, and b is the distance from the mean whose height is w, so b falls from about the
    // end's distance at w = m to 0 at w = 10000.
    long long m = std::llround(10000.0 * std::pow(k, exponent));
    if (m == 0)
        m = 1;
    const long long u = 10001 - m;
    const long long v = round_half_even(random_uniform() * double(u) + 1);
    long long w = m + round_half_even(std::sqrt(std::fabs(double(u * u - v * v))));
    if (w > 10000)
        w = 10000;
    // Example from draw_fixed_length at 4 periods an hour: lo 8, hi 20, mean 16, sd 30; side 1
    // gives m 9623 and b from 0 to 4, so 16 to 20 periods, and side 2 gives 12 to 16.
    const int b = static_cast<int>(
        std::floor(std::sqrt(std::fabs(2 * sd * sd * std::log(double(w) / 10000.0) / std::log(k)))));
    if (side == 1) {
        const float day_minimum = static_cast<float>(p * min_hrs_day);
        return day_minimum > float(mean + b) ? round_half_even(p * min_hrs_day) : mean + b;
    }
    return mean - b;
}

} // namespace corvane
