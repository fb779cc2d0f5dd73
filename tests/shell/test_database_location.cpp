/*
 * Tests how the program switches to a database picked as its location, and how the periodic
 * version check treats the open database's version. Each test builds a test_environment and
 * scripts the message boxes it expects through env.boxes(), each with an optional answer and an
 * optional action run while the box is up. It then runs save_database_location or
 * database_version_check_tick and checks the outcome, the globals, the stored setting, the file
 * bytes and the calls recorded on a recording_window. Each test ends with CORVANE_VERIFY_BOXES.
 * The upgrade tests also build an old program database and an upgrade file through the fixture
 * helpers, and some drive upgrade_now directly.
 */
#include "app/database_session.h"
#include "app/versions.h"
#include "platform/command_hold.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "platform/settings.h"
#include "shell/database_location.h"
#include "shell/database_version_check.h"
#include "shell/database_upgrade.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/upgrade_fixture.h"

#include <QFile>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_database_location_file {
namespace {

// Stores the current location in the saved settings, so save_database_location has something to
// compare a typed path against and something to overwrite or keep.
void store_location(const QString& path) {
    save_setting(QStringLiteral("corvane_10.053"), QStringLiteral("database"),
                 QStringLiteral("databaselocation"), path);
}

// Builds an empty database file under the home's database folder and returns its path. A non-empty
// version is written into its database_version preference, and an empty one leaves the file as
// built.
QString other_database(const test_environment& env, const QString& name, const QString& version) {
    const QString path = env.home() + QStringLiteral("corvanedatabase/") + name;
    test_environment::build_database_file(path, database_kind::empty);
    if (!version.isEmpty()) {
        // Uses its own connection name so the program's open database stays in place while this
        // file is edited.
        db::open_database(path, QStringLiteral("other"));
        db::execute(QStringLiteral(
                        "UPDATE Preferences SET Description = :v WHERE Preference_Name = 'database_version'"),
                    {{QStringLiteral(":v"), version}}, {}, QStringLiteral("other"));
        // Closed before returning, so the code under test opens the file itself like any picked
        // path.
        db::close_database(QStringLiteral("other"));
    }
    return path;
}

// The main window as the version check sees it, recording what it is asked to do.
class recording_window final : public version_check_window {
public:
    // Every call is appended in order, and the tests compare the whole list, so both an extra call
    // and a changed order fail them.
    QStringList calls;
    // These optional hooks run inside the matching show call, which lets a test act while that
    // window would be on screen, such as pressing upgrade or starting a nested tick.
    std::function<void()> location;
    std::function<void()> upgrade;
    void hide_workflow() override { calls << QStringLiteral("hide"); }
    void show_workflow() override { calls << QStringLiteral("show"); }
    void stop_timer() override { calls << QStringLiteral("stop"); }
    void show_location_window() override {
        calls << QStringLiteral("location");
        if (location)
            location();
    }
    void show_upgrade_window() override {
        calls << QStringLiteral("upgrade");
        // The upgrade window may only be shown once the upgrade database is open, so this fails
        // the test if the check reaches it earlier.
        QVERIFY(db::is_open(g_upgrade_database));
        if (upgrade)
            upgrade();
    }
    void close_program() override { calls << QStringLiteral("close"); }
};

// Gives an empty array when the file cannot be opened. The tests compare the bytes taken before
// and after a run to prove that a refused or failed operation wrote nothing.
QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each call runs upgrade_now once with an empty display and throws the completion text away, so
// the count decides how many upgrade steps the window runs.
void click_upgrades(int clicks) {
    for (int i = 0; i < clicks; ++i) {
        QString completion;
        upgrade_now({}, completion);
    }
}

// Text of the box that asks whether to upgrade. The version-check tests expect it first whenever
// the open version is below the required one.
const QString question =
    QStringLiteral("Corvane has detected that 'Corvane Database Version' upgrade is required.");

// The whole text of the box for a database of a newer version, written out as the user reads it.
QString newer_database_box(const QString& version) {
    // For example, "10.999" gives "...(database version 10.999); this version of Corvane uses
    // database version 10.053...", naming the required version that init sets.
    return QStringLiteral("This database was written by a newer version of Corvane (database version ") +
           version +
           QStringLiteral("); this version of Corvane uses database version 10.053. Use the newer version.");
}

// The class is declared in this .cpp, so the moc output included at the end of the file is what
// makes its Q_OBJECT slots run.
class test_database_location : public QObject {
    Q_OBJECT

private slots:
    // Makes the required and open versions equal before each test, so a tick does nothing but stop
    // unless a test lowers or raises g_database_version.
    void init() {
        set_folder_globals();
        g_required_database_version = QStringLiteral("10.053");
        g_database_version = QStringLiteral("10.053");
    }
    // Closes the upgrade connection that a test may have left open, so the next test starts
    // without it.
    void cleanup() { db::close_database(g_upgrade_database); }

