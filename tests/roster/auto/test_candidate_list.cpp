/*
 * Tests how the scheduling candidate list is built: which employees qualify for a day and period
 * range, the figures each candidate carries, the rest hours taken from nearby bookings, and the
 * order rank_candidates gives. init starts each slot from an empty database holding two locations,
 * two job descriptions and class 1. Most slots go through build_monday_day_shift, which empties
 * the employee_list work table and then builds for day 1, periods 37 to 68. One slot checks that a
 * build inside a scheduling_run_scope matches a build outside it. Another counts database
 * statements within a run to show that held facts are read again only after
 * scheduling_facts_changed or scheduling_days_off_changed.
 */
#include "data/ztable_employee_list.h"
#include "roster/auto/candidate_list.h"
#include "roster/model/ztable_employee_index.h"
#include "scheduling_fixture.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_candidate_list_file {
namespace {

// The dates below are offsets from this week start, so monday.addDays(-1) is the Sunday before and
// monday.addDays(5) is Saturday.
const QDate monday = scheduling_week_start;

// Sorting makes the comparisons independent of the order the builder returns. Duplicates are kept,
// so an employee with two rows shows twice.
QList<int> ids(const std::vector<scheduling_candidate>& candidates) {
    QList<int> result;
    for (const scheduling_candidate& c : candidates)
        result << c.employee_id;
    std::sort(result.begin(), result.end());
    return result;
}

// The pointer points into the caller's vector and is only valid while that vector lives. nullptr
// means the employee was left out, which several checks rely on.
const scheduling_candidate* find(const std::vector<scheduling_candidate>& candidates, int employee_id) {
    for (const scheduling_candidate& c : candidates)
        if (c.employee_id == employee_id)
            return &c;
    return nullptr;
}

// Monday 09:00-17:00 in actual periods.
std::vector<scheduling_candidate> build_monday_day_shift() {
    // The work table is emptied first, so count_rows and the rowid checks see only the rows of
    // this build.
    delete_all_employee_list();
    // With 15-minute periods, 37 starts at (37-1)*15 = 540 minutes (09:00) and 68 ends at 68*15 =
    // 1020 minutes (17:00). The last argument 0 is the include_booked value the run test also
    // uses.
    return build_employee_list(1, 1, 1, 37, 68, 0);
}

class test_candidate_list : public QObject {
    Q_OBJECT

private slots:
    // A new empty database for every slot keeps rows from one data row out of the next.
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        add_job_description(2);
        add_class(1);
    }
    void cleanup() {
        // The boxes are checked while env_ still exists; resetting it first would leave nothing to
        // verify.
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    // Each setup string switches on one deviation in who_is_a_candidate; the empty string is the
    // plain qualifying employee.
    void who_is_a_candidate_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("candidate");
        QTest::newRow("plain") << "" << true;
        QTest::newRow("definite day off on Monday") << "day off" << false;
        QTest::newRow("on leave that day") << "leave" << false;
        QTest::newRow("department not at the location") << "department" << false;
        QTest::newRow("without the job description") << "job" << false;
        QTest::newRow("range shorter than the class minimum") << "short" << false;
        QTest::newRow("already on the day in memory") << "on day" << false;
        QTest::newRow("overlapping booking") << "overlap" << false;
        QTest::newRow("booking from Sunday running past midnight") << "past midnight" << false;
        QTest::newRow("booking that ends as the range starts") << "touching" << true;
        QTest::newRow("weekly range does not contain the range") << "narrow" << false;
        QTest::newRow("dated range of the date replaces the weekly one") << "dated narrow" << false;
        QTest::newRow("dated range of another date does not count") << "dated elsewhere" << true;
    }
    void who_is_a_candidate() {
        QFETCH(QString, setup);
        QFETCH(bool, candidate);
        // Class 2 needs 9 hours a day. The range 37-68 is 32 periods, or 8 hours, so only the
        // "short" case, which uses class 2, falls below it.
        add_class(2, {.min_day = 9});
        // For "narrow" the weekly range starts at period 40 (09:45), after period 37. For "job"
        // the last argument becomes 2.
        add_employee(1, setup == QLatin1String("short") ? 2 : 1, 1, 2500,
                     setup == QLatin1String("narrow") ? 40 : 1, 96, setup == QLatin1String("job") ? 2 : 1);
        if (setup == QLatin1String("day off"))
            run(QStringLiteral("UPDATE Employee SET Definite_Day_Off_1 = 1"));
        if (setup == QLatin1String("leave"))
            add_leave(1, monday.addDays(-1), monday);
        if (setup == QLatin1String("department"))
            run(QStringLiteral("UPDATE Employee SET Department_Id = 2"));
        if (setup == QLatin1String("on day"))
            put_employees(1, {1});
        if (setup == QLatin1String("overlap"))
            add_booking(1, monday, at(monday, 16), at(monday, 20), 2);
        if (setup == QLatin1String("past midnight"))
            add_booking(1, monday.addDays(-1), at(monday.addDays(-1), 22), at(monday, 10), 2);
        if (setup == QLatin1String("touching"))
            add_booking(1, monday, at(monday, 5), at(monday, 9), 2);
        if (setup == QLatin1String("dated narrow"))
            add_dated_range(1, monday, 40, 96);
        if (setup == QLatin1String("dated elsewhere"))
            add_dated_range(1, monday.addDays(7), 40, 96);

        const auto candidates = build_monday_day_shift();
        QCOMPARE(ids(candidates), candidate ? QList<int>{1} : QList<int>{});
        // Every returned candidate is also expected as one row of the work table.
        QCOMPARE(count_rows(QStringLiteral("employee_list")), candidate ? 1 : 0);
    }

