// The archive of old bookings: rows before the archive day move with full reference tables, an
// existing file is refused, a failure moves nothing and leaves no file; and the compaction of the
// database file, which always leaves a complete file at the database path.
#include "app/folders.h"
#include "interchange/archive_bookings.h"
#include "interchange/interchange_fixture.h"
#include "platform/clock.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

using namespace corvane;
using namespace corvane::test;

namespace test_archive_bookings_file {
namespace {

// A Thursday; bookings and requirements dated strictly before it are the ones the tests expect to
// move.
const QDate archive_day(2026, 12, 10);

// Each booking lasts one hour from start and is written both as HH:mm times and as full datetimes.
// The Date column takes the start's date, so the 23:00 booking on 9 December is dated the 9th even
// though it ends at midnight.
void add_booking(const QDateTime& start, int employee_id = 1) {
    db::execute(
        QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                       " Actual, start_time, finish_time, start_datetime, finish_datetime)"
                       " VALUES (:e, :d, 1, 1, 0, :st, :ft, :sdt, :fdt)"),
        {{QStringLiteral(":e"), employee_id},
         {QStringLiteral(":d"), start.date()},
         {QStringLiteral(":st"), start.toString(QStringLiteral("HH:mm"))},
         {QStringLiteral(":ft"), start.addSecs(3600).toString(QStringLiteral("HH:mm"))},
         {QStringLiteral(":sdt"), start},
         {QStringLiteral(":fdt"), start.addSecs(3600)}});
}

// A requirement row for class 0, job description 1 and location 1 on the given date.
void add_requirement(const QDate& date) {
    db::execute(QStringLiteral("INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id)"
                               " VALUES (:d, 0, 1, 1)"),
                {{QStringLiteral(":d"), date}});
}

// Bookings on 8, 9 (two, one late in the evening), 10 and 11 December; requirements on 9 and 10.
void add_history() {
    // Employee 1 gets all five bookings; three fall before the archive day (8, 9 and 9 December)
    // and two on or after it. Employee 2 has none but still appears in the archive's Employee
    // table.
    add_organisation();
    add_employee(1, QStringLiteral("O'Hara"), QStringLiteral("1"), 2000);
    add_employee(2, QStringLiteral("Unbooked"), QStringLiteral("2"), 2000);
    add_booking(make_datetime(QDate(2026, 12, 8), QTime(9, 0)));
    add_booking(make_datetime(QDate(2026, 12, 9), QTime(9, 0)));
    add_booking(make_datetime(QDate(2026, 12, 9), QTime(23, 0)));
    add_booking(make_datetime(QDate(2026, 12, 10), QTime(0, 0)));
    add_booking(make_datetime(QDate(2026, 12, 11), QTime(9, 0)));
    add_requirement(QDate(2026, 12, 9));
    add_requirement(QDate(2026, 12, 10));
}

// Opens the archive under its own connection name so the working connection is not touched. It
// reads one integer and closes the file again, so each check sees the file as written.
int archive_count(const QString& file, const QString& sql) {
    const QString connection = QStringLiteral("archive_check");
    int n = -1;
    {
        db::open_database(file, connection);
        n = db::scalar(sql, {}, QString(), connection).toInt();
    }
    db::close_database(connection);
    return n;
}

class test_archive_bookings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_before_the_day_move() {
        test_environment env;
        add_history();
        const QString file = env.home() + QStringLiteral("archive.kdb");
        // The message carries the counts the archive reports: 3 bookings and 1 requirement, with
        // the day written out.
        env.boxes().expect(
            QStringLiteral("Archive complete.\r\n\r\n3 roster bookings and 1 workforce requirement rows "
                           "dated before Thursday, Dec 10 2026 were moved"));

        const archive_outcome outcome = Archive_Roster_Bookings(archive_day, file);

