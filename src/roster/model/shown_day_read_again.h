#pragma once
// A day that holds no unsaved change is never written (week_changes.h): a command that saves the
// shown day first marks such a day to be read again instead, as its copy in memory may be older than
// what another planner has saved since. A command after which the day stays shown reads it again at
// once, so that the screen and memory never show an older day than the file holds; and a command
// that reworks the day in memory works on the day as the file holds it and writes it only when it
// changed it.
#include "roster/model/unread_day_read.h"

#include <QString>
#include <functional>

namespace corvane {

class run_time_error;

// When the shown day is marked to be read again (loaded is not -1) and holds no unsaved change: reads it as
// the file holds it, for the editor's selection, without drawing it; true then. False when it was not
// marked, or when the file stayed busy: then the week is as it was and `when_busy` has run.
bool read_shown_day_if_marked(const std::function<void(const run_time_error&)>& when_busy);

// The same, and draws the day once read; true then. False when it was not marked: nothing is read or
// drawn. A busy file leaves the week and the screen as they were and passes the failure on.
bool read_shown_day_again_if_marked();

// What became of a command that reworks a day in memory (rework_day_and_save).
enum class day_rework { not_done, unchanged, saved };

// A command that reworks the day in memory (extends or cuts back its shifts) and saves its work:
// - the planner's changes to the day are saved first by the week's rule (save_day_first with
//   `command`, `source` and `not_done`): a question answered or a failure told ends it, not_done;
// - a day that holds no unsaved change is read again as the file holds it, for `selection`, so that
//   the rework starts from the file's day rather than from an older copy (a busy file is told,
//   with `not_done`, and ends it);
// - `rework` runs; the day is saved only when its cells changed (saved), otherwise nothing is
//   written (unchanged). A save refused and answered ends it (not_done); any other failure of that
//   save passes on.
day_rework rework_day_and_save(int day, const day_save_selection& selection, const QString& command,
                               const QString& source, const QString& not_done,
                               const std::function<void()>& rework);

} // namespace corvane
