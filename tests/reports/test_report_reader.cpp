// A report definition's SQL runs on a read-only connection of its own: whatever a definition holds,
// the program's connection keeps its settings, saves still work and other planners still read.
#include "platform/db/database.h"
#include "reports/report_errors.h"
#include "reports/report_query.h"
#include "reports/report_reader.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

using namespace corvane;
using namespace corvane::test;

namespace test_report_reader_file {
namespace {

struct failure {
    int number = 0;
    QString description;
};

failure failure_of(const std::function<void()>& run) {
    try {
        run();
    } catch (const run_time_error& error) {
        return {error.number(), error.description()};
    }
    return {};
}

// The settings of the program's connection that a PRAGMA in a definition could change.
QStringList connection_settings() {
    QStringList settings;
    for (const char* name : {"query_only", "locking_mode", "synchronous", "ignore_check_constraints",
                             "writable_schema", "journal_mode", "foreign_keys", "cache_size"})
        settings << QLatin1String(name) + u'=' +
                        db::scalar(QStringLiteral("PRAGMA ") + QLatin1String(name)).toString();
    settings << QStringLiteral("hard_heap_limit=%1").arg(sqlite3_hard_heap_limit64(-1));
    settings << QStringLiteral("soft_heap_limit=%1").arg(sqlite3_soft_heap_limit64(-1));
    return settings;
}

void add_department(int id) {
    db::transaction save;
    db::execute(
        QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (:id, :name)"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), QStringLiteral("Department %1").arg(id)}});
    save.commit();
}

// Another planner's connection to the same file, without any wait for a lock: it either reads at
// once or fails.
QVariant read_by_another_planner(const QString& path, const QString& sql) {
    const QString name = QStringLiteral("another_planner");
    QVariant value;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(path);
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (other.open()) {
            QSqlQuery q(other);
            if (q.exec(sql) && q.next())
                value = q.value(0);
            else
                value = QStringLiteral("failed: ") + q.lastError().text();
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

class test_report_reader : public QObject {
    Q_OBJECT

private slots:
    void a_definition_cannot_touch_the_program_connection_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        const QString refused =
            QStringLiteral("The report query is refused: only one read-only SELECT may run.");
        QTest::newRow("query_only") << "PRAGMA query_only = 1" << refused;
        QTest::newRow("locking_mode") << "PRAGMA locking_mode = EXCLUSIVE" << refused;
        QTest::newRow("hard_heap_limit") << "PRAGMA hard_heap_limit = 100000" << refused;
        QTest::newRow("ignore_check_constraints") << "PRAGMA ignore_check_constraints = 1" << refused;
        QTest::newRow("synchronous") << "PRAGMA synchronous = OFF" << refused;
        QTest::newRow("writable_schema") << "PRAGMA writable_schema = ON" << refused;
        QTest::newRow("pragma read as a select")
            << "SELECT * FROM pragma_table_info('Department')" << refused;
        QTest::newRow("attach") << "ATTACH '<home>stolen.kdb' AS stolen" << refused;
        QTest::newRow("begin") << "BEGIN EXCLUSIVE" << refused;
        QTest::newRow("write in a select") << "WITH gone AS (SELECT 1) DELETE FROM Department" << refused;
        QTest::newRow("passwords")
            << "SELECT operator_name, password FROM access_operator"
            << "The report query is refused: it may not read the operators' passwords.";
        QTest::newRow("passwords through a view's star")
            << "SELECT * FROM (SELECT * FROM access_operator)"
            << "The report query is refused: it may not read the operators' passwords.";
        QTest::newRow("recursion without rows")
            << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)"
               " SELECT COUNT(*) FROM c"
            << report_time_limit_text;
        QTest::newRow("recursion with endless rows")
            << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c"
            << report_time_limit_text;
    }
    void a_definition_cannot_touch_the_program_connection() {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        test_environment env;
        add_department(1);
        sql.replace(QLatin1String("<home>"), env.home());
        const QStringList settings = connection_settings();
        const auto previous_limit = set_report_query_time_limit(std::chrono::milliseconds(300));
        QElapsedTimer clock;
        clock.start();
        const failure failed = failure_of([&] { read_report_query(sql); });
        set_report_query_time_limit(previous_limit);
        QCOMPARE(failed.number, err_report_query);
        QCOMPARE(failed.description, message);
        QVERIFY2(clock.elapsed() < 5000, "the time limit did not stop the query");

        QCOMPARE(connection_settings(), settings);
        // A save still works, and another planner reads it at once.
        add_department(2);
        QCOMPARE(
            read_by_another_planner(env.database_file(), QStringLiteral("SELECT COUNT(*) FROM Department")),
            QVariant(2));
        QVERIFY(!QFile::exists(env.home() + QStringLiteral("stolen.kdb")));
        CORVANE_VERIFY_BOXES(env);
    }

    // Rows that keep coming are stopped at the limit before they fill the memory.
    void a_query_stops_at_a_million_rows() {
        test_environment env;
        const QString rows = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c"
                                            " WHERE x < :last) SELECT x FROM c");
        QCOMPARE(read_report_query(rows, {{QStringLiteral("last"), report_row_limit}}).rows.size(),
                 report_row_limit);
        const failure failed = failure_of([&] {
            read_report_query(rows, {{QStringLiteral("last"), report_row_limit + 1}});
        });
        QCOMPARE(failed.number, err_report_query);
        QCOMPARE(failed.description, report_row_limit_text);
        CORVANE_VERIFY_BOXES(env);
    }

    void reading_queries_still_run_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("rows");
        QTest::newRow("bounded recursion")
            << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5) SELECT x FROM c"
            << 5;
        QTest::newRow("operator names") << "SELECT operator_name, update_password FROM access_operator" << 1;
        QTest::newRow("functions") << "SELECT upper(Department_Name), length(Department_Name) FROM Department"
                                   << 1;
    }
    void reading_queries_still_run() {
        QFETCH(QString, sql);
        QFETCH(int, rows);
        test_environment env;
        add_department(1);
        QCOMPARE(read_report_query(sql).rows.size(), rows);
        CORVANE_VERIFY_BOXES(env);
    }

    // The report reads what is committed in the file, through its own connection.
    void a_report_reads_what_another_planner_saved() {
        test_environment env;
        add_department(1);
        {
            const QString name = QStringLiteral("another_planner");
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(env.database_file());
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO Department (Department_Id, Department_Name) VALUES (7, 'Saved elsewhere')")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("another_planner"));
        const report_rows read = read_report_query(QStringLiteral("SELECT Department_Name FROM Department"
                                                                  " ORDER BY Department_Id"));
        QCOMPARE(read.rows.size(), 2);
        QCOMPARE(read.rows.last().value(0).toString(), QStringLiteral("Saved elsewhere"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_report_reader)

} // namespace
} // namespace test_report_reader_file

#include "test_report_reader.moc"
