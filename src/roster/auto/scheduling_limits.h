#pragma once
// The limits that every booking of automatic scheduling keeps, over all of an employee's bookings:
// the availability ranges that apply on the date, the hours of the whole week and the rest between
// shifts. The loaded roster week may hold only some days; the days it does not hold are read from
// the saved planned bookings.
namespace corvane {

// Whether roster periods first..last of the day lie within one of the employee's availability
// ranges that apply on the day's date (dated ranges of the date before the weekday's weekly ones).
bool is_range_within_day_availability(int employee_id, int day, int first_period, int last_period);

// The employee's hours over roster days 1 to 7: the cells of each day that holds the employee, the
// saved planned bookings of every other date of the week.
double get_week_hours_all_bookings(int employee_id, int count_breaks);

// Whether roster periods first..last of the day leave at least `minimum_rest_hours` between them
// and the employee's nearest saved booking on another date, before and after.
bool is_rest_kept_for_range(int employee_id, int day, int first_period, int last_period,
                            double minimum_rest_hours);

} // namespace corvane
