/*
 * Checks the roster week model that current_week() holds. It covers resetting one day or the whole
 * week, the marks on days that must be read before saving, subscript checks, writing a single
 * cell, recounting staff per period, the day's employee id list and the id stack, and choosing the
 * week's start date. Most slots dirty the days with dirty_day, call one model function, then
 * compare fields through verify_reset_day or expected values. init resets the model before every
 * slot. Slots that need the database or the editor first build a test_environment or install a
 * fake_roster_view. Each data-driven slot takes its rows from the matching _data slot.
 */
#include "app/id_stack.h"
#include "app/preferences.h"
#include "platform/clock.h"
#include "platform/run_time_error.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/fake_roster_view.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

#include <optional>

using namespace corvane;
using corvane::test::fake_roster_view;
using corvane::test::scoped_roster_view;
using corvane::test::test_environment;

namespace test_roster_data_file {
namespace {

// Fills a day with leftovers of a previous use, so a reset has something to clear.
void dirty_day(int day) {
    // Two employees give the day positions 1 and 2, and the booking puts location 3 and job
    // description 2 on position 1 for periods 10 to 20. Other slots read cell (10, 1) for location
    // 3 to tell a kept day from a reset one.
    test::put_employees(day, {4, 9});
    test::book(day, 1, 10, 20, 3, 2);
    test::require(day, 5, 8, 2, 0);
    roster_day_record& d = current_week().data.days[day];
    // These fields get nonzero values, and shift_cover_met gets 0, so a reset back to 0 (or to -1
    // for the cover flag) shows up.
    d.loaded = -1;
    d.public_holiday = -1;
    d.periods[6].shift_cover_met = 0;
    d.periods[6].staff_allocated = 1;
    d.periods[6].required_shift_staff = 3;
    d.periods[6].control_value = 1.5f;
    // An extra required shift and a workforce row carrying a class id grow both lists past their
    // element 0, which a reset must leave alone and blank.
    d.required_shifts.append(required_shift_record{});
    workforce_requirement_record row;
    row[wr_class_id] = 2;
    d.workforce_requirements.append(row);
    // The tally is indexed from 0 to 96, so element 0 is dirtied as well.
    for (int p = 0; p <= 96; ++p)
        current_week().staff_tally[day][p] = 5;
}

// Checks what a day reset leaves. Only position column 0 remains, and each period 1 to 96 is blank
// with both met flags at -1. The required-shift and workforce lists hold just a blank element 0,
// and the employee list holds nothing.
void verify_reset_day(int day) {
    const roster_day_record& d = current_week().data.days[day];
    QCOMPARE(d.employee_count, 0);
    QCOMPARE(d.loaded, 0);
    QCOMPARE(d.public_holiday, 0);
    QCOMPARE(d.cells.position_upper_bound(), 0);
    for (int p = 1; p <= 96; ++p) {
        const roster_cell& cell = d.cells(p, 0);
        QCOMPARE(cell.location_id, 0);
        QCOMPARE(cell.job_description_id, 0);
        QCOMPARE(cell.break_flag, 0);
        QVERIFY(cell.start_time.isEmpty());
        const roster_period_record& period = d.periods[p];
        QCOMPARE(period.required_staff, 0);
        QCOMPARE(period.requirement_met, -1);
        QCOMPARE(period.shift_cover_met, -1);
        QCOMPARE(period.staff_allocated, 0);
        QCOMPARE(period.required_shift_staff, 0);
        QCOMPARE(period.control_value, 0.0f);
    }
    QCOMPARE(d.employees.upper_bound(), -1); // not even element 0
    QCOMPARE(d.required_shifts.upper_bound(), 0);
    QCOMPARE(d.workforce_requirements.upper_bound(), 0);
    QCOMPARE(d.workforce_requirements[0][wr_class_id], 0);
    // With no employees the id list falls back to 9999, as the none row of day_employee_id_list
    // also shows.
    QCOMPARE(get_day_employee_id_list(day), QStringLiteral("9999"));
}

// Slots exercising the roster week and day records; each slot starts from the model that init
// resets.
class test_roster_data : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A fresh model for every slot keeps one slot's days and tallies from leaking into the next.
    void init() { test::reset_roster_model(); }

