/*
 * Runs a second writer on the same database file in its own thread. The constructor starts the
 * thread, which opens its own SQLite connection. The thread then loops: it times one booking
 * insert inside an immediate transaction and sleeps 50 ms, until stop() sets the flag and joins
 * it. The figures are written only by that thread and are read only after stop() has joined it.
 */
#include "bench_lock_probe.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>

namespace corvane::bench {

namespace {
// The name under which the connection is registered with QSqlDatabase; run() removes it when the
// loop ends.
const QString probe_connection = QStringLiteral("bench lock probe");
}

lock_probe::lock_probe(const QString& database_path)
    : thread_([this, database_path] { run(database_path); }) {}

lock_probe::~lock_probe() {
    stop();
}

void lock_probe::stop() {
    // The loop checks the flag once per pass, so stop() returns after at most one write and one 50
    // ms sleep. The joinable check makes a second call, from the destructor after an explicit
    // stop(), do nothing.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

void lock_probe::run(const QString& database_path) {
    {
        // The connection is made inside the worker thread because a QSqlDatabase connection may
        // only be used from the thread that created it.
        QSqlDatabase handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), probe_connection);
        handle.setDatabaseName(database_path);
        // As the program waits for another planner's lock.
        handle.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (handle.open()) {
            QSqlQuery q(handle);
            while (!stopping_) {
                QElapsedTimer timer;
                timer.start();
                // BEGIN IMMEDIATE asks for the write lock at once, so the timer covers the wait
                // for the lock plus the insert and the commit.
                bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                ok = ok &&
                     q.exec(QStringLiteral(
                         "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                         " Actual, break_period_count, start_time, finish_time, start_datetime,"
                         " finish_datetime) VALUES (0, '2036-01-07 00:00:00', 0, 0, 0, 0, '09:00', '10:00',"
                         " '2036-01-07 09:00:00', '2036-01-07 10:00:00')"));
                ok = ok && q.exec(QStringLiteral("COMMIT"));
                if (!ok) {
                    ++failures_;
                    // Ends a transaction left open by a failed insert or commit, so the next BEGIN
                    // can succeed.
                    q.exec(QStringLiteral("ROLLBACK"));
                }
                // Counts every attempt, the failed ones included.
                ++writes_;
                longest_ms_ = std::max(longest_ms_, double(timer.nsecsElapsed()) / 1e6);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        } else {
            // A failed open is counted as one failure, and writes stays 0.
            ++failures_;
        }
    }
    // Called after the inner scope has closed, so the handle and query are destroyed first and the
    // connection is no longer in use.
    QSqlDatabase::removeDatabase(probe_connection);
}

} // namespace corvane::bench
