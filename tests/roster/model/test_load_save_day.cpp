/*
 * Checks that a roster day saved to the Roster_Booking table by save_roster_day and read back by
 * load_roster_day keeps its cells, booking lists, break counts, staff tallies and requirement
 * rows. Each test slot opens a sample database through test_environment and sets the period scale.
 * It then plants rows with insert_row or books cells through the roster model, saves, loads, or
 * does both, and compares the rows of the date or a per-employee picture of the cells. All helpers
 * read and write the shared current_week() state. init resets that state to week_start before
 * every slot, and each _data function feeds the rows of the slot that shares its name.
 */
#include "app/preferences.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/hours_value.h"
#include "data/ztable_employee.h"
#include "data/ztable_class.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_breaks.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "roster_day_fixture.h"
#include "support/fake_roster_view.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace corvane;
using namespace corvane::test;

namespace test_load_save_day_file {
namespace {

// Monday 4 January 2027, a week without sample bookings. Roster day 2 is Tuesday 5 January.
const QDate week_start(2027, 1, 4);
// Index of the roster day every test books into. insert_row stamps its rows with day_date, and the
// loads of this index are expected to pick them up, so the two must name the same day.
constexpr int day = 2;
const QDate day_date(2027, 1, 5);

// Every roster day starts at 06:00: actual period 25 with quarter hours, 13 with half hours.
void use_period_scale(int periods_per_day) {
    // Periods are numbered from 1 at midnight. With 96 a day, 24 quarter hours reach 06:00, so the
    // start is period 25. With any other count the half-hour start applies: 12 half hours reach
    // 06:00, giving period 13.
    const int start = periods_per_day == 96 ? 25 : 13;
    test::use_roster_day_scale(periods_per_day, start);
    // The week's data keeps its own start period. Tests that need another start, such as
    // saved_kind_follows_the_view, overwrite it after this call.
    current_week().data.roster_start_period = start;
}

// The periods of half-hour slots a..b of the roster day (slot 1 is 06:00 to 06:30).
int first_period(int slot) {
    // With quarter hours each half-hour slot spans two periods, so slot 5 (08:00 to 08:30) starts
    // at period 9. With half hours, slot and period are the same.
    return current_week().periods.per_hour == 4 ? 2 * slot - 1 : slot;
}
int last_period(int slot) {
    // Slot 5 ends at period 10 with quarter hours and at period 5 with half hours.
    return current_week().periods.per_hour == 4 ? 2 * slot : slot;
}

// Books one run of slots for an employee at a location and job description. The start and finish
// texts are stored as given rather than derived from the slots, which is how Jack's free-text
// start reaches the database.
void book_slots(int employee_id, int first_slot, int last_slot, int location_id, int job_description_id,
                const QString& start_text, const QString& finish_text) {
    // The returned position is the row of the day's cells that the allocation writes into.
    const int position = add_employee_to_day(employee_id, day, 0);
    allocate_employee_periods(position, day, location_id, job_description_id, first_period(first_slot),
                              last_period(last_slot), 0, start_text, finish_text);
}

// Writes a booking row straight into Roster_Booking, bypassing the model, so a test can plant rows
// that a save must keep or replace. The fixed time texts 'a' and 'b' make such rows easy to
// recognise in rows_of_date, where an untouched row still shows a|b.
void insert_row(int employee_id, int location_id, int job_description_id, bool actual, const QDateTime& start,
                const QDateTime& finish, int break_periods = 0) {
    db::execute(QStringLiteral(
                    "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id,"
                    " Actual, break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
                    " VALUES (:id, :date, :location, :job, :actual, :breaks, 'a', 'b', :start, :finish)"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":breaks"), break_periods},
                 {QStringLiteral(":date"), day_date},
                 {QStringLiteral(":location"), location_id},
                 {QStringLiteral(":job"), job_description_id},
                 {QStringLiteral(":actual"), actual ? 1 : 0},
                 {QStringLiteral(":start"), start},
                 {QStringLiteral(":finish"), finish}});
}

// The rows of the date as comparable texts, in a stable order.
QStringList rows_of_date() {
    // Actual is the last sort key, so a planned and an attended row of one employee starting at
    // the same moment still come out in a fixed order.
    db::query q(
        QStringLiteral("SELECT Employee_Id, Location_Id, Job_Description_Id, Actual, break_period_count,"
                       " start_time, finish_time, start_datetime, finish_datetime FROM Roster_Booking"
                       " WHERE \"Date\" = :date ORDER BY Employee_Id, start_datetime, Actual"));
    q.bind(QStringLiteral(":date"), day_date);
    q.exec();
    // Each row becomes one text with its 9 columns joined by '|', as the expected lists in the
    // tests spell them out.
    return joined_rows(q, 9);
}

// What a position holds, keyed by employee so that positions may differ after a reload. The time
// texts count where a run of one location and job description starts and ends: a loaded day
// repeats them over the run, a booked range holds them in its first and last cell.
struct cell_picture {
    QList<int> locations;
    QList<int> jobs;
    QList<int> breaks;
    QStringList starts;
    QStringList finishes;
    // The defaulted comparison compares every list, which lets QCOMPARE check a whole picture at
    // once.
    bool operator==(const cell_picture&) const = default;
};

