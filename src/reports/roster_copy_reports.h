#pragma once
// Filling the week roster work tables from the loaded roster week: the employee copy, the
// managerial copy (wages and control totals), the sign-on sheet of one day and the split-shift
// roster. Each fill is one transaction; the caller loads the week first. The optional progress
// window's bar follows the share of employees done.
#include <optional>

namespace corvane {

class progress_window;

// Department 0: every employee. Day rows hold the span of each day and its hours; one
// report_total_hours row per employee.
void create_employee_copy_report_data(int department_id, progress_window* progress = nullptr);
// As the employee copy with each day's wages; no report_total_hours rows; the control totals of
// the seven days (half the sum of each day's control values).
void create_managerial_copy_report_data(std::optional<int> department_id,
                                        progress_window* progress = nullptr);
// report_monday alone, one row per employee, for roster day `day`; the heading row carries the
// day's date.
void create_sign_on_report_data(int day, progress_window* progress = nullptr);
// The first two shifts of every employee and day, and the week's hours.
void create_split_shift_report_data(int department_id);

} // namespace corvane
