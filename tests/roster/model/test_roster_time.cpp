/*
 * Checks the roster clock arithmetic for a day split into 96 or 48 periods, where the roster day
 * may start at any period and run past midnight. It covers conversions between roster periods,
 * unwrapped actual periods, 24- and 12-hour time text, hour counts and rounded attendance times.
 * Most tests are data-driven: a _data slot lists the rows, and the matching slot fetches each row,
 * sets the day length (and the roster start where it matters) inside a fresh test_environment, and
 * compares one conversion's result. Only the unreadable-text test expects boxes.
 */
#include "app/preferences.h"
#include "platform/clock.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_time_file {
namespace {

// Sets the two inputs the wrapping conversions depend on: the periods per day, then the roster
// start given as the actual period it begins at. With 96 periods, 25 is 06:00.
void use_roster_day(int periods_per_day, int roster_start) {
    test::use_periods_per_day(periods_per_day);
    set_roster_start_time_as_actual_period(roster_start);
}

class test_roster_time : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt runs init before every test function and every data row, so each one starts from a reset
    // roster model.
    void init() { test::reset_roster_model(); }

    void roster_start_is_the_user_preference() {
        test_environment env;
        QCOMPARE(get_roster_start_time_as_actual_period(), 1); // as shipped
        // The start is written through the user preference, so both the preference key and the
        // getter read back the new value.
        set_roster_start_time_as_actual_period(25);
        QCOMPARE(get_user_preference(QStringLiteral("roster_start_time_as_actual_period")), 25);
        QCOMPARE(get_roster_start_time_as_actual_period(), 25);
        CORVANE_VERIFY_BOXES(env);
    }

