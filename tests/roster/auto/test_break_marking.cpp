/*
 * Checks how the roster's break code marks breaks for employees booked on day 1 of the current
 * week. Short gaps between booked runs become breaks, long runs get a compulsory break cut into
 * them, and booking a range does both. Each test writes Class and Employee rows into its own
 * test_environment database, puts employees on the day with put_on_day and books cells with
 * test::book. It then calls one break routine and reads the flags back with breaks_of. init resets
 * the roster model before each test, so cells and employees never carry over.
 */
#include "app/preferences.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "roster/auto/roster_auto_breaks.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "../model/roster_day_fixture.h"
#include "support/fake_roster_view.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::fake_roster_view;
using corvane::test::scoped_roster_view;
using corvane::test::test_environment;

namespace test_break_marking_file {
namespace {

// Classes in hours: Hrs_Before_Break and Length_Of_Compulsory_Break.
void insert_class(int class_id, double before_break, double break_length, bool has_break) {
    // At 96 periods a day an hour is four periods, so insert_class(1, 4, 0.5, ...) gives H = 16
    // and B = 2; at 48 periods an hour is two. Max_Hrs_Day is fixed at 12 and Min_Hrs_Day at 0 for
    // every class.
    db::execute(
        QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Day, Min_Hrs_Day,"
                       " Hrs_Before_Break, Length_Of_Compulsory_Break, has_compulsory_break)"
                       " VALUES (:id, :name, 'T', 12, 0, :before, :length, :has_break)"),
        {{QStringLiteral(":id"), class_id},
         {QStringLiteral(":name"), QStringLiteral("Class %1").arg(class_id)},
         {QStringLiteral(":before"), before_break},
         {QStringLiteral(":length"), break_length},
         {QStringLiteral(":has_break"), has_break ? 1 : 0}});
}

// Only the tests that read an employee back with get_employee_details_by_id or book through
// allocate_employee_periods_with_breaks insert an Employee row; the others put employees on the
// day without one.
void insert_employee(int employee_id, int class_id) {
    db::execute(
        QStringLiteral("INSERT INTO Employee (Employee_Id, Employee_Name, Class_Id, Description_Id, Pay_Rate)"
                       " VALUES (:id, :name, :class_id, 1, 2500)"),
        {{QStringLiteral(":id"), employee_id},
         {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(employee_id)},
         {QStringLiteral(":class_id"), class_id}});
}

// Puts employees on day 1, each with its class in the day's record.
void put_on_day(std::initializer_list<std::pair<int, int>> employees_and_classes, bool has_break = true) {
    // Rebuilds day 1's employee list from scratch, keeping element zero as a placeholder, so the
    // first appended employee sits at position 1, the position the tests book and read.
    roster_day_record& d = current_week().data.days[1];
    d.employees = roster_list<roster_employee_record>::with_element_zero();
    for (const auto& [employee_id, class_id] : employees_and_classes) {
        roster_employee_record employee;
        employee.employee_Id = employee_id;
        employee.class_id = class_id;
        // -1 stands for true, as break_flag and requirement_met also use it.
        employee.has_compulsory_break = has_break ? -1 : 0;
        d.employees.append(employee);
    }
    d.employee_count = int(employees_and_classes.size());
    // Resizes the cell grid to the new employee count so each position booked later has cells;
    // existing positions keep theirs.
    d.cells.redim_preserve_positions(d.employee_count);
}

// Returns a reference into the current week, so a read after a routine sees that routine's changes
// to day 1.
const roster_cell& cell(int period, int position) {
    return current_week().data.days[1].cells(period, position);
}

// The periods of the position whose break flag is set.
QList<int> breaks_of(int position) {
    // Always scans 96 periods, even when a test uses 48 periods a day, so a flag written past
    // period 48 still shows up.
    QList<int> periods;
    for (int p = 1; p <= 96; ++p)
        if (cell(p, position).break_flag == -1)
            periods << p;
    return periods;
}

// Inclusive at both ends: range(21, 22) gives {21, 22}, and range(21, 20) is empty.
QList<int> range(int first, int last) {
    QList<int> periods;
    for (int p = first; p <= last; ++p)
        periods << p;
    return periods;
}

class test_break_marking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        // Each test starts from a fresh roster model with a known week start date.
        test::reset_roster_model();
        current_week().data.week_start_date = QDate(2027, 1, 4);
    }

    void short_gaps_become_breaks_data() {
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("gap of 1") << 1 << true;
        QTest::newRow("gap of B = 4") << 4 << true;
        QTest::newRow("gap of 5") << 5 << false;
    }
    void short_gaps_become_breaks() {
        QFETCH(int, gap);
        QFETCH(bool, flagged);
        test_environment env;
        insert_class(1, 5, 1.0, true); // B = 4 quarter hours
        put_on_day({{21, 1}});
        test::book(1, 1, 10, 20, 3, 2);
        // The first run ends at 20 and this one starts at 21 + gap, so the free periods are 21..20
        // + gap: with gap 4 that is 21..24, exactly B, and it is flagged; with gap 5 it is wider
        // than B and nothing is.
        test::book(1, 1, 21 + gap, 40, 3, 2);
        // Day 1, position 1; the last argument 0 leaves the grid untouched, as
        // gaps_are_marked_in_the_grid_when_asked shows.
        assign_employee_breaks(1, 1, 0);
        QCOMPARE(breaks_of(1), flagged ? range(21, 20 + gap) : QList<int>());
        // Flagging changes nothing else.
        QCOMPARE(cell(21, 1).location_id, 0);
        QCOMPARE(cell(20, 1).location_id, 3);
        CORVANE_VERIFY_BOXES(env);
    }

    void free_periods_before_and_after_the_runs_are_never_breaks() {
        test_environment env;
        insert_class(1, 5, 1.0, true);
        put_on_day({{21, 1}, {22, 1}});
        test::book(1, 1, 3, 10, 3, 2);
        test::book(1, 1, 12, 92, 3, 2); // free 93..96 after the last run
        test::book(1, 2, 2, 4, 3, 2);   // free 1 before the first run
        test::book(1, 2, 6, 8, 3, 2);
        test::book(1, 2, 96, 96, 3, 2); // the gap 9..95 reaches period 95: never a break
        // Position 0 processes every employee on the day: only the gap 11 of position 1 and the
        // gap 5 of position 2 are flagged, never the free periods 1..2 or 93..96 outside the runs.
        assign_employee_breaks(1, 0, 0);
        QCOMPARE(breaks_of(1), QList<int>{11});
        QCOMPARE(breaks_of(2), QList<int>{5});
    }

    void employee_without_hours_is_passed_over() {
        test_environment env;
        insert_class(1, 5, 1.0, true);
        put_on_day({{21, 1}});
        // A flag set before the call on an employee with no booked cells survives it: the routine
        // neither clears nor adds flags there.
        current_week().data.days[1].cells(10, 1).break_flag = -1;
        assign_employee_breaks(1, 0, 0);
        QCOMPARE(breaks_of(1), QList<int>{10});
    }

    void gaps_are_flagged_for_the_position_asked_only() {
        test_environment env;
        insert_class(1, 5, 1.0, true);
        put_on_day({{21, 1}, {22, 1}});
        for (int e : {1, 2}) {
            test::book(1, e, 10, 20, 3, 2);
            test::book(1, e, 23, 30, 3, 2);
        }
        // Position 2 only: the identical gap 21..22 of position 1 stays unflagged.
        assign_employee_breaks(1, 2, 0);
        QCOMPARE(breaks_of(1), QList<int>());
        QCOMPARE(breaks_of(2), range(21, 22));
    }

    void gaps_are_marked_in_the_grid_when_asked() {
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        insert_class(1, 5, 1.0, true);
        put_on_day({{21, 1}, {22, 1}});
        test::book(1, 2, 10, 20, 3, 2);
        test::book(1, 2, 23, 30, 3, 2);
        assign_employee_breaks(1, 0, 0);
        QVERIFY(view.grid_cells.isEmpty());
        assign_employee_breaks(1, 0, -1);
        // The keys are {row, column} with row = position - 1 and column = period - 1, so position
        // 2's gap 21..22 lands at row 1, columns 20 and 21.
        QCOMPARE(view.grid_cells.size(), 2);
        QCOMPARE(view.grid_cells.value({1, 20}), QStringLiteral("b"));
        QCOMPARE(view.grid_cells.value({1, 21}), QStringLiteral("b"));
        // The selection is left on the marked cells.
        QCOMPARE(view.selection.start_row, 1);
        QCOMPARE(view.selection.start_col, 20);
        QCOMPARE(view.selection.end_col, 21);
    }

    void break_length_in_periods_rounds_half_to_even_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("widest_flagged_gap");
        // B is the length times periods per hour rounded half to even: at 48 periods an hour is 2
        // periods, so 0.25 h gives 0.5 -> 0, 0.75 h gives 1.5 -> 2 and 1.25 h gives 2.5 -> 2.
        QTest::newRow("0.25 h at half hours: 0.5 -> 0") << 48 << 0.25 << 0;
        QTest::newRow("0.75 h at half hours: 1.5 -> 2") << 48 << 0.75 << 2;
        QTest::newRow("1.25 h at half hours: 2.5 -> 2") << 48 << 1.25 << 2;
        QTest::newRow("0.5 h at quarter hours: 2") << 96 << 0.5 << 2;
    }
    void break_length_in_periods_rounds_half_to_even() {
        QFETCH(int, periods_per_day);
        QFETCH(double, length);
        QFETCH(int, widest_flagged_gap);
        test_environment env;
        test::use_periods_per_day(periods_per_day);
        insert_class(1, 5, length, true);
        put_on_day({{21, 1}, {22, 1}, {23, 1}});
        // Gaps of 1, 2 and 3 periods for positions 1, 2 and 3.
        for (int e = 1; e <= 3; ++e) {
            test::book(1, e, 5, 10, 3, 2);
            // Position e is booked 5..10 and 11 + e..20, so its gap 11..10 + e is e periods wide
            // and is flagged only when e is at most B; with B = 0 no gap is flagged.
            test::book(1, e, 11 + e, 20, 3, 2);
        }
        assign_employee_breaks(1, 0, 0);
        for (int e = 1; e <= 3; ++e)
            QCOMPARE(breaks_of(e), e <= widest_flagged_gap ? range(11, 10 + e) : QList<int>());
    }

    void compulsory_break_opens_inside_long_runs_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("freed"); // booked cells freed by the break
        QTest::addColumn<QList<int>>("flagged");
        // H = 16 (4 hours), B = 2 (half an hour).
        QTest::newRow("run 10..29") << 10 << 29 << QList<int>{26, 27} << QList<int>{26, 27};
        QTest::newRow("run of exactly H") << 10 << 25 << QList<int>{} << QList<int>{26, 27};
        QTest::newRow("run of H - 1") << 10 << 24 << QList<int>{} << QList<int>{};
        QTest::newRow("run reaching 95") << 60 << 95 << QList<int>{} << QList<int>{};
        QTest::newRow("run reaching 96") << 60 << 96 << QList<int>{} << QList<int>{};
        QTest::newRow("run ending at 94") << 60 << 94 << QList<int>{76, 77} << QList<int>{76, 77};
    }
    void compulsory_break_opens_inside_long_runs() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, freed);
        QFETCH(QList<int>, flagged);
        test_environment env;
        insert_class(1, 4, 0.5, true);
        insert_employee(21, 1);
        put_on_day({{21, 1}});
        test::book(1, 1, first, last, 3, 2);
        // staff_allocated is set to match the bookings so the checks below can see the break take
        // one off each freed period.
        for (int p = 1; p <= 96; ++p)
            current_week().data.days[1].periods[p].staff_allocated = cell(p, 1).location_id > 0 ? 1 : 0;
        employee_record employee;
        get_employee_details_by_id(21, employee);
        reposition_employee_breaks(employee, 1, 1, 0);
        QCOMPARE(breaks_of(1), flagged);
        for (int p = 1; p <= 96; ++p) {
            const bool booked = p >= first && p <= last && !freed.contains(p);
            QCOMPARE(cell(p, 1).location_id > 0, booked);
            QCOMPARE(current_week().data.days[1].periods[p].staff_allocated, booked ? 1 : 0);
        }
        // A freed cell loses its job description as well as its location.
        for (int p : freed)
            QCOMPARE(cell(p, 1).job_description_id, 0);
    }

    void one_break_per_run_and_call() {
        test_environment env;
        insert_class(1, 4, 0.5, true);
        put_on_day({{21, 1}});
        test::book(1, 1, 1, 50, 3, 2);
        // A default employee_record is enough: the break rule follows the class in the day's
        // record, as class_without_a_row_marks_nothing shows.
        reposition_employee_breaks(employee_record{}, 1, 1, 0);
        QCOMPARE(breaks_of(1), range(17, 18));
        // A second call opens the same break again and one in the part after it.
        reposition_employee_breaks(employee_record{}, 1, 1, 0);
        // The part after the first break begins at 19, and 19 + 16 = 35, so the second break is
        // 35..36.
        QList<int> expected = range(17, 18);
        expected << range(35, 36);
        QCOMPARE(breaks_of(1), expected);
    }

    void break_past_the_days_last_period_stops_there() {
        test_environment env;
        test::use_periods_per_day(48);
        insert_class(1, 4, 1.0, true); // H = 8, B = 2 half hours
        put_on_day({{21, 1}});
        test::book(1, 1, 40, 47, 3, 2); // 8 periods: the break would take 48 and 49
        reposition_employee_breaks(employee_record{}, 1, 1, 0);
        // Only period 48 of the two-period break lies inside the day.
        QCOMPARE(breaks_of(1), QList<int>{48});
        QCOMPARE(cell(49, 1).break_flag, 0);
    }

    void class_without_a_row_marks_nothing() {
        test_environment env;
        put_on_day({{21, 99}});
        test::book(1, 1, 10, 40, 3, 2);
        test::book(1, 1, 42, 50, 3, 2);
        // Class 99 has no Class row: neither the one-period gap 41 nor the long run 10..40 gets a
        // break, and the run keeps its bookings.
        assign_employee_breaks(1, 1, 0);
        reposition_employee_breaks(employee_record{}, 1, 1, 0);
        QCOMPARE(breaks_of(1), QList<int>());
        QCOMPARE(cell(20, 1).location_id, 3);
    }

    void compulsory_break_is_marked_in_the_grid() {
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        insert_class(1, 4, 0.5, true);
        put_on_day({{21, 1}, {22, 1}});
        test::book(1, 2, 10, 29, 3, 2);
        // Position 2 with -1: the break 26..27 is drawn at row 1, columns 25 and 26, and nothing
        // else is drawn.
        reposition_employee_breaks(employee_record{}, 1, 2, -1);
        QCOMPARE(view.grid_cells.value({1, 25}), QStringLiteral("b"));
        QCOMPARE(view.grid_cells.value({1, 26}), QStringLiteral("b"));
        QCOMPARE(view.grid_cells.size(), 2);
    }

    void booking_a_range_with_breaks_data() {
        QTest::addColumn<bool>("has_break");
        QTest::addColumn<QList<int>>("flagged");
        QTest::addColumn<int>("booked");
        // Already booked: 40..42. Booking 10..37 leaves a gap 38..39 (B = 2) and, with a compulsory
        // break, opens 26..27 in the long run 10..37 (H = 16).
        QTest::newRow("class without compulsory break") << false << QList<int>{38, 39} << 31;
        QTest::newRow("class with compulsory break") << true << QList<int>{26, 27, 38, 39} << 29;
    }
    void booking_a_range_with_breaks() {
        QFETCH(bool, has_break);
        QFETCH(QList<int>, flagged);
        QFETCH(int, booked);
        test_environment env;
        insert_class(1, 4, 0.5, has_break);
        insert_employee(21, 1);
        put_on_day({{21, 1}}, has_break);
        test::book(1, 1, 40, 42, 3, 2);
        test::require(1, 10, 20, 1, 0);
        test::require(1, 21, 37, 2, 0);
        // Books periods 10..37 of position 1 at location 3, updating each period's staff_allocated
        // and requirement_met as well as the cells.
        allocate_employee_periods_with_breaks(1, 3, 2, 1, 10, 37, 0);
        QCOMPARE(breaks_of(1), flagged);
        int count = 0;
        for (int p = 1; p <= 96; ++p)
            if (cell(p, 1).location_id > 0)
                ++count;
        QCOMPARE(count, booked);
        // Period p starts at (p - 1) x 15 minutes: period 10 starts at 02:15, and period 37 ends
        // at 37 x 15 = 555 minutes, 09:15; only the run's first cell carries a start text.
        QCOMPARE(cell(10, 1).start_time, QStringLiteral("02:15"));
        QCOMPARE(cell(37, 1).finish_time, QStringLiteral("09:15"));
        QCOMPARE(cell(11, 1).start_time, QString());
        QCOMPARE(current_week().data.days[1].periods[10].staff_allocated, 1);
        // Period 10 needs one and gets one, so it is met (-1); period 30 needs two and gets one,
        // so it is not (0).
        QCOMPARE(current_week().data.days[1].periods[10].requirement_met, -1);
        QCOMPARE(current_week().data.days[1].periods[30].requirement_met, 0);
        QCOMPARE(current_week().data.days[1].periods[26].staff_allocated, has_break ? 0 : 1);
    }

    void a_break_that_frees_a_booked_cell_unmeets_its_period() {
        test_environment env;
        insert_class(1, 4, 0.5, true);
        insert_employee(21, 1);
        put_on_day({{21, 1}});
        test::require(1, 10, 37, 1, 0);
        allocate_employee_periods_with_breaks(1, 3, 2, 1, 10, 37, 0);
        // The break opens 4 hours after the start, periods 26 and 27.
        QCOMPARE(breaks_of(1), (QList<int>{26, 27}));
        // The requirement of one covers 10..37; the break frees 26..27, so those periods drop back
        // to unmet while 25 stays met.
        QCOMPARE(current_week().data.days[1].periods[25].requirement_met, -1);
        QCOMPARE(current_week().data.days[1].periods[26].staff_allocated, 0);
        QCOMPARE(current_week().data.days[1].periods[26].requirement_met, 0);
        QCOMPARE(current_week().data.days[1].periods[27].requirement_met, 0);
    }

    void booking_a_range_resets_break_flags_and_sets_actual() {
        test_environment env;
        insert_class(1, 4, 0.5, false);
        insert_employee(21, 1);
        put_on_day({{21, 1}}, false);
        test::mark_break(1, 1, 12, 13);
        // With the trailing -1 the booking clears the flags set at 12..13 and sets actual to -1 on
        // booked cells; the class has no compulsory break, so no new flag appears.
        allocate_employee_periods_with_breaks(1, 3, 2, 1, 10, 20, 0, -1);
        QCOMPARE(breaks_of(1), QList<int>());
        QCOMPARE(cell(12, 1).actual, -1);
        QCOMPARE(cell(12, 1).location_id, 3);
    }

    void booking_a_range_past_the_day_ends_at_its_last_period() {
        test_environment env;
        test::use_periods_per_day(48);
        insert_class(1, 8, 0.5, false);
        insert_employee(21, 1);
        put_on_day({{21, 1}}, false);
        // At 48 periods the range 45..60 stops at 48, which ends at 48 x 30 minutes, midnight,
        // written as "00:00".
        allocate_employee_periods_with_breaks(1, 3, 2, 1, 45, 60, 0);
        QCOMPARE(cell(48, 1).location_id, 3);
        QCOMPARE(cell(49, 1).location_id, 0);
        QCOMPARE(cell(48, 1).finish_time, QStringLiteral("00:00"));
        QCOMPARE(current_week().data.days[1].periods[48].staff_allocated, 1);
    }

    void break_window_bounds_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("inside");
        // F = 10, H = 16, B = 2: the window is 26..27.
        QTest::newRow("F + H - 1") << 25 << false;
        QTest::newRow("F + H") << 26 << true;
        QTest::newRow("F + H + B - 1") << 27 << true;
        QTest::newRow("F + H + B") << 28 << false;
    }
    void break_window_bounds() {
        QFETCH(int, period);
        QFETCH(bool, inside);
        test_environment env;
        insert_class(1, 4, 0.5, true);
        put_on_day({{21, 1}});
        test::book(1, 1, 10, 40, 3, 2);
        QCOMPARE(is_period_within_break_window(1, 1, period, 4), inside);
    }

    void break_cells_of_the_window_are_booked() {
        test_environment env;
        insert_class(1, 4, 0.5, true); // F = 10, H = 16, B = 2: window 27..29
        put_on_day({{21, 1}});
        test::book(1, 1, 10, 25, 3, 2);
        test::book(1, 1, 28, 28, 3, 2); // gap 26..27 is flagged by the call itself
        test::book(1, 1, 31, 40, 3, 2); // gap 29..30 is flagged too
        current_week().data.days[1].periods[27].staff_allocated = 5;
        // The call first flags the gaps 26..27 and 29..30, each B = 2 wide, then books only
        // flagged cells inside the window at location 7 and job description 8, leaving them
        // flagged.
        set_employee_break_cells(employee_record{}, 1, 1, 4, 7, 8);
        // 26 lies before the window: flagged but not booked.
        QCOMPARE(cell(26, 1).break_flag, -1);
        QCOMPARE(cell(26, 1).location_id, 0);
        // 27 and 29 are flagged cells of the window: booked, still flagged.
        QCOMPARE(cell(27, 1).location_id, 7);
        QCOMPARE(cell(27, 1).job_description_id, 8);
        QCOMPARE(cell(27, 1).break_flag, -1);
        QCOMPARE(cell(29, 1).location_id, 7);
        // 28 was booked and not flagged: untouched. 30 lies after the window.
        QCOMPARE(cell(28, 1).location_id, 3);
        QCOMPARE(cell(30, 1).location_id, 0);
        // Booking window cells leaves the period's staff_allocated as it was, 5 here.
        QCOMPARE(current_week().data.days[1].periods[27].staff_allocated, 5);
    }

    void whole_day_opens_breaks_of_employees_over_the_limit() {
        test_environment env;
        insert_class(1, 4, 0.5, false); // has_compulsory_break is not consulted here
        insert_employee(21, 1);
        insert_employee(22, 1);
        insert_employee(23, 1);
        put_on_day({{21, 1}, {22, 1}, {23, 1}});
        test::book(1, 1, 10, 26, 3, 2); // 17 periods: over 4 hours
        test::book(1, 2, 10, 25, 3, 2); // exactly 4 hours: skipped
        test::book(1, 3, 10, 29, 3, 2);
        // Unlike reposition_employee_breaks, which opens a break after a run of exactly H, this
        // call passes over the 16-period run and opens breaks only for longer ones: the 17-period
        // run 10..26 still gets 26..27.
        assign_all_employee_breaks(1, 0);
        QCOMPARE(breaks_of(1), range(26, 27));
        QCOMPARE(breaks_of(2), QList<int>());
        QCOMPARE(breaks_of(3), range(26, 27));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_break_marking)

} // namespace
} // namespace test_break_marking_file

#include "test_break_marking.moc"