    // Worked rows: 1572864 bytes is exactly 1.5 × 1048576, so "1.5 MB". 1234567 / 1048576 ≈
    // 1.17737 is cut to three decimals, giving "1.177 MB". Whole megabytes show no decimals.
    void database_sizes_in_megabytes_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("30") << qint64(30) * 1048576 << QStringLiteral("30 MB");
        QTest::newRow("1.5") << qint64(1572864) << QStringLiteral("1.5 MB");
        QTest::newRow("1") << qint64(1048576) << QStringLiteral("1 MB");
        QTest::newRow("1.1773748") << qint64(1234567) << QStringLiteral("1.177 MB");
    }
    void database_sizes_in_megabytes() {
        QFETCH(qint64, bytes);
        QTEST(database_size_text(bytes), "shown");
    }

    // Typing the stored path again gives only an information box and the unchanged outcome, and
    // the open database stays where it was.
    void the_same_path_changes_nothing() {
        test_environment env;
        store_location(env.database_file());
        env.boxes().expect(
            QStringLiteral("Confirmation: You have not changed the location of the Corvane database."));
        // The leading blanks must not make the path count as a new one, so the typed text is
        // compared after trimming.
        QCOMPARE(save_database_location(QStringLiteral("  ") + env.database_file()),
                 location_outcome::unchanged);
        QCOMPARE(db::database_path(), env.database_file());
        CORVANE_VERIFY_BOXES(env);
    }

