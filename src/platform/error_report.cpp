/*
 * Routes failures to the log and to message boxes. Each report goes to the log writer installed by
 * set_error_log_writer, when there is one, and then to a box. A busy file is found by the error's
 * number or by SQLite's "database is locked" text. It gets a warning with the fixed busy text, and
 * its own description goes only to the log. Other database failures are put in the program's words
 * by database_failure_cause. report_unexpected_error sends a run_time_error through
 * report_run_time_error and any other exception to a plain critical box.
 */
#include "platform/error_report.h"

#include "platform/message_box.h"
#include "platform/run_time_error.h"

namespace corvane {

namespace {
// Empty until the application installs a writer; until then log_error drops every text.
log_writer g_log_writer;
}

void set_error_log_writer(log_writer writer) {
    g_log_writer = std::move(writer);
}

void log_error(const QString& text, const QString& source) {
    if (g_log_writer)
        g_log_writer(source, text);
}

void report_error(const QString& text, const QString& source) {
    log_error(text, source);
    message_box(text, mb_critical);
}

bool is_database_busy(const run_time_error& error) {
    // Statements raise it under its own number; a failure passed on from elsewhere (a COMMIT, a copy's
    // publish) may carry only SQLite's words for it.
    return error.number() == err_database_busy ||
           error.description().contains(QStringLiteral("database is locked"), Qt::CaseInsensitive);
}

QString database_busy_text(const QString& outcome) {
    return QStringLiteral("Another planner is writing to the Corvane database file, and it did not become "
                          "free in time.\r\n\r\n") +
           outcome + QStringLiteral(" Please try again in a moment.");
}

void report_database_busy(const run_time_error& error, const QString& outcome) {
    // The engine's description is only logged; the box shows the busy text and the outcome.
    log_error(QStringLiteral("Error: %1: %2").arg(error.source(), error.description()), error.source());
    message_box(database_busy_text(outcome), mb_exclamation);
}

void report_command_error(const run_time_error& error, const QString& source, const QString& busy_outcome) {
    report_error_unless_busy(error,
                             QStringLiteral("Error: ") + source + QStringLiteral(": ") + error.description(),
                             source, busy_outcome);
}

void report_error_unless_busy(const run_time_error& error, const QString& text, const QString& source,
                              const QString& busy_outcome) {
    if (is_database_busy(error)) {
        report_database_busy(error, busy_outcome);
        return;
    }
    report_error(text, source);
}

QString database_failure_cause(const run_time_error& error, file_use use) {
    // The program's own failures are told in its own words already.
    if (error.number() != err_database)
        return error.description();
    // For example, a statement that failed while writing gets "could not be written" unless its
    // description says the disk is full.
    if (error.description().contains(QStringLiteral("database or disk is full"), Qt::CaseInsensitive))
        return QStringLiteral("The disk that holds the Corvane database file is full.");
    return use == file_use::writing ? QStringLiteral("The Corvane database file could not be written.")
                                    : QStringLiteral("The Corvane database file could not be read.");
}

QString database_failure_text(const run_time_error& error, file_use use, const QString& outcome) {
    if (is_database_busy(error))
        return database_busy_text(outcome);
    return database_failure_cause(error, use) + QStringLiteral("\r\n\r\n") + outcome;
}

void report_database_failure(const run_time_error& error, file_use use, const QString& outcome) {
    log_error(QStringLiteral("Error: %1: %2").arg(error.source(), error.description()), error.source());
    // The box's icon follows the same busy test as its text: a warning for a busy file, a critical
    // box otherwise.
    message_box(database_failure_text(error, use, outcome),
                is_database_busy(error) ? mb_exclamation : mb_critical);
}

QString run_time_error_text(const run_time_error& error) {
    return QStringLiteral("Run-time error %1: %2").arg(error.number()).arg(error.description());
}

void report_run_time_error(const run_time_error& error) {
    report_error_unless_busy(error, run_time_error_text(error), error.source(), changes_kept_outcome());
}

void report_unexpected_error(const std::exception& error, const QString& source) {
    // A run_time_error takes the same path as at an event handler's boundary, so a busy file shows
    // the busy text with the changes-kept outcome.
    if (const auto* rte = dynamic_cast<const run_time_error*>(&error)) {
        report_run_time_error(*rte);
        return;
    }
    // what() is read as local 8-bit text.
    report_error(QStringLiteral("Run-time error: %1").arg(QString::fromLocal8Bit(error.what())), source);
}

} // namespace corvane
