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
    // close_database before the copy goes); raises a run_time_error when it cannot.
    void open_reader(const QString& connection) const;

private:
    QString name_;   // the copy's name among this process's databases in memory
    QString holder_; // the connection that keeps the copy while it lives
};

} // namespace corvane::db
