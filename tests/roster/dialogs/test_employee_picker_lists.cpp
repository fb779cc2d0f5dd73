/*
 * Checks the employee picker's lists against the organisation test::add_picker_organisation
 * builds: who is available for a job description on a roster day, that list's sort orders, the
 * under-utilised list and its hours, a location's class list, and placing an employee on the day.
 * Each test installs a fake_roster_view through scoped_roster_view and opens a week with
 * test::open_picker_week before asking, and the placement test reads the calls the view records.
 */
#include "app/preferences.h"
#include "data/employee_record.h"
#include "data/ztable_employee.h"
#include "roster/dialogs/employee_picker_lists.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/picker_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::fake_roster_view;
using corvane::test::scoped_roster_view;
using corvane::test::test_environment;

namespace test_employee_picker_lists_file {
namespace {

// Rows print as 'id:name' in their given order, so the two Alex Reeds, employees 2 and 3, stay
// apart and each test checks ordering as well as membership.
QStringList listed(const std::vector<employee_picker_row>& rows) {
    QStringList out;
    for (const employee_picker_row& row : rows)
        out << QStringLiteral("%1:%2").arg(row.employee_id).arg(row.employee_name);
    return out;
}

class test_employee_picker_lists : public QObject {
    Q_OBJECT

private slots:
    void available_list_data() {
        QTest::addColumn<int>("job_description");
        QTest::addColumn<int>("day");
        // A job description of 0 stands for all of them, and the day is the roster day handed to
        // open_picker_week.
        QTest::addColumn<QStringList>("expected");
        // Blair Hunt has Mondays off; Zoe Far works only at the other location.
        QTest::newRow("waiter, Monday")
            << 1 << 1 << QStringList{"2:Alex Reed", "3:Alex Reed", "1:Sam O'Neil"};
        // Only employee 3 is offered as cook on Monday; on Tuesday employee 4 joins, since the
        // Monday off no longer applies.
        QTest::newRow("cook, Monday") << 2 << 1 << QStringList{"3:Alex Reed"};
        QTest::newRow("cook, Tuesday") << 2 << 2 << QStringList{"3:Alex Reed", "4:Blair Hunt"};
        QTest::newRow("all job descriptions")
            << 0 << 2 << QStringList{"2:Alex Reed", "3:Alex Reed", "4:Blair Hunt", "1:Sam O'Neil"};
    }
    void available_list() {
        QFETCH(int, job_description);
        QFETCH(int, day);
        QFETCH(QStringList, expected);
        test_environment env;
        test::add_picker_organisation();
        fake_roster_view view;
        scoped_roster_view installed(&view);
        test::open_picker_week(job_description, day);
        QCOMPARE(listed(get_normal_employees_available_list(job_description)), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void definite_day_off_follows_the_start_day() {
        // With the week starting on a Wednesday, roster day 6 is a Monday: Blair Hunt's day off.
        test_environment env;
        test::add_picker_organisation();
        // start_day 3 makes Wednesday roster day 1.
        update_user_preference(QStringLiteral("start_day"), 3);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        test::open_picker_week(2, 6);
        QCOMPARE(listed(get_normal_employees_available_list(2)), QStringList{"3:Alex Reed"});
        // Day 1 is now a Wednesday, so employee 4 comes back: the day off follows the date, not
        // the day number.
        current_week().set_current_day(1);
        QCOMPARE(listed(get_normal_employees_available_list(2)),
                 (QStringList{"3:Alex Reed", "4:Blair Hunt"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void leave_and_the_day_s_employees_are_left_out() {
        test_environment env;
        test::add_picker_organisation();
        // Employee 1's leave runs from 5 to 7 December and employee 2's from 8 to 9 December.
        test::run(QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date) VALUES "
                                 "(1, '2026-12-05 00:00:00', '2026-12-07 00:00:00'), "
                                 "(2, '2026-12-08 00:00:00', '2026-12-09 00:00:00')"));
        // Employees 1 and 3 get availability on day 1 so the under-utilised list, which lists only
        // employees with a range, has someone to leave out.
        test::add_picker_availability(1, 1, QStringLiteral("09.00"), QStringLiteral("17.00"));
        test::add_picker_availability(3, 1, QStringLiteral("09.00"), QStringLiteral("17.00"));
        fake_roster_view view;
        scoped_roster_view installed(&view);
        test::open_picker_week(1);
        add_employee_to_day(2, 1, 1);
        // Sam O'Neil's leave ends on the day itself; Alex Reed (2) is on the day.
        QCOMPARE(listed(get_normal_employees_available_list(1)), QStringList{"3:Alex Reed"});
        // The under-utilised list leaves out the same two: employee 1 on leave and employee 2
        // already on the day.
        QCOMPARE(listed(get_underutilised_employee_list()), QStringList{"3:Alex Reed"});
        CORVANE_VERIFY_BOXES(env);
    }

    void available_list_sorts_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QStringList>("expected");
        // Each sort key reorders the same four employees, asked on day 2 for all job descriptions;
        // in name order employee 2 comes before employee 3.
        QTest::newRow("name") << int(employee_picker_sort::employee_name)
                              << QStringList{"2:Alex Reed", "3:Alex Reed", "4:Blair Hunt", "1:Sam O'Neil"};
        QTest::newRow("class") << int(employee_picker_sort::abbreviation)
                               << QStringList{"2:Alex Reed", "4:Blair Hunt", "3:Alex Reed", "1:Sam O'Neil"};
        QTest::newRow("job description")
            << int(employee_picker_sort::description)
            << QStringList{"3:Alex Reed", "4:Blair Hunt", "2:Alex Reed", "1:Sam O'Neil"};
    }
    void available_list_sorts() {
        QFETCH(int, sort);
        QFETCH(QStringList, expected);
        test_environment env;
        test::add_picker_organisation();
        fake_roster_view view;
        scoped_roster_view installed(&view);
        // Day 2 with job description 0 gives all four employees, so only the order differs between
        // rows.
        test::open_picker_week(0, 2);
        QCOMPARE(listed(get_normal_employees_available_list(0, static_cast<employee_picker_sort>(sort))),
                 expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void under_utilised_hours_count_planned_rows() {
        test_environment env;
        test::add_picker_organisation();
        // All four get an 08.00-16.00 range on day 2, so the hours alone decide who is listed.
        for (int id = 1; id <= 4; ++id)
            test::add_picker_availability(id, 2, QStringLiteral("08.00"), QStringLiteral("16.00"));
        // Sam: 09:30-13:00 counts 4 hour boundaries, 09:00-12:45 counts 3, plus 2 quarter-hour breaks
        // (0.5 h); the attendance row of the same work is not counted again, nor a row of another week.
        test::add_picker_booking(1, QStringLiteral("2026-12-07"), 1, 1, false, QStringLiteral("09:30"),
                                 QStringLiteral("13:00"));
        test::add_picker_booking(1, QStringLiteral("2026-12-08"), 2, 1, false, QStringLiteral("09:00"),
                                 QStringLiteral("12:45"), 2);
        test::add_picker_booking(1, QStringLiteral("2026-12-07"), 1, 1, true, QStringLiteral("09:30"),
                                 QStringLiteral("13:00"));
        test::add_picker_booking(1, QStringLiteral("2026-12-14"), 1, 1, false, QStringLiteral("09:00"),
                                 QStringLiteral("17:00"));
        // Alex Reed (2, casual, maximum 20): exactly 20 planned hours leaves him out.
        test::add_picker_booking(2, QStringLiteral("2026-12-09"), 1, 1, false, QStringLiteral("02:00"),
                                 QStringLiteral("22:00"));
        // Blair Hunt (4, casual): only attendance rows, so 0 planned hours.
        test::add_picker_booking(4, QStringLiteral("2026-12-09"), 1, 2, true, QStringLiteral("08:00"),
                                 QStringLiteral("16:00"));
        fake_roster_view view;
        scoped_roster_view installed(&view);
        test::open_picker_week(1, 2);
        const std::vector<employee_picker_row> rows = get_underutilised_employee_list();
        // 0 hours first, the larger class maximum first among equal hours; then Sam's 7.5.
        QCOMPARE(listed(rows), (QStringList{"3:Alex Reed", "4:Blair Hunt", "1:Sam O'Neil"}));
        // Employee 3, the other 0-hour row, comes first with a class maximum of 38.
        QCOMPARE(rows[0].allocated_hours, 0.0);
        QCOMPARE(rows[0].max_hrs_week, 38.0);
        QCOMPARE(rows[1].allocated_hours, 0.0);
        QCOMPARE(rows[2].allocated_hours, 7.5);
        // start_time24hr comes from the availability range, 08.00, not from a booking's 09:30.
        QCOMPARE(rows[2].start_time24hr, QStringLiteral("08.00"));
        QCOMPARE(rows[2].min_hrs_week, 20.0);
        // Employee 2's 02:00-22:00 booking gives 20 hours, equal to his maximum, which is why he
        // is missing from the rows.
        QCOMPARE(get_picker_allocated_hours(2), 20.0);
        CORVANE_VERIFY_BOXES(env);
    }

    void under_utilised_needs_availability_and_repeats_ranges() {
        test_environment env;
        test::add_picker_organisation();
        test::add_picker_availability(1, 2, QStringLiteral("06.00"), QStringLiteral("10.00"));
        test::add_picker_availability(1, 2, QStringLiteral("15.00"), QStringLiteral("19.00"));
        test::add_picker_availability(3, 3, QStringLiteral("08.00"), QStringLiteral("16.00"));
        test::run(QStringLiteral("UPDATE Class SET Max_Hrs_Week = NULL WHERE Class_Id = 2"));
        test::add_picker_availability(2, 2, QStringLiteral("08.00"), QStringLiteral("16.00"));
        fake_roster_view view;
        scoped_roster_view installed(&view);
        test::open_picker_week(2, 2);
        // Sam twice (two ranges, any job description); Alex Reed (3) has no range on Tuesday; the
        // casual class without a maximum lists nobody.
        const std::vector<employee_picker_row> rows = get_underutilised_employee_list();
        QCOMPARE(listed(rows), (QStringList{"1:Sam O'Neil", "1:Sam O'Neil"}));
        // The repeated rows follow the ranges in start order, 06.00 then 15.00.
        QCOMPARE(rows[0].start_time24hr, QStringLiteral("06.00"));
        QCOMPARE(rows[1].start_time24hr, QStringLiteral("15.00"));
        CORVANE_VERIFY_BOXES(env);
    }

    void class_list_of_a_location() {
        test_environment env;
        test::add_picker_organisation();
        QStringList texts;
        for (const picker_class_entry& entry : load_classes_applicable_to_location(1))
            texts << QStringLiteral("%1=%2").arg(entry.text).arg(entry.class_id);
        // The list starts with 'All Applicable Classes' under id 0, before the location's own
        // classes.
        QCOMPARE(texts, (QStringList{"All Applicable Classes=0", "Full Time=1", "Casual=2"}));
        // Location 9 still gets that single entry.
        QCOMPARE(load_classes_applicable_to_location(9).size(), std::size_t(1));
        CORVANE_VERIFY_BOXES(env);
    }

    void placing_an_employee() {
        test_environment env;
        test::add_picker_organisation();
        test::add_picker_booking(3, QStringLiteral("2026-12-07"), 2, 2, false, QStringLiteral("10:00"),
                                 QStringLiteral("14:00"));
        fake_roster_view view;
        scoped_roster_view installed(&view);
        test::open_picker_week(1);
        // With append, employee 3 becomes the day's first position and employee_count rises to 1.
        QVERIFY(place_employee_on_day(3, true));
        QCOMPARE(current_week().data.days[1].employee_count, 1);
        QCOMPARE(get_employee_id_at_position(1, 1), 3);
        // Its booking at the other location is on the new row at once.
        QVERIFY(is_employee_booked_on_day(1, 3));
        // A second placement (a second row of the same employee) makes no second position.
        QVERIFY(!place_employee_on_day(3, true));
        QCOMPARE(current_week().data.days[1].employee_count, 1);
        // An unknown employee id is refused and the count stays 1.
        QVERIFY(!place_employee_on_day(99, true));
        QCOMPARE(current_week().data.days[1].employee_count, 1);
        // Without append the employee is put on the day by loading its bookings.
        QVERIFY(place_employee_on_day(1, false));
        // The loaded employee takes position 2, after employee 3.
        QCOMPARE(get_employee_id_at_position(1, 2), 1);
        redraw_editor_after_placement();
        // The redraw's first fill_employee_list call carries (1,1), and day 1's rows are redrawn
        // exactly once.
        QCOMPARE(view.calls.filter(QStringLiteral("fill_employee_list")).value(0),
                 QStringLiteral("fill_employee_list(1,1)"));
        QCOMPARE(view.count_calls(QStringLiteral("redraw_day_employee_rows(1)")), 1);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_picker_lists)

} // namespace
} // namespace test_employee_picker_lists_file

#include "test_employee_picker_lists.moc"
