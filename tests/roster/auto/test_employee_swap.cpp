#include "pass_fixture.h"
#include "roster/auto/employee_swap.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

#include <algorithm>

using namespace corvane;
using namespace corvane::test;

namespace test_employee_swap_file {
namespace {

const QDate monday = scheduling_week_start;

enum class after_hand_over { saved, handed_back, first_put_back };

QList<int> ids(const QList<swap_candidate>& rows) {
    QList<int> list;
    for (const swap_candidate& row : rows)
        list << row.employee_id;
    std::sort(list.begin(), list.end());
    return list;
}

void load_monday(int view_mode) {
    current_week().data.booking_view_mode = view_mode;
    initialise_roster_week();
    load_roster_day(1, 1, 0, 0, 1);
}

class test_employee_swap : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        set_up_pass_selection();
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        add_class(1);
        add_class(2, {.min_week = 20});
        add_employee(1, 1); // the employee to be replaced, Monday 09:00 to 17:00
        book_hours(1, monday, 9, 17);
        add_employee(2, 1); // already on Monday
        book_hours(2, monday, 10, 14);
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void partners_under_the_filters_data() {
        QTest::addColumn<bool>("already_allocated");
        QTest::addColumn<bool>("within_preference_times");
        QTest::addColumn<bool>("available_for_day");
        QTest::addColumn<bool>("underutilised");
        QTest::addColumn<QList<int>>("found");
        QTest::newRow("as the window opens: on the day and free that day")
            << true << false << true << false << QList<int>{2};
        QTest::newRow("not on the day, free that day")
            << false << false << true << false << QList<int>{3, 8, 9};
        QTest::newRow("not on the day, days off and leave allowed")
            << false << false << false << false << QList<int>{3, 4, 5, 8, 9};
        QTest::newRow("within the availability that counts on the date")
            << false << true << true << false << QList<int>{3, 9};
        QTest::newRow("under-utilised only") << false << false << true << true << QList<int>{3};
    }
    void partners_under_the_filters() {
        QFETCH(bool, already_allocated);
        QFETCH(bool, within_preference_times);
        QFETCH(bool, available_for_day);
        QFETCH(bool, underutilised);
        QFETCH(QList<int>, found);
        scoped_roster_view installed(&view_);
        add_employee(3, 2); // free all week, short of its weekly minimum
        add_employee(4, 1); // Monday is a definite day off
        set_employee_field(4, QStringLiteral("Definite_Day_Off_1"), 1);
        add_employee(5, 1); // on leave that covers Monday
        add_leave(5, monday.addDays(-2), monday.addDays(1));
        add_employee(6, 1, 1, 2500, 0); // no availability at all
        add_employee(7, 1);             // department not working at location 1
        set_employee_field(7, QStringLiteral("Department_Id"), 2);
        add_employee(8, 1, 1, 2500, 49, 80); // available from 12:00 only
        add_employee(9, 1, 1, 2500, 1, 20);  // narrow weekly range, a wide dated one on Monday
        add_dated_range(9, monday, 33, 72);
        add_dated_range(8, monday.addDays(7), 1, 96); // another Monday's dated range changes nothing
        load_monday(booking_view_scheduled);

        swap_filters filters;
        filters.already_allocated = already_allocated;
        filters.within_preference_times = within_preference_times;
        filters.available_for_day = available_for_day;
        filters.underutilised = underutilised;
        QCOMPARE(ids(find_swap_candidates(1, 1, filters)), found);
    }

