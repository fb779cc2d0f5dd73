#pragma once
// The week editor's report commands, headless: each saves the shown day, loads the week the
// report needs, takes the report's copy of the file (report_run), fills its work tables in that
// copy in one transaction (report_fill), runs the report on the editor's report control (which
// opens the preview, reading the same copy) and restores the editor to the shown day. The shared
// file is never written by the fill: another planner's save neither waits for it, nor does another
// planner's report print its rows. The editor's menu handlers call these after their department
// pickers.
//
// Every run sets its own selection formula, empty when it names none, so that a run never prints
// with the formula an earlier run left on the control.
//
// A save of the shown day that cannot be made (the file stays busy, or the question about another
// planner's change is not answered Save Anyway) ends the command before it reads anything: the week
// in memory and the screen stay as they were, the edits unsaved (after Reload, the day as the file
// holds it), and the save's question or one box is all the planner sees. A failure after the save
// closes the progress window and restores the editor from the file; when the file cannot be read
// either, the week in memory goes back to what it held after the save, as the screen shows it. One
// box then says what failed, that the report was not made and what became of the work (the busy
// file's text, or the "Error#: " box).
#include <optional>

class QString;

namespace corvane {

class report_control;

// "R02-CORVANE-EmployeeCopy.rpt" for one department.
void run_employee_copy_report(report_control& control, int department_id);
// "R08-CORVANE-ManagerialCopy.rpt" for one department, or all without one.
void run_managerial_copy_report(report_control& control, std::optional<int> department_id);
// "R09-CORVANE-SignIn.rpt" for the shown day; refused with a message while no single job
// description is selected or the requirement grid is split.
void run_sign_on_sheet_report(report_control& control);
// "R11-CORVANE-SplitShiftCorvane.rpt": all departments from every location's bookings, or one
// department from the bookings at the editor's location.
void run_split_shift_report(report_control& control, std::optional<int> department_id);
// "R06-CORVANE-Timebar.rpt" for the editor's location, class and job description.
void run_timebar_report(report_control& control);
// "R16-CORVANE-EmployeeTimeSlotDescription.rpt" (department 0), "R17-...ByDepartment.rpt" (a
// department) or, coloured, "R18-CORVANE-EmployeeTimeSlotDescriptionCR11.rpt" in the "Report
// Viewer". Every day of the week is read afresh with every location's bookings, whatever an
// earlier command left in memory: a reconciliation box then means the rows and the file differ.
void run_timeslot_report(report_control& control, int department_id, bool coloured = false);
// "R07-CORVANE-HourVariance.rpt" for the editor's location and job description; refused with a
// message while no single job description is selected or the requirement grid is split. Empties
// Report_Line and names the days from the first weekday of the roster week.
void run_hour_variance_report(report_control& control);
// "R12-CORVANE-UtilisationAnalysis.rpt" for the editor's location and job description, refused
// as the variance report is.
void run_utilisation_report(report_control& control);
// "R01-CORVANE-CheckCorvane.rpt" over the lines the scheduling run left in the file's Report_Line,
// with the formula given ("" for the check commands).
void run_check_report(report_control& control, const QString& formula);
// "&Total Labor Cost": the week's wages over every location in a message box; it stops as a report
// command does when the shown day's save or the week's reading fails.
void show_total_wages();

// The report command's steps around the fill, for the commands above and the editor.
bool report_booking_kind_actual(); // views 101 and 102 save actual bookings, 100 scheduled ones
void save_shown_day_for_report();  // only a shown day that holds unsaved changes is written
void restore_editor_after_report();

} // namespace corvane
