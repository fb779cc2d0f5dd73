#pragma once
// The connection a report's query runs on. A definition's SQL comes from a file anyone may edit,
// so it never touches the program's own connection: it runs on a read-only connection of its own
// to the same file, where a statement may only read (no PRAGMA, ATTACH, transaction control or
// write; not the operators' passwords) and is stopped after a time limit.
#include <QString>

#include <chrono>
#include <memory>

namespace corvane {

namespace db {
class statement_rule;
class statement_time_limit;
} // namespace db

// How long one report query may run before it is stopped; the previous limit is returned.
std::chrono::milliseconds report_query_time_limit();
std::chrono::milliseconds set_report_query_time_limit(std::chrono::milliseconds limit);

// The most rows one report query may return: a query that keeps producing rows is stopped before
// it fills the memory.
inline constexpr int report_row_limit = 1000000;
inline const QString report_row_limit_text =
    QStringLiteral("The report's query returned more than a million rows and was stopped.");

inline const QString report_time_limit_text =
    QStringLiteral("The report's query took too long and was stopped.");

class report_reader {
public:
    // Opens the connection on the program's database file; raises err_report_query when it
    // cannot be read.
    report_reader();
    ~report_reader();
    report_reader(const report_reader&) = delete;
    report_reader& operator=(const report_reader&) = delete;

    const QString& connection() const { return connection_; }

    // Starts the time limit afresh for the next statement.
    void restart_clock();
    // Whether the time limit has passed.
    bool expired() const;
    // When the rule refused something or the time limit stopped the statement, raises the report
    // error that says so; otherwise does nothing.
    void raise_if_stopped() const;

private:
    QString connection_;
    std::unique_ptr<db::statement_rule> rule_;
    std::unique_ptr<db::statement_time_limit> limit_;
};

} // namespace corvane
