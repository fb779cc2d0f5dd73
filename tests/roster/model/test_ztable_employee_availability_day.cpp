/*
 * Tests the functions that store and read employee availability ranges in the preference_times
 * table: inserting rows, seeding default weekly ranges, loading the ranges for a roster day,
 * counting overlaps, updating, deleting and reading preferred periods. A row is either weekly (it
 * applies to every date with its day_nr) or dated (use_date set, one date), and a dated row may
 * also be tied to a defined shift. The tests show dated rows hide weekly rows of the same date,
 * and defined-shift rows hide plain dated rows. Each test builds its rows with the weekly and
 * dated helpers, then checks the table through SQL or the list a load function fills. Every test
 * ends with CORVANE_VERIFY_BOXES(env), and tests that trigger an error message first announce it
 * with env.boxes().expect.
 */
#include "app/preferences.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_employee_availability_day_file {
namespace {

// 7 December 2026 is a Monday, so dated rows built on it get day_nr 1. Tests that set it as
// week_start_date make it roster day 1.
const QDate monday(2026, 12, 7);

// Builds a weekly range for employee 1. It leaves use_date untouched, and such rows read back with
// use_date 0. The date is still set to 2005-01-01, the date the default ranges carry. On a
// quarter-hour scale, the default texts 09.00 and 17.00 are the clock times of periods 37 to 68.
preference_times_record weekly(int day_nr, int start_period, int end_period,
                               const QString& start_text = QStringLiteral("09.00"),
                               const QString& end_text = QStringLiteral("17.00")) {
    preference_times_record r;
    r.employee_id = 1;
    r.day_nr = day_nr;
    r.start_period = start_period;
    r.end_period = end_period;
    r.start_time24hr = start_text;
    r.end_time24hr = end_text;
    r.date = QDate(2005, 1, 1);
    return r;
}

// Starts from weekly so that day_nr is the date's weekday. The flags are set to -1, which the
// table reads back as 1. A non-zero defined_shift_id also ties the row to that shift, which makes
// it win over plain dated rows of the date.
preference_times_record dated(const QDate& date, int start_period, int end_period, int defined_shift_id = 0) {
    preference_times_record r = weekly(date.dayOfWeek(), start_period, end_period);
    r.use_date = -1;
    r.date = date;
    if (defined_shift_id != 0) {
        r.use_defined_shift = -1;
        r.defined_shift_id = defined_shift_id;
    }
    return r;
}

// Reads positions 1 to upper_bound and skips element zero. A list holding only element zero gives
// an empty string, and two ranges give for example "37-68 72-80".
QString periods_of(const roster_list<preference_times_record>& ranges) {
    QStringList parts;
    for (int i = 1; i <= ranges.upper_bound(); ++i)
        parts << QStringLiteral("%1-%2").arg(ranges[i].start_period).arg(ranges[i].end_period);
    return parts.join(u' ');
}

// "day_nr:start-end:texts" of every row, in insertion order.
QStringList stored_rows() {
    // Ordering by rowid keeps insertion order, so after an update each row can be compared with
    // the one inserted at the same place.
    db::query q(
        QStringLiteral("SELECT day_nr, start_period, end_period, start_time24hr, end_time24hr, use_date "
                       "FROM preference_times ORDER BY rowid"));
    q.exec();
    QStringList rows;
    // A non-zero use_date appends ":dated". A Monday dated row 41-60 with texts 10.00 and 15.00
    // gives "1:41-60:10.00-15.00:dated".
    while (q.next())
        rows << QStringLiteral("%1:%2-%3:%4-%5%6")
                    .arg(q.integer(0))
                    .arg(q.integer(1))
                    .arg(q.integer(2))
                    .arg(q.text(3), q.text(4))
                    .arg(q.integer(5) ? QStringLiteral(":dated") : QString());
    return rows;
}

// The SQL condition in where is appended as text after WHERE. Only the value is bound, as :v.
void set_start_datetime(const QString& where, const QDateTime& value) {
    db::execute(QStringLiteral("UPDATE preference_times SET start_datetime = :v WHERE ") + where,
                {{QStringLiteral(":v"), value}});
}

class test_ztable_employee_availability_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before every test function. Resetting the roster model stops a
    // week_start_date or day scale set by one test from carrying into the next.
    void init() { test::reset_roster_model(); }

