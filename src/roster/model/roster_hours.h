#pragma once
// How many hours an employee works: on a roster day or over the roster week, counted from the
// cells of the loaded week or summed from the saved Roster_Booking rows; how they split into
// ordinary hours, overtime and the class's overtime bands; the hours a whole day holds; and
// whether an employee's day or week lies within the hour limits of the class (hour status).
//
// Counting rule of the in-memory procedures: a cell counts when it is booked (location_id > 0)
// or, when breaks count, when its break flag is -1; hours = counted cells / current_week().periods.per_hour.
// Flags whether breaks count are 16-bit flags (any non-zero value counts breaks); callers pass
// current_week().periods.include_breaks_in_total_hours unless they have a reason not to.
//
// Days are 0 to 7; a day outside them raises run_time_error err_subscript_out_of_range.

namespace corvane {

// Hour status codes of a day and of a week.
inline constexpr int hours_status_below_day_minimum = 1;
inline constexpr int hours_status_above_day_maximum = 2;
inline constexpr int hours_status_first_shift_past_break = 3;
inline constexpr int hours_status_below_week_minimum = 4;
inline constexpr int hours_status_above_week_maximum = 5;
inline constexpr int hours_status_within_day = 6;
inline constexpr int hours_status_within_week = 0;

// --- hours in memory ---

// The employee's hours on the day, periods 1..current_week().periods.per_day; 0 when not on the day.
double get_hours_on_day_employee(int day, int employee_id, int count_breaks);
// Over roster days 1 to 7, periods 1 to 96 of each day holding the employee.
double get_hours_on_week_employee(int employee_id, int count_breaks);
// The employee's cells from one period to the other, both included; 0 when not on the day or when
// from > to.
double get_hours_within_range(int employee_id, int day, int from_period, int to_period, int count_breaks);
// Hours on the calendar date of the roster day: its own periods before midnight and the previous
// roster day's periods after midnight (all of the day when the roster day starts at midnight).
// Day 0 counts only itself; a day outside 0 to 7 gives 0. Breaks by
// current_week().periods.include_breaks_in_total_hours.
double get_hours_on_calendar_day_employee(int employee_id, int day);
// Hours of the employee's booked cells with the job description at the location (any location
// when 0); with breaks counted, every break cell too. position 0 looks the employee up; 0 hours
// when the position lies beyond the day's employees.
float get_hours_by_location_job_description_on_day_employee(int employee_id, int day, int location_id,
                                                            int job_description_id, int count_breaks,
                                                            int position = 0);
// The length of the first run of consecutive booked cells of the day; 0 when none or not on the day.
double get_first_shift_hours_on_day_employee(int employee_id, int day);
// Every position of the day, periods 1..current_week().periods.per_day.
double get_total_allocated_hours_day(int day, int count_breaks);
// Staff hours of the requirement: the sum of required_staff over periods 1 to 96 / 4.
double get_total_requirement_hours_day(int day);
// The sum of the control values over periods 1 to 96 / 2.
float get_total_control_hours_day(int day);

// --- hours from the database ---

// The employee's planned Roster_Booking rows on the seven dates of the roster week: whole hour
// boundaries crossed by each row, plus break periods in hours when breaks count. 0 without rows.
// Attendance rows are left out (they record the work the plan already counts): every list and
// ranking of hours in the week goes through this one rule.
float get_hours_on_week_employee_db(int employee_id, int count_breaks);
// The rows on the date of the roster day (of every employee when employee_id is 0): booked
// minutes in hours, plus break periods in hours when breaks count. 0 without rows.
double get_hours_on_day_employee_db(int employee_id, int day, int count_breaks);
// The same of its attendance rows only.
double get_attended_hours_on_day_employee_db(int employee_id, int day, int count_breaks);

// --- ordinary hours and overtime, split at the class's Max_Hrs_Day as stored ---

// The hours of the employee's rows of the viewed kind (attended rows in the actual-attendance
// view, planned rows otherwise), at most Max_Hrs_Day; 0 without rows.
double get_ordinary_hours_on_day_employee_db(int employee_id, int day);
double get_ordinary_hours_worked_on_day_employee(int employee_id, int day, int count_breaks);
double get_overtime_hours_on_day_employee(int employee_id, int day);
// The part of the day's hours that falls into overtime band `band` of the class: band 1 takes the
// hours from Max_Hrs_Day to Max_Hrs_Day + its Duration, band 2 the next Duration, and so on.
double get_overtime_tier_hours_on_day_employee(int employee_id, int day, int class_id, int band);

// --- status and availability ---

// 1, 2, 3 or 6, against the employee's class (class 0 for an employee without a row).
int get_hours_status_on_day_employee(int employee_id, int day);
// 4, 5 or 0, against the employee's class (class 0 for an employee without a row).
int get_hours_status_on_week_employee(int employee_id);
// Whether the employee's booked span of the day lies within the availability of its weekday.
bool is_employee_within_preference_times(int employee_id, int day);
// -1 when the roster periods from..to, as actual periods, lie within the employee's first
// availability range of the day's weekday (periods 1 to 1 when it has none), else 0.
int is_employee_available_for_period_range(int employee_id, int day, int from_period, int to_period);

} // namespace corvane
