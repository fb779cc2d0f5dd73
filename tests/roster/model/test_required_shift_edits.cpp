/*
 * Tests the required-shift editing functions of the roster model against a test database and a
 * fake roster view. Each slot starts from init, which resets the roster model to the fixture week
 * and selects one location, class and job. The helpers below all work on that same selection.
 * Shifts are written through store, which reloads the day afterwards, so the table and the day's
 * in-memory list start out equal. stored and in_memory then render rows in one shared text form,
 * so a test can compare the database and memory directly after an edit.
 */
#include "app/preferences.h"
#include "data/ztable_roster_shift.h"
#include "platform/db/database.h"
#include "roster/model/required_shift_edits.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::fake_roster_view;
using corvane::test::scoped_roster_view;
using corvane::test::test_environment;

namespace test_required_shift_edits_file {
namespace {

// Day 1 of the week is Monday 7 December 2026; the editor shows location 1, class 2, job 3.
const QDate monday(2026, 12, 7);
// Index into current_week().data.days. It is the day that store reloads and in_memory reads, so
// every edit call below passes it.
constexpr int day = 1;

// Builds a record for class 2 and job 3 with its 24-hour texts derived from the periods. The start
// uses offset 0 and the end uses offset -1, the same pairing the tests check after each edit, so a
// built record matches what an edit leaves behind. Fill counts default to 0, location to 1, and
// date to the fixture day.
required_shift_record shift(int number, int staff, int start, int end, int filled = 0, int fulfilled = 0,
                            int location_id = 1, const QDate& date = monday) {
    required_shift_record s;
    s.date = date;
    s.location_id = location_id;
    s.class_id = 2;
    s.job_description_id = 3;
    s.schedule_sequence_nr = number;
    s.required_staff_count = staff;
    s.start_period = start;
    s.start_time24hr = convert_roster_period_to_24_hour_time(start, 0);
    s.end_period = end;
    s.end_time24hr = convert_roster_period_to_24_hour_time(end, -1);
    s.fulfilled_staff_count = filled;
    s.fulfilled = fulfilled;
    return s;
}

// "number:staff:start-end:filled/fulfilled" of the stored list.
QStringList stored(int location_id = 1, const QDate& date = monday) {
    // Fixes class and job to match shift(), so only location and date pick the list. Ordering by
    // sequence number makes the text list follow schedule order whatever the insert order.
    db::query q(QStringLiteral("SELECT * FROM required_shift WHERE \"date\" = :d AND location_id = :l "
                               "AND class_id = 2 AND job_description_id = 3 ORDER BY schedule_sequence_nr"));
    q.bind(QStringLiteral(":d"), date).bind(QStringLiteral(":l"), location_id).exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1:%2:%3-%4:%5/%6")
                    .arg(q.integer(QStringLiteral("schedule_sequence_nr")))
                    .arg(q.integer(QStringLiteral("required_staff_count")))
                    .arg(q.integer(QStringLiteral("start_period")))
                    .arg(q.integer(QStringLiteral("end_period")))
                    .arg(q.integer(QStringLiteral("fulfilled_staff_count")))
                    .arg(q.integer(QStringLiteral("fulfilled")));
    // Empty when nothing matches, which lets a test compare a whole day against an empty list.
    return rows;
}

// The same of the day's list in memory (fulfilled as 0/1).
QStringList in_memory() {
    QStringList rows;
    // The in-memory list is read from index 1 up to upper_bound. The tests also address
    // required_shifts from 1.
    const auto& list = current_week().data.days[day].required_shifts;
    for (int k = 1; k <= list.upper_bound(); ++k)
        rows << QStringLiteral("%1:%2:%3-%4:%5/%6")
                    .arg(list[k].schedule_sequence_nr)
                    .arg(list[k].required_staff_count)
                    .arg(list[k].start_period)
                    .arg(list[k].end_period)
                    .arg(list[k].fulfilled_staff_count)
                    .arg(list[k].fulfilled != 0 ? 1 : 0);
    return rows;
}

// Inserts each record, then reloads the day. Without the reload, the edit functions would work on
// a list that lacks the new rows.
void store(std::initializer_list<required_shift_record> shifts) {
    for (const required_shift_record& s : shifts)
        insert_required_shift(s);
    reload_day_required_shifts(day, 3);
}

// Points the week at location 1, requirement row 0 at class 2 and job 3, and the job list at 3.
// This matches the fixed ids used by shift() and stored().
void select_location_class_job() {
    current_week().set_location_id(1);
    test::set_requirement_row(0, 2, 3);
    test::set_job_description_list({3});
}

// QTest runs every private slot as a test. view_ is installed through scoped_roster_view only in
// the slots that edit shifts.
class test_required_shift_edits : public QObject {
    Q_OBJECT

