/*
 * Tests the lookups that walk one employee's booked cells on a day: break length, first start,
 * last end, where a run at a location and job ends, and the next period on duty. init rebuilds the
 * same day before every test, so each expectation can be traced against the bookings described
 * above build_day. get_break_period and the _for_emp_pos variant take a position; the other
 * lookups take an employee id, and get_first_start_period and get_next_end_period also accept id 0
 * with a position as a further argument. Error cases declare their message boxes with expect
 * before the call.
 */
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_booked_runs_file {
namespace {

// Day 1: employee 12 (position 1) at location 5 / job 3 in 10..20, a break 21..22, location 5 /
// job 4 in 23..30, location 6 / job 3 in 31..40 (actual cells from 35); employee 7 (position 2)
// at location 5 / job 3 in 90..96; employee 31 (position 3) without bookings.
void build_day() {
    test::put_employees(1, {12, 7, 31});
    test::book(1, 1, 10, 20, 5, 3);
    test::mark_break(1, 1, 21, 22);
    test::book(1, 1, 23, 30, 5, 4);
    test::book(1, 1, 31, 40, 6, 3);
    // Setting actual to -1 on 35..40 makes those the only actual cells of the third run, which the
    // actual_only cases depend on.
    for (int p = 35; p <= 40; ++p)
        current_week().data.days[1].cells(p, 1).actual = -1;
    test::book(1, 2, 90, 96, 5, 3);
}

// Message shown when an id is not among the day's employees; several lookups share it.
const QString not_in_list = QStringLiteral("Error: Tried to view Employee not in list");

class test_roster_booked_runs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The reset plus rebuild means bookings that later tests add for position 3 never carry over
    // into another test.
    void init() {
        test::reset_roster_model();
        build_day();
    }

    // Position 1's break is 21..22, giving 2 over the whole day and 1 from 22; position 2 has
    // none. An end of 40 draws the end-of-day message and 0, and position 4 lies past the three
    // employees.
    void break_periods() {
        test_environment env(test::database_kind::none);
        QCOMPARE(get_break_period(1, 1, 1, 96), 2);
        QCOMPARE(get_break_period(1, 1, 22, 48), 1);
        QCOMPARE(get_break_period(1, 2, 1, 96), 0);
        env.boxes().expect(
            QStringLiteral("Error: Parameter Passed to function 'get_break_period' past end of day "
                           "(ai_roster_end_period)."));
        QCOMPARE(get_break_period(1, 1, 1, 40), 0);
        env.boxes().expect(
            QStringLiteral("Error: Parameter Passed to function 'get_break_period' greater than "
                           "number of Employees allocated to day (ai_employee_pos_nr)."));
        QCOMPARE(get_break_period(1, 4, 1, 96), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // location and job are out parameters filled from the first booked cell (period 10, location
    // 5, job 3). An employee with no bookings yields 0 silently; an unknown id yields 0 with the
    // message.
    void first_start_period() {
        test_environment env(test::database_kind::none);
        int location = -1;
        int job = -1;
        QCOMPARE(get_first_start_period(12, 1, 0, &location, &job), 10);
        QCOMPARE(location, 5);
        QCOMPARE(job, 3);
        QCOMPARE(get_first_start_period(7, 1), 90);
        QCOMPARE(get_first_start_period(0, 1, 2), 90); // by position
        QCOMPARE(get_first_start_period(31, 1), 0);
        env.boxes().expect(not_in_list);
        QCOMPARE(get_first_start_period(99, 1), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // The first cell of a matching run is found after earlier runs: location 5 job 4 starts at 23,
    // location 6 job 3 at 31. A pair never booked returns -1 with a message, and an unknown id
    // adds the not-in-list message, so three boxes appear in all.
    void first_start_period_at_location_and_job() {
        test_environment env(test::database_kind::none);
        QCOMPARE(get_first_start_period_by_location_job_description_id(12, 1, 5, 4), 23);
        QCOMPARE(get_first_start_period_by_location_job_description_id(12, 1, 6, 3), 31);
        const QString not_allocated =
            QStringLiteral("Error: get_first_start_period_by_location_job_description_id: Employee not "
                           "allocated to Location, "
                           "Job Description");
        env.boxes().expect(not_allocated);
        QCOMPARE(get_first_start_period_by_location_job_description_id(12, 1, 6, 4), -1);
        // Not on the day: both messages, in this order.
        env.boxes().expect(not_in_list);
        env.boxes().expect(not_allocated);
        QCOMPARE(get_first_start_period_by_location_job_description_id(99, 1, 5, 3), -1);
        QCOMPARE(env.boxes().shown().size(), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    // With 48 periods per day, employee 7's booking at 90..96 lies past the day, so the last end
    // is 0, the same as for an employee with no bookings.
    void last_end_period_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("employee_id");
        QTest::addColumn<int>("expected");
        QTest::newRow("96, ends at 40") << 96 << 12 << 40;
        QTest::newRow("96, ends at the last period") << 96 << 7 << 96;
        QTest::newRow("48, booked only beyond the day") << 48 << 7 << 0;
        QTest::newRow("no bookings") << 96 << 31 << 0;
    }
    // per_day is set after init has built the day, so the bookings stay while the lookup stops at
    // the new day length.
    void last_end_period() {
        QFETCH(int, periods_per_day);
        QFETCH(int, employee_id);
        QFETCH(int, expected);
        test_environment env(test::database_kind::none);
        current_week().periods.per_day = periods_per_day;
        QCOMPARE(get_last_end_period(employee_id, 1), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void last_end_period_of_someone_not_there() {
        test_environment env(test::database_kind::none);
        env.boxes().expect(not_in_list);
        QCOMPARE(get_last_end_period(99, 1), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // A run ends at its last cell before the location or job changes or a free cell appears. From
    // 23 asking for job 3, or from the break cell 21, nothing matches and the start itself comes
    // back; from 97 the day's last period 96 comes back.
    void next_end_period_data() {
        QTest::addColumn<int>("employee_id");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("location_id");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<int>("expected");
        QTest::newRow("run to its end") << 12 << 10 << 5 << 3 << 20;
        QTest::newRow("from the middle") << 12 << 15 << 5 << 3 << 20;
        QTest::newRow("a change of job ends the run") << 12 << 23 << 5 << 4 << 30;
        QTest::newRow("a change of location ends the run") << 12 << 31 << 6 << 3 << 40;
        QTest::newRow("not matching at the start") << 12 << 23 << 5 << 3 << 23;
        QTest::newRow("a free cell at the start") << 12 << 21 << 5 << 3 << 21;
        QTest::newRow("a run that fills the day's end") << 7 << 90 << 5 << 3 << 96;
        QTest::newRow("from beyond the day") << 12 << 97 << 5 << 3 << 96;
    }
    void next_end_period() {
        QFETCH(int, employee_id);
        QFETCH(int, from);
        QFETCH(int, location_id);
        QFETCH(int, job_description_id);
        QFETCH(int, expected);
        test_environment env(test::database_kind::none);
        QCOMPARE(get_next_end_period(employee_id, 1, from, location_id, job_description_id), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // A run ending at 95 returns 95 rather than the day's end; with id 0 the final argument picks
    // position 3.
    void next_end_period_at_95() {
        test_environment env(test::database_kind::none);
        test::book(1, 3, 90, 95, 5, 3);
        QCOMPARE(get_next_end_period(31, 1, 90, 5, 3), 95);
        QCOMPARE(get_next_end_period(0, 1, 92, 5, 3, 3), 95); // by position
    }

    // With 48 periods the run 40..60 is cut at 48, and the position variant started past the day
    // gives 0.
    void next_end_period_stops_at_the_day_with_48_periods() {
        test_environment env(test::database_kind::none);
        current_week().periods.per_day = 48;
        test::book(1, 3, 40, 60, 5, 3);
        QCOMPARE(get_next_end_period(31, 1, 40, 5, 3), 48);
        QCOMPARE(get_next_end_period_for_emp_pos(3, 1, 40, 5, 3), 48);
        QCOMPARE(get_next_end_period_for_emp_pos(3, 1, 49, 5, 3), 0);
    }

    // An unknown id shows the message and returns the day's last period, 96.
    void next_end_period_of_someone_not_there() {
        test_environment env(test::database_kind::none);
        env.boxes().expect(QStringLiteral(
            "Error: get_next_end_period. Tried to get next end period for Employee not in list"));
        QCOMPARE(get_next_end_period(99, 1, 10, 5, 3), 96);
        CORVANE_VERIFY_BOXES(env);
    }

    // Position 1 cases: when the start cell does not match, the result is the period before it (21
    // gives 20). With actual_only only cells 35..40 count, so starting from the scheduled cell 31
    // gives 30.
    void next_end_period_for_position_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("location_id");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<bool>("actual_only");
        QTest::addColumn<int>("expected");
        QTest::newRow("run to its end") << 10 << 5 << 3 << false << 20;
        QTest::newRow("not matching at the start") << 21 << 5 << 3 << false << 20;
        QTest::newRow("any cell") << 31 << 6 << 3 << false << 40;
        QTest::newRow("actual cells only, from a scheduled one") << 31 << 6 << 3 << true << 30;
        QTest::newRow("actual cells only") << 35 << 6 << 3 << true << 40;
        QTest::newRow("from beyond the day") << 97 << 6 << 3 << false << 0;
    }
    // Position 1 is employee 12, whose runs are 10..20, 23..30 and 31..40.
    void next_end_period_for_position() {
        QFETCH(int, from);
        QFETCH(int, location_id);
        QFETCH(int, job_description_id);
        QFETCH(bool, actual_only);
        QFETCH(int, expected);
        test_environment env(test::database_kind::none);
        QCOMPARE(get_next_end_period_for_emp_pos(1, 1, from, location_id, job_description_id, actual_only),
                 expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // Position 4 lies past the three employees, so the message appears and the result is 0.
    void next_end_period_for_a_position_not_there() {
        test_environment env(test::database_kind::none);
        env.boxes().expect(
            QStringLiteral("Error: get_next_end_period_for_emp_pos: Tried to view Employee not in list"));
        QCOMPARE(get_next_end_period_for_emp_pos(4, 1, 10, 5, 3), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // From 1 the first booked period is 10, from 21 the break is skipped to 23, and from 96 the
    // booking on 96 itself counts. With nothing booked after 40 the result is 0 and the message
    // names the start period; an unknown id shows both messages.
    void next_period_on() {
        test_environment env(test::database_kind::none);
        QCOMPARE(get_next_period_on(12, 1, 1), 10);
        QCOMPARE(get_next_period_on(12, 1, 21), 23); // over the break
        QCOMPARE(get_next_period_on(7, 1, 96), 96);
        env.boxes().expect(
            QStringLiteral("Tried to read next period on for Employee with no periods on past 41"));
        QCOMPARE(get_next_period_on(12, 1, 41), 0);
        env.boxes().expect(not_in_list);
        env.boxes().expect(
            QStringLiteral("Tried to read next period on for Employee with no periods on past 5"));
        QCOMPARE(get_next_period_on(99, 1, 5), 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_booked_runs)

} // namespace
} // namespace test_roster_booked_runs_file

#include "test_roster_booked_runs.moc"
