/*
 * Tests the roster day's load and save routines against a sample test database. Before each test
 * slot, init resets the roster model to the week starting on week_start. Each test then seeds
 * tables such as Roster_Booking, Parameter, Control and required_shift through the helpers below.
 * It calls one load, recount or save entry point and reads back the in-memory day records or the
 * stored required_shift rows. Every helper maps roster days through date_of, so rows inserted for
 * day d land on the date the loaders read for day d. Data-driven tests pair a _data slot with the
 * slot of the same name that fetches its columns.
 */
#include "app/id_stack.h"
#include "app/preferences.h"
#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace test_load_save_day_parts_file {
namespace {

// Monday 4 January 2027, a week without sample bookings; roster day d is 3 January + d.
const QDate week_start(2027, 1, 4);
// Counts from week_start, so date_of(1) is 4 January, date_of(0) is the Sunday before, and
// date_of(7) is 10 January.
QDate date_of(int day) {
    return week_start.addDays(day - 1);
}

// Location 9 with one department that employs the part-time (2) and casual (3) classes only:
// pairs (2, 1..6) and (3, 3..6).
void add_small_location() {
    // Id 9 is reused for the location and the department so the requirement tests can load
    // location 9 and see only this department's classes.
    db::execute(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name) VALUES (9, 'Pier Stall')"));
    db::execute(
        QStringLiteral("INSERT INTO Department (Department_Id, Department_Name) VALUES (9, 'Stall')"));
    db::execute(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (9, 9)"));
    // Only classes 2 and 3 are linked, which is why no other class appears in the per-class
    // requirement pairs.
    db::execute(
        QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (9, 2), (9, 3)"));
}

// A Parameter row of roster day `day` whose period k requires value(k).
void insert_requirement(int day, int class_id, int job_description_id, int location_id,
                        const std::function<int(int)>& value) {
    // Column names and values are built in step, so Period_k always receives value(k) for k from 1
    // to 96.
    QStringList columns;
    QStringList values;
    for (int k = 1; k <= 96; ++k) {
        columns << QStringLiteral("Period_%1").arg(k);
        values << QString::number(value(k));
    }
    // The 96 period values are spliced into the SQL text as numbers, while the date and ids go
    // through bound parameters.
    db::execute(
        QStringLiteral("INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, ") +
            columns.join(u',') + QStringLiteral(") VALUES (:date, :class_id, :job, :location, ") +
            values.join(u',') + u')',
        {{QStringLiteral(":date"), date_of(day)},
         {QStringLiteral(":class_id"), class_id},
         {QStringLiteral(":job"), job_description_id},
         {QStringLiteral(":location"), location_id}});
}

void insert_booking(int employee_id, int day, int location_id, int job_description_id, bool actual,
                    QTime start, QTime finish) {
    const QDate date = date_of(day);
    // A finish at or before the start is taken to cross midnight: 22:00-02:00 on day 3 finishes at
    // 02:00 on 7 January. An equal start and finish also moves to the next day.
    const QDateTime finish_at = make_datetime(finish <= start ? date.addDays(1) : date, finish);
    // Every booking is stored with break_period_count 0. Actual is stored as 1 or 0, and the times
    // are stored both as HH:mm text and as full datetimes.
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:id, :date, :location, :job, :actual, 0, :st, :ft, :start, :finish)"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":date"), date},
                 {QStringLiteral(":location"), location_id},
                 {QStringLiteral(":job"), job_description_id},
                 {QStringLiteral(":actual"), actual ? 1 : 0},
                 {QStringLiteral(":st"), start.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":ft"), finish.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":start"), make_datetime(date, start)},
                 {QStringLiteral(":finish"), finish_at}});
}

// The sample week ships required shifts of its own; these tests set the day's themselves.
void drop_sample_required_shifts() {
    // Removes the rows of every date, not only the day under test, so no sample shift can join a
    // day's load.
    db::execute(QStringLiteral("DELETE FROM required_shift"));
}

// start_text defaults to a null QVariant, which stores NULL in start_time24hr, and end_time24hr is
// always NULL. Each row starts with fulfilled_staff_count 3 and fulfilled 1, so a test can tell
// whether a load, recount or save rewrote them.
void insert_required_shift(int day, int location_id, int class_id, int job_description_id, int sequence,
                           int start, int end, int staff, const QVariant& start_text = QVariant()) {
    db::execute(
        QStringLiteral(
            "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id,"
            " schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period,"
            " end_time24hr, fulfilled_staff_count, fulfilled)"
            " VALUES (:date, :location, :class_id, :job, :seq, :staff, :start, :st, :end, NULL, 3, 1)"),
        {{QStringLiteral(":date"), date_of(day)},
         {QStringLiteral(":location"), location_id},
         {QStringLiteral(":class_id"), class_id},
         {QStringLiteral(":job"), job_description_id},
         {QStringLiteral(":seq"), sequence},
         {QStringLiteral(":staff"), staff},
         {QStringLiteral(":start"), start},
         {QStringLiteral(":st"), start_text},
         {QStringLiteral(":end"), end}});
}

