// Wages of the roster week: ordinary hours from the saved bookings, overtime bands from the
// loaded day, day penalties for Saturdays, Sundays and public holidays.
#include "data/ztable_employee.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_day_fixture.h"
#include "roster/model/roster_wages.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_wages_file {
namespace {

// Day n of the week is this Monday plus n - 1 days, both for save_booking and for the holidays
// that are added.
const QDate monday(2026, 12, 7); // the week: Mon 7 .. Sun 13 December 2026
constexpr int casual = 1;        // 20.00 an hour, bands of 2 h at 150 % and 2 h at 200 %
constexpr int no_bands = 2;      // the same penalties, no bands
// The job description and the location that every booking uses, whether saved or loaded.
constexpr int cook = 1;
constexpr int location = 1;

// Adds a class with a day maximum of 8 hours and day penalties of 150 % on Saturday, 200 % on
// Sunday and 250 % on a public holiday.
void add_class(int id, int penalty_override) {
    db::execute(
        QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Day, Min_Hrs_Day,"
                       " Saturday_Penalty, Sunday_Penalty, Public_Holiday_Penalty, Penalty_Override)"
                       " VALUES (:id, :name, 'C', 8, 0, 150, 200, 250, :override)"),
        {{QStringLiteral(":id"), id},
         {QStringLiteral(":name"), QStringLiteral("Class %1").arg(id)},
         {QStringLiteral(":override"), penalty_override}});
}

// Adds one overtime band to a class: Duration hours paid at Penalty percent. The 13-hour row shows
// band 1 is used before band 2.
void add_band(int class_id, int sequence_nr, double duration, int penalty) {
    db::execute(
        QStringLiteral("INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code)"
                       " VALUES (:c, :s, :d, :p, 'OT')"),
        {{QStringLiteral(":c"), class_id},
         {QStringLiteral(":s"), sequence_nr},
         {QStringLiteral(":d"), duration},
         {QStringLiteral(":p"), penalty}});
}

// Pay_Rate is counted in hundredths, so 2000 is 20.00 an hour and 3000 is 30.00.
void add_employee(int id, int class_id, int pay_rate) {
    db::execute(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id,"
                               " Description_Id, Pay_Rate) VALUES (:id, 1, :name, :class, 1, :rate)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(id)},
                 {QStringLiteral(":class"), class_id},
                 {QStringLiteral(":rate"), pay_rate}});
}

void add_holiday(const QDate& date) {
    db::execute(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES ('Holiday', :d)"),
                {{QStringLiteral(":d"), date}});
}

// A saved booking of the roster day starting at `start` for `minutes`.
void save_booking(int employee_id, int day, const QTime& start, int minutes) {
    const QDate date = monday.addDays(day - 1);
    const QDateTime from = make_datetime(date, start);
    // The finish may fall on the next date. start_time and finish_time keep only the clock time,
    // while start_datetime and finish_datetime keep the full moments.
    const QDateTime to = from.addSecs(60 * minutes);
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:e, :d, :l, :j, 0, 0, :st, :ft, :sdt, :fdt)"),
                {{QStringLiteral(":e"), employee_id},
                 {QStringLiteral(":d"), date},
                 {QStringLiteral(":l"), location},
                 {QStringLiteral(":j"), cook},
                 {QStringLiteral(":st"), from.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":ft"), to.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":sdt"), from},
                 {QStringLiteral(":fdt"), to}});
}

// The test organisation: employee 1 in the banded class at 20.00, employee 2 in the class without
// bands at 30.00; classes with override get ids 3 (bands) and 4 (no bands).
void add_organisation() {
    // Classes 1 and 2 have no override and class 3 has one. Classes 1 and 3 get the same two
    // bands; class 2 gets none.
    add_class(casual, 0);
    add_class(no_bands, 0);
    add_class(3, 1);
    add_band(casual, 1, 2, 150);
    add_band(casual, 2, 2, 200);
    add_band(3, 1, 2, 150);
    add_band(3, 2, 2, 200);
}

void start_week() {
    reset_roster_model(monday);
}

