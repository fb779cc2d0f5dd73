/*
 * Tests turning a day's staff requirement curve into stored required shifts and, in the last test,
 * turning unsaved bookings into shifts. A curve is split into rising and falling runs at its
 * turning points. Each step of a rising run opens a shift lasting to the run's end, and each drop
 * in a falling run closes a shift that began after the peak; renumbering then orders the rows. The
 * full command also merges pieces that meet end to start, up to the class's length limit. Results
 * are read from the required_shift table and the day-1 period data, with periods as quarter hours
 * from 1 to 96.
 */
#include "data/ztable_roster_shift.h"
#include "roster/auto/roster_auto_required_shifts.h"
#include "roster/model/required_shift_record.h"
#include "roster/model/roster_week.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_auto_required_shifts_file {
namespace {

const QDate monday = scheduling_week_start;

// Sets day 1's requirement: one call over all 96 periods, then one call per entry of staff
// starting at period from, so entry i lands on period from + i.
void set_curve(const QList<int>& staff, int from = 1) {
    require(1, 1, 96, 0, -1);
    for (int i = 0; i < staff.size(); ++i)
        require(1, from + i, from + i, staff[i], 0);
}

// The stored shifts of Monday, location 1, class 0, job description 1, in sequence order:
// "start-end:staff".
QStringList stored_shifts() {
    QStringList result;
    db::query q(QStringLiteral("SELECT start_period, end_period, required_staff_count FROM required_shift"
                               " WHERE location_id = 1 AND class_id = 0 AND job_description_id = 1"
                               " ORDER BY schedule_sequence_nr"));
    q.exec();
    while (q.next())
        result << QStringLiteral("%1-%2:%3").arg(q.integer(0)).arg(q.integer(1)).arg(q.integer(2));
    return result;
}

// Staff that the stored shifts give period p.
int shift_staff(int p) {
    // Sums the staff of every stored shift covering p; COALESCE turns a period that no shift
    // covers into 0 rather than NULL.
    return count(QStringLiteral("SELECT COALESCE(SUM(required_staff_count), 0) FROM required_shift"
                                " WHERE start_period <= :p AND end_period >= :p"),
                 {{QStringLiteral(":p"), p}});
}

class test_roster_auto_required_shifts : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        view_ = std::make_unique<fake_roster_view>();
        current_week().set_location_id(1);
        test::set_job_description_list({1});
        test::set_requirement_row(0, 0, 1);
        installed_ = std::make_unique<scoped_roster_view>(view_.get());
        add_location(1);
        add_job_description(1);
        add_class(1); // optimal maximum 5 hours: shifts merge up to 20 periods
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        installed_.reset();
        view_.reset();
        env_.reset();
    }

    void splitting_the_curve() {
        // Periods 1 to 8 need 1,2,3,3,2,1,2,2: a rise from 1 to the peak at 3, a fall to the
        // trough at 6, and a rise to the end at 8.
        set_curve({1, 2, 3, 3, 2, 1, 2, 2});
        roster_list<curve_boundary> boundaries;
        split_requirement_curve(1, boundaries);
        // Four boundaries, counted from index 1; the last marks the curve's end, and its kind is
        // not checked.
        QCOMPARE(boundaries.upper_bound(), 4);
        QCOMPARE(boundaries[1].period, 1);
        QCOMPARE(boundaries[1].kind, curve_rising);
        QCOMPARE(boundaries[2].period, 3);
        QCOMPARE(boundaries[2].kind, curve_falling);
        QCOMPARE(boundaries[3].period, 6);
        QCOMPARE(boundaries[3].kind, curve_rising);
        QCOMPARE(boundaries[4].period, 8);
    }

    void the_worked_example() {
        set_curve({1, 2, 3, 3, 2, 1, 2, 2});
        // Before merging: every step of the curve is a shift.
        create_required_shifts_rising(1, 1, 0, 1, 1, 3);
        create_required_shifts_falling(1, 1, 0, 1, 3, 5);
        create_required_shifts_rising(1, 1, 0, 1, 6, 8);
        renumber_required_shifts(1, 1, 0, 1);
        QCOMPARE(stored_shifts(),
                 (QStringList{"1-3:1", "2-3:1", "3-3:1", "4-4:1", "4-5:2", "6-8:1", "7-8:1"}));
        run(QStringLiteral("DELETE FROM required_shift"));
        // The whole command ends with the merged shifts.
        create_required_shifts_from_requirements(1, 1, 0, 1);
        QStringList merged = stored_shifts();
        // Sorted because only the set of merged shifts is checked here, not their sequence.
        std::sort(merged.begin(), merged.end());
        QCOMPARE(merged, (QStringList{"1-4:1", "2-8:1", "3-5:1", "7-8:1"}));
        // The day's in-memory list is rebuilt with one entry per stored row.
        QCOMPARE(current_week().data.days[1].required_shifts.upper_bound(), 4);
    }

    // Rows cover a flat run, a curve falling from its first period, a plateau before a fall, a
    // dip, a longer working day and a single period.
    void every_period_gets_its_requirement_data() {
        QTest::addColumn<QList<int>>("curve");
        QTest::addColumn<int>("from");
        QTest::newRow("the worked example") << QList<int>{1, 2, 3, 3, 2, 1, 2, 2} << 1;
        QTest::newRow("flat") << QList<int>{3, 3, 3, 3} << 37;
        QTest::newRow("falls from the first period") << QList<int>{3, 2, 2, 1} << 37;
        QTest::newRow("level, then falls") << QList<int>{3, 3, 2} << 40;
        QTest::newRow("falls, then rises") << QList<int>{3, 2, 3} << 40;
        QTest::newRow("a working day") << QList<int>{1, 1, 2, 2, 3, 4, 4, 2, 2, 3, 3, 1} << 30;
        QTest::newRow("one period") << QList<int>{2} << 50;
    }
    void every_period_gets_its_requirement() {
        QFETCH(QList<int>, curve);
        QFETCH(int, from);
        set_curve(curve, from);
        create_required_shifts_from_requirements(1, 1, 0, 1);
        // Each of the 96 periods, including those outside the curve, must be covered by exactly
        // its requirement.
        for (int p = 1; p <= 96; ++p)
            QCOMPARE(shift_staff(p), required(p));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM required_shift WHERE end_period < start_period")),
                 0);
    }

    void shifts_longer_than_the_limit_stay_apart() {
        run(QStringLiteral("UPDATE Class SET optimal_maximum_hours = 1")); // 4 periods
        set_curve({1, 1, 1, 2, 2, 2, 2});
        create_required_shifts_from_requirements(1, 1, 0, 1);
        // The seven-period curve gives one shift per rise, 1-7 and 4-7; both exceed four periods
        // and are stored as they were created.
        QCOMPARE(stored_shifts(), (QStringList{"1-7:1", "4-7:1"}));
    }

    void texts_are_the_shift_s_own_times() {
        // 32 periods from 37 run to 68, which the row's texts give as 09.00 to 17.00.
        set_curve(QList<int>(32, 1), 37);
        create_required_shifts_from_requirements(1, 1, 0, 1);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT start_time24hr || '-' || end_time24hr FROM required_shift"))
                .toString(),
            QStringLiteral("09.00-17.00"));
    }

    void a_template_shapes_the_falling_shifts() {
        // Peak at 40, then a drop after 44 to the end at 48; a template of any class ends at 44.
        run(QStringLiteral("INSERT INTO class_shift VALUES (1, 42, '10.15', 44, '11.15')"));
        set_curve({1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1}, 37);
        create_required_shifts_falling(1, 1, 0, 1, 40, 48);
        renumber_required_shifts(1, 1, 0, 1);
        // The drop after 48 starts after the peak; the drop after 44 takes the template and leaves
        // the period before it to a shift of its own.
        QCOMPARE(stored_shifts(), (QStringList{"41-41:1", "41-48:1", "42-44:1"}));
        run(QStringLiteral("DELETE FROM required_shift"));
        // A template starting before the run never yields a row that ends before it starts.
        run(QStringLiteral("UPDATE class_shift SET start_period = 38"));
        // The full command runs, so the moved template, which now starts before the falling run's
        // first period 41, goes through merging as well.
        create_required_shifts_from_requirements(1, 1, 0, 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM required_shift WHERE end_period < start_period")),
                 0);
    }

    // Each row sets up a state the command must refuse, together with the box text it must show.
    void the_command_refuses_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("requirement");
        QTest::addColumn<QString>("box");
        QTest::newRow("shifts already there")
            << true << true << "There are already 'Required Shifts' defined";
        QTest::newRow("no requirement")
            << false << false << "There are no 'Workforce Requirements' specified for the day.";
    }
    void the_command_refuses() {
        QFETCH(bool, existing);
        QFETCH(bool, requirement);
        QFETCH(QString, box);
        if (requirement)
            set_curve({1, 2, 1}, 40);
        if (existing)
            run(QStringLiteral(
                "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id,"
                " schedule_sequence_nr, required_staff_count, start_period, end_period)"
                " VALUES ('2026-12-07 00:00:00', 1, 0, 1, 1, 1, 1, 4)"));
        // The box is registered before the command runs; cleanup verifies the boxes afterwards.
        env_->boxes().expect(box);
        auto_create_required_shifts_for_location_job_description();
        // A refusal writes nothing: the one existing row stays, and with no requirement no row is
        // made.
        QCOMPARE(count_rows(QStringLiteral("required_shift")), existing ? 1 : 0);
    }

    void the_command_creates_and_redraws() {
        set_curve({1, 2, 1}, 40);
        // Curve 1,2,1 at periods 40 to 42 rises to 41 and falls back, and is stored as 40-42 for
        // one person and 41-41 for the extra one.
        auto_create_required_shifts_for_location_job_description();
        QCOMPARE(stored_shifts(), (QStringList{"40-42:1", "41-41:1"}));
        // The tally grid and requirement rows are each redrawn once for day 1, and the in-memory
        // period 41 now carries both shifts' staff.
        QCOMPARE(view_->count_calls(QStringLiteral("redraw_required_shifts_tally_grid(1)")), 1);
        QCOMPARE(view_->count_calls(QStringLiteral("redraw_requirement_rows(1,1,1,0)")), 1);
        QCOMPARE(current_week().data.days[1].periods[41].required_shift_staff, 2);
    }

    void shifts_from_bookings_only_in_the_scheduled_view_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("runs");
        QTest::newRow("scheduled") << booking_view_scheduled << true;
        QTest::newRow("actual") << booking_view_actual << false;
    }
    // In the scheduled view, the day's unsaved booking from 37 to 68 replaces the existing 1-4
    // shift with a one-person shift of its hours, and the call returns true; in the actual view it
    // returns false and the existing row stays.
    void shifts_from_bookings_only_in_the_scheduled_view() {
        QFETCH(int, view);
        QFETCH(bool, runs);
        current_week().data.booking_view_mode = view;
        add_employee(1, 1);
        put_employees(1, {1});
        book(1, 1, 37, 68, 1, 1);
        // The booking is the planner's, not saved yet.
        mark_day_changed(1);
        run(QStringLiteral("INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id,"
                           " schedule_sequence_nr, required_staff_count, start_period, end_period)"
                           " VALUES ('2026-12-07 00:00:00', 1, 0, 1, 1, 3, 1, 4)"));
        QCOMPARE(create_required_shifts_from_roster_bookings(), runs);
        QCOMPARE(stored_shifts(), runs ? QStringList{"37-68:1"} : QStringList{"1-4:3"});
    }

private:
    // Day 1's in-memory requirement for period p, the value set_curve sets and shift_staff is
    // compared against.
    static int required(int p) { return current_week().data.days[1].periods[p].required_staff; }

    std::unique_ptr<test_environment> env_;
    std::unique_ptr<fake_roster_view> view_;
    std::unique_ptr<scoped_roster_view> installed_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_auto_required_shifts)

} // namespace
} // namespace test_roster_auto_required_shifts_file

#include "test_roster_auto_required_shifts.moc"
