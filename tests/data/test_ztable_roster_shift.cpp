/*
 * Tests the required_shift sequence functions. Rows form lists keyed by date, location, class and
 * job description and are ordered by schedule_sequence_nr. add_list numbers rows 1 to count and
 * gives each a staff count of ten times its number, so numbers() can show as number:staff pairs
 * where each original row ended up after renumbering, for the list on monday, location 1, class 2,
 * job description 3. Each test adds neighbouring lists that must stay untouched.
 */
#include "data/ztable_roster_shift.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_roster_shift_file {
namespace {

const QDate monday(2026, 12, 7);

void add_shift(const QDate& date, int location_id, int class_id, int job_description_id, int sequence_nr) {
    db::execute(QStringLiteral(
                    "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id, "
                    "schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period, "
                    "end_time24hr, fulfilled_staff_count, fulfilled) "
                    "VALUES (:d, :l, :c, :j, :n, :staff, 37, '09.00', 68, '17.00', 0, 0)"),
                {{QStringLiteral(":d"), date},
                 {QStringLiteral(":l"), location_id},
                 {QStringLiteral(":c"), class_id},
                 {QStringLiteral(":j"), job_description_id},
                 {QStringLiteral(":n"), sequence_nr},
                 // The staff count tells the rows apart after renumbering.
                 {QStringLiteral(":staff"), sequence_nr * 10}});
}

void add_list(int count, const QDate& date = monday, int location_id = 1, int class_id = 2,
              int job_description_id = 3) {
    for (int n = 1; n <= count; ++n)
        add_shift(date, location_id, class_id, job_description_id, n);
}

// "number:staff" of the list of monday, location 1, class 2, job description 3, in number order.
QStringList numbers() {
    db::query q(
        QStringLiteral("SELECT schedule_sequence_nr, required_staff_count FROM required_shift "
                       "WHERE \"date\" = :d AND location_id = 1 AND class_id = 2 AND job_description_id = 3 "
                       "ORDER BY schedule_sequence_nr"));
    q.bind(QStringLiteral(":d"), monday).exec();
    QStringList list;
    while (q.next())
        list << QStringLiteral("%1:%2").arg(q.integer(0)).arg(q.integer(1));
    return list;
}

int count_all() {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM required_shift")).toInt();
}

class test_ztable_roster_shift : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Class 0 is a list of its own and not a wildcard, and a location without rows counts 0.
    void counts_one_list() {
        test_environment env;
        add_list(3);
        add_list(2, monday, 1, 0, 3); // class 0 is another list
        add_list(1, monday.addDays(1));
        QCOMPARE(count_required_shifts(monday, 1, 2, 3), 3);
        QCOMPARE(count_required_shifts(monday, 1, 0, 3), 2);
        QCOMPARE(count_required_shifts(monday, 9, 2, 3), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Every number above n goes up by one: with n = 2 in a list of 4, staff 30 and 40 move from 3
    // and 4 to 4 and 5, opening slot 3. n = 0 shifts every row, and n at or beyond the last shifts
    // none.
    void make_room_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("after 2 of 4") << 4 << 2
                                      << QStringList{QStringLiteral("1:10"), QStringLiteral("2:20"),
                                                     QStringLiteral("4:30"), QStringLiteral("5:40")};
        QTest::newRow("before the first")
            << 2 << 0 << QStringList{QStringLiteral("2:10"), QStringLiteral("3:20")};
        QTest::newRow("after the last")
            << 3 << 3 << QStringList{QStringLiteral("1:10"), QStringLiteral("2:20"), QStringLiteral("3:30")};
        QTest::newRow("beyond the last")
            << 2 << 5 << QStringList{QStringLiteral("1:10"), QStringLiteral("2:20")};
    }
    void make_room() {
        QFETCH(int, count);
        QFETCH(int, n);
        QFETCH(QStringList, expected);
        test_environment env;
        add_list(count);
        add_list(count, monday, 2); // another location is not renumbered
        make_room_in_required_shift_sequence(monday, 1, 2, 3, n);
        QCOMPARE(numbers(), expected);
        QCOMPARE(count_required_shifts(monday, 2, 2, 3), count);
        QCOMPARE(db::scalar(QStringLiteral(
                                "SELECT MAX(schedule_sequence_nr) FROM required_shift WHERE location_id = 2"))
                     .toInt(),
                 count);
        CORVANE_VERIFY_BOXES(env);
    }

    // The rows numbered 1, 3 and 4 with n = 1 become 1, 4 and 5: the shift follows the numbers
    // above n, not the positions, so the gap stays.
    void make_room_in_a_list_with_a_gap() {
        test_environment env;
        add_list(4);
        delete_required_shift(monday, 1, 2, 3, 2); // 1, 3, 4: numbered with a gap
        make_room_in_required_shift_sequence(monday, 1, 2, 3, 1);
        QCOMPARE(numbers(),
                 (QStringList{QStringLiteral("1:10"), QStringLiteral("4:30"), QStringLiteral("5:40")}));
        CORVANE_VERIFY_BOXES(env);
    }

    // Deleting 2 leaves a gap; closing it at 2 lowers every later number by one, 3 and 4 becoming
    // 2 and 3, while job description 4's list keeps 1 to 4.
    void delete_one_and_close_the_gap() {
        test_environment env;
        add_list(4);
        add_list(4, monday, 1, 2, 4); // another job description
        delete_required_shift(monday, 1, 2, 3, 2);
        QCOMPARE(numbers(),
                 (QStringList{QStringLiteral("1:10"), QStringLiteral("3:30"), QStringLiteral("4:40")}));
        close_gap_in_required_shift_sequence(monday, 1, 2, 3, 2);
        QCOMPARE(numbers(),
                 (QStringList{QStringLiteral("1:10"), QStringLiteral("2:30"), QStringLiteral("3:40")}));
        QCOMPARE(count_required_shifts(monday, 1, 2, 4), 4);
        QCOMPARE(db::scalar(QStringLiteral("SELECT MAX(schedule_sequence_nr) FROM required_shift "
                                           "WHERE job_description_id = 4"))
                     .toInt(),
                 4);
        CORVANE_VERIFY_BOXES(env);
    }

    // The first delete removes only the three rows of the full key, not the location 5 or class 6
    // lists; the date delete then removes every remaining monday row, leaving tuesday's two.
    void delete_a_list_and_a_date() {
        test_environment env;
        add_list(3);
        add_list(2, monday, 5, 2, 3);
        add_list(2, monday, 1, 6, 3);
        add_list(2, monday.addDays(1));
        delete_required_shifts(monday, 1, 2, 3);
        QCOMPARE(count_all(), 6);
        delete_required_shifts_by_date(monday);
        QCOMPARE(count_all(), 2);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_roster_shift)

} // namespace
} // namespace test_ztable_roster_shift_file

#include "test_ztable_roster_shift.moc"
