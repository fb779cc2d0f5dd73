#pragma once
// A write that could not get the shared database file because another planner kept it locked for
// longer than this program waits: recognised, and said to the user in words rather than with the
// engine's text alone. Every place that reports such a failure takes its words from here.
#include <QString>

namespace corvane {
class run_time_error;
}

namespace corvane::db {

// Whether the failure was the database file staying locked by another connection past the wait.
bool is_file_busy(const run_time_error& error);

// What the user is told then. `outcome` says, in a sentence, what became of this planner's work
// (for a save: that the changes on screen are kept).
QString file_busy_text(const QString& outcome);

} // namespace corvane::db
