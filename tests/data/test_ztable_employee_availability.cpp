/*
 * Qt Test cases for the employee availability functions, each run against a database that
 * test_environment sets up for that test. The helpers insert rows into preference_times, Employee
 * and Leave; each test slot seeds rows, calls the availability functions and compares their
 * answers. Every non-_data slot ends with CORVANE_VERIFY_BOXES, so each message box a call shows
 * must first be announced with env.boxes().expect. The _data slots declare columns and rows that
 * the matching slot reads with QFETCH. Some slots set the start_day user preference first, because
 * it decides which weekday a roster day falls on.
 */
#include "app/preferences.h"
#include "data/ztable_employee_availability.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_employee_availability_file {
namespace {

// One preference_times row; the defaults give employee 1 a weekly (undated) range on day 1,
// periods 37 to 68, with no defined shift and no datetimes.
struct range_row {
    int employee_id = 1;
    int day_nr = 1;
    int start_period = 37;
    int end_period = 68;
    bool use_date = false;
    QDate date{2005, 1, 1};
    bool use_defined_shift = false;
    int defined_shift_id = 0;
    // Left invalid, these are stored as NULL by add, which makes a row without times.
    QDateTime start_datetime;
    QDateTime end_datetime;
};

// The 24-hour text columns are always '09.00' and '17.00'; only the bound fields vary between
// rows.
void add(const range_row& r) {
    db::execute(
        QStringLiteral(
            "INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, "
            "start_time24hr, end_time24hr, use_date, \"date\", use_defined_shift, defined_shift_id, "
            "start_datetime, end_datetime) VALUES (:e, :d, :s, :f, '09.00', '17.00', :ud, :date, "
            ":uds, :ds, :sd, :ed)"),
        {{QStringLiteral(":e"), r.employee_id},
         {QStringLiteral(":d"), r.day_nr},
         {QStringLiteral(":s"), r.start_period},
         {QStringLiteral(":f"), r.end_period},
         {QStringLiteral(":ud"), r.use_date},
         {QStringLiteral(":date"), r.date},
         {QStringLiteral(":uds"), r.use_defined_shift},
         {QStringLiteral(":ds"), r.defined_shift_id},
         {QStringLiteral(":sd"), r.start_datetime.isValid() ? QVariant(r.start_datetime) : QVariant()},
         {QStringLiteral(":ed"), r.end_datetime.isValid() ? QVariant(r.end_datetime) : QVariant()}});
}

// The date part is fixed at 1 January 2005, so only the two times differ between rows built here.
range_row timed(int day_nr, QTime start, QTime end) {
    range_row r;
    r.day_nr = day_nr;
    r.start_datetime = make_datetime(QDate(2005, 1, 1), start);
    r.end_datetime = make_datetime(QDate(2005, 1, 1), end);
    return r;
}

void add_employee(int id, int definite_day_off_weekday = 0) {
    db::execute(
        QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, "
                       "Class_Id, Description_Id, Pay_Rate) VALUES (:id, 1, :name, '', 1, 1, 2000)"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(id)}});
    // A weekday above 0 sets one column, e.g. 3 sets Definite_Day_Off_3; 0 leaves every day-off
    // column untouched.
    if (definite_day_off_weekday > 0)
        db::execute(QStringLiteral("UPDATE Employee SET Definite_Day_Off_%1 = 1 WHERE Employee_Id = :id")
                        .arg(definite_day_off_weekday),
                    {{QStringLiteral(":id"), id}});
}

void add_leave(int employee_id, const QDate& from, const QDate& to) {
    db::execute(
        QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) "
                       "VALUES (:e, :f, :t, 'Holiday', 0)"),
        {{QStringLiteral(":e"), employee_id}, {QStringLiteral(":f"), from}, {QStringLiteral(":t"), to}});
}

int count_ranges() {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM preference_times")).toInt();
}

// 7 December 2026 is a Monday; it serves as the date of dated rows and as the start of the week
// for the weekly hours test.
const QDate monday(2026, 12, 7);

