#include "platform/db/database.h"

#include "platform/clock.h"
#include "platform/db/heap_reuse.h"
#include "platform/db/positional_statement.h"
#include "platform/db/sqlite_guard.h"
#include "platform/error_report.h"
#include "platform/events.h"
#include "platform/run_time_error.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMultiHash>
#include <QSqlError>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <limits>
#include <optional>
#include <vector>
#include <QSqlRecord>

#include <sqlite3.h>

namespace corvane::db {

namespace {

QHash<QString, int>& transaction_depths() {
    static QHash<QString, int> depths;
    return depths;
}

// Per connection, one list per open transaction guard (outermost first) of what waits for the
// outermost COMMIT: a savepoint released hands its list to the guard around it, a rollback drops it.
using after_commit_levels = std::vector<std::vector<std::function<void()>>>;
QHash<QString, after_commit_levels>& after_commit_work() {
    static QHash<QString, after_commit_levels> work;
    return work;
}

// Open private_copy_scope guards per connection.
QHash<QString, int>& private_copy_depths() {
    static QHash<QString, int> depths;
    return depths;
}

// Prepared statements kept per connection, by SQL text, between uses: preparing costs about as
// much as running a small statement. A statement in use is out of its cache; a second query of the
// same text at the same time prepares its own.
using statement_cache = QMultiHash<QString, QSqlQuery>;
constexpr int statement_cache_limit = 400;

QHash<QString, statement_cache>& statement_caches() {
    static QHash<QString, statement_cache> caches;
    return caches;
}

// A cached statement of that text for the connection's open database.
std::optional<QSqlQuery> take_prepared(const QString& connection, const QString& sql) {
    auto cache = statement_caches().find(connection);
    if (cache == statement_caches().end())
        return std::nullopt;
    auto found = cache->find(sql);
    if (found == cache->end())
        return std::nullopt;
    QSqlQuery q = std::move(found.value());
    cache->erase(found);
    // A cache left from a database that was replaced behind our back is dropped as a whole.
    if (q.driver() != QSqlDatabase::database(connection, false).driver()) {
        statement_caches().remove(connection);
        return std::nullopt;
    }
    // Every caller binds each placeholder of its text before running it, so the values left from
    // the last use are all replaced.
    return q;
}

void give_back_prepared(const QString& connection, const QString& sql, QSqlQuery& q) {
    // A statement that was given other SQL through raw() is not the cached text any more.
    if (q.lastQuery() != sql || !is_open(connection))
        return;
    q.finish();
    statement_cache& cache = statement_caches()[connection];
    if (cache.size() >= statement_cache_limit)
        cache.clear();
    cache.insert(sql, std::move(q));
}

[[noreturn]] void raise(const QString& source, const QString& description) {
    throw run_time_error(err_database, source, description);
}

// A failed statement's error; SQLITE_BUSY and SQLITE_LOCKED (another connection holds the file)
// get a number of their own, so that the user is told why rather than shown the engine's words.
[[noreturn]] void raise(const QString& source, const QString& description, const QSqlError& error) {
    constexpr int sqlite_busy = 5;
    constexpr int sqlite_locked = 6;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    throw run_time_error(code == sqlite_busy || code == sqlite_locked ? err_database_busy : err_database,
                         source, description);
}

void run_plain(QSqlDatabase& handle, const QString& sql, const QString& source) {
    QSqlQuery q(handle);
    if (!q.exec(sql))
        raise(source, q.lastError().text(), q.lastError());
}

// The program's wait for the file.
int g_lock_wait_ms = 15000;

// The live lock_wait_scope objects with their waits, in the order they began.
struct lock_wait_entry {
    const lock_wait_scope* scope;
    int wait_ms;
};
std::vector<lock_wait_entry>& lock_wait_scopes() {
    static std::vector<lock_wait_entry> scopes;
    return scopes;
}

// The innermost live scope's wait, else the program's.
int lock_wait_in_force_ms() {
    const std::vector<lock_wait_entry>& scopes = lock_wait_scopes();
    return scopes.empty() ? g_lock_wait_ms : scopes.back().wait_ms;
}

// Gives every open connection the wait in force. Set on the engine's handle, not by a statement:
// a connection may be inside a statement of its own when the wait changes (a report's reading
// connection, whose statement rule refuses every PRAGMA, while a handler that one of the report's
// yields runs sets a wait), and a refused statement would fail the change and mark the report's
// query as refused.
void apply_lock_wait() {
    const int wait_ms = lock_wait_in_force_ms();
    for (const QString& name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase handle = QSqlDatabase::database(name, false);
        if (!handle.isOpen() || handle.driverName() != QLatin1String("QSQLITE"))
            continue;
        sqlite3* connection = sqlite_connection(name);
        if (sqlite3_busy_timeout(connection, wait_ms) != SQLITE_OK)
            raise(QStringLiteral("set_lock_wait"), QString::fromUtf8(sqlite3_errmsg(connection)));
    }
}

void apply_lock_wait_logging_failure() {
    try {
        apply_lock_wait();
    } catch (const run_time_error& error) {
        // Setting the wait reads no file; a connection that refuses it keeps the wait it had.
        log_error(error.description(), error.source());
    }
}

// The open connection_redirects, innermost last: each one's target and the event-loop nesting of
// the code that opened it.
struct redirect_target {
    QString connection;
    int nesting;
};
QList<redirect_target>& redirects() {
    static QList<redirect_target> targets;
    return targets;
}

void configure(QSqlDatabase& handle) {
    run_plain(handle, QStringLiteral("PRAGMA foreign_keys = OFF"), QStringLiteral("open_database"));
    // A rollback journal keeps the file usable on shared folders and as a single-file copy.
    run_plain(handle, QStringLiteral("PRAGMA journal_mode = DELETE"), QStringLiteral("open_database"));
    run_plain(handle, QStringLiteral("PRAGMA synchronous = FULL"), QStringLiteral("open_database"));
}

// The engine's handle of the program's own connection while it is open: whether it holds the
// shared file's write lock is asked for every statement and row (file_write_lock_held), too often
// to look the connection up by its name each time.
sqlite3* g_program_handle = nullptr;

// Keeps the handle of `connection` when it is the program's own, just opened.
void remember_if_program_connection(const QString& connection) {
    if (connection == main_connection)
        g_program_handle = sqlite_connection(connection);
}

QSqlDatabase open_handle(const QString& path, const QString& connection) {
    keep_freed_heap_for_reuse();
    close_database(connection);
    QSqlDatabase handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    handle.setDatabaseName(path);
    // Another user's write holds the file briefly; wait for it rather than failing at once.
    handle.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lock_wait_in_force_ms()));
    if (!handle.open()) {
        const QString error = handle.lastError().text();
        handle = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        raise(QStringLiteral("open_database"), QStringLiteral("Cannot open %1: %2").arg(path, error));
    }
    remember_if_program_connection(connection);
    return handle;
}

} // namespace

