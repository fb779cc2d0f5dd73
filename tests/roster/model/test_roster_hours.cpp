/*
 * Checks the roster hour calculations. These cover hours per day, week and calendar day from the
 * in-memory cells, hours from saved Roster_Booking rows, ordinary and overtime hours split into
 * class bands, the day and week hour status against class limits, and whether an employee is
 * available for a range of periods. Helpers write Class, Employee, Overtime_Type and
 * Roster_Booking rows through db::execute, while test::put_employees and test::book fill the
 * in-memory day. Unless a row sets 48 periods per day, a period is a quarter hour, so n booked
 * cells make n / 4 hours. init resets the model to week_start before each slot.
 */
#include "app/preferences.h"
#include "data/ztable_employee.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_hours_file {
namespace {

// Monday 4 January 2027: roster day d is 3 January + d.
const QDate week_start(2027, 1, 4);

// Hour limits for one class row. Brace initialisation in the slots fills min_day, max_day,
// before_break and has_break in that order and leaves the week limits at 0.
struct class_rule {
    double min_day = 0;
    double max_day = 0;
    double before_break = 0;
    bool has_break = false;
    double min_week = 0;
    double max_week = 0;
};

// Writes one Class row from the rule, with a fixed abbreviation and a compulsory break length of
// 0.5.
void insert_class(int class_id, const class_rule& rule) {
    db::execute(
        QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Week, Min_Hrs_Week,"
                       " Max_Hrs_Day, Min_Hrs_Day, Hrs_Before_Break, Length_Of_Compulsory_Break,"
                       " has_compulsory_break) VALUES (:id, :name, 'T', :max_week, :min_week, :max_day,"
                       " :min_day, :before, 0.5, :has_break)"),
        {{QStringLiteral(":id"), class_id},
         {QStringLiteral(":name"), QStringLiteral("Class %1").arg(class_id)},
         {QStringLiteral(":max_week"), rule.max_week},
         {QStringLiteral(":min_week"), rule.min_week},
         {QStringLiteral(":max_day"), rule.max_day},
         {QStringLiteral(":min_day"), rule.min_day},
         {QStringLiteral(":before"), rule.before_break},
         {QStringLiteral(":has_break"), rule.has_break ? 1 : 0}});
}

// Adds an employee of the given class with description 1 and a fixed pay rate. The class id need
// not have a Class row, which employee_without_a_class_is_over_from_the_first_hour relies on.
void insert_employee(int employee_id, int class_id) {
    db::execute(
        QStringLiteral("INSERT INTO Employee (Employee_Id, Employee_Name, Class_Id, Description_Id, Pay_Rate)"
                       " VALUES (:id, :name, :class_id, 1, 2500)"),
        {{QStringLiteral(":id"), employee_id},
         {QStringLiteral(":name"), QStringLiteral("O'Neill, Pat %1").arg(employee_id)},
         {QStringLiteral(":class_id"), class_id}});
}

// Adds one overtime band to the class: sequence_nr orders the bands, and duration is the band's
// length in hours.
void insert_overtime_band(int class_id, int sequence_nr, double duration) {
    db::execute(
        QStringLiteral("INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code)"
                       " VALUES (:class_id, :seq, :duration, 150, 'OT')"),
        {{QStringLiteral(":class_id"), class_id},
         {QStringLiteral(":seq"), sequence_nr},
         {QStringLiteral(":duration"), duration}});
}

// A saved booking of the employee on roster day `day` from the start date-time, `minutes` long.
void insert_booking(int employee_id, int day, const QDateTime& start, int minutes, int break_periods = 0,
                    int actual = 0) {
    // The row is dated week_start + day - 1, and start_time and finish_time stay empty, so only
    // the date-time columns carry the span. The slots pass actual 0 for a planned row and 1 for an
    // attended one.
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:id, :date, 1, 1, :actual, :breaks, '', '', :start, :finish)"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":actual"), actual},
                 {QStringLiteral(":date"), week_start.addDays(day - 1)},
                 {QStringLiteral(":breaks"), break_periods},
                 {QStringLiteral(":start"), start},
                 {QStringLiteral(":finish"), start.addSecs(minutes * 60)}});
}

