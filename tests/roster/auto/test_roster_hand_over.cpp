// The passes that hand shifts between employees, run with the editor showing one job description or
// all of them: a day in memory then holds only the employees booked at the location and shown job
// description, while its save rewrites every planned row of its employees. Whatever the planner was
// not shown must stay with its employee as it was, and nobody's rows may overlap afterwards.
#include "pass_fixture.h"
#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/auto/roster_hand_over.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "roster/auto/roster_auto_preferred_days_off.h"
#include "roster/auto/roster_auto_underutilised.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <chrono>
#include <sqlite3.h>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_hand_over_file {
namespace {

const QDate monday = scheduling_week_start;
const QDate tuesday = monday.addDays(1);

// The job descriptions of the editor's list; the shown one is picked by its item data (0: all).
const QList<int> job_description_items = {0, 1, 2};

void show_job_description(int job_description_id) {
    set_job_description_list(job_description_items, int(job_description_items.indexOf(job_description_id)));
}

void add_row(int employee_id, const QDate& date, QTime from, QTime to, int location_id,
             int job_description_id, int break_periods = 0) {
    add_booking(employee_id, date, QDateTime(date, from), QDateTime(date, to), location_id,
                job_description_id);
    db::execute(QStringLiteral("UPDATE Roster_Booking SET break_period_count = :b WHERE rowid = "
                               "(SELECT MAX(rowid) FROM Roster_Booking)"),
                {{QStringLiteral(":b"), break_periods}});
}

// Every row the editor did not show (another location, or another job description when one is
// shown), planned or attended, by employee, as the file holds it: read on another planner's
// connection, so only what was committed counts.
QMap<int, QStringList> unshown_rows(const second_connection& planner, int location_id,
                                    int job_description_id) {
    db::query q(QStringLiteral("SELECT Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual,"
                               " break_period_count, start_time, finish_time, start_datetime, finish_datetime"
                               " FROM Roster_Booking WHERE NOT (Location_Id = :l AND (:j = 0 OR"
                               " Job_Description_Id = :j)) ORDER BY Employee_Id, start_datetime, Actual"),
                QString(), planner.connection());
    q.bind(QStringLiteral(":l"), location_id);
    q.bind(QStringLiteral(":j"), job_description_id);
    q.exec();
    QMap<int, QStringList> rows;
    while (q.next()) {
        QStringList fields;
        for (int column = 1; column <= 9; ++column)
            fields << q.value(column).toString();
        rows[q.integer(0)] << fields.join(u'|');
    }
    return rows;
}

// The pairs of one employee's planned rows of a date that overlap in time.
QStringList overlapping_rows(const second_connection& planner) {
    db::query q(
        QStringLiteral("SELECT a.Employee_Id, a.start_datetime, a.finish_datetime, b.start_datetime,"
                       " b.finish_datetime FROM Roster_Booking a, Roster_Booking b"
                       " WHERE a.Employee_Id = b.Employee_Id AND a.\"Date\" = b.\"Date\""
                       " AND a.Actual = 0 AND b.Actual = 0 AND a.rowid < b.rowid"
                       " AND a.start_datetime < b.finish_datetime AND b.start_datetime < a.finish_datetime"),
        QString(), planner.connection());
    q.exec();
    QStringList pairs;
    while (q.next())
        pairs << QStringLiteral("%1: %2-%3 and %4-%5")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toString(), q.value(4).toString());
    return pairs;
}

// Who holds the planned 9:00 to 17:00 row of the date at location 1 with job description 1.
QList<int> owners_of_shift(const second_connection& planner, const QDate& date) {
    db::query q(QStringLiteral("SELECT Employee_Id FROM Roster_Booking WHERE \"Date\" = :d AND Actual = 0"
                               " AND Location_Id = 1 AND Job_Description_Id = 1"
                               " AND start_datetime = :s AND finish_datetime = :f"),
                QString(), planner.connection());
    q.bind(QStringLiteral(":d"), date);
    q.bind(QStringLiteral(":s"), at(date, 9));
    q.bind(QStringLiteral(":f"), at(date, 17));
    q.exec();
    QList<int> owners;
    while (q.next())
        owners << q.integer(0);
    return owners;
}

// The days the hand-over changed in memory, saved as the editor's selection saves them.
void save_changed_days() {
    for (int day = 1; day <= 7; ++day)
        if (current_week().data.days[day].unsaved_changes != 0)
            save_roster_day(day, 1, get_current_class_id(0), get_current_job_description_id());
}

// The way a shift is handed over, and whose other rows the day holds (the table's columns).
enum way : int { take_over, swap_other_day, swap_same_day, exchange_days_off };
enum extra : int { receiver_apart, receiver_overlapping, giver_holding };

