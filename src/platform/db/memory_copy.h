#pragma once
// A copy in memory of what a database file holds committed, taken in one short read. Connections
// opened on the copy hold no lock on the file while they read: another user's save neither waits
// for them nor fails because of them, however long they take.
#include <QString>

namespace corvane::db {

class memory_copy {
public:
    // Copies the file at `path`, waiting for another user's commit as every connection does;
    // raises a run_time_error when the file cannot be read.
    explicit memory_copy(const QString& path);
    ~memory_copy();
    memory_copy(const memory_copy&) = delete;
    memory_copy& operator=(const memory_copy&) = delete;

    // Opens a read-only connection named `connection` on the copy (close it with
    // close_database before the copy goes); raises a run_time_error when it cannot. `vfs` names
    // the file system it opens the copy through: SQLite's own for copies in memory, or one that
    // passes the copy to it (temporary_file_budget).
    void open_reader(const QString& connection, const QString& vfs = QStringLiteral("memdb")) const;

    // What the copy holds now, in bytes (its pages, the tables written into it included).
    qint64 size_bytes() const;

    // The connection that keeps the copy. It may write the copy (a report's own work tables);
    // what it commits is what every reader sees from then on, and the file never does.
    const QString& writer() const { return holder_; }

private:
    QString name_;   // the copy's name among this process's databases in memory
    QString holder_; // the connection that keeps the copy while it lives
};

} // namespace corvane::db
