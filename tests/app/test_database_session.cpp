/*
 * Tests opening the database at start-up, switching to another location, checking a candidate
 * file's version, and the daily backup taken on close together with its pruning. Each test builds
 * a session: a test environment with an empty database, recording windows in place of the real
 * ones, the folder and version globals set, and the main connection closed, so that
 * open_corvane_database starts from nothing. Message boxes are scripted with expect(text prefix,
 * answer) before the call, and the answers for the file picker are queued in recording_windows.
 * The checks read the settings store, the log without its time stamps, the database_backup table
 * and the backup folder.
 */
#include "app/app_windows.h"
#include "app/database_backup.h"
#include "app/database_session.h"
#include "app/folders.h"
#include "app/versions.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "support/recording_windows.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::log_lines;
using corvane::test::recording_windows;
using corvane::test::scoped_app_windows;
using corvane::test::test_environment;

namespace test_database_session_file {
namespace {

// A session as start-up leaves it, with the main connection closed.
struct session {
    // Members are built in this order and destroyed in reverse. installed holds a pointer to
    // windows, so it goes away before windows does.
    test_environment env;
    recording_windows windows;
    scoped_app_windows installed{&windows};
    explicit session(const QDateTime& now = test_environment::default_now())
        : env(database_kind::empty, now) {
        // The globals point at this environment's home before anything reads them.
        g_home_directory = env.home();
        set_folder_globals();
        g_required_database_version = required_database_version_text;
        // The global and the kept copy are both set to the required version, so a database file
        // made with "10.053" counts as current.
        keep_required_database_version(required_database_version_text);
        // Resetting the connection record and closing the database make every test open through
        // open_corvane_database itself.
        g_database_connection = database_connection_record();
        db::close_database();
    }

    // The location saved under the versioned settings key after a successful open; empty when none
    // was saved.
    QString stored_location() const {
        return get_setting(QStringLiteral("corvane_10.053"), QStringLiteral("database"),
                           QStringLiteral("databaselocation"));
    }
    // The log's lines without their time stamps.
    QStringList log() const { return log_lines(log_file_path()); }
};

QString open_line(const QString& text) {
    return QStringLiteral("open_corvane_database\t") + text;
}

// Builds an empty database file and sets its database_version preference. A null version deletes
// that row instead, which gives a file with no version at all.
void make_database(const QString& path, const QString& version) {
    test_environment::build_database_file(path, database_kind::empty);
    db::open_database(path, QStringLiteral("maker"));
    if (version.isNull())
        db::execute(QStringLiteral("DELETE FROM Preferences WHERE Preference_Name = 'database_version'"), {},
                    {}, QStringLiteral("maker"));
    else
        db::execute(QStringLiteral(
                        "UPDATE Preferences SET Description = :v WHERE Preference_Name = 'database_version'"),
                    {{QStringLiteral(":v"), version}}, {}, QStringLiteral("maker"));
    db::close_database(QStringLiteral("maker"));
}

// Marks a database file so that a copy of it can be recognised.
void mark(const QString& path, const QString& marker) {
    // Works on its own named connection, apart from the main one.
    db::open_database(path, QStringLiteral("marker"));
    db::execute(QStringLiteral(
                    "UPDATE Preferences SET Description = :m WHERE Preference_Name = 'application_version'"),
                {{QStringLiteral(":m"), marker}}, {}, QStringLiteral("marker"));
    db::close_database(QStringLiteral("marker"));
}

// Reads back the value that mark wrote, to tell which file a backup copied.
QString marker_of(const QString& path) {
    db::open_database(path, QStringLiteral("marker"));
    const QString marker = db::scalar(QStringLiteral("SELECT Description FROM Preferences"
                                                     " WHERE Preference_Name = 'application_version'"),
                                      {}, {}, QStringLiteral("marker"))
                               .toString();
    db::close_database(QStringLiteral("marker"));
    return marker;
}

// Each row becomes "date file-name", ordered by date and then by insertion. Only the file's name
// is kept, so a row matches whatever folder it names.
QStringList backup_rows() {
    QStringList rows;
    db::query q(
        QStringLiteral("SELECT \"date\", filename_location FROM database_backup ORDER BY \"date\", rowid"));
    q.exec();
    while (q.next())
        rows << q.value(0).toString() + u' ' + QFileInfo(q.value(1).toString()).fileName();
    return rows;
}

// Dated copies differ only in their trailing digits, so sorting by name also sorts them by date.
QStringList backup_files(const QString& home) {
    return QDir(home + QStringLiteral("corvanedatabase/backup")).entryList(QDir::Files, QDir::Name);
}

// The start of the question asked when a database cannot be opened; the expectations match it as a
// prefix.
const QString question_text = QStringLiteral("Error opening Corvane database at '");

class test_database_session : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With no stored location, the first open uses the default file, saves it under the versioned
    // settings key and records the database version under the application key. The log shows each
    // step in this order.
    void opens_the_default_file_and_saves_its_location() {
        session s;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        const QString path = s.env.database_file();
        QVERIFY(g_database_connection.connected);
        QCOMPARE(g_database_connection.database_path, path);
        QCOMPARE(db::database_path(), path);
        QVERIFY(g_database_connection.ado_connection_string.endsWith(QStringLiteral("Data Source=") + path));
        QCOMPARE(s.stored_location(), path);
        QCOMPARE(get_setting(QStringLiteral("corvane"), QStringLiteral("application"),
                             QStringLiteral("databaseversion")),
                 QStringLiteral("10.053"));
        QCOMPARE(
            s.log(),
            (QStringList{open_line(QStringLiteral("Database open attempt count: 1")),
                         open_line(QStringLiteral("Set default database location as: ") + path),
                         open_line(QStringLiteral("Stored Database location in Registry is: ") + path),
                         open_line(QStringLiteral("Attempting to open the Corvane database")),
                         open_line(QStringLiteral("Successfully opened the Corvane database")),
                         open_line(QStringLiteral("Saved current Corvane database location as : ") + path)}));
        CORVANE_VERIFY_BOXES(s.env);
    }

