#pragma once
// A day left unread from a dropped week (a saved automatic week that could not be read back) holds
// none of what the file holds of it, only what the planner put on it since. Before anything saves
// it, it is read from the file and the planner's positions and requirement are put into it, so
// that the save writes them beside the file's rows rather than over them.
#include <QString>
#include <functional>

namespace corvane {

// The selection a day is saved with (save_roster_day's location, class and job description),
// which is also the one it was shown with: a selector may already show its new entry while the
// day it leaves is saved.
struct day_save_selection {
    int location_id = 0;
    int class_id = 0;
    int job_description_id = 0;
};

// Reads the day afresh as the database holds it now, for the selection it is saved with and the
// booking type it was shown with (per job description, or per class and job description: the
// requirement lines the save writes back). A day button loads a day with mode 0; a day read to be
// saved keeps the lines it was shown with.
void read_day_for_save(int day, const day_save_selection& selection);

// Redraws the day when it is the one the editor shows.
void show_day_if_shown(int day);

// What reading an unread day before its save found of the planner's.
struct unread_day_merge {
    bool planner_changes = false;         // the day held something of the planner's to write
    bool requirement_dropped = false;     // the planner's requirement fell on the file's; the file's stays
    bool requirement_for_no_line = false; // dropped as the day has no line of the selection for it
};

// Reads the unread day and puts the planner's positions and requirement into it, showing it when
// it is the editor's (unless `show_day` is false: the caller shows it). A requirement the planner
// typed goes into the requirement line of the selection where the file asks for no staff at those
// periods; where the file asks for other numbers (or there is no such line) it is dropped and the
// file's kept, which the answer tells. A failure, a busy file included, or a booking of the
// planner's that cannot go beside the file's rows leaves the day in memory and the screen as they
// were: the failure is passed on, the clash told in one box (only raised inside a caller's
// transaction) as a day_save_refused. Inside a caller's transaction a requirement that would be
// dropped is refused the same way, as nobody can be told: a command that saves the day inside a
// transaction of its own goes through run_transaction_saving_day, which reads the day first.
unread_day_merge read_unread_day_before_saving(int day, const day_save_selection& selection,
                                               bool show_day = true);

// Runs a command that saves the day inside a transaction of its own: `transaction_work`, the
// transaction that saves the day (save_roster_day with `selection`) among its writes, then
// `show_outcome`, which shows the command's outcome. A day left unread is first read and given the
// planner's changes (read_unread_day_before_saving) outside any transaction, not shown, so that
// what the merge finds can be told: a booking of the planner's on a time the file books otherwise
// is told in its box and the answer is false, nothing done; a requirement of the planner's where
// the file asks for other numbers of staff is dropped, the rest saved, and
// unread_day_requirement_dropped_text() said after `show_outcome` (also when that fails: the work is
// in the file). When the file stays busy for the read, or the transaction fails, the failure is
// passed on with the week in memory as it was before the read (the planner's requirement
// included), the day still to be read before it is saved, and the screen untouched. Any other day:
// the two run as they are, and a transaction that fails (its COMMIT included) leaves the day as it
// was, unsaved, and Undo as it was (db::transaction::after_commit). True when the work was done.
// When another planner has changed the day, nothing is written and, once the transaction has rolled
// back, the question names `command`: Save Anyway runs the transaction again, writing the day over
// their change; Reload reads the day again as the file holds it and Cancel keeps it as it is, and
// the answer is then false, the command not done.
bool run_transaction_saving_day(int day, const day_save_selection& selection, const QString& command,
                                const std::function<void()>& transaction_work,
                                const std::function<void()>& show_outcome);

// What the save says, once it has written the day, when the planner's requirement was dropped: the
// file asks for other numbers of staff there, or (`for_no_line`) the day has no requirement line of
// the selection's job description to put it in.
QString unread_day_requirement_dropped_text(bool for_no_line = false);

} // namespace corvane
