/*
 * Exercises the automatic rostering that books employees against stored required shifts. Results
 * are checked through the saved bookings, the required_shift rows, the Report_Line rows, and the
 * progress window and calls recorded by a fake roster view. Each test starts from an empty
 * database that init fills with one location, two job descriptions and one class, with the
 * use_required_shifts preference turned on. Some tests run the whole week command; others load day
 * 1 with load_day_required_shifts and then fill it with fill_required_shifts_day. Periods are
 * quarter hours, so the shift from 37 to 68 is the 09.00 to 17.00 booking that planned looks for.
 */
#include "app/preferences.h"
#include "roster/auto/roster_auto_required_fill.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_auto_required_fill_file {
namespace {

const QDate monday = scheduling_week_start;
const QDate wednesday = monday.addDays(2);

// Returns the report text lines whose week_day_nr equals group, in Line_Nr order; an empty list
// means no line was written for that value.
QStringList report_lines(int group) {
    QStringList lines;
    db::query q(QStringLiteral("SELECT line_text FROM Report_Line WHERE week_day_nr = :g ORDER BY Line_Nr"));
    q.bind(QStringLiteral(":g"), group).exec();
    while (q.next())
        lines << q.value(0).toString();
    return lines;
}

// Counts planned bookings (Actual = 0) of one job description on date whose start and finish fall
// exactly on the given whole hours, so a booking at other times, or one in the actual view, is not
// counted.
int planned(const QDate& date, int start_hour, int end_hour, int job_description_id = 1) {
    return count(
        QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"
                       " AND Job_Description_Id = :j AND start_datetime = :s AND finish_datetime = :f"),
        {{QStringLiteral(":d"), date},
         {QStringLiteral(":j"), job_description_id},
         {QStringLiteral(":s"), at(date, start_hour)},
         {QStringLiteral(":f"), at(date, end_hour)}});
}

