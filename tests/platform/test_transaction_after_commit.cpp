// Work that waits for a transaction to be in the file: it runs once the outermost guard has
// committed, never for a savepoint's release alone, and never when any level that held it rolls
// back, a COMMIT that another planner's reading keeps from the file included.
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QTest>
#include <optional>

using namespace corvane;
using namespace corvane::test;

namespace test_transaction_after_commit_file {
namespace {

// How a guard ends.
enum class ending { released, rolled_back };

void insert(int n) {
    db::execute(QStringLiteral("INSERT INTO t (n) VALUES (:n)"), {{QStringLiteral(":n"), n}});
}

// What a piece of work saw when it ran: no transaction of the program open, and the rows of t that
// another planner reads from the file.
class work_log {
public:
    explicit work_log(second_connection& planner) : planner_(planner) {}
    void add(const QString& name) {
        db::transaction::after_commit([this, name] {
            ran << name;
            seen_in_file << db::scalar(QStringLiteral("SELECT COUNT(*) FROM t"), {}, QString(),
                                       planner_.connection())
                                .toInt();
            open_when_run << db::transaction::is_active();
        });
    }
    QStringList ran;
    QList<int> seen_in_file;
    QList<bool> open_when_run;

private:
    second_connection& planner_;
};

class test_transaction_after_commit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        env_.emplace();
        run(QStringLiteral("CREATE TABLE t (n INTEGER)"));
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    // With no guard open the work has nothing to wait for; a guard of the program's connection does
    // not hold back work for another connection.
    void work_runs_at_once_outside_a_transaction() {
        second_connection planner(*env_);
        QStringList ran;
        db::transaction::after_commit([&] { ran << QStringLiteral("outside"); });
        QCOMPARE(ran, QStringList{QStringLiteral("outside")});
        {
            db::transaction guard;
            insert(1);
            db::transaction::after_commit([&] { ran << QStringLiteral("other connection"); },
                                          planner.connection());
            QCOMPARE(ran, (QStringList{QStringLiteral("outside"), QStringLiteral("other connection")}));
            // The program's guard rolls back: the other connection's work had already run.
        }
        QCOMPARE(ran, (QStringList{QStringLiteral("outside"), QStringLiteral("other connection")}));
        QCOMPARE(count_rows(QStringLiteral("t")), 0);
    }

