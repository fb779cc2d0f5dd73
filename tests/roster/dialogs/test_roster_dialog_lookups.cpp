/*
 * Tests the look-ups behind the roster dialogs. These are the available-employees search, the
 * location list, the availability span steppers and defaults, and the days-on week window. init
 * gives each test function a fresh empty database holding locations 1 to 3, a job description and
 * a class. cleanup checks the message boxes expected on the environment before dropping it. The
 * days-on tests install fake_roster_view through scoped_roster_view, load a roster day, then read
 * or show a week, and judge what the editor was asked to show by the calls the fake records,
 * filtered through repaints.
 */
#include "platform/db/database.h"
#include "roster/auto/pass_fixture.h"
#include "roster/dialogs/employee_days_on.h"
#include "roster/model/roster_data.h"
#include "roster/dialogs/employees_available_search.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/roster_week.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

#include <algorithm>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_dialog_lookups_file {
namespace {

const QDate monday = scheduling_week_start;

// Collects the ids and sorts them, so the comparisons do not depend on the order in which the
// queries return rows.
QList<int> ids(const QList<named_entry>& rows) {
    QList<int> list;
    for (const named_entry& row : rows)
        list << row.id;
    std::sort(list.begin(), list.end());
    return list;
}

// Adds a preference_times row covering periods from..to. use_date 1 limits it to the given date,
// and use_defined_shift 1 with shift id 1 marks it as a defined shift. day_nr is Qt's dayOfWeek,
// which is 1 for Monday.
void add_defined_shift_range(int employee_id, const QDate& date, int from, int to) {
    db::execute(QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                               " use_date, \"date\", use_defined_shift, defined_shift_id)"
                               " VALUES (:id, :w, :s, :e, 1, :date, 1, 1)"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":w"), date.dayOfWeek()},
                 {QStringLiteral(":s"), from},
                 {QStringLiteral(":e"), to},
                 {QStringLiteral(":date"), date}});
}

