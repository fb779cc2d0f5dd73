/*
 * Tests reading and displaying an employee's availability. read_availability_ranges returns
 * weekly, dated or defined-shift ranges with their own row ids. availability_range_time_texts
 * formats a range's start and end for each time format. The hour ruler, the drag-bar column width
 * and drag_bar_cells_of place ranges on a grid that starts at the roster start period. use_day
 * sets the period layout in both the preferences and the shared week, and cleanup restores the
 * week after each test.
 */
#include "app/preferences.h"
#include "maintenance/employee_availability.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "employee_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_employee_availability_file {
namespace {

// Sets the stored period count and roster start and the same count on the shared week; per_hour is
// per_day / 24, so 96 gives quarter hours and 48 half hours.
void use_day(int periods_per_day, int roster_start) {
    update_user_preference(QStringLiteral("roster_period_count"), periods_per_day);
    update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), roster_start);
    current_week().periods.per_day = periods_per_day;
    current_week().periods.per_hour = periods_per_day / 24;
}

// Formats each range as start-end followed by its abbreviation, joined by commas; a range with no
// abbreviation leaves a trailing space, as in "33-64 ".
QString times_of(const QList<availability_range>& ranges) {
    QStringList texts;
    for (const availability_range& r : ranges)
        texts << QStringLiteral("%1-%2 %3")
                     .arg(r.range.start_period)
                     .arg(r.range.end_period)
                     .arg(r.range.abbreviation);
    return texts.join(u',');
}

class test_employee_availability : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function so a changed period count on the shared week does not reach
    // the next test; the stored preferences are not reset here.
    void cleanup() { use_periods_back(); }

    void each_grid_reads_its_own_kind() {
        test_environment env;
        test::fill_employee_fixture();
        use_day(96, 1);
        const QDate wednesday(2026, 12, 9);
        // Weekly and dated rows of Wednesday share the texts 08.00 to 16.00.
        const QList<availability_range> weekly = read_availability_ranges(2, weekly_ranges, 3);
        QCOMPARE(times_of(weekly), QStringLiteral("33-64 ,69-80 "));
        QCOMPARE(times_of(read_availability_ranges(2, dated_ranges, 0, wednesday)), QStringLiteral("33-64 "));
        // Defined-shift ranges carry their abbreviation, here E for periods 25 to 48, which is
        // 06.00 to 12.00.
        QCOMPARE(times_of(read_availability_ranges(2, defined_shift_ranges, 0, wednesday)),
                 QStringLiteral("25-48 E"));
        // A dated range belongs to one date, so the same weekday a week later has none.
        QVERIFY(read_availability_ranges(2, dated_ranges, 0, wednesday.addDays(7)).isEmpty());
        // Each range knows its own row, so a command on the weekly range leaves the dated one alone.
        const QList<availability_range> dated = read_availability_ranges(2, dated_ranges, 0, wednesday);
        QVERIFY(weekly[0].rowid != dated[0].rowid);
        // Weekly ranges carry the date 2005-01-01, while dated ones also carry their weekday
        // number 3.
        QCOMPARE(weekly[0].range.date, QDate(2005, 1, 1));
        QCOMPARE(dated[0].range.day_nr, 3);
        CORVANE_VERIFY_BOXES(env);
    }

    void time_texts() {
        test_environment env;
        use_day(96, 1);
        preference_times_record r;
        r.start_period = 37; // 09.00
        r.end_period = 54;   // to 13.30
        // Format 1 gives 24-hour texts with a dot. The end text is the end of the last period, 54
        // / 4 = 13.5 hours, giving 13.30, not the period's start.
        QCOMPARE(availability_range_time_texts(r, 1),
                 (QStringList{QStringLiteral("09.00"), QStringLiteral("13.30")}));
        // Format 2 drops zero minutes and leading zeros and adds am or pm.
        QCOMPARE(availability_range_time_texts(r, 2),
                 (QStringList{QStringLiteral("9am"), QStringLiteral("1.30pm")}));
        // Format 0 gives a pair of empty texts.
        QCOMPARE(availability_range_time_texts(r, 0), (QStringList{QString(), QString()}));
    }

    void ruler_and_bar_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<QString>("first_hours");
        QTest::addColumn<int>("bar_column_width");
        QTest::addColumn<int>("last_cell");
        // Start 25 at 96 periods is (25 - 1) / 4 = 6 hours, and start 13 at 48 periods is (13 - 1)
        // / 2 = 6 hours, so both rulers open at 06. 71 * 4 and 142 * 2 both equal 284.
        QTest::newRow("quarter hours from 06:00") << 96 << 25 << QStringLiteral("06,07") << 71 << 95;
        QTest::newRow("half hours from 06:00") << 48 << 13 << QStringLiteral("06,07") << 142 << 47;
        QTest::newRow("quarter hours from midnight") << 96 << 1 << QStringLiteral("00,01") << 71 << 95;
    }
    void ruler_and_bar() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(QString, first_hours);
        QFETCH(int, bar_column_width);
        QFETCH(int, last_cell);
        test_environment env;
        use_day(periods_per_day, roster_start);
        const QStringList hours = hour_ruler_texts();
        QCOMPARE(hours.size(), 24);
        QCOMPARE(hours.mid(0, 2).join(u','), first_hours);
        // A bar column is a whole fraction of an hour column, so bars stay under their hours.
        QCOMPARE(drag_bar_column_width(periods_per_day), bar_column_width);
        QCOMPARE(drag_bar_column_width(periods_per_day) * (periods_per_day / 24), hour_ruler_column_width);
        // A whole-day range from the roster start to the same time shades every cell.
        preference_times_record whole_day;
        whole_day.start_time24hr = hours[0] + QStringLiteral(".00");
        whole_day.start_period = roster_start;
        // The end is the period before the start, wrapping to the last period when the start is 1,
        // so the range spans one full day.
        whole_day.end_period = roster_start - 1 == 0 ? periods_per_day : roster_start - 1;
        const drag_bar_cells cells = drag_bar_cells_of(whole_day);
        // The cells run from 0 to periods_per_day - 1, whichever period the day starts at.
        QCOMPARE(cells.first, 0);
        QCOMPARE(cells.last, last_cell);
    }

private:
    static void use_periods_back() {
        current_week().periods.per_day = 96;
        current_week().periods.per_hour = 4;
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_availability)

} // namespace
} // namespace test_employee_availability_file

#include "test_employee_availability.moc"
