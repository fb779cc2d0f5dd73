#pragma once
// What of the week in memory the file does not hold yet, and how a command that goes on after
// saving a day (reads the week or the day again, writes over the day, switches the view, closes)
// saves it first:
// - a day that holds no unsaved change (day_has_unsaved_changes) is not written: its copy in memory
//   may be older than what another planner has saved since, and writing it back could only replace
//   that. It is marked to be read again when next shown, unless the command checks it as it is held;
// - a day that holds changes is saved (save_roster_day); the question about another planner's
//   change names the command: Reload shows the day as the file holds it and Cancel keeps the
//   changes on the screen, both without the command; Save Anyway saves, then the command goes on;
// - several days that hold changes are saved together, in one transaction (save_unsaved_days): all
//   of them reach the file or none does, and the question names the day it is about;
// - a save inside a transaction counts the day as saved only once the outermost transaction has
//   committed (db::transaction::after_commit).
// The unsaved state itself stays on the days (roster_data.h); these functions only read and clear
// it.
#include "roster/model/unread_day_read.h"

#include <QList>
#include <QString>
#include <optional>

namespace corvane {

// The days, 0 to 7, that hold something no save has written.
QList<int> days_with_unsaved_changes();

// The days' names as a planner reads them: "Monday", "Monday and Tuesday", "Monday, Tuesday and
// Friday"; day 0 is "the day before the week".
QString day_names_text(const QList<int>& days);

// Drops what the day holds that the file does not (an edit, a pass's exchange): the day is read
// again, as the file holds it, when it is next shown or a command reads the week.
void drop_day_changes(int day);

// What becomes of a day that holds no unsaved change.
enum class unedited_day {
    read_again,  // marked to be read again when next shown
    kept_as_held // left as it is: the command uses the day as memory holds it
};

// The rule above for one day, `actual` choosing the kind of rows saved. True when the day was
// written; false when it held nothing to write. A save that fails passes its failure on, as
// save_roster_day's do (after the question, a day_save_refused the planner was told of).
bool save_day_if_edited(int day, const day_save_selection& selection, std::optional<bool> actual,
                        const QString& command, unedited_day unedited = unedited_day::read_again);

// The same for a command with no box of its own for a failed save, which then reads the week again.
// True when the command may go on. False when it must stop: another day holds unsaved changes
// (other_days_saved_or_told: nothing is saved), the planner answered the question about another planner's
// change (nothing more is said), or the save failed and one box, under `source`, said that `not_done` (what
// the command has not done) and that the changes are still on the screen, not saved.
bool save_day_first(int day, const day_save_selection& selection, std::optional<bool> actual,
                    const QString& command, const QString& source, const QString& not_done,
                    unedited_day unedited = unedited_day::read_again);

// Every day that holds unsaved changes, saved by the rule above in one transaction, `actual` choosing
// the kind of rows saved: all of them reach the file or none does. A day left unread from a dropped
// week is read first and given the planner's changes (read_unread_day_before_saving). When another
// planner has changed one of the days, nothing is written and, once the transaction has rolled back,
// days_changed_by_others_text names that day and `command`: Save Anyway saves every day again,
// that one over the other planner's change; Reload reads that day again as the file holds it (the
// other days keep their changes, unsaved) and Cancel keeps them all, both raising the
// day_save_refused the planner was told of. Any other failure, a busy file included, passes on with
// nothing written and the days in memory as they were. Returns the days written, in order.
QList<int> save_unsaved_days(const day_save_selection& selection, std::optional<bool> actual,
                             const QString& command);

// The question save_unsaved_days asks when another planner has changed `day`, one of the unsaved
// `days`, with the editor's answers (day_changed_answer). When `day` is the only one and it is
// shown, the question of one day's save (day_changed_by_others_text).
QString days_changed_by_others_text(int day, const QList<int>& days, const QString& command);

// What a box says when a save of `days` failed: none of them was written.
QString days_not_saved_text(const QList<int>& days);

// Raised by a reset of the week (initialise_roster_week) while a day holds changes that no save has
// written: the reset would drop them without a word, so it refuses, with the week as it was.
inline constexpr int err_unsaved_days_kept = 3003;
// What the refusal says of `days`: that the week has not been read again, or (`nothing_done`, said
// by a command that refuses before it has done anything) that nothing has been done.
QString unsaved_days_kept_text(const QList<int>& days, bool nothing_done = false);

// For a command that saves the shown day `day` and then reads the week again: when another day
// holds unsaved changes, says so in one box (unsaved_days_kept_text, nothing done) and answers
// false; the command must not begin. True when no other day holds any.
bool other_days_saved_or_told(int day);

} // namespace corvane
