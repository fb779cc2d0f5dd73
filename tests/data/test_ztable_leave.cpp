/*
 * Checks the two leave look-ups for one employee and date. exists_leave_covering_date is true on
 * any day from a row's From_Date to its To_Date, both ends included. exists_single_day_leave is
 * true only where a row starts and ends on that date.
 */
#include "data/ztable_leave.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_leave_file {
namespace {

class test_ztable_leave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void covering_and_single_day_leave_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("covering");
        QTest::addColumn<bool>("single_day");
        // Employee 1 has leave 8 to 10 December and a one-day row on 14 December.
        QTest::newRow("first day of the span") << QDate(2026, 12, 8) << true << false;
        QTest::newRow("inside the span") << QDate(2026, 12, 9) << true << false;
        QTest::newRow("last day of the span") << QDate(2026, 12, 10) << true << false;
        QTest::newRow("day after the span") << QDate(2026, 12, 11) << false << false;
        // 14 December is the only date where both answers are true, because only that row starts
        // and ends on the same day.
        QTest::newRow("the one-day row") << QDate(2026, 12, 14) << true << true;
        QTest::newRow("day before the span") << QDate(2026, 12, 7) << false << false;
    }
    void covering_and_single_day_leave() {
        QFETCH(QDate, date);
        QFETCH(bool, covering);
        QFETCH(bool, single_day);
        test_environment env;
        // Employee 2's row spans every date asked, so the false answers show that the look-up
        // keeps to employee 1. The row with no dates never covers a date.
        db::execute(QStringLiteral(
            "INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
            "VALUES (1, '2026-12-08 00:00:00', '2026-12-10 00:00:00', 'Holiday', 0), "
            "(1, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 'Day Off', 0), "
            "(2, '2026-12-01 00:00:00', '2026-12-31 00:00:00', 'Other employee', 0), "
            "(1, NULL, NULL, '<New Leave Item>', 0)"));
        QCOMPARE(exists_leave_covering_date(1, date), covering);
        QCOMPARE(exists_single_day_leave(1, date), single_day);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_leave)

} // namespace
} // namespace test_ztable_leave_file

#include "test_ztable_leave.moc"