cell_picture picture_of(int employee_id) {
    cell_picture picture;
    const int position = find_employee_position(employee_id, day);
    const roster_day_record& d = current_week().data.days[day];
    // Two periods belong to one run when the neighbour is booked with the same location and job
    // description. A neighbour outside 1..per_day never does, so the first and last periods of the
    // day always close a run.
    auto same_run = [&](int p, int q) {
        if (q < 1 || q > current_week().periods.per_day)
            return false;
        const roster_cell& a = d.cells(p, position);
        const roster_cell& b = d.cells(q, position);
        return b.location_id > 0 && a.location_id == b.location_id &&
               a.job_description_id == b.job_description_id;
    };
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        const roster_cell& cell = d.cells(p, position);
        picture.locations << cell.location_id;
        picture.jobs << cell.job_description_id;
        picture.breaks << cell.break_flag;
        const bool booked = cell.location_id > 0;
        // Only the first cell of a run contributes its start text and only the last its finish
        // text; every other cell contributes an empty string. For Margaret's 08:00 to 12:00 run in
        // quarter hours, periods 9 to 16 give "08:00" at period 9 and "12:00" at period 16. The
        // picture is therefore the same whether the texts are repeated over the run or held at its
        // ends.
        picture.starts << (booked && !same_run(p, p - 1) ? cell.start_time : QString());
        picture.finishes << (booked && !same_run(p, p + 1) ? cell.finish_time : QString());
    }
    return picture;
}

QList<int> tallies() {
    // Recounts location 1 first, so staff_allocated reflects the current cells rather than an
    // earlier count.
    recount_day_staff_allocated_for_location(1, day);
    QList<int> values;
    // The list interleaves staff_allocated and staff_tally for each period, so a comparison
    // catches a change in either.
    for (int p = 1; p <= current_week().periods.per_day; ++p)
        values << current_week().data.days[day].periods[p].staff_allocated
               << current_week().staff_tally[day][p];
    return values;
}

// One text per booking in the chosen list, giving periods, location/job, time texts, break count
// and the scheduled flag. An employee with no bookings of that kind yields an empty string.
QString bookings_text(int employee_id, bool actual) {
    const roster_employee_record& e =
        current_week().data.days[day].employees[find_employee_position(employee_id, day)];
    const roster_list<roster_booking_record>& list = actual ? e.actual_bookings : e.scheduled_bookings;
    QStringList items;
    // Booking lists are indexed from 1 up to upper_bound.
    for (int i = 1; i <= list.upper_bound(); ++i) {
        const roster_booking_record& b = list[i];
        items << QStringLiteral("%1-%2@%3/%4 %5 %6 b%7 s%8")
                     .arg(b.start_period)
                     .arg(b.end_period)
                     .arg(b.location_id)
                     .arg(b.job_description_id)
                     .arg(b.start_time, b.finish_time)
                     .arg(b.break_period_count)
                     .arg(b.scheduled);
    }
    return items.join(QStringLiteral("; "));
}

// Builds texts in the same format as bookings_text from (first period, last period, location, job,
// start, finish, breaks) tuples. The scheduled flag is always written as -1, so every expected
// booking is a planned one.
QString expected_bookings(
    std::initializer_list<std::tuple<int, int, int, int, const char*, const char*, int>> items) {
    QStringList texts;
    for (const auto& [first, last, location, job, start, finish, breaks] : items)
        texts << QStringLiteral("%1-%2@%3/%4 %5 %6 b%7 s-1")
                     .arg(first)
                     .arg(last)
                     .arg(location)
                     .arg(job)
                     .arg(QString::fromUtf8(start), QString::fromUtf8(finish))
                     .arg(breaks);
    return texts.join(QStringLiteral("; "));
}

// Paints a position's cells from 09:00 (period 13 of quarter hours from 06:00), one character a
// period: '1' booked at location 1, '2' at location 2, 'a' attended at location 1, 'x' booked at
// location 1 with its break flag kept, 'b' a free break cell, '.' a free cell.
void paint_cells(int position, const QString& picture) {
    // Quarter hours from 06:00 put 09:00 at period 13, because 12 quarter hours make three hours.
    // "1111bb" therefore books periods 13 to 16 and flags periods 17 and 18 as breaks.
    constexpr int first = 13;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        roster_cell& cell = current_week().data.days[day].cells(first + int(i), position);
        const QChar c = picture[i];
        // A 'b' cell gets only the break flag, so its location stays unbooked.
        if (c == u'b')
            cell.break_flag = -1;
        if (c == u'1' || c == u'2' || c == u'a' || c == u'x') {
            // Only '2' books location 2. Every booked character uses job description 1, so runs
            // split only where the location or the gap changes.
            cell.location_id = c == u'2' ? 2 : 1;
            cell.job_description_id = 1;
        }
        if (c == u'a')
            cell.actual = -1;
        if (c == u'x')
            cell.break_flag = -1;
    }
}

// Saves the planned rows, and the attended ones when the cells hold any, as the editor's views do.
void save_both_kinds(const QString& picture) {
    // The planned rows are saved with the scheduled view mode. The attended rows follow in the
    // adherence view with the final argument set, and only when the picture holds an 'a', so a
    // purely planned picture causes a single save.
    current_week().data.booking_view_mode = booking_view_scheduled;
    save_roster_day(day, 1, 0, 0);
    if (picture.contains(u'a')) {
        current_week().data.booking_view_mode = booking_view_adherence;
        save_roster_day(day, 1, 0, 0, true);
    }
}

// Shapes of Margaret's day (a half-hour break) and the break counts of its rows in the order of
// rows_of_date: the break cells between each run and the next booked cell of either kind.
void break_shapes() {
    // The first row reads: three runs of four cells, each of the first two followed by two break
    // cells, give counts 2, 2 and 0. The last run has no booking after it and so counts 0. In
    // "1111.b..1111" only the one flagged cell counts, not the four-period gap.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("three runs, two break cells between each")
        << QStringLiteral("1111bb1111bb1111") << QList<int>{2, 2, 0};
    QTest::newRow("a booked cell keeping its break flag") << QStringLiteral("1111bbxx11") << QList<int>{2, 0};
    QTest::newRow("a break after the day's last run") << QStringLiteral("1111bb") << QList<int>{0};
    QTest::newRow("breaks before a booking elsewhere") << QStringLiteral("1111bb2222") << QList<int>{2, 0};
    QTest::newRow("a run straight after another") << QStringLiteral("11112222") << QList<int>{0, 0};
    QTest::newRow("a break cell apart from the run's end")
        << QStringLiteral("1111.b..1111") << QList<int>{1, 0};
    // Rows of the date in order: attended 09:00, planned 10:30, attended 12:00.
    QTest::newRow("attended and planned runs") << QStringLiteral("aaaabb1111bbaaaa") << QList<int>{2, 2, 0};
}

