/*
 * Drives the roster model for a week whose day 1 is Monday 7 December 2026, against the sample
 * attendance organisation. Each test builds a fresh test_environment and most then set
 * quarter-hour days starting at 06:00 and load day 1 in a chosen booking view. They then edit,
 * save, copy or delete bookings, checking both the in-memory cells and the Roster_Booking,
 * Parameter and required_shift rows. The helpers turn clock times into roster periods, select a
 * location with a fake view, add required shifts and count rows by date. Every test that opens an
 * environment ends with CORVANE_VERIFY_BOXES.
 */
#include "data/ztable_roster_booking.h"
#include "platform/db/database.h"
#include "roster/model/roster_actual_times.h"
#include "roster/model/roster_copy_days.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/attendance_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_attendance_day_file {
namespace {

// Day 1 of the week; the two texts are the form of the "Date" column that the row counts and
// booking_rows_of are matched on.
const QDate monday(2026, 12, 7);
const QString monday_text = QStringLiteral("2026-12-07 00:00:00");
const QString tuesday_text = QStringLiteral("2026-12-08 00:00:00");

// Roster days start at 06:00 with quarter hours.
void use_six_o_clock_days() {
    // With 96 periods a day each lasts 15 minutes, so actual period 25 begins after 24 × 15 = 360
    // minutes, at 06:00; the week's own roster_start_period is given the same value as the stored
    // preference.
    use_roster_day_scale(96, 25);
    current_week().data.roster_start_period = 25;
}

// The roster period that starts (or, in the end form, ends) at a time of the roster day.
int period_at(int hour, int minute, bool end_form = false) {
    // Hours before 06:00 belong to the end of the roster day, so they are moved past midnight
    // first: period_at(9, 0) is 180 / 15 + 1 = 13, and period_at(3, 0, true) is (27 - 6) × 60 / 15
    // = 84, the period that ends at 03:00.
    const int minutes = ((hour < 6 ? hour + 24 : hour) - 6) * 60 + minute;
    return end_form ? minutes / 15 : minutes / 15 + 1;
}

// The view mode is put on the week data before initialise_day empties day 1 and load_roster_day
// fills it for the location.
void load_day(int view_mode, int location_id = 1) {
    current_week().data.booking_view_mode = view_mode;
    initialise_day(1);
    load_roster_day(1, location_id, 0, 0, 0);
}

// Selects a location in the editor and swaps in a fake roster view for the copy tests; the
// destructor puts the previous view back, so later tests see the view as it was.
struct editor_selection {
    fake_roster_view view;
    roster_view* previous = nullptr;
    explicit editor_selection(int location_id) {
        current_week().set_location_id(location_id);
        test::set_job_description_list({0});
        test::set_requirement_row(0, 0, 0);
        previous = set_roster_view(&view);
    }
    ~editor_selection() { set_roster_view(previous); }
};

// One required shift on the date at the location, periods 10 to 20 for one person with class and
// job description 0; number becomes its schedule_sequence_nr.
void insert_required_shift(const QString& date, int location_id, int number) {
    db::execute(
        QStringLiteral("INSERT INTO required_shift (\"Date\", location_id, class_id, job_description_id, "
                       "schedule_sequence_nr, start_period, end_period, required_staff_count) "
                       "VALUES (:date, :location, 0, 0, :nr, 10, 20, 1)"),
        {{QStringLiteral(":date"), date},
         {QStringLiteral(":location"), location_id},
         {QStringLiteral(":nr"), number}});
}

// The table name is pasted into the SQL text and only the date is bound, so callers pass fixed
// table names.
int count_where(const QString& table, const QString& date) {
    return count(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE \"Date\" = :d"),
                 {{QStringLiteral(":d"), date}});
}

// Actual = 0 picks the planned rows and leaves the attendance rows out.
int planned_rows_of(const QString& date) {
    return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"),
                 {{QStringLiteral(":d"), date}});
}

