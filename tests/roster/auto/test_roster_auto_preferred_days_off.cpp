/*
 * Tests the pass that lets an employee booked on a preferred day off exchange that shift for
 * another employee's shift on a different day. Each test starts from an empty database in which
 * employee 1 prefers Monday off and is booked Monday 09:00-17:00, and employee 2 works Tuesday
 * 09:00-17:00. Each test installs the fake roster view, changes one condition, then calls
 * write_availability_texts before swap_preferred_days_off. It then reads the saved bookings per
 * employee and date, as location:start-end strings.
 */
#include "pass_fixture.h"
#include "platform/beep.h"
#include "roster/auto/roster_auto_preferred_days_off.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_auto_preferred_days_off_file {
namespace {

// Monday is the week's first day and Tuesday the next; the bookings and the Preferred_Day_Off_1
// field below both refer to this Monday.
const QDate monday = scheduling_week_start;
const QDate tuesday = monday.addDays(1);

class test_roster_auto_preferred_days_off : public QObject {
    Q_OBJECT

private slots:
    // Location 2 is the other site used by the overlap and rest cases. Classes 2 to 4 each break
    // one rule for the eight-hour shift: class 2 allows at most 6 hours a day, class 3 needs at
    // least 9, and class 4 needs a break within four hours.
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        set_up_pass_selection();
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        add_class(1);
        add_class(2, {.max_day = 6});
        add_class(3, {.min_day = 9, .max_day = 12});
        add_class(4, {.before_break = 4, .break_length = 0.5});
        add_employee(1, 1); // prefers Monday off, booked on Monday
        set_employee_field(1, QStringLiteral("Preferred_Day_Off_1"), 1);
        book_hours(1, monday, 9, 17);
        add_employee(2, 1); // works on Tuesday
        book_hours(2, tuesday, 9, 17);
    }
    // The environment is checked before it is released, since the check reads it.
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void the_two_employees_exchange_their_days() {
        // The fake view stays installed only for this test's scope.
        scoped_roster_view installed(&view_);
        book_hours(1, monday, 7, 8, 1, true); // attendance already recorded stays
        // Taken before the pass, so the comparison below counts the pass's own four beeps.
        const int beeps = beep_count();

        write_availability_texts();
        swap_preferred_days_off();

        // Employee 1 keeps only the recorded attendance, marked A, on Monday. The two eight-hour
        // shifts have changed hands, and employee 2's Tuesday is left empty.
        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("A1:07:00-08:00")}));
        QCOMPARE(saved_bookings(2, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
        QCOMPARE(saved_bookings(1, tuesday), QStringList({QStringLiteral("1:09:00-17:00")}));
        QCOMPARE(saved_bookings(2, tuesday), QStringList());
        QCOMPARE(beep_count() - beeps, 4);
        const auto& windows = env_->progress().windows();
        QCOMPARE(windows.size(), 1);
        // The label is compared word for word, its spelling included.
        QCOMPARE(windows[0]->label1.value(0),
                 QStringLiteral(
                     "Finding replacements for Employees with Prefered Days Off (within allocated staff) :"));
        // Fourteen progress updates rising by 7 to 98, and the window is closed once the pass
        // ends.
        QCOMPARE(windows[0]->values, QList<int>({7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 98}));
        QVERIFY(windows[0]->closed);
    }

    // Each row names one change that must stop the exchange; the test then expects both original
    // shifts where they were.
    void refused_exchanges_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("no other day free of days off") << "employee_all_days_off";
        QTest::newRow("candidate prefers Monday off") << "candidate_prefers_monday";
        QTest::newRow("candidate has Monday as a definite day off") << "candidate_definite_monday";
        QTest::newRow("candidate already works Monday here") << "candidate_works_monday";
        QTest::newRow("candidate on leave on Monday") << "candidate_leave_monday";
        QTest::newRow("candidate's day maximum below the shift") << "candidate_day_maximum";
        QTest::newRow("candidate's hours short of the employee's daily minimum") << "employee_day_minimum";
        QTest::newRow("candidate booked elsewhere at the same time") << "candidate_overlap_elsewhere";
        QTest::newRow("candidate not available for the shift") << "candidate_unavailable";
        QTest::newRow("candidate's class needs a break within the shift") << "candidate_break_rule";
    }
    void refused_exchanges() {
        QFETCH(QString, change);
        scoped_roster_view installed(&view_);
        // Weekdays 2 to 7 alternate. Odd ones (3, 5, 7) get a definite day off and even ones (2,
        // 4, 6) a preferred one, so no day but Monday is free for employee 1 to take.
        if (change == "employee_all_days_off")
            for (int weekday = 2; weekday <= 7; ++weekday)
                set_employee_field(
                    1,
                    QStringLiteral("%1_Day_Off_%2")
                        .arg(weekday % 2 ? QStringLiteral("Definite") : QStringLiteral("Preferred"))
                        .arg(weekday),
                    1);
        if (change == "candidate_prefers_monday")
            set_employee_field(2, QStringLiteral("Preferred_Day_Off_1"), 1);
        if (change == "candidate_definite_monday")
            set_employee_field(2, QStringLiteral("Definite_Day_Off_1"), 1);
        // 18:00-20:00 at site 1, after the shift, so the refusal comes from already working here
        // that day, not from an overlap.
        if (change == "candidate_works_monday")
            book_hours(2, monday, 18, 20);
        if (change == "candidate_leave_monday")
            add_leave(2, monday, monday);
        if (change == "candidate_day_maximum")
            set_employee_field(2, QStringLiteral("Class_Id"), 2);
        if (change == "candidate_break_rule")
            set_employee_field(2, QStringLiteral("Class_Id"), 4);
        if (change == "employee_day_minimum")
            set_employee_field(1, QStringLiteral("Class_Id"), 3);
        // 16:00-18:00 at site 2 overlaps the last hour of the 09:00-17:00 shift.
        if (change == "candidate_overlap_elsewhere")
            book_hours(2, monday, 16, 18, 2);
        // Period 41 starts at 10:00 (period 37 is 09:00), so the candidate's availability no
        // longer covers the shift's first hour.
        if (change == "candidate_unavailable")
            db::execute(
                QStringLiteral("UPDATE preference_times SET start_period = 41 WHERE employee_id = 2"));

        write_availability_texts();
        swap_preferred_days_off();

        // Employee 1 still holds its Monday shift and employee 2 its Tuesday one: no exchange took
        // place.
        QVERIFY(saved_bookings(1, monday).contains(QStringLiteral("1:09:00-17:00")));
        QCOMPARE(saved_bookings(2, tuesday), QStringList({QStringLiteral("1:09:00-17:00")}));
    }

    // 18:00-20:00 at site 2 ends no earlier than an hour after the 17:00 shift end, so it neither
    // overlaps nor blocks the exchange, and both Monday bookings remain.
    void a_booking_elsewhere_that_does_not_overlap_survives() {
        scoped_roster_view installed(&view_);
        book_hours(2, monday, 18, 20, 2);

        write_availability_texts();
        swap_preferred_days_off();

        QCOMPARE(saved_bookings(2, monday),
                 QStringList({QStringLiteral("1:09:00-17:00"), QStringLiteral("2:18:00-20:00")}));
        QCOMPARE(saved_bookings(1, tuesday), QStringList({QStringLiteral("1:09:00-17:00")}));
    }

    // The receiver's rest is tested against each of its bookings of the date, at any location,
    // before and after the shift it takes.
    void the_rest_around_a_taken_shift_data() {
        QTest::addColumn<QTime>("elsewhere_from");
        QTest::addColumn<QTime>("elsewhere_to");
        QTest::addColumn<bool>("exchanged");
        // Class 5 needs 10 hours of rest around the 16:30-22:00 shift. Ending at 14:30 leaves 2
        // hours and starting at 23:00 leaves 1, so both refuse; ending at 06:30 leaves exactly 10,
        // which is enough.
        QTest::newRow("until 14:30, two hours before the shift") << QTime(12, 0) << QTime(14, 30) << false;
        QTest::newRow("from 23:00, an hour after the shift") << QTime(23, 0) << QTime(23, 45) << false;
        QTest::newRow("until 6:30, ten hours before the shift") << QTime(4, 0) << QTime(6, 30) << true;
    }
    void the_rest_around_a_taken_shift() {
        QFETCH(QTime, elsewhere_from);
        QFETCH(QTime, elsewhere_to);
        QFETCH(bool, exchanged);
        scoped_roster_view installed(&view_);
        add_class(5, {.rest = 10});
        set_employee_field(2, QStringLiteral("Class_Id"), 5);
        // Employee 1's Monday shift is replaced by a late one, 16:30-22:00, so the rest gap can be
        // set precisely.
        db::execute(QStringLiteral("DELETE FROM Roster_Booking WHERE Employee_Id = 1"));
        add_booking(1, monday, at(monday, 16, 30), at(monday, 22));
        add_booking(2, monday, QDateTime(monday, elsewhere_from), QDateTime(monday, elsewhere_to), 2);
        // The site 2 booking's expected string, removed from employee 2's Monday list so that only
        // the taken shift is compared.
        const QString elsewhere = QStringLiteral("2:%1-%2").arg(
            elsewhere_from.toString(QStringLiteral("HH:mm")), elsewhere_to.toString(QStringLiteral("HH:mm")));

        write_availability_texts();
        swap_preferred_days_off();

        QStringList employees_monday = saved_bookings(2, monday);
        employees_monday.removeOne(elsewhere);
        QCOMPARE(employees_monday,
                 exchanged ? QStringList({QStringLiteral("1:16:30-22:00")}) : QStringList());
        // Employee 2's Tuesday is emptied exactly when it took Monday.
        QCOMPARE(saved_bookings(2, tuesday).isEmpty(), exchanged);
    }

    // An exchange made earlier in the pass is not saved until the pass ends: the rest is tested
    // against the week in memory. Employee 3 takes a Monday shift until 22:00 from employee 1, and
    // may then not take employee 4's Tuesday shift from 6:00.
    void the_rest_counts_exchanges_not_yet_saved() {
        scoped_roster_view installed(&view_);
        const QDate wednesday = monday.addDays(2);
        const QDate thursday = monday.addDays(3);
        add_class(5, {.rest = 10});
        db::execute(QStringLiteral("DELETE FROM Roster_Booking"));
        book_hours(1, monday, 14, 22);
        // A definite day off on Tuesday keeps Tuesday from being a day employee 1 can take, so its
        // partner is employee 3 with Wednesday.
        set_employee_field(1, QStringLiteral("Definite_Day_Off_2"), 1);
        add_employee(3, 5);
        book_hours(3, wednesday, 9, 17);
        book_hours(3, thursday, 9, 17);
        add_employee(4, 1);
        set_employee_field(4, QStringLiteral("Preferred_Day_Off_2"), 1);
        // Employee 4 prefers Tuesday off, so the pass looks for someone to take this 06:00 shift
        // after employee 3 has received Monday's shift until 22:00.
        book_hours(4, tuesday, 6, 12);

        write_availability_texts();
        swap_preferred_days_off();

        // Employee 3 took Monday and gave Wednesday. Tuesday's shift stays with employee 4, since
        // 22:00 to 06:00 is 8 hours of rest against class 5's 10.
        QCOMPARE(saved_bookings(3, monday), QStringList({QStringLiteral("1:14:00-22:00")}));
        QCOMPARE(saved_bookings(1, wednesday), QStringList({QStringLiteral("1:09:00-17:00")}));
        QCOMPARE(saved_bookings(3, tuesday), QStringList());
        QCOMPARE(saved_bookings(4, tuesday), QStringList({QStringLiteral("1:06:00-12:00")}));
        QCOMPARE(saved_bookings(3, thursday), QStringList({QStringLiteral("1:09:00-17:00")}));
    }

    // Employee 1, who gives its Monday shift for employee 2's Tuesday one, is checked as the file
    // will hold it once the exchange is saved: without the Monday shift, which still stands in the
    // file while the pass runs.
    void the_giver_is_checked_without_the_shift_it_gives_data() {
        QTest::addColumn<QString>("limit");
        QTest::newRow("weekly maximum met by the new week") << "week_maximum";
        QTest::newRow("rest from Monday's late shift") << "rest";
    }
    void the_giver_is_checked_without_the_shift_it_gives() {
        QFETCH(QString, limit);
        scoped_roster_view installed(&view_);
        const QDate wednesday = monday.addDays(2);
        db::execute(QStringLiteral("DELETE FROM Roster_Booking"));
        // After the exchange employee 1 holds Tuesday's 8 hours and Wednesday's 4, exactly the
        // weekly 12. Still counting Monday's 8 it would have 20 and be refused.
        if (limit == "week_maximum") {
            // 8 hours on Tuesday and 4 on Wednesday: at the maximum, not above it.
            add_class(5, {.max_week = 12});
            book_hours(1, monday, 9, 17);
            book_hours(1, wednesday, 9, 13);
            book_hours(2, tuesday, 9, 17);
        } else {
            // Monday's shift until 22:00 would leave 8 hours before Tuesday's from 6:00.
            add_class(5, {.rest = 10});
            // With Monday's 14:00-22:00 still counted, Tuesday from 06:00 would leave only 8 hours
            // of rest.
            book_hours(1, monday, 14, 22);
            book_hours(2, tuesday, 6, 12);
        }
        // The class is set after the bookings are made, and it holds while the pass runs.
        set_employee_field(1, QStringLiteral("Class_Id"), 5);
        // Captured before the pass, so the strings after it can be compared as having changed
        // hands unchanged.
        const QStringList monday_shift = saved_bookings(1, monday);
        const QStringList tuesday_shift = saved_bookings(2, tuesday);

        write_availability_texts();
        swap_preferred_days_off();

        QCOMPARE(saved_bookings(1, monday), QStringList());
        QCOMPARE(saved_bookings(2, monday), monday_shift);
        QCOMPARE(saved_bookings(1, tuesday), tuesday_shift);
        QCOMPARE(saved_bookings(2, tuesday), QStringList());
    }

    // In the actual view the pass changes nothing and opens no progress window.
    void nothing_runs_outside_the_scheduled_view() {
        scoped_roster_view installed(&view_);
        current_week().data.booking_view_mode = booking_view_actual;

        write_availability_texts();
        swap_preferred_days_off();

        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
        QVERIFY(env_->progress().windows().isEmpty());
    }

private:
    std::unique_ptr<test_environment> env_;
    // One fake view per test object, installed by each test through scoped_roster_view.
    fake_roster_view view_;
};

// Creates the test runner without a GUI application.
CORVANE_TEST_GUILESS_MAIN(test_roster_auto_preferred_days_off)

} // namespace
} // namespace test_roster_auto_preferred_days_off_file

#include "test_roster_auto_preferred_days_off.moc"
#include "roster/model/roster_week.h"