// The fifth '|' field of each row of the date is break_period_count.
QList<int> counts_of_date() {
    QList<int> counts;
    for (const QString& row : rows_of_date())
        counts << row.section(u'|', 4, 4).toInt();
    return counts;
}

// Each slot builds its own test_environment, and init clears the week model beforehand, so no slot
// depends on another's data.
class test_load_save_day : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every slot and leaves the week in the planned view, which the saves and loads
    // below use unless a slot switches mode.
    void init() {
        test::reset_roster_model(week_start);
        current_week().data.booking_view_mode = booking_view_scheduled;
    }

    void round_trip_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::newRow("quarter hours") << 96;
        QTest::newRow("half hours") << 48;
    }
    // Books three employees through the model, saves, reloads into a fresh week and expects the
    // same cells, tallies and booking lists. Saving the reloaded day must then write identical
    // rows.
    void round_trip() {
        QFETCH(int, periods_per_day);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        use_period_scale(periods_per_day);
        // Margaret's half-hour break holds this many periods, and that number appears as her first
        // run's break count in the saved rows.
        const int half_hour = periods_per_day == 96 ? 2 : 1; // periods in half an hour

        // Already in the database: Margaret's recorded attendance at location 1 (not planned, so not
        // loaded in the planned view and not touched by a planned save) and Robert's planned booking
        // at location 3 (not on the day).
        insert_row(margaret, 1, 1, true, make_datetime(day_date, QTime(8, 5)),
                   make_datetime(day_date, QTime(15, 2)));
        // Robert (id 14) at location 3 gives no employee to the location 1 load. His row must also
        // survive the save unchanged, showing that the save replaces only rows of the day's own
        // employees and kind.
        insert_row(robert, 3, 7, false, make_datetime(day_date, QTime(9, 0)),
                   make_datetime(day_date, QTime(17, 0)));

        initialise_roster_week();
        load_roster_day(day, 1, 0, 0, 0);
        // Neither planted row is loaded in the planned view at location 1.
        QCOMPARE(current_week().data.days[day].employee_count, 0);

        // Margaret 08:00-12:00, a half-hour gap, 12:30-15:00; Grace 21:00 to 02:00 past midnight;
        // Jack 07:00-09:00 at location 2, 09:00-11:00 at location 1, and 05:00-06:00 at the very
        // end of the roster day, with a start text holding a quote and a comma.
        book_slots(margaret, 5, 12, 1, 1, QStringLiteral("08:00"), QStringLiteral("12:00"));
        book_slots(margaret, 14, 18, 1, 1, QStringLiteral("12:30"), QStringLiteral("15:00"));
        // Slot 31 starts 15 hours after 06:00, at 21:00, and slot 40 ends at 02:00. The saved
        // finish_datetime therefore falls on the next date.
        book_slots(grace, 31, 40, 1, 3, QStringLiteral("21:00"), QStringLiteral("02:00"));
        book_slots(jack, 3, 6, 2, 5, QStringLiteral("7 o'clock, sharp"), QStringLiteral("09:00"));
        book_slots(jack, 7, 10, 1, 5, QStringLiteral("09:00"), QStringLiteral("11:00"));
        // Slots 47 and 48 are the last of the roster day, 05:00 to 06:00 of the next date, so both
        // datetimes of that row carry the next date.
        book_slots(jack, 47, 48, 1, 5, QStringLiteral("05:00"), QStringLiteral("06:00"));
        assign_employee_breaks(day, 0, 0);
        // The first cell after Margaret's first run must hold the break that
        // assign_employee_breaks placed there.
        QCOMPARE(current_week()
                     .data.days[day]
                     .cells(last_period(12) + 1, find_employee_position(margaret, day))
                     .break_flag,
                 -1);

        // Snapshots taken before the save, compared after the reload.
        const cell_picture margaret_cells = picture_of(margaret);
        const cell_picture grace_cells = picture_of(grace);
        const cell_picture jack_cells = picture_of(jack);
        // Taken after the breaks are assigned and before the save, so the tallies include the day
        // exactly as it is saved.
        const QList<int> tallies_before = tallies();

        // A successful save emits day_saved once with the roster day as its argument.
        QSignalSpy saves(&current_week(), &roster_week::day_saved);
        save_roster_day(day, 1, 0, 1);
        QCOMPARE(current_week().data.days[day].loaded, -1);
        QCOMPARE(saves.size(), 1); // the editor's Undo item follows it
        QCOMPARE(saves.first().first().toInt(), day);

        const QString d = QStringLiteral("2027-01-05 ");
        const QString next = QStringLiteral("2027-01-06 ");
        const QString hb = QString::number(half_hour);
        // Margaret's attended row keeps its a|b texts and 08:05 to 15:02 times because a planned
        // save does not touch it. Her first planned run carries the half-hour break count, and
        // Jack's start text keeps its quote and comma.
        QCOMPARE(rows_of_date(), (QStringList{
                                     "1|1|1|0|" + hb + "|08:00|12:00|" + d + "08:00:00|" + d + "12:00:00",
                                     "1|1|1|1|0|a|b|" + d + "08:05:00|" + d + "15:02:00",
                                     "1|1|1|0|0|12:30|15:00|" + d + "12:30:00|" + d + "15:00:00",
                                     "7|1|3|0|0|21:00|02:00|" + d + "21:00:00|" + next + "02:00:00",
                                     "12|2|5|0|0|7 o'clock, sharp|09:00|" + d + "07:00:00|" + d + "09:00:00",
                                     "12|1|5|0|0|09:00|11:00|" + d + "09:00:00|" + d + "11:00:00",
                                     "12|1|5|0|0|05:00|06:00|" + next + "05:00:00|" + next + "06:00:00",
                                     "14|3|7|0|0|a|b|" + d + "09:00:00|" + d + "17:00:00",
                                 }));

        // Back from the database into a fresh week.
        initialise_roster_week();
        load_roster_day(day, 1, 0, 0, 0);
        const roster_day_record& loaded = current_week().data.days[day];
        QCOMPARE(loaded.loaded, -1);
        QCOMPARE(loaded.date, day_date);
        QCOMPARE(loaded.roster_start_datetime, make_datetime(day_date, QTime(6, 0)));
        // Jack starts at 07:00, Margaret at 08:00 and Grace at 21:00, which gives the positions
        // checked next.
        QCOMPARE(loaded.employee_count, 3);
        // In the order of their earliest start.
        QCOMPARE(loaded.employees[1].employee_Id, jack);
        QCOMPARE(loaded.employees[2].employee_Id, margaret);
        QCOMPARE(loaded.employees[3].employee_Id, grace);
        QCOMPARE(picture_of(margaret), margaret_cells);
        QCOMPARE(picture_of(grace), grace_cells);
        QCOMPARE(picture_of(jack), jack_cells);
        QCOMPARE(tallies(), tallies_before);
        const int jack_position = find_employee_position(jack, day);
        // A cell loaded from a planned row is marked scheduled but not actual.
        QCOMPARE(loaded.cells(first_period(3), jack_position).scheduled, -1);
        QCOMPARE(loaded.cells(first_period(3), jack_position).actual, 0);

        // Loaded bookings carry the period ranges of the booked slots and the stored break counts:
        // half_hour for Margaret's first run, 0 for her second.
        QCOMPARE(bookings_text(margaret, false),
                 expected_bookings({{first_period(5), last_period(12), 1, 1, "08:00", "12:00", half_hour},
                                    {first_period(14), last_period(18), 1, 1, "12:30", "15:00", 0}}));
        QCOMPARE(bookings_text(grace, false),
                 expected_bookings({{first_period(31), last_period(40), 1, 3, "21:00", "02:00", 0}}));
        QCOMPARE(bookings_text(jack, false),
                 expected_bookings({{first_period(3), last_period(6), 2, 5, "7 o'clock, sharp", "09:00", 0},
                                    {first_period(7), last_period(10), 1, 5, "09:00", "11:00", 0},
                                    {first_period(47), last_period(48), 1, 5, "05:00", "06:00", 0}}));
        // Her attended row is not read in the planned view, so her actual list stays empty.
        QCOMPARE(bookings_text(margaret, true), QString());

        // Saving the reloaded day writes the same rows again.
        const QStringList saved = rows_of_date();
        save_roster_day(day, 1, 0, 1);
        QCOMPARE(rows_of_date(), saved);
        CORVANE_VERIFY_BOXES(env);
    }

    // Grace's two rows at locations 1 and 2 both load into one position. Clearing that position
    // and saving must delete both rows, including the one at location 2.
    void removed_bookings_disappear_on_save() {
        test_environment env(database_kind::sample);
        use_period_scale(96);
        insert_row(grace, 1, 3, false, make_datetime(day_date, QTime(9, 0)),
                   make_datetime(day_date, QTime(12, 0)));
        insert_row(grace, 2, 3, false, make_datetime(day_date, QTime(13, 0)),
                   make_datetime(day_date, QTime(14, 0)));
        initialise_roster_week();
        load_roster_day(day, 1, 0, 0, 0);
        const int position = find_employee_position(grace, day);
        QVERIFY(position > 0);
        // The booking at location 2 was loaded into the same row.
        QCOMPARE(current_week().data.days[day].cells(30, position).location_id, 2);
        clear_employee_cells(day, position, 0);
        save_roster_day(day, 1, 0, 0);
        QCOMPARE(rows_of_date(), QStringList());
    }

    // A day reset by initialise_day has no employees. Saving it must leave the existing row of the
    // date alone, yet still mark the day as loaded.
    void day_without_employees_deletes_nothing() {
        test_environment env(database_kind::sample);
        use_period_scale(96);
        insert_row(grace, 1, 3, false, make_datetime(day_date, QTime(9, 0)),
                   make_datetime(day_date, QTime(12, 0)));
        const QStringList before = rows_of_date();
        initialise_day(day);
        save_roster_day(day, 1, 0, 0);
        QCOMPARE(rows_of_date(), before);
        QCOMPARE(current_week().data.days[day].loaded, -1);
    }

    // Each row names a view mode, whether the save writes attended rows, and the rows expected
    // afterwards. In the planned view, periods 37 to 44 become one planned row 09:00 to 11:00 and
    // Grace's old planned row is gone, while her attended 16:00 row stays. In the attendance and
    // adherence views the attended row becomes 10:00 to 11:00 and the planned 15:00 row stays.
    void saved_kind_follows_the_view_data() {
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<bool>("actual");
        QTest::addColumn<QStringList>("rows");
        const QString d = QStringLiteral("2027-01-05 ");
        // Grace's cells: 09:00-10:00 planned, 10:00-11:00 actual. Before the save the database holds
        // a planned and an actual row of hers from another time. A planned run is not cut where the
        // actual flag changes; an actual run is.
        QTest::newRow("planned view") << 100 << false
                                      << QStringList{"7|0|" + d + "09:00:00|" + d + "11:00:00",
                                                     "7|1|" + d + "16:00:00|" + d + "17:00:00"};
        QTest::newRow("attendance view") << 101 << true
                                         << QStringList{"7|0|" + d + "15:00:00|" + d + "16:00:00",
                                                        "7|1|" + d + "10:00:00|" + d + "11:00:00"};
        QTest::newRow("adherence view") << 102 << true
                                        << QStringList{"7|0|" + d + "15:00:00|" + d + "16:00:00",
                                                       "7|1|" + d + "10:00:00|" + d + "11:00:00"};
    }
    void saved_kind_follows_the_view() {
        QFETCH(int, view_mode);
        QFETCH(bool, actual);
        QFETCH(QStringList, rows);
        test_environment env(database_kind::sample);
        use_period_scale(96);
        // Periods now count from midnight, so period 37 is 09:00 (36 quarter hours) and 41 is
        // 10:00.
        current_week().data.roster_start_period = 1;
        update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), 1);
        insert_row(grace, 1, 3, false, make_datetime(day_date, QTime(15, 0)),
                   make_datetime(day_date, QTime(16, 0)));
        insert_row(grace, 1, 3, true, make_datetime(day_date, QTime(16, 0)),
                   make_datetime(day_date, QTime(17, 0)));
        current_week().data.booking_view_mode = view_mode;
        initialise_day(day);
        const int position = add_employee_to_day(grace, day, 0);
        allocate_employee_periods(position, day, 1, 3, 37, 44, 0);
        // Only 10:00 to 11:00 is marked attended, which is where an attended run begins.
        for (int p = 41; p <= 44; ++p)
            current_week().data.days[day].cells(p, position).actual = -1;
        // The last argument chooses whether attended rows are written.
        save_roster_day(day, 1, 0, 0, actual);
        db::query q(
            QStringLiteral("SELECT Employee_Id, Actual, start_datetime, finish_datetime FROM Roster_Booking"
                           " WHERE \"Date\" = :date ORDER BY Actual, start_datetime"));
        q.bind(QStringLiteral(":date"), day_date);
        q.exec();
        QStringList found;
        while (q.next())
            found << QStringLiteral("%1|%2|%3|%4")
                         .arg(q.integer(0))
                         .arg(q.integer(1))
                         .arg(q.text(2), q.text(3));
        QCOMPARE(found, rows);
    }

    // Grace's row is written before Jack's (id 12) is refused by a trigger. The save must raise
    // run_time_error, leave the date's rows exactly as before, keep loaded at 0 and emit no
    // day_saved, so neither the deletion nor Grace's new row may remain.
    void failed_save_keeps_the_day_in_the_database() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        use_period_scale(96);
        insert_row(grace, 1, 3, false, make_datetime(day_date, QTime(9, 0)),
                   make_datetime(day_date, QTime(12, 0)));
        insert_row(jack, 1, 5, false, make_datetime(day_date, QTime(13, 0)),
                   make_datetime(day_date, QTime(14, 0)));
        const QStringList before = rows_of_date();
        initialise_roster_week();
        load_roster_day(day, 1, 0, 0, 0);
        QCOMPARE(current_week().data.days[day].employee_count, 2);
        // Change the day, then make the writing of Jack's row fail after Grace's row was written.
        const int position = find_employee_position(grace, day);
        // Periods 60 to 64 add a change to Grace's day so the save has something new to write.
        allocate_employee_periods(position, day, 1, 3, 60, 64, 0);
        // Marks the day as unsaved, the state a failed save is expected to leave unchanged.
        current_week().data.days[day].loaded = 0;
        db::execute(QStringLiteral("CREATE TRIGGER refuse_jack BEFORE INSERT ON Roster_Booking"
                                   " WHEN NEW.Employee_Id = 12 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        QSignalSpy saves(&current_week(), &roster_week::day_saved);
        bool raised = false;
        try {
            save_roster_day(day, 1, 0, 0);
        } catch (const run_time_error&) {
            raised = true;
        }
        QVERIFY(raised);
        QCOMPARE(rows_of_date(), before);
        QCOMPARE(current_week().data.days[day].loaded, 0);
        QVERIFY(saves.isEmpty()); // a failed save leaves Undo as it was
    }

    // Periods count from midnight in quarter hours, so a run's first period p starts at (p-1)*15
    // minutes. In the fourth row period 41 is empty, so the second row starts at period 42, 10:15.
    // Period 96 runs from 23:45 to midnight, which reads 00:00:00 once the date is cut off.
    void each_run_becomes_one_row_data() {
        QTest::addColumn<QList<QList<int>>>("runs"); // first period, last period, location, job
        QTest::addColumn<QStringList>("rows");       // location|job|start|finish
        // Quarter hours from midnight: period 37 starts at 09:00.
        QTest::newRow("one stretch") << QList<QList<int>>{{37, 44, 1, 3}}
                                     << QStringList{"1|3|09:00:00|11:00:00"};
        QTest::newRow("two job descriptions side by side")
            << QList<QList<int>>{{37, 40, 1, 3}, {41, 44, 1, 4}}
            << QStringList{"1|3|09:00:00|10:00:00", "1|4|10:00:00|11:00:00"};
        QTest::newRow("two locations side by side")
            << QList<QList<int>>{{37, 40, 1, 3}, {41, 44, 2, 3}}
            << QStringList{"1|3|09:00:00|10:00:00", "2|3|10:00:00|11:00:00"};
        QTest::newRow("interrupted by one empty cell")
            << QList<QList<int>>{{37, 40, 1, 3}, {42, 44, 1, 3}}
            << QStringList{"1|3|09:00:00|10:00:00", "1|3|10:15:00|11:00:00"};
        QTest::newRow("first and last period of the day")
            << QList<QList<int>>{{1, 1, 1, 3}, {96, 96, 1, 3}}
            << QStringList{"1|3|00:00:00|00:15:00", "1|3|23:45:00|00:00:00"};
    }
    void each_run_becomes_one_row() {
        QFETCH(QList<QList<int>>, runs);
        QFETCH(QStringList, rows);
        test_environment env(database_kind::sample);
        // Starts the roster day at period 1, the midnight start that the _data rows assume.
        test::use_roster_day_scale(96, 1);
        initialise_day(day);
        test::put_employees(day, {grace});
        for (const QList<int>& run : runs)
            test::book(day, 1, run[0], run[1], run[2], run[3]);
        save_roster_day(day, 1, 0, 0);
        db::query q(QStringLiteral("SELECT Location_Id, Job_Description_Id, start_datetime, finish_datetime"
                                   " FROM Roster_Booking WHERE Employee_Id = :id AND \"Date\" = :date"
                                   " ORDER BY start_datetime"));
        q.bind(QStringLiteral(":id"), grace);
        q.bind(QStringLiteral(":date"), day_date);
        q.exec();
        QStringList found;
        while (q.next())
            found << QStringLiteral("%1|%2|%3|%4")
                         .arg(q.integer(0))
                         .arg(q.integer(1))
                         .arg(q.text(2).mid(11), q.text(3).mid(11));
        QCOMPARE(found, rows);
    }

    // With half hours from 06:00, period 40 starts 39 half hours later, at 01:30 on the next date,
    // and period 48 ends at 06:00. No time texts were given, so both text columns stay empty.
    void run_at_the_last_period_has_no_break_count() {
        test_environment env(database_kind::sample);
        use_period_scale(48);
        initialise_day(day);
        const int position = add_employee_to_day(grace, day, 0);
        allocate_employee_periods(position, day, 1, 3, 40, 48, 0);
        // A break flag beyond the day's periods does not count.
        current_week().data.days[day].cells(49, position).break_flag = -1;
        save_roster_day(day, 1, 0, 0);
        QCOMPARE(rows_of_date(), QStringList{"7|1|3|0|0|||2027-01-06 01:30:00|2027-01-06 06:00:00"});
    }

    // Rows as "hh:mm-hh:mm/breaks" of Margaret (a half-hour break) at location 1, as stored and as
    // a save without an edit writes them back. A run's count is the break cells between it and the
    // next booking; a count larger than that is read as stored and written back as the cells give it.
    void an_unedited_save_writes_every_row_back_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("written");
        const auto add = [](const char* name, int periods_per_day, const QStringList& rows,
                            const QStringList& written) {
            QTest::newRow(name) << periods_per_day << rows << written;
        };
        const auto add_kept = [&](const char* name, int periods_per_day, const QStringList& rows) {
            add(name, periods_per_day, rows, rows);
        };
        add_kept("a break after the first run, a later booking", 96, {"09:00-14:00/2", "19:00-20:15/0"});
        add("a break after the day's only run", 96, {"09:00-14:00/2"}, {"09:00-14:00/0"});
        // The first count fits the three hours between the runs: it is kept as stored.
        add("a break after each of two runs", 96, {"09:00-12:00/4", "15:00-18:00/2"},
            {"09:00-12:00/4", "15:00-18:00/0"});
        add("a break after each of two runs half an hour apart", 96, {"09:00-12:00/4", "12:30-15:00/2"},
            {"09:00-12:00/2", "12:30-15:00/0"});
        add_kept("a break that fills the gap between runs", 96, {"08:00-12:00/2", "12:30-15:00/0"});
        add_kept("half hours, a later booking", 48, {"09:00-14:00/1", "19:00-20:00/0"});
        add("a count beyond the gap to the next run", 96, {"09:00-14:00/6", "14:30-17:00/0"},
            {"09:00-14:00/2", "14:30-17:00/0"});
        add("half hours, a break after the day's only run", 48, {"09:00-14:00/1"}, {"09:00-14:00/0"});
        // Rows with the counts this program's save gives such days.
        add_kept("saved: a break after the first of two runs", 96, {"09:00-12:00/2", "15:00-18:00/0"});
        add_kept("saved: two breaks between three runs", 96,
                 {"09:00-12:00/2", "12:30-15:00/2", "15:30-18:00/0"});
        add_kept("saved: half hours, two breaks between three runs", 48,
                 {"09:00-12:00/1", "12:30-15:00/1", "15:30-18:00/0"});
    }
    void an_unedited_save_writes_every_row_back() {
        QFETCH(int, periods_per_day);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, written);
        // Guards the table itself: each stored row needs a written counterpart.
        QCOMPARE(written.size(), rows.size());
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        use_period_scale(periods_per_day);
        // The count is the text after '/', so "09:00-14:00/2" gives 2.
        const auto count_of = [](const QString& row) { return row.section(u'/', 1).toInt(); };
        for (const QString& row : rows) {
            // Splitting on '-' and '/' yields start, finish and count.
            const QStringList parts = row.split(QRegularExpression(QStringLiteral("[-/]")));
            insert_row(margaret, 1, 1, false,
                       make_datetime(day_date, QTime::fromString(parts[0], QStringLiteral("HH:mm"))),
                       make_datetime(day_date, QTime::fromString(parts[1], QStringLiteral("HH:mm"))),
                       parts[2].toInt());
        }
        const QStringList stored = rows_of_date();
        QCOMPARE(stored.size(), rows.size());
        // What the save writes: every column as stored but the break count.
        QStringList expected;
        // The save should rewrite only the break count of each stored row. Every other column,
        // including the a|b texts and the datetimes, is expected as stored.
        for (int i = 0; i < stored.size(); ++i) {
            QStringList fields = stored[i].split(u'|');
            fields[4] = QString::number(count_of(written[i]));
            expected << fields.join(u'|');
        }

        // Read, saved untouched, read and saved again.
        for (int round = 1; round <= 2; ++round) {
            initialise_roster_week();
            load_roster_day(day, 1, 0, 0, 0);
            // A load alone must leave nothing to save.
            QVERIFY(!day_has_unsaved_changes(day));
            // The bookings read hold the counts the file holds.
            const roster_employee_record& employee =
                current_week().data.days[day].employees[find_employee_position(margaret, day)];
            QCOMPARE(employee.scheduled_bookings.upper_bound(), rows.size());
            for (int i = 1; i <= employee.scheduled_bookings.upper_bound(); ++i)
                QCOMPARE(employee.scheduled_bookings[i].break_period_count,
                         count_of((round == 1 ? rows : written)[i - 1]));
            save_roster_day(day, 1, 0, 0);
            QCOMPARE(rows_of_date(), expected);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // Each run's count, in the booking lists the editor rebuilds from the cells and in the rows a
    // save writes.
    void saved_break_counts_data() { break_shapes(); }
    // Paints Margaret's cells, checks the counts of the bookings rebuilt from the cells, then
    // saves and checks the counts in the written rows against the same list.
    void saved_break_counts() {
        QFETCH(QString, picture);
        QFETCH(QList<int>, counts);
        test_environment env(database_kind::sample);
        use_period_scale(96);
        initialise_day(day);
        test::put_employees(day, {margaret});
        paint_cells(1, picture);

        rebuild_employee_bookings_from_cells(day, 1);
        const roster_employee_record& employee = current_week().data.days[day].employees[1];
        QList<std::pair<int, int>> rebuilt; // first period, count
        // Planned and attended bookings are merged and sorted by first period. For these pictures
        // that matches the start_datetime order of rows_of_date, so one count list serves both
        // checks.
        for (const auto* list : {&employee.scheduled_bookings, &employee.actual_bookings})
            for (int i = 1; i <= list->upper_bound(); ++i)
                rebuilt << std::pair{(*list)[i].start_period, (*list)[i].break_period_count};
        std::sort(rebuilt.begin(), rebuilt.end());
        QList<int> rebuilt_counts;
        for (const auto& [first, count] : rebuilt)
            rebuilt_counts << count;
        QCOMPARE(rebuilt_counts, counts);

        save_both_kinds(picture);
        QCOMPARE(counts_of_date(), counts);
        CORVANE_VERIFY_BOXES(env);
    }

    // A day as this program saves it is written back unchanged by saves without an edit.
    void a_saved_day_is_written_back_unchanged_data() { break_shapes(); }
    // After the first save, two rounds of fresh load and save must leave the rows exactly as they
    // were.
    void a_saved_day_is_written_back_unchanged() {
        QFETCH(QString, picture);
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        use_period_scale(96);
        initialise_day(day);
        test::put_employees(day, {margaret});
        paint_cells(1, picture);
        save_both_kinds(picture);
        const QStringList saved = rows_of_date();
        QVERIFY(!saved.isEmpty());
        for (int round = 1; round <= 2; ++round) {
            initialise_roster_week();
            load_roster_day(day, 1, 0, 0, 0);
            save_both_kinds(picture);
            QCOMPARE(rows_of_date(), saved);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // With quarter hours from 06:00, period 5 starts at 07:00 and period 8 ends at 08:00. With
    // half hours from 06:00, periods 1 to 4 cover 06:00 to 08:00. From midnight, periods 93 to 96
    // cover 23:00 to 00:00, which falls on the next date.
    void start_times_follow_the_roster_start_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("roster_start");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("finish");
        QTest::newRow("quarter hours from 06:00, periods 5..8")
            << 96 << 25 << 5 << 8 << QStringLiteral("2027-01-05 07:00:00")
            << QStringLiteral("2027-01-05 08:00:00");
        QTest::newRow("half hours from 06:00, periods 1..4")
            << 48 << 13 << 1 << 4 << QStringLiteral("2027-01-05 06:00:00")
            << QStringLiteral("2027-01-05 08:00:00");
        QTest::newRow("quarter hours from midnight, periods 93..96")
            << 96 << 1 << 93 << 96 << QStringLiteral("2027-01-05 23:00:00")
            << QStringLiteral("2027-01-06 00:00:00");
    }
    void start_times_follow_the_roster_start() {
        QFETCH(int, periods_per_day);
        QFETCH(int, roster_start);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, start);
        QFETCH(QString, finish);
        test_environment env(database_kind::sample);
        test::use_roster_day_scale(periods_per_day, roster_start);
        initialise_day(day);
        const int position = add_employee_to_day(grace, day, 0);
        allocate_employee_periods(position, day, 1, 3, first, last, 0);
        save_roster_day(day, 1, 0, 0);
        db::query q(QStringLiteral("SELECT \"Date\", start_datetime, finish_datetime FROM Roster_Booking"
                                   " WHERE start_datetime >= '2027-01-05'"));
        q.exec();
        QVERIFY(q.next());
        // The Date column holds midnight of the day whatever time the booking starts.
        QCOMPARE(q.text(0), QStringLiteral("2027-01-05 00:00:00"));
        QCOMPARE(q.text(1), start);
        QCOMPARE(q.text(2), finish);
        QVERIFY(!q.next());
    }

    // value is the Period_10 expected after the save: the new requirement 4 when the save names
    // job description 3 or the grid is split, and the stored 1 when the save covers every job
    // description of an unsplit grid.
    void requirement_rows_are_rewritten_only_for_one_job_or_a_split_grid_data() {
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("value");
        QTest::newRow("one job description") << 3 << 0 << 4;
        QTest::newRow("split grid") << 0 << -1 << 4;
        QTest::newRow("every job description, unsplit") << 0 << 0 << 1;
    }
    void requirement_rows_are_rewritten_only_for_one_job_or_a_split_grid() {
        QFETCH(int, job_description_id);
        QFETCH(int, split);
        QFETCH(int, value);
        test_environment env(database_kind::sample);
        use_period_scale(96);
        // One requirement row for job description 3 at location 1, holding 1 in Period_10.
        db::execute(
            QStringLiteral(
                "INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, Period_10)"
                " VALUES (:date, 0, 3, 1, 1)"),
            {{QStringLiteral(":date"), day_date}});
        initialise_roster_week();
        // The load names job description 3, so period 10 reads that row's value.
        load_roster_day(day, 1, 0, 0, 3);
        QCOMPARE(current_week().data.days[day].periods[10].required_staff, 1);
        int slot = 10;
        set_requirement_for_slot(day, slot, 4, 0, 0, 3);
        current_week().periods.split_parameter_grid = split;
        save_roster_day(day, 1, 0, job_description_id);
        // The save may rewrite the row but must not add another for the date.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Parameter WHERE \"Date\" = :date"),
                            {{QStringLiteral(":date"), day_date}})
                     .toInt(),
                 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Period_10 FROM Parameter WHERE \"Date\" = :date"),
                            {{QStringLiteral(":date"), day_date}})
                     .toInt(),
                 value);
    }
    // The day's employees are read for all of them at once: a load of six booked employees takes
    // as many statements as a load of two, and each gets the same availability ranges, class limits
    // and bookings as a read of that one employee gives.
    // Loading a day reads each employee's class into a record of its own: the employee gets the
    // limits of that class, whatever class was read before.
    void a_load_leaves_the_class_being_edited_alone() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        use_period_scale(96);
        insert_row(margaret, 1, 1, false, make_datetime(day_date, QTime(8, 0)),
                   make_datetime(day_date, QTime(12, 0)));
        // The class is read into a separate record before the load, and the loaded employee must
        // still carry that class's daily maximum.
        class_record being_edited;
        get_class_details_by_id(get_employee_class_id_by_id(margaret), being_edited);
        initialise_roster_week();
        load_roster_day(day, 1, 0, 0, 0);
        QCOMPARE(current_week().data.days[day].employee_count, 1);
        QCOMPARE(current_week().data.days[day].employees[1].max_hrs_day,
                 hours_value(being_edited.Max_Hrs_Day));
    }

    void a_load_reads_its_employees_in_bulk() {
        test_environment env(database_kind::sample);
        fake_roster_view view;
        scoped_roster_view installed(&view);
        use_period_scale(96);
        // A dated range of Jack's for the day, which hides his weekly ranges of the weekday.
        db::execute(
            QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                           " use_date, \"date\", use_defined_shift) VALUES (12, 2, 41, 60, 1, :date, 0)"),
            {{QStringLiteral(":date"), day_date}});
        const auto book = [](int employee_id, int hour) {
            insert_row(employee_id, 1, 1, false, make_datetime(day_date, QTime(hour, 0)),
                       make_datetime(day_date, QTime(hour + 4, 0)));
        };
        // Counts only the statements issued by the load, after the week is reset.
        const auto statements_of_load = [] {
            initialise_roster_week();
            const std::uint64_t before = db::statement_count();
            load_roster_day(day, 1, 0, 0, 0);
            return db::statement_count() - before;
        };
        book(margaret, 8);
        book(grace, 9);
        const std::uint64_t two = statements_of_load();
        QCOMPARE(current_week().data.days[day].employee_count, 2);
        // Of the classes of the first two (each class is read once).
        for (int employee_id : {jack, robert, 2, 4})
            book(employee_id, 10);
        const std::uint64_t six = statements_of_load();
        QCOMPARE(current_week().data.days[day].employee_count, 6);
        // Six employees must cost no more statements than two, so the load cannot issue statements
        // per employee.
        QCOMPARE(six, two);

        const roster_day_record& loaded = current_week().data.days[day];
        // Every bulk-loaded employee must match what the per-employee reads return for
        // availability ranges, class, job description, pay rate, class limits and a single planned
        // booking.
        for (int position = 1; position <= loaded.employee_count; ++position) {
            const roster_employee_record& bulk = loaded.employees[position];
            const int employee_id = bulk.employee_Id;
            roster_list<preference_times_record> one_by_one;
            load_preferred_periods_by_employee_day(employee_id, day, 2, one_by_one);
            // The count is compared with at least 0, so an empty list reads as no ranges.
            QCOMPARE(bulk.preference_times_count, std::max(0, one_by_one.upper_bound()));
            for (int i = 1; i <= one_by_one.upper_bound(); ++i) {
                QCOMPARE(bulk.preference_times[i].start_period, one_by_one[i].start_period);
                QCOMPARE(bulk.preference_times[i].end_period, one_by_one[i].end_period);
            }
            QCOMPARE(bulk.class_id, get_employee_class_id_by_id(employee_id));
            QCOMPARE(bulk.description_id, get_employee_job_description_id_by_id(employee_id));
            QCOMPARE(bulk.pay_rate, get_employee_pay_rate_by_id(employee_id).value_or(0));
            class_record read;
            get_class_details_by_id(bulk.class_id, read);
            QCOMPARE(bulk.max_hrs_day, hours_value(read.Max_Hrs_Day));
            QCOMPARE(bulk.min_hrs_week, hours_value(read.Min_Hrs_Week));
            QCOMPARE(bulk.scheduled_bookings.upper_bound(), 1);
        }
        const int jack_position = find_employee_position(jack, day);
        // Jack's dated range is the only one loaded for him.
        QCOMPARE(loaded.employees[jack_position].preference_times_count, 1);
        QCOMPARE(loaded.employees[jack_position].preference_times[1].start_period, 41);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_load_save_day)

} // namespace
} // namespace test_load_save_day_file

#include "test_load_save_day.moc"
