#pragma once
// A statement run many times in a row whose values are bound by position straight into SQLite:
// for rows written by the thousand, where binding through the Qt driver (by name, as a QVariant
// each) cost more than running the statement. Prepared once per connection and text, and kept
// until the connection closes (one in use at a time for each text); it counts in statement_count()
// like a query.
#include "platform/db/database.h"

#include <QString>

struct sqlite3_stmt;

namespace corvane::db {

class positional_statement {
public:
    // `sql` has one "?" for each value.
    positional_statement(const QString& sql, const QString& source, const QString& connection = main_connection);
    ~positional_statement();
    positional_statement(const positional_statement&) = delete;
    positional_statement& operator=(const positional_statement&) = delete;

    // The value of placeholder `position` (from 1).
    void bind(int position, int value);
    void bind(int position, double value);
    // Runs the statement (it returns no rows) and leaves it ready for the next values.
    void exec();

private:
    [[noreturn]] void fail(int code) const;
    sqlite3_stmt* statement_;
    QString sql_;
    QString source_;
};

// Finalises the connection's kept statements (before it closes).
void drop_positional_statements(const QString& connection);

} // namespace corvane::db
