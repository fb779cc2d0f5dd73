// Tests never write into the folder they run from: the test environment points the application
// folder globals at its temporary folder, so that the log (and every other file a test writes
// below the application folder) lands there, and gives the globals back afterwards.
#include "app/folders.h"
#include "app/log.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_test_folders_file {
namespace {

class test_test_folders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_test_writes_its_log_into_its_own_folder() {
        QTemporaryDir working_folder;
        const QString previous_working_folder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working_folder.path()));
        QString home;
        {
            test_environment env(database_kind::none);
            home = env.home();
            QCOMPARE(g_home_directory, env.home());
            QCOMPARE(log_file_path(), env.home() + QStringLiteral("corvanelog/corvane.log"));
            write_log(QStringLiteral("a line of a test"));
            QVERIFY(QFile::exists(env.home() + QStringLiteral("corvanelog/corvane.log")));
        }
        QDir::setCurrent(previous_working_folder);
        QCOMPARE(QDir(working_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void the_folder_globals_are_given_back() {
        g_home_directory = QStringLiteral("/before/");
        g_log_folder.clear();
        g_database_file = QStringLiteral("other.kdb");
        {
            test_environment env(database_kind::none);
            QCOMPARE(g_log_folder, QStringLiteral("corvanelog/"));
            QCOMPARE(g_database_file, QStringLiteral("roster.kdb"));
        }
        QCOMPARE(g_home_directory, QStringLiteral("/before/"));
        QCOMPARE(g_log_folder, QString());
        QCOMPARE(g_database_file, QStringLiteral("other.kdb"));
        set_folder_globals();
        g_home_directory.clear();
    }
};

CORVANE_TEST_GUILESS_MAIN(test_test_folders)

} // namespace
} // namespace test_test_folders_file

#include "test_test_folders.moc"
