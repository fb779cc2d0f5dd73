/*
 * Tests the automatic booking of day 1 against the requirement that init sets, periods 37 to 68
 * with one staff. With 96 periods a day, period 37 starts at 09:00 and period 68 ends at 17:00.
 * The tests cover which employees a range search books and in what order, who it passes over, how
 * it treats counts of zero or less and overlapping availability, and the random shift lengths it
 * draws. init gives each test a fresh empty database, and each test builds its own employees and
 * bookings in it. Results are read back from the in-memory week through current_week().
 */
#include "app/preferences.h"
#include "platform/run_time_error.h"
#include "roster/auto/roster_auto_booking.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "scheduling_fixture.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QSet>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_auto_booking_file {
namespace {

const QDate monday = scheduling_week_start;

// The employees booked on day 1 in position order.
QList<int> booked_on_monday() {
    // Walks positions 1 to employee_count, since position 0 holds no employee, and keeps only the
    // employees that is_employee_booked_on_day reports as booked.
    QList<int> result;
    const roster_day_record& d = current_week().data.days[1];
    for (int e = 1; e <= d.employee_count; ++e)
        if (is_employee_booked_on_day(1, d.employees[e].employee_Id))
            result << d.employees[e].employee_Id;
    return result;
}

class test_roster_auto_booking : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        add_class(1);
        // This is the requirement every search below is measured against: periods 37 to 68 (09:00
        // to 17:00), one staff.
        require(1, 37, 68, 1, 0);
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void books_the_first_in_rank_order() {
        // Employee 2 has the highest skill; all else equal it ranks first.
        add_employee(1, 1, 1);
        add_employee(2, 1, 5);
        add_employee(3, 1, 2);
        // The call returns how many employees it booked. The two trailing times end up in the
        // booked cells, as the checks on start_time and finish_time show.
        QCOMPARE(find_employees_for_period_range(1, 1, 1, 37, 68, 1, QStringLiteral("09.00"),
                                                 QStringLiteral("17.00")),
                 1);
        QCOMPARE(booked_on_monday(), QList<int>{2});
        const roster_day_record& d = current_week().data.days[1];
        QCOMPARE(d.cells(37, 1).location_id, 1);
        QCOMPARE(d.cells(37, 1).start_time, QStringLiteral("09.00"));
        QCOMPARE(d.cells(68, 1).finish_time, QStringLiteral("17.00"));
        // Period 69 stays empty because the booking covers exactly periods 37 to 68.
        QCOMPARE(d.cells(69, 1).location_id, 0);
        QCOMPARE(d.periods[40].staff_allocated, 1);
        // One staff on a one-staff requirement leaves the period counted as allocated and marked
        // -1.
        QCOMPARE(d.periods[40].requirement_met, -1);
        QCOMPARE(d.loaded, 0);
        // The next search passes over the employee now on the day.
        QCOMPARE(find_employees_for_period_range(1, 1, 1, 37, 68, 5), 2);
        QCOMPARE(booked_on_monday(), (QList<int>{2, 3, 1}));
    }

