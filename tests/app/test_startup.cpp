/*
 * Tests the program's start sequence against a temporary home folder. Each case builds a `start`,
 * which clears the globals that run_startup_sequence fills, points the program folder at the test
 * home and installs a window layer that records its calls. The case then runs the whole sequence,
 * or one step of it, and checks the outcome, the window calls in order, the globals, the stored
 * settings and the log lines. Message boxes the code should show are queued beforehand with expect
 * and checked by CORVANE_VERIFY_BOXES; file picks and picker answers are queued the same way.
 * Several cases first alter the shipped database through a separately named connection and close
 * it, so the sequence opens the file itself.
 */
#include "app/app_windows.h"
#include "app/database_session.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "app/startup.h"
#include "app/versions.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "support/recording_windows.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::log_lines;
using corvane::test::recording_windows;
using corvane::test::scoped_app_windows;
using corvane::test::test_environment;

namespace test_startup_file {
namespace {

// A start of the program whose folder is the test's application folder, with the shipped
// database in place but not yet open.
struct start {
    // Declared first, so the home folder and its database exist before the constructor body runs,
    // and they are destroyed last.
    test_environment env;
    recording_windows windows;
    // Holds the address of windows, which is declared above it; members are built in declaration
    // order and destroyed in reverse, so the recorder is built before it is installed and outlives
    // its installation.
    scoped_app_windows installed{&windows};
    // Closes any database an earlier case left open and empties every global the sequence sets, so
    // each case starts as a fresh process would; the program folder set last is what lets a normal
    // start find its home without asking.
    explicit start(database_kind kind = database_kind::empty) : env(kind) {
        db::close_database();
        g_home_directory.clear();
        g_application_version.clear();
        g_required_database_version.clear();
        g_database_version.clear();
        g_database_connection = database_connection_record();
        set_program_folder(env.home());
    }
    // The body runs before the members are destroyed, so the database is closed while the
    // environment's files still exist; clearing the program folder keeps it from leaking into the
    // next case.
    ~start() {
        db::close_database();
        set_program_folder(QString());
    }
    // Takes the home explicitly because a start that never finds its folder writes its log
    // elsewhere, as in the case without a folder.
    QStringList log(const QString& home) const {
        return log_lines(home + QStringLiteral("corvanelog/corvane.log"));
    }
    QStringList log() const { return log(env.home()); }
    // The application folder is stored under a key built from the application version, not the
    // database version.
    QString stored_folder() const {
        return get_setting(QStringLiteral("corvane_10.0514"), QStringLiteral("application"),
                           QStringLiteral("applicationlocation"));
    }
};

// Every line written by the database open step starts with this prefix, so those lines can be
// filtered out or matched by position.
const QString open_prefix = QStringLiteral("open_corvane_database\t");
const QString folder_question = QStringLiteral(
    "Corvane cannot find the primary directory of the Corvane application (corvane.exe) for the version "
    "of Corvane that you are using.\r\n\r\nClick [OK] to find the corvane.exe file, or click [Cancel] "
    "to close the Corvane application.");

// Keeps the other lines in order, so a comparison checks the sequence's own lines independently of
// the open step's lines.
QStringList without_open_lines(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines)
        if (!line.startsWith(open_prefix))
            result << line;
    return result;
}

class test_startup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_normal_start_logs_and_shows_its_windows_in_order() {
        start s;
        QCOMPARE(run_startup_sequence(), startup_outcome::started);
        CORVANE_VERIFY_BOXES(s.env);
        // The window is minimised before the splash and again before the main window, and it is
        // maximised only after the main window is shown.
        QCOMPARE(s.windows.calls, (QStringList{QStringLiteral("minimise"), QStringLiteral("splash"),
                                               QStringLiteral("minimise"), QStringLiteral("main window"),
                                               QStringLiteral("maximise")}));
        // The database connection must already be open at the moment the main window is shown.
        QVERIFY(s.windows.connected_at_main_window);
        QCOMPARE(g_home_directory, s.env.home());
        QCOMPARE(g_application_version, QStringLiteral("10.0514"));
        QCOMPARE(g_required_database_version, QStringLiteral("10.053"));
        QCOMPARE(g_database_version, QStringLiteral("10.053"));
        QVERIFY(g_database_connection.demo_database_combo_ready);
        QVERIFY(g_database_connection.show_demo_database); // shipped as -1
        QCOMPARE(g_help_file, s.env.home() + QStringLiteral("corvanehelp/CORVANE.HLP"));
        QCOMPARE(s.stored_folder(), s.env.home());

