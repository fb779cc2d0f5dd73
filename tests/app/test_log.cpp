/*
 * Tests the log writer: how log_line builds one line, and how write_log finds, creates and appends
 * to corvanelog/corvane.log. Each test takes its home folder and fixed clock from a
 * test_environment, so written lines carry known timestamps. A log that can't be written must show
 * a single OK-only error box and must not stop the program, and an empty home folder sends the log
 * below the current folder.
 */
#include "app/folders.h"
#include "app/log.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_log_file {
namespace {

// A file that can't be opened reads as an empty array, so a missing log fails the comparison
// instead of the open.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class test_log : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function, so every test starts after set_folder_globals,
    // not with globals that an earlier test changed.
    void init() { set_folder_globals(); }

    void line_format_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The date is laid out as yyyy-MM-dd-HH:mm:ss, then a tab, the source, a tab and the text.
        QTest::newRow("with source") << make_datetime(2007, 5, 21, 14, 3, 59) << QStringLiteral("title_frm")
                                     << QStringLiteral("Recording Startup.")
                                     << QStringLiteral("2007-05-21-14:03:59\ttitle_frm\tRecording Startup.");
        // An empty source drops its column and its tab, so no empty field is left between the time
        // and the text.
        QTest::newRow("without source")
            << make_datetime(2007, 5, 21, 9, 0, 1) << QString() << QStringLiteral("Starting Corvane.")
            << QStringLiteral("2007-05-21-09:00:01\tStarting Corvane.");
        // 23 must come out as 23 and not 11, and there is no AM/PM mark.
        QTest::newRow("afternoon on a 24-hour clock")
            << make_datetime(2026, 12, 31, 23, 59, 59) << QString() << QStringLiteral("x")
            << QStringLiteral("2026-12-31-23:59:59\tx");
    }
    void line_format() {
        QFETCH(QDateTime, when);
        QFETCH(QString, source);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(log_line(when, text, source), expected);
    }

    void first_line_creates_folder_and_file_then_appends() {
        // The environment's fixed clock gives 08:30:05 to every line until set_fixed_clock moves
        // it.
        test_environment env(database_kind::none, make_datetime(2026, 12, 7, 8, 30, 5));
        g_home_directory = env.home();
        // rmdir removes the folder only if it is empty; the check below proves that write_log must
        // create it.
        QDir(env.home()).rmdir(QStringLiteral("corvanelog"));
        QVERIFY(!QFileInfo::exists(env.home() + QStringLiteral("corvanelog")));

        write_log(QStringLiteral("--------------------------------"));
        write_log(QStringLiteral("Recording Startup."), QStringLiteral("title_frm"));

        const QString path = env.home() + QStringLiteral("corvanelog/corvane.log");
        QCOMPARE(log_file_path(), path);
        // Each line ends in CR LF, and both writes land in order in the same file.
        QCOMPARE(read_all(path), QByteArray("2026-12-07-08:30:05\t--------------------------------\r\n"
                                            "2026-12-07-08:30:05\ttitle_frm\tRecording Startup.\r\n"));
        // Every line opens and closes the file: what is there stays, the next line goes after it.
        set_fixed_clock(make_datetime(2026, 12, 7, 8, 30, 6));
        write_log(QStringLiteral("Corvane Started."));
        QVERIFY(read_all(path).endsWith("\r\n2026-12-07-08:30:06\tCorvane Started.\r\n"));
        CORVANE_VERIFY_BOXES(env);
    }

    void an_unwritable_log_shows_its_box_and_goes_on_data() {
        QTest::addColumn<QString>("blocker"); // what stands where the log should be
        // The trailing slash makes mkpath build a folder at the log file's own path.
        QTest::newRow("log file is a folder") << QStringLiteral("corvanelog/corvane.log/");
        // An empty file named like the log folder blocks the creation of that folder.
        QTest::newRow("log folder is a file") << QStringLiteral("corvanelog");
    }
    void an_unwritable_log_shows_its_box_and_goes_on() {
        QFETCH(QString, blocker);
        test_environment env(database_kind::none);
        g_home_directory = env.home();
        QDir(env.home()).rmdir(QStringLiteral("corvanelog"));
        if (blocker.endsWith(u'/')) {
            QVERIFY(QDir(env.home()).mkpath(blocker));
        } else {
            QFile file(env.home() + blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The box is registered before the write so that showing it counts as expected.
        env.boxes().expect(QStringLiteral("Error: Error writing to the log file."));
        write_log(QStringLiteral("Starting Corvane."));
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().shown().first().text, QStringLiteral("Error: Error writing to the log file."));
        // Only the button bits are compared, so the icon and other style bits may vary.
        QCOMPARE(env.boxes().shown().first().style & mb_buttons_mask, int(mb_ok_only));
    }

    void without_an_application_folder_the_log_goes_below_the_current_folder() {
        test_environment env(database_kind::none);
        QTemporaryDir current;
        // The old folder is kept and restored, so later tests don't run inside a temporary folder
        // that is deleted at scope end.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        g_home_directory.clear();
        write_log(
            QStringLiteral("Exiting Corvane-Couldn't locate home directory/establish initial variables."));
        QDir::setCurrent(previous);
        // Only the tail is checked, so the result does not depend on the timestamp.
        QVERIFY(read_all(current.path() + QStringLiteral("/corvanelog/corvane.log"))
                    .endsWith(
                        "\tExiting Corvane-Couldn't locate home directory/establish initial variables.\r\n"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_log)

} // namespace
} // namespace test_log_file

#include "test_log.moc"