    void another_path_of_the_required_version_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(mb_ok);
        QTest::newRow("Cancel") << int(mb_cancel);
    }
    // OK must move the open database, the stored setting and g_database_connection's path to the
    // new file together. Cancel must leave both the database and the setting on the original file.
    void another_path_of_the_required_version() {
        QFETCH(int, answer);
        test_environment env;
        store_location(env.database_file());
        const QString other = other_database(env, QStringLiteral("other.kdb"), QString());
        env.boxes().expect(
            QStringLiteral("Please confirm that you would like to change the Corvane database to:\r\n\r\n") +
                other,
            answer);
        const location_outcome outcome = save_database_location(other);
        const bool switched = answer == mb_ok;
        QCOMPARE(outcome, switched ? location_outcome::switched : location_outcome::declined);
        QCOMPARE(db::database_path(), switched ? other : env.database_file());
        QCOMPARE(database_location_setting(), switched ? other : env.database_file());
        if (switched)
            QCOMPARE(g_database_connection.database_path, other);
        CORVANE_VERIFY_BOXES(env);
    }

    void nothing_usable_keeps_the_window_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty text") << QString();
        QTest::newRow("no file") << QStringLiteral("/nowhere/roster.kdb");
    }
    // Both an empty text and a path to no file give not_found with the same box, and the database
    // that was open stays open.
    void nothing_usable_keeps_the_window() {
        QFETCH(QString, typed);
        test_environment env;
        env.boxes().expect(
            QStringLiteral("Corvane cannot locate a Corvane database at the specified location,"));
        QCOMPARE(save_database_location(typed), location_outcome::not_found);
        QCOMPARE(db::database_path(), env.database_file());
        CORVANE_VERIFY_BOXES(env);
    }

    void another_version_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(mb_yes);
        QTest::newRow("No") << int(mb_no);
    }
    // The picked file is at 10.040, below the required 10.053. Yes switches to it, stores it and
    // takes 10.040 as the open version, so a later tick can offer the upgrade. No keeps the
    // original file and its version.
    void another_version() {
        QFETCH(int, answer);
        test_environment env;
        store_location(env.database_file());
        const QString old = other_database(env, QStringLiteral("old.kdb"), QStringLiteral("10.040"));
        env.boxes().expect(
            QStringLiteral("Corvane successfully logged onto the Corvane database you have selected,"),
            answer);
        const location_outcome outcome = save_database_location(old);
        if (answer == mb_yes) {
            QCOMPARE(outcome, location_outcome::upgrade_chosen);
            QCOMPARE(db::database_path(), old);
            QCOMPARE(g_database_version, QStringLiteral("10.040"));
            QCOMPARE(database_location_setting(), old);
        } else {
            QCOMPARE(outcome, location_outcome::upgrade_declined);
            QCOMPARE(db::database_path(), env.database_file());
            QCOMPARE(g_database_version, QStringLiteral("10.053"));
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // The confirmation passes while the file still exists, then the box action deletes it. The
    // open therefore fails after the user agreed, and a second box names the path.
    void a_failing_open_keeps_the_old_database() {
        test_environment env;
        store_location(env.database_file());
        const QString other = other_database(env, QStringLiteral("other.kdb"), QString());
        // The file goes while the user reads the question.
        env.boxes().expect(QStringLiteral("Please confirm that you would like to change"), mb_ok,
                           [other] { QFile::remove(other); });
        env.boxes().expect(QStringLiteral("Corvane could not open the database at '") + other);
        QCOMPARE(save_database_location(other), location_outcome::switch_failed);
        // A failed switch must leave the database path, the stored setting and the connection all
        // on the old file.
        QCOMPARE(db::database_path(), env.database_file());
        QCOMPARE(database_location_setting(), env.database_file());
        QVERIFY(g_database_connection.database_path != other);
        CORVANE_VERIFY_BOXES(env);
    }

    // With equal versions the tick only stops its timer, and it shows no box.
    void equal_versions_stop_the_check() {
        test_environment env;
        recording_window window;
        database_version_check_tick(window);
        QCOMPARE(window.calls, QStringList{QStringLiteral("stop")});
        CORVANE_VERIFY_BOXES(env);
    }

    void versions_compare_as_numbers_and_no_opens_the_location_window() {
        test_environment env;
        // The required version written with another zero is the same version: nothing to ask.
        g_database_version = QStringLiteral("10.0530");
        recording_window window;
        database_version_check_tick(window);
        QCOMPARE(window.calls, QStringList{QStringLiteral("stop")});
        // "9.9" sorts after "10.053" as text but is the older version: the upgrade is offered.
        g_database_version = QStringLiteral("9.9");
        env.boxes().expect(question, mb_no);
        database_version_check_tick(window);
        // Asking does not stop the timer. Answering No hides the main window and opens the
        // location window so another database can be picked.
        QCOMPARE(window.calls,
                 (QStringList{QStringLiteral("stop"), QStringLiteral("hide"), QStringLiteral("location")}));
        // The location window switched to a database of the required version: the next tick stops.
        g_database_version = QStringLiteral("10.053");
        database_version_check_tick(window);
        // Only the last call is checked, because the earlier calls from this test are still in the
        // list.
        QCOMPARE(window.calls.last(), QStringLiteral("stop"));
        CORVANE_VERIFY_BOXES(env);
    }

    // While a command works in a copy of the file, an upgrade would be written into the copy: the
    // tick asks nothing then, and the first tick after the command asks.
    void a_tick_while_a_command_works_in_a_copy_waits_for_it() {
        test_environment env;
        g_database_version = QStringLiteral("9.9");
        recording_window window;
        {
            // While this scope lives, the tick must record no calls and show no box; leaving the
            // block ends the command.
            const copy_command_scope command;
            database_version_check_tick(window);
            QCOMPARE(window.calls, QStringList{});
        }
        // The same open version is asked about as soon as the scope has ended.
        env.boxes().expect(question, mb_no);
        database_version_check_tick(window);
        QCOMPARE(window.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("location")}));
        CORVANE_VERIFY_BOXES(env);
    }

    // A database written by a newer version: one box, the program closes, and the file is exactly
    // as it was (no pending upgrade rows copied into it).
    void a_newer_database_is_refused_and_left_unchanged_data() {
        // 10.1 is newer than 10.053 when read as a number, because 10.1 > 10.053, even though it
        // has fewer digits after the point. 11 differs in the part before the point.
        QTest::addColumn<QString>("version");
        QTest::newRow("10.999") << QStringLiteral("10.999");
        QTest::newRow("10.1, one digit") << QStringLiteral("10.1");
        QTest::newRow("11") << QStringLiteral("11");
    }
    void a_newer_database_is_refused_and_left_unchanged() {
        QFETCH(QString, version);
        test_environment env;
        g_home_directory = env.home();
        // A usable upgrade file is present, so the refusal can only come from the version being
        // newer.
        make_upgrade_database(upgrade_database_path_for(env), standard_upgrade_steps());
        update_database_version_nr(version);
        g_database_version = version;
        // Snapshots of the file and of the upgrade row count, taken before the tick, to show that
        // the refusal changed nothing.
        const QByteArray before = file_bytes(env.database_file());
        const int upgrade_rows = count_rows(QStringLiteral("upgrade"));
        recording_window window;
        env.boxes().expect(newer_database_box(version));
        database_version_check_tick(window);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().size(), 1);
        QCOMPARE(env.boxes().shown().first().text, newer_database_box(version));
        // The refusal stops the timer and closes the program without hiding the window or showing
        // the upgrade window.
        QCOMPARE(window.calls, (QStringList{QStringLiteral("stop"), QStringLiteral("close")}));
        QCOMPARE(count_rows(QStringLiteral("upgrade")), upgrade_rows);
        QCOMPARE(file_bytes(env.database_file()), before);
    }

    void a_newer_database_picked_as_the_location_is_refused() {
        test_environment env;
        store_location(env.database_file());
        const QString newer = other_database(env, QStringLiteral("newer.kdb"), QStringLiteral("10.999"));
        const QByteArray before = file_bytes(newer);
        env.boxes().expect(newer_database_box(QStringLiteral("10.999")));
        // A newer picked file is refused with the same box as at the tick and reported as
        // upgrade_declined. The open database, the setting, the version and the picked file all
        // stay as they were.
        QCOMPARE(save_database_location(newer), location_outcome::upgrade_declined);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(db::database_path(), env.database_file());
        QCOMPARE(database_location_setting(), env.database_file());
        QCOMPARE(g_database_version, QStringLiteral("10.053"));
        QCOMPARE(file_bytes(newer), before);
    }

    // The upgrade file is read in full before the program database changes: an unusable one
    // leaves the pending upgrade rows as they were.
    void an_unusable_upgrade_file_leaves_the_pending_rows_data() {
        QTest::addColumn<QString>("missing_table");
        QTest::newRow("no upgrade table") << QStringLiteral("upgrade");
        QTest::newRow("no upgrade_sql table") << QStringLiteral("upgrade_sql");
    }
    void an_unusable_upgrade_file_leaves_the_pending_rows() {
        QFETCH(QString, missing_table);
        test_environment env;
        g_home_directory = env.home();
        make_old_program_database();
        // Two pending rows with their done flag at 0. The check at the end proves they are neither
        // marked done nor removed.
        run(QStringLiteral(
            "INSERT INTO upgrade VALUES (5, '10.045', '10.050', 0), (6, '10.050', '10.053', 0)"));
        const QString path = upgrade_database_path_for(env);
        make_upgrade_database(path, standard_upgrade_steps());
        // Drops one required table through a separate connection, so the upgrade file opens but
        // fails when its contents are read.
        db::open_database(path, QStringLiteral("spoiler"));
        db::execute(QStringLiteral("DROP TABLE ") + missing_table, {}, {}, QStringLiteral("spoiler"));
        db::close_database(QStringLiteral("spoiler"));
        const int upgrade_rows = count_rows(QStringLiteral("upgrade"));
        recording_window window;
        // After Yes, the unusable file is named first, then the missing-file box follows, and the
        // program closes.
        env.boxes().expect(question, mb_yes);
        env.boxes().expect(QStringLiteral("The file '") + path +
                           QStringLiteral("' cannot be used to upgrade"));
        env.boxes().expect(QStringLiteral(
            "The file required to upgrade the Corvane database (corvanedatabaseupgrade.kdb) is missing."));
        database_version_check_tick(window);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(window.calls,
                 (QStringList{QStringLiteral("hide"), QStringLiteral("stop"), QStringLiteral("close")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM upgrade WHERE successful_implementation = 0"
                                      " AND upgrade_id IN (5, 6)")),
                 2);
        QCOMPARE(count_rows(QStringLiteral("upgrade")), upgrade_rows);
    }

    void yes_with_the_file_moved_upgrades_from_the_picked_file() {
        test_environment env;
        g_home_directory = env.home();
        make_old_program_database();
        // The upgrade file is placed away from the default path, so the check must ask for it and
        // use the path the file picker returns.
        const QString moved = env.home() + QStringLiteral("elsewhere/upgrade.kdb");
        make_upgrade_database(moved, standard_upgrade_steps());
        recording_window window;
        // Two presses run both steps, from 10.040 to 10.050 and from 10.050 to 10.053, after which
        // the window is shown again and the timer stops.
        window.upgrade = [] { click_upgrades(2); };
        env.boxes().expect(question, mb_yes);
        env.boxes().expect(QStringLiteral("Cannot find the file:"), mb_ok);
        env.file_picks().answer(moved);
        database_version_check_tick(window);
        QCOMPARE(window.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("upgrade"),
                                            QStringLiteral("show"), QStringLiteral("stop")}));
        QCOMPARE(g_database_version, QStringLiteral("10.053"));
        // The upgrade connection must be closed once the upgrade has finished.
        QVERIFY(!db::is_open(g_upgrade_database));
        CORVANE_VERIFY_BOXES(env);
    }

    void one_step_short_closes_the_program() {
        test_environment env;
        g_home_directory = env.home();
        make_old_program_database();
        make_upgrade_database(upgrade_database_path_for(env), standard_upgrade_steps());
        recording_window window;
        // A single press leaves the database at 10.050, so the check reports that version in the
        // closing box and closes the program.
        window.upgrade = [] { click_upgrades(1); };
        env.boxes().expect(question, mb_yes);
        env.boxes().expect(
            QStringLiteral("Corvane will now close.\r\n\r\nThe required database update must be performed "
                           "to continue successfully using Corvane.\r\n\r\nYour current Corvane Database "
                           "Version is: 10.050"));
        database_version_check_tick(window);
        QCOMPARE(window.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("upgrade"),
                                            QStringLiteral("stop"), QStringLiteral("close")}));
        CORVANE_VERIFY_BOXES(env);
    }

    // Another planner takes the file while the upgrade question is up and keeps it past the wait:
    // the pending upgrades are not written, one box says so in words (no engine text, no path),
    // and the program closes as it does without the upgrade.
    void a_busy_file_as_the_upgrades_are_recorded_is_told_in_words() {
        test_environment env;
        g_home_directory = env.home();
        make_old_program_database();
        make_upgrade_database(upgrade_database_path_for(env), standard_upgrade_steps());
        // A second connection to the same file holds the lock. short_lock_wait keeps the wait for
        // the lock brief, so the test does not hang.
        second_connection other(env);
        const short_lock_wait wait;
        exclusive_lock lock(other);
        const QByteArray before = file_bytes(env.database_file());
        recording_window window;
        // The lock is taken only while the question is up, so the failure happens when the
        // answer's upgrades are being recorded.
        env.boxes().expect(question, mb_yes, [&lock] { lock.take(); });
        // The expected box is the busy text wrapped around this sentence, so no engine message and
        // no path appear in it.
        const QString told = database_busy_text(QStringLiteral(
            "The database has not been upgraded, and nothing in it was changed. Corvane will now "
            "close."));
        env.boxes().expect(told);
        database_version_check_tick(window);
        // Released before the checks, so a failing comparison cannot leave the file locked for the
        // next test.
        lock.release();
        CORVANE_VERIFY_BOXES(env);
        // Exactly the question and the busy box: no step report and no second error.
        QCOMPARE(env.boxes().texts().size(), 2);
        QCOMPARE(window.calls,
                 (QStringList{QStringLiteral("hide"), QStringLiteral("stop"), QStringLiteral("close")}));
        QCOMPARE(file_bytes(env.database_file()), before);
    }

    // Another planner reads the file from before the upgrade begins until past the wait for it,
    // so that the upgrade cannot finish writing: every step is rolled back, nothing is shown here
    // (no step report with its SQL and the engine's words), and the busy failure goes on to the
    // window that tells it.
    void a_reader_past_the_wait_rolls_the_upgrade_back_and_is_passed_on() {
        test_environment env;
        g_home_directory = env.home();
        make_old_program_database();
        const QString path = upgrade_database_path_for(env);
        make_upgrade_database(path, standard_upgrade_steps());
        // Readies the upgrade from the given file, so upgrade_now can run here without going
        // through the tick and the upgrade window.
        prepare_upgrades(path);
        second_connection other(env);
        const short_lock_wait wait;
        const QByteArray before = file_bytes(env.database_file());
        upgrade_display display;
        bool reading = false;
        // The display's set_maximum hook is called once the upgrade is under way. It opens a
        // transaction on the other connection and reads inside it, so the file is held for reading
        // before any step can finish writing.
        display.set_maximum = [&other, &reading](int) {
            other.execute(QStringLiteral("BEGIN"));
            other.execute(QStringLiteral("SELECT COUNT(*) FROM Preferences"));
            reading = true;
        };
        QString completion;
        bool passed_on = false;
        // The busy failure must come out of upgrade_now as a run_time_error that is_database_busy
        // recognises, rather than be shown or swallowed.
        try {
            upgrade_now(display, completion);
        } catch (const run_time_error& error) {
            passed_on = is_database_busy(error);
        }
        // The reader is rolled back before the checks. A failing QVERIFY returns at once and would
        // otherwise leave the other connection's transaction open.
        if (reading)
            other.execute(QStringLiteral("ROLLBACK"));
        QVERIFY(reading);
        QVERIFY(passed_on);
        CORVANE_VERIFY_BOXES(env);
        // The version stays at 10.040 and the bytes are unchanged, which shows that every step was
        // rolled back.
        QCOMPARE(g_database_version, QStringLiteral("10.040"));
        QCOMPARE(file_bytes(env.database_file()), before);
    }

    void nothing_pending_stops_asking() {
        test_environment env;
        g_home_directory = env.home();
        make_old_program_database();
        make_upgrade_database(upgrade_database_path_for(env), standard_upgrade_steps());
        // Both steps are already marked done, so nothing is pending although the open version is
        // below the required one.
        run(QStringLiteral(
            "INSERT INTO upgrade VALUES (1, '10.040', '10.050', 1), (2, '10.050', '10.053', 1)"));
        recording_window window;
        env.boxes().expect(question, mb_yes);
        env.boxes().expect(
            QStringLiteral("Please contact Kaso Customer Support. The Corvane database requires an upgrade, "
                           "however the upgrade information is not available."));
        database_version_check_tick(window);
        // This case stops the timer but does not close the program, and the open version stays at
        // 10.040.
        QCOMPARE(window.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("stop")}));
        QCOMPARE(g_database_version, QStringLiteral("10.040"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_file_that_is_no_upgrade_database_is_named() {
        test_environment env;
        g_home_directory = env.home();
        make_old_program_database();
        const QString path = upgrade_database_path_for(env);
        // QFile does not create missing folders, so the upgrade folder is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text at the upgrade path: the file exists, but it cannot be opened as a database,
        // so it is named as unusable rather than reported as absent.
        file.write(
            "not a database at all, but long enough to be read as one ...............................");
        file.close();
        recording_window window;
        env.boxes().expect(question, mb_yes);
        env.boxes().expect(QStringLiteral("The file '") + path +
                           QStringLiteral("' cannot be used to upgrade"));
        env.boxes().expect(QStringLiteral(
            "The file required to upgrade the Corvane database (corvanedatabaseupgrade.kdb) is missing."));
        database_version_check_tick(window);
        QCOMPARE(window.calls,
                 (QStringList{QStringLiteral("hide"), QStringLiteral("stop"), QStringLiteral("close")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_tick_during_an_open_tick_does_nothing() {
        test_environment env;
        g_database_version = QStringLiteral("10.040");
        recording_window window;
        recording_window inner;
        // The inner tick runs while the outer one is showing the location window. It must record
        // nothing, so a tick that starts during another tick has no effect.
        window.location = [&inner] { database_version_check_tick(inner); };
        env.boxes().expect(question, mb_no);
        database_version_check_tick(window);
        QVERIFY(inner.calls.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

private:
    // The default upgrade file path under the test home, as upgrade_file_in builds it. The tests
    // create the file there, or name it in the expected boxes.
    static QString upgrade_database_path_for(const test_environment& env) {
        return upgrade_file_in(env.home());
    }
};

CORVANE_TEST_GUILESS_MAIN(test_database_location)

} // namespace
} // namespace test_database_location_file

#include "test_database_location.moc"
