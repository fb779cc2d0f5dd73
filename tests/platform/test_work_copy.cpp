// A work copy of the program's file: what the program's connection writes while the copy is
// filled goes to the copy, never to the file, whichever way it is written; copies nest; once the
// fill ends, statements reach the file again.
#include "platform/db/database.h"
#include "platform/db/positional_statement.h"
#include "platform/db/work_copy.h"
#include "platform/events.h"
#include "platform/run_time_error.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace test_work_copy_file {
namespace {

enum class write_kind { statement, transaction, nested_transaction, positional };

// Writes department `id` through the program's connection, the way `kind` says.
void write_department(write_kind kind, int id) {
    const QString insert =
        QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (%1, 'D')");
    switch (kind) {
    case write_kind::statement:
        db::execute(insert.arg(id));
        break;
    case write_kind::transaction: {
        db::transaction work;
        db::execute(insert.arg(id));
        work.commit();
        break;
    }
    case write_kind::nested_transaction: {
        db::transaction outer;
        {
            db::transaction inner;
            db::execute(insert.arg(id));
            inner.commit();
        }
        outer.commit();
        break;
    }
    case write_kind::positional: {
        db::positional_statement statement(
            QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (?, 'D')"),
            QStringLiteral("test"));
        statement.bind(1, id);
        statement.exec();
        break;
    }
    }
}

int departments(int id) {
    return count(QStringLiteral("SELECT COUNT(*) FROM Department WHERE Department_Id = :id"),
                 {{QStringLiteral(":id"), id}});
}

class test_work_copy : public QObject {
    Q_OBJECT

private slots:
    void a_fill_writes_the_copy_and_never_the_file_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("one statement") << int(write_kind::statement);
        QTest::newRow("a transaction") << int(write_kind::transaction);
        QTest::newRow("a nested transaction") << int(write_kind::nested_transaction);
        QTest::newRow("a positional statement") << int(write_kind::positional);
    }
    void a_fill_writes_the_copy_and_never_the_file() {
        QFETCH(int, kind);
        test_environment env;
        second_connection other(env);
        const short_lock_wait wait;
        const db::work_copy copy;
        {
            const db::work_copy_fill fill;
            db::transaction open_meanwhile;
            write_department(write_kind(kind), 7);
            // Another planner saves while the copy's transaction is open: nothing of the file is locked.
            other.execute(
                QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (8, 'O')"));
            QVERIFY(db::transaction::is_active());
            open_meanwhile.commit();
            QCOMPARE(departments(7), 1);
            // The copy was taken before the other planner's save.
            QCOMPARE(departments(8), 0);
        }
        QVERIFY(!db::transaction::is_active());
        QCOMPARE(departments(7), 0);
        QCOMPARE(departments(8), 1);
        {
            // The copy keeps what was written into it for the rest of its life.
            const db::work_copy_fill again;
            QCOMPARE(departments(7), 1);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // A handler that a yield inside the fill runs (a timer's tick, a queued call) is no part of the
    // fill: what it writes reaches the file, and the fill's own statements go on reaching the copy.
    void a_handler_run_in_a_yield_of_the_fill_writes_the_file_data() {
        a_fill_writes_the_copy_and_never_the_file_data();
    }
    void a_handler_run_in_a_yield_of_the_fill_writes_the_file() {
        QFETCH(int, kind);
        test_environment env;
        {
            const db::work_copy copy;
            const db::work_copy_fill fill;
            write_department(write_kind::statement, 7);
            QObject handler;
            QMetaObject::invokeMethod(
                &handler, [kind] { write_department(write_kind(kind), 9); }, Qt::QueuedConnection);
            do_events();
            write_department(write_kind::statement, 8);
            QCOMPARE(departments(7), 1);
            QCOMPARE(departments(8), 1);
            QCOMPARE(departments(9), 0);
        }
        QCOMPARE(departments(7), 0);
        QCOMPARE(departments(8), 0);
        QCOMPARE(departments(9), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void copies_nest_and_end_with_the_outermost() {
        test_environment env;
        QVERIFY(!db::work_copy::current());
        {
            const db::work_copy outer;
            const db::memory_copy* taken = db::work_copy::current();
            QVERIFY(taken);
            {
                const db::work_copy inner;
                QCOMPARE(db::work_copy::current(), taken);
                const db::work_copy_fill fill;
                write_department(write_kind::statement, 5);
            }
            QCOMPARE(db::work_copy::current(), taken);
            const db::work_copy_fill fill;
            QCOMPARE(departments(5), 1);
        }
        QVERIFY(!db::work_copy::current());
        QCOMPARE(departments(5), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // The program's own unsaved changes would be missing from the copy, and a fill needs a copy.
    void refused_inside_a_transaction_and_without_a_copy() {
        test_environment env;
        {
            db::transaction open;
            QVERIFY_THROWS_EXCEPTION(run_time_error, db::work_copy());
        }
        QVERIFY_THROWS_EXCEPTION(run_time_error, db::work_copy_fill());
        QVERIFY(!db::work_copy::current());
        CORVANE_VERIFY_BOXES(env);
    }

    // Another planner's write that shuts readers out past the program's wait: the copy gives up
    // after that wait, as the program's own statements do, and says the file was busy.
    void a_copy_of_a_busy_file_waits_as_the_program_does() {
        test_environment env;
        second_connection other(env);
        const short_lock_wait wait(std::chrono::milliseconds(300));
        exclusive_lock lock(other);
        lock.take();
        QElapsedTimer clock;
        clock.start();
        int number = 0;
        try {
            const db::work_copy copy;
        } catch (const run_time_error& error) {
            number = error.number();
        }
        const qint64 waited = clock.elapsed();
        QCOMPARE(number, err_database_busy);
        QVERIFY2(waited >= 250 && waited < 3000, qPrintable(QString::number(waited)));
        QVERIFY(!db::work_copy::current());
    }
};

} // namespace
} // namespace test_work_copy_file

using test_work_copy_file::test_work_copy;
CORVANE_TEST_MAIN(test_work_copy)
#include "test_work_copy.moc"
