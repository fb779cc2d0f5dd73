#pragma once
// The week editor's current selection: which location, class and job description it shows (from
// the current week document, which the editor keeps up to date) and what is selected in its
// allocation grid (through the installed roster_view).
#include <QString>

namespace corvane {

// The location id of LocationCombo's selected entry. With no entry chosen: run_time_error 381
// "Invalid property array index".
int get_current_location_id();
// The job description id of ClassJobDescriptionCombo's selected entry. With an empty combo:
// "Error: Tried called get_current_job_description_id() when Roster_Frm.ClassJobDescriptionCombo
// not populated." and 0.
int get_current_job_description_id();
// The class id in column 0 of Grid2 at the row (callers pass 0, the current class). Text that is
// not a whole number raises run_time_error 13 (type mismatch).
int get_current_class_id(int row);
// The job description id (column 1) and text (column 2) of Grid2 at the row when the requirement
// grid is split per class and job description (current_week().periods.split_parameter_grid), else at row 0.
int get_requirement_row_job_description_id(int row);
QString get_requirement_row_text(int row);
// The text Employee_List shows in its name column at the row on the shown day: the name of the
// employee at position row + 1 (empty when the employee has no record), "<Add Employee>" in the
// row after the last employee, nothing below it.
QString employee_list_row_text(int row);
// Whether a selected cell of the allocation grid (the week document's) on the current day holds a
// booking; only the rows of the day's employees are examined.
bool has_selected_bookings();
// Whether a selected row of the allocation grid names an employee in Employee_List (neither
// "<Add Employee>" nor empty). Moves Employee_List's current row through the rows read.
bool has_selected_employees();
// 1 when the editor lists requirements per class and job description (AllJDAllClassJDCombo's
// chosen entry is not the first), 0 per job description alone.
int is_class_job_description_mode();

} // namespace corvane
