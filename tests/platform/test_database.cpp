/*
 * Tests the database layer against real SQLite files, mostly one fresh t.kdb per test under a test
 * environment's home folder. They cover bound text and date forms (including clock-change days in
 * a pinned time zone), transaction nesting and rollback, and a rollback that fails and makes the
 * connection reopen. They also cover waiting for another planner's write lock, nested lock-wait
 * scopes, and telling who holds the file's write lock. Last come positional statements, next ids,
 * write-access messages, opening bad files and splitting SQL scripts. local_zone pins TZ for one
 * test, write_lock_holder keeps a competing write lock on its own thread, and
 * another_planner_could_write probes that lock with no wait.
 */
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/db/positional_statement.h"
#include "platform/db/sql_script.h"
#include "platform/db/sqlite_guard.h"
#include "platform/db/work_copy.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <optional>
#include <thread>

#include <sqlite3.h>

using namespace corvane;
using corvane::test::count_rows;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_database_file {
namespace {

// Sets the process's local time zone while it lives.
class local_zone {
public:
    // Records both the old TZ text and whether TZ was set at all, so the destructor can remove a
    // variable that was unset instead of leaving it empty. tzset makes the C library reread TZ, so
    // local-time conversions use the new zone at once.
    explicit local_zone(const char* zone) : previous_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Puts TZ back exactly as it was, then calls tzset again so later tests convert with the
    // machine's own zone.
    ~local_zone() {
        if (had_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Copying is deleted because each copy would restore TZ on its own destruction, and a late
    // copy could undo a newer setting.
    local_zone(const local_zone&) = delete;
    local_zone& operator=(const local_zone&) = delete;

private:
    // Holds the old TZ text, which is used only when had_ is true.
    QByteArray previous_;
    bool had_;
};

// Another planner that holds the file's write lock on a thread and connection of its own until
// release() or until `held_ms` have passed, whichever comes first; the constructor returns once the
// lock is taken.
class write_lock_holder {
public:
    // The thread starts in the member initializer and runs hold(). The constructor then spins,
    // yielding, until hold() reports the lock taken or the attempt failed, so the caller's next
    // statement runs against a lock already held. Table t must already exist in the file, or the
    // holder fails.
    write_lock_holder(const QString& path, int held_ms)
        : thread_([this, path, held_ms] { hold(path, held_ms); }) {
        while (!taken_ && !failed_)
            std::this_thread::yield();
    }
    // Leaving scope always ends the hold and joins the thread. After an explicit release() this
    // second call only sets the flag again and finds nothing to join.
    ~write_lock_holder() { release(); }
    write_lock_holder(const write_lock_holder&) = delete;
    write_lock_holder& operator=(const write_lock_holder&) = delete;
    // True when opening, BEGIN IMMEDIATE, the insert or the final COMMIT failed.
    bool failed() const { return failed_; }
    // Lets go of the lock (if it is still held) and returns once it is gone.
    void release() {
        {
            // released_ is set under the mutex so the holder thread cannot test its predicate
            // between this store and the notify and then sleep through the signal.
            const std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        released_signal_.notify_all();
        // The joinable check turns a second release() into a no-op instead of a second join.
        if (thread_.joinable())
            thread_.join();
    }
    // Whether the lock was held until release() rather than let go at the time limit.
    bool held_until_released() const { return held_until_released_; }

private:
    // Runs on the holder's thread with a named connection made there, because a Qt SQL connection
    // is used only on the thread that created it. The fixed name means only one holder can exist
    // at a time.
    void hold(const QString& path, int held_ms) {
        const QString name = QStringLiteral("lock holder");
        {
            QSqlDatabase handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            handle.setDatabaseName(path);
            QSqlQuery q(handle);
            // BEGIN IMMEDIATE takes the file's write lock at once, and the insert of n = 100 is
            // the holder's write that tests later look for. Any failure in the chain sets failed_
            // and leaves taken_ false.
            if (!handle.open() || !q.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
                !q.exec(QStringLiteral("INSERT INTO t (n) VALUES (100)"))) {
                failed_ = true;
            } else {
                // Set only once the lock is held and the row inserted; this is what ends the
                // constructor's spin.
                taken_ = true;
                {
                    std::unique_lock<std::mutex> lock(mutex_);
                    // wait_for with a predicate returns true when release() set released_ and
                    // false when held_ms ran out. For example, held_ms 600 with no release gives
                    // false after about 600 ms, and the holder then commits on its own.
                    held_until_released_ = released_signal_.wait_for(lock, std::chrono::milliseconds(held_ms),
                                                                     [this] { return released_; });
                }
                // COMMIT runs in both cases, so the row of 100 is kept whenever the lock was
                // taken; only a failed commit marks the holder failed.
                failed_ = !q.exec(QStringLiteral("COMMIT"));
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Atomic because the constructing thread polls these flags while the holder thread writes
    // them.
    std::atomic<bool> taken_{false};
    std::atomic<bool> failed_{false};
    std::atomic<bool> held_until_released_{false};
    std::mutex mutex_;
    std::condition_variable released_signal_;
    // Plain bool, guarded by mutex_ rather than made atomic, because the condition variable's
    // predicate reads it under that lock.
    bool released_ = false;
    // Must stay the last member. Members are built in declaration order, so the flags, mutex and
    // condition variable exist before the thread that uses them starts.
    std::thread thread_;
};

// Where the program's connection stands when it is asked whether it holds the file's write lock.
enum class lock_place {
    // Each value is one case of the_write_lock_is_told_as_sqlite_holds_it, carried through its
    // test data as an int and cast back in its switch.
    no_transaction,
    file_transaction,
    private_copy_writing_its_own_tables,
    file_write_nested_in_a_private_copy,
    private_copy_after_its_nested_file_write,
    private_copy_writing_the_file_itself,
    fill_of_a_copy_in_memory,
    after_a_private_copy_that_wrote_the_file,
};

// Whether another planner could take the file's write lock at once.
bool another_planner_could_write(test::second_connection& planner) {
    // A zero wait makes the probe fail with busy at once instead of waiting. The scope gives back
    // the earlier wait when it ends, as the nesting shown in lock_wait_scopes_nest requires.
    const test::short_lock_wait at_once(std::chrono::milliseconds(0));
    test::exclusive_lock write(planner, test::lock_kind::write);
    try {
        write.take();
    } catch (const run_time_error& error) {
        // Only a busy error means another planner could not write; any other error is thrown on,
        // so a broken setup fails the test instead of reading as a held lock.
        if (!is_database_busy(error))
            throw;
        return false;
    }
    return true;
}

// Tests that open their own file build it with database_kind::none and open it themselves. The
// others use the environment's default database, so no test sees another's rows.
class test_database : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a stored text with a lookup text that differs only in ASCII letter case.
    // Binding must keep quotes, commas and SQL-like text as plain data.
    void bound_text_round_trips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lookup");
        QTest::newRow("quote") << QStringLiteral("O'Brien") << QStringLiteral("O'BRIEN");
        QTest::newRow("double quote and comma")
            << QStringLiteral("Smith, \"Jo\"") << QStringLiteral("smith, \"jo\"");
        QTest::newRow("sql-looking") << QStringLiteral("x'); DROP TABLE t; --")
                                     << QStringLiteral("X'); drop table T; --");
        // Case folding is SQLite's, which folds ASCII letters only.
        QTest::newRow("unicode") << QStringLiteral("Zoë Ångström") << QStringLiteral("ZOë Ångström");
    }
    // The value bound through :n comes back unchanged, and the lookup finds it through the NOCASE
    // column. A row count of 1 shows the SQL-looking text ran no statement of its own.
    void bound_text_round_trips() {
        QFETCH(QString, name);
        QFETCH(QString, lookup);
        test_environment env(database_kind::none);
        db::build_database(env.home() + QStringLiteral("t.kdb"), {});
        db::open_database(env.home() + QStringLiteral("t.kdb"));
        // COLLATE NOCASE makes the = in the lookup compare without regard to ASCII case.
        db::execute(QStringLiteral("CREATE TABLE t (name TEXT COLLATE NOCASE)"));
        db::execute(QStringLiteral("INSERT INTO t (name) VALUES (:n)"), {{QStringLiteral(":n"), name}});
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT name FROM t WHERE name = :n"), {{QStringLiteral(":n"), lookup}})
                .toString(),
            name);
        QCOMPARE(count_rows(QStringLiteral("t")), 1);
    }

    // Each row pairs a date-time with its stored text, laid out as "yyyy-MM-dd HH:mm:ss".
    void date_conversions_data() {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("midnight") << make_datetime(2026, 12, 7) << QStringLiteral("2026-12-07 00:00:00");
        QTest::newRow("quarter past")
            << make_datetime(2026, 3, 29, 2, 15) << QStringLiteral("2026-03-29 02:15:00");
        QTest::newRow("leap day") << make_datetime(2028, 2, 29, 23, 45, 59)
                                  << QStringLiteral("2028-02-29 23:45:59");
    }
    void date_conversions() {
        QFETCH(QDateTime, value);
        QFETCH(QString, stored);
        QCOMPARE(db::to_db_datetime(value), stored);
        QCOMPARE(db::datetime_from_db(stored), value);
        // A date alone is stored as its midnight: "2028-02-29 23:45:59" gives "2028-02-29
        // 00:00:00", and date_from_db of the full text keeps only the date.
        QCOMPARE(db::to_db_date(value.date()), stored.left(10) + QStringLiteral(" 00:00:00"));
        QCOMPARE(db::date_from_db(stored), value.date());
    }

    // The stored forms are wall-clock time: on a day on which the local clock moves, every
    // stored time reads back as written, even one that the local clock skips, and a booking
    // from 01:00 to 04:00 lasts 3 hours.
    void date_conversions_on_a_clock_change_day_data() {
        // Each row is a span on a clock-change day: its stored start and end, the start as read
        // back, and the seconds between them.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QDateTime>("start_value");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("clocks forward, 01:00 to 04:00")
            << QStringLiteral("2026-03-29 01:00:00") << QStringLiteral("2026-03-29 04:00:00")
            << make_datetime(2026, 3, 29, 1) << qint64(3 * 3600);
        QTest::newRow("clocks forward, inside the skipped hour")
            << QStringLiteral("2026-03-29 02:15:00") << QStringLiteral("2026-03-29 02:45:00")
            << make_datetime(2026, 3, 29, 2, 15) << qint64(30 * 60);
        QTest::newRow("clocks back, 01:00 to 04:00")
            << QStringLiteral("2026-10-25 01:00:00") << QStringLiteral("2026-10-25 04:00:00")
            << make_datetime(2026, 10, 25, 1) << qint64(3 * 3600);
        QTest::newRow("clocks back, inside the repeated hour")
            << QStringLiteral("2026-10-25 02:30:00") << QStringLiteral("2026-10-25 03:00:00")
            << make_datetime(2026, 10, 25, 2, 30) << qint64(30 * 60);
    }
    void date_conversions_on_a_clock_change_day() {
        QFETCH(QString, start);
        QFETCH(QString, finish);
        QFETCH(QDateTime, start_value);
        QFETCH(qint64, seconds);
        // Pins a zone whose clocks change on these dates, so the result does not depend on the
        // machine's zone; the old TZ comes back when the test ends.
        const local_zone berlin("Europe/Berlin");
        const QDateTime from = db::datetime_from_db(start);
        const QDateTime to = db::datetime_from_db(finish);
        QCOMPARE(from, start_value);
        // The spans must measure 10800 seconds on both days, whereas elapsed real time would be
        // 7200 on the forward day and 14400 on the back day. So values read back do not follow the
        // local clock's jumps.
        QCOMPARE(from.secsTo(to), seconds);
        // Writing back gives the same text, even 02:15, which the local clock never shows on the
        // forward day.
        QCOMPARE(db::to_db_datetime(from), start);
        QCOMPARE(db::to_db_datetime(to), finish);
    }

    // Texts laid out as stored but naming no real date or time read as no date-time; a date alone
    // reads as its midnight; surrounding blanks do not matter.
    void stored_texts_that_name_no_date_time_data() {
        // Rejected texts expect a null date-time, whose date() is an invalid date, so one expected
        // value checks both readers.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QDateTime>("value");
        QTest::newRow("30 February") << QVariant(QStringLiteral("2026-02-30 10:00:00")) << QDateTime();
        QTest::newRow("29 February of a common year")
            << QVariant(QStringLiteral("2027-02-29")) << QDateTime();
        QTest::newRow("hour 24") << QVariant(QStringLiteral("2026-02-28 24:00:00")) << QDateTime();
        QTest::newRow("minute 60") << QVariant(QStringLiteral("2026-02-28 10:60:00")) << QDateTime();
        QTest::newRow("letters") << QVariant(QStringLiteral("2026-0a-28 10:00:00")) << QDateTime();
        QTest::newRow("empty") << QVariant(QString()) << QDateTime();
        QTest::newRow("null") << QVariant() << QDateTime();
        QTest::newRow("date alone") << QVariant(QStringLiteral("2028-02-29")) << make_datetime(2028, 2, 29);
        QTest::newRow("blanks around")
            << QVariant(QStringLiteral(" 2026-12-31 23:59:59 ")) << make_datetime(2026, 12, 31, 23, 59, 59);
    }
    void stored_texts_that_name_no_date_time() {
        QFETCH(QVariant, stored);
        QFETCH(QDateTime, value);
        QCOMPARE(db::datetime_from_db(stored), value);
        // For "date alone" this gives 2028-02-29, while for each rejected text it must give an
        // invalid date.
        QCOMPARE(db::date_from_db(stored), value.date());
    }

    // A QDate and a bool bound directly must be stored in the program's forms: the date as its
    // midnight text, true as 1.
    void bound_dates_and_flags_use_stored_forms() {
        test_environment env(database_kind::none);
        db::build_database(env.home() + QStringLiteral("t.kdb"), {});
        db::open_database(env.home() + QStringLiteral("t.kdb"));
        db::execute(QStringLiteral("CREATE TABLE t (d TEXT, f INTEGER)"));
        db::execute(QStringLiteral("INSERT INTO t (d, f) VALUES (:d, :f)"),
                    {{QStringLiteral(":d"), QDate(2026, 1, 5)}, {QStringLiteral(":f"), true}});
        db::query q(QStringLiteral("SELECT d, f FROM t"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("d")).toString(), QStringLiteral("2026-01-05 00:00:00"));
        // One stored 1 read three ways: integer gives 1, flag16 gives -1, and truth gives true.
        QCOMPARE(q.integer(QStringLiteral("f")), 1);
        QCOMPARE(q.flag16(QStringLiteral("f")), -1);
        QVERIFY(q.truth(QStringLiteral("f")));
    }

    // A guard that leaves scope without commit() rolls back, both on a plain scope exit and while
    // an exception unwinds it.
    void unfinished_transaction_rolls_back() {
        test_environment env(database_kind::none);
        db::build_database(env.home() + QStringLiteral("t.kdb"), {});
        db::open_database(env.home() + QStringLiteral("t.kdb"));
        db::execute(QStringLiteral("CREATE TABLE t (n INTEGER)"));
        {
            db::transaction guard;
            db::execute(QStringLiteral("INSERT INTO t (n) VALUES (1)"));
        }
        QCOMPARE(count_rows(QStringLiteral("t")), 0);
        // The second insert throws before commit(), and the guard's destructor rolls back the
        // first insert during unwinding; the error text names the missing table.
        try {
            db::transaction guard;
            db::execute(QStringLiteral("INSERT INTO t (n) VALUES (1)"));
            db::execute(QStringLiteral("INSERT INTO no_such_table (n) VALUES (2)"));
            guard.commit();
            QFAIL("a failed statement must raise");
        } catch (const run_time_error& e) {
            QVERIFY(e.description().contains(QStringLiteral("no_such_table")));
        }
        QCOMPARE(count_rows(QStringLiteral("t")), 0);
    }

    // An inner guard's rollback drops only its own rows, and its commit only passes them to the
    // outer guard, which must commit for them to stay.
    void nested_transactions() {
        test_environment env(database_kind::none);
        db::build_database(env.home() + QStringLiteral("t.kdb"), {});
        db::open_database(env.home() + QStringLiteral("t.kdb"));
        db::execute(QStringLiteral("CREATE TABLE t (n INTEGER)"));
        {
            db::transaction outer;
            db::execute(QStringLiteral("INSERT INTO t (n) VALUES (1)"));
            {
                db::transaction inner;
                db::execute(QStringLiteral("INSERT INTO t (n) VALUES (2)"));
            } // inner rolled back alone
            {
                db::transaction inner;
                db::execute(QStringLiteral("INSERT INTO t (n) VALUES (3)"));
                inner.commit();
            }
            outer.commit();
        }
        // group_concat over an ordered subquery gives "1,3": 1 from the outer guard, 2 dropped by
        // the first inner guard, 3 kept by the second.
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT group_concat(n) FROM (SELECT n FROM t ORDER BY n)")).toString(),
            QStringLiteral("1,3"));
        {
            // The inner commit of 4 only merges into outer, and outer's destruction rolls it back,
            // so rows 1 and 3 remain and the count stays 2.
            db::transaction outer;
            db::transaction inner;
            db::execute(QStringLiteral("INSERT INTO t (n) VALUES (4)"));
            inner.commit();
        } // outer not committed: the inner commit goes too
        QCOMPARE(count_rows(QStringLiteral("t")), 2);
    }

    // A rollback that fails leaves no transaction open: the connection is opened again (which
    // rolls the changes back), the failure is raised, and another planner writes at once. Here
    // ROLLBACK fails because the connection takes no statement longer than a few characters.
    void a_failed_rollback_opens_the_connection_again_data() {
        // savepoint nests the failing guard inside an open outer transaction. at_guard_end leaves
        // the rollback to the guard's destructor, so that row checks only the state that follows,
        // not a message.
        QTest::addColumn<bool>("savepoint");
        QTest::addColumn<bool>("at_guard_end");
        QTest::newRow("rolled back") << false << false;
        QTest::newRow("left to the guard's end") << false << true;
        QTest::newRow("a savepoint inside a transaction") << true << false;
    }
    void a_failed_rollback_opens_the_connection_again() {
        QFETCH(bool, savepoint);
        QFETCH(bool, at_guard_end);
        test_environment env(database_kind::none);
        const QString path = env.home() + QStringLiteral("t.kdb");
        db::build_database(path, {});
        db::open_database(path);
        db::execute(QStringLiteral("CREATE TABLE t (n INTEGER)"));
        std::optional<db::transaction> outer;
        if (savepoint)
            outer.emplace();
        std::optional<QString> failure;
        try {
            db::transaction guard;
            db::execute(QStringLiteral("INSERT INTO t (n) VALUES (1)"));
            // Caps SQL text at 4 bytes on the raw connection after the insert has run, so the
            // rollback statement that follows is refused.
            sqlite3_limit(db::sqlite_connection(), SQLITE_LIMIT_SQL_LENGTH, 4);
            if (!at_guard_end)
                guard.rollback();
        } catch (const run_time_error& e) {
            failure = e.description();
        }
        // The message is checked only when rollback() was called explicitly.
        if (!at_guard_end) {
            QVERIFY(failure.has_value());
            QVERIFY2(failure->startsWith(QStringLiteral("The changes could not be rolled back: ")) &&
                         failure->endsWith(QStringLiteral("The database was opened again.")),
                     qPrintable(*failure));
        }
        // After the reopen there is an open connection in autocommit mode on the same path with no
        // active guard. Later statements succeed, so the 4-byte cap went with the old connection.
        QVERIFY(db::is_open());
        QVERIFY(sqlite3_get_autocommit(db::sqlite_connection()) != 0);
        QVERIFY(!db::transaction::is_active());
        QCOMPARE(db::database_path(), path);
        // The outer transaction went with the connection: its commit saves nothing.
        if (outer)
            QVERIFY_THROWS_EXCEPTION(run_time_error, outer->commit());
        // Destroys the outer guard after its failed commit; the count of 0 shows the insert of 1
        // was undone by the reopen.
        outer.reset();
        QCOMPARE(count_rows(QStringLiteral("t")), 0);
        // Another planner writes without waiting, and so does this connection.
        {
            // A plain Qt connection with a busy timeout of 0 fails at once if any write lock
            // remained, so a successful insert shows none is left.
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path);
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY2(q.exec(QStringLiteral("INSERT INTO t (n) VALUES (2)")),
                     qPrintable(q.lastError().text()));
            other.close();
        }
        // Called after the handle's block has ended, so no QSqlDatabase object still refers to the
        // connection.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        db::transaction save;
        db::execute(QStringLiteral("INSERT INTO t (n) VALUES (3)"));
        save.commit();
        // Rows 2 and 3 are kept; row 1 is gone.
        QCOMPARE(count_rows(QStringLiteral("t")), 2);
    }

    // A transaction that writes the shared file waits for another planner's write lock, as it
    // always did; one that writes only the connection's private TEMP copy does not take the lock,
    // so it neither waits nor fails while the other planner writes.
    void transactions_wait_for_the_write_lock_only_when_they_write_the_shared_file_data() {
        // private_copy opens a private-copy scope with its own TEMP table t, shared_file declares
        // that the transaction writes the file, and waits is the expected outcome.
        QTest::addColumn<bool>("private_copy");
        QTest::addColumn<bool>("shared_file");
        QTest::addColumn<bool>("waits");
        QTest::newRow("no private copy") << false << false << true;
        QTest::newRow("a private copy's own transaction") << true << false << false;
        QTest::newRow("the shared file beside a private copy") << true << true << true;
    }
    void transactions_wait_for_the_write_lock_only_when_they_write_the_shared_file() {
        QFETCH(bool, private_copy);
        QFETCH(bool, shared_file);
        QFETCH(bool, waits);
        test_environment env(database_kind::none);
        const QString path = env.home() + QStringLiteral("t.kdb");
        db::build_database(path, {});
        db::open_database(path);
        db::execute(QStringLiteral("CREATE TABLE t (n INTEGER)"));
        std::optional<db::private_copy_scope> scope;
        if (private_copy) {
            scope.emplace();
            db::execute(QStringLiteral("CREATE TEMP TABLE t (n INTEGER)"));
        }
        // Only a private copy's own transaction writes temp.t; every other row writes main.t and
        // so needs the file's write lock.
        const QString written =
            private_copy && !shared_file ? QStringLiteral("temp.t") : QStringLiteral("main.t");
        // The holder keeps its lock 600 ms, and the check splits at 300 ms. A waiting transaction
        // cannot finish before the holder commits at about 600 ms, while one that does not wait
        // should finish far below 300 ms.
        constexpr int held_ms = 600;
        qint64 elapsed = 0;
        {
            // When construction returns, the lock is held and the holder's row of 100 is pending
            // until its commit.
            write_lock_holder other(path, held_ms);
            QVERIFY(!other.failed());
            QElapsedTimer timer;
            timer.start();
            // writes::shared_file declares the file written. as_scope is otherwise used, and
            // inside a private-copy scope it must not take the file's lock, as the second row
            // expects.
            db::transaction guard(db::main_connection, shared_file ? db::transaction::writes::shared_file
                                                                   : db::transaction::writes::as_scope);
            // Reads the shared file too, as a scheduling run does.
            db::execute(QStringLiteral("INSERT INTO %1 (n) SELECT COUNT(*) FROM main.t").arg(written));
            guard.commit();
            elapsed = timer.elapsed();
        }
        // For example, the waiting rows need at least 300 ms and the private copy's row less than
        // 300 ms; the elapsed time is printed on failure.
        QVERIFY2(waits ? elapsed >= held_ms / 2 : elapsed < held_ms / 2,
                 qPrintable(QString::number(elapsed)));
        // Both writes are kept.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM main.t WHERE n = 100")).toInt(), 1);
        // n = 100 is the holder's committed row; the row below 100 is the COUNT this transaction
        // wrote.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE n < 100").arg(written)).toInt(), 1);
    }

    // A write lock held past the wait: the program waits 15 seconds unless told otherwise, then the
    // statement fails with the error that the user is told in words, the engine's text only logged.
    // Any other failure keeps its engine text.
    void a_lock_held_past_the_wait_is_told_in_words() {
        test_environment env(database_kind::none);
        const QString path = env.home() + QStringLiteral("t.kdb");
        db::build_database(path, {});
        db::open_database(path);
        db::execute(QStringLiteral("CREATE TABLE t (n INTEGER)"));
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 15000);
        const std::chrono::milliseconds program_wait = db::lock_wait();
        constexpr std::chrono::milliseconds wait{200};
        db::set_lock_wait(wait);
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), int(wait.count()));

        // Kept in an optional so the error can be examined after the holder's scope has ended.
        std::optional<run_time_error> busy;
        qint64 waited = 0;
        bool held_throughout = false;
        {
            // The other planner keeps the lock until the attempt has given up, however slowly the
            // machine runs; the limit only keeps a broken run from hanging.
            write_lock_holder other(path, 60000);
            QVERIFY(!other.failed());
            QElapsedTimer timer;
            timer.start();
            try {
                // Constructing the guard with shared_file is enough to wait for the lock; the
                // error comes from the constructor before any statement runs.
                db::transaction guard(db::main_connection, db::transaction::writes::shared_file);
            } catch (const run_time_error& error) {
                busy = error;
            }
            waited = timer.elapsed();
            // Released before destruction so held_until_released can be read. True means the lock
            // stayed held through the whole attempt, so the failure came from the wait running out
            // and not from an early release.
            other.release();
            QVERIFY(!other.failed());
            held_throughout = other.held_until_released();
        }
        // The program's wait is restored before any check, so a failing QVERIFY, which returns
        // from the test, cannot leave the 200 ms wait behind.
        db::set_lock_wait(program_wait);
        QVERIFY(held_throughout);
        QVERIFY(busy);
        // The attempt waited the whole wait (less a little for the timer's rounding) before it gave
        // up, and gave up on that wait, not on the program's far longer one.
        QVERIFY2(waited >= wait.count() * 9 / 10 && waited < program_wait.count(),
                 qPrintable(QString::number(waited)));
        QVERIFY(is_database_busy(*busy));
        // The expected box is registered before the report shows it. A busy error is shown as
        // database_busy_text, with no command name and no engine text.
        env.boxes().expect(database_busy_text());
        report_command_error(*busy, QStringLiteral("save"));

        std::optional<run_time_error> other_failure;
        try {
            db::execute(QStringLiteral("INSERT INTO missing_table (n) VALUES (1)"));
        } catch (const run_time_error& error) {
            other_failure = error;
        }
        QVERIFY(other_failure);
        QVERIFY(!is_database_busy(*other_failure));
        // Any other failure is shown as "Error: ", the command name, ": " and the engine's
        // description.
        env.boxes().expect(QStringLiteral("Error: save: ") + other_failure->description());
        report_command_error(*other_failure, QStringLiteral("save"));
        CORVANE_VERIFY_BOXES(env);
        // The boxes must have appeared in the order reported: the busy text first, then the other
        // failure.
        QCOMPARE(env.boxes().texts(), (QStringList{database_busy_text(), QStringLiteral("Error: save: ") +
                                                                             other_failure->description()}));
    }

    // Waits set for a while nest, whoever sets them (a command, a test): the one begun last among
    // those alive is in force on every connection, one opened meanwhile too, and once they have
    // ended, in either order, the program's wait is back.
    void lock_wait_scopes_nest_data() {
        // Chooses which of the two wait scopes ends first.
        QTest::addColumn<bool>("outer_ends_first");
        QTest::newRow("inner ends first") << false;
        QTest::newRow("outer ends first") << true;
    }
    void lock_wait_scopes_nest() {
        QFETCH(bool, outer_ends_first);
        test_environment env;
        test::second_connection planner_b(env);
        // Opened later, while both scopes live, to show that a new connection takes the wait in
        // force.
        std::optional<test::second_connection> planner_c;
        // The wait in force, then the waits the connections hold: "in force|main|b|c".
        const auto waits = [&] {
            QStringList held{QString::number(db::lock_wait().count())};
            for (const QString& connection : {db::main_connection, planner_b.connection()})
                held << db::scalar(QStringLiteral("PRAGMA busy_timeout"), {}, {}, connection).toString();
            if (planner_c)
                held << db::scalar(QStringLiteral("PRAGMA busy_timeout"), {}, {}, planner_c->connection())
                            .toString();
            return held.join(u'|');
        };
        QCOMPARE(waits(), QStringLiteral("15000|15000|15000"));
        // The outer wait is a db::lock_wait_scope of 0 ms and the inner one a
        // test::short_lock_wait of 200 ms; the two kinds nest together.
        std::optional<db::lock_wait_scope> outer(std::in_place, std::chrono::milliseconds(0));
        QCOMPARE(waits(), QStringLiteral("0|0|0"));
        std::optional<test::short_lock_wait> inner(std::in_place, std::chrono::milliseconds(200));
        QCOMPARE(waits(), QStringLiteral("200|200|200"));
        planner_c.emplace(env, QStringLiteral("third planner"));
        QCOMPARE(waits(), QStringLiteral("200|200|200|200"));
        if (outer_ends_first) {
            outer.reset();
            // Ending the outer scope first leaves the inner one, begun last, in force, so 200
            // stays and 0 is never seen on the way back.
            QCOMPARE(waits(), QStringLiteral("200|200|200|200"));
            inner.reset();
        } else {
            inner.reset();
            // Ending the inner scope first brings the outer 0 back on all four connections,
            // including the third planner's, which was opened under 200.
            QCOMPARE(waits(), QStringLiteral("0|0|0|0"));
            outer.reset();
        }
        // Either order ends at the program's 15000 on every connection.
        QCOMPARE(waits(), QStringLiteral("15000|15000|15000|15000"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Whether the program holds the file's write lock is what SQLite holds, whichever transaction
    // took it, as another planner finds it: a write to the file inside a private copy's transaction
    // (a savepoint of it, or a statement of its own) holds it until that transaction ends; a
    // private copy's writes to its own TEMP tables and a fill of a copy in memory hold none.
    void the_write_lock_is_told_as_sqlite_holds_it_data() {
        // An int column, cast back to lock_place in the switch.
        QTest::addColumn<int>("where");
        QTest::addColumn<bool>("held");
        QTest::newRow("no transaction") << int(lock_place::no_transaction) << false;
        QTest::newRow("a transaction of the file") << int(lock_place::file_transaction) << true;
        QTest::newRow("a private copy writing its own tables")
            << int(lock_place::private_copy_writing_its_own_tables) << false;
        QTest::newRow("a write to the file nested in a private copy's transaction")
            << int(lock_place::file_write_nested_in_a_private_copy) << true;
        QTest::newRow("a private copy's transaction after its nested write to the file")
            << int(lock_place::private_copy_after_its_nested_file_write) << true;
        QTest::newRow("a private copy's transaction writing the file itself")
            << int(lock_place::private_copy_writing_the_file_itself) << true;
        QTest::newRow("a fill of a copy in memory") << int(lock_place::fill_of_a_copy_in_memory) << false;
        QTest::newRow("after a private copy's transaction that wrote the file")
            << int(lock_place::after_a_private_copy_that_wrote_the_file) << false;
    }
    void the_write_lock_is_told_as_sqlite_holds_it() {
        QFETCH(int, where);
        QFETCH(bool, held);
        // The default environment opens a database for the main connection, and the second planner
        // connects to the same file to probe its lock.
        test_environment env;
        test::second_connection planner(env);
        db::execute(QStringLiteral("CREATE TABLE t (n INTEGER)"));
        // Declared so that they end in reverse order: inner before outer, and both transactions
        // before the fill, the copy and the private-copy scope.
        std::optional<db::private_copy_scope> private_writes;
        std::optional<db::work_copy> copy;
        std::optional<db::work_copy_fill> fill;
        std::optional<db::transaction> outer;
        std::optional<db::transaction> inner;
        // The target table varies, but the SELECT from main.t makes every write also read the
        // shared file.
        const auto write = [](const QString& table) {
            db::execute(QStringLiteral("INSERT INTO %1 (n) SELECT COUNT(*) FROM main.t").arg(table));
        };
        // Sets up a private copy: the scope, its TEMP table t, an outer transaction and one write
        // to temp.t. By itself this must leave the file's write lock untaken.
        const auto begin_private_copy = [&] {
            private_writes.emplace();
            db::execute(QStringLiteral("CREATE TEMP TABLE t (n INTEGER)"));
            outer.emplace();
            write(QStringLiteral("temp.t"));
        };
        // A guard that declares shared_file, nested in the private copy's transaction, then a
        // write to main.t; from here on the lock is held.
        const auto write_the_file_nested = [&] {
            inner.emplace(db::main_connection, db::transaction::writes::shared_file);
            write(QStringLiteral("main.t"));
        };
        // Each case leaves its transactions open, apart from the ones it commits, so the checks
        // below run while they are alive.
        switch (lock_place(where)) {
        case lock_place::no_transaction:
            write(QStringLiteral("main.t"));
            break;
        case lock_place::file_transaction:
            outer.emplace();
            break;
        case lock_place::private_copy_writing_its_own_tables:
            begin_private_copy();
            break;
        case lock_place::file_write_nested_in_a_private_copy:
            begin_private_copy();
            write_the_file_nested();
            break;
        case lock_place::private_copy_after_its_nested_file_write:
            begin_private_copy();
            write_the_file_nested();
            // The inner guard is committed and another temp.t write follows, yet the lock must
            // stay held until the outer transaction ends.
            inner->commit();
            write(QStringLiteral("temp.t"));
            break;
        case lock_place::private_copy_writing_the_file_itself:
            begin_private_copy();
            // Writing main.t straight from the private copy's own transaction, without a nested
            // shared_file guard, must also take the lock.
            write(QStringLiteral("main.t"));
            break;
        case lock_place::fill_of_a_copy_in_memory:
            copy.emplace();
            fill.emplace();
            outer.emplace();
            // Writes unqualified t inside a work_copy_fill's transaction; this row expects no file
            // lock.
            write(QStringLiteral("t"));
            break;
        case lock_place::after_a_private_copy_that_wrote_the_file:
            begin_private_copy();
            write_the_file_nested();
            inner->commit();
            // With both guards committed, the row expects the lock to be gone.
            outer->commit();
            break;
        }
        // The program's own answer must match what another planner finds by trying to write at
        // once.
        QCOMPARE(db::file_write_lock_held(), held);
        QCOMPARE(another_planner_could_write(planner), !held);
        CORVANE_VERIFY_BOXES(env);
    }

    // Rows written by position keep their types, count as statements, and the kept statement
    // serves again after a failure and after its connection was closed and opened again.
    void positional_statement_writes_rows() {
        test_environment env(database_kind::none);
        const QString path = env.home() + QStringLiteral("t.kdb");
        db::build_database(path, {});
        db::open_database(path);
        // x has no declared type, so each value keeps the type it was bound with: a double gives
        // real, an int gives integer.
        db::execute(QStringLiteral("CREATE TABLE t (n INTEGER UNIQUE, x)"));
        const QString sql = QStringLiteral("INSERT INTO t (n, x) VALUES (?, ?), (?, ?)");
        // Each call inserts two rows, (first, x) and (first + 1, first): write(1, 0.5) gives
        // 1:real:0.5 and 2:integer:1.
        const auto write = [&](int first, double x) {
            db::positional_statement insert(sql, QStringLiteral("test"));
            insert.bind(1, first);
            insert.bind(2, x);
            insert.bind(3, first + 1);
            insert.bind(4, first);
            insert.exec();
        };
        // statement_count counts statements run, not rows: two writes of two rows each add exactly
        // 2.
        const std::uint64_t before = db::statement_count();
        write(1, 0.5);
        write(3, 2.0);
        QCOMPARE(db::statement_count() - before, 2u);
        try {
            // write(4, 1.0) would insert 4 and 5, but 4 exists from write(3, 2.0), so UNIQUE
            // rejects the whole statement and 5 is not left behind either.
            write(4, 1.0); // n = 4 is there
            QFAIL("a failed insert must raise");
        } catch (const run_time_error& e) {
            QVERIFY(e.description().contains(QStringLiteral("constraint")));
        }
        // Closing and reopening tests that the same SQL text still runs on the new connection.
        db::close_database();
        db::open_database(path);
        write(5, 1.5);
        // Rows 1 to 6: odd n come from bound doubles (real), even n from bound ints (integer), and
        // nothing is left from the failed write.
        QCOMPARE(db::scalar(QStringLiteral("SELECT group_concat(n || ':' || typeof(x) || ':' || x, ' ')"
                                           " FROM (SELECT * FROM t ORDER BY n)"))
                     .toString(),
                 QStringLiteral("1:real:0.5 2:integer:1 3:real:2.0 4:integer:3 5:real:1.5 6:integer:5"));
    }

    // Returns 1 on an empty table, otherwise the largest id plus one: 7 and 3 give 8.
    void next_id_is_max_plus_one() {
        test_environment env(database_kind::none);
        db::build_database(env.home() + QStringLiteral("t.kdb"), {});
        db::open_database(env.home() + QStringLiteral("t.kdb"));
        db::execute(QStringLiteral("CREATE TABLE t (id INTEGER)"));
        QCOMPARE(db::next_id(QStringLiteral("t"), QStringLiteral("id")), 1);
        db::execute(QStringLiteral("INSERT INTO t (id) VALUES (7), (3)"));
        QCOMPARE(db::next_id(QStringLiteral("t"), QStringLiteral("id")), 8);
    }

    // Rows left behind by a deleted record keep naming its id: the next id goes above them.
    void next_id_is_never_an_id_other_tables_still_name_data() {
        // Each row writes leftover rows and gives the expected next person id. The expectations
        // show that booking's Person_Id (9 gives 10) and the named leader_id (12 gives 13) are
        // counted, and the settings table (40) is not.
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("expected");
        QTest::newRow("only the table") << "INSERT INTO person (person_id) VALUES (2)" << 3;
        QTest::newRow("deleted person's bookings")
            << "INSERT INTO booking (Person_Id, shift_id) VALUES (9, 1)" << 10;
        QTest::newRow("named under another name") << "INSERT INTO team (leader_id) VALUES (12)" << 13;
        QTest::newRow("a table of other ids with that name")
            << "INSERT INTO settings (person_id) VALUES (40)" << 3;
        QTest::newRow("an empty schema of rows") << "SELECT 1" << 1;
    }
    void next_id_is_never_an_id_other_tables_still_name() {
        QFETCH(QString, rows);
        QFETCH(int, expected);
        test_environment env(database_kind::none);
        db::build_database(env.home() + QStringLiteral("t.kdb"), {});
        db::open_database(env.home() + QStringLiteral("t.kdb"));
        db::execute(QStringLiteral("CREATE TABLE person (person_id INTEGER)"));
        db::execute(QStringLiteral("CREATE TABLE booking (Person_Id INTEGER, shift_id INTEGER)"));
        db::execute(QStringLiteral("CREATE TABLE team (leader_id INTEGER)"));
        db::execute(QStringLiteral("CREATE TABLE settings (person_id INTEGER)"));
        // Person row 2 is written in every case except the empty one, whose statement writes
        // nothing, so there the next id is 1.
        if (expected != 1)
            db::execute(QStringLiteral("INSERT INTO person (person_id) VALUES (2)"));
        db::execute(rows);
        QCOMPARE(db::next_id(QStringLiteral("person"), QStringLiteral("person_id"),
                             db::id_columns{{QStringLiteral("leader_id")}, {QStringLiteral("settings")}}),
                 expected);
    }

    // An empty text means writable. A read-only file gives a message with "is read-only", and a
    // folder without write permission gives one starting "The folder".
    void write_access_problem_names_a_read_only_file_or_folder() {
        test_environment env(database_kind::none);
        const QString folder = env.home() + QStringLiteral("data/");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("t.kdb");
        db::build_database(path, {});
        QCOMPARE(db::write_access_problem(path), QString());
        const auto writable = QFile::permissions(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QVERIFY(db::write_access_problem(path).contains(QStringLiteral("is read-only")));
        QVERIFY(QFile::setPermissions(path, writable));
        const auto folder_permissions = QFile::permissions(folder);
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString problem = db::write_access_problem(path);
        // Permissions are restored before the check, so a failure cannot leave a folder that the
        // environment's cleanup cannot empty.
        QVERIFY(QFile::setPermissions(folder, folder_permissions));
        QVERIFY2(problem.startsWith(QStringLiteral("The folder")), qPrintable(problem));
    }

    // Opening a missing path throws and creates no file; a file that is not SQLite throws and
    // leaves no database open.
    void opening_a_missing_or_foreign_file_fails_cleanly() {
        test_environment env(database_kind::none);
        QVERIFY_THROWS_EXCEPTION(run_time_error,
                                 db::open_database(env.home() + QStringLiteral("missing.kdb")));
        QVERIFY(!QFile::exists(env.home() + QStringLiteral("missing.kdb")));
        QFile junk(env.home() + QStringLiteral("junk.kdb"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("Standard Jet DB, not an SQLite file at all............................................");
        junk.close();
        QVERIFY_THROWS_EXCEPTION(run_time_error, db::open_database(junk.fileName()));
        QVERIFY(!db::is_open());
    }

    // Semicolons count only outside comments and quotes: the line comment, the block comment, the
    // doubled quote in 'it''s; fine' and the double-quoted "q;" all keep theirs. The last
    // statement counts without a closing semicolon, giving 3.
    void script_splitting() {
        const QStringList statements = db::split_sql_script(
            QStringLiteral("-- heading; with a semicolon\n"
                           "CREATE TABLE a (x TEXT);\n"
                           "INSERT INTO a (x) VALUES ('it''s; fine'); /* block; comment */\n"
                           "INSERT INTO a (x) VALUES (\"q;\")\n"));
        QCOMPARE(statements.size(), 3);
        QVERIFY(statements[1].contains(QStringLiteral("'it''s; fine'")));
        QVERIFY(statements[2].contains(QStringLiteral("\"q;\"")));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_database)

} // namespace
} // namespace test_database_file

#include "test_database.moc"
