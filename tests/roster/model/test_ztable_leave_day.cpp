/*
 * Tests the leave lookups exists_leave_covering_date and exists_single_day_leave, which take an
 * employee, a roster day and an optional date. With a null date, the roster day is counted from
 * the current week's start date. A valid date is used in place of the day.
 */
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_leave_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_leave_day_file {
namespace {

class test_ztable_leave_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::reset_roster_model(); }

    void roster_day_or_given_date_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("covering");
        QTest::addColumn<bool>("single_day");
        // The week starts Monday 7 December; leave 9 to 11 December and a one-day row on 13 December.
        QTest::newRow("day 3 inside the span") << 3 << QDate() << true << false;
        // Day 7 is 13 December. Only this row counts as single-day; its From_Date equals its
        // To_Date and it is flagged alternate_day_off.
        QTest::newRow("day 7, the one-day row") << 7 << QDate() << true << true;
        QTest::newRow("day 6, free") << 6 << QDate() << false << false;
        QTest::newRow("a given date wins over the day") << 6 << QDate(2026, 12, 13) << true << true;
        // 12 December is free, even though day 3 on its own would fall inside the leave.
        QTest::newRow("a given free date") << 3 << QDate(2026, 12, 12) << false << false;
    }
    void roster_day_or_given_date() {
        QFETCH(int, day);
        QFETCH(QDate, date);
        QFETCH(bool, covering);
        QFETCH(bool, single_day);
        test_environment env;
        current_week().data.week_start_date = QDate(2026, 12, 7);
        db::execute(QStringLiteral(
            "INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
            "VALUES (1, '2026-12-09 00:00:00', '2026-12-11 00:00:00', 'Holiday', 0), "
            "(1, '2026-12-13 00:00:00', '2026-12-13 00:00:00', 'Alternate Day Off', 1)"));
        QCOMPARE(exists_leave_covering_date(1, day, date), covering);
        QCOMPARE(exists_single_day_leave(1, day, date), single_day);
        // Employee 2 has no leave rows, so nothing covers any day.
        QVERIFY(!exists_leave_covering_date(2, day, date));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_leave_day)

} // namespace
} // namespace test_ztable_leave_day_file

#include "test_ztable_leave_day.moc"