        const QStringList lines = s.log();
        // 24 is the 18 lines listed below plus the six lines of the open step.
        QCOMPARE(lines.size(), 24);
        QCOMPARE(without_open_lines(lines),
                 (QStringList{QString(32, u'-'), QStringLiteral("Starting Corvane."),
                              QStringLiteral("Application version nr is: 10.0514"),
                              QStringLiteral("Application database version nr is :10.053"),
                              QStringLiteral("Calling 'main_corvane_frm.setup_form'."),
                              QStringLiteral("Calling 'setup_corvane_helpfile'."),
                              QStringLiteral("Opening the Corvane database."),
                              QStringLiteral("Successfully opened the Corvane database."),
                              QStringLiteral("Current actual Corvane database version nr is: 10.053"),
                              QStringLiteral("Calling the splash screen."),
                              QStringLiteral("Successfully displayed the Corvane splash screen."),
                              QStringLiteral("title_frm\tRecording Startup."),
                              QStringLiteral("title_frm\tRecorded Startup."),
                              QStringLiteral("Calling 'setup security permissions'."),
                              QStringLiteral("Successfully setup security permissions."),
                              QStringLiteral("main_container_frm\tOpening main_corvane_frm."),
                              QStringLiteral("Corvane Started."), QString(42, u'-')}));
        // Opening the database writes its six lines between "Opening" and "Successfully opened".
        QCOMPARE(lines.indexOf(QStringLiteral("Opening the Corvane database.")), 6);
        // With "Opening" at index 6, the open step's six lines fill indexes 7 to 12, so its first
        // line is at 7 and its last, the saved location, is at 12, just before "Successfully
        // opened" at 13.
        QCOMPARE(lines.at(7), open_prefix + QStringLiteral("Database open attempt count: 1"));
        QCOMPARE(lines.at(12), open_prefix + QStringLiteral("Saved current Corvane database location as : ") +
                                   s.env.database_file());
        // Recording the start sets the startup preference to 0, which is what keeps later starts
        // from recording again.
        QCOMPARE(get_user_preference(QStringLiteral("startup")), 0);
    }

    // The shipped database already carries the application version, so the first start runs no
    // update either; on the second start the startup preference is 0, so nothing is recorded.
    void later_starts_neither_record_nor_rewrite() {
        start s;
        QCOMPARE(run_startup_sequence(), startup_outcome::started);
        const qsizetype first_run = s.log().size();
        QCOMPARE(run_startup_sequence(), startup_outcome::started);
        CORVANE_VERIFY_BOXES(s.env);
        const QStringList second = s.log().mid(first_run);
        QVERIFY(!second.contains(QStringLiteral("title_frm\tRecording Startup.")));
        QVERIFY(!second.contains(QStringLiteral("Calling 'update_application_version_nr'.")));
        // 22 is the 24 lines of a first start minus the two recording lines.
        QCOMPARE(second.size(), 22);
    }

    // The row is changed through a connection named "updater", which is closed before the start so
    // that the sequence opens the file under its own connection.
    void an_older_application_version_row_is_brought_up_to_date() {
        start s;
        db::open_database(s.env.database_file(), QStringLiteral("updater"));
        db::execute(QStringLiteral("UPDATE Preferences SET Description = '10.0400' WHERE Preference_Name = "
                                   "'application_version'"),
                    {}, {}, QStringLiteral("updater"));
        db::close_database(QStringLiteral("updater"));
        QCOMPARE(run_startup_sequence(), startup_outcome::started);
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(get_application_version_nr(), QStringLiteral("10.0514"));
        const QStringList lines = s.log();
        // The update runs right after the actual database version is logged and is followed by its
        // success line.
        const qsizetype at = lines.indexOf(QStringLiteral("Calling 'update_application_version_nr'."));
        QVERIFY(at > 0);
        QCOMPARE(lines.at(at - 1), QStringLiteral("Current actual Corvane database version nr is: 10.053"));
        QCOMPARE(lines.at(at + 1), QStringLiteral("Successfully update the Corvane database version."));
    }