    // "before" is registered in the outermost guard before the savepoints open, "inside" in the
    // innermost savepoint, "after" in the outermost guard once they have ended.
    void work_waits_for_the_outermost_commit_data() {
        QTest::addColumn<bool>("middle");        // a savepoint between the outermost and the inner
        QTest::addColumn<int>("inner_end");      // ending
        QTest::addColumn<int>("middle_end");     // ending, when there is a middle savepoint
        QTest::addColumn<bool>("outer_commits"); // else the outermost guard rolls back
        QTest::addColumn<QStringList>("ran");    // at the outermost end, in order
        QTest::addColumn<int>("rows");           // in the file afterwards
        const int released = int(ending::released);
        const int rolled_back = int(ending::rolled_back);
        const QStringList all{"before", "inside", "after"};
        const QStringList outer_only{"before", "after"};
        QTest::newRow("savepoint released, outer commits")
            << false << released << released << true << all << 3;
        QTest::newRow("savepoint released, outer rolls back")
            << false << released << released << false << QStringList() << 0;
        QTest::newRow("savepoint rolled back, outer commits")
            << false << rolled_back << released << true << outer_only << 2;
        QTest::newRow("savepoint rolled back, outer rolls back")
            << false << rolled_back << released << false << QStringList() << 0;
        QTest::newRow("two savepoints released, outer commits")
            << true << released << released << true << all << 4;
        QTest::newRow("inner released into a savepoint that rolls back, outer commits")
            << true << released << rolled_back << true << outer_only << 2;
        QTest::newRow("inner rolled back, middle released, outer commits")
            << true << rolled_back << released << true << outer_only << 3;
        QTest::newRow("two savepoints released, outer rolls back")
            << true << released << released << false << QStringList() << 0;
    }
    void work_waits_for_the_outermost_commit() {
        QFETCH(bool, middle);
        QFETCH(int, inner_end);
        QFETCH(int, middle_end);
        QFETCH(bool, outer_commits);
        QFETCH(QStringList, ran);
        QFETCH(int, rows);
        second_connection planner(*env_);
        work_log log(planner);
        {
            db::transaction outer;
            insert(1);
            log.add(QStringLiteral("before"));
            {
                std::optional<db::transaction> between;
                if (middle) {
                    between.emplace();
                    insert(2);
                }
                {
                    db::transaction inner;
                    insert(3);
                    log.add(QStringLiteral("inside"));
                    if (ending(inner_end) == ending::released)
                        inner.commit();
                    else
                        inner.rollback();
                }
                if (between) {
                    if (ending(middle_end) == ending::released)
                        between->commit();
                    else
                        between->rollback();
                }
            }
            log.add(QStringLiteral("after"));
            insert(4);
            // Nothing is in the file yet: nothing has run.
            QCOMPARE(log.ran, QStringList());
            if (outer_commits)
                outer.commit();
            else
                outer.rollback();
        }
        QCOMPARE(log.ran, ran);
        QCOMPARE(count_rows(QStringLiteral("t")), rows);
        // Each ran with the transaction ended and its rows readable by another planner.
        for (qsizetype i = 0; i < log.ran.size(); ++i) {
            QCOMPARE(log.open_when_run.at(i), false);
            QCOMPARE(log.seen_in_file.at(i), rows);
        }

        // Nothing dropped or run comes back with the next transaction.
        log.ran.clear();
        {
            db::transaction next;
            log.add(QStringLiteral("next"));
            next.commit();
        }
        QCOMPARE(log.ran, QStringList{QStringLiteral("next")});
    }

    // Another planner reads the file from before the COMMIT until past the wait: the COMMIT fails
    // busy and the work waits. The guard that then ends rolls back and drops it; a COMMIT tried again
    // once the reader has gone puts the rows in the file and runs it, once.
    void a_commit_kept_from_the_file_runs_the_work_only_once_it_succeeds_data() {
        QTest::addColumn<bool>("tried_again");
        QTest::newRow("the guard ends after the failure") << false;
        QTest::newRow("the commit is tried again once the reader has gone") << true;
    }
    void a_commit_kept_from_the_file_runs_the_work_only_once_it_succeeds() {
        QFETCH(bool, tried_again);
        second_connection planner(*env_);
        const short_lock_wait wait;
        work_log log(planner);
        std::optional<db::transaction> guard(std::in_place);
        insert(1);
        log.add(QStringLiteral("saved"));
        {
            db::transaction inner;
            insert(2);
            log.add(QStringLiteral("released"));
            inner.commit();
        }
        planner.execute(QStringLiteral("BEGIN"));
        planner.execute(QStringLiteral("SELECT COUNT(*) FROM t"));
        std::optional<run_time_error> failure;
        try {
            guard->commit();
        } catch (const run_time_error& error) {
            failure = error;
        }
        QVERIFY2(failure, "the COMMIT went through beside a reader");
        QVERIFY2(is_database_busy(*failure), qPrintable(failure->description()));
        QCOMPARE(log.ran, QStringList());
        planner.execute(QStringLiteral("ROLLBACK"));
        if (tried_again) {
            guard->commit();
            QCOMPARE(log.ran, (QStringList{QStringLiteral("saved"), QStringLiteral("released")}));
            QCOMPARE(log.seen_in_file, (QList<int>{2, 2}));
            guard.reset();
            QCOMPARE(log.ran.size(), 2);
        } else {
            guard.reset();
            QCOMPARE(log.ran, QStringList());
            QCOMPARE(count_rows(QStringLiteral("t")), 0);
        }

        log.ran.clear();
        {
            db::transaction next;
            log.add(QStringLiteral("next"));
            next.commit();
        }
        QCOMPARE(log.ran, QStringList{QStringLiteral("next")});
    }