    // A location saved before the open is used instead of the default file.
    void the_stored_location_wins_over_the_default() {
        session s;
        const QString sample = s.env.home() + QStringLiteral("corvanedatabase/other.kdb");
        make_database(sample, QStringLiteral("10.053"));
        save_setting(QStringLiteral("corvane_10.053"), QStringLiteral("database"),
                     QStringLiteral("databaselocation"), sample);
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        QCOMPARE(db::database_path(), sample);
        QCOMPARE(g_database_connection.database_path, sample);
        CORVANE_VERIFY_BOXES(s.env);
    }

    // With save set to false, the path the caller gives is opened but not stored, and the log
    // names it as the location.
    void without_save_the_location_is_not_stored() {
        session s;
        const QString other = s.env.home() + QStringLiteral("corvanedatabase/other.kdb");
        make_database(other, QStringLiteral("10.053"));
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053"), other, false));
        QCOMPARE(db::database_path(), other);
        QCOMPARE(s.stored_location(), QString());
        QVERIFY(s.log().contains(open_line(QStringLiteral("Database location/name is: ") + other)));
        CORVANE_VERIFY_BOXES(s.env);
    }

    void a_missing_file_is_never_created_and_the_user_decides_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("boxes");
        // Cancel ends at the question. No adds the box with the system error. Yes opens the
        // picker, and since no picker answer is queued it comes back without one, so only the
        // question is shown.
        QTest::newRow("Cancel") << int(mb_cancel) << 1;
        QTest::newRow("No shows the system error") << int(mb_no) << 2;
        QTest::newRow("Yes, then the picker cancelled") << int(mb_yes) << 1;
    }
    void a_missing_file_is_never_created_and_the_user_decides() {
        QFETCH(int, answer);
        QFETCH(int, boxes);
        session s;
        const QString path = s.env.database_file();
        QVERIFY(QFile::remove(path));
        // The question must name the missing path; it is checked below to offer Yes, No and
        // Cancel.
        s.env.boxes().expect(question_text + path + QStringLiteral("'\r\n\r\nPress [Yes]"), answer);
        if (answer == mb_no)
            s.env.boxes().expect(QStringLiteral("Error #  3001 was generated\r\n by open_database\r\n"));
        // The connection is marked open beforehand, to show that a failed open clears the mark.
        g_database_connection.connected = true;
        QVERIFY(!open_corvane_database(1, QStringLiteral("10.053")));
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(s.env.boxes().shown().size(), boxes);
        QCOMPARE(s.env.boxes().shown().first().style, int(mb_yes_no_cancel));
        QVERIFY(!g_database_connection.connected);
        // The failed open must not leave a new empty file at the path.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!db::is_open());
        // Only the Yes answer opens the picker.
        QCOMPARE(s.windows.picker_captions.size(), answer == mb_yes ? 1 : 0);
        const QStringList log = s.log();
        QVERIFY(
            log.contains(open_line(QStringLiteral("Error Opening the Corvane database. Attempt count : 1"))));
        // The system error text keeps its own line breaks in the log.
        const qsizetype at =
            log.indexOf(open_line(QStringLiteral("Error message is : Error #  3001 was generated")));
        QVERIFY(at > 0);
        // The second line of the system error is logged as a line of its own, without the tag, and
        // the line after it names the path.
        QCOMPARE(log.value(at + 1), QStringLiteral(" by open_database"));
        QVERIFY(log.value(at + 2).contains(path));
    }

