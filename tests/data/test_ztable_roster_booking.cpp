/*
 * Exercises the roster booking table functions in a test_environment. Each test writes
 * Roster_Booking rows through make and add, calls one delete, copy or conversion function, and
 * reads the table back through rows_of, count_bookings or a direct query. The booking struct holds
 * one row's column values. make changes the employee, date, location and actual flag and rebuilds
 * the two date-times for that date, and add binds every field into one INSERT. Requirement rows go
 * to the Parameter table through add_requirement. Each test ends with CORVANE_VERIFY_BOXES on its
 * environment.
 */
#include "data/ztable_parameter.h"
#include "data/ztable_roster_booking.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <vector>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_roster_booking_file {
namespace {

// Column values of one Roster_Booking row; the defaults give a planned shift at location 1, job
// description 1, from 9 to 17 on the test's monday, with matching time texts and date-times.
struct booking {
    int employee_id = 1;
    QDate date{2026, 12, 7};
    int location_id = 1;
    int job_description_id = 1;
    bool actual = false;
    int break_period_count = 0;
    // The time texts and the date-times are separate columns that tests set independently: copies
    // carry the texts unchanged, while the date-times are what copy and conversion move.
    QString start_time = QStringLiteral("09:00");
    QString finish_time = QStringLiteral("17:00");
    QDateTime start_datetime = make_datetime(2026, 12, 7, 9);
    QDateTime finish_datetime = make_datetime(2026, 12, 7, 17);
};

// Every field is passed as a named parameter, so texts holding quotes, double quotes or commas
// reach the table exactly as written.
void add(const booking& b) {
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, "
                    "Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime) "
                    "VALUES (:e, :d, :l, :j, :a, :b, :st, :ft, :sd, :fd)"),
                {{QStringLiteral(":e"), b.employee_id},
                 {QStringLiteral(":d"), b.date},
                 {QStringLiteral(":l"), b.location_id},
                 {QStringLiteral(":j"), b.job_description_id},
                 {QStringLiteral(":a"), b.actual},
                 {QStringLiteral(":b"), b.break_period_count},
                 {QStringLiteral(":st"), b.start_time},
                 {QStringLiteral(":ft"), b.finish_time},
                 {QStringLiteral(":sd"), b.start_datetime},
                 {QStringLiteral(":fd"), b.finish_datetime}});
}

// Only the date-times are rebuilt from date; the time texts keep 09:00 and 17:00 and the job
// description stays 1, so rows from make differ only in employee, date, location and actual.
booking make(int employee_id, const QDate& date, int location_id = 1, bool actual = false) {
    booking b;
    b.employee_id = employee_id;
    b.date = date;
    b.location_id = location_id;
    b.actual = actual;
    b.start_datetime = make_datetime(date, QTime(9, 0));
    b.finish_datetime = make_datetime(date, QTime(17, 0));
    return b;
}

// The where text is appended as raw SQL, so callers pass a complete condition; the default 1 = 1
// counts the whole table.
int count_bookings(const QString& where = QStringLiteral("1 = 1")) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE ") + where).toInt();
}

// "employee:location:actual" of every row of the date, in order.
QStringList rows_of(const QDate& date) {
    db::query q(
        QStringLiteral("SELECT Employee_Id, Location_Id, Actual FROM Roster_Booking WHERE \"Date\" = :d "
                       "ORDER BY Employee_Id, Location_Id, Actual"));
    q.bind(QStringLiteral(":d"), date).exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1:%2:%3").arg(q.integer(0)).arg(q.integer(1)).arg(q.integer(2));
    return rows;
}

// Only Retain_Bookings_On_Auto_Roster varies between calls; the other Employee columns are fixed.
// delete_by_date_location uses it to make employee 2 one whose bookings are retained.
void add_employee(int id, bool retain) {
    db::execute(
        QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, "
                       "Class_Id, Description_Id, Pay_Rate, Retain_Bookings_On_Auto_Roster) "
                       "VALUES (:id, 1, :name, '', 1, 1, 2000, :retain)"),
        {{QStringLiteral(":id"), id},
         {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(id)},
         {QStringLiteral(":retain"), retain}});
}

