/*
 * Tests the pass that finds more hours for employees below their class's weekly minimum by taking
 * over bookings from employees with hours to spare. The under- and over-utilised lists come from
 * SQL built per location and bound to the seven days from Monday. utilisation_lists holds the same
 * rows in memory and must be told of each deletion or save so that it keeps matching the
 * statements. find_hours_for_underutilised_staff moves day bookings between employees, saves them,
 * and ends with a box giving the hours found, the employees helped and those still short; tests
 * register that box before running the pass. Class 1 is the short class, class 2 has spare hours
 * and class 3 has no minimum.
 */
#include "pass_fixture.h"
#include "data/ztable_roster_booking.h"
#include "roster/auto/roster_auto_underutilised.h"
#include "roster/auto/utilisation_lists.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_auto_underutilised_file {
namespace {

const QDate monday = scheduling_week_start;

// Binds the location and the dates :d0 to :d6 for Monday to Sunday, then returns each row's
// employee_id and sum_hours in the statement's own order, so a difference in order fails the
// comparisons.
QList<QPair<int, int>> run_list(const QString& sql) {
    db::query q(sql);
    q.bind(QStringLiteral(":location_id"), 1);
    for (int i = 0; i < 7; ++i)
        q.bind(QStringLiteral(":d%1").arg(i), monday.addDays(i));
    q.exec();
    QList<QPair<int, int>> rows;
    while (q.next())
        rows << qMakePair(q.integer(QStringLiteral("employee_id")), q.integer(QStringLiteral("sum_hours")));
    return rows;
}

// Puts the held rows into the same pair form; sum_hours is cut to an int, so any fraction of an
// hour is dropped before comparing.
QList<QPair<int, int>> held_rows(const QList<utilisation_row>& rows) {
    QList<QPair<int, int>> pairs;
    for (const utilisation_row& row : rows)
        pairs << qMakePair(row.employee_id, int(row.sum_hours));
    return pairs;
}

// hours is given as the text the box shows, such as 24, while the two counts are whole numbers.
QString closing_message(const QString& hours, int helped, int remaining) {
    return QStringLiteral(
               "Done. Completed finding hours for underutilised staff.\r\n\r\nFound %1 extra hours for %2 "
               "Employees.\r\n\r\nThere are %3 Employees with too few hours for the week.")
        .arg(hours)
        .arg(helped)
        .arg(remaining);
}

class test_roster_auto_underutilised : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        set_up_pass_selection();
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        add_class(1, {.min_week = 20}); // the under-utilised
        add_class(2, {.min_week = 8});  // staff with hours to spare
        add_class(3, {.min_week = 0});  // no weekly minimum
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void the_lists_count_planned_hours_by_hour_boundaries() {
        add_employee(1, 1); // nothing booked: listed with 0
        add_employee(2, 1); // 9:30 to 10:15 crosses one hour boundary; attendance does not count
        book_hours(2, monday, 9, 10);
        // The update has no WHERE because employee 2's Monday booking is the only row at this
        // point; it becomes 9:30 to 10:15.
        db::execute(QStringLiteral("UPDATE Roster_Booking SET start_datetime = :s, finish_datetime = :f"),
                    {{QStringLiteral(":s"), at(monday, 9, 30)}, {QStringLiteral(":f"), at(monday, 10, 15)}});
        book_hours(2, monday.addDays(1), 9, 17, 1, true);
        add_employee(3, 3); // no weekly minimum
        add_employee(4, 1); // seven definite days off
        set_employee_field(4, QStringLiteral("Total_Definite_Days_Off"), 7);
        add_employee(5, 1); // on leave all week
        add_leave(5, monday.addDays(-2), monday.addDays(7));
        add_employee(6, 1); // on leave part of the week
        add_leave(6, monday, monday.addDays(2));
        add_employee(7, 2); // 24 hours, above its weekly minimum of 8
        for (int d = 0; d < 3; ++d)
            book_hours(7, monday.addDays(d), 9, 17);
        add_employee(8, 1); // 20 hours, at its minimum: in neither list
        for (int d = 0; d < 4; ++d)
            book_hours(8, monday.addDays(d), 9, 14);

        // Employees 1 and 6 have no planned hours and employee 2 has one, so the list runs from
        // fewest hours upward. Employee 3 has no minimum, 4 and 5 are away all week, and 8 sits
        // exactly at 20. Employee 7 holds 24 against a minimum of 8, so it is the only one over.
        QCOMPARE(run_list(build_sql_underutilised_employees(1)),
                 (QList<QPair<int, int>>{{1, 0}, {6, 0}, {2, 1}}));
        QCOMPARE(run_list(build_sql_overutilised_employees(1)), (QList<QPair<int, int>>{{7, 24}}));
    }

