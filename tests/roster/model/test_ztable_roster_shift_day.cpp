/*
 * Checks the required_shift table and the editing of the required shifts held in a roster day.
 * Shifts are written, counted, updated and copied per date, location, class and job description.
 * Fulfilment is counted separately: each booking span fills the lowest-numbered shift of that
 * exact span whose staff count is not yet met. Shifts can also be built from a roster day's
 * bookings by grouping positions with the same first run of periods, and they can be moved period
 * by period within the day, with a message box at each edge. Tests that read the editor's
 * selection install a fake roster view first.
 */
#include "app/preferences.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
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

namespace test_ztable_roster_shift_day_file {
namespace {

const QDate monday(2026, 12, 7);

// Every shift is for location 1, class 2 and job description 3 and carries the texts 09.00 and
// 17.00 whatever its periods. The date defaults to the Monday.
required_shift_record shift(int sequence_nr, int staff, int start_period, int end_period,
                            const QDate& date = monday) {
    required_shift_record s;
    s.date = date;
    s.location_id = 1;
    s.class_id = 2;
    s.job_description_id = 3;
    s.schedule_sequence_nr = sequence_nr;
    s.required_staff_count = staff;
    s.start_period = start_period;
    s.start_time24hr = QStringLiteral("09.00");
    s.end_period = end_period;
    s.end_time24hr = QStringLiteral("17.00");
    return s;
}

// "number:staff:start-end:filled/fulfilled" of the list of the date, location 1, class 2, job 3.
QStringList list_of(const QDate& date = monday, int class_id = 2) {
    db::query q(QStringLiteral("SELECT * FROM required_shift WHERE \"date\" = :d AND location_id = 1 "
                               "AND class_id = :c AND job_description_id = 3 ORDER BY schedule_sequence_nr"));
    q.bind(QStringLiteral(":d"), date).bind(QStringLiteral(":c"), class_id).exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1:%2:%3-%4:%5/%6")
                    .arg(q.integer(QStringLiteral("schedule_sequence_nr")))
                    .arg(q.integer(QStringLiteral("required_staff_count")))
                    .arg(q.integer(QStringLiteral("start_period")))
                    .arg(q.integer(QStringLiteral("end_period")))
                    .arg(q.integer(QStringLiteral("fulfilled_staff_count")))
                    .arg(q.integer(QStringLiteral("fulfilled")));
    return rows;
}

void mark(int start_period, int end_period) {
    // The fill tests show that the zero sequence number and zero staff count here do not limit
    // which shift gets filled; only the date, the keys and the span do.
    required_shift_record booking = shift(0, 0, start_period, end_period);
    mark_required_shift_fulfilled(booking);
}

// The editor shows location 1, class 2 and job description 3.
void select_location_class_job() {
    current_week().set_location_id(1);
    test::set_requirement_row(0, 2);
    test::set_job_description_list({3});
}

void add_booking(int employee_id, const QDate& date, int location_id, int job_description_id) {
    // Inserts a scheduled booking with empty time texts; its date is also used as the start and
    // the finish.
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, "
                    "Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime) "
                    "VALUES (:e, :d, :l, :j, 0, 0, '', '', :d, :d)"),
                {{QStringLiteral(":e"), employee_id},
                 {QStringLiteral(":d"), date},
                 {QStringLiteral(":l"), location_id},
                 {QStringLiteral(":j"), job_description_id}});
}

