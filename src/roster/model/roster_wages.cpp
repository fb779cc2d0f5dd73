/*
 * Computes dollar wages from employee, class and booking reads. The per-day employee wage is the
 * core; the day total, the employee's week and the week total only add it up over positions or
 * over days 1 to 7. get_day_penalty turns the roster day into a calendar date from the week start
 * to pick the percent.
 */
#include "roster/model/roster_wages.h"

#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "data/ztable_overtime_type.h"
#include "data/ztable_public_holiday.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"

namespace corvane {

double get_wages_on_day_employee(int employee_id, int day) {
    employee_record employee;
    employee.Employee_Id = -1; // no employee has this id: tells whether the load found a row
    get_employee_details_by_id(employee_id, employee);
    // A failed load leaves the sentinel -1, which never equals a real id, so the wage is 0.
    if (employee.Employee_Id != employee_id)
        return 0;

    const int class_id = employee.Class_Id;
    // Pay_Rate is in cents an hour, so 2550 becomes 25.50 dollars.
    const double rate = employee.Pay_Rate / 100.0;
    const double ordinary = get_ordinary_hours_on_day_employee_db(employee_id, day);
    const double ratio = get_day_penalty(day, get_roster_week_start_date(), class_id) / 100.0;
    // For example, 25.50 an hour for 8 ordinary hours on a Saturday with a penalty of 150 gives
    // 25.50 × 8 × 1.5 = 306.00.
    double wage = rate * ordinary * ratio;

    const bool penalty_override = get_class_penalty_override_by_id(class_id) != 0;
    const int bands = count_overtime_types(class_id);
    for (int band = 1; band <= bands; ++band) {
        const double hours = get_overtime_tier_hours_on_day_employee(employee_id, day, class_id, band);
        const double factor =
            penalty_override ? ratio : get_overtime_type_penalty(class_id, band) / 100.0 * ratio;
        wage += factor * rate * hours;
    }
    return wage;
}

double get_total_wages_day(int day) {
    double total = 0;
    const roster_day_record& d = current_week().data.days[day];
    for (int position = 1; position <= d.employee_count; ++position)
        total += get_wages_on_day_employee(d.employees[position].employee_Id, day);
    return total;
}

double get_wages_on_week_employee(int employee_id) {
    double total = 0;
    for (int day = 1; day <= 7; ++day)
        total += get_wages_on_day_employee(employee_id, day);
    return total;
}

double get_total_wages_week() {
    double total = 0;
    for (int day = 1; day <= 7; ++day)
        total += get_total_wages_day(day);
    return total;
}

int get_day_penalty(int day, const QDate& week_start_date, int class_id) {
    // Roster day 1 is the week start date itself, and day 7 is six days later.
    const QDate date = week_start_date.addDays(day - 1);
    int penalty = 100;
    switch (date.dayOfWeek()) { // Monday 1 .. Sunday 7
    case Qt::Saturday:
        penalty = get_class_saturday_penalty_by_id(class_id);
        break;
    case Qt::Sunday:
        penalty = get_class_sunday_penalty_by_id(class_id);
        break;
    default:
        break;
    }
    // The holiday test runs after the weekday switch, so its percent replaces a Saturday or Sunday
    // one.
    if (is_public_holiday(date))
        penalty = get_class_public_holiday_penalty_by_id(class_id);
    return penalty;
}

} // namespace corvane
