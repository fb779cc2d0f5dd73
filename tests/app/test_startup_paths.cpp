/*
 * Tests the small path helpers used at start: existence of a path, the folder of a file, asking
 * the user for a missing file, and whether a stored setting exists. Each case gets a fresh
 * test_environment without a database. locate_file is driven through queued message box answers
 * and file picks, and the recorded requests show whether it asked the user at all.
 */
#include "app/paths.h"
#include "platform/file_pick.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_startup_paths_file {
namespace {

// Creates an empty file and returns its path so that it can be used inline; if the file cannot be
// opened, the path is still returned and the existence check that follows fails.
QString touch(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.close();
    return path;
}

class test_startup_paths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Both files and folders count as existing, while a missing file and an empty path do not.
    void exists_path_counts_files_and_folders() {
        test_environment env(database_kind::none);
        QVERIFY(exists_path(env.home()));
        QVERIFY(exists_path(env.home() + QStringLiteral("corvanelog")));
        QVERIFY(exists_path(touch(env.home() + QStringLiteral("a.txt"))));
        QVERIFY(!exists_path(env.home() + QStringLiteral("b.txt")));
        QVERIFY(!exists_path(QString()));
    }

    // For a file, the result is its folder with a trailing slash; for a missing path, it is an
    // empty string.
    void directory_of_path() {
        test_environment env(database_kind::none);
        const QString file = touch(env.home() + QStringLiteral("corvanedatabase/roster.kdb"));
        QCOMPARE(get_directory_of_path(file), env.home() + QStringLiteral("corvanedatabase/"));
        // A folder's path comes back unchanged, without a slash added.
        QCOMPARE(get_directory_of_path(env.home() + QStringLiteral("corvanelog")),
                 env.home() + QStringLiteral("corvanelog"));
        QCOMPARE(get_directory_of_path(env.home() + QStringLiteral("missing.kdb")), QString());
    }

    // An existing path is returned at once, with no box shown and no file pick requested.
    void locate_file_returns_an_existing_path_without_asking() {
        test_environment env(database_kind::none);
        const QString file = touch(env.home() + QStringLiteral("present.kdb"));
        QCOMPARE(locate_file(file), file);
        QVERIFY(env.file_picks().requests().isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    // Cancel returns an empty string without a pick; OK opens the picker, and the result is
    // whatever the picker returns, which may be empty.
    void locate_file_asks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Cancel") << int(mb_cancel) << QString() << QString();
        QTest::newRow("OK, dialog cancelled") << int(mb_ok) << QString() << QString();
        QTest::newRow("OK, a file picked")
            << int(mb_ok) << QStringLiteral("/opt/corvane/corvane") << QStringLiteral("/opt/corvane/corvane");
    }
    void locate_file_asks() {
        QFETCH(int, answer);
        QFETCH(QString, picked);
        QFETCH(QString, expected);
        test_environment env(database_kind::none);
        const QString missing = env.home() + QStringLiteral("corvanedatabaseupgrade.kdb");
        env.boxes().expect(
            QStringLiteral("Cannot find the file:\r\n\r\n") + missing +
                QStringLiteral("\r\n\r\nPlease click [OK] to manually locate the file or [Cancel] to abort."),
            answer);
        if (answer == mb_ok)
            env.file_picks().answer(picked);
        QCOMPARE(locate_file(missing), expected);
        CORVANE_VERIFY_BOXES(env);
        // Masking keeps only the button bits, so an icon flag does not affect the check.
        QCOMPARE(env.boxes().shown().first().style & mb_buttons_mask, int(mb_ok_cancel));
        // The picker is requested only after OK.
        QCOMPARE(env.file_picks().requests().size(), answer == mb_ok ? 1 : 0);
    }

    // Only the exact text FALSE counts as no setting; an empty value and lower-case false both
    // count as present.
    void exists_registry_setting_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent") << false << QString() << false;
        QTest::newRow("the text FALSE") << true << QStringLiteral("FALSE") << false;
        QTest::newRow("a folder") << true << QStringLiteral("/opt/corvane/") << true;
        QTest::newRow("empty") << true << QString() << true;
        QTest::newRow("lower-case false") << true << QStringLiteral("false") << true;
    }
    void exists_registry_setting() {
        QFETCH(bool, write);
        QFETCH(QString, value);
        QFETCH(bool, expected);
        test_environment env(database_kind::none);
        if (write)
            save_setting(QStringLiteral("corvane_10.0514"), QStringLiteral("application"),
                         QStringLiteral("applicationlocation"), value);
        QCOMPARE(corvane::exists_registry_setting(QStringLiteral("corvane_10.0514"),
                                                  QStringLiteral("application"),
                                                  QStringLiteral("applicationlocation")),
                 expected);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_startup_paths)

} // namespace
} // namespace test_startup_paths_file

#include "test_startup_paths.moc"