    fake_roster_view view_;

private Q_SLOTS:
    void init() {
        test::reset_roster_model(monday);
        // A fresh fake view per slot, so nothing recorded by one test is seen by the next.
        view_ = fake_roster_view{};
        select_location_class_job();
    }

    // Each row gives a key code, a modifier state, the row k the key acts on, and the command
    // expected. The modifier values follow the row names: 1 for shift, 2 for ctrl, 3 for both, 5
    // for alt with shift.
    void key_commands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("expected");
        // The command is stored as an int because the column is declared int; key_commands casts
        // the result the same way.
        const auto row = [](const char* name, int key, int shift_state, int k, time_bar_command command) {
            QTest::newRow(name) << key << shift_state << k << int(command);
        };
        // With ctrl+shift held, both a letter and the second modifier key itself give replicate.
        row("ctrl+shift with a letter", 65, 3, 2, time_bar_command::replicate);
        row("ctrl+shift, the second modifier", 16, 3, 2, time_bar_command::replicate);
        row("ctrl+up", 38, 2, 2, time_bar_command::exchange_up);
        // With 3 passed as the last row, k 1 cannot exchange up and k 3 cannot exchange down, so
        // both give none.
        row("ctrl+up on the first", 38, 2, 1, time_bar_command::none);
        row("ctrl+down", 40, 2, 2, time_bar_command::exchange_down);
        row("ctrl+down on the last", 40, 2, 3, time_bar_command::none);
        row("shift+s", 83, 1, 2, time_bar_command::split);
        row("shift+home", 36, 1, 2, time_bar_command::cursor_to_start);
        row("shift+end", 35, 1, 2, time_bar_command::cursor_to_end);
        row("shift+right", 39, 1, 2, time_bar_command::move_later);
        row("shift+left", 37, 1, 2, time_bar_command::move_earlier);
        row("shift+up", 38, 1, 2, time_bar_command::staff_up);
        row("shift+down", 40, 1, 2, time_bar_command::staff_down);
        // Only the exact modifier sets listed above map to a command; no modifier, an extra alt,
        // or ctrl in place of shift give none.
        row("plain right", 39, 0, 2, time_bar_command::none);
        row("alt+shift+right", 39, 5, 2, time_bar_command::none);
        row("ctrl+s", 83, 2, 2, time_bar_command::none);
    }
    void key_commands() {
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(int, k);
        QFETCH(int, expected);
        QCOMPARE(int(time_bar_key_command(key, shift, k, 3)), expected);
    }

