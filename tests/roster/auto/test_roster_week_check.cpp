/*
 * Tests the roster week check in three forms: the report that writes its findings into
 * Report_Line, the report command that saves, prints and redraws, and the on-screen check that
 * shows each finding in a message box. Every slot starts from an empty database that init fills
 * with two locations, one job description and two classes, then books hours, runs one entry point
 * and reads back what it produced. Report findings are grouped by week_day_nr, and the tests read
 * groups 1 to 7 for the days, 8 for the week, 9 for staff with no hours and 10 for staff off the
 * whole week. The fake roster view records the calls made to it and can run a hook while the
 * report runs.
 */
#include "roster/auto/roster_week_check_on_screen.h"
#include "platform/db/work_copy.h"
#include "roster/auto/roster_week_check_report.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_week_check_file {
namespace {

// Day 0 of the checked week, so monday.addDays(1) is Tuesday, which the report files in group 2.
const QDate monday = scheduling_week_start;
// The separator line the report writes after each finding.
const QString underscores = QString(68, u'_');

// Returns one group's lines in line_nr order, or an empty list when the group has none.
QStringList report_lines(int group) {
    db::query q(QStringLiteral("SELECT line_text FROM Report_Line WHERE week_day_nr = :g ORDER BY line_nr"));
    q.bind(QStringLiteral(":g"), group);
    q.exec();
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString();
    return lines;
}

// The lines the check report reads when the editor runs it: from the copy of the file its run
// reads, the command's own when the command holds one, a fresh one of the file otherwise.
QStringList lines_the_report_reads(int group) {
    // Both objects stay in scope until the return, so the query runs while they exist.
    const db::work_copy copy;
    const db::work_copy_fill fill;
    return report_lines(group);
}

// Ids come back ascending with duplicates kept, so an employee listed twice appears twice.
QList<int> report_employee_ids() {
    db::query q(QStringLiteral("SELECT Employee_Id FROM report_employee_id ORDER BY Employee_Id"));
    q.exec();
    QList<int> ids;
    while (q.next())
        ids << q.integer(0);
    return ids;
}

// The column name is pasted into the SQL text, so it must be a real Employee column; only the
// value and the id are bound.
void set_employee(int employee_id, const QString& column, const QVariant& value) {
    db::execute(QStringLiteral("UPDATE Employee SET %1 = :v WHERE Employee_Id = :id").arg(column),
                {{QStringLiteral(":v"), value}, {QStringLiteral(":id"), employee_id}});
}

// Books whole hours from from_hour to to_hour on date, with the times built by at(). The default
// actual = false makes a scheduled booking rather than attendance.
void book_hours(int employee_id, const QDate& date, int from_hour, int to_hour, int location_id = 1,
                bool actual = false) {
    add_booking(employee_id, date, at(date, from_hour), at(date, to_hour), location_id, 1, actual);
}

// env_ is rebuilt for each slot, but view_ is a member that outlives them all, so cleanup must
// clear its hook.
class test_roster_week_check : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        // Scheduled mode makes the check look at planned bookings; one test switches to actual.
        current_week().data.booking_view_mode = booking_view_scheduled;
        current_week().set_location_id(1);
        test::set_job_description_list({1});
        test::set_requirement_row(0, 0);
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        // With the day minimum equal to the maximum, any day other than exactly 7.5 hours is a
        // class 1 finding. Its weekly range of 0 to 40 is met by every test's bookings.
        add_class(1, {.min_day = 7.5, .max_day = 7.5, .min_week = 0, .max_week = 40});
        // Class 2 allows 2 to 8.5 hours a day and 20 to 30 a week, so the weekly shortfall tests
        // use it.
        add_class(2, {.min_day = 2, .max_day = 8.5, .min_week = 20, .max_week = 30});
    }
    // The hook is cleared first because its lambda captures locals of the finished slot.
    void cleanup() {
        view_.while_running_report = {};
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void day_findings_are_written_with_their_explanations() {
        add_employee(1, 1);
        // The trailing space is absent from every expected line, and the apostrophe exercises
        // quoting in the stored text.
        set_employee(1, QStringLiteral("Employee_Name"), QStringLiteral("Ann O'Brien "));
        // Day-off flag 1 is reported as Monday.
        set_employee(1, QStringLiteral("Definite_Day_Off_1"), 1);
        set_employee(1, QStringLiteral("Preferred_Day_Off_1"), 1);
        book_hours(1, monday, 9, 13); // 4 hours, below 7.5
        add_employee(2, 1);
        book_hours(2, monday.addDays(1), 8, 18); // 10 hours, above 7.5 (shown rounded: 8)

        int location = 1;
        auto_check_roster_report(location);

        // Each finding is a headline, a "\r\n" line, an explanation and the separator, in the
        // order too few hours, definite day off, preferred day off.
        QCOMPARE(
            report_lines(1),
            QStringList(
                {QStringLiteral("Ann O'Brien has too few hours assigned on Monday"), QStringLiteral("\r\n"),
                 QStringLiteral("Ann O'Brien requires a minimum of 7.5 hrs per day."), underscores,
                 QStringLiteral("Ann O'Brien has Monday as a Definite Day Off."), QStringLiteral("\r\n"),
                 QStringLiteral("Please check that it is OK to schedule Ann O'Brien on Monday."), underscores,
                 QStringLiteral("Ann O'Brien has Monday as a Preferred Day Off."), QStringLiteral("\r\n"),
                 QStringLiteral("Please check that it is OK to schedule Ann O'Brien on Monday."),
                 underscores}));
        // value(2) is the explanation, after the headline and the "\r\n" line.
        QCOMPARE(report_lines(2).value(2), QStringLiteral("Employee 2 requires a maximum of 8 hrs per day."));
        // Group 8 stays empty because 4 and 10 weekly hours both lie within class 1's 0 to 40.
        QVERIFY(report_lines(8).isEmpty());
        const auto& windows = env_->progress().windows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows[0]->label1.value(0), QStringLiteral("Percent of Roster Checked :"));
        // The progress values climb by 7 a step over the first seven updates.
        QCOMPARE(windows[0]->values.mid(0, 7), QList<int>({7, 14, 21, 28, 35, 42, 49}));
        // The window must be closed again when the check ends.
        QVERIFY(windows[0]->closed);
    }

    void availability_uses_the_ranges_of_the_date() {
        add_employee(1, 1);                 // available all day every weekday
        add_dated_range(1, monday, 37, 52); // on this Monday only 9:00 to 13:00
        // A 9 to 17 booking runs past the dated range at both ends, so both the start and the
        // finish are reported.
        book_hours(1, monday, 9, 17);
        book_hours(1, monday.addDays(7), 9, 17); // the next week's Monday is not checked
        add_employee(2, 1);
        book_hours(2, monday, 9, 17);

        int location = 1;
        auto_check_roster_report(location);

        const QStringList lines = report_lines(1);
        QVERIFY(lines.contains(
            QStringLiteral("Employee 1 has hours outside his/her preferred work times on Monday.")));
        QVERIFY(lines.contains(QStringLiteral("Employee 1 is assigned to start at 09.00")));
        QVERIFY(lines.contains(QStringLiteral("Employee 1 is assigned to finish at 17.00")));
        // Employee 2 has no dated range, so the same booking is inside the weekday availability.
        QVERIFY(!lines.join(u'\n').contains(QStringLiteral("Employee 2 has hours outside")));
    }

    // The assigned times come from the booked periods, whatever time texts the bookings carry.
    void assigned_times_are_those_of_the_booked_periods_data() {
        // "" leaves the stored time texts alone, "none" sets them to null, and any other value is
        // written as both texts.
        QTest::addColumn<QString>("stored_times");
        QTest::addColumn<bool>("early_shift_elsewhere");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("finish");
        QTest::newRow("times stored with the booking") << "" << false << "09.00"
                                                       << "17.00";
        QTest::newRow("booked by the scheduler: no time texts") << "none" << false << "09.00"
                                                                << "17.00";
        QTest::newRow("booked by the scheduler: 00.00") << "00.00" << false << "09.00"
                                                        << "17.00";
        // Starting at 07.00 at location 2 moves the reported start to 07.00, so the start is the
        // first booked period at any location.
        QTest::newRow("first booked at another location") << "none" << true << "07.00"
                                                          << "17.00";
    }
    void assigned_times_are_those_of_the_booked_periods() {
        QFETCH(QString, stored_times);
        QFETCH(bool, early_shift_elsewhere);
        QFETCH(QString, start);
        QFETCH(QString, finish);
        add_employee(1, 1);
        add_dated_range(1, monday, 37, 52); // available 9:00 to 13:00 only
        if (early_shift_elsewhere)
            book_hours(1, monday, 7, 9, 2);
        book_hours(1, monday, 9, 17);
        // The update has no WHERE clause, so it rewrites both bookings of the early-shift row.
        if (!stored_times.isEmpty())
            db::execute(QStringLiteral("UPDATE Roster_Booking SET start_time = :t, finish_time = :t"),
                        {{QStringLiteral(":t"), stored_times == u"none" ? QString() : stored_times}});

        int location = 1;
        auto_check_roster_report(location);

        const QStringList lines = report_lines(1);
        QVERIFY2(lines.contains(QStringLiteral("Employee 1 is assigned to start at ") + start),
                 qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.contains(QStringLiteral("Employee 1 is assigned to finish at ") + finish),
                 qPrintable(lines.join(u'\n')));
    }

    void week_hours_count_every_location() {
        add_employee(1, 2); // weekly minimum 20
        add_employee(2, 2);
        // Each day books 4 hours, so employee 1 reaches 24 across two sites and employee 2 has 12
        // at location 1.
        for (int d = 0; d < 3; ++d) {
            book_hours(1, monday.addDays(d), 9, 13);        // 12 hours here
            book_hours(1, monday.addDays(d + 3), 9, 13, 2); // and 12 at the other site
            book_hours(2, monday.addDays(d), 9, 13);        // 12 hours in all
        }
        int location = 1;
        auto_check_roster_report(location);

        const QStringList week = report_lines(8);
        // Employee 1 is absent from group 8, which shows week hours are counted across locations.
        QVERIFY2(!week.join(u'\n').contains(QStringLiteral("Employee 1 ")), qPrintable(week.join(u'\n')));
        QCOMPARE(week.value(0), QStringLiteral("Employee 2 has too few hours assigned to the week"));
        QCOMPARE(week.value(1), QStringLiteral("Employee 2 has 12 hours assigned."));
        QCOMPARE(week.value(2), QStringLiteral("Employee 2 requires at least 20 hours for the week."));
        // An empty line separates the requirement from the availability text.
        QCOMPARE(week.value(3), QString());
        QVERIFY(week.value(4).startsWith(QStringLiteral("Employee 2 is available ")));
    }

    void staff_without_bookings_and_off_the_whole_week() {
        add_employee(1, 1); // no booking: group 9
        set_employee(1, QStringLiteral("Employee_Name"), QStringLiteral("Dee D'Arcy"));
        add_employee(2, 1); // all days definite days off and leave all week: twice in group 10
        for (int n = 1; n <= 7; ++n)
            set_employee(2, QStringLiteral("Definite_Day_Off_%1").arg(n), 1);
        // The leave runs from the Sunday before to the day after the week, covering all seven
        // days.
        add_leave(2, monday.addDays(-1), monday.addDays(8));
        add_employee(3, 1); // of the other site, on leave all week: group 10 only
        set_employee(3, QStringLiteral("Department_Id"), 2);
        // Leave from Monday to Sunday exactly also counts as the entire week.
        add_leave(3, monday, monday.addDays(6));
        add_employee(4, 1); // on leave for part of the week, no booking: group 9
        add_leave(4, monday, monday.addDays(3));
        add_employee(5, 1); // booked at the other site: not in group 9
        book_hours(5, monday, 9, 17, 2);

        int location = 1;
        auto_check_roster_report(location);

        // Each listed name is followed by three spaces and a bracketed suffix.
        QCOMPARE(
            report_lines(9),
            QStringList({QStringLiteral("The following staff have no hours assigned to the current week:"),
                         underscores, QStringLiteral("Dee D'Arcy   (Floor,Class 1)"),
                         QStringLiteral("Employee 4   (Floor,Class 1)")}));
        QCOMPARE(report_lines(10),
                 QStringList({QStringLiteral("The following staff have :"),
                              QStringLiteral("    * every day marked as a 'Definite Day Off' or"),
                              QStringLiteral("    * have the entire week as leave."), underscores,
                              QStringLiteral("Employee 2"), QStringLiteral("Employee 2"),
                              QStringLiteral("Employee 3")}));
        // report_employee_id holds one row per listing, so employee 2, listed for both reasons,
        // appears twice.
        QCOMPARE(report_employee_ids(), QList<int>({2, 2, 3}));
    }

    void the_report_command_saves_runs_and_redraws() {
        scoped_roster_view installed(&view_);
        add_employee(1, 1);
        // This is attendance only, so the check must read it through the actual view mode set
        // next.
        book_hours(1, monday, 8, 18, 1, true); // attendance only
        current_week().data.booking_view_mode = booking_view_actual;
        current_week().set_current_day(1);
        // A scheduling run's line, which the file keeps for the report that follows that run.
        db::execute(QStringLiteral("INSERT INTO Report_Line (Line_Nr, line_text, week_day_nr)"
                                   " VALUES (1, 'a scheduling line', 1)"));
        QStringList printed;
        // The hook runs inside run_report and captures the lines the report can read at that
        // moment.
        view_.while_running_report = [&] { printed = lines_the_report_reads(1); };

        auto_check_roster_report_command(1);

        QCOMPARE(printed.value(0), QStringLiteral("Employee 1 has too many hours assigned on Monday"));
        // After the command the file's group 1 holds only the scheduling line, so the check's
        // lines were visible only to the report's read.
        QCOMPARE(report_lines(1), QStringList{QStringLiteral("a scheduling line")});
        QCOMPARE(view_.count_calls(QStringLiteral("run_report(")), 1);
        // The report file name is the last argument of the single run_report call.
        QVERIFY(view_.calls.filter(QStringLiteral("run_report("))
                    .value(0)
                    .endsWith(QStringLiteral("R01-CORVANE-CheckCorvane.rpt|)")));
        // The last call redraws day 1, the current day set above.
        QCOMPARE(view_.calls.last(), QStringLiteral("display_roster_day(1,0)"));
        // The attendance saved again as attendance, the schedule untouched.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Actual = 1")).toInt(),
                 1);
        // No scheduled row was created from the attendance booking.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Actual = 0")).toInt(),
                 0);
    }

    // Another planner's check (or scheduling run) writes its lines between this check's lines and
    // its report: the report still prints this check's lines.
    void the_report_reads_its_own_lines() {
        scoped_roster_view installed(&view_);
        add_employee(1, 1);
        book_hours(1, monday, 8, 18);
        current_week().set_current_day(1);
        // A second connection writes to Report_Line while the report is running.
        second_connection other(*env_);
        QStringList printed;
        view_.while_running_report = [&] {
            other.execute(QStringLiteral("UPDATE Report_Line SET line_text = 'replaced'"));
            other.execute(QStringLiteral("INSERT INTO Report_Line (Line_Nr, line_text, week_day_nr)"
                                         " VALUES (1000, 'replaced', 1)"));
            printed = lines_the_report_reads(1);
        };

        // The count is taken before the command so only its own run_report is measured.
        const int runs_before = view_.count_calls(QStringLiteral("run_report("));

        auto_check_roster_report_command(1);

        QCOMPARE(view_.count_calls(QStringLiteral("run_report(")), runs_before + 1);
        QCOMPARE(printed.value(0), QStringLiteral("Employee 1 has too many hours assigned on Monday"));
        // None of the other connection's replaced or inserted lines reach the report.
        QVERIFY2(!printed.contains(QStringLiteral("replaced")), qPrintable(printed.join(u'|')));
    }

    void on_screen_shows_every_finding_then_the_week_then_the_end() {
        scoped_roster_view installed(&view_);
        add_employee(1, 2);
        set_employee(1, QStringLiteral("Preferred_Day_Off_2"), 1);
        book_hours(1, monday.addDays(1), 9, 10); // 1 hour on Tuesday, a preferred day off
        // The boxes are expected in this order, with "\r\n" line breaks.
        env_->boxes().expect(QStringLiteral("Employee 1 has too few hours assigned on Tuesday\r\n\r\n"
                                            "Employee 1 requires a minimum of 2 hrs per day.\r\n\r\n"
                                            "Press [OK] to continue checking the pr_roster.\r\n"
                                            "Press [Cancel] to return to the roster form."));
        env_->boxes().expect(QStringLiteral("Employee 1 has Tuesday as a 'Preferred Day Off'.\r\n\r\n"
                                            "Please check that it is OK to schedule Employee 1 on Tuesday."));
        env_->boxes().expect(QStringLiteral("Employee 1 has too few hours assigned to the week"));
        env_->boxes().expect(QStringLiteral("AutoCheck Roster is Complete."));

        auto_check_roster_on_screen_command();

        const auto& shown = env_->boxes().shown();
        // There are two day findings, one week finding and the completion box.
        QCOMPARE(shown.size(), 4);
        // Day findings offer OK and Cancel, while the week finding offers OK only.
        QCOMPARE(shown[0].style, int(mb_ok_cancel));
        QCOMPARE(shown[2].style, int(mb_ok_only));
        // Answering OK throughout never switches the roster to a day.
        QCOMPARE(view_.count_calls(QStringLiteral("day_button_click")), 0);
    }

    void on_screen_cancel_ends_at_once_and_shows_the_day() {
        scoped_roster_view installed(&view_);
        add_employee(1, 2);
        set_employee(1, QStringLiteral("Definite_Day_Off_3"), 1);
        book_hours(1, monday.addDays(2), 9, 10); // too few hours and a definite day off on Wednesday
        // Cancelling the first box stops the check before the definite day off finding.
        env_->boxes().expect(QStringLiteral("Employee 1 has too few hours assigned on Wednesday"), mb_cancel);

        auto_check_roster_on_screen_command();

        QCOMPARE(env_->boxes().shown().size(), 1);
        // Wednesday is day button 2, counting Monday as 0.
        QCOMPARE(view_.count_calls(QStringLiteral("day_button_click(2)")), 1);
    }

private:
    std::unique_ptr<test_environment> env_;
    fake_roster_view view_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_week_check)

} // namespace
} // namespace test_roster_week_check_file

#include "test_roster_week_check.moc"
#include "roster/model/roster_week.h"