void add_requirement(const QDate& date, int location_id, int value) {
    // All 96 values are the same, so any period column of the row can be read back, as Period_50
    // and Period_96 are below.
    insert_parameter_row(date, 0, 1, location_id, std::vector<int>(96, value));
}

// Two consecutive days; the Parameter filters below compare against them in the stored form with a
// midnight time.
const QDate monday(2026, 12, 7);
const QDate tuesday(2026, 12, 8);

class test_ztable_roster_booking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A row is found whatever its Actual flag, and employee, date, location and job description
    // must all match: changing any single argument gives false.
    void exists_counts_both_kinds() {
        test_environment env;
        add(make(1, monday, 1, true));
        add(make(2, monday, 1, false));
        QVERIFY(exists_roster_booking(1, monday, 1, 1));
        QVERIFY(exists_roster_booking(2, monday, 1, 1));
        QVERIFY(!exists_roster_booking(1, monday, 2, 1));
        QVERIFY(!exists_roster_booking(1, tuesday, 1, 1));
        QVERIFY(!exists_roster_booking(1, monday, 1, 2));
        CORVANE_VERIFY_BOXES(env);
    }

    // Employee 1's rows go on every date and location, leaving employees 2 and 3; deleting
    // location 2 then removes employee 2's row, so only 3:3:0 is left on monday.
    void delete_by_employee_and_by_location() {
        test_environment env;
        add(make(1, monday, 1));
        add(make(1, tuesday, 2, true));
        add(make(2, monday, 2));
        add(make(3, monday, 3));
        delete_roster_bookings_by_employee(1);
        QCOMPARE(count_bookings(), 2);
        delete_roster_bookings_by_location(2);
        QCOMPARE(rows_of(monday), QStringList{QStringLiteral("3:3:0")});
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_by_date_location() {
        test_environment env;
        add_employee(1, false);
        add_employee(2, true);
        booking other_job = make(1, monday, 1);
        other_job.job_description_id = 2;
        add(make(1, monday, 1));
        add(make(1, monday, 1, true));
        add(other_job);
        add(make(2, monday, 1));
        add(make(1, monday, 2));  // another location
        add(make(1, tuesday, 1)); // another date

        // Location 1 on monday holds employee 1 planned, actual and job 2, plus employee 2. With
        // job 1 and the retain flag on, employee 1's planned and actual job 1 rows go, leaving 2
        // of the 4.
        delete_roster_bookings_by_date_location(1, monday, 1, true);
        // Employee 2 retains bookings; the other job description is untouched.
        QCOMPARE(count_bookings(QStringLiteral("\"Date\" = '2026-12-07 00:00:00' AND Location_Id = 1")), 2);
        QCOMPARE(count_bookings(QStringLiteral("Employee_Id = 2")), 1);

        delete_roster_bookings_by_date_location(1, monday, 0, false);
        // Job description 0 takes every job description and the flag off takes retained employees too.
        QCOMPARE(count_bookings(QStringLiteral("\"Date\" = '2026-12-07 00:00:00' AND Location_Id = 1")), 0);
        // The two rows left are employee 1's at the other location and on the other date.
        QCOMPARE(count_bookings(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // Survivors on monday in rows_of form: mode 0 and an unlisted value such as 7 delete both
    // kinds of the listed employees, 100 only planned rows, 101 and 102 only actual ones. Employee
    // 3's row stays in every case.
    void delete_by_date_employees_by_view_mode_data() {
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<QStringList>("left");
        // Employees 1 and 2 are listed, each with a planned and an actual row; employee 3 is not.
        const QString e3p = QStringLiteral("3:1:0");
        QTest::newRow("no mode: both kinds") << 0 << QStringList{e3p};
        QTest::newRow("100: planned only")
            << 100 << QStringList{QStringLiteral("1:1:1"), QStringLiteral("2:1:1"), e3p};
        QTest::newRow("101: actual only")
            << 101 << QStringList{QStringLiteral("1:1:0"), QStringLiteral("2:1:0"), e3p};
        QTest::newRow("102: actual only")
            << 102 << QStringList{QStringLiteral("1:1:0"), QStringLiteral("2:1:0"), e3p};
        QTest::newRow("other value: both kinds") << 7 << QStringList{e3p};
    }
    void delete_by_date_employees_by_view_mode() {
        QFETCH(int, view_mode);
        QFETCH(QStringList, left);
        test_environment env;
        for (int id : {1, 2}) {
            add(make(id, monday, 1, false));
            add(make(id, monday, 1, true));
            add(make(id, tuesday, 1, false));
        }
        add(make(3, monday, 1, false));
        delete_roster_bookings_by_date_employees(monday, {1, 2}, view_mode);
        QCOMPARE(rows_of(monday), left);
        // Tuesday's planned rows of employees 1 and 2 survive every mode, so the delete keeps to
        // the given date.
        QCOMPARE(rows_of(tuesday).size(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // An empty employee list deletes nothing, even with mode 100, which deletes the planned rows
    // of listed employees.
    void delete_by_date_employees_with_no_employees_deletes_nothing() {
        test_environment env;
        add(make(1, monday));
        delete_roster_bookings_by_date_employees(monday, {}, 100);
        QCOMPARE(count_bookings(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_by_date_actual() {
        test_environment env;
        add(make(1, monday, 1, false));
        add(make(2, monday, 2, false));
        add(make(3, monday, 1, true));
        add(make(4, tuesday, 1, false));
        // 0 removes the planned rows of the date at every location, leaving employee 3's actual
        // row; -1 then clears that row, and tuesday's row is the one left.
        delete_roster_bookings_by_date_actual(monday, 0);
        QCOMPARE(rows_of(monday), QStringList{QStringLiteral("3:1:1")});
        delete_roster_bookings_by_date_actual(monday, -1);
        QVERIFY(rows_of(monday).isEmpty());
        QCOMPARE(count_bookings(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // An empty optional removes both of employee 1's monday rows, true only the actual one and
    // false only the planned one; employee 2's row and tuesday's row are never touched.
    void delete_by_employee_date_data() {
        QTest::addColumn<std::optional<bool>>("actual");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("no flag: both kinds") << std::optional<bool>() << QStringList{QStringLiteral("2:1:0")};
        QTest::newRow("actual") << std::optional<bool>(true)
                                << QStringList{QStringLiteral("1:1:0"), QStringLiteral("2:1:0")};
        QTest::newRow("planned") << std::optional<bool>(false)
                                 << QStringList{QStringLiteral("1:1:1"), QStringLiteral("2:1:0")};
    }
    void delete_by_employee_date() {
        QFETCH(std::optional<bool>, actual);
        QFETCH(QStringList, left);
        test_environment env;
        add(make(1, monday, 1, false));
        add(make(1, monday, 1, true));
        add(make(2, monday, 1, false));
        add(make(1, tuesday, 1, false));
        delete_roster_bookings_by_employee_date(1, monday, actual);
        QCOMPARE(rows_of(monday), left);
        QCOMPARE(rows_of(tuesday).size(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The source's plan becomes the target's plan; attendance of either date is never copied nor
    // replaced. A source whose attendance records the same work as its plan copies as a source
    // with the plan alone does.
    void copy_day_copies_the_plan_and_keeps_attendance_data() {
        QTest::addColumn<bool>("attended_source");
        QTest::newRow("planned and attended source") << true;
        QTest::newRow("planned source") << false;
    }
    void copy_day_copies_the_plan_and_keeps_attendance() {
        QFETCH(bool, attended_source);
        test_environment env;
        add(make(1, monday, 1, false));
        // An attended source adds employee 1's attendance 15 minutes after the plan and employee
        // 2's attendance without a plan; neither may reach tuesday, and the copy must come out as
        // it does without them.
        if (attended_source) {
            booking attended = make(1, monday, 1, true); // the same work, a quarter later
            attended.start_datetime = attended.start_datetime.addSecs(15 * 60);
            attended.finish_datetime = attended.finish_datetime.addSecs(15 * 60);
            add(attended);
            add(make(2, monday, 2, true)); // attended without a plan
        }
        add(make(5, tuesday, 3, false)); // planned at another location: replaced
        add(make(6, tuesday, 1, true));  // actual on the target: kept
        add(make(1, tuesday, 1, true));  // the target's own attendance of the copied work: kept
        // Snapshot of monday, used to show that the copy leaves its source unchanged.
        const QStringList source = rows_of(monday);

        copy_roster_day(monday, tuesday, false);

        // Tuesday ends with employee 1's copied plan and both of its own actual rows. Employee 5's
        // plan at location 3 is gone although nothing at location 3 was copied, so every planned
        // row of the target is replaced.
        QCOMPARE(rows_of(tuesday),
                 (QStringList{QStringLiteral("1:1:0"), QStringLiteral("1:1:1"), QStringLiteral("6:1:1")}));
        // Exactly one planned tuesday row spans 9 to 17: the plan's own times moved one day on,
        // not the quarter-later attendance.
        QCOMPARE(count_bookings(QStringLiteral("\"Date\" = '2026-12-08 00:00:00' AND Actual = 0 "
                                               "AND start_datetime = '2026-12-08 09:00:00' "
                                               "AND finish_datetime = '2026-12-08 17:00:00'")),
                 1);
        QCOMPARE(rows_of(monday), source);
        CORVANE_VERIFY_BOXES(env);
    }

    void copy_day_keeps_times_and_moves_dates_past_midnight() {
        test_environment env;
        // The night row runs from 22:00 monday to 02:30 tuesday with two break periods; each of
        // these must survive the copy.
        booking night = make(7, monday, 1);
        night.start_time = QStringLiteral("22:00");
        night.finish_time = QStringLiteral("02:30");
        night.start_datetime = make_datetime(2026, 12, 7, 22);
        night.finish_datetime = make_datetime(2026, 12, 8, 2, 30);
        night.break_period_count = 2;
        add(night);
        booking early = make(8, monday, 1);
        // A text with an apostrophe, double quotes and a comma shows that time texts are copied
        // verbatim.
        early.start_time = QStringLiteral("O'Dark, \"thirty\"");
        early.start_datetime = make_datetime(2026, 12, 8, 1); // a late roster day's run after midnight
        early.finish_datetime = make_datetime(2026, 12, 8, 3);
        add(early);

        // Friday is four days after monday, so every date-time moves forward by four days.
        const QDate friday(2026, 12, 11);
        copy_roster_day(monday, friday, false);

        db::query q(QStringLiteral("SELECT Employee_Id, Actual, break_period_count, start_time, finish_time, "
                                   "start_datetime, finish_datetime FROM Roster_Booking WHERE \"Date\" = :d "
                                   "ORDER BY Employee_Id"));
        q.bind(QStringLiteral(":d"), friday).exec();
        QVERIFY(q.next());
        QCOMPARE(q.integer(QStringLiteral("Employee_Id")), 7);
        QCOMPARE(q.integer(QStringLiteral("break_period_count")), 2);
        QCOMPARE(q.text(QStringLiteral("start_time")), QStringLiteral("22:00"));
        QCOMPARE(q.text(QStringLiteral("finish_time")), QStringLiteral("02:30"));
        QCOMPARE(q.datetime(QStringLiteral("start_datetime")), make_datetime(2026, 12, 11, 22));
        // The finish of the night shift lands on saturday 02:30: the time of day is kept and the
        // date moves with the day difference.
        QCOMPARE(q.datetime(QStringLiteral("finish_datetime")), make_datetime(2026, 12, 12, 2, 30));
        QVERIFY(q.next());
        QCOMPARE(q.text(QStringLiteral("start_time")), QStringLiteral("O'Dark, \"thirty\""));
        // The early row starts on the day after its roster day, and it still does so after the
        // copy: tuesday 01:00 becomes saturday 01:00, so a date-time is shifted rather than
        // rebuilt on the target date.
        QCOMPARE(q.datetime(QStringLiteral("start_datetime")), make_datetime(2026, 12, 12, 1));
        QCOMPARE(q.datetime(QStringLiteral("finish_datetime")), make_datetime(2026, 12, 12, 3));
        QVERIFY(!q.next());

        // Copying backwards moves the date-times back as well.
        copy_roster_day(friday, QDate(2026, 12, 1), false);
        // The target is ten days before friday, so saturday 02:30 moves back ten days and remains
        // 02:30 on the day after the target.
        QCOMPARE(db::datetime_from_db(db::scalar(QStringLiteral("SELECT finish_datetime FROM Roster_Booking "
                                                                "WHERE \"Date\" = '2026-12-01 00:00:00' "
                                                                "AND Employee_Id = 7"))),
                 make_datetime(2026, 12, 2, 2, 30));
        CORVANE_VERIFY_BOXES(env);
    }

    // A row without time texts, as saves once wrote a shift grown past its first or last cell,
    // is copied with empty texts: no copy carries a NULL time text on.
    void copy_day_gives_a_row_without_texts_empty_ones() {
        test_environment env;
        add(make(1, monday));
        // Both texts of the single row become NULL; quote() prints NULL for a NULL value and ''
        // for an empty text, so the expected ''-'' proves the copy holds empty texts.
        db::execute(QStringLiteral("UPDATE Roster_Booking SET start_time = NULL, finish_time = NULL"));
        copy_roster_day(monday, tuesday, false);
        QCOMPARE(db::scalar(QStringLiteral("SELECT quote(start_time) || '-' || quote(finish_time)"
                                           " FROM Roster_Booking WHERE \"Date\" = :d"),
                            {{QStringLiteral(":d"), tuesday}})
                     .toString(),
                 QStringLiteral("''-''"));
        CORVANE_VERIFY_BOXES(env);
    }

    void copy_day_with_requirements_data() {
        QTest::addColumn<bool>("copy_requirements");
        QTest::addColumn<QString>("target_rows");
        // Monday: rows of value 3 at locations 1 and 2; Tuesday: a row of value 9 at location 3.
        QTest::newRow("with requirements") << true << QStringLiteral("1:3,2:3");
        QTest::newRow("without requirements") << false << QStringLiteral("3:9");
    }
    void copy_day_with_requirements() {
        QFETCH(bool, copy_requirements);
        QFETCH(QString, target_rows);
        test_environment env;
        add_requirement(monday, 1, 3);
        add_requirement(monday, 2, 3);
        add_requirement(tuesday, 3, 9);
        add(make(1, monday));
        copy_roster_day(monday, tuesday, copy_requirements);
        // The subquery orders by location before group_concat joins location:Period_96 pairs,
        // giving e.g. 1:3,2:3.
        QCOMPARE(db::scalar(QStringLiteral("SELECT group_concat(Location_Id || ':' || Period_96, ',') FROM "
                                           "(SELECT * FROM Parameter WHERE \"Date\" = '2026-12-08 00:00:00' "
                                           "ORDER BY Location_Id)"))
                     .toString(),
                 target_rows);
        // Monday's two requirement rows remain either way, and the booking is copied whatever the
        // flag.
        QCOMPARE(db::scalar(
                     QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE \"Date\" = '2026-12-07 00:00:00'"))
                     .toInt(),
                 2);
        QCOMPARE(rows_of(tuesday), QStringList{QStringLiteral("1:1:0")});
        CORVANE_VERIFY_BOXES(env);
    }

    // Tuesday's rows at locations 2 and 3 are removed even though monday has no row there, and
    // monday's location 1 row arrives with its values; the table ends with one row per day.
    void copy_parameter_day_replaces_every_location() {
        test_environment env;
        add_requirement(monday, 1, 3);
        add_requirement(tuesday, 2, 9);
        add_requirement(tuesday, 3, 9);
        copy_parameter_day(monday, tuesday);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE \"Date\" = '2026-12-08 00:00:00' "
                                      "AND Location_Id = 1 AND Period_50 = 3"))
                .toInt(),
            1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Parameter")).toInt(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // With the same source and target, both copies leave the planned and actual bookings and the
    // single requirement row as they were.
    void copying_a_date_onto_itself_changes_nothing() {
        test_environment env;
        add(make(1, monday, 1, false));
        add(make(2, monday, 1, true));
        add_requirement(monday, 1, 3);
        copy_roster_day(monday, monday, true);
        copy_parameter_day(monday, monday);
        QCOMPARE(rows_of(monday), (QStringList{QStringLiteral("1:1:0"), QStringLiteral("2:1:1")}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Parameter")).toInt(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // 09:15 moves up to 09:30 and 13:45 to 14:00; times on the hour or half hour stay, and 23:45
    // moves to midnight of the next day.
    void half_hour_conversion_moves_quarter_past_times_data() {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("finish");
        QTest::addColumn<QDateTime>("new_start");
        QTest::addColumn<QDateTime>("new_finish");
        QTest::newRow("09:15 to 13:45")
            << make_datetime(2026, 12, 7, 9, 15) << make_datetime(2026, 12, 7, 13, 45)
            << make_datetime(2026, 12, 7, 9, 30) << make_datetime(2026, 12, 7, 14);
        QTest::newRow("09:00 to 13:30")
            << make_datetime(2026, 12, 7, 9) << make_datetime(2026, 12, 7, 13, 30)
            << make_datetime(2026, 12, 7, 9) << make_datetime(2026, 12, 7, 13, 30);
        QTest::newRow("to 23:45") << make_datetime(2026, 12, 7, 18) << make_datetime(2026, 12, 7, 23, 45)
                                  << make_datetime(2026, 12, 7, 18) << make_datetime(2026, 12, 8);
    }
    void half_hour_conversion_moves_quarter_past_times() {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, finish);
        QFETCH(QDateTime, new_start);
        QFETCH(QDateTime, new_finish);
        test_environment env;
        booking b = make(1, monday);
        // Arbitrary time texts show that the conversion rewrites only the date-times and leaves
        // the texts as typed.
        b.start_time = QStringLiteral("as typed");
        b.finish_time = QStringLiteral("also as typed");
        b.start_datetime = start;
        b.finish_datetime = finish;
        add(b);
        convert_times_to_half_hour_periods();
        db::query q(QStringLiteral("SELECT * FROM Roster_Booking"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.datetime(QStringLiteral("start_datetime")), new_start);
        QCOMPARE(q.datetime(QStringLiteral("finish_datetime")), new_finish);
        QCOMPARE(q.text(QStringLiteral("start_time")), QStringLiteral("as typed"));
        QCOMPARE(q.text(QStringLiteral("finish_time")), QStringLiteral("also as typed"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Availability texts use a full stop or a colon; a quarter-past value moves up fifteen minutes
    // in the same format, and 23:45 wraps to 00:00.
    void half_hour_conversion_moves_availability_texts_data() {
        QTest::addColumn<QString>("start_text");
        QTest::addColumn<QString>("end_text");
        QTest::addColumn<QString>("new_start_text");
        QTest::addColumn<QString>("new_end_text");
        QTest::newRow("full stops") << QStringLiteral("09.15") << QStringLiteral("13.45")
                                    << QStringLiteral("09.30") << QStringLiteral("14.00");
        QTest::newRow("on the half hour") << QStringLiteral("09.00") << QStringLiteral("13.30")
                                          << QStringLiteral("09.00") << QStringLiteral("13.30");
        QTest::newRow("colons past midnight") << QStringLiteral("22:15") << QStringLiteral("23:45")
                                              << QStringLiteral("22:30") << QStringLiteral("00:00");
    }
    void half_hour_conversion_moves_availability_texts() {
        QFETCH(QString, start_text);
        QFETCH(QString, end_text);
        QFETCH(QString, new_start_text);
        QFETCH(QString, new_end_text);
        test_environment env;
        db::execute(
            QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, "
                           "start_time24hr, end_time24hr) VALUES (1, 1, 37, 55, :s, :e)"),
            {{QStringLiteral(":s"), start_text}, {QStringLiteral(":e"), end_text}});
        convert_times_to_half_hour_periods();
        db::query q(
            QStringLiteral("SELECT start_time24hr, end_time24hr, start_period FROM preference_times"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.text(0), new_start_text);
        QCOMPARE(q.text(1), new_end_text);
        // start_period 37 is read back unchanged, so only the texts move.
        QCOMPARE(q.integer(2), 37);
        CORVANE_VERIFY_BOXES(env);
    }

    // The quarter-hour conversion leaves a 09:15 start where it is.
    void quarter_hour_conversion_changes_nothing() {
        test_environment env;
        booking b = make(1, monday);
        b.start_datetime = make_datetime(2026, 12, 7, 9, 15);
        add(b);
        convert_times_to_quarter_hour_periods();
        QCOMPARE(
            db::datetime_from_db(db::scalar(QStringLiteral("SELECT start_datetime FROM Roster_Booking"))),
            make_datetime(2026, 12, 7, 9, 15));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_roster_booking)

} // namespace
} // namespace test_ztable_roster_booking_file

#include "test_ztable_roster_booking.moc"