    // The pass holds the lists in memory; after each change of the saved bookings they must be what
    // the statements return, rows and order alike.
    void the_held_lists_follow_the_statements() {
        const QDate tuesday = monday.addDays(1);
        add_class(5, {.min_week = 1});
        // Class 5 is created with a minimum of 1, which is then overwritten with text.
        db::execute(QStringLiteral("UPDATE Class SET Min_Hrs_Week = 'many' WHERE Class_Id = 5"));
        add_employee(1, 1); // nothing booked
        add_employee(2, 1); // 9:30 to 10:15: one hour boundary; attendance does not count
        add_booking(2, monday, at(monday, 9, 30), at(monday, 10, 15));
        book_hours(2, tuesday, 9, 17, 1, true);
        add_employee(4, 2); // 24 hours each: equal sums
        add_employee(3, 2);
        for (int d = 0; d < 3; ++d) {
            book_hours(4, monday.addDays(d), 9, 17, 2);
            book_hours(3, monday.addDays(d), 9, 17);
        }
        add_employee(5, 1); // on leave all week
        add_leave(5, monday.addDays(-2), monday.addDays(7));
        add_employee(6, 2); // a booking without its start counts no hours
        book_hours(6, monday, 9, 17);
        db::execute(QStringLiteral("UPDATE Roster_Booking SET start_datetime = NULL WHERE Employee_Id = 6"));
        add_employee(7, 5); // a weekly minimum stored as text
        book_hours(7, monday, 9, 11);
        add_employee(8, 1); // across midnight: one hour boundary
        add_booking(8, monday, at(monday, 23, 30), at(tuesday, 0, 30));
        add_employee(9, 1); // 9:00 to 9:59 crosses none
        add_booking(9, monday, at(monday, 9), at(monday, 9, 59));
        add_employee(11, 2); // of a department not at the location
        set_employee_field(11, QStringLiteral("Department_Id"), 2);
        book_hours(11, monday, 9, 17);

        // The lists are read once here; after that they change only through the notifications
        // below.
        utilisation_lists lists(1, monday);
        const auto lists_match = [&](const char* step) {
            const auto under = run_list(build_sql_underutilised_employees(1));
            const auto over = run_list(build_sql_overutilised_employees(1));
            const auto held_under = held_rows(lists.underutilised());
            const auto held_over = held_rows(lists.overutilised());
            if (held_under != under || held_over != over)
                qWarning() << "after" << step << "held" << held_under << held_over << "statements" << under
                           << over;
            return held_under == under && held_over == over;
        };
        QVERIFY(lists_match("reading"));
        // Employees 3 and 4 both hold 24 hours; 3 comes first even though 4 was added first, and
        // the held list must keep that order too.
        QCOMPARE(run_list(build_sql_overutilised_employees(1)), (QList<QPair<int, int>>{{3, 24}, {4, 24}}));

        delete_roster_bookings_by_employee_date(3, monday, false);
        // The deletion is made in the database first and then reported to the lists for that
        // employee and date.
        lists.planned_bookings_deleted(3, monday);
        QVERIFY(lists_match("a deletion"));

        book_hours(1, tuesday, 9, 17);
        db::execute(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = 4 AND \"Date\" = :d"),
                    {{QStringLiteral(":d"), tuesday}});
        // Two changes on Tuesday, a new booking for employee 1 and a deletion for employee 4, are
        // reported with a single date_written call.
        lists.date_written(tuesday);
        QVERIFY(lists_match("a save"));

