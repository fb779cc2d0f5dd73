/*
 * Tests for alternate day off rules and the single-day leave rows generated from them. The helpers
 * write Employee, alternate_day_off and Leave rows straight into the database and read back the
 * generated leave rows and a rule's stored next_date. Each test therefore sets its own table state
 * and checks the tables, not only return values. The cases cover the cycle arithmetic of
 * calculate_next_alternate_day_off_date, inserting, reading and deleting rules, deleting an
 * employee's generated leave, and generating leave for a week before, during or after the current
 * week. Every generation test sets the start_day preference first.
 */
#include "app/preferences.h"
#include "data/ztable_alternate_day_off.h"
#include "data/ztable_employee.h"
#include "data/ztable_leave.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_ztable_alternate_day_off_file {
namespace {

// Inserts an employee in department 1 with class and description 1, named after the id. Generation
// skips a rule whose employee has no row, so the generation tests need this call.
void add_employee(int id) {
    db::execute(
        QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, "
                       "Class_Id, Description_Id, Pay_Rate) VALUES (:id, 1, :name, '', 1, 1, 2000)"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(id)}});
}

// Writes a rule row directly. Without next, the stored next_date equals start, which lets a test
// see whether generation moved it.
void add_rule(int employee_id, int weekday, int every_nth_week, const QDate& start,
              const QDate& next = QDate()) {
    db::execute(
        QStringLiteral("INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, "
                       "next_date) VALUES (:e, :d, :n, :s, :x)"),
        {{QStringLiteral(":e"), employee_id},
         {QStringLiteral(":d"), weekday},
         {QStringLiteral(":n"), every_nth_week},
         {QStringLiteral(":s"), start},
         {QStringLiteral(":x"), next.isValid() ? next : start}});
}

// Writes one leave row. generated sets the alternate_day_off flag that generated_leave filters on,
// and the default rationale is the text that generated rows carry.
void add_leave(int employee_id, const QDate& from, const QDate& to, bool generated,
               const QString& rationale = QStringLiteral("Alternate Day Off")) {
    db::execute(
        QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
                       "VALUES (:e, :f, :t, :r, :g)"),
        {{QStringLiteral(":e"), employee_id},
         {QStringLiteral(":f"), from},
         {QStringLiteral(":t"), to},
         {QStringLiteral(":r"), rationale},
         {QStringLiteral(":g"), generated}});
}

// "employee date" of every generated leave row, in order.
QStringList generated_leave() {
    db::query q(QStringLiteral("SELECT Employee_Id, From_Date, To_Date, Rationale FROM Leave "
                               "WHERE alternate_day_off = 1 ORDER BY From_Date, Employee_Id"));
    q.exec();
    QStringList rows;
    while (q.next()) {
        const QDate from = q.date(QStringLiteral("From_Date"));
        // A generated row must span one day and carry the standard rationale. Otherwise a
        // "malformed" entry is added before its own entry, so any comparison against the list
        // fails.
        if (from != q.date(QStringLiteral("To_Date")) ||
            q.text(QStringLiteral("Rationale")) != QStringLiteral("Alternate Day Off"))
            rows << QStringLiteral("malformed");
        // Column 0 is Employee_Id, giving entries such as "3 2026-12-18".
        rows << QStringLiteral("%1 %2").arg(q.integer(0)).arg(from.toString(Qt::ISODate));
    }
    return rows;
}

// Reads the next_date stored for one employee and weekday, to see whether generation advanced the
// rule.
QDate next_date_of(int employee_id, int weekday) {
    return db::date_from_db(
        db::scalar(QStringLiteral("SELECT next_date FROM alternate_day_off "
                                  "WHERE employee_id = :e AND day_nr = :d"),
                   {{QStringLiteral(":e"), employee_id}, {QStringLiteral(":d"), weekday}}));
}

// Only the id is set, which is enough for the functions that take an employee_record.
employee_record employee_with_id(int id) {
    employee_record e;
    e.Employee_Id = id;
    return e;
}

