// The leave rows the employee windows add, the check on a period's days, and the leave diary's
// three lists around a shown day.
#include "maintenance/employee_leave.h"
#include "employee_fixture.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::test_environment;

namespace test_employee_leave_file {
namespace {

// Inserts one Leave row with the rationale 'Away'. An empty date string stores NULL; any other
// becomes a midnight timestamp, e.g. "2007-03-05" gives '2007-03-05 00:00:00'. The two-argument
// arg call fills %2 and %3 together, and generated goes into alternate_day_off.
void add_leave(int employee_id, const QString& first, const QString& last, int generated = 0) {
    test::run(
        QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
                       "VALUES (%1, %2, %3, 'Away', %4)")
            .arg(employee_id)
            .arg(first.isEmpty() ? QStringLiteral("NULL") : u'\'' + first + QStringLiteral(" 00:00:00'"),
                 last.isEmpty() ? QStringLiteral("NULL") : u'\'' + last + QStringLiteral(" 00:00:00'"))
            .arg(generated));
}

// Joins the texts with commas. An empty list gives an empty string, so an expected "||" means all
// three diary lists are empty.
QString names(const QList<id_text>& items) {
    QStringList texts;
    for (const id_text& item : items)
        texts << item.text;
    return texts.join(u',');
}

class test_employee_leave : public QObject {
    Q_OBJECT
private slots:
    // Each helper adds exactly one row. An allocation has no dates and alternate_day_off 0. A day
    // off uses the given day as both first and last date. A leave item also has no first date.
    void rows_the_windows_add() {
        test_environment env;
        test::fill_employee_fixture();
        add_leave_allocation(1);
        add_day_off(1, QDate(2007, 3, 5));
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 1 AND From_Date IS NULL AND "
                                 "To_Date IS NULL AND Rationale = '<New Leave Allocation>' AND "
                                 "alternate_day_off = 0")),
            1);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 1 AND From_Date = "
                                 "'2007-03-05 00:00:00' AND To_Date = From_Date AND Rationale = 'Day Off'")),
            1);
        QVERIFY(add_leave_item(3));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 3 AND "
                                      "Rationale = '<New Leave Item>' AND From_Date IS NULL")),
                 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Employee id 0 has no row, so add_leave_item shows a box, returns false and inserts nothing.
    void a_leave_item_needs_an_employee() {
        test_environment env;
        test::fill_employee_fixture();
        env.boxes().expect(QStringLiteral("There is no employee with the id 0"));
        QVERIFY(!add_leave_item(0));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 0")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // An empty result means the period is accepted. The same day twice is accepted, and a period
    // missing either date is not checked at all. Only a last day before the first day is refused,
    // with both days written as dd MMM yyyy.
    void a_period_ends_on_or_after_its_first_day() {
        QVERIFY(check_leave_period(QDate(2007, 3, 5), QDate(2007, 3, 5)).isEmpty());
        QVERIFY(check_leave_period(QDate(2007, 3, 5), QDate()).isEmpty());
        QVERIFY(check_leave_period(QDate(), QDate(2007, 3, 1)).isEmpty());
        QCOMPARE(check_leave_period(QDate(2007, 3, 5), QDate(2007, 3, 4)),
                 QStringLiteral(
                     "The last day of the leave (04 Mar 2007) lies before its first day (05 Mar 2007)."));
    }

    // The week runs Monday 5 to Sunday 11 March 2007 and the shown day is Wednesday 7. A leave
    // covering every day of the week, even exactly 5 to 11, is listed only under the whole week
    // and not also under the day. A one-day leave on the shown day is listed under both the day
    // and day off.
    void diary_lists_around_the_shown_day_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("lists"); // whole week | includes day | day off

        // The week from Monday 5 March 2007, the shown day Wednesday 7 March.
        QTest::newRow("covers the week") << "2007-03-01"
                                         << "2007-03-11"
                                         << "Ann Able||";
        QTest::newRow("covers the week exactly") << "2007-03-05"
                                                 << "2007-03-11"
                                                 << "Ann Able||";
        QTest::newRow("includes the day") << "2007-03-06"
                                          << "2007-03-08"
                                          << "|Ann Able|";
        QTest::newRow("a day off on the day") << "2007-03-07"
                                              << "2007-03-07"
                                              << "|Ann Able|Ann Able";
        QTest::newRow("ends the day before") << "2007-03-01"
                                             << "2007-03-06"
                                             << "||";
        QTest::newRow("starts the day after") << "2007-03-08"
                                              << "2007-03-20"
                                              << "||";
        // A single-day leave on 6 March is neither on the shown day nor covering the week, so it
        // appears in no list.
        QTest::newRow("a day off on another day") << "2007-03-06"
                                                  << "2007-03-06"
                                                  << "||";
        QTest::newRow("no dates") << ""
                                  << ""
                                  << "||";
    }

    void diary_lists_around_the_shown_day() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, lists);
        test_environment env;
        test::fill_employee_fixture();
        // Fixture leave rows are cleared so that only the one row added for employee 1, Ann Able,
        // can appear.
        test::run(QStringLiteral("DELETE FROM Leave"));
        add_leave(1, first, last);
        // The first date is the start of the week and the second is the shown day.
        const leave_diary diary = read_leave_diary(QDate(2007, 3, 5), QDate(2007, 3, 7));
        QCOMPARE(names(diary.whole_week) + u'|' + names(diary.includes_day) + u'|' + names(diary.day_off),
                 lists);
        CORVANE_VERIFY_BOXES(env);
    }

    // Lists are ordered by employee name and hold one entry per matching row. Di's 7–7 and 6–9
    // rows both include the day, but only the single-day one is a day off. Bob's row marked
    // alternate_day_off = 1 is still listed in both.
    void diary_lists_each_matching_row_by_name() {
        test_environment env;
        test::fill_employee_fixture();
        test::run(QStringLiteral("DELETE FROM Leave"));
        // Two rows of Di and a generated day off of Bob, all on the shown day.
        add_leave(4, QStringLiteral("2007-03-07"), QStringLiteral("2007-03-07"));
        add_leave(4, QStringLiteral("2007-03-06"), QStringLiteral("2007-03-09"));
        add_leave(2, QStringLiteral("2007-03-07"), QStringLiteral("2007-03-07"), 1);
        const leave_diary diary = read_leave_diary(QDate(2007, 3, 5), QDate(2007, 3, 7));
        QCOMPARE(names(diary.includes_day), QStringLiteral("Bob Baker,Di Dunn,Di Dunn"));
        QCOMPARE(names(diary.day_off), QStringLiteral("Bob Baker,Di Dunn"));
        // The entry id is the employee id: Di Dunn is employee 4.
        QCOMPARE(diary.day_off.last().id, 4);
        QCOMPARE(leave_day_off_heading(QDate(2007, 3, 7)), QStringLiteral("Leave 'Day Off' for 07 Mar 2007"));
        QCOMPARE(leave_includes_day_heading(QDate(2007, 3, 7)), QStringLiteral("Leave includes 07 Mar 2007"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_employee_leave)

} // namespace
} // namespace test_employee_leave_file

#include "test_employee_leave.moc"