class test_roster_auto_required_fill : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        view_ = std::make_unique<fake_roster_view>();
        current_week().set_location_id(1);
        test::set_job_description_list({1});
        test::set_requirement_row(0, 0);
        // The scoped view is given a raw pointer to view_, which is why cleanup resets installed_
        // before view_.
        installed_ = std::make_unique<scoped_roster_view>(view_.get());
        add_location(1);
        add_job_description(1);
        add_job_description(2);
        add_class(1);
        update_user_preference(QStringLiteral("use_required_shifts"), 1);
    }
    void cleanup() {
        // The box check runs while the environment still exists; the pointers are then released in
        // the reverse of their creation, so the installed view never outlives view_.
        CORVANE_VERIFY_BOXES(*env_);
        installed_.reset();
        view_.reset();
        env_.reset();
    }

    void fills_the_week_in_sequence_order() {
        for (int id = 1; id <= 5; ++id)
            add_employee(id, 1);
        add_required_shift(monday, 1, 2, 37, 68);
        add_required_shift(monday, 2, 1, 49, 64);
        // The third argument is the job description booked, as the test of the passed-in job
        // description shows; here it is 1, matching both shifts.
        automatically_generate_roster_by_required_shifts(1, 0, 1);

        // Two of the five employees fill the two-person 9-to-17 shift and one more fills the
        // 12-to-16 shift, so both rows end flagged fulfilled.
        QCOMPARE(planned(monday, 9, 17), 2);
        QCOMPARE(planned(monday, 12, 16), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM required_shift WHERE fulfilled = 1")), 2);
        QCOMPARE(report_lines(1),
                 QStringList{QStringLiteral(
                     "\r\nThere are no errors. All 'Required Shifts' have been fulfilled.\r\n")});
        QCOMPARE(report_lines(3), QStringList{});
        const auto& window = *env_->progress().windows().at(0);
        // One opening value, then one per weekday rounded from k*100/7: 14.29 gives 14, 28.57
        // gives 29, 42.86 gives 43, and so on up to 100.
        QCOMPARE(window.values, (QList<int>{1, 14, 29, 43, 57, 71, 86, 100}));
        QCOMPARE(window.label2.at(1), QStringLiteral("Creating Roster for Monday"));
        // The tally counts staff places, not rows: the two shifts hold 2 + 1 = 3 places, all of
        // them filled.
        QCOMPARE(window.label3.last(), QStringLiteral("Finding Employees for shift: 12.00 to 16.00\r\n\r\n"
                                                      "Currently fulfilled 3 of 3 shifts (100.00%)."));
        QVERIFY(window.closed);
        // The check report runs once after the whole week, and the last recorded view call is that
        // report with its day filter.
        QCOMPARE(view_->count_calls(QStringLiteral("run_report(")), 1);
        QVERIFY(
            view_->calls.last().endsWith(QStringLiteral("R01-CORVANE-CheckCorvane.rpt|{Days.Day_Nr} <= 7)")));
    }

    void a_shortfall_is_reported_and_the_found_stay_booked() {
        add_employee(1, 1);
        // The shift asks for 3 staff with 1 already counted as fulfilled, so 2 are sought; only
        // employee 1 exists, which gives the "Unable to find 2" and "Found 1" lines.
        add_required_shift(monday, 1, 3, 37, 68, 1);
        current_week().data.days[1].required_shifts = roster_list<required_shift_record>::with_element_zero();
        load_day_required_shifts(1, 1, 0, 1);
        fill_required_shifts_day(1, 1, 1);
        QCOMPARE(
            report_lines(1),
            (QStringList{
                QStringLiteral("Unable to find 2 Employees to fill the selected range/shift.\r\n"),
                QStringLiteral("From 09.00 to 17.00.\r\n"), QStringLiteral("Found 1 Employees only.\r\n\r\n"),
                QStringLiteral("Possible Reason/s:\r\n"),
                QStringLiteral("   a) The Timebar (Start Time/End Time) is shorter than Minimum Hours/Day "
                               "for Employees who can work at this Location.\r\n"),
                QStringLiteral("   b) All available Employees are already allocated to this day."),
                QStringLiteral("   c) Allocation of an available Employee would violate the 'Work Rules' "
                               "for the Class of the Employee."),
                QString(60, u'.')}));
        // The one employee who was found stays booked despite the shortfall.
        QCOMPARE(current_week().data.days[1].employee_count, 1);
    }

    // Each row gives a shift with nothing left to seek: flagged fulfilled, a fulfilled count
    // already equal to the staff asked for, or zero staff.
    void shifts_with_nothing_to_ask_are_passed_over_data() {
        QTest::addColumn<int>("staff");
        QTest::addColumn<int>("fulfilled_count");
        QTest::addColumn<bool>("fulfilled");
        QTest::newRow("flagged fulfilled") << 2 << 0 << true;
        QTest::newRow("count reached, not flagged") << 2 << 2 << false;
        QTest::newRow("a shift of nobody") << 0 << 0 << false;
    }
    void shifts_with_nothing_to_ask_are_passed_over() {
        QFETCH(int, staff);
        QFETCH(int, fulfilled_count);
        QFETCH(bool, fulfilled);
        add_employee(1, 1);
        add_required_shift(monday, 1, staff, 37, 68, fulfilled_count, fulfilled);
        load_day_required_shifts(1, 1, 0, 1);
        fill_required_shifts_day(1, 1, 1);
        // No employee is booked, and the report holds only the no-errors line.
        QCOMPARE(current_week().data.days[1].employee_count, 0);
        QCOMPARE(report_lines(1).size(), 1);
        QVERIFY(report_lines(1).at(0).contains(QStringLiteral("There are no errors.")));
    }

    void fills_the_job_description_passed_in() {
        add_employee(1, 1, 1, 2500, 1, 96, 2);
        add_required_shift(monday, 1, 1, 37, 68, 0, false, 2);
        test::set_job_description_list({1}); // the editor shows another job description
        // The job description passed, 2, decides what is filled, not the editor's list holding 1.
        automatically_generate_roster_by_required_shifts(1, 0, 2);
        QCOMPARE(planned(monday, 9, 17, 2), 1);
        QCOMPARE(planned(monday, 9, 17, 1), 0);
    }

    void only_the_shift_s_location_and_job_description_fulfil_it() {
        add_location(2);
        add_class(3, {.before_break = 4, .break_length = 0.5});
        add_employee(1, 3);
        add_employee(2, 1);
        add_required_shift(monday, 1, 2, 37, 68);
        put_employees(1, {1, 2});
        // Employee 1 works the shift at location 1 with its break in the middle; employee 2 works the
        // same hours at location 2.
        book(1, 1, 37, 52, 1, 1);
        mark_break(1, 1, 53, 54);
        book(1, 1, 55, 68, 1, 1);
        book(1, 2, 37, 68, 2, 1);
        save_roster_day(1, 1, 0, 1);
        // Employee 1's two parts around its break count as one person covering the shift; employee
        // 2, at location 2, does not count, so the count is 1.
        QCOMPARE(count(QStringLiteral("SELECT fulfilled_staff_count FROM required_shift")), 1);
        // One of the two staff asked for is not enough, so the shift stays unflagged.
        QCOMPARE(count(QStringLiteral("SELECT fulfilled FROM required_shift")), 0);
    }

private:
    std::unique_ptr<test_environment> env_;
    std::unique_ptr<fake_roster_view> view_;
    std::unique_ptr<scoped_roster_view> installed_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_auto_required_fill)

} // namespace
} // namespace test_roster_auto_required_fill_file

#include "test_roster_auto_required_fill.moc"