QSqlDatabase open_database(const QString& path, const QString& connection) {
    if (!QFileInfo(path).isFile())
        raise(QStringLiteral("open_database"),
              QStringLiteral("The database file %1 does not exist.").arg(path));
    QSqlDatabase handle = open_handle(path, connection);
    try {
        // Reading the schema proves the file is a database and not some other file.
        run_plain(handle, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"),
                  QStringLiteral("open_database"));
        configure(handle);
    } catch (...) {
        handle = QSqlDatabase();
        close_database(connection);
        throw;
    }
    return handle;
}

QSqlDatabase open_read_only_database(const QString& path, const QString& connection) {
    if (!QFileInfo(path).isFile())
        raise(QStringLiteral("open_read_only_database"),
              QStringLiteral("The database file %1 does not exist.").arg(path));
    close_database(connection);
    QSqlDatabase handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    handle.setDatabaseName(path);
    handle.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    bool opened = handle.open();
    QString error = opened ? QString() : handle.lastError().text();
    if (opened) {
        QSqlQuery q(handle);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
            error = q.lastError().text();
            opened = false;
        }
    }
    if (!opened) {
        handle = QSqlDatabase();
        close_database(connection);
        raise(QStringLiteral("open_read_only_database"),
              QStringLiteral("Cannot open %1: %2").arg(path, error));
    }
    remember_if_program_connection(connection);
    return handle;
}