class test_ztable_roster_shift_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { test::reset_roster_model(); }

    void insert_update_and_count() {
        test_environment env;
        current_week().data.week_start_date = QDate(2026, 12, 5);
        required_shift_record s = shift(1, 2, 37, 68);
        // Blanks around the time text are trimmed on insert, so the stored text is 09.00.
        s.start_time24hr = QStringLiteral(" 09.00 ");
        // A fulfilled count given on insert is stored, so row 1 reads 1/0.
        s.fulfilled_staff_count = 1;
        insert_required_shift(s);
        insert_required_shift(shift(2, 1, 41, 60));
        QCOMPARE(count_required_shifts_for_day(3, 1, 2, 3), 2); // day 3 is Monday 7 December
        QCOMPARE(count_required_shifts_for_day(2, 1, 2, 3), 0);

        required_shift_record changed = shift(2, 4, 45, 64);
        changed.start_time24hr = QStringLiteral("10.00");
        changed.end_time24hr = QStringLiteral("15.00");
        changed.fulfilled_staff_count = 9; // fulfilment is not touched
        // Only the row numbered 2 changes, even though 99 is passed first. Its staff count,
        // periods and both time texts are replaced.
        update_required_shift(99, changed);
        QCOMPARE(list_of(), (QStringList{QStringLiteral("1:2:37-68:1/0"), QStringLiteral("2:4:45-64:0/0")}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT start_time24hr || '-' || end_time24hr FROM required_shift "
                                           "WHERE schedule_sequence_nr = 2"))
                     .toString(),
                 QStringLiteral("10.00-15.00"));
        QCOMPARE(db::scalar(QStringLiteral(
                                "SELECT start_time24hr FROM required_shift WHERE schedule_sequence_nr = 1"))
                     .toString(),
                 QStringLiteral("09.00"));
        CORVANE_VERIFY_BOXES(env);
    }

    void bookings_fill_the_lowest_open_shift_first() {
        test_environment env;
        insert_required_shift(shift(1, 2, 37, 68));
        insert_required_shift(shift(2, 2, 37, 68));
        insert_required_shift(shift(3, 1, 41, 60));
        // Shifts 1 and 2 each need two staff over 37-68. The first two marks fill shift 1 and set
        // its flag when the count reaches its staff, and the third mark starts on shift 2.
        mark(37, 68);
        mark(37, 68);
        mark(37, 68);
        QCOMPARE(list_of(), (QStringList{QStringLiteral("1:2:37-68:2/1"), QStringLiteral("2:2:37-68:1/0"),
                                         QStringLiteral("3:1:41-60:0/0")}));
        // The fourth mark fills shift 2, so no open shift of that span is left.
        mark(37, 68);
        QCOMPARE(list_of()[1], QStringLiteral("2:2:37-68:2/1"));
        // A span that matches no open shift changes nothing.
        mark(37, 68);
        // The span 37-67 differs from every shift's span, so it matches nothing either.
        mark(37, 67);
        QCOMPARE(list_of(), (QStringList{QStringLiteral("1:2:37-68:2/1"), QStringLiteral("2:2:37-68:2/1"),
                                         QStringLiteral("3:1:41-60:0/0")}));

        // Only the record's date and keys matter here: even with zero periods, the count and flag
        // of all three shifts are cleared.
        reset_required_shift_fulfilment(shift(0, 0, 0, 0));
        QCOMPARE(list_of(), (QStringList{QStringLiteral("1:2:37-68:0/0"), QStringLiteral("2:2:37-68:0/0"),
                                         QStringLiteral("3:1:41-60:0/0")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_shift_for_no_staff_takes_one_booking() {
        test_environment env;
        // A staff count of 0 is met by the first booking, so this shift takes it and reads 1/1.
        // The shift needing one person is left open.
        insert_required_shift(shift(1, 0, 37, 68));
        insert_required_shift(shift(2, 1, 37, 68));
        mark(37, 68);
        QCOMPARE(list_of(), (QStringList{QStringLiteral("1:0:37-68:1/1"), QStringLiteral("2:1:37-68:0/0")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void copy_replaces_the_selection_of_the_target() {
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        // The copy takes its location, class and job from the editor's selection. Class 2 is
        // therefore copied, while the class 9 row on the target date is left alone.
        select_location_class_job();
        const QDate tuesday = monday.addDays(1);
        insert_required_shift(shift(1, 2, 37, 68));
        required_shift_record half_done = shift(2, 3, 41, 60);
        half_done.fulfilled_staff_count = 1;
        insert_required_shift(half_done);
        insert_required_shift(shift(1, 5, 1, 10, tuesday)); // replaced
        required_shift_record other_class = shift(1, 7, 1, 10, tuesday);
        other_class.class_id = 9;
        insert_required_shift(other_class); // stays

        // The Tuesday's class 2 rows are replaced by the Monday's. Shift 2's fulfilled count of 1
        // is copied with it, and its flag stays 0.
        copy_required_shifts_to_date(monday, tuesday);
        QCOMPARE(list_of(tuesday),
                 (QStringList{QStringLiteral("1:2:37-68:0/0"), QStringLiteral("2:3:41-60:1/0")}));
        QCOMPARE(list_of(tuesday, 9), QStringList{QStringLiteral("1:7:1-10:0/0")});

        copy_required_shifts_to_date(monday, monday); // onto itself: nothing lost
        QCOMPARE(list_of(monday).size(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void shifts_from_bookings_data() {
        QTest::addColumn<QList<int>>("runs"); // per position: first and last period; 0, 0 = booked elsewhere
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("first_shift_times");
        // Positions 1 and 2 share 37-68 and form one shift of two, and position 3's 41-60 starts a
        // new shift. Position 4, booked elsewhere, is skipped, so position 5's 37-68 becomes shift
        // 3 with one person.
        QTest::newRow("A, A, B, elsewhere, A")
            << QList<int>{37, 68, 37, 68, 41, 60, 0, 0, 37, 68}
            << QStringList{QStringLiteral("1:2:37-68:0/0"), QStringLiteral("2:1:41-60:0/0"),
                           QStringLiteral("3:1:37-68:0/0")}
            << QStringLiteral("09.00-17.00");
        // The two 41-60 positions are followed by a position booked elsewhere, and they still
        // become one shift of two.
        QTest::newRow("the last position booked elsewhere")
            << QList<int>{37, 68, 41, 60, 41, 60, 0, 0}
            << QStringList{QStringLiteral("1:1:37-68:0/0"), QStringLiteral("2:2:41-60:0/0")}
            << QStringLiteral("09.00-17.00");
        QTest::newRow("nobody booked here") << QList<int>{0, 0, 0, 0} << QStringList{} << QString();
        // Period 85 starts at 21:00 and period 96 ends at midnight, which is written 00.00.
        QTest::newRow("runs to the end of the day")
            << QList<int>{85, 96, 85, 96} << QStringList{QStringLiteral("1:2:85-96:0/0")}
            << QStringLiteral("21.00-00.00");
    }
    void shifts_from_bookings() {
        QFETCH(QList<int>, runs);
        QFETCH(QStringList, expected);
        QFETCH(QString, first_shift_times);
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        select_location_class_job();
        current_week().data.week_start_date = monday;
        // runs holds two numbers per position, so four numbers mean two positions.
        const int positions = int(runs.size() / 2);
        QList<int> ids;
        // Employee ids 11, 12 and so on go to positions 1, 2 and so on, after element zero of the
        // list.
        for (int p = 1; p <= positions; ++p)
            ids << 10 + p;
        roster_day_record& day = current_week().data.days[1];
        day.employees = roster_list<roster_employee_record>::with_element_zero();
        for (int id : ids) {
            roster_employee_record e;
            e.employee_Id = id;
            day.employees.append(e);
        }
        day.employee_count = positions;
        // Cells are sized to the number of positions before any booking is written into them.
        day.cells.redim_preserve_positions(positions);
        for (int p = 1; p <= positions; ++p) {
            const int first = runs[(p - 1) * 2];
            const int last = runs[(p - 1) * 2 + 1];
            if (first == 0) {
                // Booked at another location only: passed over without ending a run.
                test::book(1, p, 37, 68, 2, 3);
                add_booking(ids[p - 1], monday, 2, 3);
                continue;
            }
            test::book(1, p, first, last, 1, 3);
            if (last < 80)
                test::book(1, p, 80, 84, 1, 3); // a second run: only the first counts
            add_booking(ids[p - 1], monday, 1, 3);
        }
        // The fake view selects location 1, class 2 and job 3, and positions booked only at
        // location 2 yield no shift.
        create_required_shifts_from_bookings(1);
        QCOMPARE(list_of(), expected);
        // When no shift is created there is no row 1 to read times from.
        if (!expected.isEmpty())
            QCOMPARE(
                db::scalar(QStringLiteral("SELECT start_time24hr || '-' || end_time24hr FROM required_shift "
                                          "WHERE schedule_sequence_nr = 1"))
                    .toString(),
                first_shift_times);
        CORVANE_VERIFY_BOXES(env);
    }

    void moving_a_loaded_shift() {
        test_environment env;
        // With 48 periods a day each period is 30 minutes, so period 2 starts at 00:30 and period
        // 47 ends at 23:30.
        test::use_periods_per_day(48);
        // The shift list keeps element zero, so index 1 is the first shift appended and index 2
        // the second.
        roster_day_record& day = current_week().data.days[2];
        day.required_shifts.append(shift(1, 1, 2, 47));
        day.required_shifts.append(shift(2, 1, 1, 48));

        // The arguments are the day index and the shift index. Shift 1 moves from period 2 to
        // period 1, whose start text is 00.00.
        decrease_required_shift_start(2, 1);
        QCOMPARE(get_required_shift_start_period(2, 1), 1);
        QCOMPARE(day.required_shifts[1].start_time24hr, QStringLiteral("00.00"));
        env.boxes().expect(
            QStringLiteral("You can't decrease the 'Required Shift Start Time' to before the start of "
                           "the current Roster Day."));
        // At period 1 the start cannot go earlier, so a box is shown and the period stays 1.
        decrease_required_shift_start(2, 1);
        QCOMPARE(get_required_shift_start_period(2, 1), 1);

        // Shift 1's end goes from 47 to 48. Period 48 ends at midnight, which is written 00.00.
        increase_required_shift_end(2, 1);
        QCOMPARE(get_required_shift_end_period(2, 1), 48);
        QCOMPARE(day.required_shifts[1].end_time24hr, QStringLiteral("00.00"));
        env.boxes().expect(
            QStringLiteral("You can't increase the 'Required Shift End Time' past the end of the "
                           "current Roster Day."));
        // Shift 2 already ends at 48, the last period, so the box is shown and nothing moves.
        increase_required_shift_end(2, 2);
        QCOMPARE(get_required_shift_end_period(2, 2), 48);

        increase_required_shift_start(2, 2);
        QCOMPARE(get_required_shift_start_period(2, 2), 2);
        QCOMPARE(day.required_shifts[2].start_time24hr, QStringLiteral("00.30"));

        // Without a given end, the period drops by one and the text follows it: period 47 ends at
        // 23.30.
        decrease_required_shift_end(2, 2);
        QCOMPARE(get_required_shift_end_period(2, 2), 47);
        QCOMPARE(day.required_shifts[2].end_time24hr, QStringLiteral("23.30"));
        decrease_required_shift_end(2, 2, 20); // a given end keeps its text
        QCOMPARE(get_required_shift_end_period(2, 2), 20);
        QCOMPARE(day.required_shifts[2].end_time24hr, QStringLiteral("23.30"));

        // Forcing the end down to period 1 exercises the lower bound for ends as well.
        day.required_shifts[2].end_period = 1;
        env.boxes().expect(
            QStringLiteral("You can't decrease the 'Required Shift End Time' to before the start of "
                           "the current Roster Day."));
        decrease_required_shift_end(2, 2);
        QCOMPARE(get_required_shift_end_period(2, 2), 1);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_roster_shift_day)

} // namespace
} // namespace test_ztable_roster_shift_day_file

#include "test_ztable_roster_shift_day.moc"
