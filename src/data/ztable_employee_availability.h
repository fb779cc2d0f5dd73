#pragma once
#include <QDate>
#include <QString>

namespace corvane {

// preference_times: every employee's availability ranges. A row is a weekly range (use_date 0,
// use_defined_shift 0: every week on weekday day_nr), a dated range (use_date 1: on `date` only)
// or a dated defined-shift range (use_date 1, use_defined_shift 1: copied from defined shift
// defined_shift_id). Periods are actual periods counted from midnight, not wrapped past it.
// The procedures that take a preference_times_record or convert times to periods live beside
// the roster week model (ztable_employee_availability_day.h).

// Every employee's dated rows of the defined shift (when the defined shift is deleted).
void delete_dated_availability_ranges_by_defined_shift(int defined_shift_id);
// Every row of the employee (when the employee is deleted).
void delete_availability_ranges_by_employee(int employee_id);

// Whether the employee has a plain dated range on the date.
bool exists_dated_availability_range(int employee_id, const QDate& date);

// The highest end_period of the employee's rows (of every kind) on the weekday; 1 when there is
// none. A failing query shows "Error: get_maximum_end_period_by_day: No record for EmployeeId,
// Day: <id>,<weekday>" and gives 0; a file another planner keeps past the wait is raised.
int get_maximum_end_period_by_day(int employee_id, int weekday);
// The lowest start_period of the employee's rows (of every kind) on the weekday. None, or a
// failing query, shows "Error: get_minimum_start_period_by_day: No record for EmployeeId, Day:
// <id>,<weekday>" and gives 0; a file another planner keeps past the wait is raised.
int get_minimum_start_period_by_day(int employee_id, int weekday);

// The time of day of start_datetime / end_datetime of the employee's first row on the weekday, as
// "hh:nn:ss AM" / "hh:nn:ss PM"; empty when there is no row or no time.
QString get_preferred_start_time_text_by_employee_day(int employee_id, int weekday);
QString get_preferred_end_time_text_by_employee_day(int employee_id, int weekday);

// Whether the employee is free of a definite day off on the weekday of roster day `day` and of
// leave on its date (week_start + day - 1, both ends of a leave span included). Availability
// ranges play no part.
bool is_employee_available_on_roster_day(int employee_id, int day, const QDate& week_start);

// The hours between start_datetime and end_datetime summed over the employee's rows of every kind
// on the weekday of roster day `day`; rows without both times count nothing, a range whose end time
// lies before its start runs past midnight. Whole minutes count; 0 when there is none.
float get_available_hours_by_employee_day(int employee_id, int day);
// The sum of get_available_hours_by_employee_day over the roster days 1 to 7 on which
// is_employee_available_on_roster_day holds.
float get_available_hours_by_employee_week(int employee_id, const QDate& week_start);

} // namespace corvane
