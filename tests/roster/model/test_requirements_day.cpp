/*
 * Exercises the day-level requirement functions against the shared roster model: required shifts
 * being added, reset, cleared, recalculated and exchanged, staff requirements set per slot or per
 * slot range under the workforce_requirements_by preference, allocated tallies copied into
 * requirement rows, the day's unsaved-change flag, and the count of employees on duty in a half
 * hour. init resets the model before each test, so each test builds its own day through the test::
 * helpers and reads the results back through current_week(). Throughout, the period flags hold -1
 * for cover or requirement met and 0 for not met, as the assertions show. Tests that change
 * preferences build a test_environment first, and those ending in CORVANE_VERIFY_BOXES also check
 * the message boxes it recorded.
 */
#include "app/preferences.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_requirements_day_file {
namespace {

// Builds a required shift covering start..end inclusive with the given staff; the start time is a
// fixed text that the first test checks survives the add.
required_shift_record shift(int sequence, int start, int end, int staff) {
    required_shift_record s;
    s.schedule_sequence_nr = sequence;
    s.start_period = start;
    s.end_period = end;
    s.required_staff_count = staff;
    s.start_time24hr = QStringLiteral("08.00");
    return s;
}

// Builds a requirement row with only location, class and job description set; the tests read its
// period columns as 0 until something writes them.
workforce_requirement_record requirement_row(int location_id, int class_id, int job_description_id) {
    workforce_requirement_record row;
    row[wr_location_id] = location_id;
    row[wr_class_id] = class_id;
    row[wr_job_description_id] = job_description_id;
    return row;
}

// Returns a reference into the current week, so tests can both read a period's figures and preset
// them by hand.
roster_period_record& period(int day, int p) {
    return current_week().data.days[day].periods[p];
}

class test_requirements_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test starts from a freshly reset model, so days set up by one test never leak into the
    // next.
    void init() { test::reset_roster_model(); }

    // Shift 33..64 with 2 staff against a requirement of 1: every period inside gets 2 and is
    // flagged met (-1), while neighbours 32 and 65 and the day's ends get 0.
    void adding_a_shift_covers_only_its_periods() {
        test::require(2, 1, 96, 1, 0);
        add_day_required_shift(2, shift(1, 33, 64, 2));
        const roster_day_record& d = current_week().data.days[2];
        // An upper bound of 1 means the shift is the only entry and sits at index 1.
        QCOMPARE(d.required_shifts.upper_bound(), 1);
        QCOMPARE(d.required_shifts[1].start_time24hr, QStringLiteral("08.00"));
        for (int p = 33; p <= 64; ++p) {
            QCOMPARE(period(2, p).required_shift_staff, 2);
            QCOMPARE(period(2, p).shift_cover_met, -1);
        }
        for (int p : {1, 32, 65, 96}) {
            QCOMPARE(period(2, p).required_shift_staff, 0);
            // Untouched: still as initialise_day left it.
            QCOMPARE(period(2, p).shift_cover_met, -1);
        }
    }

    // With a requirement of 3 everywhere, shifts of 1 on 10..12 and 12..14 give period 12 only 2,
    // still 0 (not met); a third one-period shift of 1 on 12 brings it to 3 and flips the flag to
    // -1.
    void shift_short_of_the_requirement_is_not_cover() {
        test::require(2, 1, 96, 3, 0);
        add_day_required_shift(2, shift(1, 10, 12, 1));
        add_day_required_shift(2, shift(2, 12, 14, 1));
        QCOMPARE(period(2, 10).shift_cover_met, 0);
        QCOMPARE(period(2, 12).required_shift_staff, 2);
        QCOMPARE(period(2, 12).shift_cover_met, 0);
        add_day_required_shift(2, shift(3, 12, 12, 1));
        QCOMPARE(period(2, 12).required_shift_staff, 3);
        QCOMPARE(period(2, 12).shift_cover_met, -1);
    }

