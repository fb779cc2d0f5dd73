#include "platform/db/memory_copy.h"

#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "platform/run_time_error.h"

#include <QSqlError>

#include <sqlite3.h>

#include <limits>

namespace corvane::db {

namespace {

int g_copies_made = 0;

[[noreturn]] void copy_error(const QString& description, int number = err_database) {
    throw run_time_error(number, QStringLiteral("memory_copy"), description);
}

// A name that starts with '/' makes SQLite's in-memory file one that every connection of the
// process opening that name shares.
QString copy_uri(const QString& name, const QString& vfs) {
    return QStringLiteral("file:%1?vfs=%2").arg(name, vfs);
}

QString last_error(sqlite3* handle) {
    return handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("out of memory");
}

void open_on_copy(const QString& name, const QString& connection, bool read_only,
                  const QString& vfs = QStringLiteral("memdb")) {
    close_database(connection);
    QSqlDatabase handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    handle.setDatabaseName(copy_uri(name, vfs));
    handle.setConnectOptions(read_only ? QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY")
                                       : QStringLiteral("QSQLITE_OPEN_URI"));
    if (!handle.open()) {
        const QString error = handle.lastError().text();
        handle = QSqlDatabase();
        close_database(connection);
        copy_error(QStringLiteral("The copy of the database cannot be opened: %1").arg(error));
    }
}

// Copies the committed pages of the file at `path` into `target`, under one read lock that lasts
// only as long as the copy.
void copy_file(const QString& path, sqlite3* target) {
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    QString error;
    if (rc == SQLITE_OK) {
        // Another user's commit holds the file for a moment: wait for it as long as the program's
        // own connection does. The read lock is taken by a statement, which waits; the copy then
        // reads under it.
        sqlite3_busy_timeout(source, static_cast<int>(lock_wait().count()));
        rc = sqlite3_exec(source, "BEGIN; SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        if (!backup) {
            error = last_error(target);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE)
                error = QString::fromUtf8(sqlite3_errstr(rc));
            else if (finished != SQLITE_OK)
                error = last_error(target);
        }
    } else {
        error = last_error(source);
    }
    const bool busy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
    sqlite3_close_v2(source);
    if (!error.isEmpty())
        copy_error(QStringLiteral("Cannot read %1: %2").arg(path, error),
                   busy ? err_database_busy : err_database);
}

} // namespace

memory_copy::memory_copy(const QString& path)
    : name_(QStringLiteral("/corvane_copy_%1").arg(++g_copies_made)),
      holder_(QStringLiteral("corvane_copy_holder_%1").arg(g_copies_made)) {
    open_on_copy(name_, holder_, false);
    try {
        // SQLite caps a copy in memory at 1 GiB unless told otherwise: a business's file of any
        // size is copied whole, as far as the memory goes.
        sqlite3_int64 no_cap = std::numeric_limits<sqlite3_int64>::max();
        sqlite3_file_control(sqlite_connection(holder_), "main", SQLITE_FCNTL_SIZE_LIMIT, &no_cap);
        copy_file(path, sqlite_connection(holder_));
    } catch (...) {
        close_database(holder_);
        throw;
    }
}

memory_copy::~memory_copy() {
    close_database(holder_);
}

void memory_copy::open_reader(const QString& connection, const QString& vfs) const {
    open_on_copy(name_, connection, true, vfs);
}

qint64 memory_copy::size_bytes() const {
    sqlite3_int64 size = 0;
    sqlite3_file* file = nullptr;
    sqlite3* holder = sqlite_connection(holder_);
    if (sqlite3_file_control(holder, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
        file->pMethods && file->pMethods->xFileSize(file, &size) == SQLITE_OK)
        return size;
    return 0;
}

} // namespace corvane::db
