#pragma once
// A day left unread from a dropped week (a saved automatic week that could not be read back) holds
// none of what the file holds of it, only what the planner put on it since. Before anything saves
// it, it is read from the file and the planner's positions are put into it, so that the save
// writes them beside the file's rows rather than over them.

namespace corvane {

// Reads the day afresh as the database holds it now, with the editor's current selection (as a day
// button reads it).
void read_day_with_editor_selection(int day);

// Redraws the day when it is the one the editor shows.
void show_day_if_shown(int day);

// Reads the unread day and puts the planner's positions into it, showing it when it is the
// editor's. A failure, a busy file included, or a change of the planner's that cannot go beside
// the file's rows leaves the day in memory and the screen as they were: the failure is passed on,
// the clash told in one box (only raised inside a caller's transaction) as a day_save_refused.
// Returns whether the day held anything of the planner's.
bool read_unread_day_before_saving(int day);

} // namespace corvane