    // Requirement 2 on periods 5..8 only: after the reset every shift staff figure is 0, so 5..8
    // fall short (0) while the periods needing nobody count as met (-1).
    void reset_counts_covered_only_where_nobody_is_required() {
        test::require(1, 5, 8, 2, 0);
        add_day_required_shift(1, shift(1, 1, 20, 2));
        reset_day_required_shift_staff(1);
        for (int p = 1; p <= 96; ++p) {
            QCOMPARE(period(1, p).required_shift_staff, 0);
            QCOMPARE(period(1, p).shift_cover_met, (p >= 5 && p <= 8) ? 0 : -1);
        }
        // The list itself is not touched by the reset.
        QCOMPARE(current_week().data.days[1].required_shifts.upper_bound(), 1);
    }

    // A recalculation over the emptied list zeroes every staff figure but leaves the cover flags
    // as they were: period 25 keeps the -1 from shift 20..30, and period 50 keeps the 0 set by
    // hand.
    void recalculate_after_clear_leaves_cover_flags() {
        test::require(3, 1, 96, 1, 0);
        add_day_required_shift(3, shift(1, 20, 30, 1));
        period(3, 50).shift_cover_met = 0;
        clear_day_required_shifts(3);
        QCOMPARE(current_week().data.days[3].required_shifts.upper_bound(), 0);
        // Clearing leaves the figures for the caller to recalculate.
        QCOMPARE(period(3, 25).required_shift_staff, 1);
        recalculate_day_required_shift_staff(3);
        for (int p = 1; p <= 96; ++p)
            QCOMPARE(period(3, p).required_shift_staff, 0);
        QCOMPARE(period(3, 25).shift_cover_met, -1);
        QCOMPARE(period(3, 50).shift_cover_met, 0);
    }

    // Presetting 9 everywhere shows the recalculation rebuilds from zero: shifts 10..20 and 15..25
    // of 1 each give 0 at 9, 1 at 12 (short of 2, flag 0), 2 at 18 where they overlap (met, -1)
    // and 0 again at 26.
    void recalculate_sums_overlapping_shifts() {
        test::require(3, 1, 96, 2, 0);
        add_day_required_shift(3, shift(1, 10, 20, 1));
        add_day_required_shift(3, shift(2, 15, 25, 1));
        for (int p = 1; p <= 96; ++p)
            period(3, p).required_shift_staff = 9;
        recalculate_day_required_shift_staff(3);
        QCOMPARE(period(3, 9).required_shift_staff, 0);
        QCOMPARE(period(3, 12).required_shift_staff, 1);
        QCOMPARE(period(3, 12).shift_cover_met, 0);
        QCOMPARE(period(3, 18).required_shift_staff, 2);
        QCOMPARE(period(3, 18).shift_cover_met, -1);
        QCOMPARE(period(3, 26).required_shift_staff, 0);
    }

    // Exchanging entries 2 and 3 swaps their contents but rewrites each schedule_sequence_nr to
    // its new index, so the shift starting at 9 becomes entry 2 with sequence 2; entry 1 is
    // untouched.
    void exchanging_shifts_renumbers_them() {
        add_day_required_shift(4, shift(1, 1, 4, 1));
        add_day_required_shift(4, shift(2, 5, 8, 2));
        add_day_required_shift(4, shift(3, 9, 12, 3));
        for (int p = 1; p <= 12; ++p)
            period(4, p).required_shift_staff = 7;
        update_day_required_shift(4, 2, 3);
        const roster_day_record& d = current_week().data.days[4];
        QCOMPARE(d.required_shifts[2].start_period, 9);
        QCOMPARE(d.required_shifts[2].required_staff_count, 3);
        QCOMPARE(d.required_shifts[2].schedule_sequence_nr, 2);
        QCOMPARE(d.required_shifts[3].start_period, 5);
        QCOMPARE(d.required_shifts[3].schedule_sequence_nr, 3);
        QCOMPARE(d.required_shifts[1].start_period, 1);
        // The period figures are not recalculated by an exchange.
        QCOMPARE(period(4, 5).required_shift_staff, 7);
    }

