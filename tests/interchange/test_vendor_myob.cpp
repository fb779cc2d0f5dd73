// MYOB export rows: the ordinary and overtime rows of a day, rates cut (not rounded) to the cent,
// names with apostrophes, and rows that accumulate across runs.
#include "interchange/interchange_fixture.h"
#include "interchange/vendor_myob.h"
#include "platform/run_time_error.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_vendor_myob_file {
namespace {

// The rows are read from report_myop_exp in insertion order (rowid), and each is joined with '|'
// so that a whole row compares as one string; empty or null columns become empty fields between
// the bars.
QStringList exported_rows() {
    QStringList rows;
    db::query q(
        QStringLiteral("SELECT line_flag, employee_number, blank_3, employee_name, department_code, blank_6,"
                       " blank_7, pay_type, hours, units, rate, blank_12, blank_13, blank_14, blank_15"
                       " FROM report_myop_exp ORDER BY rowid"));
    q.exec();
    while (q.next()) {
        QStringList fields;
        // The 15 here matches the 15 columns named in the SELECT; changing one without the other
        // shifts or drops fields.
        for (int i = 0; i < 15; ++i)
            fields << q.value(i).toString();
        rows << fields.join(u'|');
    }
    return rows;
}

class test_vendor_myob : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_of_a_day_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("pay_rate");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QStringList>("rows");
        // Pay rates are in cents: 2000 at 200 % gives 40.0000 for the 8 Sunday hours, and the 2
        // hours past the day maximum get 150 % of the base rate, 30.0000, without the Sunday
        // penalty.
        QTest::newRow("Sunday 10 h: SUNDAY 8 at 200 %, OVERTIME 2 at 150 % without the day penalty")
            << 7 << 2000 << 10
            << QStringList{"0|1043||O'Brien, Ann|KITCHEN|||SUNDAY|8|hours|40.0000||||",
                           "0|1043||O'Brien, Ann|KITCHEN|||OVERTIME|2|hours|30.0000||||"};
        QTest::newRow("exactly the day maximum: no overtime row")
            << 1 << 2000 << 8 << QStringList{"0|1043||O'Brien, Ann|KITCHEN|||NORMAL|8|hours|20.0000||||"};
        // 1999 × 1.5 = 2998.5 cents, which is cut to 2998 rather than rounded to 2999, giving
        // 29.98.
        QTest::newRow("the fraction of a cent is dropped: 1999 at 150 % gives 29.98")
            << 6 << 1999 << 6 << QStringList{"0|1043||O'Brien, Ann|KITCHEN|||SATURDAY|6|hours|29.9800||||"};
    }
    void rows_of_a_day() {
        QFETCH(int, day);
        QFETCH(int, pay_rate);
        QFETCH(int, hours);
        QFETCH(QStringList, rows);
        test_environment env;
        add_organisation();
        add_employee(1, QStringLiteral("O'Brien, Ann"), QStringLiteral("1043"), pay_rate);
        start_week();
        put_employees(day, {1});
        // Periods are quarter hours with the last one inclusive, so 10 hours from period_at(8)
        // cover periods period_at(8) to period_at(8) + 39.
        book(day, 1, period_at(8), period_at(8) + hours * 4 - 1, front, cook);
        const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
        env.boxes().expect(QStringLiteral("MYOB export complete: %1 rows").arg(rows.size()));

        // The return value is the number of rows added in this run.
        QCOMPARE(create_myob_export(week_monday, week_monday.addDays(6), path), int(rows.size()));

        QCOMPARE(exported_rows(), rows);
        // Nothing is written at the given path; the rows go only into the table.
        QCOMPARE(file_bytes(path), QByteArray());
        QVERIFY(env.progress().windows().first()->closed);
        CORVANE_VERIFY_BOXES(env);
    }

    // The export table is not cleared between runs, so two runs of one row each leave two rows.
    void rows_accumulate_across_runs() {
        test_environment env;
        add_organisation();
        add_employee(1, QStringLiteral("Ann"), QStringLiteral("1043"), 2000);
        start_week();
        put_employees(2, {1});
        book(2, 1, period_at(9), period_at(13) - 1, front, cook);
        const QString path = env.home() + QStringLiteral("PAYTSHT.INP");
        // Each run shows its own completion box, so two boxes are expected.
        env.boxes().expect(QStringLiteral("1 rows"));
        env.boxes().expect(QStringLiteral("1 rows"));
        create_myob_export(week_monday, week_monday.addDays(6), path);
        create_myob_export(week_monday, week_monday.addDays(6), path);
        QCOMPARE(count_rows(QStringLiteral("report_myop_exp")), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void failure_adds_nothing() {
        test_environment env;
        add_organisation();
        add_employee(1, QStringLiteral("Ann"), QStringLiteral("1043"), 2000);
        add_employee(2, QStringLiteral("Bob"), QStringLiteral("1044"), 2000);
        start_week();
        put_employees(1, {1, 2});
        book(1, 1, period_at(9), period_at(13) - 1, front, cook);
        book(1, 2, period_at(9), period_at(13) - 1, front, cook);
        // The trigger aborts only Bob's insert, which comes after Ann's row on the same day.
        run(QStringLiteral(
            "CREATE TRIGGER refuse_bob BEFORE INSERT ON report_myop_exp WHEN NEW.employee_name = 'Bob'"
            " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // The range covers only Monday, day 1, where both bookings were made.
        QVERIFY_THROWS_EXCEPTION(run_time_error, create_myob_export(week_monday, week_monday,
                                                                    env.home() + QStringLiteral("x.inp")));
        // Ann's row is gone as well, so the rows of one run are kept only when every insert
        // succeeds.
        QCOMPARE(count_rows(QStringLiteral("report_myop_exp")), 0);
        // The progress window is closed even though the export ended with an exception.
        QVERIFY(env.progress().windows().first()->closed);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_vendor_myob)

} // namespace
} // namespace test_vendor_myob_file

#include "test_vendor_myob.moc"