QSqlDatabase create_database(const QString& path, const QString& connection) {
    if (QFileInfo::exists(path))
        raise(QStringLiteral("create_database"), QStringLiteral("The file %1 already exists.").arg(path));
    QSqlDatabase handle = open_handle(path, connection);
    configure(handle);
    return handle;
}

void close_database(const QString& connection) {
    if (!QSqlDatabase::contains(connection))
        return;
    if (connection == main_connection)
        g_program_handle = nullptr;
    statement_caches().remove(connection);
    drop_positional_statements(connection);
    {
        QSqlDatabase handle = QSqlDatabase::database(connection, false);
        if (handle.isOpen())
            handle.close();
    }
    transaction_depths().remove(connection);
    // A transaction cut off by the closing never commits.
    after_commit_work().remove(connection);
    QSqlDatabase::removeDatabase(connection);
}

void set_lock_wait(std::chrono::milliseconds wait) {
    g_lock_wait_ms = static_cast<int>(wait.count());
    apply_lock_wait();
}

std::chrono::milliseconds lock_wait() {
    return std::chrono::milliseconds(lock_wait_in_force_ms());
}

lock_wait_scope::lock_wait_scope(std::chrono::milliseconds wait) {
    lock_wait_scopes().push_back({this, static_cast<int>(wait.count())});
    try {
        apply_lock_wait();
    } catch (const run_time_error&) {
        lock_wait_scopes().pop_back();
        apply_lock_wait_logging_failure();
        throw;
    }
}

lock_wait_scope::~lock_wait_scope() {
    std::vector<lock_wait_entry>& scopes = lock_wait_scopes();
    scopes.erase(std::find_if(scopes.begin(), scopes.end(),
                              [this](const lock_wait_entry& entry) { return entry.scope == this; }));
    apply_lock_wait_logging_failure();
}

bool is_open(const QString& connection) {
    return QSqlDatabase::contains(connection) && QSqlDatabase::database(connection, false).isOpen();
}

QSqlDatabase database(const QString& connection) {
    if (!is_open(connection))
        raise(QStringLiteral("database"), QStringLiteral("No database is open."));
    return QSqlDatabase::database(connection, false);
}

QString database_path(const QString& connection) {
    return is_open(connection) ? QSqlDatabase::database(connection, false).databaseName() : QString();
}

// ---- query -----------------------------------------------------------------------------------

query::query(const QString& sql, const QString& source, const QString& connection)
    : sql_(sql), source_(source), connection_(routed_connection(connection)) {
    const QSqlDatabase handle = database(connection_);
    if (std::optional<QSqlQuery> cached = take_prepared(connection_, sql)) {
        q_ = std::move(*cached);
        return;
    }
    q_ = QSqlQuery(handle);
    q_.setForwardOnly(true);
    if (!q_.prepare(sql))
        fail(QStringLiteral("prepare"));
}

query::~query() {
    give_back_prepared(connection_, sql_, q_);
}

query& query::bind(const QString& placeholder, const QVariant& value) {
    q_.bindValue(placeholder, to_db_value(value));
    return *this;
}

std::uint64_t g_statements_run = 0;

bool file_write_lock_held() {
    // SQLite's own state, whichever transaction took the lock: a write to the file inside a private
    // copy's deferred transaction (a savepoint of it, or a statement of its own) takes the lock
    // there, and the lock lasts until that outer transaction ends. Writes to the TEMP tables alone
    // leave the file's state as it was.
    return g_program_handle && sqlite3_txn_state(g_program_handle, "main") == SQLITE_TXN_WRITE;
}

std::uint64_t statement_count() {
    return g_statements_run;
}

void count_statement_run() {
    ++g_statements_run;
}

query& query::exec() {
    ++g_statements_run;
    // A long command lets its windows be drawn now and then as it reads and writes (not while it
    // holds the file's write lock: draw_windows_now_and_then sees to that).
    draw_windows_now_and_then();
    if (!q_.exec())
        fail(QStringLiteral("exec"));
    return *this;
}

bool query::next() {
    draw_windows_now_and_then();
    return q_.next();
}

