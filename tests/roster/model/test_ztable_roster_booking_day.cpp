/*
 * Checks writing, finding and deleting rows of the Roster_Booking table. A booking record carries
 * its date as text, which the insert parses into a stored date; when the text names no day, the
 * insert throws a run_time_error and leaves no row. Lookups take a day index of the current week
 * plus a location and a job description. Deletion removes scheduled bookings of a date, location
 * and job whose start and finish match a span of periods of the configured roster day.
 */
#include "app/preferences.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_roster_booking_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_roster_booking_day_file {
namespace {

const QDate monday(2026, 12, 7);

// Every booking is for location 1 and job 3 under the Monday's date text, and both time texts use
// the HH.mm form. A nonzero actual gives scheduled 0, while actual 0 gives scheduled -1.
roster_booking_record booking(int employee_id, const QDateTime& start, const QDateTime& finish,
                              int actual = 0) {
    roster_booking_record b;
    b.employee_id = employee_id;
    b.date = QStringLiteral("07 Dec 2026");
    b.location_id = 1;
    b.job_description_id = 3;
    b.start_time = start.time().toString(QStringLiteral("HH.mm"));
    b.finish_time = finish.time().toString(QStringLiteral("HH.mm"));
    b.start_datetime = start;
    b.finish_datetime = finish;
    b.actual = actual;
    b.scheduled = actual ? 0 : -1;
    return b;
}

// The where text is pasted straight after WHERE. The default condition is always true, so the
// count covers the whole table.
int count_bookings(const QString& where = QStringLiteral("1 = 1")) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE ") + where).toInt();
}