// Sets the roster start both in the preferences and on the current week, so code reading either
// place sees the same start.
void set_roster_start(int actual_period) {
    update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), actual_period);
    current_week().data.roster_start_period = actual_period;
}

class test_roster_hours : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each slot starts from a fresh model whose week begins at week_start.
    void init() { test::reset_roster_model(week_start); }

    void day_hours_count_breaks_when_asked_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("count_breaks");
        QTest::addColumn<double>("hours");
        QTest::newRow("quarter hours without breaks") << 96 << 0 << 1.0;
        QTest::newRow("quarter hours with breaks") << 96 << -1 << 1.25;
        QTest::newRow("half hours without breaks") << 48 << 0 << 2.0;
        QTest::newRow("half hours with breaks") << 48 << -1 << 2.5;
    }
    void day_hours_count_breaks_when_asked() {
        QFETCH(int, periods_per_day);
        QFETCH(int, count_breaks);
        QFETCH(double, hours);
        test_environment env;
        test::use_periods_per_day(periods_per_day);
        test::put_employees(2, {5, 6});
        // Employee 5 has periods 10..11 and 13..14 booked, with a break at 12. At 96 periods that
        // is 4 quarter hours, 1.0, and the break adds 0.25 for 1.25. At 48 periods each cell is
        // half an hour, giving 2.0 and 2.5.
        test::book(2, 1, 10, 11, 1, 1);
        test::mark_break(2, 1, 12, 12);
        test::book(2, 1, 13, 14, 1, 1);
        // Cells past the day's last period do not count.
        test::book(2, 2, 47, 49, 1, 1);
        QCOMPARE(get_hours_on_day_employee(2, 5, count_breaks), hours);
        // Employee 6 is booked on 47..49, three quarter hours at 96 periods. At 48 periods only 47
        // and 48 count, two half hours making 1.0. The day total adds both employees.
        QCOMPARE(get_hours_on_day_employee(2, 6, count_breaks), periods_per_day == 48 ? 1.0 : 0.75);
        QCOMPARE(get_total_allocated_hours_day(2, count_breaks),
                 hours + (periods_per_day == 48 ? 1.0 : 0.75));
    }

    // Employee 9 is booked only on day 3, so every day-2 figure is 0. The week total is day 3's 8
    // quarter hours, 2.0, and with a 3-hour day minimum the empty day 2 is below it.
    void employee_not_on_the_day_has_no_hours() {
        test_environment env;
        insert_class(1, {3, 8, 5, true});
        insert_employee(9, 1);
        test::put_employees(2, {5});
        test::book(2, 1, 1, 8, 1, 1);
        test::put_employees(3, {9});
        test::book(3, 1, 1, 8, 1, 1);
        QCOMPARE(get_hours_on_day_employee(2, 9, 0), 0.0);
        QCOMPARE(get_first_shift_hours_on_day_employee(9, 2), 0.0);
        QCOMPARE(get_hours_within_range(9, 2, 1, 96, 0), 0.0);
        QCOMPARE(get_hours_on_week_employee(9, 0), 2.0);
        QCOMPARE(get_hours_status_on_day_employee(9, 2), hours_status_below_day_minimum);
        CORVANE_VERIFY_BOXES(env);
    }

    void week_hours_add_days_one_to_seven() {
        test_environment env;
        for (int day : {0, 1, 4, 7}) {
            test::put_employees(day, {3, 5});
            // Each listed day books employee 5 on position 2 for periods 1..8 (2.0 hours),
            // followed by a two-period break.
            test::book(day, 2, 1, 8, 1, 1);
            test::mark_break(day, 2, 9, 10);
        }
        // Day 0 is the day before the week and does not count; periods up to 96 count.
        test::book(7, 2, 95, 96, 1, 1);
        // Days 1, 4 and 7 give 3 × 2.0, plus 0.5 for periods 95..96, making 6.5. Counting the
        // breaks adds 3 × 0.5 for 8.0. Employee 3 has no booked cells.
        QCOMPARE(get_hours_on_week_employee(5, 0), 6.5);
        QCOMPARE(get_hours_on_week_employee(5, -1), 8.0);
        QCOMPARE(get_hours_on_week_employee(3, 0), 0.0);
    }

    // A run of 89..96 is 8 quarter hours, 2.0. A run of 10..21 is 12, 3.0, and the run after the
    // break is not added. A run of 1..4 is 1.0.
    void first_shift_ends_at_the_first_free_cell_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("break_after");
        QTest::addColumn<double>("hours");
        QTest::newRow("run to the end of the day") << 89 << 96 << false << 2.0;
        QTest::newRow("run ended by a break") << 10 << 21 << true << 3.0;
        QTest::newRow("run ended by a free cell") << 1 << 4 << false << 1.0;
    }
    void first_shift_ends_at_the_first_free_cell() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, break_after);
        QFETCH(double, hours);
        test::put_employees(1, {4});
        test::book(1, 1, first, last, 1, 1);
        // The break starts right after the first run and a second run follows it, so the first
        // shift has to stop at the break.
        if (break_after) {
            test::mark_break(1, 1, last + 1, last + 2);
            test::book(1, 1, last + 3, last + 10, 1, 1);
        }
        QCOMPARE(get_first_shift_hours_on_day_employee(4, 1), hours);
    }

    // Periods 10..13 at location 1 and 14..17 at location 2 form one run of 8 quarter hours, 2.0;
    // a change of location does not end the shift.
    void first_shift_runs_across_a_change_of_location() {
        test::put_employees(1, {4});
        test::book(1, 1, 10, 13, 1, 1);
        test::book(1, 1, 14, 17, 2, 1);
        QCOMPARE(get_first_shift_hours_on_day_employee(4, 1), 2.0);
    }

    // Booked 10..20 with a range of 15..22: cells 15..20 give 1.5, and counting the break at
    // 21..22 gives 2.0. A range whose start is after its end gives 0.
    void hours_within_range() {
        test::put_employees(1, {4});
        test::book(1, 1, 10, 20, 1, 1);
        test::mark_break(1, 1, 21, 22);
        QCOMPARE(get_hours_within_range(4, 1, 15, 22, 0), 1.5);
        QCOMPARE(get_hours_within_range(4, 1, 15, 22, -1), 2.0);
        QCOMPARE(get_hours_within_range(4, 1, 22, 15, 0), 0.0);
    }

    void calendar_day_hours_data() {
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("hours");
        // Day 2 holds periods 60..80, day 3 periods 1..10 and 60..75.
        // Start 1: the roster day is the calendar day.
        QTest::newRow("start at midnight, day 3") << 1 << 3 << (10 + 16) / 4.0;
        // Start 29 (07:00): w = 69. Day 3 periods 1..68 (10 + 9) + day 2 periods 69..96 (12).
        QTest::newRow("start 07:00, day 3") << 29 << 3 << (10 + 9 + 12) / 4.0;
        // Day 0 counts only itself.
        QTest::newRow("start 07:00, day 0") << 29 << 0 << 2.0;
        // Day 8 lies past the week, so nothing counts.
        QTest::newRow("outside the week") << 29 << 8 << 0.0;
    }
    void calendar_day_hours() {
        QFETCH(int, roster_start);
        QFETCH(int, day);
        QFETCH(double, hours);
        test_environment env;
        // Employee 4 is booked on days 0, 2 and 3, so a calendar day can draw periods from the
        // roster day before it.
        set_roster_start(roster_start);
        test::put_employees(0, {4});
        test::book(0, 1, 1, 8, 1, 1);
        test::put_employees(2, {4});
        test::book(2, 1, 60, 80, 1, 1);
        test::put_employees(3, {4});
        test::book(3, 1, 1, 10, 1, 1);
        test::book(3, 1, 60, 75, 1, 1);
        QCOMPARE(get_hours_on_calendar_day_employee(4, day), hours);
    }

    // Employee 8 on position 2 has location 1 job 3 for 1..8 (2.0), a break at 9..10, location 2
    // job 3 for 11..14 (1.0), and location 2 job 4 for 15..18 (1.0). Location 0 matches any
    // location, so job 3 gives 3.0. Counting breaks adds the break's 0.5 whatever location and job
    // it carries.
    void hours_by_location_and_job_description_data() {
        QTest::addColumn<int>("location_id");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<int>("count_breaks");
        QTest::addColumn<float>("hours");
        QTest::newRow("location 1, job 3") << 1 << 3 << 0 << 2.0f;
        QTest::newRow("any location, job 3") << 0 << 3 << 0 << 3.0f;
        QTest::newRow("location 2, job 4") << 2 << 4 << 0 << 1.0f;
        QTest::newRow("with breaks, whatever they carry") << 2 << 4 << -1 << 1.5f;
        QTest::newRow("nothing there") << 3 << 3 << 0 << 0.0f;
    }
    void hours_by_location_and_job_description() {
        QFETCH(int, location_id);
        QFETCH(int, job_description_id);
        QFETCH(int, count_breaks);
        QFETCH(float, hours);
        test_environment env;
        test::put_employees(1, {4, 8});
        test::book(1, 2, 1, 8, 1, 3);
        test::mark_break(1, 2, 9, 10);
        test::book(1, 2, 11, 14, 2, 3);
        test::book(1, 2, 15, 18, 2, 4);
        QCOMPARE(get_hours_by_location_job_description_on_day_employee(8, 1, location_id, job_description_id,
                                                                       count_breaks),
                 hours);
        // Given a position, it is used as is.
        QCOMPARE(get_hours_by_location_job_description_on_day_employee(999, 1, location_id,
                                                                       job_description_id, count_breaks, 2),
                 hours);
        // Without a position, an employee id that is not on the day finds no cells and gives 0.
        QCOMPARE(get_hours_by_location_job_description_on_day_employee(999, 1, location_id,
                                                                       job_description_id, count_breaks),
                 0.0f);
        CORVANE_VERIFY_BOXES(env);
    }

    // Day 4 requires 2 staff in each of periods 1..8, 16 staff quarter hours, which gives the
    // 4.0-hour requirement total.
    void day_totals() {
        roster_day_record& d = current_week().data.days[4];
        for (int p = 1; p <= 96; ++p) {
            d.periods[p].required_staff = p <= 8 ? 2 : 0;
            d.periods[p].control_value = p <= 4 ? 1.5f : 0.0f;
        }
        QCOMPARE(get_total_requirement_hours_day(4), 4.0);
        QCOMPARE(get_total_control_hours_day(4), 3.0f);
    }

    void ordinary_hours_and_overtime_data() {
        QTest::addColumn<double>("max_day");
        QTest::addColumn<int>("quarters");
        QTest::addColumn<double>("ordinary");
        QTest::addColumn<double>("overtime");
        QTest::addColumn<double>("band1");
        QTest::addColumn<double>("band2");
        QTest::addColumn<double>("band3");
        // Bands of the class: 1 hour, then 2 hours; there is no band 3.
        QTest::newRow("within the day") << 8.0 << 24 << 6.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("exactly the day") << 8.0 << 32 << 8.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("half into band 1") << 8.0 << 34 << 8.0 << 0.5 << 0.5 << 0.0 << 0.0;
        QTest::newRow("10 hours") << 8.0 << 40 << 8.0 << 2.0 << 1.0 << 1.0 << 0.0;
        QTest::newRow("12 hours, band 2 full") << 8.0 << 48 << 8.0 << 4.0 << 1.0 << 2.0 << 0.0;
        QTest::newRow("7.75 over a 7.5 maximum") << 7.5 << 31 << 7.5 << 0.25 << 0.25 << 0.0 << 0.0;
    }
    void ordinary_hours_and_overtime() {
        QFETCH(double, max_day);
        QFETCH(int, quarters);
        QFETCH(double, ordinary);
        QFETCH(double, overtime);
        QFETCH(double, band1);
        QFETCH(double, band2);
        QFETCH(double, band3);
        test_environment env;
        // Class 1 has max_day as its only nonzero limit.
        insert_class(1, {0, max_day, 0, false});
        insert_overtime_band(1, 1, 1);
        insert_overtime_band(1, 2, 2);
        insert_employee(9, 1);
        test::put_employees(3, {9});
        // The same span goes into the in-memory day from period 29 (07:00 in quarter hours) and
        // into a saved booking from 07:00, so both the model functions and the database functions
        // see it.
        test::book(3, 1, 29, 28 + quarters, 1, 1);
        insert_booking(9, 3, make_datetime(2027, 1, 6, 7, 0), quarters * 15);

        QCOMPARE(get_hours_on_day_employee_db(9, 3, 0), quarters / 4.0);
        QCOMPARE(get_ordinary_hours_on_day_employee_db(9, 3), ordinary);
        QCOMPARE(get_ordinary_hours_worked_on_day_employee(9, 3, 0), ordinary);
        QCOMPARE(get_overtime_hours_on_day_employee(9, 3), overtime);
        QCOMPARE(get_overtime_tier_hours_on_day_employee(9, 3, 1, 1), band1);
        QCOMPARE(get_overtime_tier_hours_on_day_employee(9, 3, 1, 2), band2);
        QCOMPARE(get_overtime_tier_hours_on_day_employee(9, 3, 1, 3), band3);
        CORVANE_VERIFY_BOXES(env);
    }

    void ordinary_hours_count_the_viewed_kind_of_row_data() {
        // Each row's view_mode is stored as the week's booking_view_mode before the ordinary hours
        // are read.
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<double>("ordinary");
        // A planned 5 h row and the 3 h attended of it: never both.
        QTest::newRow("scheduled view: planned") << 100 << 5.0;
        QTest::newRow("actual view: attended") << 101 << 3.0;
        QTest::newRow("adherence view: planned") << 102 << 5.0;
    }

    void ordinary_hours_count_the_viewed_kind_of_row() {
        QFETCH(int, view_mode);
        QFETCH(double, ordinary);
        test_environment env;
        insert_class(1, {0, 8, 0, false});
        insert_employee(9, 1);
        insert_booking(9, 3, make_datetime(2027, 1, 6, 7, 0), 5 * 60);
        // The second row is an attended one (actual 1) from 08:00, 3 hours long.
        insert_booking(9, 3, make_datetime(2027, 1, 6, 8, 0), 3 * 60, 0, 1);
        current_week().data.booking_view_mode = view_mode;
        QCOMPARE(get_ordinary_hours_on_day_employee_db(9, 3), ordinary);
        // The day's hours themselves still count every row.
        QCOMPARE(get_hours_on_day_employee_db(9, 3, 0), 8.0);
        // The view mode goes back to 0 before the environment's final check.
        current_week().data.booking_view_mode = 0;
        CORVANE_VERIFY_BOXES(env);
    }

    // Employee 9 is on day 3 but has no booked cells and no saved rows, so all three values are 0.
    void ordinary_hours_of_an_employee_without_hours_are_zero() {
        test_environment env;
        insert_class(1, {0, 8, 0, false});
        insert_employee(9, 1);
        test::put_employees(3, {9});
        QCOMPARE(get_ordinary_hours_on_day_employee_db(9, 3), 0.0);
        QCOMPARE(get_ordinary_hours_worked_on_day_employee(9, 3, 0), 0.0);
        QCOMPARE(get_overtime_hours_on_day_employee(9, 3), 0.0);
    }

    // Class 77 has no Class row, so with no day limit the 2 hours booked on day 3 all count as
    // overtime, and the status is above the day maximum.
    void employee_without_a_class_is_over_from_the_first_hour() {
        test_environment env;
        insert_employee(9, 77);
        test::put_employees(3, {9});
        test::book(3, 1, 1, 8, 1, 1);
        QCOMPARE(get_overtime_hours_on_day_employee(9, 3), 2.0);
        QCOMPARE(get_hours_status_on_day_employee(9, 3), hours_status_above_day_maximum);
        CORVANE_VERIFY_BOXES(env);
    }

    // Runs start at period 20, and a second run follows a two-period break. For example, 20 + 8
    // quarters are 7 hours, over a 6-hour maximum. A 7.5 maximum is checked as 8, so 31 quarters
    // pass and 34 do not. With a compulsory break, a first run of 20 quarters (5 hours) over a
    // 4-hour before_break fails although the day is within its limits, while an equal run passes
    // and a long later run does not matter.
    void day_status_data() {
        QTest::addColumn<double>("min_day");
        QTest::addColumn<double>("max_day");
        QTest::addColumn<double>("before_break");
        QTest::addColumn<bool>("has_break");
        QTest::addColumn<int>("first_run");  // quarter hours of the first run
        QTest::addColumn<int>("second_run"); // quarter hours of a run after a break (0: none)
        QTest::addColumn<int>("status");
        QTest::newRow("below the minimum") << 4.0 << 8.0 << 5.0 << true << 12 << 0 << 1;
        QTest::newRow("at the minimum") << 4.0 << 8.0 << 5.0 << true << 16 << 0 << 6;
        QTest::newRow("above the maximum") << 2.0 << 6.0 << 5.0 << true << 20 << 8 << 2;
        QTest::newRow("7.75 under a 7.5 maximum rounded to 8") << 0.0 << 7.5 << 5.0 << false << 31 << 0 << 6;
        QTest::newRow("8.5 over a 7.5 maximum rounded to 8") << 0.0 << 7.5 << 5.0 << false << 34 << 0 << 2;
        QTest::newRow("long first shift, no compulsory break") << 0.0 << 10.0 << 4.0 << false << 24 << 0 << 6;
        QTest::newRow("first shift longer than before-break") << 0.0 << 10.0 << 4.0 << true << 20 << 0 << 3;
        QTest::newRow("first shift equal to before-break") << 0.0 << 10.0 << 4.0 << true << 16 << 12 << 6;
        QTest::newRow("short first shift, long second") << 0.0 << 10.0 << 4.0 << true << 12 << 20 << 6;
        QTest::newRow("no booked cell, minimum 0") << 0.0 << 8.0 << 4.0 << true << 0 << 0 << 6;
    }
    void day_status() {
        QFETCH(double, min_day);
        QFETCH(double, max_day);
        QFETCH(double, before_break);
        QFETCH(bool, has_break);
        QFETCH(int, first_run);
        QFETCH(int, second_run);
        QFETCH(int, status);
        test_environment env;
        insert_class(2, {min_day, max_day, before_break, has_break});
        insert_employee(9, 2);
        test::put_employees(5, {9});
        // The first run fills periods 20 to 19 + first_run. A second run needs the break cells 20
        // + first_run and 21 + first_run ahead of it.
        if (first_run > 0)
            test::book(5, 1, 20, 19 + first_run, 1, 1);
        if (second_run > 0) {
            test::mark_break(5, 1, 20 + first_run, 21 + first_run);
            test::book(5, 1, 22 + first_run, 21 + first_run + second_run, 1, 1);
        }
        QCOMPARE(get_hours_status_on_day_employee(9, 5), status);
        CORVANE_VERIFY_BOXES(env);
    }

    // 14 booked quarter hours make 3.5 hours, under the 4-hour minimum. Counting the two break
    // cells brings the day to exactly 4.0, which is within it.
    void break_cells_count_towards_the_day_when_included() {
        test_environment env;
        insert_class(2, {4.0, 8.0, 5.0, true});
        insert_employee(9, 2);
        test::put_employees(5, {9});
        test::book(5, 1, 20, 33, 1, 1);
        test::mark_break(5, 1, 34, 35);
        current_week().periods.include_breaks_in_total_hours = 0;
        QCOMPARE(get_hours_status_on_day_employee(9, 5), hours_status_below_day_minimum);
        current_week().periods.include_breaks_in_total_hours = -1;
        QCOMPARE(get_hours_status_on_day_employee(9, 5), hours_status_within_day);
    }

    void week_status_data() {
        QTest::addColumn<double>("min_week");
        QTest::addColumn<double>("max_week");
        QTest::addColumn<int>("status");
        // The employee works 3 days of 8 hours: 24 hours.
        QTest::newRow("below the minimum") << 25.0 << 38.0 << 4;
        QTest::newRow("at the minimum") << 24.0 << 38.0 << 0;
        QTest::newRow("above the maximum") << 0.0 << 23.0 << 5;
        // A 23.5 maximum is checked as 24, so 24 hours do not exceed it.
        QTest::newRow("maximum 23.5 rounds to 24") << 0.0 << 23.5 << 0;
        QTest::newRow("within") << 20.0 << 30.0 << 0;
    }
    void week_status() {
        QFETCH(double, min_week);
        QFETCH(double, max_week);
        QFETCH(int, status);
        test_environment env;
        class_rule rule;
        rule.max_day = 10;
        rule.min_week = min_week;
        rule.max_week = max_week;
        insert_class(3, rule);
        insert_employee(9, 3);
        // Periods 30..61 are 32 quarter hours, 8 hours a day, and max_day 10 keeps each day within
        // its own limit.
        for (int day : {1, 3, 5}) {
            test::put_employees(day, {9});
            test::book(day, 1, 30, 61, 1, 1);
        }
        QCOMPARE(get_hours_status_on_week_employee(9), status);
    }

    void availability_of_a_range_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("available");
        // Grace Whitfield's first Monday range is 07:00 to 11:00 (quarter hours 29 to 44 from
        // midnight, half hours 15 to 22).
        QTest::newRow("the whole range") << 96 << 1 << 29 << 44 << -1;
        QTest::newRow("inside it") << 96 << 1 << 30 << 40 << -1;
        QTest::newRow("starting early") << 96 << 1 << 28 << 44 << 0;
        QTest::newRow("ending late") << 96 << 1 << 29 << 45 << 0;
        // With the roster day starting at period 25, roster period 5 starts at 07:00 and period 20
        // ends at 11:00. Period 21 runs past the range.
        QTest::newRow("roster day from 06:00") << 96 << 25 << 5 << 20 << -1;
        QTest::newRow("roster day from 06:00, late") << 96 << 25 << 5 << 21 << 0;
        // At 48 periods, half hours 15..22 cover the same 07:00 to 11:00 range, and 23 runs past
        // it.
        QTest::newRow("half hours") << 48 << 1 << 15 << 22 << -1;
        QTest::newRow("half hours, late") << 48 << 1 << 15 << 23 << 0;
    }
    void availability_of_a_range() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, available);
        // The sample database supplies employee 7's availability rows.
        test_environment env(test::database_kind::sample);
        test::use_periods_per_day(periods_per_day);
        set_roster_start(roster_start);
        QCOMPARE(is_employee_available_for_period_range(7, 1, from, to), available);
        test::put_employees(1, {7});
        // Booking the same range on day 1 must give the same verdict from the preference-times
        // check.
        test::book(1, 1, from, to, 1, 3);
        QCOMPARE(is_employee_within_preference_times(7, 1), available != 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Employee 9 has no availability rows. A range of period 1 alone is still reported available,
    // while 1..2 is not.
    void employee_without_availability_is_available_in_period_one_only() {
        test_environment env;
        QCOMPARE(is_employee_available_for_period_range(9, 1, 1, 1), -1);
        QCOMPARE(is_employee_available_for_period_range(9, 1, 1, 2), 0);
    }

    void week_hours_from_the_database_count_hour_boundaries() {
        test_environment env;
        // 09:30 to 13:00 crosses 4 hour boundaries; 09:00 to 12:45 crosses 3.
        insert_booking(9, 1, make_datetime(2027, 1, 4, 9, 30), 210, 2);
        insert_booking(9, 7, make_datetime(2027, 1, 10, 9, 0), 225, 1);
        // Outside the week: the day before and the day after.
        insert_booking(9, 0, make_datetime(2027, 1, 3, 9, 0), 240);
        insert_booking(9, 8, make_datetime(2027, 1, 11, 9, 0), 240);
        // Employee 10's row belongs to another employee and is not counted for employee 9.
        // Employee 11 has no rows at all.
        insert_booking(10, 2, make_datetime(2027, 1, 5, 9, 0), 240);
        QCOMPARE(get_hours_on_week_employee_db(9, 0), 7.0f);
        // Counting breaks adds the three break periods at a quarter hour each, so 7.0 + 0.75.
        QCOMPARE(get_hours_on_week_employee_db(9, -1), 7.75f);
        QCOMPARE(get_hours_on_week_employee_db(11, -1), 0.0f);
    }

    void week_hours_from_the_database_count_planned_rows_only() {
        test_environment env;
        // The attendance record of the same shift, and one of a day that was never planned: the
        // work is counted once, from the plan.
        insert_booking(9, 1, make_datetime(2027, 1, 4, 9, 0), 240, 2);
        // Only the planned row counts: 4.0 hours, or 4.5 with its two break periods. The attended
        // rows add nothing, including day 3's row that has no plan.
        insert_booking(9, 1, make_datetime(2027, 1, 4, 9, 0), 300, 2, 1);
        insert_booking(9, 3, make_datetime(2027, 1, 6, 9, 0), 180, 0, 1);
        QCOMPARE(get_hours_on_week_employee_db(9, 0), 4.0f);
        QCOMPARE(get_hours_on_week_employee_db(9, -1), 4.5f);
    }

    void day_hours_from_the_database() {
        test_environment env;
        // A booking across midnight keeps its roster day's date.
        insert_booking(9, 2, make_datetime(2027, 1, 5, 22, 0), 270, 2);
        // Employee 10 has 1.5 hours on day 2 and another 1.5 on day 3.
        insert_booking(10, 2, make_datetime(2027, 1, 5, 9, 0), 90);
        insert_booking(10, 3, make_datetime(2027, 1, 6, 9, 0), 90);
        QCOMPARE(get_hours_on_day_employee_db(9, 2, 0), 4.5);
        QCOMPARE(get_hours_on_day_employee_db(9, 2, -1), 5.0);
        // Employee id 0 sums every employee's rows on the day: 4.5 + 1.5 = 6.0, and 6.5 once
        // employee 9's two break periods are counted. Day 3 stays out.
        QCOMPARE(get_hours_on_day_employee_db(0, 2, 0), 6.0);
        QCOMPARE(get_hours_on_day_employee_db(0, 2, -1), 6.5);
        QCOMPARE(get_hours_on_day_employee_db(11, 2, -1), 0.0);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_hours)

} // namespace
} // namespace test_roster_hours_file

#include "test_roster_hours.moc"
