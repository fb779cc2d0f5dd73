// The file system of a copy in memory with a limit on its temporary files: besides the copy, it
// passes what SQLite asks of files to the file system that keeps them.
#include "platform/db/temporary_file_budget.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace corvane;
using namespace corvane::test;

namespace test_temporary_file_budget_file {
namespace {

class test_temporary_file_budget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A delete reaches the file on disk; one of a file that is not there says so.
    void a_delete_removes_the_file_on_disk() {
        test_environment env(database_kind::none);
        const db::temporary_file_budget budget(1 << 20);
        sqlite3_vfs* vfs = sqlite3_vfs_find(budget.vfs_name().toUtf8().constData());
        QVERIFY(vfs);
        const QString path = env.home() + QStringLiteral("spill.tmp");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("rows"), qint64(4));
        }
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(vfs->xDelete);
        QCOMPARE(vfs->xDelete(vfs, name.constData(), 0), SQLITE_OK);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(vfs->xDelete(vfs, name.constData(), 0), SQLITE_IOERR_DELETE_NOENT);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_temporary_file_budget)

} // namespace
} // namespace test_temporary_file_budget_file

#include "test_temporary_file_budget.moc"