class test_attendance_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before every test function, so each starts from an empty week whose day 1
    // is Monday.
    void init() { reset_roster_model(monday); }

    void adherence_view_keeps_attended_values_where_plan_and_attendance_overlap() {
        test_environment env;
        add_attendance_organisation();
        use_six_o_clock_days();
        load_day(booking_view_adherence);

        const roster_day_record& d = current_week().data.days[1];
        // Ava is employee 1 at location 1; a position above zero means she is on the loaded day.
        // On the six o'clock scale 09:00 is period 13, 11:00 is 21 and 13:30 is 31.
        const int ava = find_employee_position(1, 1);
        QVERIFY(ava > 0);
        // 09:00-10:00 planned only; 10:00-13:00 both (the attendance's place and times, marked
        // scheduled); 13:00-14:00 attended only.
        const roster_cell& planned_only = d.cells(period_at(9, 0), ava);
        QCOMPARE(planned_only.location_id, 1);
        QCOMPARE(planned_only.actual, 0);
        QCOMPARE(planned_only.scheduled, -1);
        const roster_cell& both = d.cells(period_at(11, 0), ava);
        QCOMPARE(both.location_id, 2);
        QCOMPARE(both.job_description_id, 2);
        QCOMPARE(both.actual, -1);
        QCOMPARE(both.scheduled, -1);
        QCOMPARE(both.start_time, QStringLiteral("10:00"));
        const roster_cell& attended_only = d.cells(period_at(13, 30), ava);
        QCOMPARE(attended_only.location_id, 2);
        QCOMPARE(attended_only.scheduled, 0);

        // Rebuilding the cells from the booking lists keeps the same picture.
        clear_employee_cells(1, ava, 0);
        // After the clear, the cells come back only from the employee's booking lists, so the same
        // values show those lists hold both the plan and the attendance.
        apply_employee_bookings_to_cells(1, ava);
        QCOMPARE(d.cells(period_at(11, 0), ava).location_id, 2);
        QCOMPARE(d.cells(period_at(11, 0), ava).scheduled, -1);
        QCOMPARE(d.cells(period_at(9, 0), ava).location_id, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void saving_each_view_leaves_the_other_kind_and_the_attendance_unchanged_data() {
        QTest::addColumn<int>("view");
        QTest::newRow("scheduled") << booking_view_scheduled;
        QTest::newRow("actual") << booking_view_actual;
        QTest::newRow("adherence") << booking_view_adherence;
    }
    void saving_each_view_leaves_the_other_kind_and_the_attendance_unchanged() {
        QFETCH(int, view);
        test_environment env;
        add_attendance_organisation();
        use_six_o_clock_days();
        // Monday's and Tuesday's rows are taken before any load, so the comparisons catch any row
        // a save adds, drops or rewrites.
        const QStringList before = booking_rows_of(monday_text);
        const QStringList tuesday = booking_rows_of(tuesday_text);

        load_day(view);
        // The last argument is true for the actual and adherence views and false for the plan; no
        // cell was edited, so the save has to leave exactly the rows it read.
        save_roster_day(1, 1, 0, 0, view != booking_view_scheduled);
        QCOMPARE(booking_rows_of(monday_text), before);
        // Then the switch back to the plan: its save leaves the attendance as recorded.
        load_day(booking_view_scheduled);
        save_roster_day(1, 1, 0, 0, false);
        QCOMPARE(booking_rows_of(monday_text), before);
        QCOMPARE(booking_rows_of(tuesday_text), tuesday);
        CORVANE_VERIFY_BOXES(env);
    }

    void every_edit_marks_the_day_changed_and_load_and_save_clear_it() {
        test_environment env;
        add_attendance_organisation();
        use_six_o_clock_days();
        load_day(booking_view_actual);
        QVERIFY(!day_has_unsaved_changes(1));
        // The loaded flag cannot tell a fresh read from a save.
        QCOMPARE(current_week().data.days[1].loaded, -1);

        // 18:00 to 19:00 is periods 49 to 53; booking them is an edit and sets the unsaved flag.
        allocate_employee_periods(1, 1, 1, 1, period_at(18, 0), period_at(19, 0), 0);
        QVERIFY(day_has_unsaved_changes(1));
        // Saving in the actual view clears the flag, and after the save loaded is -1 just as after
        // a read.
        save_roster_day(1, 1, 0, 0, true);
        QVERIFY(!day_has_unsaved_changes(1));
        QCOMPARE(current_week().data.days[1].loaded, -1);

        clear_employee_cells(1, 1, 0);
        QVERIFY(day_has_unsaved_changes(1));
        // Reloading drops the cleared cells and the day reads as unchanged again.
        load_day(booking_view_actual);
        QVERIFY(!day_has_unsaved_changes(1));

        roster_booking_record extra;
        add_day_roster_employee_roster_booking(1, 1, extra, -1, 1);
        QVERIFY(day_has_unsaved_changes(1));
        // initialise_day empties the day, and its unsaved flag with it.
        initialise_day(1);
        QVERIFY(!day_has_unsaved_changes(1));

        load_day(booking_view_actual);
        // Cara is employee 3; moving her first actual booking's finish to 14:15 returns changed
        // and flags day 1 only.
        const int cara = find_employee_position(3, 1);
        QCOMPARE(set_actual_booking_finish(1, cara, 1, QStringLiteral("14:15")), actual_time_result::changed);
        QVERIFY(day_has_unsaved_changes(1));
        // Another day is not touched.
        QVERIFY(!day_has_unsaved_changes(2));
        CORVANE_VERIFY_BOXES(env);
    }

    void start_and_finish_edits_data() {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("start_time");
        QTest::addColumn<QString>("finish_time");
        QTest::addColumn<int>("first_period");
        QTest::addColumn<int>("last_period");
        const int changed = int(actual_time_result::changed);
        const int refused = int(actual_time_result::refused);
        const int invalid = int(actual_time_result::invalid);
        // Ben attended 23:00 to 03:00, past midnight.
        const int start = period_at(23, 0);
        // Ben's record runs from period 69 (23:00) to period 84, the one ending at 03:00 next
        // morning; the refused and invalid rows expect both times and periods as loaded.
        const int end = period_at(3, 0, true);
        QTest::newRow("earlier start") << false << "22:30" << changed << "22:30"
                                       << "03:00" << period_at(22, 30) << end;
        QTest::newRow("start past midnight within the day") << false << "01:00" << changed << "01:00"
                                                            << "03:00" << period_at(1, 0) << end;
        QTest::newRow("start after the finish") << false << "04:00" << refused << "23:00"
                                                << "03:00" << start << end;
        QTest::newRow("start before the roster day starts") << false << "05:00" << refused << "23:00"
                                                            << "03:00" << start << end;
        QTest::newRow("incomplete start") << false << "2_:__" << invalid << "23:00"
                                          << "03:00" << start << end;
        QTest::newRow("no such hour") << false << "25:00" << invalid << "23:00"
                                      << "03:00" << start << end;
        // A finish of 23:45 ends period (17 × 60 + 45) / 15 = 71.
        QTest::newRow("later finish the same evening") << true << "23:45" << changed << "23:00"
                                                       << "23:45" << start << period_at(23, 45, true);
        QTest::newRow("finish equal to the start") << true << "23:00" << refused << "23:00"
                                                   << "03:00" << start << end;
        QTest::newRow("finish after midnight") << true << "02:00" << refused << "23:00"
                                               << "03:00" << start << end;
    }
    void start_and_finish_edits() {
        QFETCH(bool, finish);
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(QString, start_time);
        QFETCH(QString, finish_time);
        QFETCH(int, first_period);
        QFETCH(int, last_period);
        test_environment env;
        add_attendance_organisation();
        run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
            "(2, '2026-12-07 00:00:00', 1, 2, 1, 0, '23:00', '03:00', '2026-12-07 23:00:00', "
            "'2026-12-08 03:00:00')"));
        use_six_o_clock_days();
        load_day(booking_view_actual);
        const int ben = find_employee_position(2, 1);
        // The booking inserted above is Ben's only actual record, so the upper bound of his list
        // is 1.
        QCOMPARE(actual_booking_upper(1, ben), 1);

        const actual_time_result r =
            finish ? set_actual_booking_finish(1, ben, 1, typed) : set_actual_booking_start(1, ben, 1, typed);
        QCOMPARE(int(r), result);
        const roster_booking_record& b = current_week().data.days[1].employees[ben].actual_bookings[1];
        QCOMPARE(b.start_time, start_time);
        QCOMPARE(b.finish_time, finish_time);
        QCOMPARE(b.start_period, first_period);
        QCOMPARE(b.end_period, last_period);
        // The cells follow the record: booked exactly over its periods.
        const roster_day_record& d = current_week().data.days[1];
        // Periods inside the record's range must be booked and all others free, so a moved start
        // or finish leaves no stale cells.
        for (int p = 1; p <= current_week().periods.per_day; ++p)
            QCOMPARE(d.cells(p, ben).location_id != 0, p >= first_period && p <= last_period);
        // Only a changed result marks the day; a refused or invalid time leaves it clean.
        QCOMPARE(day_has_unsaved_changes(1), result == int(actual_time_result::changed));

        if (result == int(actual_time_result::changed) && !finish) {
            // Saved with the actual flag, the record keeps its new start on the right date.
            save_roster_day(1, 1, 0, 0, true);
            const QString stored = db::scalar(QStringLiteral("SELECT start_datetime FROM Roster_Booking "
                                                             "WHERE Employee_Id = 2 AND Actual = 1"))
                                       .toString();
            // 01:00 lies after midnight within the roster day, so the stored start moves to the
            // next calendar date, 8 December, while 22:30 stays on the 7th.
            const QString expected = typed == QStringLiteral("01:00") ? QStringLiteral("2026-12-08 01:00:00")
                                                                      : QStringLiteral("2026-12-07 22:30:00");
            QCOMPARE(stored, expected);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    void booking_numbers_read_from_the_list_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("expected");
        // The rows set the rule: a number above upper is cut to upper, unreadable, empty or zero
        // text gives 1, and with no record (upper 0) the answer is 0.
        QTest::newRow("in range") << "2" << 3 << 2;
        QTest::newRow("above the records") << "7" << 3 << 3;
        QTest::newRow("unreadable") << "x" << 3 << 1;
        QTest::newRow("empty") << "" << 2 << 1;
        QTest::newRow("zero") << "0" << 2 << 1;
        QTest::newRow("no record") << "1" << 0 << 0;
    }
    void booking_numbers_read_from_the_list() {
        QFETCH(QString, text);
        QFETCH(int, upper);
        QFETCH(int, expected);
        QCOMPARE(actual_booking_number(text, upper), expected);
    }

    void day_copy_with_options_copies_what_was_ticked_data() {
        QTest::addColumn<int>("requirements");
        QTest::addColumn<int>("shifts");
        QTest::addColumn<int>("bookings");
        // A ticked kind is -1 and an unticked one 0; the rows tick one kind at a time, then all.
        QTest::newRow("nothing") << 0 << 0 << 0;
        QTest::newRow("requirements") << -1 << 0 << 0;
        QTest::newRow("required shifts") << 0 << -1 << 0;
        QTest::newRow("bookings") << 0 << 0 << -1;
        QTest::newRow("all") << -1 << -1 << -1;
    }
    void day_copy_with_options_copies_what_was_ticked() {
        QFETCH(int, requirements);
        QFETCH(int, shifts);
        QFETCH(int, bookings);
        test_environment env;
        add_attendance_organisation();
        editor_selection selection(1);
        // Shifts at locations 1 and 2; with location 1 selected only one of them should reach
        // Tuesday.
        insert_required_shift(monday_text, 1, 1);
        insert_required_shift(monday_text, 2, 1);
        const QStringList tuesday_before = booking_rows_of(tuesday_text);

        copy_roster_options_record options;
        options.copy_workforce_requirements = requirements;
        options.copy_required_shifts = shifts;
        options.copy_roster_bookings = bookings;
        // Copies Monday onto Tuesday, only the kinds ticked in options.
        copy_roster_day_with_options(monday, monday.addDays(1), options);

        QCOMPARE(count_where(QStringLiteral("Parameter"), tuesday_text), requirements ? 1 : 0);
        // Required shifts of the current location only.
        QCOMPARE(count_where(QStringLiteral("required_shift"), tuesday_text), shifts ? 1 : 0);
        if (bookings) {
            // Monday's plan becomes Tuesday's, its attendance is not copied; Ava's own Tuesday
            // plan is replaced.
            QCOMPARE(count(QStringLiteral(
                               "SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"),
                           {{QStringLiteral(":d"), tuesday_text}}),
                     planned_rows_of(monday_text));
            // The attendance rows (Actual = 1) are never copied to Tuesday, whatever Monday holds.
            QCOMPARE(count(QStringLiteral(
                               "SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 1"),
                           {{QStringLiteral(":d"), tuesday_text}}),
                     0);
        } else {
            // With bookings unticked, Tuesday's rows stay exactly as they were.
            QCOMPARE(booking_rows_of(tuesday_text), tuesday_before);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failing_copy_changes_nothing() {
        test_environment env;
        add_attendance_organisation();
        editor_selection selection(1);
        const QStringList before = booking_rows_of(tuesday_text);
        // The bookings come last: make their insert fail after the requirements were copied.
        run(QStringLiteral("CREATE TRIGGER refuse_copy BEFORE INSERT ON Roster_Booking "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        copy_roster_options_record options{0, -1, -1, -1};
        // The trigger aborts every Roster_Booking insert, so the copy raises run_time_error.
        QVERIFY_THROWS_EXCEPTION(run_time_error,
                                 copy_roster_day_with_options(monday, monday.addDays(1), options));
        // No Parameter row for Tuesday: the requirements copied before the failing insert are
        // rolled back with it.
        QCOMPARE(count_where(QStringLiteral("Parameter"), tuesday_text), 0);
        QCOMPARE(booking_rows_of(tuesday_text), before);

        // A week copy stops as a whole: Monday's copy went through before Tuesday's failed, and
        // is undone with it.
        run(QStringLiteral("DROP TRIGGER refuse_copy"));
        // Only inserts dated the next Tuesday, 15 December, are refused, so the next Monday, 14
        // December, is copied first and must be gone afterwards.
        run(QStringLiteral(
            "CREATE TRIGGER refuse_tuesday BEFORE INSERT ON Roster_Booking "
            "WHEN NEW.\"Date\" = '2026-12-15 00:00:00' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_THROWS_EXCEPTION(run_time_error, copy_roster_week(monday, monday.addDays(7)));
        QCOMPARE(count_where(QStringLiteral("Roster_Booking"), QStringLiteral("2026-12-14 00:00:00")), 0);
        QCOMPARE(count_where(QStringLiteral("Parameter"), QStringLiteral("2026-12-14 00:00:00")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void week_copy_moves_every_day_onto_the_shown_week() {
        test_environment env;
        add_attendance_organisation();
        editor_selection selection(1);
        // Only the last option is ticked; the checks below expect bookings copied, each day onto
        // the same weekday of the next week.
        copy_roster_options_record options{0, 0, 0, -1};
        copy_roster_week_with_options(monday, monday.addDays(7), options);
        // Monday's plan on the next Monday, Tuesday's on the next Tuesday; no attendance.
        QCOMPARE(count_where(QStringLiteral("Roster_Booking"), QStringLiteral("2026-12-14 00:00:00")),
                 planned_rows_of(monday_text));
        // Monday's Tuesday holds one planned row, and its finish datetime moves with it onto 15
        // December, keeping 12:00.
        QCOMPARE(count_where(QStringLiteral("Roster_Booking"), QStringLiteral("2026-12-15 00:00:00")), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT finish_datetime FROM Roster_Booking "
                                           "WHERE \"Date\" = '2026-12-15 00:00:00'"))
                     .toString(),
                 QStringLiteral("2026-12-15 12:00:00"));
        CORVANE_VERIFY_BOXES(env);
    }

    void week_delete_keeps_other_locations_and_retained_bookings() {
        test_environment env;
        add_attendance_organisation();
        // Employee 2's bookings are marked to be kept before the delete.
        run(QStringLiteral("UPDATE Employee SET Retain_Bookings_On_Auto_Roster = 1 WHERE Employee_Id = 2"));
        // Deletes the week starting Monday at location 1 only; the kept plan and every row at
        // location 2 survive.
        delete_week_bookings_at_location(1, monday, 0);
        // Left: Ben's retained plan at Quay Kitchen, everything at Arcade Cafe.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Location_Id = 1")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Location_Id = 1 "
                                      "AND Employee_Id = 2")),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Location_Id = 2")), 2);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_attendance_day)

} // namespace
} // namespace test_attendance_day_file

#include "test_attendance_day.moc"