    void figures_of_a_candidate() {
        // 38 / 20 gives the ratio of 1.9 expected below, and rest 10 gives
        // minimum_hours_between_shifts. Class 4 has a weekly minimum of 0, and employee 2 is
        // expected to have ratio 0.
        add_class(3, {.min_week = 20, .max_week = 38, .rest = 10});
        add_class(4, {.min_week = 0, .max_week = 30});
        // Employee 1: class 3, skill 4, pay 3100, preferred periods 33 to 80, as the later checks
        // read them back.
        add_employee(1, 3, 4, 3100, 33, 80);
        add_employee(2, 4);
        // Employee 1: three days of leave that are no definite day off, one that is.
        run(QStringLiteral(
            "UPDATE Employee SET Total_Definite_Days_Off = 1, Definite_Day_Off_4 = 1 WHERE Employee_Id = 1"));
        // The leave covers Tuesday to Thursday, plus Saturday below. Thursday is
        // Definite_Day_Off_4 (day 1 is Monday), so only Tuesday, Wednesday and Saturday add to the
        // stored 1, giving 1 + 3 = 4.
        add_leave(1, monday.addDays(1), monday.addDays(3));
        add_leave(1, monday.addDays(5), monday.addDays(5));
        // A planned booking of 09:30-17:15 on Tuesday (8 hour boundaries) and its attendance row.
        add_booking(1, monday.addDays(1), at(monday.addDays(1), 9, 30), at(monday.addDays(1), 17, 15), 2);
        // This attendance twin of the planned row must not double the week's hours:
        // week_planned_hours expects 7.75 (09:30 to 17:15), not 15.5.
        add_booking(1, monday.addDays(1), at(monday.addDays(1), 9, 30), at(monday.addDays(1), 17, 15), 2, 1,
                    true);
        // Rest: the nearest booking is the later one, Tuesday 09:30, 16.5 hours after Monday 17:00.
        add_booking(1, monday.addDays(-3), at(monday.addDays(-3), 9), at(monday.addDays(-3), 17), 2);

        const auto candidates = build_monday_day_shift();
        QCOMPARE(ids(candidates), (QList<int>{1, 2}));
        const scheduling_candidate& first = *find(candidates, 1);
        QCOMPARE(first.minimum_hours_per_week, 20.0);
        QCOMPARE(first.max_to_min_hours_per_week_ratio, 1.9f);
        QCOMPARE(first.preferred_start_period, 33);
        QCOMPARE(first.preferred_end_period, 80);
        QCOMPARE(first.pay_rate, 3100);
        QCOMPARE(first.skill_level, 4);
        QCOMPARE(first.total_definite_days_off, 1 + 3);
        QCOMPARE(first.total_allocated_hours, 8.0f);
        QCOMPARE(first.week_planned_hours, 7.75);
        QCOMPARE(first.require_minimum_hours_between_shifts, -1);
        QCOMPARE(first.minimum_hours_between_shifts, 10.0f);
        QCOMPARE(first.hours_since_last_allocated_shift, 16.5f);

        const scheduling_candidate& second = *find(candidates, 2);
        // Employee 2's class has no rest rule, and its rest figure is 0. The rest test below
        // expects -1 for a class with a rest rule and no booking.
        QCOMPARE(second.max_to_min_hours_per_week_ratio, 0.0f);
        QCOMPARE(second.hours_since_last_allocated_shift, 0.0f);
        QCOMPARE(second.total_allocated_hours, 0.0f);

        // The work table row stores the same 4 days off as the returned candidate.
        QCOMPARE(
            count(QStringLiteral("SELECT total_definite_days_off FROM employee_list WHERE employee_id = 1")),
            4);
    }

