/*
 * Exercises the roster-day commands on the current week's model. They add employees to a day and
 * refresh their details from the database. They rebuild an employee's booking lists from the grid
 * cells and write lists back into the cells. They also book period ranges and clear one employee's
 * cells or the editor's selected cells. Before every test, init resets the model to the week of
 * Monday 4 January 2027. Tests that need the sample data open it through test_environment, and
 * tests that check the editor install a fake view that records its calls and grid texts. Two
 * helpers build bookings with marker times and render booking lists as one comparable string.
 */
#include "app/id_stack.h"
#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_day_commands_file {
namespace {

// Monday 4 January 2027; roster day d is 3 January + d. The week starts on Monday.
const QDate week_start(2027, 1, 4);

// Returns a reference into the live week data, so a test's edits are seen by the commands and the
// commands' changes are seen by the test; day indexes the week's roster days.
roster_day_record& day_record(int day) {
    return current_week().data.days[day];
}

// Builds a booking over periods first..last, using -1 as the true flag: actual 0 gives scheduled
// -1, any other actual gives scheduled 0. The times are markers, for example booking(10, 14, 2, 3,
// 0) gives "s10" and "f14", so a test can tell which booking's times reached a cell.
roster_booking_record booking(int first, int last, int location_id, int job_description_id, int actual) {
    roster_booking_record b;
    b.start_period = first;
    b.end_period = last;
    b.location_id = location_id;
    b.job_description_id = job_description_id;
    b.actual = actual;
    b.scheduled = actual != 0 ? 0 : -1;
    b.start_time = QStringLiteral("s%1").arg(first);
    b.finish_time = QStringLiteral("f%1").arg(last);
    return b;
}

// Renders the bookings from index 1 up to upper_bound as "start-end@location/job bN", joined by ",
// "; element 0 is skipped, and a list with no element above 0 gives an empty string. For example
// booking(1, 4, 1, 1, 0) with no break periods renders as "1-4@1/1 b0".
QString runs_text(const roster_list<roster_booking_record>& list) {
    QStringList runs;
    for (int i = 1; i <= list.upper_bound(); ++i) {
        const roster_booking_record& b = list[i];
        runs << QStringLiteral("%1-%2@%3/%4 b%5")
                    .arg(b.start_period)
                    .arg(b.end_period)
                    .arg(b.location_id)
                    .arg(b.job_description_id)
                    .arg(b.break_period_count);
    }
    return runs.join(QStringLiteral(", "));
}

class test_day_commands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function, so no test sees another's employees, cells or stack ids.
    void init() { test::reset_roster_model(week_start); }

    // A day that was never touched has no employee elements at all (upper bound -1); the first
    // employee creates position 1 in the employee list and the cell grid, with an empty cell, and
    // pushes one id onto the week's stack.
    void first_employee_creates_position_one() {
        test_environment env(database_kind::sample);
        QCOMPARE(day_record(1).employees.upper_bound(), -1);
        // The return value is the employee's position on the day.
        QCOMPARE(add_employee_to_day(aisha, 1, 0), 1);
        const roster_day_record& d = day_record(1);
        QCOMPARE(d.employee_count, 1);
        QCOMPARE(d.employees.upper_bound(), 1);
        QCOMPARE(d.cells.position_upper_bound(), 1);
        QCOMPARE(d.cells(50, 1).location_id, 0);
        QCOMPARE(current_week().ids.count, 1);
        QVERIFY(is_in_stack(aisha));
        CORVANE_VERIFY_BOXES(env);
    }

