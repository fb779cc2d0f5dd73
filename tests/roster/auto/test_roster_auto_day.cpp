/*
 * Tests the scheduling of a whole day from its requirement. The two-ended scheduler must cover the
 * required periods, mark what stays short, book no cell past the day's last period, and stop when
 * staff run out. The one-ended scheduler books from the ends of the position list. The helpers
 * read day 1's booked cells per period from the in-memory week. set_position_figures supplies the
 * day and shift-length figures for positions that the one-ended test builds by hand.
 */
#include "roster/auto/roster_auto_day.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "scheduling_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_auto_day_file {
namespace {

// Booked cells of day 1 at location 1 in each period, and whether any lies past the day's end.
int staff_in(int period) {
    const roster_day_record& d = current_week().data.days[1];
    int n = 0;
    // Positions run from 1 to employee_count, and position 0 holds no employee.
    for (int e = 1; e <= d.employee_count; ++e)
        if (d.cells(period, e).location_id == 1)
            ++n;
    return n;
}

bool any_cell_past(int last_period) {
    const roster_day_record& d = current_week().data.days[1];
    // Scans every period after last_period up to 96, so with a 48-period day, periods 49 to 96
    // must stay empty.
    for (int e = 1; e <= d.employee_count; ++e)
        for (int p = last_period + 1; p <= 96; ++p)
            if (d.cells(p, e).location_id != 0)
                return true;
    return false;
}

// Gives positions of day 1 the class figures the one-ended scheduler reads.
void set_position_figures(int position) {
    roster_employee_record& e = current_week().data.days[1].employees[position];
    e.min_hrs_day = 2;
    e.max_hrs_day = 10;
    e.max_hrs_week = 40;
    e.optimal_minimum_hours = 2;
    e.optimal_maximum_hours = 5;
    e.optimal_mean_hours = 4;
    e.standard_deviation = 30;
}

class test_roster_auto_day : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        add_location(1);
        add_job_description(1);
        add_class(1);
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    void bidirectional_covers_a_day_shift_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("staff");
        QTest::newRow("09:00-17:00, one staff") << 96 << 37 << 68 << 1;
        QTest::newRow("07:00-21:00, two staff") << 96 << 29 << 84 << 2;
        QTest::newRow("flat from period 1 (peak at the start)") << 96 << 1 << 40 << 2;
        QTest::newRow("to the last period of a 48-period day") << 48 << 30 << 48 << 1;
    }
    void bidirectional_covers_a_day_shift() {
        QFETCH(int, periods_per_day);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, staff);
        use_periods_per_day(periods_per_day);
        for (int id = 1; id <= 12; ++id)
            add_employee(id, 1, 1, 2500, 1, periods_per_day);
        require(1, first, last, staff, 0);
        auto_schedule_day_bidirectional(1, 1, 1);
        // Whatever stays unmet is a stretch shorter than the shortest shift (2 hours), which the
        // extension of shifts fills later.
        const int shortest = 2 * periods_per_day / 24;
        QVERIFY2(get_unmet_span(1) < shortest || get_unmet_span(1) == 98,
                 qPrintable(QString::number(get_unmet_span(1))));
        // Any period still short of staff must be marked unmet (0).
        for (int p = first; p <= last; ++p)
            if (staff_in(p) < staff)
                QCOMPARE(current_week().data.days[1].periods[p].requirement_met, 0);
        QVERIFY(!any_cell_past(periods_per_day));
    }

    void bidirectional_stops_when_nobody_can_be_found() {
        require(1, 37, 68, 3, 0);
        // One employee cannot meet a need for three staff. The scheduler stops after one position
        // instead of looping, and an unmet period remains.
        add_employee(1, 1); // one employee for three staff
        auto_schedule_day_bidirectional(1, 1, 1);
        QCOMPARE(current_week().data.days[1].employee_count, 1);
        QVERIFY(get_last_unmet_period(1) != 0);
    }

    void a_one_period_requirement_books_nothing() {
        add_employee(1, 1);
        require(1, 50, 50, 1, 0);
        // A single 15-minute period is shorter than the 2-hour shortest shift, so no one is
        // booked.
        auto_schedule_day_bidirectional(1, 1, 1);
        QCOMPARE(current_week().data.days[1].employee_count, 0);
    }

    void unidirectional_takes_the_ends_of_the_list_data() {
        QTest::addColumn<int>("employees");
        QTest::addColumn<QList<int>>("booked");
        QTest::newRow("one employee: nothing") << 1 << QList<int>{};
        QTest::newRow("four employees: 1 and 4, then 2 and 3") << 4 << QList<int>{1, 2, 3, 4};
    }
    void unidirectional_takes_the_ends_of_the_list() {
        QFETCH(int, employees);
        QFETCH(QList<int>, booked);
        QList<int> ids;
        for (int id = 1; id <= employees; ++id) {
            add_employee(id, 1);
            ids << id;
        }
        // The list is rebuilt with element zero in place, so append puts the first employee at
        // position 1. The cells are then resized to the same number of positions.
        put_employees(1, {});
        current_week().data.days[1].employees = roster_list<roster_employee_record>::with_element_zero();
        current_week().data.days[1].employee_count = 0;
        for (int id : ids) {
            roster_employee_record e;
            e.employee_Id = id;
            e.class_id = 1;
            current_week().data.days[1].employees.append(e);
        }
        current_week().data.days[1].employee_count = employees;
        current_week().data.days[1].cells.redim_preserve_positions(employees);
        for (int position = 1; position <= employees; ++position)
            set_position_figures(position);
        // A long requirement that four shifts of at most 5 hours cannot meet.
        require(1, 1, 96, 4, 0);
        auto_schedule_day_unidirectional(1, 1, 1, true, 0, false);
        QList<int> with_hours;
        for (int position = 1; position <= employees; ++position)
            if (get_first_start_period(current_week().data.days[1].employees[position].employee_Id, 1,
                                       position) > 0)
                with_hours << position;
        QCOMPARE(with_hours, booked);
        if (employees == 4) {
            // Position 1 starts at the first unmet period, position 4 ends at the last.
            QCOMPARE(current_week().data.days[1].cells(1, 1).location_id, 1);
            QCOMPARE(current_week().data.days[1].cells(96, 4).location_id, 1);
        }
    }

private:
    std::unique_ptr<test_environment> env_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_auto_day)

} // namespace
} // namespace test_roster_auto_day_file

#include "test_roster_auto_day.moc"