class test_ztable_employee_availability : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Four rows are seeded: employee 1 weekly, employee 1 dated with shift 4, employee 2 dated
    // with shift 4, employee 1 weekly with shift id 4. Deleting by shift 4 removes only the two
    // dated rows, leaving 2. A weekly row for employee 3 makes 3, and deleting employee 1 removes
    // both of its weekly rows, leaving 1.
    void deletes() {
        test_environment env;
        range_row weekly;
        add(weekly);
        range_row dated_shift;
        dated_shift.use_date = true;
        dated_shift.use_defined_shift = true;
        dated_shift.defined_shift_id = 4;
        dated_shift.date = monday;
        add(dated_shift);
        dated_shift.employee_id = 2;
        add(dated_shift);
        range_row weekly_with_shift_id = weekly; // a weekly row is not a dated row of the shift
        weekly_with_shift_id.defined_shift_id = 4;
        add(weekly_with_shift_id);
        delete_dated_availability_ranges_by_defined_shift(4);
        QCOMPARE(count_ranges(), 2);
        weekly.employee_id = 3;
        add(weekly);
        delete_availability_ranges_by_employee(1);
        QCOMPARE(count_ranges(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Only a row with use_date set and use_defined_shift clear counts; the defined-shift row and
    // the weekly row for the same employee do not. The last two checks show that both the date and
    // the employee must match.
    void dated_range_exists_only_as_a_plain_dated_row() {
        test_environment env;
        range_row r;
        r.use_date = true;
        r.date = monday;
        r.use_defined_shift = true;
        add(r); // defined-shift row of the date
        range_row weekly;
        add(weekly);
        QVERIFY(!exists_dated_availability_range(1, monday));
        r.use_defined_shift = false;
        add(r);
        QVERIFY(exists_dated_availability_range(1, monday));
        QVERIFY(!exists_dated_availability_range(1, monday.addDays(7)));
        QVERIFY(!exists_dated_availability_range(2, monday));
        CORVANE_VERIFY_BOXES(env);
    }

    void highest_end_and_lowest_start_of_a_weekday() {
        test_environment env;
        range_row r;
        r.start_period = 37;
        r.end_period = 50;
        add(r);
        r.start_period = 55;
        r.end_period = 80;
        // The dated row still has day_nr 1, so the answers span both rows: ends 50 and 80 give 80,
        // starts 37 and 55 give 37.
        r.use_date = true; // every kind counts
        r.date = monday;
        add(r);
        QCOMPARE(get_maximum_end_period_by_day(1, 1), 80);
        QCOMPARE(get_minimum_start_period_by_day(1, 1), 37);
        CORVANE_VERIFY_BOXES(env);
    }

    void weekday_without_ranges() {
        test_environment env;
        // The highest end answers 1 quietly; the lowest start says so and answers 0.
        QCOMPARE(get_maximum_end_period_by_day(5, 2), 1);
        env.boxes().expect(
            QStringLiteral("Error: get_minimum_start_period_by_day: No record for EmployeeId, Day: 5,2"));
        QCOMPARE(get_minimum_start_period_by_day(5, 2), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // With the table gone, both functions show the "No record" message and answer 0, so the
    // highest end differs here from the empty-table answer of 1.
    void failing_queries_show_their_message() {
        test_environment env;
        db::execute(QStringLiteral("DROP TABLE preference_times"));
        env.boxes().expect(
            QStringLiteral("Error: get_maximum_end_period_by_day: No record for EmployeeId, Day: 5,2"));
        QCOMPARE(get_maximum_end_period_by_day(5, 2), 0);
        env.boxes().expect(
            QStringLiteral("Error: get_minimum_start_period_by_day: No record for EmployeeId, Day: 5,2"));
        QCOMPARE(get_minimum_start_period_by_day(5, 2), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Texts are 12-hour clock times with seconds and AM/PM; midnight reads 12:00:00 AM and noon
    // 12:00:00 PM, and a row without times gives empty strings.
    void preferred_time_texts_data() {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QString>("start_text");
        QTest::addColumn<QString>("end_text");
        QTest::newRow("morning to afternoon")
            << QTime(9, 30) << QTime(13, 0) << QStringLiteral("09:30:00 AM") << QStringLiteral("01:00:00 PM");
        QTest::newRow("midnight to noon")
            << QTime(0, 0) << QTime(12, 0) << QStringLiteral("12:00:00 AM") << QStringLiteral("12:00:00 PM");
        QTest::newRow("no times") << QTime() << QTime() << QString() << QString();
    }
    void preferred_time_texts() {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QString, start_text);
        QFETCH(QString, end_text);
        test_environment env;
        range_row r = timed(2, start, end);
        // timed always fills both datetimes, so the "no times" row clears them to store NULLs.
        if (!start.isValid()) {
            r.start_datetime = QDateTime();
            r.end_datetime = QDateTime();
        }
        add(r);
        QCOMPARE(get_preferred_start_time_text_by_employee_day(1, 2), start_text);
        QCOMPARE(get_preferred_end_time_text_by_employee_day(1, 2), end_text);
        QCOMPARE(get_preferred_start_time_text_by_employee_day(1, 3), QString()); // no row
        CORVANE_VERIFY_BOXES(env);
    }

    // With start_day 3 roster day 1 is a Wednesday; the week starts Wednesday 9 December 2026.
    void available_on_roster_day_data() {
        QTest::addColumn<int>("definite_day_off_weekday");
        QTest::addColumn<QDate>("leave_from");
        QTest::addColumn<QDate>("leave_to");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("available");
        // Start_day 3 makes roster day 3 Friday 11 December; day-off column 5 is Friday, column 4
        // is Thursday.
        QTest::newRow("free") << 0 << QDate() << QDate() << 3 << true;
        QTest::newRow("definite day off on Friday, roster day 3") << 5 << QDate() << QDate() << 3 << false;
        QTest::newRow("definite day off on another weekday") << 4 << QDate() << QDate() << 3 << true;
        // Leave that ends or starts on 11 December makes the day unavailable, so both ends of the
        // leave count; leave ending on the 10th leaves it free.
        QTest::newRow("leave ending on that date")
            << 0 << QDate(2026, 12, 1) << QDate(2026, 12, 11) << 3 << false;
        QTest::newRow("leave starting on that date")
            << 0 << QDate(2026, 12, 11) << QDate(2026, 12, 20) << 3 << false;
        QTest::newRow("leave ending the day before")
            << 0 << QDate(2026, 12, 1) << QDate(2026, 12, 10) << 3 << true;
        // Roster day 7 is Wednesday plus six days, Tuesday 15 December, which matches day-off
        // column 2.
        QTest::newRow("roster day 7 is Tuesday") << 2 << QDate() << QDate() << 7 << false;
    }
    void available_on_roster_day() {
        QFETCH(int, definite_day_off_weekday);
        QFETCH(QDate, leave_from);
        QFETCH(QDate, leave_to);
        QFETCH(int, day);
        QFETCH(bool, available);
        test_environment env;
        // Set before the call, because it fixes which weekday each roster day maps to.
        update_user_preference(QStringLiteral("start_day"), 3);
        add_employee(1, definite_day_off_weekday);
        if (leave_from.isValid())
            add_leave(1, leave_from, leave_to);
        QCOMPARE(is_employee_available_on_roster_day(1, day, QDate(2026, 12, 9)), available);
        // Employee 2 is never inserted, so it is unavailable whatever the row's data.
        QVERIFY(!is_employee_available_on_roster_day(2, day, QDate(2026, 12, 9))); // no such employee
        CORVANE_VERIFY_BOXES(env);
    }

    void available_hours_of_a_day_data() {
        QTest::addColumn<QList<QTime>>("times"); // start, end, start, end, ...
        QTest::addColumn<float>("hours");
        // 9:00 to 12:30 is 3.5 hours and 13:00 to 17:00 is 4 hours, 7.5 in total.
        QTest::newRow("two ranges") << QList<QTime>{QTime(9, 0), QTime(12, 30), QTime(13, 0), QTime(17, 0)}
                                    << 7.5f;
        QTest::newRow("none") << QList<QTime>{} << 0.0f;
        // An end before its start is taken to cross midnight: 22:00 to 02:00 is 4 hours.
        QTest::newRow("past midnight") << QList<QTime>{QTime(22, 0), QTime(2, 0)} << 4.0f;
        // Seconds are ignored: 9:00 to 9:45:59 counts as 45 minutes, 0.75 hours.
        QTest::newRow("seconds dropped") << QList<QTime>{QTime(9, 0), QTime(9, 45, 59)} << 0.75f;
        // The ranges add up to 12 + 11 + 2 = 25 hours, and the total is not reduced to fit in 24.
        QTest::newRow("a day and more does not wrap")
            << QList<QTime>{QTime(0, 0), QTime(12, 0), QTime(12, 0), QTime(23, 0), QTime(6, 0), QTime(8, 0)}
            << 25.0f;
    }
    void available_hours_of_a_day() {
        QFETCH(QList<QTime>, times);
        QFETCH(float, hours);
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 1);
        // Times are read in start/end pairs; an odd trailing time would be skipped.
        for (qsizetype i = 0; i + 1 < times.size(); i += 2)
            add(timed(2, times[i], times[i + 1]));
        range_row without_times; // counts nothing
        without_times.day_nr = 2;
        add(without_times);
        add(timed(3, QTime(8, 0), QTime(9, 0))); // another weekday
        QCOMPARE(get_available_hours_by_employee_day(1, 2), hours);
        CORVANE_VERIFY_BOXES(env);
    }

    void available_hours_of_a_week_leave_out_days_off_and_leave() {
        test_environment env;
        update_user_preference(QStringLiteral("start_day"), 1);
        // Weekday n gets n hours (9:00 to 9:00 plus n hours), 28 hours over the week. The
        // Wednesday day off removes 3 and the Thursday leave removes 4, leaving 21.
        add_employee(1, 3); // Wednesday is a definite day off
        for (int weekday = 1; weekday <= 7; ++weekday)
            add(timed(weekday, QTime(9, 0), QTime(9, 0).addSecs(weekday * 3600)));
        add_leave(1, QDate(2026, 12, 10), QDate(2026, 12, 10)); // Thursday
        // Monday 1 + Tuesday 2 + Friday 5 + Saturday 6 + Sunday 7.
        QCOMPARE(get_available_hours_by_employee_week(1, monday), 21.0f);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_employee_availability)

} // namespace
} // namespace test_ztable_employee_availability_file

#include "test_ztable_employee_availability.moc"