    // A work that raises once the outermost COMMIT has gone through stops none of the others: they
    // all run, in order, and commit() then passes the first failure on, with the rows in the file
    // and the transaction ended.
    void every_work_runs_when_one_raises() {
        second_connection planner(*env_);
        work_log log(planner);
        QStringList ran;
        std::optional<run_time_error> failure;
        {
            db::transaction outer;
            insert(1);
            log.add(QStringLiteral("before"));
            db::transaction::after_commit([&] {
                ran << QStringLiteral("first failure");
                throw run_time_error(err_database, QStringLiteral("work"), QStringLiteral("first"));
            });
            {
                db::transaction inner;
                insert(2);
                log.add(QStringLiteral("inside"));
                db::transaction::after_commit([&] {
                    ran << QStringLiteral("second failure");
                    throw run_time_error(err_database, QStringLiteral("work"), QStringLiteral("second"));
                });
                inner.commit();
            }
            log.add(QStringLiteral("after"));
            try {
                outer.commit();
            } catch (const run_time_error& error) {
                failure = error;
            }
        }
        QVERIFY2(failure, "the work's failure was not passed on");
        QCOMPARE(failure->description(), QStringLiteral("first"));
        QCOMPARE(ran, (QStringList{QStringLiteral("first failure"), QStringLiteral("second failure")}));
        QCOMPARE(log.ran,
                 (QStringList{QStringLiteral("before"), QStringLiteral("inside"), QStringLiteral("after")}));
        QCOMPARE(log.seen_in_file, (QList<int>{2, 2, 2}));
        QCOMPARE(log.open_when_run, (QList<bool>{false, false, false}));
        QVERIFY(!db::transaction::is_active());
        QCOMPARE(count_rows(QStringLiteral("t")), 2);

        log.ran.clear();
        {
            db::transaction next;
            log.add(QStringLiteral("next"));
            next.commit();
        }
        QCOMPARE(log.ran, QStringList{QStringLiteral("next")});
    }

    // Work for the program's own connection registered while a redirect sends the program's
    // statements to another connection (a report's copy) waits for the program's transaction:
    // it runs after its COMMIT and never when it rolls back.
    void program_work_waits_for_the_program_under_a_redirect_data() {
        QTest::addColumn<bool>("program_commits");
        QTest::newRow("the program's transaction commits") << true;
        QTest::newRow("the program's transaction rolls back") << false;
    }
    void program_work_waits_for_the_program_under_a_redirect() {
        QFETCH(bool, program_commits);
        // The copy: a database in memory of its own.
        const QString copy = QStringLiteral("after_commit_copy");
        {
            QSqlDatabase memory = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), copy);
            memory.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(memory.open());
        }
        const auto close_copy = qScopeGuard([&] {
            QSqlDatabase::database(copy).close();
            QSqlDatabase::removeDatabase(copy);
        });
        QStringList ran;
        {
            db::transaction program;
            insert(1);
            {
                const db::connection_redirect redirect(copy);
                // Inside the redirect a transaction runs on the other connection, and ends there.
                db::transaction elsewhere;
                db::transaction::after_program_commit([&] { ran << QStringLiteral("program"); });
                elsewhere.commit();
                db::transaction::after_program_commit([&] { ran << QStringLiteral("no transaction there"); });
            }
            QCOMPARE(ran, QStringList());
            if (program_commits)
                program.commit();
        }
        QCOMPARE(ran, program_commits
                          ? (QStringList{QStringLiteral("program"), QStringLiteral("no transaction there")})
                          : QStringList());
        QCOMPARE(count_rows(QStringLiteral("t")), program_commits ? 1 : 0);
    }

private:
    std::optional<test_environment> env_;
};

CORVANE_TEST_GUILESS_MAIN(test_transaction_after_commit)

} // namespace
} // namespace test_transaction_after_commit_file

#include "test_transaction_after_commit.moc"