    void employee_details_come_from_the_employee_and_class() {
        test_environment env(database_kind::sample);
        // A weekly minimum of its own, told apart from an empty field.
        db::execute(QStringLiteral("UPDATE Class SET Min_Hrs_Week = 15 WHERE Class_Id = 2"));
        add_employee_to_day(aisha, 1, 0);
        const roster_employee_record& e = day_record(1).employees[1];
        QCOMPARE(e.employee_Id, aisha);
        QCOMPARE(e.description_id, 2);
        QCOMPARE(e.pay_rate, 2940);
        QCOMPARE(e.class_id, 2);
        QCOMPARE(e.max_hrs_week, 30.0);
        QCOMPARE(e.min_hrs_week, 15.0);
        QCOMPARE(e.max_hrs_day, 8.0);
        QCOMPARE(e.min_hrs_day, 4.0);
        QCOMPARE(e.has_compulsory_break, -1);
        QCOMPARE(e.hrs_before_break, 5.0);
        QCOMPARE(e.optimal_mean_hours, 5.5f);
        QCOMPARE(e.standard_deviation, 1.0f);
        // Both booking lists start with only element 0, so bookings appended later begin at index
        // 1.
        QCOMPARE(e.scheduled_bookings.upper_bound(), 0);
        QCOMPARE(e.actual_bookings.upper_bound(), 0);
        // Monday is roster day 1: the weekly range of Monday applies.
        QVERIFY(e.preference_times_count >= 1);
        // Preference times are held from index 1, so the list's upper bound equals the stored
        // count.
        QCOMPARE(e.preference_times.upper_bound(), e.preference_times_count);
        QVERIFY(e.preference_times[1].start_period > 0);
        // The candidate fields stay 0 on a day.
        QCOMPARE(e.retain_bookings_on_auto_roster, 0);
    }

    // Roster day 0 lies before the Monday that starts the week: class details are still filled in,
    // but no availability is read.
    void day_zero_gets_no_availability() {
        test_environment env(database_kind::sample);
        add_employee_to_day(aisha, 0, 0);
        QCOMPARE(day_record(0).employees[1].preference_times_count, 0);
        QCOMPARE(day_record(0).employees[1].class_id, 2);
    }

    // test::book(day, position, first, last, location, job) fills cells. With flag 0, adding Jack
    // again returns his existing position 2 and keeps his booked cell and the stack count of 2;
    // with flag -1 the same employee gets a new position 3 with empty cells and a third stack id.
    void adding_again_keeps_or_appends_by_the_flag() {
        test_environment env(database_kind::sample);
        add_employee_to_day(grace, 2, 0);
        add_employee_to_day(jack, 2, 0);
        test::book(2, 2, 10, 12, 1, 5);
        QCOMPARE(add_employee_to_day(jack, 2, 0), 2);
        QCOMPARE(day_record(2).employee_count, 2);
        QCOMPARE(day_record(2).cells(11, 2).location_id, 1);
        QCOMPARE(current_week().ids.count, 2);
        QCOMPARE(add_employee_to_day(jack, 2, -1), 3);
        QCOMPARE(day_record(2).employee_count, 3);
        QCOMPARE(day_record(2).employees[3].employee_Id, jack);
        QCOMPARE(day_record(2).cells(11, 3).location_id, 0);
        QCOMPARE(current_week().ids.count, 3);
    }

