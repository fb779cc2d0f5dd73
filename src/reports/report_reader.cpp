#include "reports/report_reader.h"

#include "platform/db/database.h"
#include "platform/db/memory_copy.h"
#include "platform/db/sqlite_guard.h"
#include "reports/report_errors.h"

#include <sqlite3.h>

namespace corvane {

namespace {

std::chrono::milliseconds g_time_limit{30000};

// Readers may be open one inside another (a heading's value read while the rows are laid out):
// each has a connection name of its own.
int g_open_readers = 0;

// The copy of the file that the open report runs read.
int g_open_runs = 0;
std::unique_ptr<db::memory_copy> g_run_copy;

bool is_operator_password(const db::access_request& request) {
    return request.first.compare(QLatin1String("access_operator"), Qt::CaseInsensitive) == 0 &&
           request.second.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
}

// What a report's statement may do: select and read, call functions, recurse. Everything else,
// PRAGMA, ATTACH, DETACH, BEGIN/COMMIT and every write, is refused while it is prepared, before
// it can take effect.
bool report_may(const db::access_request& request) {
    switch (request.action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return true;
    case SQLITE_READ:
        return !is_operator_password(request);
    case SQLITE_FUNCTION:
        // One loads code into the process, the other hands out (or takes) an address in it.
        return request.second.compare(QLatin1String("load_extension"), Qt::CaseInsensitive) != 0 &&
               request.second.compare(QLatin1String("fts3_tokenizer"), Qt::CaseInsensitive) != 0;
    default:
        return false;
    }
}

} // namespace

std::chrono::milliseconds report_query_time_limit() {
    return g_time_limit;
}

std::chrono::milliseconds set_report_query_time_limit(std::chrono::milliseconds limit) {
    const std::chrono::milliseconds previous = g_time_limit;
    g_time_limit = limit;
    return previous;
}

report_run::report_run() {
    if (g_open_runs > 0) {
        ++g_open_runs;
        return;
    }
    const QString path = db::database_path();
    if (path.isEmpty())
        raise_report_error(err_report_query, QStringLiteral("No database is open."));
    // Changes of this program's own that are not committed yet would not show to the report.
    if (db::transaction::is_active())
        raise_report_error(err_report_query,
                           QStringLiteral("A report cannot be read while changes are being saved."));
    try {
        g_run_copy = std::make_unique<db::memory_copy>(path);
    } catch (const run_time_error& error) {
        raise_report_error(
            err_report_query,
            QStringLiteral("The database cannot be read for the report: %1").arg(error.description()));
    }
    g_open_runs = 1;
}

report_run::~report_run() {
    if (--g_open_runs == 0)
        g_run_copy.reset();
}

report_reader::report_reader() : connection_(QStringLiteral("corvane_report_%1").arg(g_open_readers)) {
    if (g_open_runs == 0)
        own_run_ = std::make_unique<report_run>();
    try {
        g_run_copy->open_reader(connection_);
        ++g_open_readers;
        sqlite3_limit(db::sqlite_connection(connection_), SQLITE_LIMIT_LENGTH, report_value_byte_limit);
        rule_ = std::make_unique<db::statement_rule>(connection_, report_may);
        limit_ = std::make_unique<db::statement_time_limit>(connection_, g_time_limit);
    } catch (const run_time_error& error) {
        limit_.reset();
        rule_.reset();
        if (db::is_open(connection_)) {
            db::close_database(connection_);
            --g_open_readers;
        }
        raise_report_error(
            err_report_query,
            QStringLiteral("The database cannot be read for the report: %1").arg(error.description()));
    }
}

report_reader::~report_reader() {
    limit_.reset();
    rule_.reset();
    db::close_database(connection_);
    --g_open_readers;
}

void report_reader::restart_clock() {
    limit_->restart();
}

bool report_reader::expired() const {
    return limit_->expired();
}

void report_reader::raise_if_stopped() const {
    if (limit_->timed_out())
        raise_report_error(err_report_query, report_time_limit_text);
    if (sqlite3_errcode(db::sqlite_connection(connection_)) == SQLITE_TOOBIG)
        raise_report_error(err_report_query, report_size_limit_text);
    if (!rule_->refused())
        return;
    if (is_operator_password(rule_->first_refused()))
        raise_report_error(
            err_report_query,
            QStringLiteral("The report query is refused: it may not read the operators' passwords."));
    raise_report_error(err_report_query,
                       QStringLiteral("The report query is refused: only one read-only SELECT may run."));
}

} // namespace corvane