    // The cursor's place relative to the shift picks the edge. At or before the start, the start
    // moves; at or after the end, the end moves; strictly inside, nothing moves. Jump is 0 when
    // the cursor is outside the span. Otherwise it is the original end when moving later and the
    // original start when moving earlier. For example, 10-20 with the cursor at 10 moving right
    // gives 11-20 with jump 20.
    void moving_an_edge_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("expected"); // start-end afterwards
        QTest::addColumn<int>("jump");
        QTest::addColumn<QString>("message");
        // An empty text means no message box is expected for that row.
        const QString none;
        const QString past_end = QStringLiteral("past the end of the current Roster Day");
        const QString end_before = QStringLiteral("'Required Shift End Time' to before the start");
        const QString start_before = QStringLiteral("'Required Shift Start Time' to before the start");
        const QString inverted = required_shift_inverted_message();
        QTest::newRow("before, right") << 10 << 20 << 5 << true << "11-20" << 0 << none;
        QTest::newRow("before, left") << 10 << 20 << 5 << false << "9-20" << 0 << none;
        QTest::newRow("first, right") << 10 << 20 << 10 << true << "11-20" << 20 << none;
        QTest::newRow("first, left") << 10 << 20 << 10 << false << "9-20" << 10 << none;
        QTest::newRow("inside, right") << 10 << 20 << 15 << true << "10-20" << 20 << none;
        QTest::newRow("inside, left") << 10 << 20 << 15 << false << "10-20" << 10 << none;
        QTest::newRow("last, right") << 10 << 20 << 20 << true << "10-21" << 20 << none;
        QTest::newRow("last, left") << 10 << 20 << 20 << false << "10-19" << 10 << none;
        QTest::newRow("after, right") << 10 << 20 << 30 << true << "10-21" << 0 << none;
        QTest::newRow("after, left") << 10 << 20 << 30 << false << "10-19" << 0 << none;
        // A one-period shift moves both edges together, so 30-30 becomes 31-31 rather than
        // becoming inverted.
        QTest::newRow("one period, right") << 30 << 30 << 30 << true << "31-31" << 30 << none;
        QTest::newRow("one period, left") << 30 << 30 << 30 << false << "29-29" << 30 << none;
        // On a 96-period day the end cannot pass 96, and the start cannot go below 1. The refused
        // move leaves the span as it was and shows the matching message.
        QTest::newRow("end of the day") << 90 << 96 << 96 << true << "90-96" << 96 << past_end;
        QTest::newRow("one period at the day's end") << 96 << 96 << 96 << true << "96-96" << 96 << past_end;
        QTest::newRow("one period at the day's start") << 1 << 1 << 1 << false << "1-1" << 1 << end_before;
        QTest::newRow("start of the day") << 1 << 5 << 1 << false << "1-5" << 1 << start_before;
        // Here only the start moves, because the cursor is before the shift. 10-10 would become
        // 11-10, so the move is refused with the inverted message, unlike the one-period rows
        // above where the cursor is on the shift.
        QTest::newRow("start past a one-period end") << 10 << 10 << 5 << true << "10-10" << 0 << inverted;
        QTest::newRow("end before a one-period start") << 10 << 10 << 12 << false << "10-10" << 0 << inverted;
    }
    void moving_an_edge() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, cursor);
        QFETCH(bool, later);
        QFETCH(QString, expected);
        QFETCH(int, jump);
        QFETCH(QString, message);
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        store({shift(1, 2, start, end)});
        // The box is expected only for rows that give a message; CORVANE_VERIFY_BOXES at the end
        // checks the boxes against these expectations.
        if (!message.isEmpty())
            env.boxes().expect(message);
        const time_bar_edge_move move = move_time_bar_edge(day, 1, cursor, later);
        const required_shift_record& s = current_week().data.days[day].required_shifts[1];
        QCOMPARE(QStringLiteral("%1-%2").arg(s.start_period).arg(s.end_period), expected);
        QCOMPARE(move.cursor_jump, jump);
        // changed must be true exactly when the span differs from the stored one. For example,
        // "inside, right" keeps 10-20, so changed is false even though jump is 20.
        QCOMPARE(move.changed, expected != QStringLiteral("%1-%2").arg(start).arg(end));
        // The texts follow the periods, also when the move was put back.
        QCOMPARE(s.start_time24hr, convert_roster_period_to_24_hour_time(s.start_period, 0));
        QCOMPARE(s.end_time24hr, convert_roster_period_to_24_hour_time(s.end_period, -1));
        CORVANE_VERIFY_BOXES(env);
    }

    // The first shift steps 10-12 to 11-12 and then 12-12. A third start step would give 13-12 and
    // is refused with the inverted message. The two-edge list is accepted and gives 11-11, even
    // though lowering the end alone first would pass the start.
    void list_edges_and_staff_count() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        store({shift(1, 1, 10, 12), shift(2, 0, 20, 30)});
        QVERIFY(move_required_shift_edges(day, 1, {{shift_edge::start, +1}}));
        QVERIFY(move_required_shift_edges(day, 1, {{shift_edge::start, +1}})); // 12-12
        env.boxes().expect(required_shift_inverted_message());
        QVERIFY(!move_required_shift_edges(day, 1, {{shift_edge::start, +1}}));
        QVERIFY(move_required_shift_edges(day, 1, {{shift_edge::end, -1}, {shift_edge::start, -1}}));
        QCOMPARE(in_memory()[0], QStringLiteral("1:1:11-11:0/0"));

        // The staff count is not lowered below the value the comments give. A change that alters
        // nothing reports false, while +1 followed by -1 on row 1 reports true both times.
        QVERIFY(!change_required_staff_count(day, 1, -1)); // 1 stays 1
        QVERIFY(!change_required_staff_count(day, 2, -1)); // a fresh copy's 0 stays 0
        QVERIFY(change_required_staff_count(day, 2, +1));
        QVERIFY(change_required_staff_count(day, 1, +1));
        QVERIFY(change_required_staff_count(day, 1, -1));
        QVERIFY(!change_required_staff_count(day, 3, +1)); // the spare row
        // These edits change the in-memory list; the two writes put rows 1 and 2 into the table,
        // which stored then shows.
        QVERIFY(write_required_shift(day, 1));
        QVERIFY(write_required_shift(day, 2));
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:11-11:0/0"), QStringLiteral("2:1:20-30:0/0")}));
        CORVANE_VERIFY_BOXES(env);
    }

    // Exchanging rows 2 and 3 swaps their staff, spans and fill counts but keeps each row's
    // sequence number. The swap is written at once, since stored matches before and after a
    // reload.
    void exchanging_moves_whole_rows() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        store({shift(1, 1, 10, 20), shift(2, 2, 30, 40, 2, -1), shift(3, 3, 50, 60, 1, 0)});
        QVERIFY(exchange_required_shifts(day, 2, 3));
        const QStringList expected{QStringLiteral("1:1:10-20:0/0"), QStringLiteral("2:3:50-60:1/0"),
                                   QStringLiteral("3:2:30-40:2/1")};
        QCOMPARE(in_memory(), expected);
        QCOMPARE(stored(), expected);
        reload_day_required_shifts(day, 3);
        QCOMPARE(in_memory(), expected);
        // Asking for a row that does not exist fails, and the table keeps the swapped rows.
        QVERIFY(!exchange_required_shifts(day, 3, 4)); // no shift 4
        QCOMPARE(stored(), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // Replicating row 2 inserts a copy numbered 3 with staff 0 and fill counts 0, and shifts the
    // later numbers up by one: 3 becomes 4 and 4 becomes 5.
    void replicating() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        store({shift(1, 1, 10, 20), shift(2, 2, 30, 40, 2, -1), shift(3, 3, 50, 60), shift(4, 4, 70, 80)});
        QVERIFY(replicate_required_shift(day, 2));
        reload_day_required_shifts(day, 3);
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:10-20:0/0"), QStringLiteral("2:2:30-40:2/1"),
                                        QStringLiteral("3:0:30-40:0/0"), QStringLiteral("4:3:50-60:0/0"),
                                        QStringLiteral("5:4:70-80:0/0")}));
        QCOMPARE(in_memory(), stored());

        // From the list: after the last stored shift, fulfilment as the source's.
        QVERIFY(replicate_required_shift_to_end(day, 2));
        reload_day_required_shifts(day, 3);
        QCOMPARE(stored().size(), 6);
        QCOMPARE(stored().last(), QStringLiteral("6:0:30-40:2/1"));
        // The first five rows must stay as they were, in memory and in the table alike.
        QCOMPARE(stored().mid(0, 5), in_memory().mid(0, 5));
        CORVANE_VERIFY_BOXES(env);
    }

    // Positions 21 and 9 lie outside 10-20, and 10 is its first period, so each fails with its own
    // message. Splitting at 15 gives 10-14, which keeps staff and fill counts, and 15-20 with the
    // same staff but fill counts 0. The later shift is renumbered to 3.
    void splitting() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        store({shift(1, 2, 10, 20, 2, -1), shift(2, 1, 30, 40)});
        env.boxes().expect(QStringLiteral("Please set the focus within a 'Required Shift'"));
        QVERIFY(!can_split_required_shift(day, 1, 21));
        env.boxes().expect(QStringLiteral("Please set the focus within a 'Required Shift'"));
        QVERIFY(!can_split_required_shift(day, 1, 9));
        env.boxes().expect(QStringLiteral("can't be split at its first period"));
        QVERIFY(!can_split_required_shift(day, 1, 10));
        // The split itself also refuses the first period.
        QVERIFY(!split_required_shift(day, 1, 10)); // never an empty first part
        QVERIFY(can_split_required_shift(day, 1, 15));
        QVERIFY(split_required_shift(day, 1, 15));
        reload_day_required_shifts(day, 3);
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:2:10-14:2/1"), QStringLiteral("2:2:15-20:0/0"),
                                        QStringLiteral("3:1:30-40:0/0")}));
        QCOMPARE(in_memory(), stored());
        QCOMPARE(current_week().data.days[day].required_shifts[1].end_time24hr,
                 convert_roster_period_to_24_hour_time(14, -1));
        QCOMPARE(current_week().data.days[day].required_shifts[2].start_time24hr,
                 convert_roster_period_to_24_hour_time(15, 0));
        // At the last period: a one-period second part.
        QVERIFY(split_required_shift(day, 3, 40));
        reload_day_required_shifts(day, 3);
        QCOMPARE(stored().mid(2),
                 (QStringList{QStringLiteral("3:1:30-39:0/0"), QStringLiteral("4:1:40-40:0/0")}));
        CORVANE_VERIFY_BOXES(env);
    }

    // The trigger aborts every insert into required_shift, so the split fails at its insert.
    // Whatever it changed before that is undone, in the table and in memory, and no transaction is
    // left open.
    void a_failed_write_leaves_every_row_as_it_was() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        store({shift(1, 2, 10, 20), shift(2, 1, 30, 40)});
        db::execute(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON required_shift "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        env.boxes().expect(QStringLiteral("refused"));
        QVERIFY(!split_required_shift(day, 1, 15));
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:2:10-20:0/0"), QStringLiteral("2:1:30-40:0/0")}));
        QCOMPARE(in_memory(), stored());
        QVERIFY(!db::transaction::is_active());
        CORVANE_VERIFY_BOXES(env);
    }

    // Columns are counted from 0, and those at or past the period count are grey. The drag is
    // ordered and its last column is cut to the period count minus one: 95 for 96 periods and 47
    // for 48. It is offered only if at least two columns remain. For example, 95..105 shrinks to
    // 95-95 and is not offered.
    void dragging_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<int>("first_after");
        QTest::addColumn<int>("last_after");
        QTest::newRow("columns 3 to 6") << 96 << 3 << 6 << true << 3 << 6;
        QTest::newRow("backwards") << 96 << 6 << 3 << true << 3 << 6;
        QTest::newRow("a click") << 96 << 5 << 5 << false << 5 << 5;
        QTest::newRow("into the grey columns") << 96 << 90 << 110 << true << 90 << 95;
        QTest::newRow("only grey columns") << 96 << 96 << 100 << false << 96 << 95;
        QTest::newRow("one column left of the grey") << 96 << 95 << 105 << false << 95 << 95;
        QTest::newRow("half hours") << 48 << 40 << 60 << true << 40 << 47;
    }
    void dragging() {
        QFETCH(int, periods);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, offered);
        QFETCH(int, first_after);
        QFETCH(int, last_after);
        test_environment env;
        test::use_roster_day_scale(96, 1);
        test::use_periods_per_day(periods);
        // first and last are passed by reference and clamped in place; they are only checked when
        // the drag is offered.
        QCOMPARE(clamp_required_shift_drag(first, last), offered);
        if (offered) {
            QCOMPARE(first, first_after);
            QCOMPARE(last, last_after);
        }
    }

    // Columns 3-6 become periods 4-7 through the +1. The reset keeps shift 2's staff 3 and fill
    // counts 1/0, and rewrites both time texts in the table.
    void resetting_a_span_by_drag() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        store({shift(1, 2, 10, 20), shift(2, 3, 30, 40, 1, 0)});
        int first = 3;
        int last = 6;
        QVERIFY(clamp_required_shift_drag(first, last));
        QVERIFY(reset_required_shift_span(day, 2, first + 1, last + 1));
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:2:10-20:0/0"), QStringLiteral("2:3:4-7:1/0")}));
        // Joining the two text columns checks both with one comparison.
        QCOMPARE(db::scalar(QStringLiteral("SELECT start_time24hr || '-' || end_time24hr FROM required_shift "
                                           "WHERE schedule_sequence_nr = 2"))
                     .toString(),
                 convert_roster_period_to_24_hour_time(4, 0) + u'-' +
                     convert_roster_period_to_24_hour_time(7, -1));
        // Period 97 lies past the 96-period day, so the reset is refused.
        QVERIFY(!reset_required_shift_span(day, 2, 90, 97)); // never past the day
        QVERIFY(!reset_required_shift_span(day, 3, 1, 2));   // the spare row
        CORVANE_VERIFY_BOXES(env);
    }

    // delete_required_shift_at_row counts rows from 0, so row 2 holds the third shift. Deleting it
    // lowers each later number by one: 4 becomes 3 and 5 becomes 4.
    void deleting() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        store({shift(1, 1, 10, 20), shift(2, 2, 30, 40), shift(3, 3, 50, 60), shift(4, 4, 70, 80),
               shift(5, 5, 81, 90)});
        // Inserted without a reload, this same-numbered shift at location 2 must survive the
        // delete, so the delete is limited to the selected location.
        insert_required_shift(shift(3, 9, 1, 2, 0, 0, 2)); // another location's shift 3
        QVERIFY(delete_required_shift_at_row(day, 2));
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:10-20:0/0"), QStringLiteral("2:2:30-40:0/0"),
                                        QStringLiteral("3:4:70-80:0/0"), QStringLiteral("4:5:81-90:0/0")}));
        QCOMPARE(stored(2), QStringList{QStringLiteral("3:9:1-2:0/0")});
        reload_day_required_shifts(day, 3);
        QVERIFY(!delete_required_shift_at_row(day, 4)); // the spare row
        QCOMPARE(stored().size(), 4);

        // A list numbered with a gap: the shift on the row goes, by its own number.
        delete_required_shift(monday, 1, 2, 3, 2);
        reload_day_required_shifts(day, 3); // 1, 3, 4
        QVERIFY(delete_required_shift_at_row(day, 1));
        QCOMPARE(stored(), (QStringList{QStringLiteral("1:1:10-20:0/0"), QStringLiteral("3:5:81-90:0/0")}));
        CORVANE_VERIFY_BOXES(env);
    }

    // The class row is inserted so the fill step finds class 2. With nothing required, the
    // defaults cover periods 1 to 96 for one staff as sequence 1 of the selected location, class
    // and job.
    void add_defaults() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        db::execute(
            QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Min_Hrs_Day) VALUES (2, 'Casual', 4)"));
        // Nothing required: the whole day for one.
        const required_shift_record whole_day = fill_required_shift_add_defaults(day);
        QCOMPARE(whole_day.date, monday);
        QCOMPARE(whole_day.location_id, 1);
        QCOMPARE(whole_day.class_id, 2);
        QCOMPARE(whole_day.job_description_id, 3);
        QCOMPARE(whole_day.schedule_sequence_nr, 1);
        QCOMPARE(whole_day.start_time24hr, convert_roster_period_to_24_hour_time(1, 0));
        QCOMPARE(whole_day.end_time24hr, convert_roster_period_to_24_hour_time(96, -1));
        QCOMPARE(whole_day.required_staff_count, 1);

        // Two staff from 37 to 68, the first half already covered by a shift.
        test::require(day, 37, 68, 2, 0);
        reset_day_required_shift_staff(day);
        store({shift(1, 2, 37, 52)});
        const required_shift_proposal next = propose_required_shift(day);
        QCOMPARE(next.start_period, 53);
        QCOMPARE(next.end_period, 68);
        QCOMPARE(next.staff_count, 2);
        const required_shift_record second = fill_required_shift_add_defaults(day);
        QCOMPARE(second.schedule_sequence_nr, 2);
        QCOMPARE(second.start_time24hr, convert_roster_period_to_24_hour_time(53, 0));

        // Everything covered: the latest start again, and no staff short there.
        db::execute(QStringLiteral("DELETE FROM required_shift"));
        store({shift(1, 2, 37, 68)});
        const required_shift_proposal covered = propose_required_shift(day);
        QCOMPARE(covered.start_period, 37);
        QCOMPARE(covered.staff_count, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // With 48 periods per day, the proposal spans 1-48 for one staff, although the scale was set
    // to 96.
    void half_hour_days_propose_within_the_day() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        test::use_periods_per_day(48);
        const required_shift_proposal proposal = propose_required_shift(day);
        QCOMPARE(proposal.start_period, 1);
        QCOMPARE(proposal.end_period, 48);
        QCOMPARE(proposal.staff_count, 1);
    }

    // The source is the week before. The copy replaces location 1's two shifts on the target's
    // fourth day with that day's copied shift. It leaves location 2's shift on the target and the
    // source week unchanged.
    void copying_a_week_leaves_other_locations() {
        test_environment env;
        test::use_roster_day_scale(96, 1);
        scoped_roster_view scoped(&view_);
        const QDate source = monday.addDays(-7);
        for (int i = 0; i < 7; ++i)
            insert_required_shift(shift(1, i + 1, 10 + i, 20 + i, 0, 0, 1, source.addDays(i)));
        insert_required_shift(shift(1, 9, 1, 2, 0, 0, 2, monday));            // location 2 on the target
        insert_required_shift(shift(1, 8, 3, 4, 0, 0, 1, monday.addDays(3))); // replaced
        insert_required_shift(shift(2, 8, 5, 6, 0, 0, 1, monday.addDays(3))); // replaced
        QVERIFY(copy_required_shifts_week(source, monday));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(stored(1, monday.addDays(i)),
                     QStringList{QStringLiteral("1:%1:%2-%3:0/0").arg(i + 1).arg(10 + i).arg(20 + i)});
        QCOMPARE(stored(2, monday), QStringList{QStringLiteral("1:9:1-2:0/0")});
        QCOMPARE(stored(1, source.addDays(6)), QStringList{QStringLiteral("1:7:16-26:0/0")});
        CORVANE_VERIFY_BOXES(env);
    }

    // The picture is yellow when shift staff fall short of the requirement, including zero staff
    // for a requirement of two. It is green when they are equal, red when staff exceed it, and
    // empty when both are zero.
    void tally_columns_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("requirement");
        QTest::addColumn<int>("staff");
        QTest::addColumn<QString>("picture");
        QTest::newRow("short") << 96 << 3 << 2 << "YELLOWBAR";
        QTest::newRow("met") << 96 << 3 << 3 << "GREENBAR";
        QTest::newRow("over") << 96 << 0 << 2 << "REDBAR";
        QTest::newRow("nothing") << 96 << 0 << 0 << "";
        QTest::newRow("none asked") << 96 << 2 << 0 << "YELLOWBAR";
        QTest::newRow("half hours, met") << 48 << 2 << 2 << "GREENBAR";
        QTest::newRow("half hours, over") << 48 << 1 << 2 << "REDBAR";
    }
    void tally_columns() {
        QFETCH(int, periods);
        QFETCH(int, requirement);
        QFETCH(int, staff);
        QFETCH(QString, picture);
        test_environment env;
        test::use_roster_day_scale(96, 1);
        test::use_periods_per_day(periods);
        // Column 10: with quarter hours period 11; with half hours roster period 11 (the shifts'
        // staff) against quarter hour 21 (the requirement).
        roster_day_record& d = current_week().data.days[day];
        const int requirement_period = periods == 48 ? 21 : 11;
        d.periods[requirement_period].required_staff = requirement;
        d.periods[11].required_shift_staff = staff;
        if (periods == 48) {
            // These wrong-index values of 99 make the test fail if the column reads the
            // requirement from period 11 or the staff from period 21.
            d.periods[11].required_staff = 99;       // not this column's requirement
            d.periods[21].required_shift_staff = 99; // nor this its staff
        }
        // Column 10 is zero-based. The period count chooses which indexes supply each figure.
        const required_shift_tally_figures figures = required_shift_tally_column(day, 10, periods);
        QCOMPARE(figures.requirement, requirement);
        QCOMPARE(figures.shift_staff, staff);
        QCOMPARE(required_shift_tally_picture(figures), picture);
    }
};

// Runs the test object without creating a GUI application.
CORVANE_TEST_GUILESS_MAIN(test_required_shift_edits)

} // namespace
} // namespace test_required_shift_edits_file

#include "test_required_shift_edits.moc"
