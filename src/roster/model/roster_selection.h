#pragma once
// The week editor's current selection, read through the installed roster_view: which location,
// class and job description it shows, and what is selected in its allocation grid.
#include <QString>

namespace corvane {

// The location id of LocationCombo's selected entry.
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
// Whether a selected cell of the allocation grid on the current day holds a booking; only the
// rows of the day's employees are examined.
bool has_selected_bookings();
// Whether a selected row of the allocation grid names an employee in Employee_List (neither
// "<Add Employee>" nor empty). Leaves Employee_List's current row on the last row read.
bool has_selected_employees();

} // namespace corvane
