#pragma once
// SQLite's own hooks on one open connection: a rule that decides what the statements it prepares
// may do, and a limit on how long a statement may run. Text from outside the program (a report
// definition, an upgrade step) runs under them.
#include "platform/db/database.h"

#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <functional>

struct sqlite3;

namespace corvane::db {

// The SQLite connection behind an open connection name; raises a run_time_error when there is
// none or the driver is not SQLite.
sqlite3* sqlite_connection(const QString& connection = main_connection);

// One question SQLite's authorizer asks while a statement is prepared: the action code
// (SQLITE_READ, SQLITE_ATTACH, ... from sqlite3.h) and its texts, empty where SQLite gives none.
struct access_request {
    int action = 0;
    QString first;    // the table, the pragma, the file attached, ... as the action code says
    QString second;   // the column, the pragma's value, the function's name, ...
    QString database; // "main", "temp" or an attached name
    QString inner;    // the trigger or view the access comes from
};

// While it lives, every statement that the connection prepares asks `allowed` for each thing it
// does; a refusal fails that prepare ("not authorized"). Statements prepared earlier are prepared
// again under the rule when they next run, and again without it once the rule has gone.
class statement_rule {
public:
    statement_rule(const QString& connection, std::function<bool(const access_request&)> allowed);
    ~statement_rule();
    statement_rule(const statement_rule&) = delete;
    statement_rule& operator=(const statement_rule&) = delete;

    // Whether a request was refused since the rule began, and the first one refused.
    bool refused() const { return refused_; }
    const access_request& first_refused() const { return first_refused_; }

private:
    static int decide(void* self, int action, const char* first, const char* second, const char* database,
                      const char* inner);

    sqlite3* handle_;
    std::function<bool(const access_request&)> allowed_;
    bool refused_ = false;
    access_request first_refused_;
};

// While it lives, a statement of the connection that has run for longer than the limit since the
// last restart() is interrupted (it fails as "interrupted"); timed_out() tells that it happened.
class statement_time_limit {
public:
    statement_time_limit(const QString& connection, std::chrono::milliseconds limit);
    ~statement_time_limit();
    statement_time_limit(const statement_time_limit&) = delete;
    statement_time_limit& operator=(const statement_time_limit&) = delete;

    void restart();
    bool timed_out() const { return timed_out_; }
    // Whether the limit has passed, whether or not a statement was running (for work between
    // the steps of a statement).
    bool expired() const;

private:
    static int check(void* self);

    sqlite3* handle_;
    std::chrono::milliseconds limit_;
    QElapsedTimer clock_;
    bool timed_out_ = false;
};

} // namespace corvane::db