        // A planned booking without an employee empties the list of those with none booked.
        book_hours(12, monday.addDays(2), 9, 17);
        // Employee 12 was never added as an employee, and clearing its id leaves a planned row
        // with no employee at all.
        db::execute(QStringLiteral("UPDATE Roster_Booking SET Employee_Id = NULL WHERE Employee_Id = 12"));
        lists.date_written(monday.addDays(2));
        QVERIFY(lists_match("a booking without an employee"));
    }

    void take_overs_on_three_days_count_one_employee() {
        add_employee(1, 1); // 0 of 20 hours
        add_employee(2, 2); // 40 hours, needs 8
        for (int d = 0; d < 5; ++d)
            book_hours(2, monday.addDays(d), 9, 17);
        write_availability_texts();
        // Expected: 3 days of 8 hours, 24 in all, found for one employee, with nobody left short.
        env_->boxes().expect(closing_message(QStringLiteral("24"), 1, 0));
        scoped_roster_view installed(&view_);

        int location = 1;
        find_hours_for_underutilised_staff(location);

        // Whole days are taken from employee 2 starting on Monday. After two days employee 1 has
        // 16 of its 20 hours and after three it has 24, so the pass stops. Employee 2 keeps
        // Thursday and Friday, 16 hours against its minimum of 8.
        for (int d = 0; d < 3; ++d) {
            QCOMPARE(saved_bookings(1, monday.addDays(d)), QStringList({QStringLiteral("1:09:00-17:00")}));
            QCOMPARE(saved_bookings(2, monday.addDays(d)), QStringList());
        }
        QCOMPARE(saved_bookings(2, monday.addDays(3)), QStringList({QStringLiteral("1:09:00-17:00")}));
        const auto& windows = env_->progress().windows();
        QCOMPARE(windows.size(), 1);
        // The first label3 entry is the header naming location, class and job description, and
        // later entries append the current step to it.
        QVERIFY(windows[0]->label3.value(0).startsWith(QStringLiteral(
            "Automatically finding hours for Underutilised Staff, for: \r\r\n\r\r\nLocation: Site 1\r\r\n"
            "Class: <Automatically Selected>\r\r\nJob Description: Job 1\r\n\r\n")));
        QVERIFY(windows[0]->label3.contains(windows[0]->label3.value(0) +
                                            QStringLiteral("Scanning 'Monday'\r\n"
                                                           "Attempting to find more hours "
                                                           "for Employee: Employee 1")));
        QVERIFY(windows[0]->closed);
    }

    void a_candidate_falling_below_its_week_minimum_is_passed_over() {
        add_employee(1, 1);
        add_employee(2, 2); // 16 hours: giving 8 leaves 8, its minimum
        add_class(4, {.min_week = 10});
        add_employee(3, 4); // 17 hours: giving 9 would leave 8, below 10
        for (int d = 0; d < 2; ++d)
            book_hours(2, monday.addDays(d), 9, 17);
        book_hours(3, monday, 8, 17);
        book_hours(3, monday.addDays(1), 9, 17);
        // Days off on weekdays 2 to 7 leave Monday as employee 1's only working day.
        set_employee_field(1, QStringLiteral("Definite_Day_Off_2"), 1);
        for (int weekday = 3; weekday <= 7; ++weekday)
            set_employee_field(1, QStringLiteral("Definite_Day_Off_%1").arg(weekday), 1);
        write_availability_texts();
        // 8 hours are found for one employee, who still has only 8 of 20, so one employee remains
        // short.
        env_->boxes().expect(closing_message(QStringLiteral("8"), 1, 1));
        scoped_roster_view installed(&view_);

        int location = 1;
        find_hours_for_underutilised_staff(location);

        // Employee 3 keeps Monday because giving it up would drop it under 10, so the hours come
        // from employee 2 instead.
        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
        QCOMPARE(saved_bookings(3, monday), QStringList({QStringLiteral("1:08:00-17:00")}));
    }

    // own_until is the hour at which employee 1's Monday booking ends; a shift shorter than
    // employee 2's 9-to-17 is swapped, while one as long is not.
    void same_day_swap_data() {
        QTest::addColumn<int>("own_until");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("shorter shift swaps") << 13 << true;
        QTest::newRow("as long a shift stays") << 17 << false;
    }
    void same_day_swap() {
        QFETCH(int, own_until);
        QFETCH(bool, swapped);
        add_employee(1, 1);
        add_employee(2, 2);
        book_hours(1, monday, 9, own_until);
        for (int d = 0; d < 3; ++d)
            book_hours(2, monday.addDays(d), 9, 17);
        for (int weekday = 2; weekday <= 7; ++weekday)
            set_employee_field(1, QStringLiteral("Definite_Day_Off_%1").arg(weekday), 1);
        write_availability_texts();
        scoped_roster_view installed(&view_);
        // Receives the hours gained by the swap, starting from 0.
        float hours = 0;
        roster_employee_record employee;
        employee.min_hrs_day = 2;
        load_unloaded_days();

        QCOMPARE(find_hours_swap_same_day(1, 1, 1, employee, hours), swapped);
        // With own_until at 13, the swap trades 4 hours for 8, a gain of 17 - 13 = 4; with 17
        // nothing changes and hours stays 0.
        QCOMPARE(hours, swapped ? 17.0f - float(own_until) : 0.0f);
        // Employee 1's Monday then holds 8 hours after a swap, or its own span from 9 to own_until
        // otherwise.
        QCOMPARE(get_hours_on_day_employee(1, 1, 0), swapped ? 8.0 : double(own_until - 9));
    }

    // The only employee is in class 3, which has no weekly minimum, so the pass finds nobody
    // short, writes nothing and reports 0 hours.
    void a_week_without_shortfalls_changes_nothing() {
        add_employee(1, 3);
        book_hours(1, monday, 9, 17);
        env_->boxes().expect(closing_message(QStringLiteral("0"), 0, 0));
        scoped_roster_view installed(&view_);

        int location = 1;
        find_hours_for_underutilised_staff(location);

        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking")).toInt(), 1);
    }

    void leave_refuses_the_take_over_only_on_its_days() {
        add_employee(1, 1);
        add_leave(1, monday, monday.addDays(1));
        add_employee(2, 2);
        for (int d = 0; d < 4; ++d)
            book_hours(2, monday.addDays(d), 9, 17);
        write_availability_texts();
        // Leave blocks Monday and Tuesday, so only Wednesday and Thursday are taken. That gives 16
        // hours, still under 20, so employee 1 stays short, while employee 2 keeps 16 against its
        // minimum of 8.
        env_->boxes().expect(closing_message(QStringLiteral("16"), 1, 1));
        scoped_roster_view installed(&view_);

        int location = 1;
        find_hours_for_underutilised_staff(location);

        QCOMPARE(saved_bookings(1, monday), QStringList());
        QCOMPARE(saved_bookings(1, monday.addDays(1)), QStringList());
        QCOMPARE(saved_bookings(1, monday.addDays(2)), QStringList({QStringLiteral("1:09:00-17:00")}));
        QCOMPARE(saved_bookings(1, monday.addDays(3)), QStringList({QStringLiteral("1:09:00-17:00")}));
    }

private:
    std::unique_ptr<test_environment> env_;
    // The fake view is a plain member, installed inside each pass test through a local
    // scoped_roster_view.
    fake_roster_view view_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_auto_underutilised)

} // namespace
} // namespace test_roster_auto_underutilised_file

#include "test_roster_auto_underutilised.moc"
