/*
 * Keeps prepared SQLite statements per connection name and SQL text, so that a text is prepared
 * once and reused on later constructions. The constructor finds or prepares the statement, bind
 * writes values by position, and exec steps it once and resets it. The destructor clears the
 * bindings so the kept statement starts empty for its next user. drop_positional_statements
 * finalises a connection's statements, and is needed before that connection closes.
 */
#include "platform/db/positional_statement.h"

#include "platform/db/sqlite_guard.h"
#include "platform/run_time_error.h"

#include <QHash>

#include <sqlite3.h>

namespace corvane::db {

namespace {

// The handle the statements were prepared on, compared on each construction to notice that the
// connection was opened again.
struct kept_statements {
    sqlite3* handle = nullptr;
    QHash<QString, sqlite3_stmt*> by_text;
};

QHash<QString, kept_statements>& kept() {
    static QHash<QString, kept_statements> all;
    return all;
}

void finalise(kept_statements& statements) {
    for (sqlite3_stmt* statement : std::as_const(statements.by_text))
        sqlite3_finalize(statement);
    statements.by_text.clear();
}

} // namespace

positional_statement::positional_statement(const QString& sql, const QString& source,
                                           const QString& addressed)
    : statement_(nullptr), sql_(sql), source_(source) {
    // Cached under the routed name, so that a redirect's connection never receives statements
    // prepared on the program's own handle.
    const QString connection = routed_connection(addressed);
    sqlite3* handle = sqlite_connection(connection);
    kept_statements& statements = kept()[connection];
    // Statements of a connection that was opened again meanwhile went with its old handle.
    if (statements.handle != handle) {
        // Entries of the old handle are forgotten rather than reused, since they cannot run on the
        // new one.
        statements.by_text.clear();
        statements.handle = handle;
    }
    statement_ = statements.by_text.value(sql);
    if (statement_)
        return;
    const QByteArray text = sql.toUtf8();
    const int code = sqlite3_prepare_v3(handle, text.constData(), static_cast<int>(text.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (code != SQLITE_OK) {
        // After a failed prepare statement_ is null or a partial statement, and sqlite3_finalize
        // accepts either.
        sqlite3_finalize(statement_);
        throw run_time_error(err_database, source_,
                             QStringLiteral("prepare failed: %1 [%2]")
                                 .arg(QString::fromUtf8(sqlite3_errmsg(handle)), sql_.simplified()));
    }
    // Only a successful prepare is cached, so a failing text is prepared again, and fails again,
    // each time.
    statements.by_text.insert(sql, statement_);
}

positional_statement::~positional_statement() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void positional_statement::bind(int position, int value) {
    if (const int code = sqlite3_bind_int(statement_, position, value); code != SQLITE_OK)
        fail(code);
}

void positional_statement::bind(int position, double value) {
    if (const int code = sqlite3_bind_double(statement_, position, value); code != SQLITE_OK)
        fail(code);
}

void positional_statement::exec() {
    count_statement_run();
    const int code = sqlite3_step(statement_);
    // Reset at once, so the statement releases what the step took and can be run with the next
    // values; a row result counts as success but is not read.
    sqlite3_reset(statement_);
    if (code != SQLITE_DONE && code != SQLITE_ROW)
        fail(code);
}

void positional_statement::fail(int code) const {
    throw run_time_error(err_database, source_.isEmpty() ? QStringLiteral("query") : source_,
                         QStringLiteral("exec failed: %1 [%2]")
                             .arg(QString::fromUtf8(sqlite3_errstr(code)), sql_.simplified()));
}

void drop_positional_statements(const QString& connection) {
    auto found = kept().find(connection);
    if (found == kept().end())
        return;
    // Finalised before the entry goes, so no statement outlives its map entry.
    finalise(*found);
    kept().erase(found);
}

} // namespace corvane::db