    // With 96 periods and start 25, roster periods 1 to 72 fall before midnight, so roster period
    // 73 is the first after it (the wrap offset). The last roster period, 96, is actual period 96
    // + 25 - 1 = 120. With a midnight start nothing wraps and the offset is 1.
    void wrap_and_scales_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<int>("wrap_offset");
        QTest::addColumn<int>("last_actual");
        QTest::addColumn<int>("roster_period");
        QTest::addColumn<int>("actual_period"); // unwrapped actual period of roster_period
        QTest::addColumn<int>("actual_in");
        QTest::addColumn<int>("roster_out"); // roster period of actual_in
        QTest::newRow("96, midnight start") << 96 << 1 << 1 << 96 << 96 << 96 << 1 << 1;
        QTest::newRow("96, 06:00, last period") << 96 << 25 << 73 << 120 << 96 << 120 << 25 << 1;
        QTest::newRow("96, 06:00, after midnight") << 96 << 25 << 73 << 120 << 73 << 97 << 1 << 73;
        // Actual 24 lies before the 06:00 start, so it belongs to the end of the roster day:
        // roster period 96.
        QTest::newRow("96, 06:00, before the start") << 96 << 25 << 73 << 120 << 72 << 96 << 24 << 96;
        // With start 93 (23:00), roster 4 is actual 4 + 93 - 1 = 96, the last period before
        // midnight, and actual 93 maps back to roster 1.
        QTest::newRow("96, 23:00, before midnight") << 96 << 93 << 5 << 188 << 4 << 96 << 93 << 1;
        QTest::newRow("96, 23:00, after midnight") << 96 << 93 << 5 << 188 << 5 << 97 << 1 << 5;
        QTest::newRow("96, 23:00, last period") << 96 << 93 << 5 << 188 << 96 << 188 << 92 << 96;
        // With 48 periods the same arithmetic runs in half hours: start 13 is 06:00, and roster 37
        // is actual 49, the first half hour after midnight.
        QTest::newRow("48, 06:00") << 48 << 13 << 37 << 108 << 37 << 49 << 1 << 37;
        QTest::newRow("48, 06:00, last period") << 48 << 13 << 37 << 108 << 48 << 60 << 12 << 48;
        // An actual period past the roster day, 200, comes back as the last roster period, 96.
        QTest::newRow("96, 06:00, beyond the day is 96") << 96 << 25 << 73 << 120 << 1 << 25 << 200 << 96;
    }
    void wrap_and_scales() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(int, wrap_offset);
        QFETCH(int, last_actual);
        QFETCH(int, roster_period);
        QFETCH(int, actual_period);
        QFETCH(int, actual_in);
        QFETCH(int, roster_out);
        test_environment env;
        use_roster_day(periods_per_day, roster_start);
        QCOMPARE(get_roster_day_wrap_offset(), wrap_offset);
        QCOMPARE(get_last_roster_actual_period(), last_actual);
        // Roster to actual adds roster_start - 1 without wrapping, so periods after midnight
        // exceed the day length (73 becomes 97 with start 25).
        QCOMPARE(convert_roster_period_to_actual_period(roster_period), actual_period);
        QCOMPARE(convert_actual_period_to_roster_period(actual_in), roster_out);
        CORVANE_VERIFY_BOXES(env);
    }

    // end_form 0 reads the text as the start of a period and -1 as the end of one. With 96
    // periods, 09:30 starts period 9 * 4 + 2 + 1 = 39 and ends period 38, and midnight read as an
    // end is the day's last period.
    void time_text_to_actual_period_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("end_form");
        QTest::addColumn<int>("period");
        QTest::newRow("96 midnight start") << 96 << "0000" << 0 << 1;
        QTest::newRow("96 midnight end") << 96 << "0000" << -1 << 96;
        QTest::newRow("96 2400 end") << 96 << "2400" << -1 << 96;
        QTest::newRow("96 0930") << 96 << "0930" << 0 << 39;
        QTest::newRow("96 09.30") << 96 << "09.30" << 0 << 39;
        QTest::newRow("96 09:30 end") << 96 << "09:30" << -1 << 38;
        QTest::newRow("96 9.30 one-digit hour") << 96 << "9.30" << 0 << 39;
        // Minutes round to the nearest period: 09:08 goes up to 09:15 (period 38), 09:07 goes back
        // to 09:00 (period 37), and 09:53 rounds up to 10:00, period 41.
        QTest::newRow("96 0908 nearest quarter") << 96 << "0908" << 0 << 38;
        QTest::newRow("96 0907 nearest quarter") << 96 << "0907" << 0 << 37;
        QTest::newRow("96 0953 next hour") << 96 << "0953" << 0 << 41;
        QTest::newRow("96 2345") << 96 << "23.45" << 0 << 96;
        QTest::newRow("96 0600 end") << 96 << "06.00" << -1 << 24;
        // With 48 periods 09:00 is 9 * 2 + 1 = 19, and a quarter past sits halfway, which goes to
        // the later half hour (09:15 gives 09:30, period 20).
        QTest::newRow("48 0900") << 48 << "09.00" << 0 << 19;
        QTest::newRow("48 0930") << 48 << "09.30" << 0 << 20;
        QTest::newRow("48 0930 end") << 48 << "09.30" << -1 << 19;
        QTest::newRow("48 midnight end") << 48 << "00.00" << -1 << 48;
        QTest::newRow("48 0910 nearest half") << 48 << "09.10" << 0 << 19;
        QTest::newRow("48 0915 halfway goes later") << 48 << "09.15" << 0 << 20;
        QTest::newRow("48 0945 halfway goes later") << 48 << "09.45" << 0 << 21;
        QTest::newRow("48 0950") << 48 << "09.50" << 0 << 21;
    }
    void time_text_to_actual_period() {
        QFETCH(int, periods_per_day);
        QFETCH(QString, text);
        QFETCH(int, end_form);
        QFETCH(int, period);
        test_environment env;
        test::use_periods_per_day(periods_per_day);
        QCOMPARE(convert_24_hour_time_to_actual_period(text, end_form), period);
        CORVANE_VERIFY_BOXES(env);
    }

    void unreadable_time_text_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "ab.cd";
        QTest::newRow("empty") << "";
        QTest::newRow("letters in the minutes") << "09.x5";
    }
    void unreadable_time_text() {
        QFETCH(QString, text);
        test_environment env;
        use_roster_day(96, 25);
        // Each failing call shows one expected box and returns 0, which is not a period of the
        // day.
        env.boxes().expect(QStringLiteral("Error: convert_24_hour_time_to_actual_period:Type mismatch"));
        QCOMPARE(convert_24_hour_time_to_actual_period(text, 0), 0);
        // The roster form stays 0 too: it does not turn the failure into a period of the day.
        env.boxes().expect(QStringLiteral("Error: convert_24_hour_time_to_actual_period:Type mismatch"));
        QCOMPARE(convert_24_hour_time_to_roster_period(text, 0), 0);
        // The box shown for the failure is styled as critical.
        QVERIFY(env.boxes().shown().first().style & mb_critical);
        CORVANE_VERIFY_BOXES(env);
    }

    // The text becomes an actual period and then a roster period. With start 25, 05:45 is actual
    // 24, which is roster 96. 06:00 as an end also closes actual 24, so it gives 96 as well.
    void time_text_to_roster_period_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("end_form");
        QTest::addColumn<int>("period");
        QTest::newRow("midnight start, 0000 end") << 96 << 1 << "00.00" << -1 << 96;
        QTest::newRow("midnight start, 0930") << 96 << 1 << "09.30" << 0 << 39;
        QTest::newRow("06:00 start, 0600") << 96 << 25 << "06.00" << 0 << 1;
        QTest::newRow("06:00 start, 0545") << 96 << 25 << "05.45" << 0 << 96;
        QTest::newRow("06:00 start, 0600 end") << 96 << 25 << "06.00" << -1 << 96;
        // Midnight as a start is actual 1, which with start 25 is roster 73, the wrap offset.
        QTest::newRow("06:00 start, midnight") << 96 << 25 << "00.00" << 0 << 73;
        QTest::newRow("23:00 start, 2300") << 96 << 93 << "23.00" << 0 << 1;
        QTest::newRow("23:00 start, 2300 end") << 96 << 93 << "23.00" << -1 << 96;
        QTest::newRow("23:00 start, midnight") << 96 << 93 << "00.00" << 0 << 5;
        QTest::newRow("23:00 start, 2345") << 96 << 93 << "23.45" << 0 << 4;
        QTest::newRow("48, 06:00 start, 0600") << 48 << 13 << "06.00" << 0 << 1;
        QTest::newRow("48, 06:00 start, midnight") << 48 << 13 << "00.00" << 0 << 37;
        QTest::newRow("48, 06:00 start, 0530") << 48 << 13 << "05.30" << 0 << 48;
    }
    void time_text_to_roster_period() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(QString, text);
        QFETCH(int, end_form);
        QFETCH(int, period);
        test_environment env;
        use_roster_day(periods_per_day, roster_start);
        QCOMPARE(convert_24_hour_time_to_roster_period(text, end_form), period);
        CORVANE_VERIFY_BOXES(env);
    }

    // The reverse direction adds the roster start to the roster period and formats the clock time
    // with the given separator; end_form -1 gives the time the period ends.
    void roster_period_to_time_text_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("end_form");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight start, first") << 96 << 1 << 1 << 0 << "."
                                               << "00.00";
        QTest::newRow("midnight start, last end") << 96 << 1 << 96 << -1 << "."
                                                  << "00.00";
        QTest::newRow("midnight start, last start") << 96 << 1 << 96 << 0 << "."
                                                    << "23.45";
        QTest::newRow("06:00 start, first") << 96 << 25 << 1 << 0 << "."
                                            << "06.00";
        QTest::newRow("06:00 start, 72") << 96 << 25 << 72 << 0 << "."
                                         << "23.45";
        // Roster 73 is actual 97, and its text wraps back to 00.00.
        QTest::newRow("06:00 start, 73") << 96 << 25 << 73 << 0 << "."
                                         << "00.00";
        // The last roster period ends at actual 120, shown as 06.00, the start of the next roster
        // day.
        QTest::newRow("06:00 start, last end") << 96 << 25 << 96 << -1 << "."
                                               << "06.00";
        QTest::newRow("23:00 start, 4 end, colon") << 96 << 93 << 4 << -1 << ":"
                                                   << "00:00";
        QTest::newRow("23:00 start, 5") << 96 << 93 << 5 << 0 << "."
                                        << "00.00";
        QTest::newRow("23:00 start, first") << 96 << 93 << 1 << 0 << "."
                                            << "23.00";
        QTest::newRow("48 period 19") << 48 << 1 << 19 << 0 << "."
                                      << "09.00";
        QTest::newRow("48 period 19 end") << 48 << 1 << 19 << -1 << "."
                                          << "09.30";
        QTest::newRow("48, 06:00 start, first") << 48 << 13 << 1 << 0 << "."
                                                << "06.00";
        QTest::newRow("48, 06:00 start, 36") << 48 << 13 << 36 << 0 << "."
                                             << "23.30";
        QTest::newRow("48, 06:00 start, last end") << 48 << 13 << 48 << -1 << ":"
                                                   << "06:00";
    }
    void roster_period_to_time_text() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(int, period);
        QFETCH(int, end_form);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        test_environment env;
        use_roster_day(periods_per_day, roster_start);
        QCOMPARE(convert_roster_period_to_24_hour_time(period, end_form, separator), text);
        CORVANE_VERIFY_BOXES(env);
    }

    void actual_period_to_time_text() {
        test_environment env;
        test::use_periods_per_day(96);
        QCOMPARE(convert_actual_period_to_24_hour_time(1, 0), QStringLiteral("00.00"));
        QCOMPARE(convert_actual_period_to_24_hour_time(39, 0), QStringLiteral("09.30"));
        // As an end, period 39 gives 09:45, one period later than its start time of 09:30.
        QCOMPARE(convert_actual_period_to_24_hour_time(39, -1, QStringLiteral(":")), QStringLiteral("09:45"));
        // Unwrapped periods past midnight give the clock time.
        QCOMPARE(convert_actual_period_to_24_hour_time(120, -1), QStringLiteral("06.00"));
        // Period 192 is twice 96; as a start it shows 23.45, the same clock time as period 96.
        QCOMPARE(convert_actual_period_to_24_hour_time(192, 0), QStringLiteral("23.45"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Twelve-hour text drops the minutes on the hour and writes them after a dot otherwise.
    // Midnight shows as 0am and noon as 12pm, and the end of the last period is midnight again, so
    // 0am.
    void twelve_hour_text_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("end_form");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << 96 << 1 << 0 << "0am";
        QTest::newRow("0.15am") << 96 << 2 << 0 << "0.15am";
        QTest::newRow("9am") << 96 << 37 << 0 << "9am";
        QTest::newRow("noon") << 96 << 49 << 0 << "12pm";
        QTest::newRow("12.15pm") << 96 << 50 << 0 << "12.15pm";
        QTest::newRow("12.30pm") << 96 << 51 << 0 << "12.30pm";
        QTest::newRow("12.45pm") << 96 << 52 << 0 << "12.45pm";
        QTest::newRow("1.30pm") << 96 << 55 << 0 << "1.30pm";
        QTest::newRow("11.45pm") << 96 << 96 << 0 << "11.45pm";
        QTest::newRow("end of the day") << 96 << 96 << -1 << "0am";
        QTest::newRow("unwrapped 6am") << 96 << 120 << -1 << "6am";
        QTest::newRow("48: 9am") << 48 << 19 << 0 << "9am";
        QTest::newRow("48: 9.30am end") << 48 << 19 << -1 << "9.30am";
        QTest::newRow("48: 12.30pm") << 48 << 26 << 0 << "12.30pm";
        QTest::newRow("48: end of the day") << 48 << 48 << -1 << "0am";
    }
    void twelve_hour_text() {
        QFETCH(int, periods_per_day);
        QFETCH(int, period);
        QFETCH(int, end_form);
        QFETCH(QString, text);
        test_environment env;
        test::use_periods_per_day(periods_per_day);
        QCOMPARE(convert_actual_period_to_12_hour_time(period, end_form), text);
        CORVANE_VERIFY_BOXES(env);
    }

    // period + offset - 1 gives the actual period, which wraps past the day. For example, 90 + 10
    // - 1 = 99 becomes 99 - 96 = 3, shown as 0.30am, while 90 + 7 - 1 = 96 is the last quarter,
    // 11.45pm. With 48 periods, 10 + 10 - 1 = 19 is 9am.
    void twelve_hour_text_with_offset_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::newRow("96 within the day") << 96 << 40 << 10 << "12pm";
        QTest::newRow("96 past the end wraps") << 96 << 90 << 10 << "0.30am";
        QTest::newRow("96 last period") << 96 << 90 << 7 << "11.45pm";
        QTest::newRow("48 past the end wraps") << 48 << 40 << 10 << "0am";
        QTest::newRow("48 within the day") << 48 << 10 << 10 << "9am";
    }
    void twelve_hour_text_with_offset() {
        QFETCH(int, periods_per_day);
        QFETCH(int, period);
        QFETCH(int, offset);
        QFETCH(QString, text);
        test_environment env;
        test::use_periods_per_day(periods_per_day);
        QCOMPARE(convert_roster_period_offset_to_12_hour_time(period, offset, 0), text);
        CORVANE_VERIFY_BOXES(env);
    }

    // The count is divided by the periods per hour and printed without trailing zeros: 6 quarter
    // hours is 1.5, and 1 quarter hour is 0.25.
    void period_count_as_hours_data() {
        QTest::addColumn<int>("periods_per_hour");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("6 quarter hours") << 4 << 6 << "1.5";
        QTest::newRow("8 quarter hours") << 4 << 8 << "2";
        QTest::newRow("1 quarter hour") << 4 << 1 << "0.25";
        QTest::newRow("3 half hours") << 2 << 3 << "1.5";
        QTest::newRow("none") << 4 << 0 << "0";
    }
    void period_count_as_hours() {
        QFETCH(int, periods_per_hour);
        QFETCH(int, count);
        QFETCH(QString, text);
        current_week().periods.per_hour = periods_per_hour;
        QCOMPARE(convert_period_count_to_hours_text(count), text);
    }

    // The pivot is how many minutes into a period a time must be to round up to the next period;
    // below it, the time rounds down. With quarter hours and pivot 7, 9:06 becomes 9:00 and 9:07
    // becomes 9:15.
    void attendance_time_to_period_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("pivot");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QDateTime>("rounded");
        QTest::newRow("9:06 down") << 96 << 7 << make_datetime(2026, 12, 7, 9, 6)
                                   << make_datetime(2026, 12, 7, 9, 0);
        QTest::newRow("9:07 up") << 96 << 7 << make_datetime(2026, 12, 7, 9, 7)
                                 << make_datetime(2026, 12, 7, 9, 15);
        QTest::newRow("9:59 next hour")
            << 96 << 7 << make_datetime(2026, 12, 7, 9, 59) << make_datetime(2026, 12, 7, 10, 0);
        QTest::newRow("9:22 up") << 96 << 7 << make_datetime(2026, 12, 7, 9, 22)
                                 << make_datetime(2026, 12, 7, 9, 30);
        // Seconds play no part: 9:06:59 still rounds down.
        QTest::newRow("seconds ignored")
            << 96 << 7 << make_datetime(2026, 12, 7, 9, 6, 59) << make_datetime(2026, 12, 7, 9, 0);
        // Rounding up past 23:45 carries into midnight of the next date.
        QTest::newRow("23:58 next date")
            << 96 << 7 << make_datetime(2026, 12, 7, 23, 58) << make_datetime(2026, 12, 8, 0, 0);
        QTest::newRow("pivot 2") << 96 << 2 << make_datetime(2026, 12, 7, 9, 2)
                                 << make_datetime(2026, 12, 7, 9, 15);
        QTest::newRow("pivot 2, 9:01")
            << 96 << 2 << make_datetime(2026, 12, 7, 9, 1) << make_datetime(2026, 12, 7, 9, 0);
        // Half hours: the pivot counts in proportion (7 of 15 minutes is 14 of 30).
        QTest::newRow("48: 9:13 down")
            << 48 << 7 << make_datetime(2026, 12, 7, 9, 13) << make_datetime(2026, 12, 7, 9, 0);
        QTest::newRow("48: 9:14 up") << 48 << 7 << make_datetime(2026, 12, 7, 9, 14)
                                     << make_datetime(2026, 12, 7, 9, 30);
        QTest::newRow("48: 9:20 up") << 48 << 7 << make_datetime(2026, 12, 7, 9, 20)
                                     << make_datetime(2026, 12, 7, 9, 30);
        QTest::newRow("48: 9:43 down")
            << 48 << 7 << make_datetime(2026, 12, 7, 9, 43) << make_datetime(2026, 12, 7, 9, 30);
        // 9:44 is 14 minutes past 9:30, which reaches the scaled pivot, so it rounds up to 10:00.
        QTest::newRow("48: 9:44 next hour")
            << 48 << 7 << make_datetime(2026, 12, 7, 9, 44) << make_datetime(2026, 12, 7, 10, 0);
    }
    void attendance_time_to_period() {
        QFETCH(int, periods_per_day);
        QFETCH(int, pivot);
        QFETCH(QDateTime, time);
        QFETCH(QDateTime, rounded);
        test_environment env;
        test::use_periods_per_day(periods_per_day);
        // The rounding reads its pivot from the user preference stored under this key.
        update_user_preference(QStringLiteral("Pivot_Time_For_T&A"), pivot);
        QCOMPARE(round_ta_datetime_to_period(time), rounded);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_time)

} // namespace
} // namespace test_roster_time_file

#include "test_roster_time.moc"
