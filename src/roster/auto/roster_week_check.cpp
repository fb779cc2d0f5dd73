/*
 * Each check reads the employee's bookings and class rules through the roster model rather than
 * keeping any state of its own. A day's findings combine three things: the hours status of the
 * day, whether the booked span fits an availability range, and the weekday's day-off flags. The
 * week status asks for the hours status only after the employee's bookings of the week are loaded
 * into memory. After a check, the week is reset and the shown day reloaded through
 * read_back_after_writing, and the day is then displayed as memory holds it.
 */
#include "roster/auto/roster_week_check.h"

#include "app/day_numbers.h"
#include "data/ztable_employee.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/preference_times_record.h"
#include "roster/model/read_after_writing.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_list.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"
#include "roster/model/ztable_employee_availability_day.h"

namespace corvane {

QString check_employee_name(const employee_record& employee) {
    return employee.Employee_Name.trimmed();
}

employee_record read_check_employee(int employee_id) {
    employee_record employee;
    get_employee_details_by_id(employee_id, employee);
    return employee;
}

QString check_day_name(int day) {
    return get_day_name(convert_roster_day_nr_to_weekday(day));
}

void read_week_again_after_check(int location_id, int class_id, int job_description_id) {
    // The day dropped when it cannot be read is shown as memory holds it, empty, before the failure
    // goes on.
    read_back_after_writing(
        days_reset::week,
        [&] {
            initialise_roster_week();
            load_roster_day(current_week().current_day(), location_id, is_class_job_description_mode(),
                            class_id, job_description_id);
        },
        pass_busy_failure_on);
    int shown = current_week().current_day();
    display_roster_day(shown, current_week().periods.split_parameter_grid);
}

bool is_booked_span_within_availability(int employee_id, int day) {
    const int first = get_first_start_period(employee_id, day);
    const int last = get_last_end_period(employee_id, day);
    if (first == 0 || last == 0)
        return true;
    roster_list<preference_times_record> ranges;
    load_preferred_periods_by_employee_day(employee_id, day, convert_roster_day_nr_to_weekday(day), ranges);
    // With no preferred ranges for the day, the span is tested against the employee's availability
    // for the whole period range instead, and a nonzero answer counts as available.
    if (ranges.upper_bound() < 1)
        return is_employee_available_for_period_range(employee_id, day, first, last) != 0;
    // The ranges are compared in converted periods, so both ends of the roster span are converted
    // first.
    const int from = convert_roster_period_to_actual_period(first);
    const int to = convert_roster_period_to_actual_period(last);
    // The span must fit inside one range on its own. For example, with ranges 10–20 and 21–30 and
    // a span of 15–25, neither range holds it, so the result is false even though the two ranges
    // together cover it.
    for (int i = 1; i <= ranges.upper_bound(); ++i)
        if (from >= ranges[i].start_period && to <= ranges[i].end_period)
            return true;
    return false;
}

QList<day_finding> find_day_findings(int employee_id, int day, bool only_with_hours) {
    QList<day_finding> findings;
    // The day status adds at most one hours finding, and any other status adds none.
    switch (get_hours_status_on_day_employee(employee_id, day)) {
    case hours_status_below_day_minimum:
        findings << day_finding::too_few_hours;
        break;
    case hours_status_above_day_maximum:
        findings << day_finding::too_many_hours;
        break;
    case hours_status_first_shift_past_break:
        findings << day_finding::too_long_before_break;
        break;
    default:
        break;
    }
    // When only_with_hours is set, an employee with zero hours on the calendar date skips the
    // availability test entirely.
    const bool test_availability =
        !only_with_hours || get_hours_on_calendar_day_employee(employee_id, day) > 0;
    if (test_availability && !is_booked_span_within_availability(employee_id, day))
        findings << day_finding::outside_availability;
    const int weekday = convert_roster_day_nr_to_weekday(day);
    // The day-off findings go by weekday alone, so they are added even when the employee has no
    // hours on the day.
    if (is_definite_day_off(employee_id, weekday))
        findings << day_finding::definite_day_off;
    if (is_preferred_day_off(employee_id, weekday))
        findings << day_finding::preferred_day_off;
    return findings;
}

int find_week_status(int employee_id) {
    // The status is worked out from memory, so the week's bookings must be loaded before it is
    // asked for.
    load_employee_week_bookings(employee_id);
    return get_hours_status_on_week_employee(employee_id);
}

} // namespace corvane