    void partner_on_the_day_exchanges_places() {
        scoped_roster_view installed(&view_);
        load_monday(booking_view_scheduled);
        const int first = find_employee_position(1, 1);
        const int partner = find_employee_position(2, 1);
        QVERIFY(first != 0 && partner != 0);

        QVERIFY(swap_employees_on_day(1, 2, 1));
        QCOMPARE(get_employee_id_at_position(1, first), 2);
        QCOMPARE(get_employee_id_at_position(1, partner), 1);
        // The exchange is the planner's to save.
        QVERIFY(day_has_unsaved_changes(1));
        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
        save_roster_day(1, 1, 0, 1, false);
        QVERIFY(!day_has_unsaved_changes(1));
        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("1:10:00-14:00")}));
        QCOMPARE(saved_bookings(2, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
    }

    // What the planner does after handing 1's place to 3 and before the day is saved: nothing more;
    // hands 3's place back to 1; or puts 1 back on the day as the add-employee window does.
    void hand_over_keeps_what_the_view_does_not_save_data() {
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<int>("then");
        QTest::addColumn<QStringList>("first_after");
        QTest::addColumn<QStringList>("partner_after");
        const QStringList scheduled_first{"A1:08:00-16:00"};
        const QStringList scheduled_partner{"1:09:00-17:00", "2:18:00-20:00", "A2:18:00-19:00"};
        const QStringList attendance_first{"1:09:00-17:00"};
        const QStringList attendance_partner{"A1:08:00-16:00", "2:18:00-20:00", "A2:18:00-19:00"};
        // Both as the file held them before the swaps.
        const QStringList first_as_before{"A1:08:00-16:00", "1:09:00-17:00"};
        const QStringList partner_as_before{"2:18:00-20:00", "A2:18:00-19:00"};
        QTest::newRow("scheduled view")
            << booking_view_scheduled << int(after_hand_over::saved) << scheduled_first << scheduled_partner;
        QTest::newRow("attendance view")
            << booking_view_actual << int(after_hand_over::saved) << attendance_first << attendance_partner;
        QTest::newRow("scheduled view, handed back before the save")
            << booking_view_scheduled << int(after_hand_over::handed_back) << first_as_before
            << partner_as_before;
        QTest::newRow("attendance view, handed back before the save")
            << booking_view_actual << int(after_hand_over::handed_back) << first_as_before
            << partner_as_before;
        // The first employee comes back with none of the shift it handed over.
        QTest::newRow("scheduled view, first employee put back before the save")
            << booking_view_scheduled << int(after_hand_over::first_put_back) << scheduled_first
            << scheduled_partner;
        QTest::newRow("attendance view, first employee put back before the save")
            << booking_view_actual << int(after_hand_over::first_put_back) << attendance_first
            << attendance_partner;
    }
    void hand_over_keeps_what_the_view_does_not_save() {
        QFETCH(int, view_mode);
        QFETCH(int, then);
        QFETCH(QStringList, first_after);
        QFETCH(QStringList, partner_after);
        scoped_roster_view installed(&view_);
        book_hours(1, monday, 8, 16, 1, true);
        add_employee(3, 1);
        book_hours(3, monday, 18, 20, 2); // the partner's work elsewhere that day
        book_hours(3, monday, 18, 19, 2, true);
        load_monday(view_mode);
        const int first = find_employee_position(1, 1);

        const QStringList first_before = saved_bookings(1, monday);
        const QStringList partner_before = saved_bookings(3, monday);
        QVERIFY(swap_employees_on_day(1, 3, 1));
        QCOMPARE(get_employee_id_at_position(1, first), 3);
        switch (after_hand_over(then)) {
        case after_hand_over::saved:
            break;
        case after_hand_over::handed_back:
            QVERIFY(swap_employees_on_day(3, 1, 1));
            QCOMPARE(get_employee_id_at_position(1, first), 1);
            QVERIFY(!is_employee_on_day(1, 3));
            break;
        case after_hand_over::first_put_back:
            // The add-employee window's placement: a new row, and the employee's rows of the date.
            add_employee_to_day(1, 1, 1);
            load_employee_day_bookings(1, 1);
            QVERIFY(is_employee_on_day(1, 1));
            QCOMPARE(get_employee_id_at_position(1, first), 3);
            break;
        }
        // Nothing is written until the day is saved: the file keeps the shift under the first
        // employee.
        QVERIFY(day_has_unsaved_changes(1));
        QCOMPARE(saved_bookings(1, monday), first_before);
        QCOMPARE(saved_bookings(3, monday), partner_before);
        // The save takes the first employee's rows of the view's kind with it.
        save_roster_day(1, 1, 0, 1, view_mode != booking_view_scheduled);
        QVERIFY(!day_has_unsaved_changes(1));
        QCOMPARE(saved_bookings(1, monday), first_after);
        QCOMPARE(saved_bookings(3, monday), partner_after);
    }

    // An employee swapped off the day and then taken back onto it before the day is saved: its rows
    // still in the file are the ones its old place holds, so they are not taken in a second time.
    void employee_swapped_off_and_back_before_the_save() {
        scoped_roster_view installed(&view_);
        add_employee(3, 1);
        load_monday(booking_view_scheduled);
        const int first = find_employee_position(1, 1);
        const int second = find_employee_position(2, 1);

        QVERIFY(swap_employees_on_day(1, 3, 1)); // 3 takes 1's 09:00-17:00
        QVERIFY(swap_employees_on_day(2, 1, 1)); // 1 takes 2's 10:00-14:00
        CORVANE_VERIFY_BOXES(*env_);
        QCOMPARE(get_employee_id_at_position(1, first), 3);
        QCOMPARE(get_employee_id_at_position(1, second), 1);
        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
        save_roster_day(1, 1, 0, 1, false);
        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("1:10:00-14:00")}));
        QCOMPARE(saved_bookings(2, monday), QStringList());
        QCOMPARE(saved_bookings(3, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
    }

    void hand_over_refused_where_the_partner_works_elsewhere_meanwhile() {
        scoped_roster_view installed(&view_);
        add_employee(3, 1);
        book_hours(3, monday, 16, 18, 2);
        load_monday(booking_view_scheduled);
        const int first = find_employee_position(1, 1);
        env_->boxes().expect(QStringLiteral(
            "Employee 3 already has bookings on this day that overlap the shift of Employee 1.\r\n\r\nChoose "
            "another Employee, or move those bookings first."));

        QVERIFY(!swap_employees_on_day(1, 3, 1));
        QCOMPARE(get_employee_id_at_position(1, first), 1);
        QCOMPARE(get_employee_id_at_position(1, first), 1);
        QCOMPARE(get_cell_location_id(1, 70, first), 0); // nothing of the partner's taken in
        QCOMPARE(saved_bookings(1, monday), QStringList({QStringLiteral("1:09:00-17:00")}));
        QCOMPARE(saved_bookings(3, monday), QStringList({QStringLiteral("2:16:00-18:00")}));
    }

    void partner_hours_count_planned_rows_once() {
        scoped_roster_view installed(&view_);
        book_hours(2, monday, 10, 14, 1, true);     // the same work recorded as attendance
        book_hours(2, monday.addDays(2), 8, 12, 2); // another day, another location
        book_hours(2, monday.addDays(7), 8, 12, 1); // next week
        QCOMPARE(swap_partner_week_hours_text(2), QStringLiteral("8 hrs already allocated to week."));
        QCOMPARE(swap_partner_week_hours_text(3), QStringLiteral("0 hrs already allocated to week."));
    }

private:
    std::unique_ptr<test_environment> env_;
    fake_roster_view view_;
};

CORVANE_TEST_GUILESS_MAIN(test_employee_swap)

} // namespace
} // namespace test_employee_swap_file

#include "test_employee_swap.moc"
