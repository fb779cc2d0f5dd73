#pragma once
// A command that has written to the database file (a save of the shown day, a deletion, an import)
// and then reads back the days it reset. When the file will not let it read them, the week cannot
// go back to what it held before: that would bring back what the file no longer holds, and a later
// save would offer to write it over the command's work. A day reset and not read holds nothing of
// the file either, so the days reset stay dropped, each to be read before anything writes it.
#include <QString>
#include <functional>

namespace corvane {

class run_time_error;

// The days a command reset before it reads them back.
enum class days_reset { shown_day, week };

// Runs `reads`, which read back the days the command reset (`reset`). When they cannot be read, the
// days reset stay dropped, each to be read before it is written (mark_day_unread, mark_week_unread),
// and the shown day is shown as memory holds it (show_dropped_day). Then, on a busy file,
// `when_busy` tells the planner what became of the work and the answer is false; any other failure
// passes on.
bool read_back_after_writing(days_reset reset, const std::function<void()>& reads,
                             const std::function<void(const run_time_error&)>& when_busy);

// Drops the days reset (empty, each to be read before it is written) and shows the shown day as
// memory holds it.
void drop_days_unread(days_reset reset);

// What a busy file's box says when a command wrote (`written`: "The day has been cut back and
// saved") and could not read the day back: it is shown empty until it is chosen again.
QString day_written_not_shown_text(const QString& written);

// Shows the shown day as memory holds it. When the display cannot read what it needs from the file
// (another planner keeps it), the day is at least taken off the screen, so that the screen shows
// nothing that memory does not hold; any other failure of the display passes on.
void show_dropped_day();

} // namespace corvane
