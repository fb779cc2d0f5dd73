#include "roster/auto/roster_auto_optimise.h"
#include "roster/model/roster_breaks.h"
#include "scheduling_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_auto_optimise_file {
namespace {

const QDate monday = scheduling_week_start;

// Puts employees 1..n (all in the database) on Monday with their class figures.
void put_on_monday(int n, double min_day = 2, double max_day = 10, double max_week = 40) {
    QList<int> ids;
    roster_day_record& d = current_week().data.days[1];
    d.employees = roster_list<roster_employee_record>::with_element_zero();
    for (int id = 1; id <= n; ++id) {
        roster_employee_record e;
        e.employee_Id = id;
        e.class_id = 1;
        e.min_hrs_day = min_day;
        e.max_hrs_day = max_day;
        e.max_hrs_week = max_week;
        d.employees.append(e);
    }
    d.employee_count = n;
    d.cells.redim_preserve_positions(n);
}

QString booked_periods(int position, int location_id = 1) {
    QStringList runs;
    int start = 0;
    for (int p = 1; p <= 97; ++p) {
        const bool on = p <= 96 && current_week().data.days[1].cells(p, position).location_id == location_id;
        if (on && start == 0)
            start = p;
        if (!on && start != 0) {
            runs << QStringLiteral("%1-%2").arg(start).arg(p - 1);
            start = 0;
        }
    }
    return runs.join(u',');
}

void recount() {
    recount_day_staff_allocated_for_location_job(1, 1, 1);
    mark_requirement_met(1);
}

// Employee 1 alone on Monday, in class 3 with its compulsory break, in the file and in memory.
void put_one_with_a_compulsory_break_on_monday() {
    run(QStringLiteral("UPDATE Employee SET Class_Id = 3 WHERE Employee_Id = 1"));
    put_on_monday(1);
    current_week().data.days[1].employees[1].class_id = 3;
    current_week().data.days[1].employees[1].has_compulsory_break = -1;
}

// Monday's staff counts follow the cells of position 1 at location 1, the one employee's.
void verify_counts_follow_the_cells() {
    const roster_day_record& d = current_week().data.days[1];
    for (int p = 1; p <= 96; ++p)
        QCOMPARE(d.periods[p].staff_allocated, d.cells(p, 1).location_id == 1 ? 1 : 0);
}

class test_roster_auto_optimise : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        add_class(1);
        add_class(2, {.rest = 11});
        add_class(3, {.before_break = 4, .break_length = 0.5});
        for (int id = 1; id <= 3; ++id)
            add_employee(id, 1);
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void a_day_at_its_requirement_is_left_alone() {
        put_on_monday(2);
        book(1, 1, 37, 68, 1, 1);
        book(1, 2, 41, 60, 1, 1);
        require(1, 37, 40, 1, 0);
        require(1, 41, 60, 2, 0);
        require(1, 61, 68, 1, 0);
        recount();
        cut_back_shifts_to_requirements(1, 1, 1);
        extend_shifts_to_requirements(1, 1, 1);
        QCOMPARE(booked_periods(1), QStringLiteral("37-68"));
        QCOMPARE(booked_periods(2), QStringLiteral("41-60"));
    }

    void cutting_back_stops_at_the_day_minimum_data() {
        QTest::addColumn<double>("min_day");
        QTest::addColumn<QString>("position1");
        QTest::addColumn<QString>("position2");
        // Two staff booked 09:00-13:00 where one is required: the later position is trimmed first,
        // at the end, then the starts.
        QTest::newRow("at the minimum: whole shifts kept") << 4.0 << "37-52"
                                                           << "37-52";
        QTest::newRow("a quarter hour above: one period each") << 3.75 << "38-52"
                                                               << "37-51";
        QTest::newRow("far above: down to the minimum") << 1.0 << "41-52"
                                                        << "37-40";
    }
    void cutting_back_stops_at_the_day_minimum() {
        QFETCH(double, min_day);
        QFETCH(QString, position1);
        QFETCH(QString, position2);
        put_on_monday(2, min_day);
        book(1, 1, 37, 52, 1, 1);
        book(1, 2, 37, 52, 1, 1);
        require(1, 37, 52, 1, 0);
        recount();
        cut_back_shifts_to_requirements(1, 1, 1);
        QCOMPARE(booked_periods(1), position1);
        QCOMPARE(booked_periods(2), position2);
        for (int p = 37; p <= 52; ++p) {
            const roster_day_record& d = current_week().data.days[1];
            const int cells =
                (d.cells(p, 1).location_id == 1 ? 1 : 0) + (d.cells(p, 2).location_id == 1 ? 1 : 0);
            QCOMPARE(d.periods[p].staff_allocated, cells);
            QVERIFY(cells >= 1);
        }
    }