    // A database of a newer version is refused by the version check once the main window runs;
    // the start on the way there writes nothing into it (no application version, no start record).
    void a_newer_database_is_not_written_at_start() {
        start s;
        db::open_database(s.env.database_file(), QStringLiteral("updater"));
        db::execute(QStringLiteral("UPDATE Preferences SET Description = '10.999' WHERE Preference_Name = "
                                   "'database_version'"),
                    {}, {}, QStringLiteral("updater"));
        db::execute(QStringLiteral("UPDATE Preferences SET Description = '10.9990' WHERE Preference_Name = "
                                   "'application_version'"),
                    {}, {}, QStringLiteral("updater"));
        db::close_database(QStringLiteral("updater"));
        // Reads the whole file, or gives an empty array if it cannot be opened; comparing the
        // bytes before and after shows that the start wrote nothing anywhere in the file, not just
        // in the preference rows.
        const auto bytes = [&s] {
            QFile file(s.env.database_file());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        QCOMPARE(run_startup_sequence(), startup_outcome::started);
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(g_database_version, QStringLiteral("10.999"));
        QCOMPARE(get_application_version_nr(), QStringLiteral("10.9990"));
        QVERIFY(!s.log().contains(QStringLiteral("title_frm\tRecording Startup.")));
        QCOMPARE(bytes(), before);
    }

    // Without the row the versions never match: every start runs the update, which changes nothing.
    void without_an_application_version_row_every_start_runs_the_update() {
        start s;
        db::open_database(s.env.database_file(), QStringLiteral("updater"));
        db::execute(QStringLiteral("DELETE FROM Preferences WHERE Preference_Name = 'application_version'"),
                    {}, {}, QStringLiteral("updater"));
        db::close_database(QStringLiteral("updater"));
        QCOMPARE(run_startup_sequence(), startup_outcome::started);
        QCOMPARE(run_startup_sequence(), startup_outcome::started);
        CORVANE_VERIFY_BOXES(s.env);
        const QStringList lines = s.log();
        QCOMPARE(lines.count(QStringLiteral("Calling 'update_application_version_nr'.")), 2);
        QCOMPARE(lines.count(QStringLiteral("Successfully update the Corvane database version.")), 2);
        QCOMPARE(get_application_version_nr(), QString());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Preferences"
                                           " WHERE Preference_Name = 'application_version'"))
                     .toInt(),
                 0);
    }

    // Two answers to the error box: Cancel gives up at once, while Yes opens the picker, which has
    // no answer queued here.
    void a_missing_database_leaves_the_container_empty_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("the user gives up") << int(mb_cancel);
        QTest::newRow("the picker is cancelled") << int(mb_yes);
    }
    // Whichever answer is given, the start ends with no database, a final OK-only box, no file
    // created at the old path, no connection and no splash.
    void a_missing_database_leaves_the_container_empty() {
        QFETCH(int, answer);
        start s;
        QVERIFY(QFile::remove(s.env.database_file()));
        s.env.boxes().expect(QStringLiteral("Error opening Corvane database at '") + s.env.database_file(),
                             answer);
        s.env.boxes().expect(
            QStringLiteral("Could not locate the local Corvane database. Please contact Kaso at ") +
            support_web_address);
        QCOMPARE(run_startup_sequence(), startup_outcome::no_database);
        CORVANE_VERIFY_BOXES(s.env);
        // The last box shown is the one telling the user that no local database could be found.
        QCOMPARE(s.env.boxes().shown().last().style, int(mb_ok_only));
        QStringList expected{QStringLiteral("minimise")};
        if (answer == mb_yes)
            expected << QStringLiteral("picker");
        QCOMPARE(s.windows.calls, expected);
        QVERIFY(!QFile::exists(s.env.database_file()));
        QVERIFY(!g_database_connection.connected);
        QVERIFY(
            s.log().contains(open_prefix + QStringLiteral("Error message is : Error #  3001 was generated")));
        QVERIFY(!s.log().contains(QStringLiteral("Calling the splash screen.")));
    }

    // The database is moved to a subfolder; answering Yes and queuing that path lets the picker
    // return it, and the start then goes on to the main window.
    void a_missing_database_can_be_located() {
        start s;
        const QString other = s.env.home() + QStringLiteral("shared/roster.kdb");
        QDir(s.env.home()).mkpath(QStringLiteral("shared"));
        QVERIFY(QFile::rename(s.env.database_file(), other));
        s.env.boxes().expect(QStringLiteral("Error opening Corvane database at '"), mb_yes);
        s.windows.picker_answers << other;
        QCOMPARE(run_startup_sequence(), startup_outcome::started);
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(db::database_path(), other);
        // The new location is stored under a key built from the database version, not the
        // application version.
        QCOMPARE(get_setting(QStringLiteral("corvane_10.053"), QStringLiteral("database"),
                             QStringLiteral("databaselocation")),
                 other);
        QVERIFY(s.windows.calls.contains(QStringLiteral("main window")));
    }

    // When the program folder is known, it replaces a different stored folder, and the required
    // database version passed in is kept as given.
    void the_program_folder_overwrites_the_stored_folder() {
        start s;
        save_setting(QStringLiteral("corvane_10.0514"), QStringLiteral("application"),
                     QStringLiteral("applicationlocation"), QStringLiteral("/somewhere/else/"));
        QVERIFY(establish_application_location(QStringLiteral("10.0514"), QStringLiteral("10.053")));
        QCOMPARE(g_home_directory, s.env.home());
        QCOMPARE(s.stored_folder(), s.env.home());
        QCOMPARE(kept_required_database_version(), QStringLiteral("10.053"));
        CORVANE_VERIFY_BOXES(s.env);
    }

    // The program folder is an empty temporary folder, so the stored folder is taken as it stands,
    // without checking that it exists.
    void the_stored_folder_is_taken_as_stored() {
        start s;
        QTemporaryDir program;
        set_program_folder(program.path());
        save_setting(QStringLiteral("corvane_10.0514"), QStringLiteral("application"),
                     QStringLiteral("applicationlocation"), QStringLiteral("/no/longer/there/"));
        QVERIFY(establish_application_location(QStringLiteral("10.0514"), QStringLiteral("10.053")));
        QCOMPARE(g_home_directory, QStringLiteral("/no/longer/there/"));
        // The folder and file globals hold names relative to the home; they are not joined with
        // it.
        QCOMPARE(g_database_folder, QStringLiteral("corvanedatabase/"));
        QCOMPARE(g_backup_folder, QStringLiteral("corvanedatabase/backup/"));
        QCOMPARE(g_log_file, QStringLiteral("corvane.log"));
        QCOMPARE(g_database_file, QStringLiteral("roster.kdb"));
        CORVANE_VERIFY_BOXES(s.env);
    }

    // With no stored folder and a program folder that has no corvane.exe, the user agrees to look
    // for it, and the folder of the picked file becomes the home and is stored.
    void the_user_points_at_the_program_file() {
        start s;
        QTemporaryDir program;
        set_program_folder(program.path());
        const QString picked = s.env.home() + QStringLiteral("corvane");
        QFile file(picked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        s.env.boxes().expect(folder_question, mb_ok);
        s.env.boxes().expect(
            QStringLiteral("Cannot find the file:\r\n\r\n") + program.path() +
                QStringLiteral("/corvane.exe\r\n\r\nPlease click [OK] to manually locate the file or "
                               "[Cancel] to abort."),
            mb_ok);
        s.env.file_picks().answer(picked);
        QVERIFY(establish_application_location(QStringLiteral("10.0514"), QStringLiteral("10.053")));
        CORVANE_VERIFY_BOXES(s.env);
        // The folder question offers OK and Cancel with an exclamation icon.
        QCOMPARE(s.env.boxes().shown().first().style, int(mb_ok_cancel | mb_exclamation));
        QCOMPARE(g_home_directory, s.env.home());
        QCOMPARE(s.stored_folder(), s.env.home());
    }

    // The start can end at three points: Cancel at the folder question, Cancel at locate_file's
    // question, or an empty file pick after two OKs.
    void without_a_folder_the_program_ends_after_one_log_line_data() {
        QTest::addColumn<QList<int>>("answers"); // the folder question, then locate_file's question
        QTest::addColumn<bool>("pick_cancelled");
        QTest::newRow("Cancel at the first box") << QList<int>{mb_cancel} << false;
        QTest::newRow("Cancel at the second box") << QList<int>{mb_ok, mb_cancel} << false;
        QTest::newRow("file dialog cancelled") << QList<int>{mb_ok, mb_ok} << true;
    }
    void without_a_folder_the_program_ends_after_one_log_line() {
        QFETCH(QList<int>, answers);
        QFETCH(bool, pick_cancelled);
        start s;
        QTemporaryDir program;
        set_program_folder(program.path());
        for (int answer : answers)
            s.env.boxes().expect(QString(), answer);
        if (pick_cancelled)
            s.env.file_picks().answer(QString());
        // The only log line is written relative to the current folder, so the current folder is
        // moved into the program folder and then read back there.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(program.path()));
        const startup_outcome outcome = run_startup_sequence();
        // Restored before any comparison, because a failing QCOMPARE returns from the function and
        // would leave the current folder changed for the cases that follow.
        QDir::setCurrent(previous);
        QCOMPARE(outcome, startup_outcome::no_application_folder);
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(s.env.boxes().shown().first().text, folder_question);
        QCOMPARE(s.windows.calls, (QStringList{QStringLiteral("minimise"), QStringLiteral("unload")}));
        QCOMPARE(g_home_directory, QString());
        QCOMPARE(s.stored_folder(), QString());
        QCOMPARE(s.log(program.path() + u'/'),
                 QStringList{QStringLiteral(
                     "Exiting Corvane-Couldn't locate home directory/establish initial variables.")});
    }

    // Renaming the column keeps the Preferences table, so the file is still accepted at the open,
    // but the first read of a preference description fails.
    void a_run_time_error_stops_the_sequence_quietly_after_its_log_line() {
        start s;
        db::open_database(s.env.database_file(), QStringLiteral("breaker"));
        // The table stays (a file without it is no Corvane database and is refused at the open);
        // its column is gone.
        db::execute(QStringLiteral("ALTER TABLE Preferences RENAME COLUMN Description TO Gone"), {}, {},
                    QStringLiteral("breaker"));
        db::close_database(QStringLiteral("breaker"));
        s.env.boxes().expect(QStringLiteral("Error: get_preference_description_by_name_number"));
        QCOMPARE(run_startup_sequence(), startup_outcome::failed);
        CORVANE_VERIFY_BOXES(s.env);
        // The sequence stops after the first minimise and shows neither the splash nor the main
        // window.
        QCOMPARE(s.windows.calls, QStringList{QStringLiteral("minimise")});
        QCOMPARE(s.log().last(), QStringLiteral("main_corvane_frm\tExiting Corvane Unsuccessfully."));
    }

    // Another planner keeps the file past the wait as the program starts: one box says so in words,
    // without the file's path or the engine's text, and that no database is open (the container
    // stays empty); no other file is offered, for this one is no failure to find.
    void a_busy_database_is_told_in_words() {
        start s;
        test::second_connection other(s.env);
        const test::short_lock_wait wait;
        const QString told = database_busy_text(QStringLiteral(
            "Corvane could not open it, so no database is open; close Corvane and start it again."));
        s.env.boxes().expect(told);
        {
            test::exclusive_lock lock(other);
            lock.take();
            QCOMPARE(run_startup_sequence(), startup_outcome::no_database);
        }
        CORVANE_VERIFY_BOXES(s.env);
        // Exactly one box is shown, and it carries the busy text and nothing else.
        QCOMPARE(s.env.boxes().texts(), QStringList{told});
        QCOMPARE(s.windows.calls, QStringList{QStringLiteral("minimise")});
        QVERIFY(!g_database_connection.connected);
        QVERIFY(!db::is_open());
    }

    // Calls record_startup directly, so the home, the folder globals and the database are set up
    // by hand instead of by the sequence.
    void record_startup_only_while_the_preference_is_set() {
        start s;
        g_home_directory = s.env.home();
        set_folder_globals();
        db::open_database(s.env.database_file());
        record_startup();
        QCOMPARE(get_user_preference(QStringLiteral("startup")), 0);
        QCOMPARE(s.log(), (QStringList{QStringLiteral("title_frm\tRecording Startup."),
                                       QStringLiteral("title_frm\tRecorded Startup.")}));
        // The preference is now 0, so this call logs nothing.
        record_startup();
        QCOMPARE(s.log().size(), 2);
        // A NULL preference number also stops recording.
        db::execute(QStringLiteral(
            "UPDATE User_Preferences SET Preference_Nr = NULL WHERE Preference_Type = 'startup'"));
        record_startup();
        QCOMPARE(s.log().size(), 2);
        CORVANE_VERIFY_BOXES(s.env);
    }
};

// Runs the test class without creating a GUI application object.
CORVANE_TEST_GUILESS_MAIN(test_startup)

} // namespace
} // namespace test_startup_file

#include "test_startup.moc"