    void initialise_roster_week_resets_every_day() {
        test_environment env;
        fake_roster_view view;
        // The fake answers each last-visible-row query with 17 and counts the calls. The scoped
        // install removes it when the slot ends.
        view.last_visible_row = 17;
        scoped_roster_view installed(&view);
        // Days run from 0 to 7, eight records in all, so every one gets something to clear.
        for (int day = 0; day <= 7; ++day)
            dirty_day(day);
        current_week().data.week_start_date = QDate(2026, 12, 7);
        current_week().data.booking_view_mode = booking_view_actual;
        current_week().data.AddRosterBookings = -1;
        // A value left on the id stack shows that the week reset empties the stack too.
        push_stack(4);

        initialise_roster_week();

        for (int day = 0; day <= 7; ++day) {
            verify_reset_day(day);
            for (int p = 0; p <= 96; ++p)
                QCOMPARE(current_week().staff_tally[day][p], 0);
        }
        // The week's own fields stay.
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 7));
        QCOMPARE(current_week().data.booking_view_mode, booking_view_actual);
        QCOMPARE(current_week().data.AddRosterBookings, -1);
        // The id stack pushed with 4 above is empty after the reset.
        QCOMPARE(current_week().ids.count, 0);
        // Each day asks the editor for its last visible row.
        QCOMPARE(view.count_calls(QStringLiteral("get_last_visible_roster_grid_row")), 8);
        // The editor's answer, 17, is kept on the week.
        QCOMPARE(current_week().last_visible_grid_row, 17);
        CORVANE_VERIFY_BOXES(env);
    }

    // A one-day reset clears staff_tally for all eight days. Day 2's record keeps the two
    // employees, the loaded flag and the booking that dirty_day gave it.
    void initialise_day_resets_one_day_and_every_tally() {
        test_environment env;
        for (int day = 0; day <= 7; ++day)
            dirty_day(day);

        initialise_day(3);

        verify_reset_day(3);
        // The tally of the whole week goes, the other days' records stay.
        for (int day = 0; day <= 7; ++day)
            for (int p = 0; p <= 96; ++p)
                QCOMPARE(current_week().staff_tally[day][p], 0);
        QCOMPARE(current_week().data.days[2].employee_count, 2);
        QCOMPARE(current_week().data.days[2].loaded, -1);
        QCOMPARE(current_week().data.days[2].cells(10, 1).location_id, 3);
        CORVANE_VERIFY_BOXES(env);
    }

    // A day left unread (a saved automatic week the file kept from being read back) is read before
    // anything writes it: resetting it keeps the mark, reading it takes the mark away, and the
    // whole week reset, from which the automatic week builds its days, starts every day afresh.
    void a_day_left_unread_stays_so_until_it_is_read() {
        // The week needs a start date before its days can be marked unread.
        test_environment env;
        current_week().data.week_start_date = QDate(2026, 12, 7);
        // Marks every day of the week as one that must be read before it is saved.
        mark_week_unread();
        dirty_day(3);

        // A reset of the single day leaves its mark in place, so the day still cannot be saved
        // over unread.
        initialise_day(3);
        verify_reset_day(3);
        QVERIFY(day_must_be_read_before_saving(3));

        // Reading day 3 back clears only day 3's mark and records its stored state as taken. Day 4
        // keeps its mark.
        load_roster_day(3, 0, 0, 0, 0);
        QVERIFY(!day_must_be_read_before_saving(3));
        QVERIFY(current_week().data.days[3].stored.taken);
        QVERIFY(day_must_be_read_before_saving(4));

        // The whole-week reset clears the marks of days 0 to 7.
        initialise_roster_week();
        for (int day = 0; day <= 7; ++day)
            QVERIFY(!day_must_be_read_before_saving(day));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_day_outside_the_week_is_a_subscript_error() {
        test_environment env;
        try {
            // Day indexes run from 0 to 7, so 8 raises a run_time_error numbered
            // err_subscript_out_of_range before the slot could fail.
            initialise_day(8);
            QFAIL("day 8 was accepted");
        } catch (const run_time_error& error) {
            QCOMPARE(error.number(), err_subscript_out_of_range);
        }
        QVERIFY_THROWS_EXCEPTION(run_time_error, (void)current_week().data.days[-1]);
        // Periods run from 1 to 96, so both 97 and 0 are out of range.
        QVERIFY_THROWS_EXCEPTION(run_time_error, (void)current_week().data.days[1].cells(97, 0));
        QVERIFY_THROWS_EXCEPTION(run_time_error, (void)current_week().data.days[1].cells(0, 0));
        // After init, day 1 has only position column 0, so position 1 fails. Its employee list has
        // no element at all, so even index 0 fails.
        QVERIFY_THROWS_EXCEPTION(run_time_error, (void)current_week().data.days[1].cells(1, 1));
        QVERIFY_THROWS_EXCEPTION(run_time_error, (void)current_week().data.days[1].employees[0]);
    }

    // With 48 periods per day, a period above 48 is lowered to 48. The written column is where the
    // cell lands, and it is also what the caller's variable becomes.
    void set_cell_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("written");
        QTest::newRow("96, first period") << 96 << 1 << 1;
        QTest::newRow("96, period 60") << 96 << 60 << 60;
        QTest::newRow("96, last period") << 96 << 96 << 96;
        QTest::newRow("48, period 60 lowered") << 48 << 60 << 48;
        QTest::newRow("48, last period") << 48 << 48 << 48;
        QTest::newRow("48, period 96 lowered") << 48 << 96 << 48;
    }
    void set_cell() {
        QFETCH(int, periods_per_day);
        QFETCH(int, period);
        QFETCH(int, written);
        test_environment env;
        test::use_periods_per_day(periods_per_day);
        test::put_employees(2, {11, 12});
        // These fields are set before the call to prove that set_cell keeps them.
        roster_cell& before = current_week().data.days[2].cells(written, 2);
        before.start_time = QStringLiteral("09.00");
        before.finish_time = QStringLiteral("17.00");
        before.scheduled = -1;
        before.break_flag = -1;

        int p = period;
        // The arguments are day 2, the period by reference, position 2, location 4, job
        // description 6 and actual -1. For the row with 48 periods and period 60, p becomes 48 and
        // cell (48, 2) is written.
        corvane::set_cell(2, p, 2, 4, 6, -1);

        QCOMPARE(p, written); // the caller's variable follows
        const roster_cell& cell = current_week().data.days[2].cells(written, 2);
        QCOMPARE(cell.location_id, 4);
        QCOMPARE(cell.job_description_id, 6);
        QCOMPARE(cell.actual, -1);
        // set_cell clears the break flag, while start, finish and scheduled keep their earlier
        // values.
        QCOMPARE(cell.break_flag, 0);
        QCOMPARE(cell.start_time, QStringLiteral("09.00"));
        QCOMPARE(cell.finish_time, QStringLiteral("17.00"));
        QCOMPARE(cell.scheduled, -1);
        // Position 1 of the same period stays free.
        QCOMPARE(current_week().data.days[2].cells(written, 1).location_id, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Location 0 frees the cell: the booking at period 30 loses both its location and its job
    // description.
    void set_cell_with_location_0_frees_the_cell() {
        test_environment env;
        test::put_employees(1, {5});
        test::book(1, 1, 30, 30, 3, 2);
        int p = 30;
        corvane::set_cell(1, p, 1, 0, 0, 0);
        QCOMPARE(current_week().data.days[1].cells(30, 1).location_id, 0);
        QCOMPARE(current_week().data.days[1].cells(30, 1).job_description_id, 0);
    }

    // Counts of 96 and 48 make the recount walk that many periods. Any other count, such as 72,
    // walks none and leaves every value at 42.
    void recount_for_location_data() {
        QTest::addColumn<int>("period_count");
        QTest::addColumn<int>("walked"); // periods the recount sets
        QTest::newRow("96") << 96 << 96;
        QTest::newRow("48") << 48 << 48;
        QTest::newRow("other value") << 72 << 0;
    }
    void recount_for_location() {
        QFETCH(int, period_count);
        QFETCH(int, walked);
        test_environment env;
        update_user_preference(QStringLiteral("roster_period_count"), period_count);
        test::put_employees(4, {21, 22, 23});
        // Location 5: position 1 in 1..40, position 2 in 20..30 and 45..60; location 7: position 3 in 1..60.
        test::book(4, 1, 1, 40, 5, 1);
        test::book(4, 2, 20, 30, 5, 2);
        test::book(4, 2, 45, 60, 5, 2);
        test::book(4, 3, 1, 60, 7, 1);
        // 42 marks the values the recount did not set.
        for (int p = 1; p <= 96; ++p) {
            current_week().data.days[4].periods[p].staff_allocated = 42;
            current_week().staff_tally[4][p] = 42;
        }
        current_week().staff_tally[3][10] = 9; // another day's tally is not touched

        // Recounts location 5 on day 4 only, writing both the period's staff_allocated and the
        // day's staff_tally. Period 25 gets position 1 (1..40) plus position 2 (20..30), so 2;
        // position 3 is at location 7 and is left out. Period 50 gets only position 2, so 1, and
        // period 70 gets 0.
        recount_day_staff_allocated_for_location(5, 4);

        for (int p = 1; p <= 96; ++p) {
            int expected = 42;
            if (p <= walked)
                expected = (p <= 40 ? 1 : 0) + ((p >= 20 && p <= 30) || (p >= 45 && p <= 60) ? 1 : 0);
            QCOMPARE(current_week().data.days[4].periods[p].staff_allocated, expected);
            QCOMPARE(current_week().staff_tally[4][p], expected);
        }
        QCOMPARE(current_week().staff_tally[3][10], 9);
        CORVANE_VERIFY_BOXES(env);
    }

    // Uses the same rows as the single-location recount.
    void recount_over_all_locations_data() { recount_for_location_data(); }
    void recount_over_all_locations() {
        QFETCH(int, period_count);
        QFETCH(int, walked);
        test_environment env;
        update_user_preference(QStringLiteral("roster_period_count"), period_count);
        test::put_employees(1, {21, 22});
        test::book(1, 1, 1, 40, 5, 1);
        test::book(1, 2, 30, 60, 7, 1);
        test::mark_break(1, 1, 20, 21); // a break is a free cell
        for (int p = 1; p <= 96; ++p) {
            current_week().data.days[1].periods[p].staff_allocated = 42;
            current_week().staff_tally[1][p] = 42;
        }

        // Counts booked cells of any location on day 1 but writes only staff_allocated;
        // staff_tally keeps 42. Period 20 gives 0, because position 1 is on its break and position
        // 2 starts at 30. Period 35 gives 1 + 1 = 2.
        recount_day_staff_allocated(1);

        for (int p = 1; p <= 96; ++p) {
            int expected = 42;
            if (p <= walked)
                expected = (p <= 40 && (p < 20 || p > 21) ? 1 : 0) + (p >= 30 && p <= 60 ? 1 : 0);
            QCOMPARE(current_week().data.days[1].periods[p].staff_allocated, expected);
            QCOMPARE(current_week().staff_tally[1][p], 42);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // Ids are joined with commas in the order they were appended. A day without employees gives
    // 9999.
    void day_employee_id_list_data() {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three") << QList<int>{12, 7, 31} << QStringLiteral("12,7,31");
        QTest::newRow("one") << QList<int>{5} << QStringLiteral("5");
        QTest::newRow("none") << QList<int>{} << QStringLiteral("9999");
    }
    void day_employee_id_list() {
        QFETCH(QList<int>, ids);
        QFETCH(QString, expected);
        roster_day_record& d = current_week().data.days[6];
        // The list starts with a blank element 0, so the appended employees sit from index 1 on.
        d.employees = roster_list<roster_employee_record>::with_element_zero();
        for (int id : ids) {
            roster_employee_record employee;
            employee.employee_Id = id;
            d.employees.append(employee);
        }
        // employee_count is set by hand to match the rows just appended.
        d.employee_count = int(ids.size());
        QCOMPARE(get_day_employee_id_list(6), expected);
    }

    // The day's ids replace whatever the stack held: 99 is gone, and the three ids fill values 1
    // to 3 in the day's order.
    void push_day_employee_ids_refills_the_stack() {
        test::put_employees(2, {12, 7, 31});
        initialise_stack();
        push_stack(99);
        push_day_employee_ids(2);
        QCOMPARE(current_week().ids.count, 3);
        QCOMPARE(current_week().ids.values[1], 12);
        QCOMPARE(current_week().ids.values[2], 7);
        QCOMPARE(current_week().ids.values[3], 31);
        QVERIFY(!is_in_stack(99));
    }

    // For each weekday of one Monday-based week, the expected start is the start_day weekday
    // inside that same week. As the Sunday-start rows show, that weekday can fall after today. The
    // last row checks a Monday-based week that runs across a year end.
    void week_containing_today_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("start_day");
        QTest::addColumn<QDate>("week_start");
        // 7 December 2026 is a Monday.
        for (int weekday = 1; weekday <= 7; ++weekday) {
            const QDate today(2026, 12, 6 + weekday);
            QTest::addRow("weekday %d, Monday start", weekday) << today << 1 << QDate(2026, 12, 7);
            QTest::addRow("weekday %d, Sunday start", weekday) << today << 7 << QDate(2026, 12, 13);
        }
        QTest::newRow("Wednesday, Wednesday start") << QDate(2026, 12, 9) << 3 << QDate(2026, 12, 9);
        QTest::newRow("Friday, Wednesday start") << QDate(2026, 12, 11) << 3 << QDate(2026, 12, 9);
        // A weekday before start_day: the start_day of the same Monday-based week, after today.
        QTest::newRow("Monday, Wednesday start") << QDate(2026, 12, 7) << 3 << QDate(2026, 12, 9);
        QTest::newRow("Tuesday, Saturday start") << QDate(2026, 12, 8) << 6 << QDate(2026, 12, 12);
        QTest::newRow("across a year end") << QDate(2027, 1, 1) << 1 << QDate(2026, 12, 28);
    }
    void week_containing_today() {
        QFETCH(QDate, today);
        QFETCH(int, start_day);
        QFETCH(QDate, week_start);
        // The environment's clock is set to the row's date at 08:30, so clock_today() returns that
        // date.
        test_environment env(test::database_kind::empty, make_datetime(today, QTime(8, 30)));
        update_user_preference(QStringLiteral("start_day"), start_day);
        set_roster_week_containing_date(clock_today());
        QCOMPARE(current_week().data.week_start_date, week_start);
        // Whatever the date, the chosen start falls on start_day.
        QCOMPARE(current_week().data.week_start_date.dayOfWeek(), start_day);
        CORVANE_VERIFY_BOXES(env);
    }

    // With start day 4, moving back a week and then forward again lands on the same weekday each
    // time. Setting the value directly skips the weekday rule.
    void previous_and_next_week_keep_the_weekday() {
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 4);
        set_roster_week_start_date_value(QDate(2026, 12, 10));
        set_roster_week_containing_date(current_week().data.week_start_date.addDays(-7));
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 3));
        set_roster_week_containing_date(current_week().data.week_start_date.addDays(7));
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 10));
        set_roster_week_start_date_value(QDate(2026, 12, 8));
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 8)); // taken as given
    }

    // A reset of the week would drop what a day holds that no save has written: it refuses while one
    // holds any, naming those days and leaving every day as it was, unless the caller names the
    // days whose changes it means to drop.
    void a_reset_refuses_while_a_day_holds_unsaved_changes_data() {
        // Day 1 is Monday and day 3 Wednesday. The refusal names only the edited days the scope
        // does not cover, so dropping Tuesday still leaves Wednesday named, and dropping
        // all_roster_days() lets the reset through.
        QTest::addColumn<QList<int>>("edited");
        QTest::addColumn<QList<int>>("dropped"); // the days a scope names; none: no scope
        QTest::addColumn<QString>("refusal");    // empty when the week is reset
        const QString wednesday = QStringLiteral(
            "Your changes to Wednesday have not been saved yet, and reading the week again would drop them, "
            "so the week has not been read again. They are kept. Show Wednesday and save (Save on the "
            "toolbar, or leave the day), then try again.");
        QTest::newRow("no day edited (control)") << QList<int>{} << QList<int>{} << QString();
        QTest::newRow("Wednesday edited") << QList<int>{3} << QList<int>{} << wednesday;
        QTest::newRow("Wednesday edited, its changes dropped") << QList<int>{3} << QList<int>{3} << QString();
        QTest::newRow("Wednesday edited, Tuesday's changes dropped")
            << QList<int>{3} << QList<int>{2} << wednesday;
        QTest::newRow("Tuesday and Wednesday edited, Tuesday's dropped")
            << QList<int>{2, 3} << QList<int>{2} << wednesday;
        QTest::newRow("Monday and Friday edited")
            << QList<int>{1, 5} << QList<int>{}
            << QStringLiteral(
                   "Your changes to Monday and Friday have not been saved yet, and reading the week again "
                   "would drop them, so the week has not been read again. They are kept. Show Monday and "
                   "Friday and save (Save on the toolbar, or leave the day), then try again.");
        QTest::newRow("every day edited, every day dropped")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << all_roster_days() << QString();
    }
    void a_reset_refuses_while_a_day_holds_unsaved_changes() {
        QFETCH(QList<int>, edited);
        QFETCH(QList<int>, dropped);
        QFETCH(QString, refusal);
        test_environment env;
        current_week().data.week_start_date = QDate(2026, 12, 7);
        for (int day = 0; day <= 7; ++day)
            dirty_day(day);
        // Writing position 2, period 30, location 6, job 1 marks the day as holding unsaved
        // changes; position 2 exists because dirty_day added two employees.
        for (int day : edited) {
            int period = 30;
            corvane::set_cell(day, period, 2, 6, 1, 0);
        }

        // The scope must still exist while the reset runs, so it lives in an optional declared
        // outside the if. With no dropped days, no scope is made at all.
        std::optional<unsaved_changes_dropped_scope> dropping;
        if (!dropped.isEmpty())
            dropping.emplace(dropped);
        // The refusal is caught and kept so that both outcomes can be checked after the call.
        std::optional<run_time_error> refused;
        try {
            initialise_roster_week();
        } catch (const run_time_error& error) {
            refused = error;
        }

        if (refusal.isEmpty()) {
            // If the reset was refused unexpectedly, the failure message shows the refusal's
            // description.
            QVERIFY2(!refused, qPrintable(refused ? refused->description() : QString()));
            for (int day = 0; day <= 7; ++day) {
                verify_reset_day(day);
                QVERIFY(!day_has_unsaved_changes(day));
            }
        } else {
            QVERIFY(refused);
            // A refusal carries error number 3003 and exactly the message given in the row.
            QCOMPARE(refused->number(), 3003);
            QCOMPARE(refused->description(), refusal);
            // Every day as it was: the edits, the other bookings and the unsaved marks.
            for (int day = 0; day <= 7; ++day) {
                const roster_day_record& d = current_week().data.days[day];
                QCOMPARE(d.employee_count, 2);
                QCOMPARE(d.loaded, -1);
                QCOMPARE(d.cells(10, 1).location_id, 3);
                // Only edited days carry location 6 at cell (30, 2); the other days keep that cell
                // free.
                QCOMPARE(d.cells(30, 2).location_id, edited.contains(day) ? 6 : 0);
                QCOMPARE(day_has_unsaved_changes(day), edited.contains(day));
            }
        }
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_data)

} // namespace
} // namespace test_roster_data_file

#include "test_roster_data.moc"