    void cutting_back_leaves_other_locations_alone() {
        put_on_monday(2, 1);
        book(1, 1, 37, 52, 1, 1);
        book(1, 2, 37, 48, 1, 1);
        book(1, 2, 49, 56, 2, 1); // the rest of the shift at another site
        require(1, 37, 52, 1, 0);
        recount();
        QCOMPARE(current_week().data.days[1].periods[50].staff_allocated, 1);
        cut_back_shifts_to_requirements(1, 1, 1);
        QCOMPARE(booked_periods(2, 2), QStringLiteral("49-56"));
        // Its own location's run starts the day: the start pass cuts it back from 37.
        QCOMPARE(booked_periods(2), QString());
    }

    void cutting_back_leaves_no_hole_inside_a_shift() {
        // One shift over three runs: here, at another site, here again. Nobody is required, so
        // every period is over-staffed and only the day minimum of 4 hours stops the trimming.
        put_on_monday(1, 4);
        book(1, 1, 63, 76, 1, 1);
        book(1, 1, 77, 82, 2, 1);
        book(1, 1, 83, 88, 1, 1);
        recount();
        cut_back_shifts_to_requirements(1, 1, 1);
        // The end pass takes the last run here (83-88) and stops at the other site's run; the start
        // pass then trims the first run from its start. 75-76 stay booked.
        QCOMPARE(booked_periods(1), QStringLiteral("67-76"));
        QCOMPARE(booked_periods(1, 2), QStringLiteral("77-82"));
        for (int p = 63; p <= 88; ++p)
            QCOMPARE(current_week().data.days[1].periods[p].staff_allocated, p >= 67 && p <= 76 ? 1 : 0);
    }

