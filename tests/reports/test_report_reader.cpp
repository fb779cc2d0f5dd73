// A report definition's SQL runs on a read-only connection of its own: whatever a definition holds,
// the program's connection keeps its settings, saves still work and other planners still read.
#include "platform/db/database.h"
#include "platform/events.h"
#include "reports/report_errors.h"
#include "reports/report_query.h"
#include "reports/report_reader.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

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

// Another planner saves a department on a connection of its own, on any thread, waiting at most
// `wait_ms` for the file; empty when it was saved, SQLite's error when not.
QString write_by_another_planner(const QString& path, int id, int wait_ms) {
    sqlite3* handle = nullptr;
    QString error;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(handle, wait_ms);
        const QByteArray sql = QStringLiteral("INSERT INTO Department (Department_Id, Department_Name)"
                                              " VALUES (%1, 'Saved %1')")
                                   .arg(id)
                                   .toUtf8();
        if (sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            error = QString::fromUtf8(sqlite3_errmsg(handle));
    } else {
        error = QStringLiteral("cannot open: ") + QString::fromUtf8(sqlite3_errmsg(handle));
    }
    sqlite3_close(handle);
    return error;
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
        QTest::newRow("a tokenizer's address") << "SELECT fts3_tokenizer('simple')" << refused;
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

    // Values too big, or a result that adds up past what a report may hold, are stopped before
    // they fill the memory.
    void a_query_stops_before_it_fills_the_memory_data() {
        QTest::addColumn<QString>("sql");
        const QString rows = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c"
                                            " WHERE x < %1) ");
        QTest::newRow("huge values") << rows.arg(3) + QStringLiteral("SELECT randomblob(100000000) FROM c");
        QTest::newRow("a value built up from small ones")
            << rows.arg(2000) + QStringLiteral("SELECT length(group_concat(hex(randomblob(500)))) FROM c");
        QTest::newRow("rows under the value size past the result's size")
            << rows.arg(300) + QStringLiteral("SELECT x, zeroblob(1000000) FROM c");
    }
    void a_query_stops_before_it_fills_the_memory() {
        QFETCH(QString, sql);
        test_environment env;
        const failure failed = failure_of([&] { read_report_query(sql); });
        QCOMPARE(failed.number, err_report_query);
        QCOMPARE(failed.description, report_size_limit_text);
        CORVANE_VERIFY_BOXES(env);
    }

    // What the engine builds while a query runs (sorted rows, DISTINCT and UNION sets, materialised
    // subqueries) stays within the temporary storage a report may hold: past it the query stops with
    // the report's own message, and SQLite's memory never grew by much more than that meanwhile.
    void a_query_stops_before_its_intermediate_storage_fills_up_data() {
        QTest::addColumn<QString>("sql");
        // 300 rows of a megabyte each: far past the test's 16 MiB.
        const QString rows = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c"
                                            " WHERE x < 300) ");
        QTest::newRow("distinct") << rows +
                                         QStringLiteral("SELECT COUNT(DISTINCT randomblob(1000000)) FROM c");
        QTest::newRow("recursive union") << QStringLiteral(
            "WITH RECURSIVE r(i, b) AS (SELECT 1, randomblob(1000000) UNION"
            " SELECT i + 1, randomblob(1000000) FROM r WHERE i < 300) SELECT COUNT(*) FROM r");
        QTest::newRow("order by random")
            << rows + QStringLiteral("SELECT randomblob(1000000) FROM c ORDER BY random()");
        QTest::newRow("three materialised subqueries")
            << rows + QStringLiteral(", a AS MATERIALIZED (SELECT randomblob(1000000) AS v FROM c),"
                                     " b AS MATERIALIZED (SELECT randomblob(1000000) AS v FROM c),"
                                     " d AS MATERIALIZED (SELECT randomblob(1000000) AS v FROM c)"
                                     " SELECT (SELECT COUNT(*) FROM a) + (SELECT COUNT(*) FROM b) +"
                                     " (SELECT COUNT(*) FROM d)");
        QTest::newRow("two joined distinct subqueries")
            << rows + QStringLiteral(
                          "SELECT COUNT(*) FROM (SELECT DISTINCT randomblob(1000000) AS v FROM c) AS p"
                          " JOIN (SELECT DISTINCT randomblob(1000000) AS w FROM c) AS q ON p.v = q.w");
    }
    void a_query_stops_before_its_intermediate_storage_fills_up() {
        QFETCH(QString, sql);
        test_environment env;
        constexpr qint64 temporary_limit = qint64(16) << 20;
        constexpr qint64 memory_bound = qint64(48) << 20;
        const qint64 previous = set_report_temporary_byte_limit(temporary_limit);
        sqlite3_int64 before = 0;
        sqlite3_int64 high_water = 0;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &before, &high_water, 1);
        QElapsedTimer clock;
        clock.start();
        const failure failed = failure_of([&] { read_report_query(sql); });
        const qint64 took = clock.elapsed();
        sqlite3_int64 now = 0;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &high_water, 0);
        set_report_temporary_byte_limit(previous);
        QCOMPARE(failed.number, err_report_query);
        QCOMPARE(failed.description, report_size_limit_text);
        QVERIFY2(high_water - before < memory_bound,
                 qPrintable(QStringLiteral("SQLite's memory grew by %1 bytes").arg(high_water - before)));
        // Stopped by the storage it built, not by the time limit.
        QVERIFY2(took < report_query_time_limit().count(), qPrintable(QString::number(took)));
        // The program's own connection goes on as before.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Employee'")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // A report's query, however long it reads, never makes another planner's save wait: each
    // write of the other planner, waiting at most a fifth of a second for the file, succeeds.
    void another_planner_saves_while_a_report_reads() {
        test_environment env;
        add_department(1);
        std::atomic<bool> reading{false};
        std::atomic<bool> done{false};
        std::atomic<int> saved{0};
        QString failed;
        std::thread other([&] {
            while (!reading)
                std::this_thread::yield();
            for (int id = 100; !done && failed.isEmpty(); ++id) {
                failed = write_by_another_planner(env.database_file(), id, 200);
                if (failed.isEmpty())
                    ++saved;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        const auto previous_limit = set_report_query_time_limit(std::chrono::milliseconds(1500));
        reading = true;
        // Reads the file until the time limit stops it.
        const failure stopped = failure_of([] {
            read_report_query(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)"
                                             " SELECT COUNT(*) FROM c, (SELECT COUNT(*) FROM Department)"));
        });
        done = true;
        other.join();
        set_report_query_time_limit(previous_limit);
        QCOMPARE(stopped.description, report_time_limit_text);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(saved >= 5, qPrintable(QString::number(saved)));
        CORVANE_VERIFY_BOXES(env);
    }

    // The queries of one report run read the file as it was when the run began, while other
    // planners save beside it; the next run reads what they saved.
    void a_report_run_reads_one_copy_of_the_file() {
        test_environment env;
        add_department(1);
        const QString count = QStringLiteral("SELECT COUNT(*) FROM Department");
        {
            const report_run run;
            QCOMPARE(read_report_query(count).rows.first().first(), QVariant(1));
            QCOMPARE(write_by_another_planner(env.database_file(), 2, 0), QString());
            add_department(3);
            QCOMPARE(read_report_query(count).rows.first().first(), QVariant(1));
        }
        QCOMPARE(read_report_query(count).rows.first().first(), QVariant(3));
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

    // A wait for the file set while a report reads (the week editor's grid tick sets one, and a
    // yield of the report's query may run it) reaches every open connection without a statement
    // that the report's rule would refuse: setting it fails nothing, the report's query is not
    // marked as refused and reads its rows, and the program's connection has the wait.
    void a_wait_for_the_file_set_while_a_report_reads_data() {
        QTest::addColumn<bool>("from_a_yield_of_the_query");
        QTest::newRow("set beside an open reader") << false;
        QTest::newRow("set by a handler that the query's yield runs") << true;
    }
    void a_wait_for_the_file_set_while_a_report_reads() {
        QFETCH(bool, from_a_yield_of_the_query);
        test_environment env;
        add_department(1);
        add_department(2);
        const QString sql = QStringLiteral("SELECT Department_Name FROM Department ORDER BY Department_Id");
        struct set_wait {
            bool ran = false;
            bool reader_open = false;
            int wait_in_force = -1;
            failure failed;
        };
        // Shared with the queued call, which outlives a failed test when no yield ran it.
        const auto seen = std::make_shared<set_wait>();
        const auto set_a_wait = [seen] {
            seen->ran = true;
            seen->reader_open = QSqlDatabase::contains(QStringLiteral("corvane_report_0"));
            seen->failed = failure_of([&] {
                const db::lock_wait_scope at_once(std::chrono::milliseconds(0));
                seen->wait_in_force = db::scalar(QStringLiteral("PRAGMA busy_timeout")).toInt();
            });
        };
        report_rows read;
        failure report_failed;
        if (from_a_yield_of_the_query) {
            // The first statement of the query lets the loop run the waiting call.
            const window_drawing_interval_scope every_chance(std::chrono::milliseconds(0));
            QMetaObject::invokeMethod(QCoreApplication::instance(), set_a_wait, Qt::QueuedConnection);
            report_failed = failure_of([&] { read = read_report_query(sql); });
        } else {
            report_failed = failure_of([&] {
                const report_reader reader;
                set_a_wait();
                db::query q(sql, QStringLiteral("test"), reader.connection());
                q.exec();
                while (q.next())
                    read.rows << QVariantList{q.value(0)};
                reader.raise_if_stopped();
            });
        }
        QVERIFY(seen->ran);
        QVERIFY(seen->reader_open);
        QCOMPARE(report_failed.description, QString());
        QCOMPARE(seen->failed.description, QString());
        QCOMPARE(seen->wait_in_force, 0);
        QCOMPARE(read.rows.size(), 2);
        QCOMPARE(read.rows.last().value(0).toString(), QStringLiteral("Department 2"));
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 15000);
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
