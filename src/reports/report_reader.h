#pragma once
// The connection a report's query runs on. A definition's SQL comes from a file anyone may edit,
// so it never touches the program's own connection: it runs on a read-only connection of its own
// to a copy in memory of the file, where a statement may only read (no PRAGMA, ATTACH,
// transaction control or write; not the operators' passwords), is stopped after a time limit and
// may build no value beyond a size. Reading the copy holds no lock on the file, so a report never
// makes another planner's save wait or fail.
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <memory>

namespace corvane {

namespace db {
class statement_rule;
class temporary_file_budget;
class statement_time_limit;
class work_copy;
class work_copy_fill;
} // namespace db

// How long one report query may run before it is stopped; the previous limit is returned.
std::chrono::milliseconds report_query_time_limit();
std::chrono::milliseconds set_report_query_time_limit(std::chrono::milliseconds limit);

// The most rows one report query may return: a query that keeps producing rows is stopped before
// it fills the memory.
inline constexpr int report_row_limit = 1000000;
inline const QString report_row_limit_text =
    QStringLiteral("The report's query returned more than a million rows and was stopped.");

// The most bytes one value of a report's query may take (a text, a blob, a row it sorts), and the
// most its whole result may hold in memory: a query that builds huge values, or wide rows that
// stay under the row limit, is stopped before it fills the memory. The shipped reports of a
// 500-employee year stay far below both.
inline constexpr int report_value_byte_limit = 1 << 20;
inline constexpr qint64 report_result_byte_limit = qint64(256) << 20;
// The most bytes of temporary files that one report query may hold at once: what the engine
// builds as it runs (sorts, DISTINCT and UNION sets, materialised subqueries, recursive queries)
// goes into temporary files, never into memory, and a query that would build more is stopped with
// report_size_limit_text. By default 256 MiB plus twice the size of the run's copy of the file, so
// that no business's file is too large for its reports. A test sets a fixed limit (0: the default
// again); the previous setting is returned.
inline constexpr qint64 report_temporary_base_bytes = qint64(256) << 20;
qint64 report_temporary_byte_limit();
qint64 set_report_temporary_byte_limit(qint64 limit);

inline const QString report_size_limit_text =
    QStringLiteral("The report's query produced more data than a report may hold and was stopped.");

inline const QString report_time_limit_text =
    QStringLiteral("The report's query took too long and was stopped.");

// One run of a report: while it lives, every report_reader reads the same copy of the program's
// database file, taken when the run began, so the report's queries agree with each other and
// the file is read only once. Runs nest: an inner one reads the outer one's copy, as does a run
// inside a db::work_copy that the caller took. Raises
// err_report_query when the file cannot be read.
class report_run {
public:
    report_run();
    ~report_run();
    report_run(const report_run&) = delete;
    report_run& operator=(const report_run&) = delete;

private:
    std::unique_ptr<db::work_copy> copy_;
};

// While it lives, inside an open report_run, the program's own statements (the queries and
// transactions addressed to the program's connection) go to the run's copy instead of the file:
// a report's work tables are filled there, read by this run's reports alone, and the shared file
// is neither written nor locked while they are. Raises err_report_query when no run is open.
class report_fill {
public:
    report_fill();
    ~report_fill();
    report_fill(const report_fill&) = delete;
    report_fill& operator=(const report_fill&) = delete;

private:
    std::unique_ptr<db::work_copy_fill> fill_;
};

// The connection that fills the open run's copy; empty when no run is open.
QString report_run_writer();

class report_reader {
public:
    // Opens the connection on the copy of the open report_run, or of a run of its own when none
    // is open; raises err_report_query when the file cannot be read.
    report_reader();
    ~report_reader();
    report_reader(const report_reader&) = delete;
    report_reader& operator=(const report_reader&) = delete;

    const QString& connection() const { return connection_; }

    // Starts the time limit afresh for the next statement.
    void restart_clock();
    // Whether the time limit has passed.
    bool expired() const;
    // When the rule refused something, the time limit stopped the statement or a value went over
    // its size, raises the report error that says so; otherwise does nothing.
    void raise_if_stopped() const;

private:
    std::unique_ptr<report_run> own_run_;               // goes after the connection is closed
    std::unique_ptr<db::temporary_file_budget> budget_; // goes after the connection is closed
    QString connection_;
    std::unique_ptr<db::statement_rule> rule_;
    std::unique_ptr<db::statement_time_limit> limit_;
};

} // namespace corvane