    // Answering Yes and picking a file that opens counts a second attempt, and the picked file
    // becomes the stored location.
    void a_picked_file_that_opens_becomes_the_stored_location() {
        session s;
        const QString other = s.env.home() + QStringLiteral("elsewhere.kdb");
        make_database(other, QStringLiteral("10.053"));
        QVERIFY(QFile::remove(s.env.database_file()));
        s.env.boxes().expect(question_text, mb_yes);
        s.windows.picker_answers << other;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        // The picker gets its title, its label and its button caption in this order.
        QCOMPARE(s.windows.picker_captions.first(),
                 (QStringList{QStringLiteral("Corvane Database Location"),
                              QStringLiteral("Corvane Database Location :"),
                              QStringLiteral("&Select Database Location")}));
        QCOMPARE(db::database_path(), other);
        QCOMPARE(s.stored_location(), other);
        QVERIFY(g_database_connection.connected);
        QVERIFY(s.log().contains(open_line(QStringLiteral("Database open attempt count: 2"))));
        CORVANE_VERIFY_BOXES(s.env);
    }

    // Nine Yes answers with nine missing picks use up the attempts. The tenth attempt is logged as
    // the last line, and no tenth question is asked.
    void retries_end_after_nine_questions() {
        session s;
        QVERIFY(QFile::remove(s.env.database_file()));
        for (int i = 1; i <= 9; ++i) {
            s.env.boxes().expect(question_text, mb_yes);
            s.windows.picker_answers << s.env.home() + QStringLiteral("missing%1.kdb").arg(i);
        }
        QVERIFY(!open_corvane_database(1, QStringLiteral("10.053")));
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(s.env.boxes().shown().size(), 9);
        // The picked path shows in the next question.
        QVERIFY(s.env.boxes().shown().at(1).text.contains(s.env.home() + QStringLiteral("missing1.kdb")));
        QCOMPARE(s.log().last(), open_line(QStringLiteral("Database open attempt count: 10")));
        QVERIFY(!g_database_connection.connected);
    }