    void rest_counts_from_the_nearest_booking_data() {
        QTest::addColumn<bool>("has_booking");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("finish");
        QTest::addColumn<float>("rest");
        QTest::newRow("no booking at all") << false << QDateTime() << QDateTime() << -1.0f;
        // Sunday 17:00 to Monday 01:00 ends 8 hours before the range starts at 09:00.
        QTest::newRow("ended 8 hours before") << true << at(monday.addDays(-1), 17) << at(monday, 1) << 8.0f;
        // A start on Tuesday at 04:00 is 11 hours after Monday 17:00.
        QTest::newRow("starts 11 hours after")
            << true << at(monday.addDays(1), 4) << at(monday.addDays(1), 10) << 11.0f;
        QTest::newRow("a later week's booking no longer blocks")
            << true << at(monday.addDays(14), 9) << at(monday.addDays(14), 17) << float(14 * 24 - 8);
    }
    void rest_counts_from_the_nearest_booking() {
        QFETCH(bool, has_booking);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, finish);
        QFETCH(float, rest);
        add_class(3, {.rest = 10});
        add_employee(1, 3);
        if (has_booking)
            add_booking(1, start.date(), start, finish, 2);
        const auto candidates = build_monday_day_shift();
        QCOMPARE(candidates.size(), std::size_t(1));
        QCOMPARE(candidates[0].hours_since_last_allocated_shift, rest);
    }

    void two_matching_ranges_give_two_rows() {
        // A weekly start of 0 leaves the dated ranges as the only availability.
        add_employee(1, 1, 1, 2500, 0);
        add_dated_range(1, monday, 1, 80);
        // Both dated ranges contain 37-68, so the employee gets one candidate per matching range.
        add_dated_range(1, monday, 30, 96);
        const auto candidates = build_monday_day_shift();
        QCOMPARE(candidates.size(), std::size_t(2));
        QCOMPARE(candidates[0].employee_id, 1);
        QCOMPARE(candidates[1].employee_id, 1);
    }

    void no_candidate_builds_an_empty_list() {
        QVERIFY(build_monday_day_shift().empty());
    }

    void a_scheduling_run_finds_the_same_candidates() {
        // A varied organisation: leave, days off, dated and split availability, rest rules, bookings
        // this week, the week before and past midnight, attendance rows, another site.
        add_class(3, {.min_week = 20, .max_week = 38, .rest = 10});
        add_class(4, {.min_day = 4});
        // The class cycles on id % 3 (multiples of 3 get class 3, remainder 1 gets class 1, the
        // rest class 4). Skill runs 1 to 5 and pay is 2000 + id. Ids 4, 8 and 12 get a 0-0 weekly
        // range, so only dated ranges count for them.
        for (int id = 1; id <= 12; ++id)
            add_employee(id,
                         id % 3 == 0   ? 3
                         : id % 3 == 1 ? 1
                                       : 4,
                         id % 5 + 1, 2000 + id, id % 4 == 0 ? 0 : 1, id % 4 == 0 ? 0 : 96);
        // Employee 4 has split Monday availability over two dated ranges. Employee 8's dated range
        // is on Tuesday, and employee 12's matches 37-68 exactly.
        add_dated_range(4, monday, 30, 80);
        add_dated_range(4, monday, 1, 40);
        add_dated_range(8, monday.addDays(1), 20, 90);
        add_dated_range(12, monday, 37, 68);
        // Definite_Day_Off_3 only affects the day-3 request.
        run(QStringLiteral("UPDATE Employee SET Definite_Day_Off_3 = 1, Total_Definite_Days_Off = 1 WHERE "
                           "Employee_Id IN (2, 5)"));
        run(QStringLiteral("UPDATE Employee SET Department_Id = 2 WHERE Employee_Id = 7"));
        add_leave(3, monday.addDays(2), monday.addDays(4));
        add_leave(6, monday, monday);
        add_booking(1, monday.addDays(-1), at(monday.addDays(-1), 20), at(monday, 2), 2);
        add_booking(3, monday.addDays(1), at(monday.addDays(1), 9, 30), at(monday.addDays(1), 17, 15), 2);
        add_booking(3, monday.addDays(1), at(monday.addDays(1), 9, 30), at(monday.addDays(1), 17, 15), 2, 1,
                    true);
        add_booking(9, monday, at(monday, 18), at(monday, 23), 2);
        add_booking(9, monday.addDays(-20), at(monday.addDays(-20), 8), at(monday.addDays(-20), 12), 2);
        add_booking(10, monday.addDays(30), at(monday.addDays(30), 8), at(monday.addDays(30), 12), 2);
        // Employee 3's rows get break periods, so both builds must agree on bookings that carry
        // breaks.
        run(QStringLiteral("UPDATE Roster_Booking SET break_period_count = 2 WHERE Employee_Id = 3"));

        struct request {
            int day, first, last, include_booked;
        };
        // The requests vary the day, the period range and include_booked, which uses -1 once.
        const QList<request> requests = {{1, 37, 68, 0}, {1, 25, 40, 0},  {1, 70, 96, 0},
                                         {2, 37, 68, 0}, {1, 37, 68, -1}, {3, 41, 56, 0}};
        for (const request& r : requests) {
            // Employee 11 is put on the request's day in memory before both builds, so each build
            // sees the same roster.
            put_employees(r.day, {11});
            // Each build gets the same seed, because the results are compared index by index and
            // any random ordering must repeat.
            set_fixed_random_seed(5);
            delete_all_employee_list();
            const auto queried = build_employee_list(r.day, 1, 1, r.first, r.last, r.include_booked);
            std::vector<scheduling_candidate> held;
            {
                // The scope ends at the closing brace, so only the second build runs with the
                // run's held data.
                const scheduling_run_scope run_scope;
                set_fixed_random_seed(5);
                delete_all_employee_list();
                held = build_employee_list(r.day, 1, 1, r.first, r.last, r.include_booked);
            }
            const QString what = QStringLiteral("day %1 periods %2-%3").arg(r.day).arg(r.first).arg(r.last);
            QVERIFY2(queried.size() == held.size(), qPrintable(what));
            // An empty list on both sides would pass the size check without comparing anything.
            QVERIFY2(!queried.empty(), qPrintable(what));
            for (std::size_t i = 0; i < queried.size(); ++i) {
                const scheduling_candidate& a = queried[i];
                const scheduling_candidate& b = held[i];
                QVERIFY2(
                    a.employee_id == b.employee_id && a.preferred_start_period == b.preferred_start_period &&
                        a.preferred_end_period == b.preferred_end_period && a.skill_level == b.skill_level &&
                        a.total_definite_days_off == b.total_definite_days_off &&
                        a.total_allocated_hours == b.total_allocated_hours &&
                        a.hours_since_last_allocated_shift == b.hours_since_last_allocated_shift &&
                        a.week_planned_hours == b.week_planned_hours &&
                        a.day_planned_hours == b.day_planned_hours &&
                        a.max_to_min_hours_per_week_ratio == b.max_to_min_hours_per_week_ratio,
                    qPrintable(what + QStringLiteral(" candidate %1").arg(a.employee_id)));
            }
        }
    }

    // Within a run a save re-reads only the bookings: the employees' own facts stay held until
    // the days-off count is written. The work table takes a statement per 83 candidates, in the
    // order of the candidates returned.
    void a_run_reads_again_only_what_changed() {
        // 90 employees and one excluded leave 89 rows, which at 83 per statement takes two
        // statements (83 + 6).
        for (int id = 1; id <= 90; ++id)
            add_employee(id, 1);
        const scheduling_run_scope run_scope;
        // The first build in the scope reads everything and holds the employees' facts for later
        // builds.
        QCOMPARE(build_monday_day_shift().size(), std::size_t(90));

        add_booking(1, monday, at(monday, 8), at(monday, 12), 2);
        scheduling_facts_changed();
        // Only statements made after this point are counted, so the first build's reads do not
        // count.
        const std::uint64_t before = db::statement_count();
        const auto candidates = build_monday_day_shift();
        const std::uint64_t statements = db::statement_count() - before;
        QCOMPARE(candidates.size(), std::size_t(89));
        // Employee 1's 08:00-12:00 booking overlaps the 09:00-17:00 range.
        QVERIFY(!find(candidates, 1));
        // Emptying the work table, the week's first day (a preference), the three reads of the
        // bookings and two statements of rows.
        QVERIFY2(statements <= 7, qPrintable(QStringLiteral("%1 statements").arg(statements)));
        QList<int> in_order;
        for (const scheduling_candidate& c : candidates)
            in_order << c.employee_id;
        // The rowid order must equal the order of the returned candidates.
        QCOMPARE(column_ints(QStringLiteral("SELECT employee_id FROM employee_list ORDER BY rowid")),
                 in_order);
        // One stored row must carry class 1's figures and add_employee's defaults: pay 2500, skill
        // 1 and periods 1 to 96.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM employee_list WHERE employee_id = 70 AND "
                                      "minimum_hours_per_week = 0 AND preferred_start_period = 1 AND "
                                      "preferred_end_period = 96 AND pay_rate = 2500 AND skill_level = 1 AND "
                                      "require_minimum_hours_between_shifts = 0")),
                 1);

        run(QStringLiteral("UPDATE Employee SET Definite_Day_Off_1 = 1 WHERE Employee_Id = 2"));
        scheduling_facts_changed();
        // scheduling_facts_changed alone keeps the held days off, so employee 2 is still found;
        // only scheduling_days_off_changed drops it.
        QVERIFY(find(build_monday_day_shift(), 2));
        scheduling_days_off_changed();
        QVERIFY(!find(build_monday_day_shift(), 2));
    }

    void ranking_keys_in_order_data() {
        QTest::addColumn<QString>("differ");
        QTest::addColumn<bool>("least_expensive");
        QTest::addColumn<QList<int>>("expected");
        // Candidates 1 and 2 are equal except in the key named; 1 comes first in the input.
        QTest::newRow("equal keep their order") << "" << false << QList<int>{1, 2};
        QTest::newRow("higher weekly minimum first") << "minimum" << false << QList<int>{2, 1};
        QTest::newRow("wider ratio first") << "ratio" << false << QList<int>{2, 1};
        QTest::newRow("more days off first") << "days off" << false << QList<int>{2, 1};
        QTest::newRow("fewer hours first") << "hours" << false << QList<int>{2, 1};
        QTest::newRow("narrower range first") << "range" << false << QList<int>{2, 1};
        QTest::newRow("pay rate ignored") << "pay" << false << QList<int>{1, 2};
        QTest::newRow("lower pay first when asked") << "pay" << true << QList<int>{2, 1};
        QTest::newRow("higher skill first") << "skill" << false << QList<int>{2, 1};
        // a gets the higher weekly minimum and b the higher skill. a is expected first, so the
        // minimum is compared before skill.
        QTest::newRow("minimum outranks skill") << "minimum against skill" << false << QList<int>{1, 2};
    }
    // The input is always a then b. The "equal keep their order" row shows that equal candidates
    // keep their order.
    void ranking_keys_in_order() {
        QFETCH(QString, differ);
        QFETCH(bool, least_expensive);
        QFETCH(QList<int>, expected);
        scheduling_candidate a;
        a.employee_id = 1;
        a.minimum_hours_per_week = 10;
        a.max_to_min_hours_per_week_ratio = 2;
        a.total_definite_days_off = 1;
        a.total_allocated_hours = 8;
        a.preferred_start_period = 1;
        a.preferred_end_period = 96;
        a.pay_rate = 3000;
        a.skill_level = 1;
        // b starts as a copy of a, so only the key named by differ separates them.
        scheduling_candidate b = a;
        b.employee_id = 2;
        if (differ == QLatin1String("minimum"))
            b.minimum_hours_per_week = 12;
        if (differ == QLatin1String("ratio"))
            b.max_to_min_hours_per_week_ratio = 3;
        if (differ == QLatin1String("days off"))
            b.total_definite_days_off = 2;
        if (differ == QLatin1String("hours"))
            b.total_allocated_hours = 4;
        // Starting at 30 narrows b's preferred range to 30-96, against a's 1-96.
        if (differ == QLatin1String("range"))
            b.preferred_start_period = 30;
        if (differ == QLatin1String("pay"))
            b.pay_rate = 2000;
        if (differ == QLatin1String("skill"))
            b.skill_level = 5;
        if (differ == QLatin1String("minimum against skill")) {
            a.minimum_hours_per_week = 12;
            b.skill_level = 5;
        }
        QList<int> order;
        for (const scheduling_candidate& c : rank_candidates({a, b}, least_expensive))
            order << c.employee_id;
        QCOMPARE(order, expected);
    }

private:
    // env_ lives from init to cleanup and owns each slot's database.
    std::unique_ptr<test_environment> env_;
};

CORVANE_TEST_GUILESS_MAIN(test_candidate_list)

} // namespace
} // namespace test_candidate_list_file

#include "test_candidate_list.moc"