    void insert_stores_the_twelve_values() {
        test_environment env;
        // A dated row tied to defined shift 4, so every optional column gets a value.
        preference_times_record r = dated(monday, 37, 68, 4);
        // The start text carries surrounding spaces, but the stored row reads back 09.00 without
        // them.
        r.start_time24hr = QStringLiteral(" 09.00 ");
        r.abbreviation = QStringLiteral("never stored");
        insert_availability_range(r);
        preference_times_record no_date = weekly(2, 1, 96);
        // A weekly row with a null date: the column stays NULL, yet the date-times checked below
        // are still built on 2005-01-01.
        no_date.date = QDate();
        insert_availability_range(no_date);

        db::query q(QStringLiteral("SELECT * FROM preference_times ORDER BY rowid"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.integer(QStringLiteral("employee_id")), 1);
        QCOMPARE(q.integer(QStringLiteral("day_nr")), 1);
        QCOMPARE(q.integer(QStringLiteral("start_period")), 37);
        QCOMPARE(q.integer(QStringLiteral("end_period")), 68);
        // The print texts are not filled from the time texts; both read back empty.
        QCOMPARE(q.value(QStringLiteral("print_text_start")).toString(), QString());
        QCOMPARE(q.value(QStringLiteral("print_text_end")).toString(), QString());
        QCOMPARE(q.value(QStringLiteral("start_time24hr")).toString(), QStringLiteral("09.00"));
        QCOMPARE(q.text(QStringLiteral("end_time24hr")), QStringLiteral("17.00"));
        // The -1 flags that dated set are stored as 1.
        QCOMPARE(q.integer(QStringLiteral("use_date")), 1);
        QCOMPARE(q.date(QStringLiteral("date")), monday);
        QCOMPARE(q.integer(QStringLiteral("use_defined_shift")), 1);
        QCOMPARE(q.integer(QStringLiteral("defined_shift_id")), 4);
        // The times as date-times on the row's date, so that readers of them see the range.
        QCOMPARE(q.text(QStringLiteral("start_datetime")),
                 QStringLiteral("%1 09:00:00").arg(monday.toString(Qt::ISODate)));
        QCOMPARE(q.text(QStringLiteral("end_datetime")),
                 QStringLiteral("%1 17:00:00").arg(monday.toString(Qt::ISODate)));
        QVERIFY(q.next());
        QVERIFY(q.is_null(QStringLiteral("date")));
        // A weekly range of the whole day ends on the next date.
        QCOMPARE(q.text(QStringLiteral("start_datetime")), QStringLiteral("2005-01-01 00:00:00"));
        QCOMPARE(q.text(QStringLiteral("end_datetime")), QStringLiteral("2005-01-02 00:00:00"));
        QCOMPARE(q.integer(QStringLiteral("use_date")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void default_ranges_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<int>("start_period");
        QTest::addColumn<int>("end_period");
        QTest::addColumn<QString>("start_text");
        QTest::addColumn<QString>("end_text");
        // A day of 96 periods that starts at actual period 1 (midnight) gives each default range
        // the whole day, 1 to 96, and both texts read 00.00.
        QTest::newRow("quarter hours from midnight")
            << 96 << 1 << 1 << 96 << QStringLiteral("00.00") << QStringLiteral("00.00");
        // Actual periods are not wrapped past midnight: roster period 96 is actual period 120.
        QTest::newRow("quarter hours from 06:00")
            << 96 << 25 << 25 << 120 << QStringLiteral("06.00") << QStringLiteral("06.00");
        // Start 89 is 22:00, since (89 - 1) x 15 minutes = 1320 minutes. The end is 89 + 96 - 1 =
        // 184, again unwrapped.
        QTest::newRow("quarter hours from 22:00")
            << 96 << 89 << 89 << 184 << QStringLiteral("22.00") << QStringLiteral("22.00");
        // With 48 half-hour periods, start 13 is (13 - 1) x 30 = 360 minutes, which is 06:00. The
        // end is 13 + 48 - 1 = 60.
        QTest::newRow("half hours from 06:00")
            << 48 << 13 << 13 << 60 << QStringLiteral("06.00") << QStringLiteral("06.00");
    }
    void default_ranges() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(int, start_period);
        QFETCH(int, end_period);
        QFETCH(QString, start_text);
        QFETCH(QString, end_text);
        test_environment env;
        test::use_roster_day_scale(periods_per_day, roster_start);
        // Seeds the defaults for employee 12: one weekly row per weekday, each running from the
        // roster start time to the same time on the next day.
        insert_default_availability_ranges(12);
        // Sorting by day_nr lets the loop expect weekdays 1 to 7 in turn.
        db::query q(QStringLiteral("SELECT * FROM preference_times ORDER BY day_nr"));
        q.exec();
        for (int weekday = 1; weekday <= 7; ++weekday) {
            QVERIFY(q.next());
            QCOMPARE(q.integer(QStringLiteral("employee_id")), 12);
            QCOMPARE(q.integer(QStringLiteral("day_nr")), weekday);
            QCOMPARE(q.integer(QStringLiteral("start_period")), start_period);
            QCOMPARE(q.integer(QStringLiteral("end_period")), end_period);
            QCOMPARE(q.text(QStringLiteral("start_time24hr")), start_text);
            QCOMPARE(q.text(QStringLiteral("end_time24hr")), end_text);
            QCOMPARE(q.integer(QStringLiteral("use_date")), 0);
            QCOMPARE(q.date(QStringLiteral("date")), QDate(2005, 1, 1));
            QCOMPARE(q.integer(QStringLiteral("use_defined_shift")), 0);
            QCOMPARE(q.integer(QStringLiteral("defined_shift_id")), 0);
        }
        // Exactly seven rows are seeded, none beyond the weekdays.
        QVERIFY(!q.next());
        CORVANE_VERIFY_BOXES(env);
    }

    void dated_rows_hide_weekly_rows() {
        test_environment env;
        // These rows are inserted out of start order, yet the weekly result below still lists
        // 37-68 before 72-80.
        insert_availability_range(weekly(1, 72, 80));
        insert_availability_range(weekly(1, 37, 68));
        insert_availability_range(weekly(2, 10, 20));
        insert_availability_range(dated(monday, 41, 60));
        roster_list<preference_times_record> ranges;

        current_week().data.week_start_date = monday;
        // Roster day 1 is 7 December, which has a dated row. Only that row comes back; the two
        // weekly Monday rows and the Tuesday row are left out.
        load_preferred_periods_by_employee_day(1, 1, 1, ranges);
        QCOMPARE(periods_of(ranges), QStringLiteral("41-60"));
        // upper_bound 1 shows that nothing but element zero and the dated range is in the list.
        QCOMPARE(ranges.upper_bound(), 1);

        current_week().data.week_start_date = monday.addDays(7); // the next Monday has no dated row
        // The same list is passed again, and its earlier content is replaced rather than added to.
        load_preferred_periods_by_employee_day(1, 1, 1, ranges);
        QCOMPARE(periods_of(ranges), QStringLiteral("37-68 72-80"));
        QCOMPARE(ranges[1].employee_id, 0); // only the periods are set
        CORVANE_VERIFY_BOXES(env);
    }

    void defined_shift_rows_hide_plain_dated_rows() {
        test_environment env;
        // The week starts on Wednesday: roster day 6 is Monday 7 December.
        current_week().data.week_start_date = QDate(2026, 12, 2);
        insert_availability_range(weekly(1, 37, 68));
        insert_availability_range(dated(monday, 41, 60));
        insert_availability_range(dated(monday, 29, 45, 3));
        insert_availability_range(dated(monday.addDays(7), 1, 8, 3)); // another date
        roster_list<preference_times_record> ranges;
        // Three rows apply to 7 December: weekly 37-68, dated 41-60 and dated 29-45 of defined
        // shift 3. Only the shift row is returned.
        load_preferred_periods_by_employee_day(1, 6, 1, ranges);
        QCOMPARE(periods_of(ranges), QStringLiteral("29-45"));
        CORVANE_VERIFY_BOXES(env);
    }

    void ranges_must_cover_the_asked_span() {
        test_environment env;
        current_week().data.week_start_date = monday;
        insert_availability_range(weekly(1, 8, 24));
        insert_availability_range(weekly(1, 12, 30));
        insert_availability_range(weekly(1, 10, 20));
        roster_list<preference_times_record> ranges;
        // Asking for periods 10 to 20 keeps a range only if it starts at or before 10 and ends at
        // or after 20. So 8-24 and 10-20 qualify, with inclusive bounds, while 12-30 starts too
        // late.
        load_preferred_periods_by_employee_day(1, 1, 1, ranges, 10, 20);
        QCOMPARE(periods_of(ranges), QStringLiteral("8-24 10-20"));
        // With one period given, that period alone must lie inside the range. Period 25 is past
        // the ends of 8-24 and 10-20, so only 12-30 is left.
        load_preferred_periods_by_employee_day(1, 1, 1, ranges, 25);
        QCOMPARE(periods_of(ranges), QStringLiteral("12-30"));
        CORVANE_VERIFY_BOXES(env);
    }

    void ranges_past_midnight_are_compared_unwrapped() {
        test_environment env;
        current_week().data.week_start_date = monday;
        // The roster day starts at 22:00 (actual period 89): its roster periods 1 to 96 are actual
        // periods 89 to 184, and a night range 22:00 to 06:00 is stored as 89 to 120.
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 89);
        insert_availability_range(weekly(1, convert_roster_period_to_actual_period(1),
                                         convert_roster_period_to_actual_period(32), QStringLiteral("22.00"),
                                         QStringLiteral("06.00")));
        insert_availability_range(weekly(1, 37, 68)); // a day range of the calendar day
        roster_list<preference_times_record> ranges;
        // Roster periods 5 to 20 (23:00 to 03:00) lie inside the night range only.
        load_preferred_periods_by_employee_day(1, 1, 1, ranges, convert_roster_period_to_actual_period(5),
                                               convert_roster_period_to_actual_period(20));
        // The asked span is actual periods 93 to 108, which the calendar-day row 37-68 does not
        // reach, so only the night range remains.
        QCOMPARE(periods_of(ranges), QStringLiteral("89-120"));
        // Roster period 40 (07:45 next day) is actual period 128: neither range holds it.
        load_preferred_periods_by_employee_day(1, 1, 1, ranges, convert_roster_period_to_actual_period(40));
        QCOMPARE(ranges.upper_bound(), 0);
        // The time texts read as clock times: the night range's end is actual period 24 of a day.
        QCOMPARE(get_preferred_start_period_by_employee_day(1, 1), 89);
        // The end text 06.00 maps to period 24 because 24 x 15 minutes ends at 06:00, while the
        // start text 22.00 maps to the period beginning then, 89. With two Monday rows, both
        // values come from the night row, not from the earlier-starting 37-68 row.
        QCOMPARE(get_preferred_end_period_by_employee_day(1, 1), 24);
        CORVANE_VERIFY_BOXES(env);
    }

    void no_applicable_range_leaves_an_empty_list() {
        test_environment env;
        current_week().data.week_start_date = monday;
        // Only a Tuesday row exists, so Monday, roster day 1 of this week, has no range.
        insert_availability_range(weekly(2, 37, 68));
        roster_list<preference_times_record> ranges =
            roster_list<preference_times_record>::with_element_zero();
        // These two leftover entries show that the load empties the list even when it finds
        // nothing.
        ranges.append(weekly(1, 1, 2));
        ranges.append(weekly(1, 3, 4));
        load_preferred_periods_by_employee_day(1, 1, 1, ranges);
        QCOMPARE(ranges.upper_bound(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void overlapping_ranges_data() {
        QTest::addColumn<bool>("is_dated");
        QTest::addColumn<int>("start_period");
        QTest::addColumn<int>("end_period");
        QTest::addColumn<int>("expected");
        // Stored weekly Monday ranges 37-50 and 60-70; a dated Monday range 45-65.
        QTest::newRow("a stored range touching no other") << false << 37 << 50 << 0;
        QTest::newRow("a new range touching nothing") << false << 80 << 90 << -1;
        QTest::newRow("a new range across both") << false << 45 << 65 << 1;
        QTest::newRow("a new range inside one") << false << 61 << 62 << 0;
        QTest::newRow("a new range around both") << false << 30 << 75 << 1;
        // A weekly range is compared with weekly rows only: 37-50 also overlaps the dated 45-65,
        // yet gives 0. A dated range is compared with rows of its own date only, so 37-40 gives -1
        // even though weekly 37-50 and the next week's 30-80 cover it.
        QTest::newRow("dated, its own stored range") << true << 45 << 65 << 0;
        QTest::newRow("dated, a new range over it") << true << 40 << 46 << 0;
        QTest::newRow("dated, touching nothing dated") << true << 37 << 40 << -1;
    }
    void overlapping_ranges() {
        QFETCH(bool, is_dated);
        QFETCH(int, start_period);
        QFETCH(int, end_period);
        QFETCH(int, expected);
        test_environment env;
        insert_availability_range(weekly(1, 37, 50));
        insert_availability_range(weekly(1, 60, 70));
        insert_availability_range(dated(monday, 45, 65));
        insert_availability_range(dated(monday.addDays(7), 30, 80)); // another date
        const preference_times_record r =
            is_dated ? dated(monday, start_period, end_period) : weekly(1, start_period, end_period);
        QCOMPARE(count_overlapping_availability_ranges(r), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void updates() {
        test_environment env;
        insert_availability_range(weekly(1, 37, 68));
        insert_availability_range(dated(monday, 37, 68));
        insert_availability_range(dated(monday.addDays(7), 37, 68));
        insert_availability_range(weekly(2, 37, 68));

        // A weekly move takes the dated rows with the same weekday and texts along.
        update_availability_range(weekly(1, 37, 68),
                                  weekly(1, 41, 60, QStringLiteral("10.00"), QStringLiteral("15.00")));
        // The dated rows of both Mondays moved along with the weekly row, while the Tuesday row
        // with the same texts stayed. The row order is unchanged.
        QCOMPARE(stored_rows(), (QStringList{QStringLiteral("1:41-60:10.00-15.00"),
                                             QStringLiteral("1:41-60:10.00-15.00:dated"),
                                             QStringLiteral("1:41-60:10.00-15.00:dated"),
                                             QStringLiteral("2:37-68:09.00-17.00")}));

        // A dated move takes only the rows of its date.
        preference_times_record old_range = dated(monday, 41, 60);
        // The old range carries the texts the rows now hold, 10.00 and 15.00, because rows are
        // matched on weekday and texts.
        old_range.start_time24hr = QStringLiteral("10.00");
        old_range.end_time24hr = QStringLiteral("15.00");
        preference_times_record new_range = dated(monday, 45, 48);
        new_range.start_time24hr = QStringLiteral("11.00");
        new_range.end_time24hr = QStringLiteral("12.00");
        update_availability_range(old_range, new_range);
        // Only the 7 December row changed; the weekly row and the 14 December row keep 41-60.
        QCOMPARE(stored_rows(), (QStringList{QStringLiteral("1:41-60:10.00-15.00"),
                                             QStringLiteral("1:45-48:11.00-12.00:dated"),
                                             QStringLiteral("1:41-60:10.00-15.00:dated"),
                                             QStringLiteral("2:37-68:09.00-17.00")}));

        // Every row of the weekday, weekly and dated alike.
        update_availability_ranges_by_employee_day(
            weekly(1, 1, 96, QStringLiteral("00.00"), QStringLiteral("00.00")));
        // The whole-day range with texts 00.00 overwrites all three Monday rows whatever their
        // texts, and the Tuesday row keeps its own.
        QCOMPARE(
            stored_rows(),
            (QStringList{QStringLiteral("1:1-96:00.00-00.00"), QStringLiteral("1:1-96:00.00-00.00:dated"),
                         QStringLiteral("1:1-96:00.00-00.00:dated"), QStringLiteral("2:37-68:09.00-17.00")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void deletes() {
        test_environment env;
        insert_availability_range(weekly(1, 37, 68));
        insert_availability_range(dated(monday, 37, 68));
        insert_availability_range(dated(monday, 37, 68, 5));
        insert_availability_range(dated(monday, 37, 68, 6));
        insert_availability_range(dated(monday.addDays(7), 37, 68));
        insert_availability_range(weekly(1, 20, 30, QStringLiteral("05.00"), QStringLiteral("07.30")));

        // Removes only the row of that date tied to defined shift 5, so six rows become five.
        delete_dated_defined_shift_availability_range(weekly(1, 37, 68), monday, 5);
        QCOMPARE(stored_rows().size(), 5);
        // Removes the plain dated row of that date, leaving four. The shift-6 row of the same date
        // stays.
        delete_dated_availability_range(weekly(1, 37, 68), monday);
        QCOMPARE(stored_rows().size(), 4);
        // Every kind with those texts goes: weekly, the other date's row and the shift-6 row.
        delete_availability_range(weekly(1, 0, 0));
        QCOMPARE(stored_rows(), QStringList{QStringLiteral("1:20-30:05.00-07.30")});
        CORVANE_VERIFY_BOXES(env);
    }

    void minimum_preferred_start_of_a_date_data() {
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<bool>("with_times");
        QTest::addColumn<int>("expected");
        // 08:15 is 8 x 4 + 1 = 34 on a quarter-hour scale with a roster start of 1.
        QTest::newRow("earliest dated start") << 1 << true << 34; // 08:15
        // Without stored date-times, the result falls back to the roster start, 25, rather than
        // the dated rows' start periods 34 and 39.
        QTest::newRow("dated rows without times") << 25 << false << 25;
    }
    void minimum_preferred_start_of_a_date() {
        QFETCH(int, roster_start);
        QFETCH(bool, with_times);
        QFETCH(int, expected);
        test_environment env;
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), roster_start);
        insert_availability_range(dated(monday, 39, 60));
        insert_availability_range(dated(monday, 34, 36));
        insert_availability_range(weekly(1, 1, 8));
        if (with_times) {
            set_start_datetime(QStringLiteral("start_period = 39"), make_datetime(monday, QTime(9, 30)));
            set_start_datetime(QStringLiteral("start_period = 34"), make_datetime(monday, QTime(8, 15)));
            // The weekly row gets the earliest time of all, which would give period 1. A result of
            // 34 shows that only dated rows count.
            set_start_datetime(QStringLiteral("use_date = 0"), make_datetime(monday, QTime(0, 0)));
        } else {
            // Rows from before inserts stored their times.
            db::execute(
                QStringLiteral("UPDATE preference_times SET start_datetime = NULL, end_datetime = NULL"));
        }
        QCOMPARE(get_minimum_preferred_start_period_by_employee_date(1, monday), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    void minimum_preferred_start_without_dated_rows_is_the_roster_start() {
        test_environment env;
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 29);
        insert_availability_range(weekly(1, 37, 68));
        // Monday has only a weekly row, so the roster start preference, 29, comes back.
        QCOMPARE(get_minimum_preferred_start_period_by_employee_date(1, monday), 29);
        // Dropping the table makes the next query fail. The function then shows the expected error
        // and returns 0.
        db::execute(QStringLiteral("DROP TABLE preference_times"));
        env.boxes().expect(
            QStringLiteral("Error: get_minimum_preferred_start_period_by_employee_date: SQL Error Returned"));
        QCOMPARE(get_minimum_preferred_start_period_by_employee_date(1, monday), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void preferred_periods_and_details_of_a_weekday() {
        test_environment env;
        insert_availability_range(weekly(3, 37, 68, QStringLiteral("09.00"), QStringLiteral("17.00")));
        insert_availability_range(weekly(3, 70, 80, QStringLiteral("17.30"), QStringLiteral("20.00")));
        // The values come from the 37-68 row, not from 70-80.
        QCOMPARE(get_preferred_start_period_by_employee_day(1, 3), 37);
        QCOMPARE(get_preferred_end_period_by_employee_day(1, 3), 68);
        // With no Thursday row, both functions give 0.
        QCOMPARE(get_preferred_start_period_by_employee_day(1, 4), 0);
        QCOMPARE(get_preferred_end_period_by_employee_day(1, 4), 0);

        preference_times_record r;
        // defined_shift_id is set before the call and is still 8 afterwards, so the details fill
        // only the other fields.
        r.defined_shift_id = 8;
        get_availability_range_details_by_employee_day(1, 3, r);
        QCOMPARE(r.employee_id, 1);
        QCOMPARE(r.day_nr, 3);
        QCOMPARE(r.start_period, 37);
        QCOMPARE(r.end_period, 68);
        QCOMPARE(r.start_time24hr, QStringLiteral("09.00"));
        QCOMPARE(r.end_time24hr, QStringLiteral("17.00"));
        QCOMPARE(r.defined_shift_id, 8);

        // With no row for employee 2 on day 5, the record still gets that employee and day,
        // periods 1 to 1, and texts 00:00 written with a colon.
        get_availability_range_details_by_employee_day(2, 5, r);
        QCOMPARE(r.employee_id, 2);
        QCOMPARE(r.day_nr, 5);
        QCOMPARE(r.start_period, 1);
        QCOMPARE(r.end_period, 1);
        QCOMPARE(r.start_time24hr, QStringLiteral("00:00"));
        QCOMPARE(r.end_time24hr, QStringLiteral("00:00"));
        QCOMPARE(r.defined_shift_id, 8);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_employee_availability_day)

} // namespace
} // namespace test_ztable_employee_availability_day_file

#include "test_ztable_employee_availability_day.moc"