class test_ztable_alternate_day_off : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void next_date_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("every_nth_week");
        QTest::addColumn<QDate>("reference");
        QTest::addColumn<QDate>("expected");
        const QDate start(2010, 3, 1); // a Monday
        // With a 2-week cycle, the cycle days fall every 14 days from the start. 10 March is day
        // 9, so the next is day 14, 15 March. 29 March is day 28 and is itself a cycle day. 30
        // March is day 29, so the answer is day 42, 12 April.
        QTest::newRow("within the first cycle") << start << 2 << QDate(2010, 3, 10) << QDate(2010, 3, 15);
        QTest::newRow("on a cycle day") << start << 2 << QDate(2010, 3, 29) << QDate(2010, 3, 29);
        QTest::newRow("the day after a cycle day") << start << 2 << QDate(2010, 3, 30) << QDate(2010, 4, 12);
        QTest::newRow("on the start date") << start << 3 << start << start;
        // The cycle also runs backwards from the start. 20 February lies between the cycle day 15
        // February and the start, so the start comes next. From 20 January the nearest cycle days
        // are 18 January and 1 February, giving 1 February.
        QTest::newRow("less than a cycle before the start") << start << 2 << QDate(2010, 2, 20) << start;
        QTest::newRow("cycles before the start") << start << 2 << QDate(2010, 1, 20) << QDate(2010, 2, 1);
        // 365 days is 13 cycles of 28 days and one day.
        QTest::newRow("many cycles later") << start << 4 << QDate(2011, 3, 1) << QDate(2011, 3, 28);
    }
    void next_date() {
        QFETCH(QDate, start);
        QFETCH(int, every_nth_week);
        QFETCH(QDate, reference);
        QFETCH(QDate, expected);
        test_environment env;
        alternate_day_off_record rule;
        rule.employee_id = 1;
        rule.day_nr = 1;
        rule.every_nth_week = every_nth_week;
        rule.start_date = start;
        // With the last argument false, the passed rule is used and the employee and day arguments
        // do not matter.
        QCOMPARE(calculate_next_alternate_day_off_date(1, 1, reference, rule, false), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void next_date_reads_the_rule_when_asked() {
        test_environment env;
        add_rule(4, 2, 2, QDate(2010, 3, 2), QDate(2030, 1, 1));
        alternate_day_off_record ignored;
        ignored.every_nth_week = 5;
        ignored.start_date = QDate(2000, 1, 4);
        // With true, the rule is read from the table for employee 4, day 2. Both the passed record
        // (5 weeks from 2000) and the stored next_date of 2030 are ignored. 10 March is 8 days
        // after the Tuesday start, so the answer is 16 March.
        QCOMPARE(calculate_next_alternate_day_off_date(4, 2, QDate(2010, 3, 10), ignored, true),
                 QDate(2010, 3, 16));
        CORVANE_VERIFY_BOXES(env);
    }

    void next_date_of_a_missing_rule_is_none_after_another_rule() {
        // The rule worked on before must not stand in for a rule the table does not have.
        test_environment env;
        alternate_day_off_record rule;
        rule.employee_id = 1;
        rule.day_nr = 1;
        rule.every_nth_week = 2;
        rule.start_date = QDate(2010, 3, 1);
        QVERIFY(calculate_next_alternate_day_off_date(1, 1, QDate(2010, 3, 10), rule, false).isValid());
        // Employee 4 has no rule row, so the result must be an invalid date even though rule still
        // holds the values from the call before.
        QVERIFY(!calculate_next_alternate_day_off_date(4, 2, QDate(2010, 3, 10), rule, true).isValid());
        CORVANE_VERIFY_BOXES(env);
    }

    void a_rule_without_a_cycle_has_no_next_date() {
        test_environment env;
        alternate_day_off_record rule;
        rule.start_date = QDate(2010, 3, 1);
        // A zero week count gives no cycle, and the result is an invalid date.
        rule.every_nth_week = 0;
        QVERIFY(!calculate_next_alternate_day_off_date(1, 1, QDate(2010, 3, 10), rule, false).isValid());
        CORVANE_VERIFY_BOXES(env);
    }

    void insert_adds_rule_and_its_leave_row() {
        test_environment env;
        alternate_day_off_record rule;
        rule.employee_id = 3;
        rule.day_nr = 5;
        rule.every_nth_week = 2;
        rule.start_date = QDate(2026, 12, 4);
        rule.next_date = QDate(2026, 12, 18);
        // Inserting stores the rule as enabled (-1 read back) and adds one generated leave row
        // dated next_date, 18 December, not the start date.
        insert_alternate_day_off(rule);
        QVERIFY(exists_alternate_day_off(employee_with_id(3), 5));
        // The lookup matches on the weekday too: the same employee has no rule for day 4.
        QVERIFY(!exists_alternate_day_off(employee_with_id(3), 4));
        alternate_day_off_record back;
        get_alternate_day_off_details_by_employee_day(3, 5, back);
        QCOMPARE(back.every_nth_week, 2);
        QCOMPARE(back.start_date, QDate(2026, 12, 4));
        QCOMPARE(back.next_date, QDate(2026, 12, 18));
        QCOMPARE(back.enabled, -1);
        QCOMPARE(generated_leave(), QStringList{QStringLiteral("3 2026-12-18")});
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_keeps_the_generated_leave() {
        test_environment env;
        add_rule(3, 5, 2, QDate(2026, 12, 4));
        add_leave(3, QDate(2026, 12, 4), QDate(2026, 12, 4), true);
        // Deleting the rule leaves the leave row it produced in place.
        delete_alternate_day_off(employee_with_id(3), 5);
        QVERIFY(!exists_alternate_day_off(employee_with_id(3), 5));
        QCOMPARE(generated_leave(), QStringList{QStringLiteral("3 2026-12-04")});
        CORVANE_VERIFY_BOXES(env);
    }

    void details_without_a_rule_leave_the_record() {
        test_environment env;
        alternate_day_off_record rule;
        rule.every_nth_week = 7;
        // With no row for employee 1, day 1, the record stays as passed: every_nth_week remains 7
        // and enabled remains 0.
        get_alternate_day_off_details_by_employee_day(1, 1, rule);
        QCOMPARE(rule.every_nth_week, 7);
        QCOMPARE(rule.enabled, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_generated_leave_of_an_employee() {
        test_environment env;
        add_leave(1, QDate(2026, 1, 5), QDate(2026, 1, 5), true);
        add_leave(1, QDate(2027, 1, 5), QDate(2027, 1, 5), true);
        add_leave(1, QDate(2026, 2, 1), QDate(2026, 2, 9), false, QStringLiteral("Holiday"));
        add_leave(2, QDate(2026, 1, 5), QDate(2026, 1, 5), true);
        // All of employee 1's generated rows go, whatever their year. Employee 1's ordinary
        // holiday and employee 2's generated row stay.
        delete_alternate_day_off_leave_by_employee(employee_with_id(1));
        QCOMPARE(generated_leave(), QStringList{QStringLiteral("2 2026-01-05")});
        QVERIFY(exists_leave_covering_date(1, QDate(2026, 2, 3)));
        CORVANE_VERIFY_BOXES(env);
    }

    // Today is Monday 7 December 2026; with start_day 1 the current week runs 7 to 13 December.
    void generation_for_the_current_week() {
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 1);
        add_employee(1);
        add_employee(2);
        add_rule(1, 3, 2, QDate(2026, 11, 25));                     // Wednesdays: 25 Nov, 9 Dec, ...
        add_rule(2, 5, 2, QDate(2026, 12, 4));                      // Fridays: 4 Dec, 18 Dec: none this week
        add_leave(1, QDate(2026, 12, 9), QDate(2026, 12, 9), true); // generated before: replaced
        add_leave(2, QDate(2026, 12, 8), QDate(2026, 12, 8), true); // stale: removed
        add_leave(2, QDate(2026, 12, 13), QDate(2026, 12, 13), true); // dated e: not removed
        add_leave(2, QDate(2026, 12, 10), QDate(2026, 12, 10), false, QStringLiteral("Dentist"));

        generate_alternate_day_off_leave_for_week(QDate(2026, 12, 7), QDate(2026, 12, 13));

        // Only two generated rows remain: the 9 December row was rewritten, not doubled, and the 8
        // December row is gone.
        QCOMPARE(generated_leave(),
                 (QStringList{QStringLiteral("1 2026-12-09"), QStringLiteral("2 2026-12-13")}));
        // Rule 1's next_date moves to 9 December, the cycle day found in the week. Rule 2 has no
        // cycle day in that week and keeps 4 December.
        QCOMPARE(next_date_of(1, 3), QDate(2026, 12, 9));
        QCOMPARE(next_date_of(2, 5), QDate(2026, 12, 4)); // its next day off is not in the current week
        QVERIFY(exists_leave_covering_date(2, QDate(2026, 12, 10)));
        CORVANE_VERIFY_BOXES(env);
    }

    void generation_twice_adds_no_second_row() {
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 1);
        add_employee(1);
        add_rule(1, 7, 1, QDate(2026, 11, 1)); // every Sunday, e itself
        generate_alternate_day_off_leave_for_week(QDate(2026, 12, 7), QDate(2026, 12, 13));
        // A second run over the same week must not add another 13 December row, so generation
        // replaces rows rather than appending them.
        generate_alternate_day_off_leave_for_week(QDate(2026, 12, 7), QDate(2026, 12, 13));
        QCOMPARE(generated_leave(), QStringList{QStringLiteral("1 2026-12-13")});
        CORVANE_VERIFY_BOXES(env);
    }

    // With start_day 3 and today a Monday, the current week runs Wednesday 9 to Tuesday 15 December.
    void generation_for_a_later_week() {
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 3);
        add_employee(1);
        add_employee(2);
        add_rule(1, 4, 2, QDate(2026, 11, 26));                       // Thursdays 26 Nov, 10 Dec, 24 Dec
        add_rule(2, 1, 2, QDate(2026, 12, 7));                        // Mondays 7 Dec (today), 21 Dec
        add_leave(1, QDate(2026, 12, 24), QDate(2026, 12, 24), true); // in the shown week, after e: kept

        generate_alternate_day_off_leave_for_week(QDate(2026, 12, 23), QDate(2026, 12, 29));

        // Employee 1: next from today (10 Dec) is in the current week: that row, none in the shown
        // week. Employee 2: next from today is today, outside 9..15 Dec: the shown week's 21 Dec is
        // outside 23..29 too, so nothing.
        QCOMPARE(generated_leave(),
                 (QStringList{QStringLiteral("1 2026-12-10"), QStringLiteral("1 2026-12-24")}));
        QCOMPARE(next_date_of(1, 4), QDate(2026, 12, 10));
        QCOMPARE(next_date_of(2, 1), QDate(2026, 12, 7));

        // Generating 16 to 22 December reaches employee 2's 21 December cycle day, which the first
        // run left out.
        generate_alternate_day_off_leave_for_week(QDate(2026, 12, 16), QDate(2026, 12, 22));
        QVERIFY(generated_leave().contains(QStringLiteral("2 2026-12-21")));
        CORVANE_VERIFY_BOXES(env);
    }

    void generation_for_a_week_before_the_current_one() {
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 1);
        add_employee(1);
        add_rule(1, 2, 2, QDate(2026, 11, 3));                        // Tuesdays 3 Nov, 17 Nov, 1 Dec, 15 Dec
        add_leave(1, QDate(2026, 11, 24), QDate(2026, 11, 24), true); // a stale row of the week before
        add_leave(1, QDate(2026, 12, 3), QDate(2026, 12, 3), true);   // a stale row of the shown week

        // The shown week, 30 November to 6 December, lies before the current week of 14 to 20
        // December.
        generate_alternate_day_off_leave_for_week(QDate(2026, 11, 30), QDate(2026, 12, 6));

        // The next day off counted from today (15 Dec) is after the current week: the shown week
        // gets its own cycle day; rows outside the shown week stay.
        QCOMPARE(generated_leave(),
                 (QStringList{QStringLiteral("1 2026-11-24"), QStringLiteral("1 2026-12-01")}));
        // Generating a past week leaves the stored next_date at its start value.
        QCOMPARE(next_date_of(1, 2), QDate(2026, 11, 3));

        // 23 to 29 November holds no cycle day, since 17 November and 1 December fall either side.
        // The stale 24 November row is removed and nothing is added, while the 1 December row,
        // outside this week, stays.
        generate_alternate_day_off_leave_for_week(QDate(2026, 11, 23), QDate(2026, 11, 29));
        QCOMPARE(generated_leave(), QStringList{QStringLiteral("1 2026-12-01")});
        CORVANE_VERIFY_BOXES(env);
    }

    void generation_ignores_rules_of_deleted_employees() {
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 1);
        add_rule(9, 3, 2, QDate(2026, 11, 25)); // employee 9 does not exist
        // Without an Employee row for 9, the rule yields no leave and its next_date stays at the
        // start value.
        generate_alternate_day_off_leave_for_week(QDate(2026, 12, 7), QDate(2026, 12, 13));
        QVERIFY(generated_leave().isEmpty());
        QCOMPARE(next_date_of(9, 3), QDate(2026, 11, 25));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_alternate_day_off)

} // namespace
} // namespace test_ztable_alternate_day_off_file

#include "test_ztable_alternate_day_off.moc"
#include "roster/model/roster_week.h"
