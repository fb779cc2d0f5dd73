// Start and finish texts of an employee's day and shifts, quarter-hour steps of time texts, and
// the editor's add-a-row helper.
#include "roster/model/roster_day_fixture.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_time_texts.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_time_texts_file {
namespace {

// The employee whose texts every test reads; each test places it at a chosen position of the day
// with put_employees.
constexpr int employee = 7;
// The day every booking goes on; day 5 is left without employees, so it serves as an empty day.
constexpr int day = 3;

class test_time_texts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Quarter-hour stepping: the hour wraps across midnight both ways, and a one-digit hour comes
    // back padded to two digits. A text is returned unchanged when its minutes are not 00, 15, 30
    // or 45, when its hour is not a number, or when it is empty.
    void stepping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up across midnight") << "23.45"
                                            << "." << true << "00.00";
        QTest::newRow("down across midnight") << "00.00"
                                              << "." << false << "23.45";
        QTest::newRow("one-digit hour up") << "9.30"
                                           << "." << true << "09.45";
        QTest::newRow("one-digit hour across the hour") << "7.45"
                                                        << "." << true << "08.00";
        QTest::newRow("one-digit hour down across the hour") << "9.00"
                                                             << "." << false << "08.45";
        QTest::newRow("quarter up") << "09.00"
                                    << "." << true << "09.15";
        QTest::newRow("half up") << "09.15"
                                 << "." << true << "09.30";
        QTest::newRow("quarter down") << "09.15"
                                      << "." << false << "09.00";
        QTest::newRow("three quarters down") << "09.45"
                                             << "." << false << "09.30";
        QTest::newRow("colon across the hour") << "11:45"
                                               << ":" << true << "12:00";
        QTest::newRow("colon down") << "12:00"
                                    << ":" << false << "11:45";
        QTest::newRow("minutes not a quarter up") << "10.10"
                                                  << "." << true << "10.10";
        QTest::newRow("minutes not a quarter down") << "10.10"
                                                    << "." << false << "10.10";
        QTest::newRow("hour not a number") << "ab.45"
                                           << "." << true << "ab.45";
        QTest::newRow("empty") << ""
                               << "." << true << "";
    }
    // The result keeps the separator that was passed in, so a text written with a colon steps to
    // another text written with a colon.
    void stepping() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, up);
        QFETCH(QString, expected);
        QCOMPARE(up ? increment_time_text_quarter_hour(text, separator)
                    : decrement_time_text_quarter_hour(text, separator),
                 expected);
    }

    // Called without a separator, both steps read and write a full stop.
    void the_default_separator_is_a_full_stop() {
        QCOMPARE(increment_time_text_quarter_hour(QStringLiteral("08.45")), QStringLiteral("09.00"));
        QCOMPARE(decrement_time_text_quarter_hour(QStringLiteral("08.00")), QStringLiteral("07.45"));
    }

    // With the default scale, period p starts p - 1 quarter hours after midnight, so period 37
    // starts at 09:00 and period 48 ends at 12:00. Periods 49 to 52 stay free, which splits the
    // day into two shifts. The employee is put at position 2, after employee 3.
    void shifts_split_at_a_free_cell() {
        test_environment env;
        reset_roster_model();
        put_employees(day, {3, employee});
        book(day, 2, 37, 48, 2, 1); // 09:00 to 12:00
        book(day, 2, 53, 64, 2, 1); // 13:00 to 16:00
        // The day's start is the start of the first booked cell and its finish is the end of the
        // last booked cell, across both shifts. The last argument 0 asks about any location.
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 0), QStringLiteral("09.00"));
        QCOMPARE(get_finish_time_text_on_day_employee(employee, day), QStringLiteral("16.00"));
        // Shift numbers count from 1: get_shift_times_text gives a shift's start and
        // get_shift_time_text its finish. A shift past the last one gives empty texts.
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 1), QStringLiteral("09.00"));
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 1, 0), QStringLiteral("12.00"));
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 2), QStringLiteral("13.00"));
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 2, 0), QStringLiteral("16.00"));
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 3), QString());
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 3, 0), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    // Periods 48 and 49 touch, but their locations differ, so the run splits into two shifts at
    // 12:00.
    void a_change_of_location_starts_the_next_shift() {
        test_environment env;
        reset_roster_model();
        put_employees(day, {employee});
        book(day, 1, 37, 48, 2, 1); // location 2, 09:00 to 12:00
        book(day, 1, 49, 64, 3, 1); // location 3, 12:00 to 16:00
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 1, 0), QStringLiteral("12.00"));
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 2), QStringLiteral("12.00"));
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 2, 0), QStringLiteral("16.00"));
    }

    // A location other than 0 counts only the cells at that location. Shift 1 at location 4 is
    // periods 49 to 60, ending at 15:00, and there is no shift 2 there. Location 9 has no cells,
    // so its start text is empty.
    void a_location_counts_only_its_own_cells() {
        test_environment env;
        reset_roster_model();
        put_employees(day, {employee});
        book(day, 1, 37, 48, 2, 1); // location 2, 09:00 to 12:00
        book(day, 1, 49, 60, 4, 1); // location 4, 12:00 to 15:00
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 4), QStringLiteral("12.00"));
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 2), QStringLiteral("09.00"));
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 9), QString());
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 1, 4), QStringLiteral("15.00"));
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 2, 4), QString());
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 1, 2), QStringLiteral("12.00"));
    }

    // Period 96 is the last of the 96 periods. It starts at 23:45, and its end, midnight, is
    // written 00.00 rather than 24.00.
    void booked_only_in_the_last_period() {
        test_environment env;
        reset_roster_model();
        put_employees(day, {employee});
        book(day, 1, 96, 96, 2, 1);
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 0), QStringLiteral("23.45"));
        QCOMPARE(get_finish_time_text_on_day_employee(employee, day), QStringLiteral("00.00"));
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 1), QStringLiteral("23.45"));
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 1, 0), QStringLiteral("00.00"));
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 2), QString());
    }

    // Here roster period 1 is actual period 25. Roster period 70 is therefore actual period 94,
    // which starts at 23:15. Roster period 75 is actual period 99, which wraps past 96 and ends at
    // 00:45.
    void a_day_that_starts_at_six_runs_past_midnight() {
        test_environment env;
        reset_roster_model();
        set_roster_start_time_as_actual_period(25); // 06:00
        put_employees(day, {employee});
        book(day, 1, 70, 75, 2, 1); // 23:15 to 00:45
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 0), QStringLiteral("23.15"));
        QCOMPARE(get_finish_time_text_on_day_employee(employee, day), QStringLiteral("00.45"));
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 1, 0), QStringLiteral("00.45"));
    }

    // With 48 periods, a period is half an hour: period 19 starts at 09:00 and period 20 ends at
    // 10:00. Period 48 runs from 23:30 to midnight, so the day's finish is 00.00.
    void half_hour_periods() {
        test_environment env;
        reset_roster_model();
        use_periods_per_day(48);
        put_employees(day, {employee});
        book(day, 1, 19, 20, 2, 1); // 09:00 to 10:00
        book(day, 1, 48, 48, 2, 1); // 23:30 to midnight
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 0), QStringLiteral("09.00"));
        QCOMPARE(get_finish_time_text_on_day_employee(employee, day), QStringLiteral("00.00"));
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 1, 0), QStringLiteral("10.00"));
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 2), QStringLiteral("23.30"));
    }

    // Another employee's bookings on the day give no texts for an employee who is not on it.
    void an_employee_not_on_the_day_gives_empty_texts() {
        test_environment env;
        reset_roster_model();
        put_employees(day, {3});
        book(day, 1, 37, 48, 2, 1);
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 0), QString());
        QCOMPARE(get_finish_time_text_on_day_employee(employee, day), QString());
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 1), QString());
        QCOMPARE(get_shift_time_text_on_day_employee(employee, day, 1, 0), QString());
        QCOMPARE(get_start_time_text_on_day_employee(employee, 5, 0), QString()); // a day without employees
        CORVANE_VERIFY_BOXES(env);
    }

    // An employee who is on the day but has no booked cell gets empty texts too.
    void an_employee_without_bookings_gives_empty_texts() {
        test_environment env;
        reset_roster_model();
        put_employees(day, {employee});
        QCOMPARE(get_start_time_text_on_day_employee(employee, day, 0), QString());
        QCOMPARE(get_finish_time_text_on_day_employee(employee, day), QString());
        QCOMPARE(get_shift_times_text_on_day_employee(employee, day, 1), QString());
    }

    // The expected top rows fit the grown row count minus 27, floored at zero: 41 - 27 = 14, 28 -
    // 27 = 1, and 11 - 27 gives 0.
    void adding_an_editor_row_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("top_row");
        QTest::newRow("40 rows") << 40 << 14;
        QTest::newRow("27 rows") << 27 << 1;
        QTest::newRow("fewer than 27 rows") << 10 << 0;
    }
    void adding_an_editor_row() {
        QFETCH(int, rows);
        QFETCH(int, top_row);
        test_environment env;
        reset_roster_model();
        fake_roster_view view;
        scoped_roster_view installed(&view);
        // The fake view's row count stands for the grid's rows before the call.
        view.rows = rows;
        put_employees(day, {employee});
        book(day, 1, 37, 40, 2, 1);

        add_roster_grid_row(day);

        // The grid grows by one row, while the employee list and the class abbreviation column
        // each end one row past the grid.
        QCOMPARE(view.rows, rows + 1);
        QCOMPARE(view.employee_list_rows(), rows + 2);
        QCOMPARE(view.class_abrev_rows, rows + 2);
        // The day's cells reach the new last row, so a booking can go on it.
        QCOMPARE(current_week().data.days[day].cells.position_upper_bound(), rows + 1);
        QVERIFY(!view.employee_list_highlighted);
        QCOMPARE(view.top_row, top_row);
        // The view is told of the change by exactly one row_change call.
        QCOMPARE(view.count_calls(QStringLiteral("row_change")), 1);
        // The day's employees and their cells are not touched.
        QCOMPARE(current_week().data.days[day].employee_count, 1);
        QCOMPARE(current_week().data.days[day].cells(37, 1).location_id, 2);
    }

    void adding_a_row_never_cuts_off_positions_of_the_day() {
        test_environment env;
        reset_roster_model();
        fake_roster_view view;
        scoped_roster_view installed(&view);
        // The day has five positions while the grid has one row, so the day reaches past the grid.
        view.rows = 1; // a grid that lags behind the day
        put_employees(day, {1, 2, 3, 4, 5});
        book(day, 5, 10, 12, 2, 1);
        add_roster_grid_row(day);
        // The upper bound stays at the day's five positions instead of dropping to the grid's one
        // row plus one. Position 5 and its booking from period 10 therefore survive.
        QCOMPARE(current_week().data.days[day].cells.position_upper_bound(), 5);
        QCOMPARE(current_week().data.days[day].cells(10, 5).location_id, 2);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_time_texts)

} // namespace
} // namespace test_time_texts_file

#include "test_time_texts.moc"
