/*
 * Tests get_day_nr_by_schedule_sequence_nr, which returns the Day_Nr of the Days row whose
 * Schedule_Sequence_Nr equals the given position. set_sequence rewrites one day's position, so a
 * slot can reorder the week before reading it back. Positions outside 1 to 7 show out_of_range but
 * still run the look-up.
 */
#include "data/ztable_days.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_days_file {
namespace {

void set_sequence(int day_nr, int sequence_nr) {
    db::execute(QStringLiteral("UPDATE Days SET Schedule_Sequence_Nr = :n WHERE Day_Nr = :d"),
                {{QStringLiteral(":n"), sequence_nr}, {QStringLiteral(":d"), day_nr}});
}

// The exact message shown for a sequence number below 1 or above 7.
const QString out_of_range =
    QStringLiteral("Error: Tried to retrieve AutoRoster:DaySequenceNr outside of range");

class test_ztable_days : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With the shipped data, position n is day n for every n from 1 to 7.
    void shipped_order_is_monday_to_sunday() {
        test_environment env;
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(get_day_nr_by_schedule_sequence_nr(n), n);
        CORVANE_VERIFY_BOXES(env);
    }

    // Sunday keeps 7, so positions 1 to 7 stay unique after the changes.
    void order_follows_the_sequence_numbers() {
        test_environment env;
        // Saturday first, then Monday to Friday, Sunday last.
        set_sequence(6, 1);
        for (int d = 1; d <= 5; ++d)
            set_sequence(d, d + 1);
        QCOMPARE(get_day_nr_by_schedule_sequence_nr(1), 6);
        QCOMPARE(get_day_nr_by_schedule_sequence_nr(2), 1);
        QCOMPARE(get_day_nr_by_schedule_sequence_nr(6), 5);
        QCOMPARE(get_day_nr_by_schedule_sequence_nr(7), 7);
        CORVANE_VERIFY_BOXES(env);
    }

    // In every row the message is expected; the result is 3 only when day 3 is given the
    // out-of-range number, otherwise 0.
    void out_of_range_shows_message_and_still_looks_up_data() {
        QTest::addColumn<int>("sequence_nr");
        QTest::addColumn<bool>("row_with_that_number");
        QTest::addColumn<int>("expected");
        QTest::newRow("0, no such row") << 0 << false << 0;
        QTest::newRow("8, no such row") << 8 << false << 0;
        QTest::newRow("8, a row has it") << 8 << true << 3;
        QTest::newRow("0, a row has it") << 0 << true << 3;
    }
    void out_of_range_shows_message_and_still_looks_up() {
        QFETCH(int, sequence_nr);
        QFETCH(bool, row_with_that_number);
        QFETCH(int, expected);
        test_environment env;
        // Day 3 takes the out-of-range number, so the look-up still finds it.
        if (row_with_that_number)
            set_sequence(3, sequence_nr);
        env.boxes().expect(out_of_range);
        QCOMPARE(get_day_nr_by_schedule_sequence_nr(sequence_nr), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // Position 4 is in range, so removing Thursday gives 0 and no message at all.
    void missing_row_gives_zero_silently() {
        test_environment env;
        db::execute(QStringLiteral("DELETE FROM Days WHERE Day_Nr = 4"));
        QCOMPARE(get_day_nr_by_schedule_sequence_nr(4), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // A dropped table makes the query fail, and the function throws run_time_error instead of
    // returning 0 as for a missing row.
    void a_failing_query_is_not_taken_for_a_missing_row() {
        test_environment env;
        db::execute(QStringLiteral("DROP TABLE Days"));
        QVERIFY_THROWS_EXCEPTION(run_time_error, get_day_nr_by_schedule_sequence_nr(2));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_days)

} // namespace
} // namespace test_ztable_days_file

#include "test_ztable_days.moc"