class test_ztable_roster_booking_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::reset_roster_model(); }

    void insert_writes_every_column() {
        test_environment env;
        roster_booking_record b =
            booking(4, make_datetime(2026, 12, 7, 22), make_datetime(2026, 12, 8, 2, 30), -1);
        // The check below shows that blanks around this text are trimmed on insert, while the
        // quotes and comma inside it are kept.
        b.start_time = QStringLiteral(" 10 o'clock, \"ish\" ");
        b.break_period_count = 2;
        insert_roster_booking(b);
        db::query q(QStringLiteral("SELECT * FROM Roster_Booking"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.integer(QStringLiteral("Employee_Id")), 4);
        // The Date column holds the parsed date text with a zero time, not the start time of the
        // shift.
        QCOMPARE(q.value(QStringLiteral("Date")).toString(), QStringLiteral("2026-12-07 00:00:00"));
        QCOMPARE(q.integer(QStringLiteral("Location_Id")), 1);
        QCOMPARE(q.integer(QStringLiteral("Job_Description_Id")), 3);
        // The -1 passed as actual is stored as 1.
        QCOMPARE(q.integer(QStringLiteral("Actual")), 1);
        QCOMPARE(q.integer(QStringLiteral("break_period_count")), 2);
        QCOMPARE(q.text(QStringLiteral("start_time")), QStringLiteral("10 o'clock, \"ish\""));
        QCOMPARE(q.text(QStringLiteral("finish_time")), QStringLiteral("02.30"));
        QCOMPARE(q.datetime(QStringLiteral("start_datetime")), make_datetime(2026, 12, 7, 22));
        QCOMPARE(q.datetime(QStringLiteral("finish_datetime")), make_datetime(2026, 12, 8, 2, 30));
        CORVANE_VERIFY_BOXES(env);
    }

    void date_text_forms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("dd mmm yyyy") << QStringLiteral("07 Dec 2026")
                                     << QStringLiteral("2026-12-07 00:00:00");
        QTest::newRow("one-digit day")
            << QStringLiteral("7 Dec 2026") << QStringLiteral("2026-12-07 00:00:00");
        QTest::newRow("with a time") << QStringLiteral("07 Dec 2026 00:00:00")
                                     << QStringLiteral("2026-12-07 00:00:00");
        // The stored yyyy-MM-dd form is accepted as well as the dd MMM yyyy forms.
        QTest::newRow("stored form") << QStringLiteral("2026-12-31") << QStringLiteral("2026-12-31 00:00:00");
    }
    void date_text_forms() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        test_environment env;
        roster_booking_record b = booking(1, make_datetime(2026, 12, 7, 9), make_datetime(2026, 12, 7, 17));
        b.date = text;
        insert_roster_booking(b);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"Date\" FROM Roster_Booking")).toString(), stored);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_date_text_that_is_no_date_writes_nothing() {
        test_environment env;
        roster_booking_record b = booking(1, make_datetime(2026, 12, 7, 9), make_datetime(2026, 12, 7, 17));
        // No month has a 32nd day, so parsing fails, the insert throws and the table stays empty.
        b.date = QStringLiteral("32 Dec 2026");
        QVERIFY_THROWS_EXCEPTION(run_time_error, insert_roster_booking(b));
        QCOMPARE(count_bookings(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void bookings_on_a_roster_day() {
        test_environment env;
        current_week().data.week_start_date = monday;
        roster_booking_record b =
            booking(1, make_datetime(2026, 12, 9, 9), make_datetime(2026, 12, 9, 17), -1);
        b.date = QStringLiteral("09 Dec 2026");
        insert_roster_booking(b);
        // Day 3 of the week that starts on the Monday is the Wednesday, which is the booking's
        // date. The arguments are the day, the location and the job description.
        QVERIFY(exists_roster_bookings_on_day(3, 1, 3)); // an actual booking counts
        QVERIFY(!exists_roster_bookings_on_day(2, 1, 3));
        QVERIFY(!exists_roster_bookings_on_day(3, 2, 3));
        QVERIFY(!exists_roster_bookings_on_day(3, 1, 4));
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_by_periods_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("finish");
        // Each row gives the periods per day, the period the roster day starts at, and the first
        // and last period of the span counted from that start. With 96 periods of 15 minutes and a
        // start at period 1 (midnight), 09:00 begins period 37 and 17:00 ends period 68.
        QTest::newRow("midnight start, 09:00-17:00")
            << 96 << 1 << 37 << 68 << make_datetime(2026, 12, 7, 9) << make_datetime(2026, 12, 7, 17);
        QTest::newRow("06:00 start, 07:00-08:00")
            << 96 << 25 << 5 << 8 << make_datetime(2026, 12, 7, 7) << make_datetime(2026, 12, 7, 8);
        // From a 06:00 start (period 25), 23:00 is 17 hours in, which is 68 periods, so the span
        // begins at period 69. The next day's 01:00 then ends period 76.
        QTest::newRow("06:00 start, past midnight")
            << 96 << 25 << 69 << 76 << make_datetime(2026, 12, 7, 23) << make_datetime(2026, 12, 8, 1);
        QTest::newRow("whole day to midnight")
            << 96 << 1 << 1 << 96 << make_datetime(2026, 12, 7) << make_datetime(2026, 12, 8);
        // With 48 half-hour periods, period 13 starts at 06:00, so 06:00 to 08:00 covers periods 1
        // to 4 of the roster day.
        QTest::newRow("half hours, 06:00 start")
            << 48 << 13 << 1 << 4 << make_datetime(2026, 12, 7, 6) << make_datetime(2026, 12, 7, 8);
    }
    void delete_by_periods() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, finish);
        test_environment env;
        // Sets the scale used to turn the given period numbers back into times.
        test::use_roster_day_scale(periods_per_day, roster_start);

        insert_roster_booking(booking(1, start, finish));               // the one to go
        insert_roster_booking(booking(2, start, finish, -1));           // actual: stays
        // The finish is 900 seconds, one 15-minute period, earlier, so its span does not match.
        insert_roster_booking(booking(3, start, finish.addSecs(-900))); // ends earlier: stays
        roster_booking_record elsewhere = booking(4, start, finish);
        elsewhere.location_id = 2;
        insert_roster_booking(elsewhere);

        // Only the scheduled booking at location 1 whose start and finish match the span exactly
        // is deleted, so three of the four rows remain.
        delete_roster_bookings_by_periods(monday, 1, 3, first, last);

        QCOMPARE(count_bookings(QStringLiteral("Employee_Id = 1")), 0);
        QCOMPARE(count_bookings(), 3);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_roster_booking_day)

} // namespace
} // namespace test_ztable_roster_booking_day_file

#include "test_ztable_roster_booking_day.moc"
