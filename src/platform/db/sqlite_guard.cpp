/*
 * Connects the two guard classes to SQLite's C hooks on the connection found by name.
 * statement_rule installs decide as the authorizer, with itself as the user pointer. decide turns
 * each request into an access_request, asks the stored predicate and keeps the first refusal.
 * statement_time_limit installs check as a progress handler that runs every 1000 virtual machine
 * steps, and check interrupts once the time since construction or restart() passes the limit. Both
 * keep the raw sqlite3 handle and remove their hook from it when destroyed.
 */
#include "platform/db/sqlite_guard.h"

#include "platform/run_time_error.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace corvane::db {

namespace {

// SQLite passes null for a text it does not give; that becomes a null QString, which is empty, as
// access_request promises.
QString text_of(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

// SQLite asks the progress handler after this many virtual machine steps: often enough to stop
// within a few milliseconds, rarely enough to cost nothing.
constexpr int steps_between_checks = 1000;

} // namespace

sqlite3* sqlite_connection(const QString& connection) {
    const QVariant handle = database(connection).driver()->handle();
    // The Qt SQLite driver gives its handle as a QVariant whose type is named "sqlite3*"; any
    // other driver's handle has another name and is refused here.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw run_time_error(err_database, QStringLiteral("sqlite_connection"),
                             QStringLiteral("The open database is not an SQLite database."));
    // Reads the pointer held inside the variant; it is null while the connection is not open.
    sqlite3* found = *static_cast<sqlite3* const*>(handle.constData());
    if (!found)
        throw run_time_error(err_database, QStringLiteral("sqlite_connection"),
                             QStringLiteral("No database is open."));
    return found;
}

statement_rule::statement_rule(const QString& connection, std::function<bool(const access_request&)> allowed)
    : handle_(sqlite_connection(connection)), allowed_(std::move(allowed)) {
    // SQLite hands `this` back to decide, so the object must stay where it is while installed;
    // copying is deleted for that reason.
    sqlite3_set_authorizer(handle_, &statement_rule::decide, this);
}

statement_rule::~statement_rule() {
    // Removes the hook before the object goes, so later prepares never call into a destroyed rule.
    sqlite3_set_authorizer(handle_, nullptr, nullptr);
}

int statement_rule::decide(void* self, int action, const char* first, const char* second,
                           const char* database, const char* inner) {
    auto* rule = static_cast<statement_rule*>(self);
    const access_request request{action, text_of(first), text_of(second), text_of(database), text_of(inner)};
    bool allowed = false;
    try {
        allowed = rule->allowed_(request);
    } catch (...) {
        // A rule that cannot decide refuses; nothing may leave through SQLite's C frames.
        allowed = false;
    }
    if (allowed)
        return SQLITE_OK;
    // Only the first refusal is kept; later ones are still refused but leave first_refused_ as it
    // was.
    if (!rule->refused_) {
        rule->refused_ = true;
        rule->first_refused_ = request;
    }
    // SQLITE_DENY fails the whole prepare with an authorization error.
    return SQLITE_DENY;
}

statement_time_limit::statement_time_limit(const QString& connection, std::chrono::milliseconds limit)
    : handle_(sqlite_connection(connection)), limit_(limit) {
    // The clock runs from construction, so the first statement counts from here until restart() is
    // called.
    clock_.start();
    sqlite3_progress_handler(handle_, steps_between_checks, &statement_time_limit::check, this);
}

statement_time_limit::~statement_time_limit() {
    // A step count of 0 with a null callback removes the progress handler.
    sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
}

void statement_time_limit::restart() {
    clock_.restart();
    timed_out_ = false;
}

bool statement_time_limit::expired() const {
    // The test is strict: with a 500 ms limit, 500 ms elapsed has not expired and 501 ms has.
    return clock_.elapsed() > limit_.count();
}

int statement_time_limit::check(void* self) {
    auto* limit = static_cast<statement_time_limit*>(self);
    if (!limit->expired())
        return 0;
    limit->timed_out_ = true;
    // A nonzero return from the progress handler makes SQLite interrupt the running statement,
    // which then fails as interrupted.
    return 1;
}

} // namespace corvane::db
