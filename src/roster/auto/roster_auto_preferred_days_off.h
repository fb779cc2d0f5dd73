#pragma once
// Moving employees off their preferred days off: an employee booked on a day it prefers off
// exchanges that day with an employee who works at the location on another day, each taking the
// other's shift unchanged.

namespace corvane {

// The pass over the editor's week at its current location. Runs only in the scheduled view (the
// days are saved as planned bookings); shows its progress, draws the editor's day as it left it
// and beeps four times at the end. Whatever stops it ends as the planner's Cancel does
// (pass_day_saves), told over the day drawn.
// shown_day_saved: the command saved the shown day's changes before it, as a busy file's box says.
// False when it did not run (another view, or a week the busy file kept from being read).
bool swap_preferred_days_off(bool shown_day_saved = false);

} // namespace corvane