        QVERIFY(outcome.archived);
        QCOMPARE(outcome.bookings, 3);
        QCOMPARE(outcome.requirements, 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" < '2026-12-10'")),
                 0);
        // Two bookings remain: midnight on the 10th and the 11th.
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 2);
        QCOMPARE(count_rows(QStringLiteral("Parameter")), 1);
        QCOMPARE(archive_count(file, QStringLiteral("SELECT COUNT(*) FROM Roster_Booking")), 3);
        QCOMPARE(archive_count(file, QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" >= "
                                                    "'2026-12-10'")),
                 0);
        QCOMPARE(archive_count(file, QStringLiteral("SELECT COUNT(*) FROM Parameter")), 1);
        // Both employees are copied, including the one with no bookings.
        QCOMPARE(archive_count(file, QStringLiteral("SELECT COUNT(*) FROM Employee")), 2);
        QCOMPARE(archive_count(file, QStringLiteral("SELECT COUNT(*) FROM Location")), 2);
        // These reference tables are copied whole, so their row counts in the archive must match
        // the working database.
        for (const char* table : {"Department", "Class", "Department_Location", "Job_Description"})
            QCOMPARE(archive_count(file, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)),
                     count_rows(QLatin1String(table)));
        CORVANE_VERIFY_BOXES(env);
    }

    void existing_file_is_refused() {
        test_environment env;
        add_history();
        const QString file = env.home() + QStringLiteral("archive.kdb");
        // A file with known bytes is placed under the chosen name; comparing the bytes afterwards
        // shows the refusal happens before anything is written to it.
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("an earlier archive");
        existing.close();
        env.boxes().expect(QStringLiteral("already exists"));

        QVERIFY(!Archive_Roster_Bookings(archive_day, file).archived);

        QCOMPARE(file_bytes(file), QByteArray("an earlier archive"));
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 5);
        CORVANE_VERIFY_BOXES(env);
    }

    void failure_moves_nothing_data() {
        QTest::addColumn<QString>("table");
        QTest::newRow("the booking delete fails") << "Roster_Booking";
        QTest::newRow("the requirement delete fails") << "Parameter";
    }
    void failure_moves_nothing() {
        QFETCH(QString, table);
        test_environment env;
        add_history();
        // The trigger aborts every delete on the chosen table. In both cases every booking and
        // requirement stays, so the move is all or nothing.
        run(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'forced'); END")
                .arg(table));
        const QString file = env.home() + QStringLiteral("archive.kdb");
        env.boxes().expect(QStringLiteral("The archive was not created and no booking was moved."));

        QVERIFY(!Archive_Roster_Bookings(archive_day, file).archived);

        QVERIFY(!QFile::exists(file));
        // Nor is the partial file left behind.
        QCOMPARE(QDir(env.home()).entryList({QStringLiteral("archive.kdb*")}, QDir::Files), QStringList());
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 5);
        QCOMPARE(count_rows(QStringLiteral("Parameter")), 2);
        // The working database is not left attached to anything.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM pragma_database_list")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // A run killed half way must leave nothing under the chosen name, or the retry would refuse it
    // as existing. Another user's read keeps the archive waiting at its commit, its rows written:
    // then the folder holds the partial file only.
    void nothing_under_the_chosen_name_until_the_archive_is_complete() {
        test_environment env;
        add_history();
        const QString file = env.home() + QStringLiteral("archive.kdb");
        // The working database's rollback journal; its appearance shows the archive has begun
        // writing to the working file.
        const QString main_journal = env.database_file() + QStringLiteral("-journal");
        // The main thread waits on this flag before archiving. It is set again after the block, so
        // a failed open still lets the main thread go on.
        std::atomic<bool> reading{false};
        bool waited_for_commit = false;
        QStringList files_while_waiting;
        // The reader uses its own connection name and opens it inside the thread.
        std::thread other_user([&] {
            {
                QSqlDatabase other =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
                other.setDatabaseName(env.database_file());
                if (other.open()) {
                    QSqlQuery q(other);
                    // The open transaction and SELECT keep a read lock on the working file until
                    // COMMIT, so the archive's commit has to wait for it.
                    q.exec(QStringLiteral("BEGIN"));
                    q.exec(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"));
                    q.next();
                    reading = true;
                    // The working file's journal appears with the archive's first delete; its commit
                    // then waits for this read to end.
                    QElapsedTimer timer;
                    timer.start();
                    // Polls for up to 4 seconds; waited_for_commit records whether the journal
                    // appeared at all.
                    while (!QFile::exists(main_journal) && timer.elapsed() < 4000)
                        QThread::msleep(5);
                    waited_for_commit = QFile::exists(main_journal);
                    // The short pause gives the archive time to reach its commit before the folder
                    // is listed.
                    QThread::msleep(100);
                    files_while_waiting =
                        QDir(env.home()).entryList({QStringLiteral("archive.kdb*")}, QDir::Files);
                    // The query is finished so the read ends cleanly with COMMIT.
                    q.finish();
                    q.exec(QStringLiteral("COMMIT"));
                }
                reading = true;
            }
            // Called after the block so the QSqlDatabase and QSqlQuery objects are destroyed
            // first.
            QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        });
        while (!reading)
            QThread::msleep(1);
        env.boxes().expect(QStringLiteral("Archive complete."));

        const bool archived = Archive_Roster_Bookings(archive_day, file).archived;
        // The join comes before the checks, so the variables the thread wrote are final.
        other_user.join();

        QVERIFY(archived);
        QVERIFY(waited_for_commit);
        QVERIFY2(!files_while_waiting.contains(QStringLiteral("archive.kdb")),
                 qPrintable(files_while_waiting.join(u' ')));
        // While the commit waited, the rows sat in the partial file beside the chosen name.
        QVERIFY(files_while_waiting.contains(QStringLiteral("archive.kdb.partial")));
        QCOMPARE(QDir(env.home()).entryList({QStringLiteral("archive.kdb*")}, QDir::Files),
                 QStringList{QStringLiteral("archive.kdb")});
        QCOMPARE(archive_count(file, QStringLiteral("SELECT COUNT(*) FROM Roster_Booking")), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    // The partial file of a run that was killed may hold rows already moved: a retry leaves it as
    // it is and works beside it.
    void a_partial_file_left_by_a_killed_run_is_kept() {
        test_environment env;
        add_history();
        const QString file = env.home() + QStringLiteral("archive.kdb");
        // A partial file from an earlier run, with bytes that must come through unchanged.
        QFile left(file + QStringLiteral(".partial"));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("the rows of a run that was killed");
        left.close();
        // The message ends with the archive path in native separators.
        env.boxes().expect(QStringLiteral("were moved to:\r\n\r\n") + QDir::toNativeSeparators(file));

        QVERIFY(Archive_Roster_Bookings(archive_day, file).archived);

        QCOMPARE(file_bytes(file + QStringLiteral(".partial")),
                 QByteArray("the rows of a run that was killed"));
        QCOMPARE(archive_count(file, QStringLiteral("SELECT COUNT(*) FROM Roster_Booking")), 3);
        QCOMPARE(QDir(env.home()).entryList({QStringLiteral("archive.kdb*")}, QDir::Files),
                 (QStringList{QStringLiteral("archive.kdb"), QStringLiteral("archive.kdb.partial")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void ok_asks_for_the_file_first() {
        test_environment env;
        g_home_directory = env.home();
        set_folder_globals();
        add_history();
        // Answers are queued in order: the first pick is cancelled (empty) and the second names
        // a.kdb.
        env.file_picks().answer(QString());
        env.file_picks().answer(env.home() + QStringLiteral("a.kdb"));
        env.boxes().expect(
            QStringLiteral("Please Select a Date before wich you would like all Roster Bookings to be "
                           "Archived"));

        // The date is given but the file dialog is cancelled, so nothing moves and no box is
        // expected for it.
        QVERIFY(!archive_roster_bookings_ok(archive_day, archive_day).archived); // dialog cancelled: silent
        // With no date, the box asking for one is shown; a.kdb is never created, and all five
        // bookings stay.
        QVERIFY(!archive_roster_bookings_ok(std::nullopt, archive_day).archived);

        const file_pick_request& request = env.file_picks().requests().first();
        // The first request proposes the backup folder with the date written as day-month-year.
        QCOMPARE(request.file_name, env.home() + QStringLiteral("corvanedatabase/backup/10-12-2026"));
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 5);
        QVERIFY(!QFile::exists(env.home() + QStringLiteral("a.kdb")));
        CORVANE_VERIFY_BOXES(env);
    }

    void cancelled_calendar_keeps_the_date() {
        // A picked date is stored and true is returned. A cancelled calendar (nullopt) returns
        // false and keeps the earlier date.
        std::optional<QDate> chosen;
        QVERIFY(take_archive_date(chosen, archive_day));
        QCOMPARE(chosen, std::optional<QDate>(archive_day));
        QVERIFY(!take_archive_date(chosen, std::nullopt));
        QCOMPARE(chosen, std::optional<QDate>(archive_day));
    }

    void compaction_keeps_the_old_file_as_backup() {
        test_environment env;
        g_home_directory = env.home();
        set_folder_globals();
        add_history();
        // This deletes four of employee 1's bookings, leaving only the one on 11 December, so
        // compaction has freed pages to drop.
        run(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = 1 AND \"Date\" < '2026-12-11'"));
        const QString database = env.database_file();
        const QByteArray before = file_bytes(database);

        // The old file must end up byte for byte in backup/roster.kdb and the temporary file must
        // be gone. The database must be open again at its original path.
        QVERIFY(compact_corvane_database(g_database_folder, g_database_file, database));

        QCOMPARE(file_bytes(env.home() + QStringLiteral("corvanedatabase/backup/roster.kdb")), before);
        QVERIFY(!QFile::exists(env.home() + QStringLiteral("corvanedatabase/temp_roster.kdb")));
        QVERIFY(db::is_open());
        QCOMPARE(db::database_path(), database);
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void compaction_failure_leaves_the_database() {
        test_environment env;
        g_home_directory = env.home();
        set_folder_globals();
        add_history();
        const QString database = env.database_file();
        // A folder where the compacted file would go: it cannot be deleted or written.
        QVERIFY(QDir().mkpath(env.home() + QStringLiteral("corvanedatabase/temp_roster.kdb/inside")));
        const QByteArray before = file_bytes(database);
        env.boxes().expect(QStringLiteral("Error: compact_corvane_database: "));

        // Compaction reports failure, and the database file keeps its bytes, stays open and keeps
        // all five bookings.
        QVERIFY(!compact_corvane_database(g_database_folder, g_database_file, database));

        QCOMPARE(file_bytes(database), before);
        QVERIFY(db::is_open());
        QCOMPARE(count_rows(QStringLiteral("Roster_Booking")), 5);
        CORVANE_VERIFY_BOXES(env);
    }
};

// Builds the test executable's main for this class without a GUI application.
CORVANE_TEST_GUILESS_MAIN(test_archive_bookings)

} // namespace
} // namespace test_archive_bookings_file

#include "test_archive_bookings.moc"
