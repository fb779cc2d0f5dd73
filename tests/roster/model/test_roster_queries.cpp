/*
 * Checks the roster query functions against an in-memory week model. Before each slot, init resets
 * the model. Each slot then fills days through the fixture helpers or by writing to current_week()
 * directly, and compares what the queries return. Slots that expect message boxes build a
 * test_environment without a database, queue each expected text with boxes().expect before the
 * call that shows it, and finish with CORVANE_VERIFY_BOXES. Data-driven slots pair a _data
 * function that adds named columns and rows with a slot that QFETCHes them by the same names. The
 * last slot uses the default environment and writes Roster_Booking rows through db::execute.
 */
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <functional>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_queries_file {
namespace {

// Appends a required shift that has only start_period set; every other field keeps the default of
// a freshly constructed record.
void add_required_shift(int day, int start_period) {
    required_shift_record shift;
    shift.start_period = start_period;
    current_week().data.days[day].required_shifts.append(shift);
}

// The record is indexed by column constants, and the period value lands in column period +
// wr_period_offset. For example, period 10 goes to column 10 + wr_period_offset, and columns for
// other periods stay unset.
void add_requirement_row(int day, int class_id, int job_description_id, int period, int value) {
    workforce_requirement_record row;
    row[wr_class_id] = class_id;
    row[wr_job_description_id] = job_description_id;
    row[period + wr_period_offset] = value;
    current_week().data.days[day].workforce_requirements.append(row);
}

class test_roster_queries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and every data row, so nothing put on a day leaks into the
    // next case.
    void init() { test::reset_roster_model(); }

    // Day 2 is empty here. get_employee_position returns 1, the position a new employee would
    // take, while find_employee_position returns 0 for "not found".
    void a_day_without_employees() {
        QCOMPARE(get_employee_position(12, 2), 1);
        QCOMPARE(find_employee_position(12, 2), 0);
        QCOMPARE(get_last_booked_employee_position(2), 0);
        QVERIFY(!is_employee_on_day(2, 12));
        QCOMPARE(get_day_employee_count(2), 0);
        QVERIFY(!is_employee_booked_on_day(2, 12));
    }

    // put_employees keeps the given order: 12, 7 and 31 take positions 1, 2 and 3. The absent id
    // 99 gets count + 1 = 4 from get_employee_position and 0 from find_employee_position.
    void positions_of_employees_data() {
        QTest::addColumn<int>("employee_id");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("found");
        QTest::newRow("first") << 12 << 1 << 1;
        QTest::newRow("last") << 31 << 3 << 3;
        QTest::newRow("absent: where it would be added") << 99 << 4 << 0;
    }
    // is_employee_on_day is expected to be true exactly when find_employee_position reports a
    // nonzero position.
    void positions_of_employees() {
        QFETCH(int, employee_id);
        QFETCH(int, position);
        QFETCH(int, found);
        test::put_employees(3, {12, 7, 31});
        QCOMPARE(get_employee_position(employee_id, 3), position);
        QCOMPARE(find_employee_position(employee_id, 3), found);
        QCOMPARE(is_employee_on_day(3, employee_id), found > 0);
        QCOMPARE(get_day_employee_count(3), 3);
    }

    // Employee 12 is on days 0, 1, 3 and 7 but is counted 3 times, because day 0 is excluded.
    // Employee 4 also has day 5, which makes 4.
    void count_days_with_employee_leaves_out_day_0() {
        for (int day : {0, 1, 3, 7})
            test::put_employees(day, {4, 12});
        test::put_employees(5, {4});
        QCOMPARE(count_days_with_employee(12), 3);
        QCOMPARE(count_days_with_employee(4), 4);
        QCOMPARE(count_days_with_employee(99), 0);
    }

    // Positions are 1-based, so position 2 is employee 7. Position 4 past the three employees, an
    // empty day, and day 9 outside the week each show a message naming the requested position and
    // return 0. Each expect must be queued before its call.
    void employee_id_at_position() {
        test_environment env(test::database_kind::none);
        test::put_employees(1, {12, 7, 31});
        QCOMPARE(get_employee_id_at_position(1, 2), 7);
        env.boxes().expect(QStringLiteral("Error: Tried to return employee for position 4"));
        QCOMPARE(get_employee_id_at_position(1, 4), 0);
        env.boxes().expect(QStringLiteral("Error: Tried to return employee for position 1"));
        QCOMPARE(get_employee_id_at_position(2, 1), 0); // a day without employees
        env.boxes().expect(QStringLiteral("Error: Tried to return employee for position 1"));
        QCOMPARE(get_employee_id_at_position(9, 1), 0); // a day outside the week
        CORVANE_VERIFY_BOXES(env);
    }

    // Only periods_per_day changes between rows. The booking at period 60 is seen only when the
    // day has at least 60 periods, while period 48 is inside both a 48-period and a 96-period day.
    void booked_on_day_and_at_location_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("booked");
        QTest::newRow("96, period 60") << 96 << 60 << true;
        QTest::newRow("48, period 48") << 48 << 48 << true;
        QTest::newRow("48, period 60 is beyond the day") << 48 << 60 << false;
    }
    void booked_on_day_and_at_location() {
        QFETCH(int, periods_per_day);
        QFETCH(int, period);
        QFETCH(bool, booked);
        current_week().periods.per_day = periods_per_day;
        test::put_employees(4, {12, 7});
        // Books position 2, which holds employee 7, from period to period at location 5 with job
        // description 3. Location 6 therefore never matches.
        test::book(4, 2, period, period, 5, 3);
        QCOMPARE(is_employee_booked_on_day(4, 7), booked);
        QCOMPARE(is_employee_booked_at_location(7, 5, 4), booked);
        QVERIFY(!is_employee_booked_at_location(7, 6, 4));
        QVERIFY(!is_employee_booked_on_day(4, 12));
        QVERIFY(!is_employee_booked_on_day(4, 99));
        // The last booked position is 2 when the booking is seen, and 0 when no position on the
        // day is booked.
        QCOMPARE(get_last_booked_employee_position(4), booked ? 2 : 0);
    }

    // Positions 1 and 3 are booked and positions 2 and 4 are not. The expected 3 is the highest
    // booked position, not the last position on the day.
    void last_booked_position_searches_from_the_last() {
        test::put_employees(1, {1, 2, 3, 4});
        test::book(1, 1, 5, 8, 1, 1);
        test::book(1, 3, 40, 41, 2, 1);
        QCOMPARE(get_last_booked_employee_position(1), 3);
    }

    // Employee 12 has job description 6 over 30..40 and 8 over 50..60. The booking at the earlier
    // periods gives 6.
    void first_booked_job_description() {
        test_environment env(test::database_kind::none);
        test::put_employees(1, {12, 7});
        test::book(1, 1, 30, 40, 5, 6);
        test::book(1, 1, 50, 60, 5, 8);
        QCOMPARE(get_first_booked_job_description_id(12, 1), 6);
        // An employee who is present but unbooked returns 0 silently. Only an id missing from the
        // day's list shows the message.
        QCOMPARE(get_first_booked_job_description_id(7, 1), 0); // on the day, not booked: no message
        env.boxes().expect(QStringLiteral("Error: Tried to view Employee not in list"));
        QCOMPARE(get_first_booked_job_description_id(99, 1), 0);
        env.boxes().expect(QStringLiteral("Error: Tried to view Employee not in list"));
        QCOMPARE(get_first_booked_job_description_id(12, 2), 0); // a day without employees
        CORVANE_VERIFY_BOXES(env);
    }

    // Books position 2 at period 48 with location 5 and job description 6, then gives that cell
    // start and finish texts.
    void cell_reads() {
        test_environment env(test::database_kind::none);
        current_week().periods.per_day = 48;
        test::put_employees(1, {12, 7});
        test::book(1, 2, 48, 48, 5, 6);
        roster_cell& cell = current_week().data.days[1].cells(48, 2);
        cell.start_time = QStringLiteral("23.30");
        cell.finish_time = QStringLiteral("24.00");
        // Marks position 1 as on a break at period 48, so the break check is true for position 1
        // and false for position 2 at the same period.
        test::mark_break(1, 1, 48, 48);
        // Period 96 reads period 48 while the day has 48 periods.
        QCOMPARE(get_cell_location_id(1, 96, 2), 5);
        QCOMPARE(get_cell_job_description_id(1, 96, 2), 6);
        QCOMPARE(get_cell_start_time_text(1, 96, 2), QStringLiteral("23.30"));
        // Period 60 is also past the 48-period day, so it reads the finish text stored at period
        // 48.
        QCOMPARE(get_cell_finish_time_text(1, 60, 2), QStringLiteral("24.00"));
        QVERIFY(is_cell_break(1, 96, 1));
        QVERIFY(!is_cell_break(1, 96, 2));
        // Period 47 lies before the one booked period, so no location is stored there.
        QCOMPARE(get_cell_location_id(1, 47, 2), 0);
        QCOMPARE(get_cell_job_description_id(1, 48, 3), 0); // beyond the employees: 0, no message
        CORVANE_VERIFY_BOXES(env);
    }

    // Each message carries the day, period and position after adjustment. Asking for period 96
    // reports period 48, which shows the period is brought down to the day's length before the
    // position is checked. Period 0, day 8 and position -1 are reported unchanged.
    void cell_reads_outside_the_day_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("message");
        QTest::newRow("position beyond the cells")
            << 1 << 10 << 3
            << QStringLiteral("Error: No Employee at day: 1, period: 10, Employee Position: 3");
        QTest::newRow("period lowered, then position")
            << 1 << 96 << 3
            << QStringLiteral("Error: No Employee at day: 1, period: 48, Employee Position: 3");
        QTest::newRow("period 0") << 1 << 0 << 1
                                  << QStringLiteral(
                                         "Error: No Employee at day: 1, period: 0, Employee Position: 1");
        QTest::newRow("day outside the week")
            << 8 << 10 << 1
            << QStringLiteral("Error: No Employee at day: 8, period: 10, Employee Position: 1");
        QTest::newRow("negative position")
            << 1 << 10 << -1
            << QStringLiteral("Error: No Employee at day: 1, period: 10, Employee Position: -1");
    }
    // Each of the three reads shows the same message once, so the message is queued three times.
    // Location reads 0 and both texts come back empty.
    void cell_reads_outside_the_day() {
        QFETCH(int, day);
        QFETCH(int, period);
        QFETCH(int, position);
        QFETCH(QString, message);
        test_environment env(test::database_kind::none);
        current_week().periods.per_day = 48;
        test::put_employees(1, {12, 7});
        env.boxes().expect(message);
        QCOMPARE(get_cell_location_id(day, period, position), 0);
        env.boxes().expect(message);
        QCOMPARE(get_cell_start_time_text(day, period, position), QString());
        env.boxes().expect(message);
        QCOMPARE(get_cell_finish_time_text(day, period, position), QString());
        // Confirms that the first box actually shown carries the row's exact text, not just that
        // the expected count was met.
        QCOMPARE(env.boxes().shown().first().text, message);
        CORVANE_VERIFY_BOXES(env);
    }

    // A third argument of 0 reads the day-level required_staff for the period, which is 4. An
    // argument of -1 searches the requirement rows by class and job description.
    void period_requirement_by_day_or_row() {
        current_week().data.days[2].periods[10].required_staff = 4;
        add_requirement_row(2, 3, 7, 10, 1);
        add_requirement_row(2, 3, 8, 10, 2);
        add_requirement_row(2, 3, 7, 10, 5); // the last matching row counts
        // Two rows match class 3 and job description 7 at period 10; the later one gives 5 instead
        // of 1.
        QCOMPARE(get_period_requirement(2, 10, 0, 3, 7), 4);
        QCOMPARE(get_period_requirement(2, 10, -1, 3, 7), 5);
        QCOMPARE(get_period_requirement(2, 10, -1, 3, 8), 2);
        // Class 4 has no row, and period 11 was never written in any row, so both give 0.
        QCOMPARE(get_period_requirement(2, 10, -1, 4, 7), 0);
        QCOMPARE(get_period_requirement(2, 11, -1, 3, 7), 0);
    }

    // Values fill periods from 1 upward. For {0,3,5,5,2}, the first requirement is period 2, the
    // last is 5, the peak 5 is first reached at 3, and the total is 15. For {-2,0,1}, only period
    // 3 counts as a requirement, yet the total still sums -2 + 0 + 1 = -1.
    void requirement_figures_data() {
        QTest::addColumn<QList<int>>("requirements"); // periods 1, 2, ...; the rest 0
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("peak");
        QTest::addColumn<int>("total");
        QTest::newRow("tie goes to the earliest") << QList<int>{0, 3, 5, 5, 2} << 2 << 5 << 3 << 15;
        QTest::newRow("none") << QList<int>{} << 0 << 0 << 0 << 0;
        QTest::newRow("negative values are no requirement") << QList<int>{-2, 0, 1} << 3 << 3 << 3 << -1;
    }
    void requirement_figures() {
        QFETCH(QList<int>, requirements);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, peak);
        QFETCH(int, total);
        // Indexes with i + 1 because the listed values start at period 1.
        for (int i = 0; i < requirements.size(); ++i)
            current_week().data.days[1].periods[i + 1].required_staff = requirements[i];
        QCOMPARE(get_first_requirement_period(1), first);
        QCOMPARE(get_last_requirement_period(1), last);
        QCOMPARE(get_peak_requirement_period(1), peak);
        QCOMPARE(get_total_requirement_day(1), total);
    }

    // 96 periods of 1000 give 96000, which is above 32767, the largest signed 16-bit value. The
    // total is expected to hold it without wrapping.
    void total_requirement_beyond_16_bits() {
        for (int p = 1; p <= 96; ++p)
            current_week().data.days[1].periods[p].required_staff = 1000;
        QCOMPARE(get_total_requirement_day(1), 96000);
    }

    void period_figures() {
        current_week().data.days[3].periods[7].staff_allocated = 2;
        current_week().data.days[3].periods[7].required_shift_staff = 5;
        QCOMPARE(get_period_staff_allocated(3, 7), 2);
        QCOMPARE(get_period_required_shift_staff(3, 7), 5);
        // Period 97 is out of range, and the read is expected to throw run_time_error instead of
        // returning a value.
        QVERIFY_THROWS_EXCEPTION(run_time_error, get_period_staff_allocated(3, 97));
    }

    void unmet_stretches_data() {
        QTest::addColumn<QString>("day_shape");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("expected");
        // "island": 10..20 unmet, 9 and 21 met, nothing else required.
        QTest::newRow("island: range start") << "island"
                                             << "range_start" << 15 << 9;
        // The end is found forward from 15: 21 is the first met period after the unmet run.
        QTest::newRow("island: range end") << "island"
                                           << "range_end" << 15 << 21;
        QTest::newRow("island: previous unmet at p") << "island"
                                                     << "previous" << 15 << 15;
        // From 40 the search goes backwards and lands on 20, the last unmet period of the island.
        QTest::newRow("island: previous unmet from after") << "island"
                                                           << "previous" << 40 << 20;
        // With no unmet period at or before 8, the starting period itself comes back. Out-of-range
        // starts such as 0 and 97 are likewise returned unchanged.
        QTest::newRow("island: previous unmet none") << "island"
                                                     << "previous" << 8 << 8;
        QTest::newRow("island: previous below 1") << "island"
                                                  << "previous" << 0 << 0;
        // From 1, the first unmet period ahead is 10. From 21, nothing unmet follows, so 21 is
        // returned.
        QTest::newRow("island: next unmet") << "island"
                                            << "next" << 1 << 10;
        QTest::newRow("island: next unmet none") << "island"
                                                 << "next" << 21 << 21;
        QTest::newRow("island: next beyond 96") << "island"
                                                << "next" << 97 << 97;
        QTest::newRow("island: range start at a met period") << "island"
                                                             << "range_start" << 9 << 9;
        QTest::newRow("island: range start below 1") << "island"
                                                     << "range_start" << 0 << 0;
        QTest::newRow("island: range end beyond 96") << "island"
                                                     << "range_end" << 97 << 97;
        // From 2, ahead of the island, the range end is 9, the first met period found going
        // forward.
        QTest::newRow("island: range end before it") << "island"
                                                     << "range_end" << 2 << 9;
        QTest::newRow("island: last unmet") << "island"
                                            << "last_unmet" << 0 << 20;
        // The island's span is 20 - 10 + 1 = 11 periods. The open day's span is 30 - 3 + 1 = 28.
        QTest::newRow("island: span") << "island"
                                      << "span" << 0 << 11;
        // "open": 1 and 2 without requirement, 3..30 unmet, no met period anywhere.
        QTest::newRow("open: range start") << "open"
                                           << "range_start" << 30 << 3;
        // With no met period anywhere, the start from 30 walks back to 3, the first unmet period,
        // and the end from 10 runs to 30.
        QTest::newRow("open: range end") << "open"
                                         << "range_end" << 10 << 30;
        QTest::newRow("open: range start where nothing is required") << "open"
                                                                     << "range_start" << 2 << 2;
        QTest::newRow("open: span") << "open"
                                    << "span" << 0 << 28;
        // "met": every requirement met.
        QTest::newRow("met: span of nothing") << "met"
                                              << "span" << 0 << 98;
        // On a day where every requirement is met, there is no last unmet period (0), and the
        // next-unmet search returns its start.
        QTest::newRow("met: last unmet") << "met"
                                         << "last_unmet" << 0 << 0;
        QTest::newRow("met: next unmet") << "met"
                                         << "next" << 5 << 5;
    }
    // The day shape picks the setup. A final argument of -1 to test::require gives met periods and
    // 0 gives unmet ones. The else branch builds the "met" shape.
    void unmet_stretches() {
        QFETCH(QString, day_shape);
        QFETCH(QString, query);
        QFETCH(int, period);
        QFETCH(int, expected);
        if (day_shape == QLatin1String("island")) {
            test::require(4, 9, 9, 2, -1);
            test::require(4, 10, 20, 2, 0);
            test::require(4, 21, 21, 1, -1);
        } else if (day_shape == QLatin1String("open")) {
            test::require(4, 3, 30, 1, 0);
        } else {
            test::require(4, 20, 60, 3, -1);
        }
        // The lambdas capture period by reference, so each one reads the value fetched for the
        // current row.
        const QMap<QString, std::function<int()>> queries{
            {QStringLiteral("range_start"), [&] { return find_unmet_range_start(4, period); }},
            {QStringLiteral("range_end"), [&] { return find_unmet_range_end(4, period); }},
            {QStringLiteral("previous"), [&] { return find_previous_unmet_period(4, period); }},
            {QStringLiteral("next"), [&] { return find_next_unmet_period(4, period); }},
            {QStringLiteral("last_unmet"), [&] { return get_last_unmet_period(4); }},
            {QStringLiteral("span"), [&] { return get_unmet_span(4); }},
        };
        // Checking the name first makes a misspelt query fail here, instead of reaching the call
        // on an empty std::function.
        QVERIFY(queries.contains(query));
        QCOMPARE(queries[query](), expected);
    }

    // Periods 30..40 are required. shift_cover_met is 0 on 35..38, and also on 50, where nothing
    // is required. From 1 the search finds 35, and 37 returns itself. From 39 there is no
    // uncovered required period left and 50 is skipped, so the start comes back. 97 is returned
    // unchanged.
    void next_uncovered_period() {
        test::require(2, 30, 40, 2, -1);
        for (int p = 35; p <= 38; ++p)
            current_week().data.days[2].periods[p].shift_cover_met = 0;
        current_week().data.days[2].periods[50].shift_cover_met = 0; // nothing required there
        QCOMPARE(find_next_uncovered_period(2, 1), 35);
        QCOMPARE(find_next_uncovered_period(2, 37), 37);
        QCOMPARE(find_next_uncovered_period(2, 39), 39);
        QCOMPARE(find_next_uncovered_period(2, 97), 97);
    }

    // minimum_length 8 from 20: the drop at 23 falls inside the first 8 periods and is passed, so
    // the drop at 30 ends the shift. minimum_length 2 stops at 23. With margin -1, neither drop
    // ends the shift and last (40) is returned, as it is when start is after last or no drop
    // follows.
    void required_shift_end_period_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("minimum_length");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("expected");
        // Requirement 4 over 20..40 with drops to 2 at 23 and at 30; required shifts give 3 staff.
        QTest::newRow("the drop within the minimum length is passed") << 20 << 40 << 8 << 0 << 30;
        QTest::newRow("a short minimum takes the first drop") << 20 << 40 << 2 << 0 << 23;
        QTest::newRow("a drop still at the shift staff needs a margin") << 20 << 40 << 2 << -1 << 40;
        QTest::newRow("start after last") << 41 << 40 << 8 << 0 << 40;
        QTest::newRow("no drop") << 31 << 40 << 1 << 0 << 40;
    }
    void required_shift_end_period() {
        QFETCH(int, start);
        QFETCH(int, last);
        QFETCH(int, minimum_length);
        QFETCH(int, margin);
        QFETCH(int, expected);
        test::require(1, 20, 40, 4, -1);
        // Marks every period 20..40 as uncovered with 3 required-shift staff. The two later
        // require calls then lower the requirement at 23 and 30 to 2.
        for (int p = 20; p <= 40; ++p) {
            current_week().data.days[1].periods[p].shift_cover_met = 0;
            current_week().data.days[1].periods[p].required_shift_staff = 3;
        }
        test::require(1, 23, 23, 2, -1);
        test::require(1, 30, 30, 2, -1);
        QCOMPARE(find_required_shift_end_period(1, start, last, minimum_length, margin), expected);
    }

    // Period 30 drops to 2 below its 3 required-shift staff, but shift_cover_met is -1 there. The
    // drop is therefore not taken and the shift runs to last, 40.
    void a_covered_period_does_not_end_a_required_shift() {
        test::require(1, 20, 40, 4, -1);
        test::require(1, 30, 30, 2, -1);
        current_week().data.days[1].periods[30].required_shift_staff = 3;
        current_week().data.days[1].periods[30].shift_cover_met = -1;
        QCOMPARE(find_required_shift_end_period(1, 20, 40, 2, 0), 40);
    }

    // With no required shifts, the latest start is reported as 1. Starts are appended as 12, 40,
    // 33, and the latest is the largest, 40, not the last appended.
    void required_shifts_of_a_day() {
        QCOMPARE(count_day_required_shifts(5), 0);
        QCOMPARE(get_latest_required_shift_start_period(5), 1);
        add_required_shift(5, 12);
        add_required_shift(5, 40);
        add_required_shift(5, 33);
        QCOMPARE(count_day_required_shifts(5), 3);
        QCOMPARE(get_latest_required_shift_start_period(5), 40);
    }

    // Uses the default environment, which has a database to insert into. Day 1 is the week start
    // date, so employee 5's row two days later counts as day 3 and not day 2. Employee 6's row is
    // on day 0 and so does not count for day 3.
    void booking_in_the_database_on_a_day() {
        test_environment env;
        current_week().data.week_start_date = QDate(2026, 12, 7);
        QCOMPARE(get_roster_week_start_date(), QDate(2026, 12, 7));
        const QString insert = QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual)"
            " VALUES (:employee_id, :date, 1, 1, :actual)");
        db::execute(insert, {{QStringLiteral(":employee_id"), 5},
                             {QStringLiteral(":date"), QDate(2026, 12, 9)},
                             {QStringLiteral(":actual"), 0}});
        db::execute(insert, {{QStringLiteral(":employee_id"), 6},
                             {QStringLiteral(":date"), QDate(2026, 12, 6)},
                             {QStringLiteral(":actual"), 1}});
        QVERIFY(exists_roster_booking_by_employee_day(3, 5));
        QVERIFY(!exists_roster_booking_by_employee_day(2, 5));
        QVERIFY(!exists_roster_booking_by_employee_day(3, 6));
        QVERIFY(exists_roster_booking_by_employee_day(
            0, 6)); // day 0 is the day before the week; actual rows count
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_queries)

} // namespace
} // namespace test_roster_queries_file

#include "test_roster_queries.moc"
