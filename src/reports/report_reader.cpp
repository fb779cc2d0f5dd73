#include "reports/report_reader.h"

#include "platform/db/database.h"
#include "platform/db/memory_copy.h"
#include "platform/db/sqlite_guard.h"
#include "platform/db/temporary_file_budget.h"
#include "platform/db/work_copy.h"
#include "platform/error_report.h"
#include "reports/report_errors.h"

#include <sqlite3.h>

namespace corvane {

namespace {

std::chrono::milliseconds g_time_limit{30000};
qint64 g_temporary_byte_limit = 0; // 0: by the size of the copy

// Readers may be open one inside another (a heading's value read while the rows are laid out):
// each has a connection name of its own.
int g_open_readers = 0;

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

qint64 report_temporary_byte_limit() {
    return g_temporary_byte_limit;
}

qint64 set_report_temporary_byte_limit(qint64 limit) {
    const qint64 previous = g_temporary_byte_limit;
    g_temporary_byte_limit = limit;
    return previous;
}

report_run::report_run() {
    // A run inside another one, or inside a work copy the caller took, reads that copy.
    if (!db::work_copy::current()) {
        if (db::database_path().isEmpty())
            raise_report_error(err_report_query, QStringLiteral("No database is open."));
        // Changes of this program's own that are not committed yet would not show to the report.
        if (db::transaction::is_active())
            raise_report_error(err_report_query,
                               QStringLiteral("A report cannot be read while changes are being saved."));
    }
    try {
        copy_ = std::make_unique<db::work_copy>();
    } catch (const run_time_error& error) {
        // A file another planner keeps stays that failure: the command says what became of it.
        if (is_database_busy(error))
            throw;
        raise_report_error(
            err_report_query,
            QStringLiteral("The database cannot be read for the report: %1").arg(error.description()));
    }
}

report_run::~report_run() = default;

report_fill::report_fill() {
    if (!db::work_copy::current())
        raise_report_error(err_report_query, QStringLiteral("No report is being prepared."));
    fill_ = std::make_unique<db::work_copy_fill>();
}

report_fill::~report_fill() = default;

QString report_run_writer() {
    const db::memory_copy* copy = db::work_copy::current();
    return copy ? copy->writer() : QString();
}

report_reader::report_reader() : connection_(QStringLiteral("corvane_report_%1").arg(g_open_readers)) {
    if (!db::work_copy::current())
        own_run_ = std::make_unique<report_run>();
    try {
        const db::memory_copy& copy = *db::work_copy::current();
        budget_ = std::make_unique<db::temporary_file_budget>(
            g_temporary_byte_limit > 0 ? g_temporary_byte_limit
                                       : report_temporary_base_bytes + 2 * copy.size_bytes());
        copy.open_reader(connection_, budget_->vfs_name());
        ++g_open_readers;
        sqlite3* handle = db::sqlite_connection(connection_);
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, report_value_byte_limit);
        // What a statement builds goes into the budget's files; in memory it would count nowhere.
        if (sqlite3_exec(handle, "PRAGMA temp_store = FILE", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw run_time_error(err_database, QStringLiteral("report_reader"),
                                 QString::fromUtf8(sqlite3_errmsg(handle)));
        rule_ = std::make_unique<db::statement_rule>(connection_, report_may);
        limit_ = std::make_unique<db::statement_time_limit>(connection_, g_time_limit);
    } catch (const run_time_error& error) {
        limit_.reset();
        rule_.reset();
        if (db::is_open(connection_)) {
            db::close_database(connection_);
            --g_open_readers;
        }
        budget_.reset();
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
    // A value past its size, temporary files past their budget (or a full disk), and memory that
    // ran out: each is the query building more than a report may hold.
    const int code = sqlite3_errcode(db::sqlite_connection(connection_)) & 0xff;
    if (code == SQLITE_TOOBIG || code == SQLITE_FULL || code == SQLITE_NOMEM)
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
