#pragma once
// The passes over a whole week (Swap Employees off Preferred Days Off, Find Hours for
// Under-utilised Staff) read every day not in memory before they change anything. When another
// planner keeps the file past the wait, nothing has been written: the week in memory, the shown
// day's unsaved changes and the screen stay as they were, and one box tells the planner so.
#include <QString>

namespace corvane {

class progress_window;

// Reads the days of the week not in memory (load_unloaded_days). On a busy file the week in memory
// is as it was, `progress` (when given) is closed, and the box says that `not_done` (what the pass
// has not done), that the day shown has not changed, and what became of its unsaved changes (saved
// by the command before the pass when `shown_day_saved`); the answer is false. Every other failure
// passes on.
bool read_week_for_pass(const QString& not_done, progress_window* progress = nullptr,
                        bool shown_day_saved = false);

} // namespace corvane