class test_roster_hand_over : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<test_environment>(database_kind::empty);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        set_up_pass_selection();
        add_location(1);
        add_location(2, 2);
        add_job_description(1);
        add_job_description(2);
        add_class(1, {.max_day = 14, .min_week = 20}); // the under-utilised
        add_class(2, {.max_day = 14, .min_week = 8});  // hours to spare
    }
    void cleanup() {
        CORVANE_VERIFY_BOXES(*env_);
        env_.reset();
    }

    // Employee 2 gives employee 1 its shift of 9:00 to 17:00 at location 1 with job description 1
    // on the date (the exchanges also give one back). One of them has other rows at location 1 that
    // day, of job description 2: the receiver beside the shift (taken into its position and kept) or
    // across it (the hand-over refused), or the giver in the position it gives (refused: they would
    // go with the shift). With every job description shown those rows were on screen: the receiver
    // is then on the day and passed over, and the giver's rows go with the shift.
    // A hand-over whose checks cannot read the file (another planner shuts it out as the receiver's
    // saved rows are read, after the positions have changed hands in memory) passes the failure on
    // and leaves the days as they were: the positions and their cells, nobody handed off, no day
    // marked changed. A pass that stops there drops only what it had really changed.
    void a_hand_over_that_cannot_read_the_file_leaves_the_days_as_they_were() {
        show_job_description(0);
        add_employee(1, 1);
        add_employee(2, 2);
        book_hours(2, monday, 9, 17);
        book_hours(1, tuesday, 9, 17);
        write_availability_texts();
        load_unloaded_days();
        const auto held = [] {
            QStringList days;
            for (int day : {1, 2}) {
                const roster_day_record& d = current_week().data.days[day];
                QStringList positions;
                for (int position = 1; position <= d.employee_count; ++position) {
                    QString cells;
                    for (int p = 1; p <= roster_period_slots; ++p)
                        cells += d.cells(p, position).location_id != 0 ? u'x' : u'.';
                    positions << QStringLiteral("%1 %2").arg(d.employees[position].employee_Id).arg(cells);
                }
                days << QStringLiteral("day %1 changed %2 handed off %3: %4")
                            .arg(day)
                            .arg(day_has_unsaved_changes(day))
                            .arg(d.handed_off_employee_ids.size())
                            .arg(positions.join(QStringLiteral(", ")));
            }
            return days;
        };
        const QStringList before = held();
        const int giver_position = find_employee_position(2, 1);
        QVERIFY(giver_position != 0);
        QCOMPARE(find_employee_position(1, 1), 0);

        second_connection planner(*env_);
        exclusive_lock shut_out(planner);
        struct hook_state {
            sqlite3* connection;
            exclusive_lock* lock;
        } hook{db::sqlite_connection(), &shut_out};
        // The lock is taken as the receiver's saved rows of the date are read.
        const auto statement = [](unsigned, void* self, void* prepared, void*) -> int {
            auto& h = *static_cast<hook_state*>(self);
            const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(prepared));
            if (!h.lock->held() && sql &&
                QString::fromUtf8(sql).contains(QLatin1String("break_period_count,")))
                h.lock->take();
            return 0;
        };
        sqlite3_trace_v2(hook.connection, SQLITE_TRACE_STMT, statement, &hook);
        bool failed_busy = false;
        {
            const short_lock_wait wait(std::chrono::milliseconds(50));
            try {
                try_hand_over({{1, giver_position, 1}}, 1, 0, true);
            } catch (const run_time_error& error) {
                failed_busy = is_database_busy(error);
            }
        }
        sqlite3_trace_v2(hook.connection, 0, nullptr, nullptr);
        QVERIFY(shut_out.held());
        shut_out.release();
        QVERIFY(failed_busy);
        QCOMPARE(held(), before);
    }

    void rows_the_editor_did_not_show_stay_put_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("handed");
        const struct {
            const char* name;
            way how;
        } ways[] = {{"find hours take-over", take_over},
                    {"find hours swap with another day", swap_other_day},
                    {"find hours same-day swap", swap_same_day},
                    {"swap days off exchange", exchange_days_off}};
        const struct {
            const char* name;
            extra rows;
            bool handed_one;
            bool handed_all;
        } extras[] = {{"receiver's rows beside the shift", receiver_apart, true, false},
                      {"receiver's row across the shift", receiver_overlapping, false, false},
                      {"giver's rows in its position", giver_holding, false, true}};
        for (const auto& w : ways)
            for (const auto& e : extras) {
                // In a same-day swap both employees give their positions: a receiver's rows are in
                // the one it gives, and cannot lie across its own shift.
                const bool same_day = w.how == swap_same_day;
                if (same_day && e.rows == receiver_overlapping)
                    continue;
                const bool handed_one = same_day ? false : e.handed_one;
                const bool handed_all = same_day ? true : e.handed_all;
                QTest::addRow("%s, %s, one job description shown", w.name, e.name)
                    << int(w.how) << int(e.rows) << 1 << handed_one;
                QTest::addRow("%s, %s, all shown", w.name, e.name)
                    << int(w.how) << int(e.rows) << 0 << handed_all;
            }
    }
    void rows_the_editor_did_not_show_stay_put() {
        QFETCH(int, how);
        QFETCH(int, rows);
        QFETCH(int, shown);
        QFETCH(bool, handed);
        show_job_description(shown);
        const int receiver = 1;
        const int giver = 2;
        add_employee(receiver, how == exchange_days_off ? 2 : 1);
        add_employee(giver, 2);
        QDate date = monday;
        switch (how) {
        case take_over:
            for (int d = 0; d < 3; ++d)
                book_hours(giver, monday.addDays(d), 9, 17);
            break;
        case swap_other_day:
            // Employee 1 gives its Monday for employee 2's Tuesday.
            date = tuesday;
            book_hours(receiver, monday, 9, 12);
            for (int d = 1; d < 4; ++d)
                book_hours(giver, monday.addDays(d), 9, 17);
            break;
        case swap_same_day:
            book_hours(receiver, monday, 9, 13);
            for (int d = 0; d < 3; ++d)
                book_hours(giver, monday.addDays(d), 9, 17);
            break;
        case exchange_days_off:
            // Employee 2 prefers Monday off and gives it for employee 1's Tuesday.
            set_employee_field(giver, QStringLiteral("Preferred_Day_Off_1"), 1);
            book_hours(giver, monday, 9, 17);
            book_hours(receiver, tuesday, 9, 17);
            break;
        }
        switch (rows) {
        case receiver_apart:
            add_row(receiver, date, QTime(18, 0), QTime(19, 0), 1, 2, 2);
            add_row(receiver, date, QTime(19, 30), QTime(20, 30), 1, 2);
            break;
        case receiver_overlapping:
            add_row(receiver, date, QTime(10, 0), QTime(11, 0), 1, 2);
            break;
        case giver_holding:
            add_row(giver, date, QTime(18, 0), QTime(19, 0), 1, 2);
            break;
        }
        write_availability_texts();
        scoped_roster_view installed(&view_);
        const second_connection planner(*env_);
        const QMap<int, QStringList> before = unshown_rows(planner, 1, shown);

        roster_employee_record employee;
        employee.employee_Id = receiver;
        employee.min_hrs_day = 2;
        float hours = 0;
        if (how == exchange_days_off) {
            swap_preferred_days_off();
        } else {
            load_unloaded_days();
            if (how == take_over)
                find_hours_take_over_booking(1, 1, receiver, employee, hours);
            else if (how == swap_other_day)
                find_hours_swap_other_day(1, 1, receiver, employee, hours);
            else
                find_hours_swap_same_day(1, 1, receiver, employee, hours);
            save_changed_days();
        }

        QCOMPARE(owners_of_shift(planner, date), QList<int>({handed ? receiver : giver}));
        QCOMPARE(unshown_rows(planner, 1, shown), before);
        QCOMPARE(overlapping_rows(planner), QStringList());
    }

    // The sample organisation as the planner met it: Harbour Street with Counter Service shown, and
    // hours found for the under-utilised. Emily Tran's Wednesday at the counter would otherwise cost
    // her the Barista rows of that morning.
    void the_sample_week_keeps_what_was_not_shown_data() {
        QTest::addColumn<int>("shown");
        QTest::newRow("Counter Service shown") << 4;
        QTest::newRow("all shown") << 0;
    }
    void the_sample_week_keeps_what_was_not_shown() {
        QFETCH(int, shown);
        env_.reset();
        env_ = std::make_unique<test_environment>(database_kind::sample);
        reset_scheduling_week();
        current_week().data.booking_view_mode = booking_view_scheduled;
        current_week().set_location_id(1);
        set_job_description_list({0, 1, 2, 3, 4, 5, 6}, shown);
        set_requirement_row(0, 0);
        scoped_roster_view installed(&view_);
        const second_connection planner(*env_);
        const QMap<int, QStringList> before = unshown_rows(planner, 1, shown);
        if (shown != 0) // Emily Tran's Barista rows of Wednesday morning
            QCOMPARE(before.value(15).size(), 2);

        env_->boxes().expect(QStringLiteral("Done. Completed finding hours for underutilised staff."));
        int location = 1;
        find_hours_for_underutilised_staff(location);

        QCOMPARE(unshown_rows(planner, 1, shown), before);
        QCOMPARE(overlapping_rows(planner), QStringList());
    }

private:
    std::unique_ptr<test_environment> env_;
    fake_roster_view view_;
};

CORVANE_TEST_GUILESS_MAIN(test_roster_hand_over)

} // namespace
} // namespace test_roster_hand_over_file

#include "test_roster_hand_over.moc"