    void who_is_passed_over_data() {
        QTest::addColumn<QString>("setup");
        QTest::newRow("rest of 10 hours, last shift ended 8 hours before") << "rest";
        QTest::newRow("work rule of the class") << "work rule";
        QTest::newRow("preferred work rule of the class") << "preferred rule";
        QTest::newRow("work rule over days already booked later") << "later days";
        QTest::newRow("day maximum with another booking that day") << "day maximum";
        QTest::newRow("week maximum") << "week maximum";
    }
    // Employee 1 (class 2, skill 5) would rank first, so each setup breaks one rule of class 2 and
    // the search must fall back to employee 2. Rest: Sunday's shift ends at 01:00, eight hours
    // before 09:00, short of the 10 required. Day maximum: 3 hours plus the 8-hour range makes 11,
    // over 10. Week maximum: five 7-hour days make 35, and adding 8 makes 43, over 40.
    void who_is_passed_over() {
        QFETCH(QString, setup);
        add_class(2, {.max_day = 10, .max_week = 40, .rest = 10});
        add_employee(1, 2, 5); // ranks first
        add_employee(2, 1, 1);
        if (setup == QLatin1String("rest"))
            add_booking(1, monday.addDays(-1), at(monday.addDays(-1), 17), at(monday, 1), 2);
        if (setup == QLatin1String("work rule") || setup == QLatin1String("preferred rule")) {
            add_work_rule(2, 1, 3, setup == QLatin1String("preferred rule"));
            add_booking(1, monday.addDays(-1), at(monday.addDays(-1), 6), at(monday.addDays(-1), 8), 2);
        }
        if (setup == QLatin1String("later days")) {
            add_work_rule(2, 2, 3, false);
            for (int d = 1; d <= 2; ++d)
                add_booking(1, monday.addDays(d), at(monday.addDays(d), 14), at(monday.addDays(d), 18), 2);
        }
        if (setup == QLatin1String("day maximum"))
            add_booking(1, monday, at(monday, 0), at(monday, 3), 2);
        if (setup == QLatin1String("week maximum"))
            for (int d = 1; d <= 5; ++d)
                add_booking(1, monday.addDays(d), at(monday.addDays(d), 0, 0), at(monday.addDays(d), 7), 2);
        QCOMPARE(find_employees_for_period_range(1, 1, 1, 37, 68, 1), 1);
        QCOMPARE(booked_on_monday(), QList<int>{2});
    }

    // A rest rule with no earlier booking to measure from does not keep the employee off the day.
    void no_rest_booking_is_taken() {
        add_class(2, {.rest = 10});
        add_employee(1, 2);
        QCOMPARE(find_employees_for_period_range(1, 1, 1, 37, 68, 1), 1);
    }

