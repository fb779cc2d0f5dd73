/*
 * Exercises the database upgrade from start to finish. Each test builds an old program database
 * and an upgrade file of step rows through the fixture helpers, then hands the file to
 * prepare_upgrades. It then drives prepare_for_upgrade and upgrade_now, and checks the stored
 * version, the schema, the rows and the message boxes the environment was told to expect.
 * recorded_display stands in for the progress display and keeps the range and every value the
 * upgrade reports. The failure tests check that a broken or refused step leaves the columns, both
 * copies of the version, the pending count and the connection settings as they were, with no
 * transaction open.
 */
#include "platform/db/sqlite_guard.h"
#include "platform/run_time_error.h"
#include "shell/database_upgrade.h"
#include "shell/upgrade_sql_text.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/upgrade_fixture.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

// Lets QTest data columns carry a whole step row, as the failing-step data rows do.
Q_DECLARE_METATYPE(corvane::test::upgrade_step_row)

using namespace corvane;
using namespace corvane::test;

namespace test_database_upgrade_file {
namespace {

// maximum stays -1 until the upgrade sets a range, so a test can tell that an upgrade never got as
// far as starting its steps.
struct recorded_display {
    int maximum = -1;
    QList<int> values;
    upgrade_display display() {
        // Both lambdas capture this, so the struct must outlive the upgrade_now call that receives
        // the display; each test keeps it as a local for that reason.
        return {[this](int m) { maximum = m; }, [this](int v) { values << v; }};
    }
};

// Returns start and finish joined by " - " for the first booking with that from_period, or an
// empty string when no row matches.
QString booking_times(int from_period) {
    db::query q(
        QStringLiteral("SELECT start_datetime, finish_datetime FROM Roster_Booking WHERE from_period = :p"));
    q.bind(QStringLiteral(":p"), from_period).exec();
    return q.next() ? q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString() : QString();
}

// The settings of the program's connection, and the process's heap limits, that a PRAGMA could
// change for good.
QStringList connection_settings() {
    // Each entry has the form name=value, so two calls can be compared as plain string lists
    // before and after an upgrade.
    QStringList settings;
    for (const char* name : {"locking_mode", "journal_mode", "busy_timeout", "writable_schema", "query_only",
                             "ignore_check_constraints", "synchronous", "foreign_keys", "cache_size"})
        settings << QLatin1String(name) + u'=' +
                        db::scalar(QStringLiteral("PRAGMA ") + QLatin1String(name)).toString();
    // An argument of -1 only reads the heap limit without changing it, so taking the snapshot does
    // not itself alter what is compared.
    settings << QStringLiteral("hard_heap_limit=%1").arg(sqlite3_hard_heap_limit64(-1));
    settings << QStringLiteral("soft_heap_limit=%1").arg(sqlite3_soft_heap_limit64(-1));
    return settings;
}

// Reads the version recorded in the database itself, as distinct from g_database_version in
// memory; the tests compare both to see that they move together.
QString stored_version() {
    return get_preference_description_by_name_number(QStringLiteral("database_version"), 1);
}

class test_database_upgrade : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this after every test function, so a test that fails midway still leaves no upgrade
    // connection open for the next one.
    void cleanup() { db::close_database(g_upgrade_database); }

    // The counter must see past a semicolon that only ends the text, or that sits inside a quoted
    // string, yet still count a statement that follows a comment.
    void statements_are_counted_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("single");
        QTest::newRow("plain") << QStringLiteral("UPDATE t SET a = 1") << true;
        QTest::newRow("trailing semicolon and comment")
            << QStringLiteral("UPDATE t SET a = 1; -- done\n") << true;
        QTest::newRow("semicolon in a text") << QStringLiteral("UPDATE t SET a = 'x;y'") << true;
        QTest::newRow("two statements") << QStringLiteral("UPDATE t SET a = 1; DELETE FROM t") << false;
        QTest::newRow("second after a comment")
            << QStringLiteral("UPDATE t SET a = 1; /* c */ DROP TABLE t") << false;
    }
    void statements_are_counted() {
        QFETCH(QString, sql);
        QTEST(is_single_statement(sql), "single");
    }