class test_wages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Ordinary hours come from the saved bookings, capped at the class's 8 hours. Overtime comes
    // from the loaded periods beyond 8 hours, paid band by band and multiplied by the day penalty.
    // Example, 11 h on a Saturday: 8 × 20 × 1.5 = 240, plus 2 h × 20 × 1.5 × 1.5 = 90, plus 1 h ×
    // 20 × 2 × 1.5 = 60, which makes 390. With the override, all 11 h are paid at 20 × 1.5, which
    // makes 330.
    void wage_of_a_day_data() {
        QTest::addColumn<int>("class_id");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<int>("saved_minutes");
        QTest::addColumn<int>("loaded_periods"); // quarter hours booked in the loaded day
        QTest::addColumn<double>("wage");
        // Monday to Friday are days 1 to 5, Saturday 6, Sunday 7.
        QTest::newRow("weekday, ordinary hours only") << casual << 1 << false << 360 << 24 << 120.0;
        QTest::newRow("weekday, class without bands, capped at the day maximum")
            << no_bands << 2 << false << 600 << 40 << 160.0;
        QTest::newRow("weekday, first band") << casual << 2 << false << 600 << 40 << 160.0 + 60.0;
        // Thirteen hours: 8 × 20 = 160, then 2 h at 30 = 60, then 2 h at 40 = 80. The thirteenth
        // hour lies past both bands.
        QTest::newRow("weekday, both bands full, the rest unpaid")
            << casual << 3 << false << 780 << 52 << 160.0 + 60.0 + 80.0;
        QTest::newRow("Saturday, worked example") << casual << 6 << false << 660 << 44 << 390.0;
        QTest::newRow("Saturday, penalties override overtime") << 3 << 6 << false << 660 << 44 << 330.0;
        QTest::newRow("Sunday") << casual << 7 << false << 480 << 32 << 320.0;
        // On a holiday, the 250 % holiday penalty replaces the Sunday's 200 %: 8 × 20 × 2.5 = 400.
        QTest::newRow("public holiday on a Sunday") << casual << 7 << true << 480 << 32 << 400.0;
        QTest::newRow("public holiday on a Wednesday") << casual << 3 << true << 240 << 16 << 200.0;
        // Ten hours on a holiday Saturday: 8 × 20 × 2.5 = 400 for the ordinary hours, plus 2 h ×
        // 20 × 1.5 × 2.5 = 150 for the first band.
        QTest::newRow("public holiday on a Saturday with a band")
            << casual << 6 << true << 600 << 40 << 20.0 * 8 * 2.5 + 1.5 * 2.5 * 20 * 2;
        // With 10 saved hours and nothing loaded, only the capped 8 ordinary hours are paid. With
        // 10 loaded hours and nothing saved, only the 2 h band is paid: 2 × 30 = 60.
        QTest::newRow("saved, not in the loaded day") << casual << 2 << false << 600 << 0 << 160.0;
        QTest::newRow("in the loaded day, not saved") << casual << 2 << false << 0 << 40 << 60.0;
        QTest::newRow("nothing booked") << casual << 4 << false << 0 << 0 << 0.0;
    }
    void wage_of_a_day() {
        QFETCH(int, class_id);
        QFETCH(int, day);
        QFETCH(bool, holiday);
        QFETCH(int, saved_minutes);
        QFETCH(int, loaded_periods);
        QFETCH(double, wage);
        test_environment env;
        add_organisation();
        add_employee(5, class_id, 2000);
        if (holiday)
            add_holiday(monday.addDays(day - 1));
        start_week();
        if (saved_minutes > 0)
            save_booking(5, day, QTime(8, 0), saved_minutes);
        if (loaded_periods > 0) {
            put_employees(day, {5});
            // Period 33 starts at 08:00, the same time as the saved booking, so loaded_periods
            // quarter hours match saved_minutes / 15.
            book(day, 1, 33, 32 + loaded_periods, location, cook);
        }

        QCOMPARE(get_wages_on_day_employee(5, day), wage);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_night_shift_is_paid_by_its_roster_day() {
        // A roster day that starts at 17:00: Friday's shift 20:00 to 06:00 runs into Saturday and
        // is paid as Friday, with two hours in the first band.
        test_environment env;
        add_organisation();
        add_employee(5, casual, 2000);
        // Actual period 69 begins at 17:00. Roster period 13 is then actual period 81, starting at
        // 20:00, and roster period 52 is actual period 120, ending at 06:00 the next morning. The
        // 10 h are paid at Friday's rates: 160 plus 2 h × 30 = 60, with no Saturday penalty.
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 69);
        start_week();
        save_booking(5, 5, QTime(20, 0), 600);
        put_employees(5, {5});
        book(5, 1, 13, 52, location, cook); // roster periods 13..52: 20:00 to 06:00
        QCOMPARE(get_wages_on_day_employee(5, 5), 160.0 + 60.0);
    }

    // A day penalty is a percentage, 100 on a weekday that is not a holiday. A holiday takes the
    // class's holiday penalty on any day, Saturday included. A class id with no Class row gives
    // 100 on a weekday and 0 on a Saturday or a holiday.
    void day_penalty_data() {
        QTest::addColumn<int>("class_id");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<int>("penalty");
        QTest::newRow("Wednesday") << casual << 3 << false << 100;
        QTest::newRow("Saturday") << casual << 6 << false << 150;
        QTest::newRow("Sunday") << casual << 7 << false << 200;
        QTest::newRow("Saturday public holiday") << casual << 6 << true << 250;
        QTest::newRow("Monday public holiday") << casual << 1 << true << 250;
        QTest::newRow("class without a row, Wednesday") << 99 << 3 << false << 100;
        QTest::newRow("class without a row, Saturday") << 99 << 6 << false << 0;
        QTest::newRow("class without a row, holiday") << 99 << 2 << true << 0;
    }
    void day_penalty() {
        QFETCH(int, class_id);
        QFETCH(int, day);
        QFETCH(bool, holiday);
        QFETCH(int, penalty);
        test_environment env;
        add_organisation();
        if (holiday)
            add_holiday(monday.addDays(day - 1));
        QCOMPARE(get_day_penalty(day, monday, class_id), penalty);
    }

    void a_holiday_stored_with_a_time_of_day_still_counts() {
        test_environment env;
        add_organisation();
        db::execute(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\")"
                                   " VALUES ('Late', '2026-12-09 13:30:00')"));
        // The holiday row carries 13:30 as well as its date, yet day 3 still matches it and gets
        // 250, while day 4 keeps the weekday 100.
        QCOMPARE(get_day_penalty(3, monday, casual), 250);
        QCOMPARE(get_day_penalty(4, monday, casual), 100);
    }

    void an_employee_without_a_row_earns_nothing() {
        test_environment env;
        add_organisation();
        add_employee(5, casual, 2000);
        start_week();
        // Employee 77 has a saved booking and a loaded one, but no Employee row.
        save_booking(77, 2, QTime(8, 0), 480); // rows of an employee who was deleted
        put_employees(2, {77});
        book(2, 1, 33, 72, location, cook);
        QCOMPARE(get_wages_on_day_employee(5, 2), 0.0); // employee 5 stands on no day
        QCOMPARE(get_wages_on_day_employee(77, 2), 0.0); // not priced with the employee read before
    }

    void totals_of_a_day_an_employee_and_the_week() {
        test_environment env;
        add_organisation();
        add_employee(5, casual, 2000);
        add_employee(6, no_bands, 3000);
        start_week();
        // Monday: employee 5 works 6 h, employee 6 works 4 h; Saturday: employee 5 works 8 h.
        save_booking(5, 1, QTime(8, 0), 360);
        // Employee 6 is in the class without bands at 30.00, so 4 h × 30 = 120, beside employee
        // 5's 6 h × 20 = 120.
        save_booking(6, 1, QTime(12, 0), 240);
        save_booking(5, 6, QTime(8, 0), 480);
        put_employees(1, {5, 6});
        // Loaded periods 33 to 56 run from 08:00 to 14:00 and periods 49 to 64 from 12:00 to
        // 16:00. They match the saved bookings, so no day goes over 8 hours and no band is paid.
        book(1, 1, 33, 56, location, cook);
        book(1, 2, 49, 64, location, cook);
        put_employees(6, {5});
        book(6, 1, 33, 64, location, cook);

        QCOMPARE(get_total_wages_day(1), 120.0 + 120.0);
        // Saturday: 8 h × 20 × 1.5 = 240.
        QCOMPARE(get_total_wages_day(6), 240.0);
        // Day 2 has neither saved nor loaded bookings.
        QCOMPARE(get_total_wages_day(2), 0.0);
        // The week of employee 5 counts every day, also those it is not on in memory.
        QCOMPARE(get_wages_on_week_employee(5), 120.0 + 240.0);
        // The week's total sums every employee's days: 240 on Monday and 240 on Saturday.
        QCOMPARE(get_total_wages_week(), 120.0 + 120.0 + 240.0);
    }

    void a_week_without_employees_costs_nothing() {
        test_environment env;
        add_organisation();
        start_week();
        // With classes and bands but no employees, no saved bookings and no loaded days, the week
        // costs 0.
        QCOMPARE(get_total_wages_week(), 0.0);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_wages)

} // namespace
} // namespace test_wages_file

#include "test_wages.moc"