    void a_count_of_zero_or_less_books_nobody_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("0") << 0;
        QTest::newRow("-2") << -2;
    }
    // Neither 0 nor -2 books anyone or adds a position to the day.
    void a_count_of_zero_or_less_books_nobody() {
        QFETCH(int, n);
        add_employee(1, 1);
        QCOMPARE(find_employees_for_period_range(1, 1, 1, 37, 68, n), 0);
        QCOMPARE(current_week().data.days[1].employee_count, 0);
    }

    // Both dated ranges (periods 1 to 80 and 30 to 96) cover 37 to 68. Asking for 3 still books
    // the one employee only once, not once per range.
    void two_matching_ranges_book_once() {
        add_employee(1, 1, 1, 2500, 0);
        add_dated_range(1, monday, 1, 80);
        add_dated_range(1, monday, 30, 96);
        QCOMPARE(find_employees_for_period_range(1, 1, 1, 37, 68, 3), 1);
        QCOMPARE(current_week().data.days[1].employee_count, 1);
    }

    // The earlier booking runs 02:00 to 03:00 at location 2, and period 9 is 02:00 to 02:15. It
    // must survive beside the new location 1 booking on the same row.
    void other_bookings_of_the_date_are_kept() {
        add_employee(1, 1);
        add_booking(1, monday, at(monday, 2), at(monday, 3), 2);
        QCOMPARE(find_employees_for_period_range(1, 1, 1, 37, 68, 1), 1);
        const roster_day_record& d = current_week().data.days[1];
        QCOMPARE(d.cells(9, 1).location_id, 2);
        QCOMPARE(d.cells(37, 1).location_id, 1);
    }

    void can_employee_work_range_data() {
        QTest::addColumn<double>("week_hours"); // planned on Tuesday to Friday
        QTest::addColumn<bool>("on_monday");
        QTest::addColumn<bool>("strict_outside");
        QTest::addColumn<bool>("expected");
        QTest::newRow("free") << 0.0 << false << false << true;
        QTest::newRow("36 hours, minimum 4 a day, maximum 40") << 36.0 << false << false << false;
        QTest::newRow("30 hours, the range would pass 40") << 32.5 << false << false << false;
        QTest::newRow("already working that day") << 0.0 << true << false << false;
        QTest::newRow("outside the dated availability, strict") << 0.0 << false << true << false;
    }
    // Each Tuesday-to-Friday booking runs from midnight for a quarter of week_hours, so 36 gives
    // four 9-hour days. The range is 8 hours: 36 + 8 = 44 and 32.5 + 8 = 40.5, and both exceed the
    // 40-hour week maximum.
    void can_employee_work_range() {
        QFETCH(double, week_hours);
        QFETCH(bool, on_monday);
        QFETCH(bool, strict_outside);
        QFETCH(bool, expected);
        add_class(2, {.min_day = 4, .max_week = 40});
        add_employee(1, 2);
        if (week_hours > 0)
            for (int d = 1; d <= 4; ++d)
                add_booking(1, monday.addDays(d), at(monday.addDays(d), 0),
                            at(monday.addDays(d), 0).addSecs(qint64(week_hours / 4 * 3600)), 2);
        put_employees(1, {1});
        // The limits are set straight on the position record, and this record is the one passed to
        // the check.
        roster_employee_record& e = current_week().data.days[1].employees[1];
        e.min_hrs_day = 4;
        e.max_hrs_week = 40;
        e.max_hrs_day = 10;
        e.class_id = 2;
        if (on_monday)
            book(1, 1, 1, 4, 2, 1);
        // The dated range ends at period 36, just before the range starts at 37, so with
        // strict_outside the employee is refused.
        if (strict_outside)
            add_dated_range(1, monday, 1, 36);
        QCOMPARE(corvane::can_employee_work_range(1, 37, 68, e, strict_outside), expected);
    }

    // With 96 periods a day, optimal shifts of 2 to 5 hours are 8 to 20 periods. All 4000 draws
    // must stay in that span and together hit all 13 lengths in it.
    void random_shift_lengths_cover_the_optimal_range() {
        set_fixed_random_seed(11);
        QSet<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int n = get_random_shift_duration(2, 10, 2, 5, 4, 30);
            QVERIFY2(n >= 8 && n <= 20, qPrintable(QString::number(n)));
            seen.insert(n);
        }
        QCOMPARE(seen.size(), 13);
        // With the optimal minimum at the mean, the short side is always the mean.
        QSet<int> short_side;
        for (int i = 0; i < 200; ++i) {
            const int n = get_random_shift_duration(2, 10, 4, 5, 4, 30);
            if (n <= 16)
                short_side.insert(n);
        }
        QCOMPARE(short_side, QSet<int>{16});
    }

    void random_shift_length_refuses_a_bad_deviation_data() {
        QTest::addColumn<double>("sd");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -1.0;
        QTest::newRow("K of 1") << 1.0 / std::sqrt(static_cast<double>(6.28318f));
    }
    // The third row makes sd times the square root of 6.28318 equal 1.
    void random_shift_length_refuses_a_bad_deviation() {
        QFETCH(double, sd);
        QVERIFY_THROWS_EXCEPTION(run_time_error, get_random_shift_duration(2, 10, 2, 5, 4, sd));
    }

    // reset_scheduling_week(42) clears the week and fixes the seed in each round. Both rounds must
    // therefore book the same three employees in the same positions.
    void the_same_seed_books_the_same_employees() {
        for (int id = 1; id <= 8; ++id)
            add_employee(id, 1);
        QList<int> first;
        for (int round = 0; round < 2; ++round) {
            reset_scheduling_week(42);
            find_employees_for_period_range(1, 1, 1, 37, 68, 3);
            if (round == 0)
                first = booked_on_monday();
            else
                QCOMPARE(booked_on_monday(), first);
        }
        QCOMPARE(first.size(), 3);
    }

private:
    std::unique_ptr<test_environment> env_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_auto_booking)

} // namespace
} // namespace test_roster_auto_booking_file

#include "test_roster_auto_booking.moc"
