#pragma once
// The week editor's commands on the employees of the shown day that need no window of their own:
// taking an employee off the day, saving after a swap, and the reload that follows them. They
// act on the editor's current location, class and job description through roster_view.
#include <QString>
#include <optional>

namespace corvane {

// Which bookings a command that saves in the view's kind saves: planned (false) in the scheduled
// view, actual (true) in the attendance view; nothing in the adherence view, whose rows mix both.
std::optional<bool> booking_view_actual_flag();

// The adherence view's refusals of the remove and swap commands.
QString remove_employee_refusal_text();
QString swap_employee_refusal_text();

// Takes the employee off the shown day in the current view: saves the day and deletes the
// employee's bookings of the view's kind on the date (every location and job description), as one
// transaction, then reads the day again. The adherence view shows its refusal; without the
// RemoveEmployeeFromRosterDay right nothing happens. A day left unread is read first
// (run_transaction_saving_day): a booking of the planner's that cannot go beside the file's is told
// and nothing is removed. False when nothing was removed. A failing statement, or a COMMIT that
// cannot get the file (another planner reading it past the wait), leaves the database as it was and
// the day in memory unsaved, with the planner's edits and Undo as before, and goes to the caller.
bool remove_employee_from_day(int employee_id);

// After the swap dialog has exchanged two employees: saves the shown day in the view's kind (with
// it go the rows of an employee the swap took off the day) and refills the employee list, also when
// the save was refused or failed and the swap stays on the screen unsaved.
void save_day_after_swap();

// Empties the week in memory and reads the shown day again for the editor's current location,
// class and job description (per job description), then redraws it.
void reload_shown_day();

} // namespace corvane