// Reads positions 1 to employee_count in order, so the list shows the order the loader placed the
// employees in.
QList<int> employees_of(int day) {
    QList<int> ids;
    const roster_day_record& d = current_week().data.days[day];
    for (int e = 1; e <= d.employee_count; ++e)
        ids << d.employees[e].employee_Id;
    return ids;
}

// Renders requirement rows 1 to upper_bound as "class/job" joined by spaces, e.g. "2/4 3/4". A day
// without rows gives an empty string.
QString pairs_of(int day) {
    QStringList pairs;
    const roster_day_record& d = current_week().data.days[day];
    for (int i = 1; i <= d.workforce_requirements.upper_bound(); ++i)
        pairs << QStringLiteral("%1/%2")
                     .arg(d.workforce_requirements[i][wr_class_id])
                     .arg(d.workforce_requirements[i][wr_job_description_id]);
    return pairs.join(u' ');
}

// Always reads roster day 2 by sequence as "sequence:count", with F appended when fulfilled is
// nonzero. An untouched seeded row reads "1:3F".
QString fulfilment() {
    db::query q(
        QStringLiteral("SELECT schedule_sequence_nr, fulfilled_staff_count, fulfilled FROM required_shift"
                       " WHERE \"date\" = :date ORDER BY schedule_sequence_nr"));
    q.bind(QStringLiteral(":date"), date_of(2));
    q.exec();
    QStringList items;
    while (q.next())
        items << QStringLiteral("%1:%2%3").arg(q.integer(0)).arg(q.integer(1)).arg(q.integer(2) ? "F" : "");
    return items.join(u' ');
}

// The editor's selection at location 2 with job description 5, as the editor publishes it, and
// Jack's Wednesday 13:00-15:00 there in the file.
void select_location_2_with_jacks_wednesday() {
    // Location, job description list and requirement row are published before any load, so loads
    // that take the editor's selection see location 2 with job 5.
    current_week().set_location_id(2);
    test::set_job_description_list({5});
    test::set_requirement_row(0, 0);
    // Day 3 is Wednesday 6 January. The booking covers periods 53 to 60 at the default start of
    // period 1.
    insert_booking(jack, 3, 2, 5, false, QTime(13, 0), QTime(15, 0));
}