    // A file that SQLite opens without complaint but that holds none of the program's tables is
    // refused as a file that cannot be opened: it is not stored as the location, and stays as it was.
    void a_file_that_is_no_database_is_refused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("system_error");
        // Cancel ends at the question. With No, a second box follows: the system error, whose tail
        // says why the file was refused.
        QTest::newRow("text") << QStringLiteral("text") << int(mb_cancel) << QString();
        QTest::newRow("empty file") << QStringLiteral("empty") << int(mb_cancel) << QString();
        QTest::newRow("empty file, the error shown")
            << QStringLiteral("empty") << int(mb_no) << QStringLiteral(" is not a Corvane database.");
        QTest::newRow("another program's database")
            << QStringLiteral("foreign") << int(mb_no) << QStringLiteral(" is not a Corvane database.");
    }
    void a_file_that_is_no_database_is_refused() {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        QFETCH(QString, system_error);
        session s;
        const QString path = s.env.home() + QStringLiteral("notes.kdb");
        // The foreign file is a real SQLite database whose only table is not one of the program's.
        if (kind == QStringLiteral("foreign")) {
            db::create_database(path, QStringLiteral("foreign"));
            db::execute(QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, line TEXT)"), {}, {},
                        QStringLiteral("foreign"));
            db::close_database(QStringLiteral("foreign"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QStringLiteral("text"))
                file.write("This is not a database file, just text that happens to sit here.\n");
        }
        // The file's bytes before the open, to show that the refused open changed nothing in it.
        QByteArray before;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }
        s.env.boxes().expect(question_text + path, answer);
        if (!system_error.isEmpty())
            s.env.boxes().expect(
                QStringLiteral("Error #  3001 was generated\r\n by open_database\r\nThe file ") + path +
                system_error);
        // The caller's path is the one tried, and the question names it.
        QVERIFY(!open_corvane_database(1, QStringLiteral("10.053"), path));
        CORVANE_VERIFY_BOXES(s.env);
        QVERIFY(!g_database_connection.connected);
        QVERIFY(!db::is_open());
        QVERIFY(s.stored_location() != path);
        QVERIFY(!s.log().contains(open_line(QStringLiteral("Successfully opened the Corvane database"))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void check_database_location_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("found");
        // Each row gives the version written into the file, the expected answer, whether the file
        // opened, and the version it reports. "10.0530" passes, so the check is not plain text
        // equality.
        QTest::newRow("right version")
            << QStringLiteral("10.053") << true << true << QStringLiteral("10.053");
        QTest::newRow("other version")
            << QStringLiteral("10.040") << false << true << QStringLiteral("10.040");
        QTest::newRow("the right version written longer")
            << QStringLiteral("10.0530") << true << true << QStringLiteral("10.0530");
        QTest::newRow("newer version")
            << QStringLiteral("10.999") << false << true << QStringLiteral("10.999");
        // A file without a version row opens but reports an empty version.
        QTest::newRow("no version row") << QStringLiteral("none") << false << true << QString();
        // A missing file is not opened, and the checks below show that it is not created either.
        QTest::newRow("missing file") << QStringLiteral("missing") << false << false << QString();
    }
    void check_database_location() {
        QFETCH(QString, kind);
        QFETCH(bool, expected);
        QFETCH(bool, opened);
        QFETCH(QString, found);
        session s;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        const QString path = s.env.home() + QStringLiteral("tested.kdb");
        if (kind != QStringLiteral("missing"))
            make_database(path, kind == QStringLiteral("none") ? QString() : kind);
        // Both out values start opposite to, or apart from, what the call should give, so the test
        // sees that the call sets them.
        bool was_opened = !opened;
        QString found_version = QStringLiteral("stale");
        QCOMPARE(corvane::check_database_location(path, was_opened, found_version), expected);
        QCOMPARE(was_opened, opened);
        QCOMPARE(found_version, found);
        // The session's own database is open again and answers.
        QCOMPARE(db::database_path(), s.env.database_file());
        QCOMPARE(get_database_version_nr(), QStringLiteral("10.053"));
        // The check leaves an existing file in place and creates no file where one was missing.
        QVERIFY(kind == QStringLiteral("missing") || QFile::exists(path));
        QVERIFY(kind != QStringLiteral("missing") || !QFile::exists(path));
        CORVANE_VERIFY_BOXES(s.env);
    }

    // Switching to a file of the current version opens it, stores it and tells the user so with an
    // information box.
    void change_database_location_switches_and_stores() {
        session s;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        const QString other =
            s.env.home() + QStringLiteral("corvanedatabase/corvane_evaluation_database.kdb");
        make_database(other, QStringLiteral("10.053"));
        s.env.boxes().expect(
            QStringLiteral("Successfully changed the database. You are now using the following "
                           "database:\r\n\r\n") +
            other);
        QVERIFY(change_database_location(other));
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(s.env.boxes().shown().first().style & mb_icon_mask, int(mb_information));
        QCOMPARE(db::database_path(), other);
        QCOMPARE(g_database_connection.database_path, other);
        QCOMPARE(s.stored_location(), other);
    }

    // A file of another version is refused with one box. The database that was open and the stored
    // location stay as they were.
    void change_to_another_version_keeps_the_previous_database() {
        session s;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        const QString other = s.env.home() + QStringLiteral("old.kdb");
        make_database(other, QStringLiteral("9.001"));
        s.env.boxes().expect(
            QStringLiteral("Corvane cannot locate a Corvane database at the specified location,\r\n"
                           "OR the database exists but is not the correct database version."));
        QVERIFY(!change_database_location(other));
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(db::database_path(), s.env.database_file());
        QCOMPARE(s.stored_location(), s.env.database_file());
    }

    // Closing copies the default file into the backup folder under a name dated with the clock's
    // day, registers the copy in database_backup and opens the database again.
    void backup_copies_registers_and_reopens() {
        session s(make_datetime(2007, 5, 21, 17, 45));
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        // Removes the backup folder, which is empty here, so the backup has to create it again.
        QDir(s.env.home()).rmdir(QStringLiteral("corvanedatabase/backup"));
        mark(s.env.database_file(), QStringLiteral("default file"));
        backup_database_on_close(QStringLiteral("10.053"));
        CORVANE_VERIFY_BOXES(s.env);
        // The copy's name is the database file's name followed by the year, month and day digits.
        const QString copy = s.env.home() + QStringLiteral("corvanedatabase/backup/roster.kdb.20070521");
        QCOMPARE(database_backup_path(QDate(2007, 5, 21)), copy);
        QVERIFY(QFile::exists(copy));
        QCOMPARE(marker_of(copy), QStringLiteral("default file"));
        QVERIFY(db::is_open());
        QVERIFY(g_database_connection.connected);
        QCOMPARE(db::database_path(), s.env.database_file());
        QCOMPARE(g_database_backup.date, QDate(2007, 5, 21));
        QCOMPARE(g_database_backup.filename_location, copy);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT \"date\" || '|' || filename_location FROM database_backup"))
                .toString(),
            QStringLiteral("2007-05-21 00:00:00|") + copy);
        QCOMPARE(backup_files(s.env.home()), QStringList{QStringLiteral("roster.kdb.20070521")});
    }

    // Two closings on one day write one file, the second overwriting the first, and leave two rows
    // that both name it.
    void two_closings_on_one_day_share_the_file() {
        session s;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        mark(s.env.database_file(), QStringLiteral("morning"));
        backup_database_on_close(QStringLiteral("10.053"));
        mark(s.env.database_file(), QStringLiteral("evening"));
        backup_database_on_close(QStringLiteral("10.053"));
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(backup_files(s.env.home()), QStringList{QStringLiteral("roster.kdb.20261207")});
        QCOMPARE(marker_of(database_backup_path(QDate(2026, 12, 7))), QStringLiteral("evening"));
        QCOMPARE(backup_rows(), (QStringList{QStringLiteral("2026-12-07 00:00:00 roster.kdb.20261207"),
                                             QStringLiteral("2026-12-07 00:00:00 roster.kdb.20261207")}));
    }

    void the_three_newest_days_are_kept_data() {
        // Each row lists the days on which a close ran, the files left and the rows left. Pruning
        // keeps the three newest distinct days: with days 1, 2, 2, 3, 4, 4, only the row of day 1
        // goes, which leaves 5 rows over days 2 to 4.
        QTest::addColumn<QList<int>>("days"); // days of December 2026 on which the session closed
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("rows");
        QTest::newRow("three days: nothing goes")
            << QList<int>{1, 2, 3}
            << QStringList{QStringLiteral("roster.kdb.20261201"), QStringLiteral("roster.kdb.20261202"),
                           QStringLiteral("roster.kdb.20261203")}
            << 3;
        QTest::newRow("four days: the oldest goes")
            << QList<int>{1, 2, 3, 4}
            << QStringList{QStringLiteral("roster.kdb.20261202"), QStringLiteral("roster.kdb.20261203"),
                           QStringLiteral("roster.kdb.20261204")}
            << 3;
        QTest::newRow("same-day rows count as one day")
            << QList<int>{1, 2, 2, 3, 4, 4}
            << QStringList{QStringLiteral("roster.kdb.20261202"), QStringLiteral("roster.kdb.20261203"),
                           QStringLiteral("roster.kdb.20261204")}
            << 5;
        QTest::newRow("six days") << QList<int>{1, 2, 3, 4, 5, 6}
                                  << QStringList{QStringLiteral("roster.kdb.20261204"),
                                                 QStringLiteral("roster.kdb.20261205"),
                                                 QStringLiteral("roster.kdb.20261206")}
                                  << 3;
    }
    void the_three_newest_days_are_kept() {
        QFETCH(QList<int>, days);
        QFETCH(QStringList, files);
        QFETCH(int, rows);
        session s;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        for (int day : days) {
            // The fixed clock moves to each day before the close, so each close registers that day
            // and names its copy after it.
            set_fixed_clock(make_datetime(2026, 12, day, 18, 0));
            backup_database_on_close(QStringLiteral("10.053"));
        }
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(backup_files(s.env.home()), files);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM database_backup")).toInt(), rows);
        // The rows left span as many distinct days as there are files left.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"date\") FROM database_backup")).toInt(),
                 int(files.size()));
    }

    // The pruned row of the oldest day names a file that a kept row also names, and that file must
    // remain. The gone.copy rows name files that do not exist.
    void pruning_keeps_a_file_that_a_kept_row_names() {
        session s;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        const QString shared = s.env.home() + QStringLiteral("corvanedatabase/backup/shared.copy");
        QFile file(shared);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        insert_database_backup({QDate(2026, 11, 1), shared});
        insert_database_backup({QDate(2026, 11, 2), shared});
        insert_database_backup({QDate(2026, 11, 3), s.env.home() + QStringLiteral("gone.copy")});
        insert_database_backup({QDate(2026, 11, 4), s.env.home() + QStringLiteral("gone.copy")});
        purge_old_database_backups();
        QVERIFY(QFile::exists(shared));
        QCOMPARE(backup_rows().size(), 3);
        QVERIFY(!backup_rows().contains(QStringLiteral("2026-11-01 00:00:00 shared.copy")));
        // Deleting by date removes only the rows of that one day.
        delete_database_backups_by_date(QDate(2026, 11, 2));
        QCOMPARE(backup_rows().size(), 2);
        CORVANE_VERIFY_BOXES(s.env);
    }

    // The rows live in the shared database: a row may name any file, and only the program's own
    // dated copies in the backup folder may be deleted for it.
    void purging_deletes_only_its_own_backup_files_data() {
        QTest::addColumn<QString>("file"); // below the application folder
        QTest::addColumn<bool>("deleted");
        QTest::newRow("an old backup") << "corvanedatabase/backup/roster.kdb.20261101" << true;
        QTest::newRow("a file outside the backup folder") << "precious.txt" << false;
        QTest::newRow("the database itself") << "corvanedatabase/roster.kdb" << false;
        QTest::newRow("another name in the backup folder") << "corvanedatabase/backup/notes.txt" << false;
        QTest::newRow("a backup name in another folder") << "corvanedatabase/roster.kdb.20261101" << false;
        // A path whose text starts inside the backup folder but leads out of it is not deleted.
        QTest::newRow("a way out of the backup folder")
            << "corvanedatabase/backup/../roster.kdb.20261101" << false;
    }
    void purging_deletes_only_its_own_backup_files() {
        QFETCH(QString, file);
        QFETCH(bool, deleted);
        session s;
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        const QString path = s.env.home() + file;
        // The database itself already exists, so it is not created again.
        if (!QFile::exists(path)) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        insert_database_backup({QDate(2026, 11, 1), path});
        // Three newer days make the row for the first day the one that is pruned.
        for (int day = 2; day <= 4; ++day)
            insert_database_backup({QDate(2026, 11, day), s.env.home() + QStringLiteral("kept.copy")});
        purge_old_database_backups();
        QCOMPARE(QFile::exists(path), !deleted);
        QCOMPARE(backup_rows().size(), 3); // the row goes either way
        CORVANE_VERIFY_BOXES(s.env);
    }

    // Writes to a read-only database would all fail: the user hears of it once, at the open.
    void a_read_only_database_is_reported_once_at_the_open() {
        session s;
        const QString path = s.env.database_file();
        // The original permissions, put back once the opens are done.
        const auto writable = QFile::permissions(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // The box shows the path with the platform's native separators, and the exclamation icon
        // is checked below.
        s.env.boxes().expect(
            QStringLiteral("The database file ") + QDir::toNativeSeparators(path) +
            QStringLiteral(" is read-only.\r\n\r\nCorvane can show what the database holds, but "
                           "no change can be saved."));
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053")));
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053"))); // no second box
        QVERIFY(QFile::setPermissions(path, writable));
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(s.env.boxes().shown().first().style & mb_icon_mask, int(mb_exclamation));
    }

    // With the sample open, the backup still copies the default file. It then reopens the stored
    // location, the sample, and registers the copy there.
    void backup_copies_the_default_file_while_the_sample_is_open() {
        session s;
        const QString sample =
            s.env.home() + QStringLiteral("corvanedatabase/corvane_evaluation_database.kdb");
        make_database(sample, QStringLiteral("10.053"));
        mark(sample, QStringLiteral("sample"));
        mark(s.env.database_file(), QStringLiteral("default file"));
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053"), sample));
        backup_database_on_close(QStringLiteral("10.053"));
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(marker_of(database_backup_path(QDate(2026, 12, 7))), QStringLiteral("default file"));
        // The stored location, the sample, is open again and holds the registration.
        QCOMPARE(db::database_path(), sample);
        QCOMPARE(backup_rows().size(), 1);
    }

    // When the default file is gone, the close shows one information box that ends with a thanks
    // line. It copies nothing, creates no file and leaves no database open.
    void backup_without_the_default_file_shows_the_attention_box() {
        session s;
        const QString sample =
            s.env.home() + QStringLiteral("corvanedatabase/corvane_evaluation_database.kdb");
        make_database(sample, QStringLiteral("10.053"));
        QVERIFY(open_corvane_database(1, QStringLiteral("10.053"), sample));
        // The default file is removed while the sample stays open.
        QVERIFY(QFile::remove(s.env.database_file()));
        s.env.boxes().expect(
            QStringLiteral("Attention: Corvane cannot backup the Corvane database at this time."));
        backup_database_on_close(QStringLiteral("10.053"));
        CORVANE_VERIFY_BOXES(s.env);
        QCOMPARE(s.env.boxes().shown().first().style & mb_icon_mask, int(mb_information));
        QVERIFY(s.env.boxes().shown().first().text.endsWith(
            QStringLiteral("\r\n\r\nThank you for using Corvane.")));
        QVERIFY(backup_files(s.env.home()).isEmpty());
        QVERIFY(!QFile::exists(s.env.database_file())); // nothing was created in its place
        QVERIFY(!db::is_open());
    }
};

CORVANE_TEST_GUILESS_MAIN(test_database_session)

} // namespace
} // namespace test_database_session_file

#include "test_database_session.moc"
