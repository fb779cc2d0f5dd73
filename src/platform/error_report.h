#pragma once
#include <QString>
#include <functional>

namespace corvane {

class run_time_error;

// Where error reports are logged: the application installs its log writer at start-up.
using log_writer = std::function<void(const QString& source, const QString& text)>;
void set_error_log_writer(log_writer writer);

// Logs the text and shows nothing (where a box cannot safely be shown).
void log_error(const QString& text, const QString& source = QString());

// Shows a critical box with the text exactly as given ("Error: name: ...") and logs it.
void report_error(const QString& text, const QString& source = QString());

// Whether the failure is the database file held by another planner's write for longer than the
// wait for it (SQLite's "database is locked").
bool is_database_busy(const run_time_error& error);
// The outcome of most failures: nothing on the planner's screen was lost.
inline QString changes_kept_outcome() {
    return QStringLiteral("The changes on your screen have been kept.");
}
// What a planner reads when a save or a read could not get the database file: another planner is
// writing to it, what became of this planner's work (`outcome`: by default that the changes on
// screen are kept), and to try again. The engine's own words only go to the log.
QString database_busy_text(const QString& outcome = changes_kept_outcome());
// Tells the planner that the file stayed busy, with what became of the work (`outcome`, as for
// database_busy_text); the engine's words go to the log.
void report_database_busy(const run_time_error& error, const QString& outcome = changes_kept_outcome());
// A command's failure: database_busy_text(busy_outcome) when the file stayed busy (the engine's text
// logged), otherwise "Error: <source>: <description>" as report_error shows it.
void report_command_error(const run_time_error& error, const QString& source,
                          const QString& busy_outcome = changes_kept_outcome());
// A failure that its place tells in words of its own (`text`, shown and logged as report_error
// does); when the file stayed busy, database_busy_text(busy_outcome) instead, the engine's words
// logged.
void report_error_unless_busy(const run_time_error& error, const QString& text, const QString& source,
                              const QString& busy_outcome);

// What a failed statement was doing with the database file, for the words that say why it failed.
enum class file_use { reading, writing };
// Why a statement failed, in the program's words, never the engine's or the statement: a full disk,
// or a file that could not be written or read (as `use` says the statement was doing). A failure
// raised by the program itself (not a statement's) carries its own words, which are given as they
// are. Not for a busy file: database_busy_text says that.
QString database_failure_cause(const run_time_error& error, file_use use);
// What a planner reads when a statement failed: database_busy_text(outcome) when the file stayed
// busy, otherwise the cause (database_failure_cause), a blank line and `outcome` (what became of
// the work).
QString database_failure_text(const run_time_error& error, file_use use, const QString& outcome);
// Shows database_failure_text (a warning when the file stayed busy, an error otherwise); the
// engine's words go to the log under the error's source.
void report_database_failure(const run_time_error& error, file_use use, const QString& outcome);

// "Run-time error <n>: <description>".
QString run_time_error_text(const run_time_error& error);
// For the catch-all at an event handler's boundary: shows and logs
// "Run-time error <n>: <description>" (database_busy_text() when the file stayed busy) and lets
// the program go on.
void report_run_time_error(const run_time_error& error);
void report_unexpected_error(const std::exception& error, const QString& source);

} // namespace corvane
