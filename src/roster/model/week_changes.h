#pragma once
// What of the week in memory the file does not hold yet, and the one rule by which a command that
// goes on after saving a day (reads the week or the day again, writes over the day, switches the
// view, closes) saves it first:
// - a day that holds no unsaved change (day_has_unsaved_changes) is not written: its copy in memory
//   may be older than what another planner has saved since, and writing it back could only replace
//   that. It is marked to be read again when next shown, unless the command checks it as it is held;
// - a day that holds changes is saved (save_roster_day); the question about another planner's
//   change names the command: Reload shows the day as the file holds it and Cancel keeps the
//   changes on the screen, both without the command; Save Anyway saves, then the command goes on;
// - a save inside a transaction counts the day as saved only once the outermost transaction has
//   committed (db::transaction::after_commit).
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

// The same for a command with no box of its own for a failed save. True when the command may go
// on. False when it must stop: the planner answered the question about another planner's change
// (nothing more is said), or the save failed and one box, under `source`, said that `not_done`
// (what the command has not done) and that the changes are still on the screen, not saved.
bool save_day_first(int day, const day_save_selection& selection, std::optional<bool> actual,
                    const QString& command, const QString& source, const QString& not_done,
                    unedited_day unedited = unedited_day::read_again);

} // namespace corvane