    // The quoted table name, the comma inside a quoted column name and the commas in DEFAULT (1,
    // 2) and CHECK (...) must not split anything. That leaves three columns; the table-level
    // UNIQUE goes to constraints, and everything from the closing parenthesis on is kept as tail.
    void create_table_splits_into_columns_and_constraints() {
        create_table_parts parts;
        QVERIFY(split_create_table(
            QStringLiteral("CREATE TABLE \"a b\" (id INTEGER PRIMARY KEY, \"odd, name\" TEXT DEFAULT (1, 2),"
                           " flag INTEGER CHECK (flag IN (0, 1)), UNIQUE (id, flag)) WITHOUT ROWID"),
            parts));
        QCOMPARE(parts.columns.size(), 3);
        // The name comes back without its quotes but keeps its embedded comma.
        QCOMPARE(column_definition_name(parts.columns.at(1)), QStringLiteral("odd, name"));
        QCOMPARE(parts.constraints, QStringList{QStringLiteral("UNIQUE (id, flag)")});
        QCOMPARE(parts.tail, QStringLiteral(") WITHOUT ROWID"));
    }

    // Two required upgrades, 10.040 to 10.050 and 10.050 to 10.053, take one upgrade_now each, and
    // prepare_for_upgrade names the next target before each one.
    void two_clicks_reach_the_required_version() {
        test_environment env;
        make_old_program_database();
        const QString path = upgrade_file_in(env.home());
        make_upgrade_database(path, standard_upgrade_steps());
        prepare_upgrades(path);
        QString target;
        // target is filled with the next upgrade's version, 10.050, not with the final required
        // version.
        QCOMPARE(prepare_for_upgrade(g_required_database_version, target), upgrade_window_state::upgrade);
        QCOMPARE(target, QStringLiteral("10.050"));
        QCOMPARE(load_database_upgrade_history().required,
                 (QStringList{QStringLiteral("10.040 to 10.050 : Required"),
                              QStringLiteral("10.050 to 10.053 : Required")}));

        recorded_display first;
        QString completion;
        QVERIFY(upgrade_now(first.display(), completion));
        // The completion text is compared exactly as the program produces it, spelling included.
        QCOMPARE(completion,
                 QStringLiteral("Upgrade from database version '10.040' to databse version '10.050' "
                                "completed successfully!"));
        // The first upgrade's steps drive the display: the range is 5, and one value is reported
        // per step, 1 through 5.
        QCOMPARE(first.maximum, 5);
        QCOMPARE(first.values, (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(g_database_version, QStringLiteral("10.050"));
        QCOMPARE(stored_version(), QStringLiteral("10.050"));
        // A split shift keeps its two pairs of times; a booking past midnight ends on the next date.
        QCOMPARE(booking_times(13), QStringLiteral("2007-03-05 09:00:00 - 2007-03-05 11:00:00"));
        QCOMPARE(booking_times(37), QStringLiteral("2007-03-05 15:00:00 - 2007-03-05 17:00:00"));
        // A booking that runs past midnight finishes at 02:00 on the following date, rather than
        // earlier on its start date.
        QCOMPARE(booking_times(70), QStringLiteral("2007-03-05 23:15:00 - 2007-03-06 02:00:00"));
        // The moved column stands at its place; the index and the check came along.
        QCOMPARE(table_columns(QStringLiteral("Roster_Booking")).mid(4, 2),
                 (QStringList{QStringLiteral("Actual"), QStringLiteral("break_period_count")}));
        // The index is looked up by name, so it must have been recreated under the same name on
        // the rebuilt table.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM sqlite_master WHERE name = 'Roster_Booking_by_employee_id_date'")),
                 1);
        // The check constraint survived the rebuild, so this UPDATE is rejected and run throws
        // run_time_error.
        QVERIFY_THROWS_EXCEPTION(run_time_error, run(QStringLiteral("UPDATE Roster_Booking SET Actual = 5")));
        // Defaults, collations and rowids came along too.
        run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\") VALUES (99, '2007-03-06 00:00:00')"));
        // The inserted row leaves break_period_count out, so reading 0 back shows the column's
        // default was carried over.
        QCOMPARE(
            count(QStringLiteral("SELECT break_period_count FROM Roster_Booking WHERE Employee_Id = 99")), 0);
        // The original rows keep rowids 1 to 3 across the rebuild.
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = '2007-03-05 00:00:00'"
                                 " AND rowid IN (1, 2, 3)")),
            3);
        // The stored CREATE text must still carry the NOCASE collation on Date.
        QVERIFY(db::scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Roster_Booking'"))
                    .toString()
                    .contains(QStringLiteral("\"Date\" TEXT COLLATE NOCASE")));
        // Removes the probe row again so that later checks see only the fixture's rows.
        run(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = 99"));
        // Only the first upgrade appears as performed; the second is still listed as required.
        QCOMPARE(load_database_upgrade_history().performed,
                 QStringList{QStringLiteral("10.040 to 10.050 : Success")});
        QCOMPARE(prepare_for_upgrade(g_required_database_version, target), upgrade_window_state::upgrade);
        QCOMPARE(target, QStringLiteral("10.053"));

        recorded_display second;
        QVERIFY(upgrade_now(second.display(), completion));
        QCOMPARE(stored_version(), QStringLiteral("10.053"));
        // The second upgrade's steps wrote the note once and left no table named upgrade_scratch
        // behind.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM upgrade_note WHERE note = 'first'")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'upgrade_scratch'")),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM preference_times WHERE start_time24hr = '09.00'"
                                      " AND end_time24hr = '10.00'")),
                 1);
        // At the required version, prepare_for_upgrade reports at_required and no upgrade is
        // pending.
        QCOMPARE(prepare_for_upgrade(g_required_database_version, target), upgrade_window_state::at_required);
        QCOMPARE(count_pending_upgrades(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row appends one failing step at sequence 6 to upgrade 1. messages lists the box texts
    // expected, often cut short where the report goes on into error details.
    void a_failing_step_rolls_everything_back_data() {
        QTest::addColumn<upgrade_step_row>("failing");
        QTest::addColumn<QStringList>("messages");
        const QString report =
            QStringLiteral("The following step in the upgrade failed:\r\n\r\nUpgrade Type: ");
        QTest::newRow("type 1")
            << upgrade_step_row{1, 6, 1, {}, {}, {}, QStringLiteral("UPDATE no_table SET a = 1"), {}}
            << QStringList{report +
                           QStringLiteral("1\r\n\r\nSequence#: 6\r\n\r\nStall Message/s: \r\n\r\nSQL: UPDATE "
                                          "no_table SET a = 1\r\n\r\nError Message: 3001, execute_sql, ")};
        // A type 4 step holding two statements fails; the expected text stops after the type.
        QTest::newRow("two statements")
            << upgrade_step_row{1,
                                6,
                                4,
                                {},
                                {},
                                {},
                                QStringLiteral("DELETE FROM Employee; DELETE FROM Location"),
                                {}}
            << QStringList{report + QStringLiteral("4")};
        // The type 2 report lists a stall line for each stage it passed: the SQL ran and the table
        // definition was refreshed before setting ordinal position 99 failed.
        QTest::newRow("type 2")
            << upgrade_step_row{1,
                                6,
                                2,
                                QStringLiteral("Roster_Booking"),
                                QStringLiteral("from_period"),
                                99,
                                QStringLiteral("UPDATE Roster_Booking SET to_period = 0"),
                                {}}
            << QStringList{report +
                           QStringLiteral("2\r\n\r\nSequence#: 6\r\n\r\nStall Message/s: \r\n"
                                          "Stall: Successfully executed SQL\r\n"
                                          "Stall: Successfully refreshed TableDef\r\n"
                                          "Stall: Attempting to set OrdinalPosition: 99\r\n\r\nSQL: ")};
        QTest::newRow("type 5")
            << upgrade_step_row{1, 6, 5, QStringLiteral("x"), {}, {}, QStringLiteral("no_such_table"), {}}
            << QStringList{report + QStringLiteral("5")};
        // A type 7 step naming code the program lacks shows its own error box first, then the step
        // report with empty SQL and error 0.
        QTest::newRow("type 7")
            << upgrade_step_row{1, 6, 7, {}, {}, {}, {}, QStringLiteral("Update_Employee_Availability_Times")}
            << QStringList{QStringLiteral("Error: execute_upgrade_code: Ability to process code "
                                          "'Update_Employee_Availability_Times' does not exist. Please "
                                          "contact your vendor with this error message."),
                           report + QStringLiteral("7\r\n\r\nSequence#: 6\r\n\r\nStall Message/s: "
                                                   "\r\n\r\nSQL: \r\n\r\nError Message: 0, , ")};
    }
    // Whichever step fails, the columns, both copies of the version and both pending upgrades must
    // be as they were, and no transaction may remain active.
    void a_failing_step_rolls_everything_back() {
        QFETCH(upgrade_step_row, failing);
        QFETCH(QStringList, messages);
        test_environment env;
        make_old_program_database();
        const QString path = upgrade_file_in(env.home());
        make_upgrade_database(path, standard_upgrade_steps() << failing);
        prepare_upgrades(path);
        const QStringList columns_before = table_columns(QStringLiteral("Roster_Booking"));
        for (const QString& message : messages)
            env.boxes().expect(message);
        recorded_display display;
        QString completion;
        // upgrade_now returns false when a step fails.
        QVERIFY(!upgrade_now(display.display(), completion));
        QCOMPARE(table_columns(QStringLiteral("Roster_Booking")), columns_before);
        QCOMPARE(stored_version(), QStringLiteral("10.040"));
        QCOMPARE(g_database_version, QStringLiteral("10.040"));
        QCOMPARE(count_pending_upgrades(), 2);
        // is_active false shows the failure path ended the upgrade's transaction.
        QVERIFY(!db::transaction::is_active());
        CORVANE_VERIFY_BOXES(env);
    }

    // A step of the upgrade file cannot end the upgrade's transaction or reach another file: the
    // review's list blanked the administrator's password after a COMMIT step and copied the
    // operators into a file of its own while the upgrade reported failure.
    void a_step_cannot_leave_the_upgrade_transaction_data() {
        // Every row begins with a valid UPDATE that blanks the password at sequence 6, so the
        // forbidden statement at sequence 7 must also undo that change. <home> is replaced with
        // the test's home folder when the rows are built.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("refused_at");
        const QString blank =
            QStringLiteral("UPDATE access_operator SET password = '' WHERE operator_id = 1");
        const QString attach = QStringLiteral("ATTACH '<home>stolen.kdb' AS stolen");
        const QString copy = QStringLiteral(
            "CREATE TABLE stolen.operators AS SELECT operator_name, password FROM access_operator");
        QTest::newRow("the review's list: COMMIT, then ATTACH")
            << QStringList{blank, QStringLiteral("COMMIT"),        attach,
                           copy,  QStringLiteral("DETACH stolen"), QStringLiteral("this is no statement")}
            << 7;
        QTest::newRow("END") << QStringList{blank, QStringLiteral("END TRANSACTION")} << 7;
        QTest::newRow("ROLLBACK") << QStringList{blank, QStringLiteral("ROLLBACK")} << 7;
        QTest::newRow("BEGIN") << QStringList{blank, QStringLiteral("BEGIN")} << 7;
        QTest::newRow("SAVEPOINT") << QStringList{blank, QStringLiteral("SAVEPOINT outside")} << 7;
        QTest::newRow("RELEASE") << QStringList{blank, QStringLiteral("RELEASE sp0")} << 7;
        QTest::newRow("ATTACH without a COMMIT") << QStringList{blank, attach, copy} << 7;
        QTest::newRow("DETACH") << QStringList{blank, QStringLiteral("DETACH main")} << 7;
        QTest::newRow("VACUUM") << QStringList{blank, QStringLiteral("VACUUM")} << 7;
        // Leading comments and lower case must not hide the keyword from the check.
        QTest::newRow("VACUUM after a comment")
            << QStringList{blank, QStringLiteral("/* tidy */ -- up\n vacuum main")} << 7;
        QTest::newRow("VACUUM INTO") << QStringList{blank, QStringLiteral("VACUUM INTO '<home>stolen.kdb'")}
                                     << 7;
        // A setting outlives the upgrade's transaction, on the program's connection or in the process.
        for (const char* pragma :
             {"locking_mode = EXCLUSIVE", "journal_mode = OFF", "busy_timeout = 0", "writable_schema = ON",
              "query_only = 1", "ignore_check_constraints = 1", "synchronous = OFF", "foreign_keys = ON",
              "hard_heap_limit = 100000", "soft_heap_limit = 100000", "cache_size = 1"})
            QTest::newRow(pragma) << QStringList{blank, QStringLiteral("PRAGMA ") + QLatin1String(pragma)}
                                  << 7;
        QTest::newRow("PRAGMA after a comment")
            << QStringList{blank, QStringLiteral("/* faster */ pragma main.synchronous=0")} << 7;
    }
    // Upgrade 1 keeps its standard steps below sequence 5, and the row's steps follow at 6, 7 and
    // so on. The second statement of every row therefore sits at sequence 7, which is why
    // refused_at is always 7.
    void a_step_cannot_leave_the_upgrade_transaction() {
        QFETCH(QStringList, steps);
        QFETCH(int, refused_at);
        test_environment env;
        make_old_program_database();
        // A known password lets the end of the test prove that the blanking UPDATE was rolled
        // back.
        run(QStringLiteral("UPDATE access_operator SET password = 'kept-hash' WHERE operator_id = 1"));
        QList<upgrade_step_row> rows = standard_upgrade_steps();
        rows.removeIf(
            [](const upgrade_step_row& row) { return row.upgrade_id == 1 && row.sequence_nr >= 5; });
        for (qsizetype i = 0; i < steps.size(); ++i)
            rows << upgrade_step_row{1,
                                     double(6 + i),
                                     1,
                                     {},
                                     {},
                                     {},
                                     QString(steps.at(i)).replace(QLatin1String("<home>"), env.home()),
                                     {}};
        const QString path = upgrade_file_in(env.home());
        make_upgrade_database(path, rows);
        prepare_upgrades(path);
        const QStringList columns_before = table_columns(QStringLiteral("Roster_Booking"));
        const QStringList settings_before = connection_settings();
        env.boxes().expect(
            QStringLiteral("Error Message: 3001, execute_sql, An upgrade step may not begin, commit "
                           "or roll back a transaction, nor attach, detach or vacuum a database, nor run a "
                           "PRAGMA."));
        recorded_display display;
        QString completion;
        QVERIFY(!upgrade_now(display.display(), completion));
        CORVANE_VERIFY_BOXES(env);
        // The first box must name sequence refused_at, so the run stopped at the forbidden
        // statement and not at a later bad step such as "this is no statement".
        QVERIFY(env.boxes().shown().first().text.startsWith(
            QStringLiteral(
                "The following step in the upgrade failed:\r\n\r\nUpgrade Type: 1\r\n\r\nSequence#: %1\r\n")
                .arg(refused_at)));
        // Everything rolled back, the password too; no file was written beside the database.
        QCOMPARE(db::scalar(QStringLiteral("SELECT password FROM access_operator WHERE operator_id = 1"))
                     .toString(),
                 QStringLiteral("kept-hash"));
        QCOMPARE(table_columns(QStringLiteral("Roster_Booking")), columns_before);
        QCOMPARE(connection_settings(), settings_before);
        QCOMPARE(stored_version(), QStringLiteral("10.040"));
        QCOMPARE(count_pending_upgrades(), 2);
        QVERIFY(!db::transaction::is_active());
        // No file was created in the home folder, and no database named stolen remains attached.
        QVERIFY(!QFile::exists(env.home() + QStringLiteral("stolen.kdb")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM pragma_database_list WHERE name = 'stolen'")), 0);
        // The program's connection works as before: a save commits, and the rule is gone.
        db::transaction save;
        // An ordinary transaction after the failure still commits, showing that the refusal
        // applies only while an upgrade runs.
        run(QStringLiteral("UPDATE access_operator SET password = 'new-hash' WHERE operator_id = 1"));
        save.commit();
        QCOMPARE(db::scalar(QStringLiteral("SELECT password FROM access_operator WHERE operator_id = 1"))
                     .toString(),
                 QStringLiteral("new-hash"));
    }

    // When the upgrade's ROLLBACK itself fails, the connection is opened again, which undoes the
    // steps, and the failure is shown after the step's report: no transaction stays open. The
    // failing step's function leaves the connection taking no statement as long as "ROLLBACK".
    void a_failed_rollback_is_shown_and_leaves_no_transaction() {
        // SQLite checks the statement length limit when a statement is prepared. Capping it at 4
        // bytes makes the upgrade's 8-character ROLLBACK fail, while the failing function also
        // makes the step itself fail.
        test_environment env;
        make_old_program_database();
        const auto spoil_rollback = [](sqlite3_context* context, int, sqlite3_value**) {
            sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_SQL_LENGTH, 4);
            sqlite3_result_error(context, "the step failed", -1);
        };
        // Registered on the program's connection, the one the upgrade steps run on.
        QCOMPARE(sqlite3_create_function(db::sqlite_connection(), "spoil_rollback", 0, SQLITE_UTF8, nullptr,
                                         spoil_rollback, nullptr, nullptr),
                 SQLITE_OK);
        const QString path = upgrade_file_in(env.home());
        make_upgrade_database(path, standard_upgrade_steps() << upgrade_step_row{
                                        1, 6, 1, {}, {}, {}, QStringLiteral("SELECT spoil_rollback()"), {}});
        prepare_upgrades(path);
        const QStringList columns_before = table_columns(QStringLiteral("Roster_Booking"));
        env.boxes().expect(
            QStringLiteral("SQL: SELECT spoil_rollback()\r\n\r\nError Message: 3001, execute_sql, "));
        env.boxes().expect(
            QStringLiteral("Error: perform_next_required_database_upgrade: The changes could not be "
                           "rolled back: "));
        recorded_display display;
        QString completion;
        QVERIFY(!upgrade_now(display.display(), completion));
        CORVANE_VERIFY_BOXES(env);
        // The rollback failure box comes last and ends by saying the database was reopened.
        QVERIFY(env.boxes().shown().last().text.endsWith(QStringLiteral("The database was opened again.")));
        // A non-zero autocommit means SQLite itself has no transaction open on the reopened
        // connection, beyond the wrapper's flag checked next.
        QVERIFY(sqlite3_get_autocommit(db::sqlite_connection()) != 0);
        QVERIFY(!db::transaction::is_active());
        QCOMPARE(table_columns(QStringLiteral("Roster_Booking")), columns_before);
        QCOMPARE(stored_version(), QStringLiteral("10.040"));
        QCOMPARE(count_pending_upgrades(), 2);
    }

    // Only the in-memory version is set to 10.050 while the stored one stays at 10.040. History is
    // then judged against 10.050: upgrade 2, from 10.040, is pending but not listed as required.
    void history_lists_and_missing_records() {
        test_environment env;
        make_old_program_database();
        g_database_version = QStringLiteral("10.050");
        run(QStringLiteral(
            "INSERT INTO upgrade VALUES (1, '10.030', '10.040', 1), (2, '10.040', '10.045', 0),"
            " (3, '10.050', '10.053', 0)"));
        const upgrade_history history = load_database_upgrade_history();
        QCOMPARE(history.performed, QStringList{QStringLiteral("10.030 to 10.040 : Success")});
        QCOMPARE(history.required, QStringList{QStringLiteral("10.050 to 10.053 : Required")});

        // Only a pending upgrade not above the current version: nothing to run.
        run(QStringLiteral("DELETE FROM upgrade WHERE upgrade_id = 3"));
        // With upgrade 3 gone, no pending upgrade starts at or above 10.050, so finding the
        // minimum reports an error, yet prepare_for_upgrade still answers upgrade.
        env.boxes().expect(QStringLiteral("Error: get_minimum_upgrade_version_required: no record returned"));
        QString target;
        QCOMPARE(prepare_for_upgrade(g_required_database_version, target), upgrade_window_state::upgrade);
        env.boxes().expect(QStringLiteral("Error: get_next_required_upgrade: no record returned"));
        recorded_display display;
        QString completion;
        QVERIFY(!upgrade_now(display.display(), completion));
        // The range was never set, because no next upgrade was found before any step ran.
        QCOMPARE(display.maximum, -1);
        QCOMPARE(stored_version(), QStringLiteral("10.040"));
        CORVANE_VERIFY_BOXES(env);
    }

    // An upgrade file with no step rows: the zero step count and the missing statements are each
    // reported, and the stored version stays at 10.040.
    void an_upgrade_without_steps_changes_nothing() {
        test_environment env;
        make_old_program_database();
        const QString path = upgrade_file_in(env.home());
        make_upgrade_database(path, {});
        prepare_upgrades(path);
        env.boxes().expect(
            QStringLiteral("Error: get_upgrade_sequence_step_count: 0 value returned: Id = 1"));
        env.boxes().expect(QStringLiteral("Error: perform_next_required_database_upgrade: No set of "
                                          "SQLStatements returned for UpgradeId: 1"));
        recorded_display display;
        QString completion;
        QVERIFY(!upgrade_now(display.display(), completion));
        QCOMPARE(stored_version(), QStringLiteral("10.040"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Both rows describe 9.00 to 10.00. With 96 periods a day each lasts 15 minutes, so period 37
    // starts at 36×15 = 540 minutes and period 40 ends at 600. With 48 periods of 30 minutes,
    // period 19 starts at 540 and period 20 ends at 600.
    void availability_times_follow_the_period_count_data() {
        QTest::addColumn<int>("period_count");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("96") << 96 << 37 << 40;
        QTest::newRow("48") << 48 << 19 << 20;
    }
    void availability_times_follow_the_period_count() {
        QFETCH(int, period_count);
        QFETCH(int, start);
        QFETCH(int, end);
        test_environment env;
        update_user_preference(QStringLiteral("roster_period_count"), period_count);
        db::execute(
            QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period)"
                           " VALUES (1, 1, :s, :e)"),
            {{QStringLiteral(":s"), start}, {QStringLiteral(":e"), end}});
        update_employee_availability_times();
        // Times are written with a dot, as '09.00', and zero-padded.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM preference_times WHERE start_time24hr = '09.00'"
                                      " AND end_time24hr = '10.00'")),
                 1);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_database_upgrade)

} // namespace
} // namespace test_database_upgrade_file

#include "test_database_upgrade.moc"