    // The fake list starts with the "<Add Employee>" row and two blanks, with rows at 2.
    void editor_rows_grow_with_the_stack() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        view.employee_list = QStringList{QStringLiteral("<Add Employee>"), QString(), QString()};
        view.rows = 2;
        add_employee_to_day(grace, 2, 0);
        add_employee_to_day(jack, 2, 0);
        // Two ids on the stack, three list rows: nothing to grow yet.
        QCOMPARE(view.employee_list.size(), 3);
        QCOMPARE(view.rows, 2);
        // The third id outgrows the three list rows: the list gains one entry to 4, rows becomes 3
        // and the class abbreviation rows become 4.
        add_employee_to_day(aisha, 2, 0);
        QCOMPARE(view.employee_list.size(), 4);
        QCOMPARE(view.rows, 3);
        QCOMPARE(view.class_abrev_rows, 4);
    }

    // Memory details are spoiled (pay rate 1, class 4) and a scheduled booking is added. The
    // database pay rate is then changed. The refresh must take class and pay rate from the
    // database while the booking list, the booked cells and the employee count stay as they were.
    void refreshing_details_keeps_the_bookings() {
        test_environment env(database_kind::sample);
        add_employee_to_day(grace, 3, 0);
        roster_day_record& d = day_record(3);
        d.employees[1].scheduled_bookings.append(booking(5, 8, 1, 3, 0));
        d.employees[1].pay_rate = 1;
        d.employees[1].class_id = 4;
        test::book(3, 1, 5, 8, 1, 3);
        db::execute(QStringLiteral("UPDATE Employee SET Pay_Rate = 3333 WHERE Employee_Id = 7"));
        update_roster_employee_details(grace, 3);
        QCOMPARE(d.employees[1].pay_rate, 3333);
        QCOMPARE(d.employees[1].class_id, 3);
        QCOMPARE(d.employees[1].scheduled_bookings.upper_bound(), 1);
        QCOMPARE(d.cells(6, 1).location_id, 1);
        QCOMPARE(d.employee_count, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Jack is not on day 3, so the refresh shows the error box and leaves the day's single
    // employee alone.
    void refreshing_an_employee_not_on_the_day_is_an_error() {
        test_environment env(database_kind::sample);
        add_employee_to_day(grace, 3, 0);
        env.boxes().expect(
            QStringLiteral("Error: update_roster_employee_details: Employee not allocated to RosterDay"));
        update_roster_employee_details(jack, 3);
        QCOMPARE(day_record(3).employee_count, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // No database is opened here; the lists are reset so appended bookings start at index 1.
    void bookings_go_to_the_list_of_their_kind() {
        test::put_employees(1, {grace});
        roster_day_record& d = day_record(1);
        d.employees[1].scheduled_bookings = roster_list<roster_booking_record>::with_element_zero();
        d.employees[1].actual_bookings = roster_list<roster_booking_record>::with_element_zero();
        // The fourth argument picks the list: 0 sends the booking to the scheduled list and -1 to
        // the actual list, in call order within each.
        add_day_roster_employee_roster_booking(1, grace, booking(1, 4, 1, 1, 0), 0, 1);
        add_day_roster_employee_roster_booking(1, grace, booking(5, 8, 1, 1, -1), -1, 1);
        add_day_roster_employee_roster_booking(1, grace, booking(9, 12, 2, 1, 0), 0, 1);
        QCOMPARE(runs_text(d.employees[1].scheduled_bookings), QStringLiteral("1-4@1/1 b0, 9-12@2/1 b0"));
        QCOMPARE(runs_text(d.employees[1].actual_bookings), QStringLiteral("5-8@1/1 b0"));
    }

    // The layout number selects the cell arrangement built in the test function below; the
    // expected strings are what runs_text gives for the rebuilt lists.
    void rebuilding_the_lists_from_the_cells_data() {
        QTest::addColumn<QString>("scheduled");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<int>("layout");
        QTest::newRow("a break between two runs")
            << QStringLiteral("9-16@5/3 b3, 20-32@5/3 b0") << QString() << 0;
        QTest::newRow("adjacent runs of two job descriptions")
            << QStringLiteral("9-16@5/3 b0, 17-20@5/4 b0") << QString() << 1;
        QTest::newRow("actual cells after planned ones") << QStringLiteral("9-20@5/3 b0") << QString() << 2;
        QTest::newRow("planned cells after actual ones")
            << QStringLiteral("13-20@5/3 b0") << QStringLiteral("9-12@5/3 b0") << 3;
        QTest::newRow("a run to the last period") << QStringLiteral("90-96@5/3 b0") << QString() << 4;
    }
    void rebuilding_the_lists_from_the_cells() {
        QFETCH(QString, scheduled);
        QFETCH(QString, actual);
        QFETCH(int, layout);
        test_environment env;
        test::put_employees(1, {grace});
        roster_day_record& d = day_record(1);
        // Layout 0 puts break cells 17 to 19 between two runs, and they are counted on the run
        // before them as b3. Layout 1 shows that a change of job description splits adjacent cells
        // into two runs. Layouts 2 and 3 mark part of one run as actual: actual cells after
        // planned ones leave a single scheduled run 9-20, while actual cells before planned ones
        // split off an actual run 9-12. Layout 4 ends a run on period 96, the last period.
        switch (layout) {
        case 0:
            test::book(1, 1, 9, 16, 5, 3);
            test::mark_break(1, 1, 17, 19);
            test::book(1, 1, 20, 32, 5, 3);
            break;
        case 1:
            test::book(1, 1, 9, 16, 5, 3);
            test::book(1, 1, 17, 20, 5, 4);
            break;
        case 2:
            test::book(1, 1, 9, 20, 5, 3);
            for (int p = 13; p <= 20; ++p)
                d.cells(p, 1).actual = -1;
            break;
        case 3:
            test::book(1, 1, 9, 20, 5, 3);
            for (int p = 9; p <= 12; ++p)
                d.cells(p, 1).actual = -1;
            break;
        default:
            test::book(1, 1, 90, 96, 5, 3);
            break;
        }
        // A stale booking placed in the list beforehand must be gone afterwards: none of the
        // expected strings contains "1-2@9/9", so the rebuild replaces the list rather than
        // appending to it.
        d.employees[1].scheduled_bookings.append(booking(1, 2, 9, 9, 0));
        rebuild_employee_bookings_from_cells(1, 1);
        QCOMPARE(runs_text(d.employees[1].scheduled_bookings), scheduled);
        QCOMPARE(runs_text(d.employees[1].actual_bookings), actual);
        CORVANE_VERIFY_BOXES(env);
    }

    // Roster day 2 is Tuesday 5 January 2027. The start text of the run's first cell and the
    // finish text of its last cell become the booking's times, and the datetimes follow from them
    // on that date. Cells booked without an actual mark give a scheduled booking (scheduled -1,
    // actual 0).
    void rebuilt_booking_carries_texts_and_times() {
        test_environment env;
        test::put_employees(2, {grace});
        roster_day_record& d = day_record(2);
        test::book(2, 1, 37, 44, 5, 3);
        d.cells(37, 1).start_time = QStringLiteral("09:00");
        d.cells(44, 1).finish_time = QStringLiteral("11:00");
        rebuild_employee_bookings_from_cells(2, 1);
        const roster_booking_record& b = d.employees[1].scheduled_bookings[1];
        QCOMPARE(b.employee_id, grace);
        QCOMPARE(b.date, QStringLiteral("05 Jan 2027"));
        QCOMPARE(b.start_time, QStringLiteral("09:00"));
        QCOMPARE(b.finish_time, QStringLiteral("11:00"));
        QCOMPARE(b.start_datetime, make_datetime(2027, 1, 5, 9, 0));
        QCOMPARE(b.finish_datetime, make_datetime(2027, 1, 5, 11, 0));
        QCOMPARE(b.scheduled, -1);
        QCOMPARE(b.actual, 0);
    }

    // A rebuilt booking runs when a saved one would: the roster day starts at the roster start on
    // its date and goes on past midnight into the next date.
    void rebuilt_booking_times_follow_the_roster_day_data() {
        // Worked example for the row "06:00 start, across midnight": with 96 periods a period
        // lasts 15 minutes, and roster start 25 puts period 1 at 06:00. Period 69 then starts at
        // 06:00 plus 68 × 15 minutes, which is 23:00. Period 76 ends at 06:00 plus 76 × 15
        // minutes, which is 25:00, so the finish is 01:00 on 6 January.
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("finish");
        // Roster day 2 is Tuesday 5 January 2027.
        QTest::newRow("midnight start, within the day")
            << 96 << 1 << 37 << 44 << make_datetime(2027, 1, 5, 9, 0) << make_datetime(2027, 1, 5, 11, 0);
        // A run ending on period 96 with a midnight start finishes at 00:00 of the next date, not
        // the same date.
        QTest::newRow("midnight start, to the day's end")
            << 96 << 1 << 89 << 96 << make_datetime(2027, 1, 5, 22, 0) << make_datetime(2027, 1, 6, 0, 0);
        QTest::newRow("06:00 start, before midnight")
            << 96 << 25 << 5 << 8 << make_datetime(2027, 1, 5, 7, 0) << make_datetime(2027, 1, 5, 8, 0);
        QTest::newRow("06:00 start, across midnight")
            << 96 << 25 << 69 << 76 << make_datetime(2027, 1, 5, 23, 0) << make_datetime(2027, 1, 6, 1, 0);
        QTest::newRow("06:00 start, after midnight")
            << 96 << 25 << 77 << 80 << make_datetime(2027, 1, 6, 1, 0) << make_datetime(2027, 1, 6, 2, 0);
        QTest::newRow("06:00 start, to the day's end")
            << 96 << 25 << 93 << 96 << make_datetime(2027, 1, 6, 5, 0) << make_datetime(2027, 1, 6, 6, 0);
        // With 48 periods a period lasts 30 minutes; roster start 13 lies 12 × 30 minutes after
        // midnight, at 06:00, and period 37 then starts at 06:00 plus 18 hours, which is midnight.
        QTest::newRow("half hours, 06:00 start")
            << 48 << 13 << 1 << 4 << make_datetime(2027, 1, 5, 6, 0) << make_datetime(2027, 1, 5, 8, 0);
        QTest::newRow("half hours, 06:00 start, after midnight")
            << 48 << 13 << 37 << 40 << make_datetime(2027, 1, 6, 0, 0) << make_datetime(2027, 1, 6, 2, 0);
    }
    void rebuilt_booking_times_follow_the_roster_day() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, finish);
        test_environment env;
        // The scale is set before the employee is put on the day and booked, so the whole test
        // runs under these period lengths and this roster start.
        test::use_roster_day_scale(periods_per_day, roster_start);
        test::put_employees(2, {grace});
        test::book(2, 1, first, last, 5, 3);
        rebuild_employee_bookings_from_cells(2, 1);
        const roster_booking_record& b = day_record(2).employees[1].scheduled_bookings[1];
        QCOMPARE(b.start_period, first);
        QCOMPARE(b.end_period, last);
        QCOMPARE(b.start_datetime, start);
        QCOMPARE(b.finish_datetime, finish);
        // The date column keeps the roster day's own date.
        QCOMPARE(b.date, QStringLiteral("05 Jan 2027"));
        CORVANE_VERIFY_BOXES(env);
    }

    // No database here: the attendance covers 5 to 12 at location 1 and the plan covers 10 to 14
    // at location 2. Periods 5 to 9 hold attendance only, 10 to 12 hold both, and 13 to 14 hold
    // the plan only.
    void lists_are_written_back_into_the_cells() {
        test::put_employees(1, {grace});
        roster_day_record& d = day_record(1);
        roster_employee_record& e = d.employees[1];
        e.actual_bookings = roster_list<roster_booking_record>::with_element_zero();
        e.scheduled_bookings = roster_list<roster_booking_record>::with_element_zero();
        e.actual_bookings.append(booking(5, 12, 1, 1, -1));
        e.scheduled_bookings.append(booking(10, 14, 2, 3, 0));
        d.cells(7, 1).break_flag = -1;
        d.periods[7].staff_allocated = 4;
        // Writes the day's employee at position 1 from both lists into that position's cells.
        apply_employee_bookings_to_cells(1, 1);
        QCOMPARE(d.cells(5, 1).location_id, 1);
        QCOMPARE(d.cells(5, 1).actual, -1);
        QCOMPARE(d.cells(5, 1).scheduled, 0);
        // The cell takes the booking's marker start time "s5", so the time comes from the
        // attendance booking.
        QCOMPARE(d.cells(5, 1).start_time, QStringLiteral("s5"));
        // Where both cover a period the attendance keeps its place and times (an actual save
        // writes them back) and gains the scheduled mark; beyond it the plan fills the cells.
        QCOMPARE(d.cells(11, 1).location_id, 1);
        QCOMPARE(d.cells(11, 1).job_description_id, 1);
        QCOMPARE(d.cells(11, 1).scheduled, -1);
        QCOMPARE(d.cells(11, 1).actual, -1);
        QCOMPARE(d.cells(11, 1).finish_time, QStringLiteral("f12"));
        QCOMPARE(d.cells(14, 1).location_id, 2);
        QCOMPARE(d.cells(14, 1).job_description_id, 3);
        QCOMPARE(d.cells(14, 1).finish_time, QStringLiteral("f14"));
        QCOMPARE(d.cells(14, 1).actual, 0);
        // Break flags and counts are not touched.
        QCOMPARE(d.cells(7, 1).break_flag, -1);
        QCOMPARE(d.periods[7].staff_allocated, 4);
    }

    // The compulsory break is switched off so that no break can appear inside the three periods.
    // Each period already has one person, so this booking brings every period to 2, which meets
    // the requirement of 2; the booking also clears the break flag preset on period 21.
    void booking_a_range_counts_staff() {
        test_environment env(database_kind::sample);
        add_employee_to_day(grace, 2, 0);
        roster_day_record& d = day_record(2);
        d.employees[1].has_compulsory_break = 0;
        test::require(2, 20, 22, 2, 0);
        for (int p = 20; p <= 22; ++p)
            d.periods[p].staff_allocated = 1;
        d.cells(21, 1).break_flag = -1;
        // The arguments are position 1, day 2, location 1, job 3, periods 20 to 22, break flag 0,
        // and the start and finish texts. Only the first cell gets the start text and only the
        // last cell gets the finish text.
        allocate_employee_periods(1, 2, 1, 3, 20, 22, 0, QStringLiteral("05:00"), QStringLiteral("05:45"));
        for (int p = 20; p <= 22; ++p) {
            QCOMPARE(d.periods[p].staff_allocated, 2);
            QCOMPARE(d.periods[p].requirement_met, -1);
            QCOMPARE(d.cells(p, 1).location_id, 1);
            QCOMPARE(d.cells(p, 1).break_flag, 0);
        }
        QCOMPARE(d.cells(20, 1).start_time, QStringLiteral("05:00"));
        QCOMPARE(d.cells(21, 1).start_time, QString());
        QCOMPARE(d.cells(22, 1).finish_time, QStringLiteral("05:45"));
        QCOMPARE(d.cells(20, 1).finish_time, QString());
    }

    // Nobody else is allocated, so each period counts 1 staff against a requirement of 3 and
    // requirement_met stays 0.
    void booking_a_range_below_the_requirement_leaves_it_unmet() {
        test_environment env(database_kind::sample);
        add_employee_to_day(grace, 2, 0);
        test::require(2, 20, 22, 3, 0);
        allocate_employee_periods(1, 2, 1, 3, 20, 22, 0);
        QCOMPARE(day_record(2).periods[21].staff_allocated, 1);
        QCOMPARE(day_record(2).periods[21].requirement_met, 0);
    }

    void booking_past_the_break_limit_opens_the_break_data() {
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("break_opened");
        // Grace's class: a compulsory break of half an hour after 5 hours (20 quarter hours).
        QTest::newRow("5 hours: not over the limit") << 29 << false;
        // Periods 10 to 29 are exactly 20 quarter hours, so no break is due. Periods 10 to 33 are
        // 24 quarter hours, so the first period past the limit, period 30, turns into a break.
        QTest::newRow("6 hours") << 33 << true;
    }
    void booking_past_the_break_limit_opens_the_break() {
        QFETCH(int, last);
        QFETCH(bool, break_opened);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        add_employee_to_day(grace, 2, 0);
        // The -1 break flag lets the allocation open the compulsory break.
        allocate_employee_periods(1, 2, 1, 3, 10, last, -1);
        const roster_day_record& d = day_record(2);
        QCOMPARE(d.cells(30, 1).break_flag == -1, break_opened);
        // When the break opens, cell 30 is left empty and uncounted. When last is 29, cell 30 is
        // outside the booking and also empty; only a longer booking without a break would fill it.
        QCOMPARE(d.cells(30, 1).location_id, break_opened ? 0 : (last >= 30 ? 1 : 0));
        QCOMPARE(d.periods[30].staff_allocated, last >= 30 && !break_opened ? 1 : 0);
        // The grid shows "b" at view row 0, column 29; a grid column is the period minus one.
        QCOMPARE(view.grid_cells.value({0, 29}), break_opened ? QStringLiteral("b") : QString());
    }

    // Position 1 is booked for every period, with a break, a start time and an actual mark;
    // position 2 is booked for periods 5 to 8.
    void clearing_an_employees_cells() {
        test::put_employees(1, {grace, jack});
        roster_day_record& d = day_record(1);
        test::book(1, 1, 1, 96, 1, 1);
        test::mark_break(1, 1, 40, 41);
        d.cells(3, 1).start_time = QStringLiteral("00:30");
        d.cells(3, 1).actual = -1;
        test::book(1, 2, 5, 8, 1, 1);
        d.periods[5].staff_allocated = 2;
        // Clearing position 1 wipes its location, break flag, times and actual mark on every
        // period. It leaves position 2's cells alone and does not lower the period's staff count.
        clear_employee_cells(1, 1, 0);
        for (int p = 1; p <= 96; ++p) {
            QCOMPARE(d.cells(p, 1).location_id, 0);
            QCOMPARE(d.cells(p, 1).break_flag, 0);
        }
        QCOMPARE(d.cells(3, 1).start_time, QString());
        QCOMPARE(d.cells(3, 1).actual, 0);
        QCOMPARE(d.cells(5, 2).location_id, 1);
        QCOMPARE(d.periods[5].staff_allocated, 2);
    }

    void clearing_the_selected_cells() {
        test_environment env(database_kind::sample); // the names Employee_List shows
        fake_roster_view view;
        scoped_roster_view installed(&view);
        current_week().set_location_id(1);
        test::set_job_description_list({3});
        current_week().set_current_day(4);
        test::put_employees(4, {grace, 99, jack});
        for (int e = 1; e <= 3; ++e)
            test::book(4, e, 10, 20, 1, 3);
        roster_day_record& d = day_record(4);
        // The loaded flag is set so the test can show that clearing resets it to 0.
        d.loaded = -1;
        // Rows 0 to 3 (the last one is "<Add Employee>"; employee 99 has no name), columns 11 to 14:
        // periods 12 to 15.
        current_week().set_grid_selection(true, roster_grid_selection{0, 3, 11, 14});
        // Selection columns 11 to 14 are periods 12 to 15, and view rows 0 to 3 are read against
        // the employee list shown by the view.
        clear_selected_cells();
        // After clearing, the view cursor is placed at the selection's top-left cell.
        QCOMPARE(view.row, 0);
        QCOMPARE(view.col, 11);
        QVERIFY(view.calls.contains(QStringLiteral("clear_grid_selection_picture")));
        for (int p = 10; p <= 20; ++p) {
            const bool cleared = p >= 12 && p <= 15;
            QCOMPARE(d.cells(p, 1).location_id, cleared ? 0 : 1);
            QCOMPARE(d.cells(p, 3).location_id, cleared ? 0 : 1);
            // The blank row of the list is skipped.
            QCOMPARE(d.cells(p, 2).location_id, 1);
        }
        QCOMPARE(d.loaded, 0);
        // Two of the three booked employees were cleared, so period 13 drops from 3 staff to 1.
        // Period 11 is outside the selection and keeps 3, and the week's tally for day 4 matches
        // the period count.
        QCOMPARE(d.periods[13].staff_allocated, 1);
        QCOMPARE(d.periods[11].staff_allocated, 3);
        QCOMPARE(current_week().staff_tally[4][13], 1);
        // The tally grid and the employee list are each redrawn exactly once, for day 4.
        QCOMPARE(view.calls.filter(QStringLiteral("redraw_tally_grid")), QStringList{"redraw_tally_grid(4)"});
        QCOMPARE(view.calls.filter(QStringLiteral("fill_employee_list")),
                 QStringList{"fill_employee_list(4,3)"});
        CORVANE_VERIFY_BOXES(env);
    }

    void clearing_without_a_selection_does_nothing() {
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        current_week().set_current_day(4);
        test::put_employees(4, {grace});
        test::book(4, 1, 10, 20, 1, 3);
        day_record(4).loaded = -1;
        // The rectangle covers period 15, but the false flag means there is no selection: nothing
        // is cleared, loaded stays -1 and the view records no call.
        current_week().set_grid_selection(false, roster_grid_selection{0, 0, 0, 95});
        clear_selected_cells();
        QCOMPARE(day_record(4).cells(15, 1).location_id, 1);
        QCOMPARE(day_record(4).loaded, -1);
        QVERIFY(view.calls.isEmpty());
    }
};

CORVANE_TEST_GUILESS_MAIN(test_day_commands)

} // namespace
} // namespace test_day_commands_file

#include "test_day_commands.moc"