    void extending_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("position1");
        QTest::newRow("grows both ways to the requirement") << "" << QStringLiteral("33-72");
        QTest::newRow("day maximum reached") << "day max" << QStringLiteral("41-64");
        QTest::newRow("a quarter hour below the day maximum") << "day max quarter" << QStringLiteral("40-64");
        QTest::newRow("week maximum counts saved bookings of other days")
            << "week max" << QStringLiteral("41-64");
        QTest::newRow("rest from the previous night's shift") << "rest" << QStringLiteral("37-72");
        QTest::newRow("availability that applies on the date") << "dated range" << QStringLiteral("39-70");
        QTest::newRow("starts in period 1: grows forward only") << "period 1" << QStringLiteral("1-40");
    }
    void extending() {
        QFETCH(QString, setup);
        QFETCH(QString, position1);
        put_on_monday(1, 2,
                      setup == QLatin1String("day max")           ? 6
                      : setup == QLatin1String("day max quarter") ? 6.25
                                                                  : 10);
        if (setup == QLatin1String("week max")) {
            current_week().data.days[1].employees[1].max_hrs_week = 38;
            for (int day = 1; day <= 4; ++day)
                add_booking(1, monday.addDays(day), at(monday.addDays(day), 9), at(monday.addDays(day), 17),
                            2);
        }
        if (setup == QLatin1String("rest")) {
            run(QStringLiteral("UPDATE Employee SET Class_Id = 2 WHERE Employee_Id = 1"));
            add_booking(1, monday.addDays(-1), at(monday.addDays(-1), 14), at(monday.addDays(-1), 22), 2);
        }
        if (setup == QLatin1String("dated range"))
            add_dated_range(1, monday, 39, 70);
        const bool from_start = setup == QLatin1String("period 1");
        require(1, 1, 96, 0, -1);
        if (from_start) {
            book(1, 1, 1, 24, 1, 1);
            require(1, 1, 40, 1, 0);
        } else {
            book(1, 1, 41, 64, 1, 1);
            require(1, 33, 72, 1, 0);
        }
        recount();
        extend_shifts_to_requirements(1, 1, 1);
        QCOMPARE(booked_periods(1), position1);
    }

    // The rest rule holds between the shift that grows and every other booking, the employee's
    // other shifts of the same day at other sites included; the shift's own break is no rest.
    void extending_keeps_rest_within_the_day_data() {
        QTest::addColumn<QString>("other");     // periods at site 2, or a break
        QTest::addColumn<QString>("shift");     // periods at site 1
        QTest::addColumn<QString>("needed");    // periods one more is required at site 1
        QTest::addColumn<QString>("position1"); // what site 1 holds afterwards
        QTest::newRow("an earlier shift at another site") << "1-8"
                                                          << "57-72"
                                                          << "49-80"
                                                          << "53-80";
        QTest::newRow("a later shift at another site") << "89-96"
                                                       << "25-40"
                                                       << "25-48"
                                                       << "25-44";
        QTest::newRow("the shift's own break") << "break 57-58"
                                               << "41-56,59-72"
                                               << "37-40,73-76"
                                               << "37-56,59-76";
    }
    void extending_keeps_rest_within_the_day() {
        QFETCH(QString, other);
        QFETCH(QString, shift);
        QFETCH(QString, needed);
        QFETCH(QString, position1);
        const auto span = [](const QString& text) {
            const QStringList ends = text.split(u'-');
            return std::pair{ends[0].toInt(), ends[1].toInt()};
        };
        put_on_monday(1);
        run(QStringLiteral("UPDATE Employee SET Class_Id = 2 WHERE Employee_Id = 1"));
        for (const QString& run_text : shift.split(u',')) {
            const auto [first, last] = span(run_text);
            book(1, 1, first, last, 1, 1);
        }
        if (other.startsWith(QLatin1String("break "))) {
            const auto [first, last] = span(other.mid(6));
            mark_break(1, 1, first, last);
        } else {
            const auto [first, last] = span(other);
            book(1, 1, first, last, 2, 1);
        }
        require(1, 1, 96, 0, -1);
        for (const QString& run_text : needed.split(u',')) {
            const auto [first, last] = span(run_text);
            require(1, first, last, 1, 0);
        }
        recount();
        extend_shifts_to_requirements(1, 1, 1);
        QCOMPARE(booked_periods(1), position1);
        if (!other.startsWith(QLatin1String("break ")))
            QCOMPARE(booked_periods(1, 2), other);
    }

    void which_position_grows() {
        // Two shifts border the same under-staffed periods: backward the later position grows,
        // forward the earlier one.
        put_on_monday(2);
        book(1, 1, 41, 56, 1, 1);
        book(1, 2, 41, 56, 1, 1);
        require(1, 37, 60, 1, 0);
        require(1, 41, 56, 2, 0);
        recount();
        extend_shifts_to_requirements(1, 1, 1);
        QCOMPARE(booked_periods(1), QStringLiteral("41-60"));
        QCOMPARE(booked_periods(2), QStringLiteral("37-56"));
    }

    void backward_steps_mark_breaks_and_keep_the_counts() {
        put_one_with_a_compulsory_break_on_monday();
        book(1, 1, 41, 72, 1, 1);
        require(1, 37, 72, 1, 0);
        recount();
        extend_shifts_to_requirements(1, 1, 1);
        const roster_day_record& d = current_week().data.days[1];
        for (int p = 1; p <= 96; ++p) {
            const int cells = d.cells(p, 1).location_id == 1 ? 1 : 0;
            QCOMPARE(d.periods[p].staff_allocated, cells);
            if (d.periods[p].required_staff > 0)
                QCOMPARE(d.periods[p].requirement_met, cells >= 1 ? -1 : 0);
        }
        QVERIFY(d.cells(37, 1).location_id == 1);
    }

    // A shift that grows at its start moves its break earlier, and the break's cells are booked
    // again; a break opened at the shift's very end lies past it. Growing never books the
    // employee outside his availability that way, and the shift still grows where it can.
    void backward_steps_keep_the_break_within_availability_data() {
        QTest::addColumn<int>("shift_first");
        QTest::addColumn<int>("shift_last");
        QTest::addColumn<int>("available_last");
        QTest::addColumn<QString>("position1");
        // Four hours before a break of two periods: 16 periods work without one.
        // One step back opens the break at the shift's end; the next would book it past 56.
        QTest::newRow("a shift as long as work before a break, ending with the availability")
            << 41 << 56 << 56 << QStringLiteral("40-55");
        // The first step back leaves the break flagged past the end; the second would book it.
        QTest::newRow("a quarter hour shorter") << 42 << 56 << 56 << QStringLiteral("41-56");
        QTest::newRow("availability two periods past the shift: the break fits")
            << 41 << 56 << 58 << QStringLiteral("33-48,51-57");
    }
    void backward_steps_keep_the_break_within_availability() {
        QFETCH(int, shift_first);
        QFETCH(int, shift_last);
        QFETCH(int, available_last);
        QFETCH(QString, position1);
        put_one_with_a_compulsory_break_on_monday();
        add_dated_range(1, monday, 25, available_last);
        book(1, 1, shift_first, shift_last, 1, 1);
        require(1, 33, shift_last, 1, 0);
        recount();
        extend_shifts_to_requirements(1, 1, 1);
        const roster_day_record& d = current_week().data.days[1];
        for (int p = available_last + 1; p <= 96; ++p)
            QVERIFY2(d.cells(p, 1).location_id == 0, qPrintable(QStringLiteral("period %1 booked").arg(p)));
        QCOMPARE(booked_periods(1), position1);
        // The counts follow the cells, also after a step taken back.
        verify_counts_follow_the_cells();
    }

    // Growing a shift never leaves a stretch of work longer than the class allows before its
    // break (class 3: four hours, 16 periods), also where the break window, which follows the
    // day's first booked period, does not reach: a later shift of the day grown forward, which
    // marks no breaks, or a shift that ends the day grown backward, where no break is opened. A
    // stretch that was already longer is not grown further; up to the limit a shift still grows.
    void extending_keeps_work_before_a_break_data() {
        QTest::addColumn<QString>("shifts");    // booked periods at site 1
        QTest::addColumn<QString>("needed");    // periods one is required
        QTest::addColumn<QString>("position1"); // what site 1 holds afterwards
        QTest::newRow("the day's first shift grows up to its break window") << "33-40"
                                                                            << "33-56"
                                                                            << "33-48";
        QTest::newRow("a later shift grows forward up to the limit") << "33-44,47-56"
                                                                     << "57-72"
                                                                     << "33-44,47-62";
        QTest::newRow("a shift that ends the day does not grow backward past the limit") << "81-96"
                                                                                         << "73-96"
                                                                                         << "81-96";
        QTest::newRow("a stretch already past the limit is not grown") << "47-70"
                                                                       << "47-76"
                                                                       << "47-70";
    }
    void extending_keeps_work_before_a_break() {
        QFETCH(QString, shifts);
        QFETCH(QString, needed);
        QFETCH(QString, position1);
        put_one_with_a_compulsory_break_on_monday();
        for (const QString& run_text : shifts.split(u',')) {
            const QStringList ends = run_text.split(u'-');
            book(1, 1, ends[0].toInt(), ends[1].toInt(), 1, 1);
        }
        // As a loaded day holds it: the gap between two shifts is flagged as their break.
        assign_employee_breaks(1, 1, 0);
        const QStringList span = needed.split(u'-');
        require(1, span[0].toInt(), span[1].toInt(), 1, 0);
        recount();
        extend_shifts_to_requirements(1, 1, 1);
        QCOMPARE(booked_periods(1), position1);
        verify_counts_follow_the_cells();
    }

    void optimising_runs_only_in_the_scheduled_view_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("job_description");
        QTest::addColumn<bool>("runs");
        QTest::newRow("scheduled") << booking_view_scheduled << 1 << true;
        QTest::newRow("actual") << booking_view_actual << 1 << false;
        QTest::newRow("adherence") << booking_view_adherence << 1 << false;
        // The cells it extends take the job description: with none given there is none to give them.
        QTest::newRow("scheduled, no job description") << booking_view_scheduled << 0 << false;
    }
    void optimising_runs_only_in_the_scheduled_view() {
        QFETCH(int, view);
        QFETCH(int, job_description);
        QFETCH(bool, runs);
        fake_roster_view fake;
        scoped_roster_view installed(&fake);
        current_week().set_location_id(1);
        test::set_job_description_list({1});
        test::set_requirement_row(0, 0);
        current_week().data.booking_view_mode = view;
        put_on_monday(1);
        book(1, 1, 41, 64, 1, 1);
        // The booking is the planner's, not saved yet.
        mark_day_changed(1);
        require(1, 37, 64, 1, 0);
        QCOMPARE(optimise_roster_day(1, 1, job_description), runs);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Actual = 0")), runs ? 1 : 0);
        if (!runs) {
            // Nothing read, extended or drawn: the planner's booking stays as it was, unsaved.
            QCOMPARE(booked_periods(1), QStringLiteral("41-64"));
            QVERIFY(day_has_unsaved_changes(1));
            QCOMPARE(fake.count_calls(QStringLiteral("display_roster_day(1")), 0);
        }
        if (runs) {
            QCOMPARE(db::scalar(QStringLiteral("SELECT start_datetime FROM Roster_Booking")).toString(),
                     QStringLiteral("2026-12-07 09:00:00"));
            QCOMPARE(fake.count_calls(QStringLiteral("display_roster_day(1")), 1);
        }
    }

private:
    std::unique_ptr<test_environment> env_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_auto_optimise)

} // namespace
} // namespace test_roster_auto_optimise_file

#include "test_roster_auto_optimise.moc"
#include "roster/model/roster_week.h"