QVariant query::value(const QString& column) const {
    const int index = q_.record().indexOf(column);
    if (index < 0)
        fail(QStringLiteral("no column %1").arg(column));
    return q_.value(index);
}

QVariant query::value(int index) const {
    return q_.value(index);
}
int query::integer(const QString& column) const {
    return value(column).toInt();
}
int query::integer(int index) const {
    return value(index).toInt();
}
double query::real(const QString& column) const {
    return value(column).toDouble();
}
QString query::text(const QString& column) const {
    return value(column).toString().trimmed();
}
QString query::text(int index) const {
    return value(index).toString().trimmed();
}
QDateTime query::datetime(const QString& column) const {
    return datetime_from_db(value(column));
}
QDate query::date(const QString& column) const {
    return date_from_db(value(column));
}
bool query::truth(const QString& column) const {
    return value(column).toInt() != 0;
}
int query::flag16(const QString& column) const {
    return flag16_from_db(value(column));
}
bool query::is_null(const QString& column) const {
    return value(column).isNull();
}
int query::rows_affected() const {
    return q_.numRowsAffected();
}

void query::fail(const QString& what) const {
    raise(source_.isEmpty() ? QStringLiteral("query") : source_,
          QStringLiteral("%1 failed: %2 [%3]").arg(what, q_.lastError().text(), sql_.simplified()),
          q_.lastError());
}

QVariant scalar(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds,
                const QString& source, const QString& connection) {
    query q(sql, source, connection);
    for (const auto& [name, value] : binds)
        q.bind(name, value);
    q.exec();
    return q.next() ? q.value(0) : QVariant();
}

int execute(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> binds,
            const QString& source, const QString& connection) {
    query q(sql, source, connection);
    for (const auto& [name, value] : binds)
        q.bind(name, value);
    q.exec();
    return q.rows_affected();
}

