// Adding, deleting and stepping availability ranges: where a new range goes in the roster day,
// the no-room case, the bounds of a step, and that each command touches its own row only.
#include "app/preferences.h"
#include "maintenance/availability_range_edit.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "employee_fixture.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::test_environment;

namespace test_availability_range_edit_file {
namespace {

// Writes the day length both to the stored preferences and to current_week(), so the two agree.
// per_hour is an integer division: 96 gives 4 and 48 gives 2. At 96 periods starting at 25, the
// roster day runs 06:00 to 06:00 and spans periods 25 to 120.
void use_day(int periods_per_day, int roster_start) {
    update_user_preference(QStringLiteral("roster_period_count"), periods_per_day);
    update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), roster_start);
    current_week().periods.per_day = periods_per_day;
    current_week().periods.per_hour = periods_per_day / 24;
}

// An employee of its own (id 9) with the given weekly ranges on Tuesday, as stored periods and texts.
void give_tuesday(const QList<std::pair<QString, QString>>& texts) {
    // Only day_nr 2 and the time texts are written, with no start_period, end_period or
    // date-times, so these tests cover rows that have texts alone.
    for (const auto& [start, end] : texts)
        test::run(
            QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_time24hr, end_time24hr, "
                           "use_date, \"date\", use_defined_shift, defined_shift_id) VALUES (9, 2, '%1', "
                           "'%2', 0, '2005-01-01 00:00:00', 0, 0)")
                .arg(start, end));
}

// Lists matching rows in start_period order as 'start-end starttext-endtext startdt/enddt', joined
// by '; '. The condition is pasted into the SQL as it stands, so callers pass a whole expression
// such as '1 = 1'.
QString stored_ranges(const QString& condition) {
    db::query q(
        QStringLiteral("SELECT start_period, end_period, start_time24hr, end_time24hr, start_datetime, "
                       "end_datetime FROM preference_times WHERE %1 ORDER BY start_period")
            .arg(condition));
    q.exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1-%2 %3-%4 %5/%6")
                    .arg(q.integer(0))
                    .arg(q.integer(1))
                    .arg(q.text(2), q.text(3), q.text(4), q.text(5));
    return rows.join(QStringLiteral("; "));
}

// Builds a compact comma-separated 'start-end' list, in the order the ranges arrive.
QString periods_of(const QList<availability_range>& ranges) {
    QStringList texts;
    for (const availability_range& r : ranges)
        texts << QStringLiteral("%1-%2").arg(r.range.start_period).arg(r.range.end_period);
    return texts.join(u',');
}

class test_availability_range_edit : public QObject {
    Q_OBJECT
private slots:
    // Qt calls this after each test function. It puts the shared current_week() back to 96
    // periods, 4 an hour, because use_day changes it.
    void cleanup() {
        current_week().periods.per_day = 96;
        current_week().periods.per_hour = 4;
    }

    // In the row names, F and L are the first and last periods of the roster day.
    void weekly_add_finds_the_free_end_of_the_day_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<QStringList>("existing"); // start and end texts, pairs
        QTest::addColumn<QString>("added");        // stored periods and texts of the new row, or "" for none
        QTest::addColumn<bool>("no_room");