    // Columns are the resolution in slots per day, the slot asked for, the slot after the call,
    // and the first and last of the 96 periods it covers. An hourly slot spans 96/24 = 4 periods,
    // so slot 9 is (9-1)*4+1 = 33 to 36; a half-hour slot spans 2, so slot 17 is 33..34. Slots
    // above the resolution's count are lowered to it (30 to 24, 97 to 96).
    void slot_sets_its_periods_and_matching_row_data() {
        QTest::addColumn<int>("by");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("slot_after");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("hours, slot 9") << 24 << 9 << 9 << 33 << 36;
        QTest::newRow("hours, slot 30 lowered to 24") << 24 << 30 << 24 << 93 << 96;
        QTest::newRow("half hours, slot 17") << 48 << 17 << 17 << 33 << 34;
        QTest::newRow("half hours, slot 48") << 48 << 48 << 48 << 95 << 96;
        QTest::newRow("quarter hours, slot 40") << 96 << 40 << 40 << 40 << 40;
        QTest::newRow("quarter hours, slot 97 lowered to 96") << 96 << 97 << 96 << 96 << 96;
    }
    // Three rows: class 2 first, then two with class 0 and job 7, and the call asks for 4 staff
    // with class 0 and job 7. Periods outside the slot keep the requirement of 1 from
    // test::require; those inside take 4 and are flagged not met (0).
    void slot_sets_its_periods_and_matching_row() {
        QFETCH(int, by);
        QFETCH(int, slot);
        QFETCH(int, slot_after);
        QFETCH(int, first);
        QFETCH(int, last);
        test_environment env;
        update_user_preference(QStringLiteral("workforce_requirements_by"), by);
        roster_day_record& d = current_week().data.days[1];
        d.workforce_requirements.append(requirement_row(5, 2, 7));
        d.workforce_requirements.append(requirement_row(5, 0, 7));
        d.workforce_requirements.append(requirement_row(5, 0, 7));
        test::require(1, 1, 96, 1, -1);

        // slot is passed as a variable because the call may lower it in place, which the next
        // check compares with the expected value.
        set_requirement_for_slot(1, slot, 4, 0, 0, 7);

        QCOMPARE(slot, slot_after);
        for (int p = 1; p <= 96; ++p) {
            const bool inside = p >= first && p <= last;
            QCOMPARE(d.periods[p].required_staff, inside ? 4 : 1);
            QCOMPARE(d.periods[p].requirement_met, inside ? 0 : -1);
            // Only the first row of the class and job description takes the value.
            QCOMPARE(d.workforce_requirements[2][p + wr_period_offset], inside ? 4 : 0);
            QCOMPARE(d.workforce_requirements[1][p + wr_period_offset], 0);
            QCOMPARE(d.workforce_requirements[3][p + wr_period_offset], 0);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // The only row has class 2 while the call asks for class 1, so the row keeps 0 in period 10
    // even though the period itself takes 3.
    void slot_without_matching_row_changes_only_the_periods() {
        test_environment env;
        update_user_preference(QStringLiteral("workforce_requirements_by"), 96);
        roster_day_record& d = current_week().data.days[1];
        d.workforce_requirements.append(requirement_row(5, 2, 7));
        int slot = 10;
        set_requirement_for_slot(1, slot, 3, 0, 1, 7);
        QCOMPARE(d.periods[10].required_staff, 3);
        QCOMPARE(d.workforce_requirements[1][10 + wr_period_offset], 0);
    }

    // With 12 slots a day the call leaves all 96 periods at 0, since that resolution changes
    // nothing.
    void slot_with_another_resolution_changes_nothing() {
        test_environment env;
        update_user_preference(QStringLiteral("workforce_requirements_by"), 12);
        int slot = 3;
        set_requirement_for_slot(1, slot, 3, 0, 0, 0);
        for (int p = 1; p <= 96; ++p)
            QCOMPARE(period(1, p).required_staff, 0);
    }

    // With quarter-hour slots each slot is one period and the change of 1 is added to what is
    // there: 9 goes from 0 to 1, 10..12 from 2 to 3, and 8 and 13 stay 0. A range given as 12..10
    // leaves period 10 at 3.
    void range_adds_the_change_to_each_slot() {
        test_environment env;
        update_user_preference(QStringLiteral("workforce_requirements_by"), 96);
        test::require(1, 10, 12, 2, -1);
        set_requirements_for_slot_range(1, 0, 0, 9, 12, 1);
        QCOMPARE(period(1, 8).required_staff, 0);
        QCOMPARE(period(1, 9).required_staff, 1);
        QCOMPARE(period(1, 10).required_staff, 3);
        QCOMPARE(period(1, 12).required_staff, 3);
        QCOMPARE(period(1, 13).required_staff, 0);
        set_requirements_for_slot_range(1, 0, 0, 12, 10, 5);
        QCOMPARE(period(1, 10).required_staff, 3);
    }

    void range_past_the_last_hour_ends() {
        // With hourly slots every slot above 24 is lowered to 24; the range must still come to an end.
        test_environment env;
        update_user_preference(QStringLiteral("workforce_requirements_by"), 24);
        set_requirements_for_slot_range(1, 0, 0, 23, 30, 2);
        // Slot 23 reads period 23 (0) and sets periods 89..92; slots 24..30 each read their own
        // period number and set the last hour: slot 30 reads period 30 (0) and leaves 2 there.
        QCOMPARE(period(1, 89).required_staff, 2);
        // Period 93 starts the last hour, so it carries the value written for the lowered slots
        // 24..30.
        QCOMPARE(period(1, 93).required_staff, 2);
        QCOMPARE(period(1, 96).required_staff, 2);
    }

    // The copy keeps only the first of the three rows (its class 1 survives) and overwrites every
    // period column and required_staff with staff_allocated, p % 3, so the 9 preset in period 20
    // becomes 20 % 3 = 2.
    void tallies_become_the_requirement() {
        roster_day_record& d = current_week().data.days[5];
        workforce_requirement_record row = requirement_row(3, 1, 2);
        row[20 + wr_period_offset] = 9;
        d.workforce_requirements.append(row);
        d.workforce_requirements.append(requirement_row(3, 2, 2));
        d.workforce_requirements.append(requirement_row(3, 0, 4));
        for (int p = 1; p <= 96; ++p)
            d.periods[p].staff_allocated = p % 3;
        copy_period_tallies_to_requirements(5);
        QCOMPARE(d.workforce_requirements.upper_bound(), 1);
        QCOMPARE(d.workforce_requirements[1][wr_class_id], 1);
        for (int p = 1; p <= 96; ++p) {
            QCOMPARE(d.periods[p].required_staff, p % 3);
            QCOMPARE(d.workforce_requirements[1][p + wr_period_offset], p % 3);
        }
    }

    // On a day with no rows the copy appends one, whose location reads 0, and writes the tally 2
    // into its period 7.
    void tallies_on_a_day_without_rows_make_row_one() {
        roster_day_record& d = current_week().data.days[5];
        d.periods[7].staff_allocated = 2;
        copy_period_tallies_to_requirements(5);
        QCOMPARE(d.workforce_requirements.upper_bound(), 1);
        QCOMPARE(d.workforce_requirements[1][wr_location_id], 0);
        QCOMPARE(d.workforce_requirements[1][7 + wr_period_offset], 2);
    }

    // The save writes the requirement rows, so an edit of them is an unsaved change of its day
    // (and of no other day); a slot of a resolution the editor does not use changes nothing.
    void requirement_edits_mark_their_day_unsaved_data() {
        // Columns are the edit to make, the resolution, and whether day 3 should then count as
        // unsaved; only the 12-slot row expects no change.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("by");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("one slot, quarter hours") << "slot" << 96 << true;
        QTest::newRow("one slot, hours") << "slot" << 24 << true;
        QTest::newRow("one slot of another resolution") << "slot" << 12 << false;
        QTest::newRow("a range of slots") << "range" << 48 << true;
        QTest::newRow("the tallies copied") << "tallies" << 96 << true;
    }
    // Day 3 gets one row of class 0 and job 7 and must start clean; after the edit its flag must
    // match the data row, while day 2, never touched, must stay clean. Slot 9 and range 9..12 fit
    // within every listed resolution.
    void requirement_edits_mark_their_day_unsaved() {
        QFETCH(QString, edit);
        QFETCH(int, by);
        QFETCH(bool, unsaved);
        test_environment env;
        update_user_preference(QStringLiteral("workforce_requirements_by"), by);
        current_week().data.days[3].workforce_requirements.append(requirement_row(1, 0, 7));
        QVERIFY(!day_has_unsaved_changes(3));
        int slot = 9;
        if (edit == u"slot")
            set_requirement_for_slot(3, slot, 2, 0, 0, 7);
        else if (edit == u"range")
            set_requirements_for_slot_range(3, 0, 7, 9, 12, 1);
        else
            copy_period_tallies_to_requirements(3);
        QCOMPARE(day_has_unsaved_changes(3), unsaved);
        QVERIFY(!day_has_unsaved_changes(2));
        CORVANE_VERIFY_BOXES(env);
    }

    // Columns are periods per day, the slot asked for and the expected count. The quarter-hour
    // rows sum the booked quarters in the slot's two periods, halve the sum and round it, with
    // halves going to the even neighbour (2.5 and 1.5 to 2, 0.5 to 0).
    void on_duty_in_a_half_hour_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("expected");
        // Quarter hours: slot 5 is periods 9 and 10. Booked quarters there: position 1 both,
        // position 2 period 10 only, position 3 both => 5 quarters => 2.5 => 2.
        QTest::newRow("quarter hours, 5 quarters") << 96 << 5 << 2;
        // Slot 6 (periods 11, 12): position 1 both, position 3 period 11 => 3 => 1.5 => 2.
        QTest::newRow("quarter hours, 3 quarters") << 96 << 6 << 2;
        // Slot 7 (periods 13, 14): position 3 period 13 only => 1 => 0.5 => 0.
        QTest::newRow("quarter hours, 1 quarter") << 96 << 7 << 0;
        // With 48 periods a slot is a single period: positions 1 (9..12), 2 (10) and 3 (9..11) are
        // all booked at 10, giving 3.
        QTest::newRow("half hours, period 10") << 48 << 10 << 3;
        // At 14 position 1 has ended at 12, position 2 booked only 10, and position 3 only 13, so
        // nobody is on.
        QTest::newRow("half hours, period 14") << 48 << 14 << 0;
    }
    // Day 2 has three employees: position 1 booked 9..12, position 2 on 10 with a break on 11..12,
    // and position 3 on 9..11 and on 13. The break periods do not count as on duty, which is why
    // slot 6 gets no quarters from position 2.
    void on_duty_in_a_half_hour() {
        QFETCH(int, periods_per_day);
        QFETCH(int, slot);
        QFETCH(int, expected);
        test_environment env;
        test::use_periods_per_day(periods_per_day);
        test::put_employees(2, {11, 12, 13});
        test::book(2, 1, 9, 12, 1, 1);
        test::book(2, 2, 10, 10, 2, 1);
        test::book(2, 3, 9, 11, 1, 2);
        test::book(2, 3, 13, 13, 1, 2);
        test::mark_break(2, 2, 11, 12);
        QCOMPARE(count_employees_on_duty_in_half_hour(2, slot), expected);
    }

    // With the period-count preference at 24 the count returns 0, even for an employee booked all
    // 96 periods.
    void on_duty_with_another_period_count_is_zero() {
        test_environment env;
        update_user_preference(QStringLiteral("roster_period_count"), 24);
        test::put_employees(2, {11});
        test::book(2, 1, 1, 96, 1, 1);
        QCOMPARE(count_employees_on_duty_in_half_hour(2, 3), 0);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_requirements_day)

} // namespace
} // namespace test_requirements_day_file

#include "test_requirements_day.moc"