namespace {

QString quoted_name(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

int next_id(const QString& table, const QString& column, const QString& connection) {
    return next_id(table, column, id_columns{}, connection);
}

int next_id(const QString& table, const QString& column, const id_columns& columns,
            const QString& connection) {
    const QString source = QStringLiteral("next_id");
    QStringList names{column.toLower()};
    for (const QString& name : columns.also_named)
        names << name.toLower();
    // Every column of those names, found in the database's own list of tables.
    QStringList maxima{
        QStringLiteral("SELECT MAX(%1) AS m FROM %2").arg(quoted_name(column), quoted_name(table))};
    {
        query tables(
            QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p"
                           " WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'"),
            source, connection);
        tables.exec();
        while (tables.next()) {
            const QString other_table = tables.value(0).toString();
            const QString other_column = tables.value(1).toString();
            if (!names.contains(other_column.toLower()) ||
                columns.other_ids_in.contains(other_table, Qt::CaseInsensitive))
                continue;
            if (other_table.compare(table, Qt::CaseInsensitive) == 0 &&
                other_column.compare(column, Qt::CaseInsensitive) == 0)
                continue;
            maxima << QStringLiteral("SELECT MAX(%1) FROM %2")
                          .arg(quoted_name(other_column), quoted_name(other_table));
        }
    }
    // Ids are whole numbers; a stray text or fraction in some column does not count.
    const QVariant max = scalar(QStringLiteral("SELECT MAX(CAST(m AS INTEGER)) FROM (%1)")
                                    .arg(maxima.join(QStringLiteral(" UNION ALL "))),
                                {}, source, connection);
    const qlonglong highest = max.isNull() ? 0 : max.toLongLong();
    if (highest >= std::numeric_limits<int>::max())
        raise(source, QStringLiteral("No id is left for a new row of %1.").arg(table));
    return highest < 0 ? 1 : static_cast<int>(highest) + 1;
}

QString write_access_problem(const QString& path) {
    const QFileInfo file(path);
    // A file whose every write permission is cleared counts as read-only even for a user the
    // system would let write it anyway.
    constexpr auto any_write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (file.exists() && (!file.isWritable() || !(file.permissions() & any_write)))
        return QStringLiteral("The database file %1 is read-only.").arg(QDir::toNativeSeparators(path));
    // SQLite writes its journal beside the file: the folder must take new files.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isWritable() || !(folder.permissions() & any_write))
        return QStringLiteral("The folder %1 of the database file is read-only.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    return QString();
}

// ---- transaction -----------------------------------------------------------------------------

transaction::transaction(const QString& connection, writes target)
    : connection_(routed_connection(connection)) {
    QSqlDatabase handle = database(connection_);
    int& depth = transaction_depths()[connection_];
    depth_ = depth;
    const bool private_only = target == writes::as_scope && private_copy_depths().value(connection_, 0) > 0;
    QString begin = QStringLiteral("SAVEPOINT sp%1").arg(depth_);
    if (depth_ == 0)
        begin = private_only ? QStringLiteral("BEGIN DEFERRED") : QStringLiteral("BEGIN IMMEDIATE");
    run_plain(handle, begin, QStringLiteral("transaction"));
    ++depth;
    open_ = true;
    after_commit_work()[connection_].emplace_back();
}

void transaction::end() {
    open_ = false;
    transaction_depths()[connection_] = depth_;
    // This guard's level leaves the stack: whatever else ends it decides what becomes of its work.
    after_commit_levels& levels = after_commit_work()[connection_];
    if (levels.size() > static_cast<std::size_t>(depth_))
        levels.resize(static_cast<std::size_t>(depth_));
}

namespace {

// A connection left inside its transaction would keep the file's write lock from every other
// planner and make its next save a part of the unfinished one. Closing it rolls back what SQLite
// still can, and the file's journal rolls back the rest when the file is next opened: the
// connection is opened afresh (an outer transaction of it is gone too, so its commit fails).
[[noreturn]] void reopen_after_failed_rollback(const QString& connection, const QString& failure) {
    const QString path = database_path(connection);
    close_database(connection);
    QString reopened = QStringLiteral("The database was opened again.");
    try {
        open_database(path, connection);
    } catch (const run_time_error& error) {
        reopened = QStringLiteral("The database could not be opened again: %1").arg(error.description());
    }
    raise(QStringLiteral("transaction"),
          QStringLiteral("The changes could not be rolled back: %1 %2").arg(failure, reopened));
}

} // namespace

transaction::~transaction() {
    if (open_) {
        try {
            rollback();
        } catch (...) {
            // A destructor must not throw; the connection's own state is left as SQLite leaves it.
        }
    }
}

bool transaction::is_active(const QString& connection) {
    return transaction_depths().value(routed_connection(connection), 0) > 0;
}

void transaction::commit() {
    if (!open_)
        return;
    QSqlDatabase handle = database(connection_);
    run_plain(handle, depth_ == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE sp%1").arg(depth_),
              QStringLiteral("transaction"));
    std::vector<std::function<void()>> done = take_level_work();
    end();
    if (depth_ > 0) {
        // Released into the transaction around it: its work waits for that one's outcome.
        after_commit_levels& levels = after_commit_work()[connection_];
        auto& outer = levels[static_cast<std::size_t>(depth_) - 1];
        for (auto& work : done)
            outer.push_back(std::move(work));
        return;
    }
    // The COMMIT has gone through: every work runs, whatever one of them raises, and the first
    // failure is passed on once all have run.
    std::exception_ptr first_failure;
    for (auto& work : done) {
        try {
            work();
        } catch (...) {
            if (!first_failure)
                first_failure = std::current_exception();
        }
    }
    if (first_failure)
        std::rethrow_exception(first_failure);
}

std::vector<std::function<void()>> transaction::take_level_work() {
    after_commit_levels& levels = after_commit_work()[connection_];
    if (levels.size() <= static_cast<std::size_t>(depth_))
        return {};
    return std::exchange(levels[static_cast<std::size_t>(depth_)], {});
}

void transaction::after_commit(std::function<void()> work, const QString& connection) {
    register_after_commit(std::move(work), routed_connection(connection));
}

void transaction::after_program_commit(std::function<void()> work) {
    register_after_commit(std::move(work), main_connection);
}

void transaction::register_after_commit(std::function<void()> work, const QString& routed) {
    after_commit_levels& levels = after_commit_work()[routed];
    if (transaction_depths().value(routed, 0) == 0 || levels.empty()) {
        work();
        return;
    }
    levels.back().push_back(std::move(work));
}

void transaction::rollback() {
    if (!open_)
        return;
    // Nothing of this transaction reaches the file, and so nothing waits for its commit.
    take_level_work();
    end();
    if (!is_open(connection_))
        return;
    QString failure;
    try {
        QSqlDatabase handle = database(connection_);
        if (depth_ == 0) {
            run_plain(handle, QStringLiteral("ROLLBACK"), QStringLiteral("transaction"));
        } else {
            run_plain(handle, QStringLiteral("ROLLBACK TO sp%1").arg(depth_), QStringLiteral("transaction"));
            run_plain(handle, QStringLiteral("RELEASE sp%1").arg(depth_), QStringLiteral("transaction"));
        }
        return;
    } catch (const run_time_error& error) {
        // Nothing is left to undo when SQLite has already ended the transaction itself.
        if (sqlite3_get_autocommit(sqlite_connection(connection_)))
            throw;
        failure = error.description();
    }
    reopen_after_failed_rollback(connection_, failure);
}

private_copy_scope::private_copy_scope(const QString& connection) : connection_(connection) {
    ++private_copy_depths()[connection_];
}

private_copy_scope::~private_copy_scope() {
    if (--private_copy_depths()[connection_] <= 0)
        private_copy_depths().remove(connection_);
}

connection_redirect::connection_redirect(const QString& connection) {
    redirects().append({connection, event_loop_nesting()});
}

connection_redirect::~connection_redirect() {
    redirects().removeLast();
}

QString routed_connection(const QString& connection) {
    if (connection != main_connection)
        return connection;
    // A handler that an event loop inside the redirecting code runs is not part of that code.
    const int nesting = event_loop_nesting();
    for (auto it = redirects().crbegin(); it != redirects().crend(); ++it)
        if (it->nesting == nesting)
            return it->connection;
    return connection;
}

// ---- stored forms ----------------------------------------------------------------------------

QVariant to_db_value(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return to_db_datetime(value.toDateTime());
    case QMetaType::QDate:
        return to_db_date(value.toDate());
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return value;
    }
}

QString to_db_datetime(const QDateTime& value) {
    if (!value.isValid())
        return QString();
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString to_db_date(const QDate& value) {
    if (!value.isValid())
        return QString();
    return value.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

namespace {

// The number written by `count` digits from `from`; -1 when one of them is not a digit.
int fixed_digits(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The stored form read by the positions of its digits: Qt's own parser reads the text as local
// time, which looks the zone up on every call and is most of the cost of reading bookings. The
// value is wall-clock time either way. Nothing when the text is not laid out as stored.
std::optional<QDateTime> parse_stored_form(QStringView text) {
    const bool with_time = text.size() == 19;
    if (!with_time && text.size() != 10)
        return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    if (with_time && (text[10] != u' ' || text[13] != u':' || text[16] != u':'))
        return std::nullopt;
    const int year = fixed_digits(text, 0, 4);
    const int month = fixed_digits(text, 5, 2);
    const int day = fixed_digits(text, 8, 2);
    const int hour = with_time ? fixed_digits(text, 11, 2) : 0;
    const int minute = with_time ? fixed_digits(text, 14, 2) : 0;
    const int second = with_time ? fixed_digits(text, 17, 2) : 0;
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // A text in the stored layout that names no real date or time is no date-time, as before.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return make_datetime(date, time);
}

} // namespace

QDateTime datetime_from_db(const QVariant& value) {
    if (value.isNull())
        return QDateTime();
    const QString text = value.toString().trimmed();
    if (const std::optional<QDateTime> stored = parse_stored_form(text))
        return *stored;
    QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!parsed.isValid())
        return QDateTime();
    return make_datetime(parsed.date(), parsed.time());
}

QDate date_from_db(const QVariant& value) {
    return datetime_from_db(value).date();
}

int flag_to_db(bool value) {
    return value ? 1 : 0;
}
int flag_to_db(int flag16) {
    return flag16 != 0 ? 1 : 0;
}
int flag16_from_db(const QVariant& value) {
    return value.toInt() != 0 ? -1 : 0;
}

} // namespace corvane::db
