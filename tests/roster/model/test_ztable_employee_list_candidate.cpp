/*
 * Tests how insert_employee_list turns one roster candidate record into an employee_list row. It
 * also checks that a candidate with no availability range is refused and that
 * delete_all_employee_list empties the table. The candidate helper fills every figure the row
 * holds, and each test reads the table back through SQL.
 */
#include "data/ztable_employee_list.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_employee_list_candidate.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_employee_list_candidate_file {
namespace {

// Builds a candidate with two availability ranges at positions 1 and 2, after the empty element
// zero. The second range differs from the first only in its start period.
roster_employee_record candidate(int id) {
    roster_employee_record c;
    c.employee_Id = id;
    c.min_hrs_week = 20;
    c.max_to_min_hours_ratio = 1.1f;
    c.preference_times = roster_list<preference_times_record>::with_element_zero();
    preference_times_record range;
    range.start_period = 29;
    range.end_period = 72;
    c.preference_times.append(range);
    range.start_period = 80; // only the first range counts
    c.preference_times.append(range);
    c.pay_rate = 2275;
    c.skill_level = 3;
    c.total_definite_days_off = 2;
    c.total_hours = 12.25f;
    c.reserved_value = 0;
    // -1 is the true flag here, and the column reads back 1.
    c.require_minimum_hours_between_shifts = -1;
    c.minimum_hours_between_shifts = 10.1f;
    // Here -1 is a figure, not a flag, and it is stored as -1.0.
    c.hours_since_last_shift = -1;
    return c;
}

int count_rows() {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM employee_list")).toInt();
}

class test_ztable_employee_list_candidate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void candidate_row_holds_its_figures() {
        test_environment env;
        insert_employee_list(candidate(7));
        db::query q(QStringLiteral("SELECT * FROM employee_list"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.integer(QStringLiteral("employee_id")), 7);
        QCOMPARE(q.real(QStringLiteral("minimum_hours_per_week")), 20.0);
        // Single-precision figures are stored as the decimals they stand for.
        QCOMPARE(q.value(QStringLiteral("max_to_min_hours_per_week_ratio")).toString(),
                 QStringLiteral("1.1"));
        // The preferred periods come from the first range, 29 to 72; the second range's start, 80,
        // is not used.
        QCOMPARE(q.integer(QStringLiteral("preferred_start_period")), 29);
        QCOMPARE(q.integer(QStringLiteral("preferred_end_period")), 72);
        QCOMPARE(q.integer(QStringLiteral("pay_rate")), 2275);
        QCOMPARE(q.integer(QStringLiteral("skill_level")), 3);
        QCOMPARE(q.integer(QStringLiteral("total_definite_days_off")), 2);
        QCOMPARE(q.real(QStringLiteral("total_allocated_hours")), 12.25);
        // reserved_value is stored in the unused_value column.
        QCOMPARE(q.integer(QStringLiteral("unused_value")), 0);
        QCOMPARE(q.integer(QStringLiteral("require_minimum_hours_between_shifts")), 1);
        QCOMPARE(q.value(QStringLiteral("minimum_hours_between_shifts")).toString(), QStringLiteral("10.1"));
        QCOMPARE(q.real(QStringLiteral("hours_since_last_allocated_shift")), -1.0);
        QVERIFY(!q.next());
        CORVANE_VERIFY_BOXES(env);
    }

    void candidate_without_availability_is_refused() {
        test_environment env;
        roster_employee_record c = candidate(8);
        // Only element zero is left, so there is no first range to take the preferred periods
        // from.
        c.preference_times = roster_list<preference_times_record>::with_element_zero();
        // The refusal is a thrown run_time_error, and the count below shows that no row was
        // written.
        QVERIFY_THROWS_EXCEPTION(run_time_error, insert_employee_list(c));
        QCOMPARE(count_rows(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_all_empties_the_table() {
        test_environment env;
        // Deleting from an empty table shows no message and leaves zero rows.
        delete_all_employee_list(); // on an empty table
        QCOMPARE(count_rows(), 0);
        insert_employee_list(candidate(1));
        insert_employee_list(candidate(2));
        QCOMPARE(count_rows(), 2);
        delete_all_employee_list();
        QCOMPARE(count_rows(), 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_employee_list_candidate)

} // namespace
} // namespace test_ztable_employee_list_candidate_file

#include "test_ztable_employee_list_candidate.moc"