// Each private slot is a test. init runs before each one, and a slot ending in _data supplies the
// rows for its partner.
class test_load_save_day_parts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        test::reset_roster_model(week_start);
        // Scheduled view and period 1 as roster start are the defaults every test assumes, unless
        // it overrides them after init.
        current_week().data.booking_view_mode = booking_view_scheduled;
        current_week().data.roster_start_period = 1;
    }

    // --- the day's own fields ---

    void day_start_follows_the_period_count_data() {
        // With roster start period s, quarter hours give (s-1)*15 minutes: period 25 starts 06:00.
        // Half hours give (s-1)*30: period 13 also starts 06:00. The third row expects midnight
        // for 24 periods from period 13, not 12:00.
        QTest::addColumn<int>("period_count");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<QTime>("start");
        QTest::newRow("quarter hours from period 25") << 96 << 25 << QTime(6, 0);
        QTest::newRow("half hours from period 13") << 48 << 13 << QTime(6, 0);
        QTest::newRow("another period count") << 24 << 13 << QTime(0, 0);
    }
    void day_start_follows_the_period_count() {
        QFETCH(int, period_count);
        QFETCH(int, roster_start);
        QFETCH(QTime, start);
        test_environment env(database_kind::sample);
        update_user_preference(QStringLiteral("roster_period_count"), period_count);
        current_week().data.roster_start_period = roster_start;
        // Loads day 0 at location 1 with the remaining arguments zero.
        load_roster_day(0, 1, 0, 0, 0);
        const roster_day_record& d = current_week().data.days[0];
        // Day 0 is the day before the week.
        QCOMPARE(d.date, QDate(2027, 1, 3));
        QCOMPARE(d.roster_start_datetime, make_datetime(QDate(2027, 1, 3), start));
        // The model's flags use -1 for true and 0 for false, as the comparisons throughout expect.
        QCOMPARE(d.loaded, -1);
    }

    void public_holiday_is_flagged() {
        test_environment env(database_kind::sample);
        db::execute(
            QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES ('Founders', :date)"),
            {{QStringLiteral(":date"), date_of(3)}});
        // Both days load the same way, so only the date match with the Public_Holiday row can set
        // the flag on day 3.
        load_roster_day(3, 1, 0, 0, 0);
        load_roster_day(4, 1, 0, 0, 0);
        QCOMPARE(current_week().data.days[3].public_holiday, -1);
        QCOMPARE(current_week().data.days[4].public_holiday, 0);
    }

    void the_hourglass_covers_each_load() {
        test_environment env(database_kind::sample);
        // The list is static so the hook's lambda can reach it without capturing anything.
        static QList<bool> pointer;
        pointer.clear();
        set_wait_cursor_hook([](bool waiting) { pointer << waiting; });
        insert_booking(grace, 2, 1, 3, false, QTime(9, 0), QTime(12, 0));
        load_day_bookings(2, 1, 0);
        const QList<bool> after_bookings = pointer;
        pointer.clear();
        // A loaded day is not read, but the pointer still goes back to the default.
        current_week().data.days[3].loaded = -1;
        load_roster_day(3, 1, 0, 0, 0);
        const QList<bool> after_loaded_day = pointer;
        // The hook is removed before any QCOMPARE, because a failing comparison returns from the
        // slot and would leave the hook writing into this test's list.
        set_wait_cursor_hook(nullptr);
        // Loading bookings may switch the wait cursor on and off more than once. The test requires
        // only that it starts on, ends off, and balances.
        QCOMPARE(after_bookings.value(0), true);
        QCOMPARE(after_bookings.count(true), after_bookings.count(false));
        QCOMPARE(after_bookings.last(), false);
        // Skipping an already loaded day still takes exactly one on-off pair.
        QCOMPARE(after_loaded_day, (QList<bool>{true, false}));
    }

    void loaded_day_is_not_read_again() {
        test_environment env(database_kind::sample);
        insert_booking(grace, 2, 1, 3, false, QTime(9, 0), QTime(12, 0));
        // Marking the day loaded before any read makes both calls skip the database. The date
        // stays null and no employee or requirement row appears, even though Grace has a booking
        // and the second call passes other arguments.
        current_week().data.days[2].loaded = -1;
        load_roster_day(2, 1, 0, 0, 0);
        load_roster_day(2, 2, 1, 3, 5);
        QCOMPARE(current_week().data.days[2].employee_count, 0);
        QCOMPARE(current_week().data.days[2].date, QDate());
        QCOMPARE(current_week().data.days[2].workforce_requirements.upper_bound(), 0);
    }

    // --- which employees and bookings ---

    void employees_of_the_location_and_view_data() {
        // View mode 100 is planned, 101 actual and 102 both, per the row names. Location 0 and
        // location 999 both give every location.
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<int>("location_id");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<QList<int>>("employees");
        // Grace: planned 09:00-12:00 at location 1 (job 3); Jack: only an actual booking at location 1
        // (07:00-08:00) and a planned one at location 2 (13:00-15:00, job 5); Robert: planned at
        // location 3 only (08:00-10:00, job 7); Margaret: actual bookings only, at location 1
        // (06:00-07:00, job 3), so no planned view holds her.
        QTest::newRow("planned at location 1") << 100 << 1 << 0 << QList<int>{grace, jack};
        QTest::newRow("planned at location 1, job 3") << 100 << 1 << 3 << QList<int>{grace};
        QTest::newRow("planned anywhere") << 100 << 0 << 0 << QList<int>{robert, grace, jack};
        QTest::newRow("planned, all locations") << 100 << 999 << 0 << QList<int>{robert, grace, jack};
        QTest::newRow("actual at location 1") << 101 << 1 << 0 << QList<int>{margaret, jack};
        QTest::newRow("both kinds at location 1") << 102 << 1 << 0 << QList<int>{margaret, jack, grace};
        QTest::newRow("planned at location 3, job 5") << 100 << 3 << 5 << QList<int>{};
    }
    void employees_of_the_location_and_view() {
        QFETCH(int, view_mode);
        QFETCH(int, location_id);
        QFETCH(int, job_description_id);
        QFETCH(QList<int>, employees);
        test_environment env(database_kind::sample);
        insert_booking(grace, 2, 1, 3, false, QTime(9, 0), QTime(12, 0));
        insert_booking(jack, 2, 1, 5, true, QTime(7, 0), QTime(8, 0));
        insert_booking(jack, 2, 2, 5, false, QTime(13, 0), QTime(15, 0));
        insert_booking(robert, 2, 3, 7, false, QTime(8, 0), QTime(10, 0));
        insert_booking(margaret, 2, 1, 3, true, QTime(6, 0), QTime(7, 0));
        current_week().data.booking_view_mode = view_mode;
        load_roster_day(2, location_id, 0, 0, job_description_id);
        QCOMPARE(employees_of(2), employees);
        // The week's id stack must hold one entry per loaded employee, including zero for the
        // empty row.
        QCOMPARE(current_week().ids.count, int(employees.size()));
    }

    // In the adherence view one employee row carries both planned and actual bookings.
    void both_kinds_share_the_cells_in_the_adherence_view() {
        test_environment env(database_kind::sample);
        insert_booking(jack, 2, 1, 5, false, QTime(9, 0), QTime(12, 0));
        // With 96 quarter hours from period 1, 09:15 starts period 38, and 12:30 ends period 50,
        // so actual end_period is inclusive.
        insert_booking(jack, 2, 1, 5, true, QTime(9, 15), QTime(12, 30));
        insert_booking(jack, 2, 2, 6, false, QTime(14, 0), QTime(15, 0));
        current_week().data.booking_view_mode = booking_view_adherence;
        load_roster_day(2, 1, 0, 0, 0);
        const roster_day_record& d = current_week().data.days[2];
        const roster_employee_record& e = d.employees[1];
        // Two scheduled bookings are counted because the one at location 2 is loaded too, though
        // the day is loaded for location 1.
        QCOMPARE(e.scheduled_bookings.upper_bound(), 2);
        QCOMPARE(e.actual_bookings.upper_bound(), 1);
        QCOMPARE(e.actual_bookings[1].start_period, 38);
        QCOMPARE(e.actual_bookings[1].end_period, 50);
        QCOMPARE(e.actual_bookings[1].scheduled, 0);
        // 09:00-09:15 planned only; 09:15-12:00 both; 12:00-12:30 actual only.
        QCOMPARE(d.cells(37, 1).scheduled, -1);
        QCOMPARE(d.cells(37, 1).actual, 0);
        QCOMPARE(d.cells(40, 1).scheduled, -1);
        QCOMPARE(d.cells(40, 1).actual, -1);
        QCOMPARE(d.cells(50, 1).scheduled, 0);
        QCOMPARE(d.cells(50, 1).actual, -1);
        // The booking at the other location shows in the same row.
        QCOMPARE(d.cells(57, 1).location_id, 2);
        QCOMPARE(d.cells(57, 1).job_description_id, 6);
    }

    void loading_one_employee_adds_it_and_marks_the_day() {
        test_environment env(database_kind::sample);
        insert_booking(grace, 2, 1, 3, false, QTime(9, 0), QTime(11, 0));
        insert_booking(grace, 2, 1, 3, false, QTime(11, 30), QTime(13, 0));
        load_roster_day(2, 1, 0, 0, 0);
        QCOMPARE(current_week().data.days[2].loaded, -1);
        // Grace's class takes half-hour breaks: the gap of two quarter hours is a break again.
        QCOMPARE(current_week().data.days[2].cells(45, 1).break_flag, -1);
        QCOMPARE(current_week().data.days[2].cells(46, 1).break_flag, -1);
        // Jack has no booking on day 2, yet he is still added, at position 2, with an empty
        // booking list.
        load_employee_day_bookings(2, jack);
        QCOMPARE(employees_of(2), (QList<int>{grace, jack}));
        // Adding one employee clears the day's loaded flag, so a later load of unloaded days reads
        // the day again.
        QCOMPARE(current_week().data.days[2].loaded, 0);
        QCOMPARE(current_week().data.days[2].employees[2].scheduled_bookings.upper_bound(), 0);
    }

    void employee_week_bookings_fill_every_day() {
        test_environment env(database_kind::sample);
        insert_booking(grace, 0, 1, 3, false, QTime(9, 0), QTime(10, 0));
        insert_booking(grace, 5, 2, 3, false, QTime(9, 0), QTime(10, 0));
        // Grace becomes the sole employee of every day 0 to 7, including days without a booking.
        // Only days 0 and 5 get one scheduled booking.
        load_employee_week_bookings(grace);
        for (int day = 0; day <= 7; ++day) {
            QCOMPARE(current_week().data.days[day].employee_count, 1);
            QCOMPARE(current_week().data.days[day].employees[1].scheduled_bookings.upper_bound(),
                     day == 0 || day == 5 ? 1 : 0);
        }
        // Period 37 is 09:00-09:15 of day 5's booking, which is at location 2 although nothing
        // selected a location.
        QCOMPARE(current_week().data.days[5].cells(37, 1).location_id, 2);
    }

    void unloaded_days_load_with_the_editors_selection() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        select_location_2_with_jacks_wednesday();
        insert_booking(grace, 3, 1, 3, false, QTime(9, 0), QTime(12, 0));
        insert_booking(grace, 4, 2, 3, false, QTime(9, 0), QTime(12, 0));
        // Day 4 is marked loaded in advance while holding nothing, to show it is skipped and not
        // read.
        current_week().data.days[4].loaded = -1;
        load_unloaded_days();
        for (int day = 0; day <= 7; ++day)
            QCOMPARE(current_week().data.days[day].loaded, -1);
        // Day 3 was read with the published selection, location 2 and job 5. Grace's day 3 booking
        // at location 1 is therefore left out.
        QCOMPARE(employees_of(3), QList<int>{jack});
        // Day 4 was loaded already and keeps what it held.
        QCOMPARE(employees_of(4), QList<int>{});
        // Requirement row (0, 0) yields pairs per job description, class 0, for the one listed job
        // 5.
        QCOMPARE(pairs_of(3), QStringLiteral("0/5"));
        // Checks the environment's message boxes against those the test expected; none were
        // expected here.
        CORVANE_VERIFY_BOXES(env);
    }

    void unloaded_days_of_a_location() {
        test_environment env(database_kind::sample);
        insert_booking(jack, 3, 2, 5, false, QTime(13, 0), QTime(15, 0));
        insert_booking(grace, 6, 2, 3, false, QTime(9, 0), QTime(12, 0));
        // No roster view is installed here; the location comes from the argument alone. Every day
        // through day 7 ends marked loaded.
        load_unloaded_days_for_location(2);
        QCOMPARE(employees_of(3), QList<int>{jack});
        QCOMPARE(employees_of(6), QList<int>{grace});
        QCOMPARE(current_week().data.days[7].loaded, -1);
    }

    // A day marked to be read again that then took an edit (a booking drawn on it) holds what the
    // file does not: the reads of the week's unread days use it as memory holds it, and read the
    // other days marked beside it.
    void unloaded_days_leave_an_edited_day_as_it_is_data() {
        QTest::addColumn<bool>("one_location");
        QTest::newRow("with the editor's selection") << false;
        QTest::newRow("of one location") << true;
    }
    void unloaded_days_leave_an_edited_day_as_it_is() {
        QFETCH(bool, one_location);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        select_location_2_with_jacks_wednesday();
        // Jack's booking fills row 1 of day 3 at periods 53 to 60.
        load_roster_day(3, 2, 0, 0, 5);
        QCOMPARE(employees_of(3), QList<int>{jack});
        int period = 61;
        // Draws period 61 (15:00-15:15) in row 1 at location 2 with job 5, an edit the file does
        // not hold.
        set_cell(3, period, 1, 2, 5, 0);
        // Clearing loaded marks day 3 for a fresh read, as the other days already are.
        current_week().data.days[3].loaded = 0;
        // Meanwhile the file gains Grace on both Wednesday and Thursday.
        insert_booking(grace, 3, 2, 5, false, QTime(9, 0), QTime(12, 0));
        insert_booking(grace, 4, 2, 5, false, QTime(9, 0), QTime(12, 0));

        if (one_location)
            load_unloaded_days_for_location(2, 5);
        else
            load_unloaded_days();

        // Day 3 is kept as memory holds it: the edit at period 61 and Jack's original period 53
        // both survive, and Grace's new row stays out. Day 4 beside it is read and gains Grace.
        QVERIFY(day_has_unsaved_changes(3));
        QCOMPARE(employees_of(3), QList<int>{jack});
        QCOMPARE(current_week().data.days[3].cells(61, 1).location_id, 2);
        QCOMPARE(current_week().data.days[3].cells(53, 1).location_id, 2);
        QCOMPARE(employees_of(4), QList<int>{grace});
        QCOMPARE(current_week().data.days[4].loaded, -1);
        CORVANE_VERIFY_BOXES(env);
    }

    void week_of_all_locations() {
        test_environment env(database_kind::sample);
        insert_booking(robert, 1, 3, 7, false, QTime(8, 0), QTime(10, 0));
        insert_booking(grace, 7, 1, 3, false, QTime(9, 0), QTime(12, 0));
        // Marking day 1 loaded does not stop this call from reading it: it ends up holding Robert.
        // Robert's booking is at location 3, and Grace's day 7 booking is at location 1.
        current_week().data.days[1].loaded = -1;
        load_week_all_locations();
        QCOMPARE(employees_of(1), QList<int>{robert});
        QCOMPARE(employees_of(7), QList<int>{grace});
        QCOMPARE(current_week().data.days[1].loaded, -1);
    }

    // --- requirements, control values and required shifts ---

    void requirement_pairs_data() {
        // Mode 0 lists job descriptions only, with class 0. Mode 1 lists class and job pairs of
        // the department.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("class_id");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<QString>("pairs");
        QTest::newRow("per job description") << 0 << 0 << 0 << QStringLiteral("0/1 0/2 0/3 0/4 0/5 0/6");
        QTest::newRow("per class and job description")
            << 1 << 0 << 0 << QStringLiteral("2/1 2/2 2/3 2/4 2/5 2/6 3/3 3/4 3/5 3/6");
        QTest::newRow("one job description") << 1 << 0 << 4 << QStringLiteral("2/4 3/4");
        QTest::newRow("one class and job description") << 1 << 3 << 4 << QStringLiteral("3/4");
        // A class narrows the list only together with a job description. In mode 0 the class is
        // ignored, as the last row shows with 0/4.
        QTest::newRow("a class without a job description does not narrow")
            << 1 << 3 << 0 << QStringLiteral("2/1 2/2 2/3 2/4 2/5 2/6 3/3 3/4 3/5 3/6");
        QTest::newRow("one job description, per job description") << 0 << 3 << 4 << QStringLiteral("0/4");
    }
    void requirement_pairs() {
        QFETCH(int, mode);
        QFETCH(int, class_id);
        QFETCH(int, job_description_id);
        QFETCH(QString, pairs);
        test_environment env(database_kind::sample);
        add_small_location();
        // Arguments run day, location, class, job description, mode.
        load_day_requirements(2, 9, class_id, job_description_id, mode);
        QCOMPARE(pairs_of(2), pairs);
        const roster_day_record& d = current_week().data.days[2];
        for (int i = 1; i <= d.workforce_requirements.upper_bound(); ++i) {
            // No Parameter row exists for location 9, so each pair is created with the location
            // and zeros. Columns 3 and 50 are sampled to show this.
            QCOMPARE(d.workforce_requirements[i][wr_location_id], 9);
            QCOMPARE(d.workforce_requirements[i][3], 0);
            QCOMPARE(d.workforce_requirements[i][50], 0);
        }
    }

    void requirement_values_by_resolution_data() {
        QTest::addColumn<int>("by");
        QTest::newRow("quarter hours") << 96;
        QTest::newRow("half hours") << 48;
        QTest::newRow("hours") << 24;
    }
    void requirement_values_by_resolution() {
        QFETCH(int, by);
        test_environment env(database_kind::sample);
        add_small_location();
        update_user_preference(QStringLiteral("workforce_requirements_by"), by);
        // Period k of the stored row requires k mod 4 (0 in every fourth period).
        insert_requirement(2, 0, 4, 9, [](int k) { return k % 4; });
        // The row at location 1 must be ignored: only one row, the one at location 9, is loaded.
        insert_requirement(2, 0, 4, 1, [](int) { return 7; }); // another location
        load_day_requirements(2, 9, 0, 4, 0);
        const roster_day_record& d = current_week().data.days[2];
        QCOMPARE(d.workforce_requirements.upper_bound(), 1);
        for (int p = 1; p <= 96; ++p) {
            // Hourly values are read from the hour's first quarter, which requires 1 here.
            const bool written = by != 48 || p <= 48;
            // At hours every period gets 1, the value of Period_4h+1. Period 7, for instance,
            // takes Period_5's 1 rather than its own 3.
            const int expected = !written ? 0 : by == 24 ? 1 : p % 4;
            QCOMPARE(d.periods[p].required_staff, expected);
            QCOMPARE(d.workforce_requirements[1][p + wr_period_offset], expected);
            if (!written) {
                QCOMPARE(d.periods[p].requirement_met, -1);
                QCOMPARE(d.periods[p].shift_cover_met, -1);
            } else {
                // A period counts as met only where nothing is required. Every nonzero requirement
                // starts unmet because no one is booked.
                QCOMPARE(d.periods[p].requirement_met, expected > 0 ? 0 : -1);
                QCOMPARE(d.periods[p].shift_cover_met, expected > 0 ? 0 : -1);
            }
        }
    }

    void a_null_requirement_counts_as_met() {
        test_environment env(database_kind::sample);
        add_small_location();
        update_user_preference(QStringLiteral("workforce_requirements_by"), 96);
        insert_requirement(2, 0, 4, 9, [](int k) { return k == 10 ? 2 : 1; });
        // A NULL column must load as a zero requirement that counts as met.
        db::execute(QStringLiteral("UPDATE Parameter SET Period_11 = NULL"));
        // What the period held before the load must not survive it.
        roster_period_record& stale = current_week().data.days[2].periods[11];
        stale.required_staff = 5;
        stale.requirement_met = 0;
        load_day_requirements(2, 9, 0, 4, 0);
        const roster_day_record& d = current_week().data.days[2];
        QCOMPARE(d.periods[10].required_staff, 2);
        QCOMPARE(d.periods[10].requirement_met, 0);
        QCOMPARE(d.periods[11].required_staff, 0);
        QCOMPARE(d.periods[11].requirement_met, -1);
        QCOMPARE(d.workforce_requirements[1][11 + wr_period_offset], 0);
        QCOMPARE(d.periods[12].required_staff, 1);
    }

    void pairs_without_rows_get_zeros() {
        test_environment env(database_kind::sample);
        add_small_location();
        // Mode 0 with no class or job gives all six job descriptions. With no stored rows each is
        // zero-filled and every period counts as met.
        load_day_requirements(2, 9, 0, 0, 0);
        const roster_day_record& d = current_week().data.days[2];
        QCOMPARE(d.workforce_requirements.upper_bound(), 6);
        QCOMPARE(d.workforce_requirements[6][wr_job_description_id], 6);
        for (int p = 1; p <= 96; ++p) {
            QCOMPARE(d.workforce_requirements[6][p + wr_period_offset], 0);
            QCOMPARE(d.periods[p].required_staff, 0);
            QCOMPARE(d.periods[p].requirement_met, -1);
        }
    }

    void control_values_by_resolution_data() {
        QTest::addColumn<int>("by");
        QTest::addColumn<QList<float>>("first_eight");
        // The stored row holds k / 2 in period k.
        QTest::newRow("quarter hours") << 96 << QList<float>{0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4};
        // At half hours, periods p and p+1 both take the odd column, the first quarter of their
        // half hour: periods 3 and 4 read Period_3's 1.5. At hours, four periods share the first
        // quarter of the hour: periods 5 to 8 read Period_5's 2.5. Any other resolution leaves
        // zeros.
        QTest::newRow("half hours") << 48 << QList<float>{0.5f, 0.5f, 1.5f, 1.5f, 2.5f, 2.5f, 3.5f, 3.5f};
        QTest::newRow("hours") << 24 << QList<float>{0.5f, 0.5f, 0.5f, 0.5f, 2.5f, 2.5f, 2.5f, 2.5f};
        QTest::newRow("another resolution") << 12 << QList<float>{0, 0, 0, 0, 0, 0, 0, 0};
    }
    void control_values_by_resolution() {
        QFETCH(int, by);
        QFETCH(QList<float>, first_eight);
        test_environment env(database_kind::sample);
        update_user_preference(QStringLiteral("workforce_requirements_by"), by);
        QStringList columns;
        QStringList values;
        for (int k = 1; k <= 96; ++k) {
            columns << QStringLiteral("Period_%1").arg(k);
            values << (k == 96 ? QStringLiteral("NULL") : QString::number(k / 2.0));
        }
        db::execute(QStringLiteral("INSERT INTO Control (\"Date\", Location_Id, ") + columns.join(u',') +
                        QStringLiteral(") VALUES (:date, 1, ") + values.join(u',') + u')',
                    {{QStringLiteral(":date"), date_of(2)}});
        load_day_control_values(2, 1);
        // Day 3 has no Control row and must load zeros.
        load_day_control_values(3, 1);
        const roster_day_record& d = current_week().data.days[2];
        for (int p = 1; p <= 8; ++p)
            QCOMPARE(d.periods[p].control_value, first_eight[p - 1]);
        if (by == 96)
            QCOMPARE(d.periods[96].control_value, 0.0f);
        QCOMPARE(current_week().data.days[3].periods[5].control_value, 0.0f);
    }

    void required_shifts_load_in_their_order() {
        test_environment env(database_kind::sample);
        drop_sample_required_shifts();
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        // Sequence 2 is inserted before sequence 1, so the expected order comes from the load, not
        // the insert. The class 2 shift must not load, since class 0 is asked for.
        insert_required_shift(2, 1, 0, 3, 2, 40, 48, 1, QStringLiteral("09.45"));
        insert_required_shift(2, 1, 0, 3, 1, 37, 44, 2);
        insert_required_shift(2, 1, 2, 3, 1, 1, 96, 5); // another class
        insert_requirement(2, 0, 3, 1, [](int k) { return k >= 41 && k <= 44 ? 3 : 0; });
        load_roster_day(2, 1, 0, 0, 3);
        const roster_day_record& d = current_week().data.days[2];
        QCOMPARE(d.required_shifts.upper_bound(), 2);
        QCOMPARE(d.required_shifts[1].schedule_sequence_nr, 1);
        QCOMPARE(d.required_shifts[1].start_period, 37);
        // A NULL time text loads as "00.00". A stored fulfilled of 1 loads as -1.
        QCOMPARE(d.required_shifts[1].start_time24hr, QStringLiteral("00.00"));
        QCOMPARE(d.required_shifts[1].end_time24hr, QStringLiteral("00.00"));
        QCOMPARE(d.required_shifts[1].date, date_of(2));
        QCOMPARE(d.required_shifts[1].fulfilled_staff_count, 3);
        QCOMPARE(d.required_shifts[1].fulfilled, -1);
        QCOMPARE(d.required_shifts[2].start_time24hr, QStringLiteral("09.45"));
        // Shift 1 covers 37 to 44 with 2 staff, and shift 2 covers 40 to 48 with 1. Period 38
        // needs 2, period 42 needs 2 + 1 = 3, and period 48 needs 1. Period 49 needs 0, so
        // end_period is inclusive.
        QCOMPARE(d.periods[36].required_shift_staff, 0);
        QCOMPARE(d.periods[38].required_shift_staff, 2);
        QCOMPARE(d.periods[42].required_shift_staff, 3);
        // At period 42 the shifts' 3 staff equal the requirement row's 3, and the period is
        // flagged met.
        QCOMPARE(d.periods[42].shift_cover_met, -1);
        QCOMPARE(d.periods[48].required_shift_staff, 1);
        QCOMPARE(d.periods[49].required_shift_staff, 0);
    }

    void required_shifts_stay_away_without_the_preference() {
        test_environment env(database_kind::sample);
        drop_sample_required_shifts();
        update_user_preference(QStringLiteral("use_required_shifts"), 0);
        // The shift stays in the table; only the preference keeps it out of the day and its
        // periods.
        insert_required_shift(2, 1, 0, 3, 1, 37, 44, 2);
        load_roster_day(2, 1, 0, 0, 3);
        QCOMPARE(current_week().data.days[2].required_shifts.upper_bound(), 0);
        QCOMPARE(current_week().data.days[2].periods[40].required_shift_staff, 0);
    }

    void saving_counts_runs_against_the_required_shifts() {
        test_environment env(database_kind::sample);
        drop_sample_required_shifts();
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        insert_required_shift(2, 1, 0, 3, 1, 37, 44, 1);
        insert_required_shift(2, 1, 0, 3, 2, 37, 44, 1);
        insert_required_shift(2, 1, 0, 3, 3, 49, 56, 2);
        // The week is initialised before the day is loaded and employees are added.
        initialise_roster_week();
        load_roster_day(2, 1, 0, 0, 3);
        for (int employee_id : {grace, jack, robert}) {
            // add_employee_to_day returns the row position that allocate_employee_periods fills.
            const int position = add_employee_to_day(employee_id, 2, 0);
            allocate_employee_periods(position, 2, 1, 3, employee_id == robert ? 49 : 37,
                                      employee_id == robert ? 56 : 44, 0);
        }
        save_roster_day(2, 1, 0, 3);
        // Grace and Jack fill shifts 1 and 2; Robert half of shift 3. The stored counts were reset.
        QCOMPARE(fulfilment(), QStringLiteral("1:1F 2:1F 3:1"));
    }

    void fulfilment_is_recounted_without_saving() {
        test_environment env(database_kind::sample);
        drop_sample_required_shifts();
        fake_roster_view view;
        scoped_roster_view installed(&view);
        current_week().set_location_id(1);
        test::set_job_description_list({3});
        test::set_requirement_row(0, 0);
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        insert_required_shift(2, 1, 0, 3, 1, 37, 44, 2);
        // Puts Grace and Jack in rows 1 and 2 and books both over 37 to 44 at location 1 with job
        // 3, in memory only.
        test::put_employees(2, {grace, jack});
        test::book(2, 1, 37, 44, 1, 3);
        test::book(2, 2, 37, 44, 1, 3);
        // Jack's periods are also marked actual, and he still counts toward the shift.
        for (int p = 37; p <= 44; ++p)
            current_week().data.days[2].cells(p, 2).actual = -1;
        update_required_shift_fulfilled_values(2);
        // Two people meet the shift's 2 staff, so the row is rewritten as fulfilled. No
        // Roster_Booking row for the day is written, showing the recount saves no bookings.
        QCOMPARE(fulfilment(), QStringLiteral("1:2F"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = :date"),
                            {{QStringLiteral(":date"), date_of(2)}})
                     .toInt(),
                 0);
    }

    void fulfilment_needs_the_preference() {
        test_environment env(database_kind::sample);
        drop_sample_required_shifts();
        update_user_preference(QStringLiteral("use_required_shifts"), 0);
        insert_required_shift(2, 1, 0, 3, 1, 37, 44, 2);
        // With the preference off the recount must show this error box and leave the row at its
        // seeded 3 and F.
        env.boxes().expect(QStringLiteral(
            "Error: update_required_shift_fulfilled_values: Called when not using RequiredShifts"));
        update_required_shift_fulfilled_values(2);
        QCOMPARE(fulfilment(), QStringLiteral("1:3F"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_load_save_day_parts)

} // namespace
} // namespace test_load_save_day_parts_file

#include "test_load_save_day_parts.moc"