        QTest::newRow("none: the whole day") << 96 << 25 << QStringList{} << "25-120 06.00-06.00" << false;
        // 06.00-12.00 covers 25-48, so the new row takes 49 up to L.
        QTest::newRow("after a range that stops short of L")
            << 96 << 25 << QStringList{"06.00", "12.00"} << "49-120 12.00-06.00" << false;
        // 08.00 is period 33, which leaves 25-32 free at the start of the day.
        QTest::newRow("before a range that starts after F and ends at L")
            << 96 << 25 << QStringList{"08.00", "06.00"} << "25-32 06.00-08.00" << false;
        QTest::newRow("the whole day taken") << 96 << 25 << QStringList{"06.00", "06.00"} << "" << true;
        // Starting at period 1, the day spans 1 to 96; 00.00-23.45 fills 1 to 95, leaving period
        // 96, 23.45 to 00.00.
        QTest::newRow("one period left at the end")
            << 96 << 1 << QStringList{"00.00", "23.45"} << "96-96 23.45-00.00" << false;
        // Half-hour periods from 06:00 give F = 13 and L = 60. 06.30 is period 14, so only period
        // 13 is free.
        QTest::newRow("48 periods, one period left at the start")
            << 48 << 13 << QStringList{"06.30", "06.00"} << "13-13 06.00-06.30" << false;
        QTest::newRow("48 periods, none") << 48 << 13 << QStringList{} << "13-60 06.00-06.00" << false;
    }

    void weekly_add_finds_the_free_end_of_the_day() {
        QFETCH(int, periods);
        QFETCH(int, roster_start);
        QFETCH(QStringList, existing);
        QFETCH(QString, added);
        QFETCH(bool, no_room);
        test_environment env;
        use_day(periods, roster_start);
        QList<std::pair<QString, QString>> pairs;
        // The list holds start and end texts alternately; an odd final entry is dropped.
        for (int i = 0; i + 1 < existing.size(); i += 2)
            pairs.append({existing[i], existing[i + 1]});
        give_tuesday(pairs);
        // Counts rows before the add, so the no-room case can show that nothing was written.
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM preference_times"));
        const range_add_outcome outcome = add_weekly_availability_range(9, 2);
        // Checks both directions: a full day must report no_room, and every other row must not.
        QCOMPARE(outcome == range_add_outcome::no_room, no_room);
        if (added.isEmpty()) {
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM preference_times")), before);
        } else {
            QCOMPARE(outcome, range_add_outcome::added);
            // give_tuesday's inserts set no start_period, so this filter picks out the row the add
            // wrote.
            const QString row = stored_ranges(QStringLiteral("start_period IS NOT NULL"));
            // Keeps the first two fields, periods and texts, and drops the date-times.
            QCOMPARE(row.section(u' ', 0, 1), added);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    void added_rows_carry_their_times_as_date_times() {
        test_environment env;
        use_day(96, 25);
        // Employee 9 has no other rows, so the whole roster day of the date is free.
        QCOMPARE(add_dated_availability_range(9, QDate(2026, 12, 8)), range_add_outcome::added);
        // The whole roster day of the date: its finish falls on the next date.
        QCOMPARE(stored_ranges(QStringLiteral("use_date = 1")),
                 QStringLiteral("25-120 06.00-06.00 2026-12-08 06:00:00/2026-12-09 06:00:00"));
        CORVANE_VERIFY_BOXES(env);
    }

    void dated_add_looks_at_the_date_alone() {
        test_environment env;
        test::fill_employee_fixture();
        use_day(96, 1);
        const QDate wednesday(2026, 12, 9);
        // Bob's weekly Wednesday reaches 20.00 and a defined shift covers the morning: neither counts
        // against the date's own range of 08.00 to 16.00.
        QCOMPARE(add_dated_availability_range(2, wednesday), range_add_outcome::added);
        // dated_ranges leaves out the defined-shift row 25-48 held on the same date.
        QCOMPARE(periods_of(read_availability_ranges(2, dated_ranges, 0, wednesday)),
                 QStringLiteral("33-64,65-96"));
        QCOMPARE(add_dated_availability_range(2, wednesday), range_add_outcome::added);
        QCOMPARE(periods_of(read_availability_ranges(2, dated_ranges, 0, wednesday)),
                 QStringLiteral("1-32,33-64,65-96"));
        QCOMPARE(add_dated_availability_range(2, wednesday), range_add_outcome::no_room);
        // The weekly rows were not touched.
        QCOMPARE(periods_of(read_availability_ranges(2, weekly_ranges, 3)), QStringLiteral("33-64,69-80"));
        CORVANE_VERIFY_BOXES(env);
    }

    void steps_stay_in_the_day_and_clear_of_other_ranges_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("side"); // 0 start, 1 finish
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("result"); // periods after the key, "" when refused

        // Roster day from 06:00 at 96 periods: F = 25, L = 120; a neighbour from 14.00 to 16.00.
        QTest::newRow("finish up") << "08.00"
                                   << "12.00" << 1 << true << "33-49";
        // 08.00-14.00 is 33-56 and the neighbour starts at 57, so the finish cannot move up.
        QTest::newRow("finish up into the neighbour") << "08.00"
                                                      << "14.00" << 1 << true << "";
        QTest::newRow("finish down") << "08.00"
                                     << "12.00" << 1 << false << "33-47";
        // 06.00 is period 25, which is F itself, so there is no earlier period to step to.
        QTest::newRow("start down at F") << "06.00"
                                         << "12.00" << 0 << false << "";
        QTest::newRow("start down") << "08.00"
                                    << "12.00" << 0 << false << "32-48";
        QTest::newRow("start up") << "08.00"
                                  << "12.00" << 0 << true << "34-48";
        // 17.00-06.00 is 69-120; the finish already sits on L.
        QTest::newRow("finish up at L") << "17.00"
                                        << "06.00" << 1 << true << "";
        // Stepping down from L gives 119; the range still ends after midnight on the clock.
        QTest::newRow("finish down past midnight") << "17.00"
                                                   << "06.00" << 1 << false << "69-119";
        // 08.00-08.15 is the single period 33; moving the start to 34 would put it after the
        // finish.
        QTest::newRow("one period: start up passes the finish") << "08.00"
                                                                << "08.15" << 0 << true << "";
        QTest::newRow("one period: finish down passes the start") << "08.00"
                                                                  << "08.15" << 1 << false << "";
    }

    void steps_stay_in_the_day_and_clear_of_other_ranges() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, side);
        QFETCH(bool, later);
        QFETCH(QString, result);
        test_environment env;
        use_day(96, 25);
        // The neighbour, 14.00-16.00, is periods 57 to 64.
        give_tuesday({{start, end}, {QStringLiteral("14.00"), QStringLiteral("16.00")}});
        QList<availability_range> ranges = read_availability_ranges(9, weekly_ranges, 2);
        // The read order is not assumed, so the range under test is found by its start text.
        const int index = ranges[0].range.start_time24hr == start ? 0 : 1;
        // Takes a snapshot of every row, used to show that a refused step writes nothing.
        const QString before = stored_ranges(QStringLiteral("1 = 1"));
        const bool stepped =
            step_availability_range(ranges, index, side == 0 ? range_side::start : range_side::finish, later);
        QCOMPARE(stepped, !result.isEmpty());
        if (!stepped) {
            QCOMPARE(stored_ranges(QStringLiteral("1 = 1")), before);
            return;
        }
        // The step updates the in-memory list as well as the table.
        QCOMPARE(
            QStringLiteral("%1-%2").arg(ranges[index].range.start_period).arg(ranges[index].range.end_period),
            result);
        // The stored row follows, texts and periods alike, and reads back as stepped.
        const QList<availability_range> again = read_availability_ranges(9, weekly_ranges, 2);
        // Rows are matched by rowid, because the step may change the order in which they read
        // back.
        const int stored_index = again[0].rowid == ranges[index].rowid ? 0 : 1;
        QCOMPARE(again[stored_index].range.start_time24hr, ranges[index].range.start_time24hr);
        QCOMPARE(again[stored_index].range.end_time24hr, ranges[index].range.end_time24hr);
        // Exactly one row holds the stepped periods and a start_datetime, so the step wrote
        // periods and date-times into a row that had only texts before.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM preference_times WHERE start_period = %1 AND "
                                      "end_period = %2 AND start_datetime IS NOT NULL")
                           .arg(result.section(u'-', 0, 0), result.section(u'-', 1, 1))),
                 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_command_touches_its_own_row_only() {
        test_environment env;
        test::fill_employee_fixture();
        use_day(96, 1);
        // The weekly and the dated Wednesday range share their texts.
        QList<availability_range> weekly = read_availability_ranges(2, weekly_ranges, 3);
        // Moves the weekly 33-64 finish up to 65. The dated row with the same texts must stay at
        // 33-64, so the write is tied to the row, not to its texts.
        QVERIFY(step_availability_range(weekly, 0, range_side::finish, true));
        QCOMPARE(periods_of(read_availability_ranges(2, dated_ranges, 0, QDate(2026, 12, 9))),
                 QStringLiteral("33-64"));
        // Deleting the weekly row likewise leaves its dated twin and the weekly 69-80 alone.
        delete_availability_range_row(weekly[0].rowid);
        QCOMPARE(periods_of(read_availability_ranges(2, weekly_ranges, 3)), QStringLiteral("69-80"));
        QCOMPARE(periods_of(read_availability_ranges(2, dated_ranges, 0, QDate(2026, 12, 9))),
                 QStringLiteral("33-64"));
        CORVANE_VERIFY_BOXES(env);
    }

    void defined_shifts_offered_until_used_on_the_date() {
        test_environment env;
        test::fill_employee_fixture();
        use_day(96, 1);
        // Adds a second shift, Day, covering periods 37-68, 09.00-17.00.
        test::run(
            QStringLiteral("INSERT INTO defined_shift (defined_shift_id, defined_shift_name, abbreviation, "
                           "start_period, start_time24hr, end_period, end_time24hr) "
                           "VALUES (2, 'Day', 'D', 37, '09.00', 68, '17.00')"));
        const QDate wednesday(2026, 12, 9);
        // Early (1) is already in Bob's dated row for this Wednesday, so only Day is offered; on
        // the Thursday both shifts are offered.
        QCOMPARE(read_available_defined_shifts(2, wednesday).size(), 1); // Early is in use
        QCOMPARE(read_available_defined_shifts(2, wednesday).first().text, QStringLiteral("Day"));
        QCOMPARE(read_available_defined_shifts(2, wednesday.addDays(1)).size(), 2);
        add_defined_shift_availability_range(2, wednesday, 2);
        // Once Day is added for Wednesday, both shifts are in use, so none is offered.
        QVERIFY(read_available_defined_shifts(2, wednesday).isEmpty());
        const QList<availability_range> shifts =
            read_availability_ranges(2, defined_shift_ranges, 0, wednesday);
        // Defined-shift ranges may overlap: 25-48 and 37-68 both stand.
        QCOMPARE(periods_of(shifts), QStringLiteral("25-48,37-68"));
        QCOMPARE(shifts[1].range.abbreviation, QStringLiteral("D"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_availability_range_edit)

} // namespace
} // namespace test_availability_range_edit_file

#include "test_availability_range_edit.moc"