class test_roster_dialog_lookups : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A new environment per test function keeps the rows added by one data row or test out of
        // the next.
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        set_up_pass_selection();
        add_location(1);
        add_location(2, 2);
        // Location 3 is inserted directly with no department working there, so a query limited to
        // it finds nobody.
        db::execute(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name) VALUES (3, 'Empty')"));
        add_job_description(1);
        add_class(1);
    }
    void cleanup() {
        // Checks the message boxes expected on the environment, such as the Cancel answer
        // registered in the save test, while the environment still exists.
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void employees_available_data() {
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("location_id");
        QTest::addColumn<bool>("by_date");
        QTest::addColumn<int>("start_period");
        QTest::addColumn<int>("end_period");
        QTest::addColumn<QList<int>>("found");
        // Spans: 41..48 is 10:00 to 12:00, 33..48 is 08:00 to 12:00, 41..44 is 10:00 to 11:00.
        QTest::newRow("weekday, one range must cover the span")
            << true << 0 << false << 41 << 48 << QList<int>{1, 3, 5, 6, 7};
        // A span starting at 33 (08:00) begins before employee 1's range starts at 37 (09:00), so
        // employee 1 drops out.
        QTest::newRow("weekday, a wider span") << true << 0 << false << 33 << 48 << QList<int>{3, 5, 6, 7};
        // Location 1 excludes employee 3, whose department 2 works only at location 2.
        QTest::newRow("location limits the departments")
            << true << 1 << false << 41 << 48 << QList<int>{1, 5, 6, 7};
        QTest::newRow("location no department works at") << true << 3 << false << 41 << 48 << QList<int>{};
        // By date, employee 4's dated Monday range 33..72 replaces the weekly 1..20 and lets them
        // in. Employee 6's dated range is for the following Monday, so their weekday ranges still
        // apply. Employee 5 is found only in the 41..44 row, which their dated defined shift
        // covers exactly.
        QTest::newRow("date: dated ranges take the weekday's place")
            << true << 0 << true << 41 << 48 << QList<int>{1, 3, 4, 6, 7};
        QTest::newRow("date: a defined shift covering the span")
            << true << 0 << true << 41 << 44 << QList<int>{1, 3, 4, 5, 6, 7};
        // Not-available lists only employee 2, whose Monday is a definite day off, and the next
        // row shows the date and span do not change that. At location 2 nobody is listed, because
        // employee 2's department does not work there.
        QTest::newRow("not available: the weekday off") << false << 0 << false << 41 << 48 << QList<int>{2};
        QTest::newRow("not available ignores date and span")
            << false << 1 << true << 1 << 96 << QList<int>{2};
        QTest::newRow("not available at another department's location")
            << false << 2 << false << 41 << 48 << QList<int>{};
    }
    void employees_available() {
        QFETCH(bool, available);
        QFETCH(int, location_id);
        QFETCH(bool, by_date);
        QFETCH(int, start_period);
        QFETCH(int, end_period);
        QFETCH(QList<int>, found);
        // With 15-minute periods from midnight, period 37 begins 36 × 15 minutes = 9 hours in, and
        // period 68 ends at 68 × 15 minutes = 17 hours.
        add_employee(1, 1, 1, 2500, 37, 68); // 09:00 to 17:00
        add_employee(2, 1);                  // Monday is a definite day off
        set_employee_field(2, QStringLiteral("Definite_Day_Off_1"), 1);
        add_employee(3, 1); // department 2, which works at location 2 only
        set_employee_field(3, QStringLiteral("Department_Id"), 2);
        add_employee(4, 1, 1, 2500, 1, 20); // narrow weekly ranges, a wide one dated Monday
        add_dated_range(4, monday, 33, 72);
        add_employee(5, 1); // Monday: a plain dated range and a defined shift 10:00-11:00
        add_dated_range(5, monday, 1, 96);
        add_defined_shift_range(5, monday, 41, 44);
        add_employee(6, 1); // a dated range on another Monday
        add_dated_range(6, monday.addDays(7), 1, 4);
        add_employee(7, 1); // on leave and booked: neither counts here
        add_leave(7, monday, monday);
        book_hours(7, monday, 9, 17);

        available_employees_query query;
        query.available = available;
        query.location_id = location_id;
        // Weekday 1 matches monday, since the by-date rows choose between the weekday's ranges and
        // the ranges dated monday.
        query.weekday = 1;
        query.by_date = by_date;
        query.date = monday;
        query.start_period = start_period;
        query.end_period = end_period;
        QCOMPARE(ids(find_available_employees(query)), found);
    }

    void locations_start_with_all() {
        const QList<named_entry> rows = load_available_locations();
        // Four rows come back: an "All" entry with id 0 first, then all three locations, including
        // location 3, where no department works.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0].id, 0);
        QCOMPARE(rows[0].name, QStringLiteral("All"));
        QCOMPARE(ids(rows), QList<int>({0, 1, 2, 3}));
    }

    void span_steps_stay_within_the_roster_day_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("start_after");
        QTest::addColumn<int>("end_after");
        // The roster day runs from actual period 25 (06:00) to 120.
        QTest::newRow("start up") << 40 << 50 << "start+" << 41 << 50;
        QTest::newRow("start up onto the end stays") << 50 << 50 << "start+" << 50 << 50;
        QTest::newRow("start down") << 40 << 50 << "start-" << 39 << 50;
        QTest::newRow("start down at the first period") << 25 << 50 << "start-" << 25 << 50;
        QTest::newRow("end up") << 40 << 50 << "end+" << 40 << 51;
        QTest::newRow("end up at the last period") << 40 << 120 << "end+" << 40 << 120;
        QTest::newRow("end down") << 40 << 50 << "end-" << 40 << 49;
        QTest::newRow("end down onto the start stays") << 40 << 40 << "end-" << 40 << 40;
    }
    void span_steps_stay_within_the_roster_day() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, step);
        QFETCH(int, start_after);
        QFETCH(int, end_after);
        use_roster_day_scale(96, 25);
        preference_times_record span;
        span.start_period = start;
        span.end_period = end;
        if (step == "start+")
            increment_availability_range_start_period(span);
        else if (step == "start-")
            decrement_availability_range_start_period(span);
        else if (step == "end+")
            increment_availability_range_end_period(span);
        else
            decrement_availability_range_end_period(span);
        QCOMPARE(span.start_period, start_after);
        QCOMPARE(span.end_period, end_after);
    }

    void span_opens_on_the_whole_roster_day_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("roster_start");
        // last is roster_start + periods - 1: 1 + 96 - 1 = 96, 25 + 96 - 1 = 120 and 13 + 48 - 1 =
        // 60.
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("start_text");
        QTest::addColumn<QString>("end_text");
        QTest::addColumn<QString>("first_hour");
        // The start and end texts match because the span covers the whole roster day and ends
        // where the next one starts.
        QTest::newRow("from midnight") << 96 << 1 << 96 << "00:00"
                                       << "00:00"
                                       << "00";
        QTest::newRow("from six, quarter hours") << 96 << 25 << 120 << "06:00"
                                                 << "06:00"
                                                 << "06";
        QTest::newRow("from six, half hours") << 48 << 13 << 60 << "06:00"
                                              << "06:00"
                                              << "06";
    }
    void span_opens_on_the_whole_roster_day() {
        QFETCH(int, periods);
        QFETCH(int, roster_start);
        QFETCH(int, last);
        QFETCH(QString, start_text);
        QFETCH(QString, end_text);
        QFETCH(QString, first_hour);
        use_roster_day_scale(periods, roster_start);
        preference_times_record span;
        set_availability_span_to_roster_day(span);
        QCOMPARE(span.start_period, roster_start);
        QCOMPARE(span.end_period, last);
        QCOMPARE(span.start_time24hr, start_text);
        QCOMPARE(span.end_time24hr, end_text);
        // The 24 hour labels begin at the roster start hour and wrap past midnight. For a start
        // hour of 06, index 18 gives (6 + 18) % 24 = 0, zero-padded to "00".
        const QStringList hours = roster_day_hour_labels();
        QCOMPARE(hours.size(), 24);
        QCOMPARE(hours.first(), first_hour);
        QCOMPARE(hours[18],
                 QStringLiteral("%1").arg((first_hour.toInt() + 18) % 24, 2, 10, QLatin1Char('0')));
    }

    void days_on_week_figures() {
        scoped_roster_view installed(&view_);
        // Period 33 begins 32 × 15 minutes = 8 hours after midnight.
        use_roster_day_scale(96, 33); // the roster day starts at 08:00
        add_employee(1, 1);
        // Definite_Day_Off_2 makes Tuesday the day off, which clears Tuesday's availability tick.
        set_employee_field(1, QStringLiteral("Definite_Day_Off_2"), 1);
        const QDate wednesday = monday.addDays(2);
        // The booking runs from 22:00 Wednesday to 06:00 Thursday. Split by date, it gives
        // Wednesday 2 hours and Thursday 6, and the start time shows on Wednesday only.
        add_booking(1, wednesday, at(wednesday, 22), at(wednesday.addDays(1), 6));
        // Saturday's booking lies inside the Friday-to-Sunday leave, so Saturday shows as worked
        // with 4 hours and no leave mark, while Friday and Sunday show HOLS.
        book_hours(1, monday.addDays(5), 9, 13);            // Saturday, inside the leave
        add_leave(1, monday, monday);                       // a single day: OFF
        add_leave(1, monday.addDays(4), monday.addDays(6)); // Friday to Sunday: HOLS
        load_roster_day(1, 1, 0, 0, 1);

        load_days_on_week(1);
        const days_on_week week = read_days_on_week(1);
        QCOMPARE(week.employee_name, QStringLiteral("Employee 1"));
        QCOMPARE(week.class_name, QStringLiteral("Class 1"));
        QCOMPARE(week.department_name, QStringLiteral("Floor"));
        QCOMPARE(week.job_description, QStringLiteral("Job 1"));
        QStringList names, marks, hours, starts;
        QList<bool> worked, ticks;
        for (int k = 1; k <= 7; ++k) {
            // days is indexed from 1 for Monday, so index 0 is not read here.
            const days_on_column& day = week.days[static_cast<std::size_t>(k)];
            names << day.day_name;
            marks << day.leave_mark;
            hours << day.hours;
            starts << day.start;
            worked << day.worked;
            ticks << day.available;
        }
        QCOMPARE(names, QStringList({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
        QCOMPARE(worked, QList<bool>({false, false, true, true, false, true, false}));
        QCOMPARE(marks, QStringList({"OFF", "", "", "", "HOLS", "", "HOLS"}));
        // The night shift gives Wednesday's date 2 hours and Thursday's date 6.
        QCOMPARE(hours, QStringList({"", "", "2", "6", "", "4", ""}));
        QCOMPARE(starts, QStringList({"", "", "22.00", "", "", "09.00", ""}));
        QCOMPARE(ticks, QList<bool>({true, false, true, true, true, true, true}));
        // The total is 2 + 6 + 4 = 12 hours, formatted with a leading space.
        QCOMPARE(week.total_hours, QStringLiteral(" 12"));
    }

    void days_on_total_counts_breaks_only_when_asked() {
        scoped_roster_view installed(&view_);
        add_employee(1, 1);
        book_hours(1, monday, 9, 13);
        load_roster_day(1, 1, 0, 0, 1);
        load_days_on_week(1);
        // Periods 53..56 run from 13:00 (52 × 15 minutes) to 14:00. Marking them as a break adds
        // one hour to the 4 booked, and that hour is counted only when
        // include_breaks_in_total_hours is -1.
        mark_break(1, find_employee_position(1, 1), 53, 56); // 13:00 to 14:00 as a break
        current_week().periods.include_breaks_in_total_hours = 0;
        QCOMPARE(read_days_on_week(1).total_hours, QStringLiteral(" 4"));
        current_week().periods.include_breaks_in_total_hours = -1;
        QCOMPARE(read_days_on_week(1).total_hours, QStringLiteral(" 5"));
    }

    // The window's day commands read the shown day again from the file: when its save before the
    // window is refused and the planner answers Cancel, the employee's week is not read and the
    // planner's edit stays unsaved in memory.
    void days_on_week_is_not_read_when_the_planner_cancels_the_save() {
        scoped_roster_view installed(&view_);
        add_employee(1, 1);
        add_employee(2, 1);
        book_hours(1, monday, 9, 13);
        book_hours(2, monday.addDays(2), 9, 13);
        current_week().set_current_day(1);
        load_roster_day(1, 1, 0, 0, 1);
        int period = 70; // the planner's edit: a later quarter hour
        set_cell(1, period, find_employee_position(1, 1), 1, 1, 0);
        // Meanwhile another planner moves the shift in the file.
        db::execute(QStringLiteral("UPDATE Roster_Booking SET start_datetime = :start WHERE Employee_Id = 1"),
                    {{QStringLiteral(":start"), at(monday, 10)}});

        // The box saying the day was changed by others is answered with Cancel, so
        // load_days_on_week(2) returns false. Day 1 keeps its unsaved edit, and employee 2's
        // Wednesday booking is never loaded, which shows as position 0.
        env_->boxes().expect(day_changed_by_others_text(), int(day_changed_cancel));
        QVERIFY(!load_days_on_week(2));
        QVERIFY(day_has_unsaved_changes(1));
        QCOMPARE(find_employee_position(2, 3), 0);
    }

    void jumping_to_a_day_shows_it_in_the_editor() {
        scoped_roster_view installed(&view_);
        add_employee(1, 1);
        book_hours(1, monday.addDays(3), 9, 13);
        load_roster_day(1, 1, 0, 0, 1);
        load_days_on_week(1);
        // Clearing the recorded calls leaves only those made by show_days_on_day.
        view_.calls.clear();

        // Day 0 is refused: nothing is repainted and the current day stays 1.
        QVERIFY(!show_days_on_day(0));
        QCOMPARE(repaints(), QStringList());
        QCOMPARE(current_week().current_day(), 1);

        QVERIFY(show_days_on_day(4));
        QCOMPARE(current_week().current_day(), 4);
        // Showing a day sets its header, clears the grids and displays that day, in that order.
        // The other loaded days are emptied.
        QCOMPARE(repaints(), QStringList({"show_current_day_header(4)", "clear_roster_grids",
                                          "display_roster_day(4,0)"}));
        QVERIFY(current_week().data.days[1].loaded == 0); // the rest of the week was emptied
        QVERIFY(find_employee_position(1, 4) != 0);
    }

    void closing_reads_the_shown_day_back_without_a_stranger() {
        scoped_roster_view installed(&view_);
        add_employee(1, 1);
        book_hours(1, monday, 9, 13);
        add_employee(2, 1); // works only on Tuesday
        book_hours(2, monday.addDays(1), 9, 13);
        load_roster_day(1, 1, 0, 0, 1);

        // Opening the week for employee 2 puts them on the shown day 1, although they are booked
        // only on Tuesday. Closing removes them and repaints day 1 once, while employee 1 stays.
        load_days_on_week(2);
        QVERIFY(find_employee_position(2, 1) != 0); // opening put the employee on the shown day
        view_.calls.clear();
        reload_shown_day_without(2);
        QCOMPARE(find_employee_position(2, 1), 0);
        QVERIFY(find_employee_position(1, 1) != 0);
        QCOMPARE(repaints(), QStringList({"display_roster_day(1,0)"}));

        load_days_on_week(1);
        view_.calls.clear();
        reload_shown_day_without(1); // booked on the shown date: the day stays as it is
        QCOMPARE(repaints(), QStringList());
    }

private:
    // What the editor was asked to show (its row look-ups left out).
    QStringList repaints() const {
        QStringList calls = view_.calls;
        calls.removeAll(QStringLiteral("get_last_visible_roster_grid_row"));
        return calls;
    }

    // Created in init and reset in cleanup, so each test function starts on an empty database.
    std::unique_ptr<test_environment> env_;
    // Records the editor calls made while it is installed through scoped_roster_view.
    fake_roster_view view_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_dialog_lookups)

} // namespace
} // namespace test_roster_dialog_lookups_file

#include "test_roster_dialog_lookups.moc"
