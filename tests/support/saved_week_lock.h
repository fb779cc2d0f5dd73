#pragma once
// What the tests of a week editor shut out by another planner share: the other planner's lock
// taken at the moment that matters (right after an automatic week's publish, or as a day is read
// from the file), the editor fixture with a required shift the automatic week fills, and readings
// of what the file holds.
#include "app/preferences.h"
#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/auto/scheduling_publish.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QTest>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace corvane::test::saved_week {

inline int g_method_item = 2;
inline dialog_answer retain_with_method() {
    apply_automatic_scheduling_method(g_method_item);
    return dialog_answer::retain_existing_bookings;
}

// What each of these tests runs in: the editor's session, the automatic week's confirmation answered
// by keeping the bookings with the chosen method, and the random draws left free afterwards.
class saved_week_session {
public:
    saved_week_session() {
        start_editor_session();
        previous_window_ = set_autoroster_confirmation_window(&retain_with_method);
    }
    ~saved_week_session() {
        set_fixed_random_seed(std::nullopt);
        set_autoroster_confirmation_window(previous_window_);
        unload_form<roster_frm>();
        end_editor_session();
    }
    saved_week_session(const saved_week_session&) = delete;
    saved_week_session& operator=(const saved_week_session&) = delete;

private:
    autoroster_confirmation_window previous_window_ = nullptr;
};

// Takes the other planner's lock just before the program's next statement once a run has written
// the shared file (its publish): the moment the run's new week is in the file and the editor has
// yet to read it back.
class lock_after_the_publish {
public:
    lock_after_the_publish(exclusive_lock& lock) : lock_(lock), connection_(db::sqlite_connection()) {
        sqlite3_update_hook(connection_, &lock_after_the_publish::written, this);
        sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &lock_after_the_publish::statement, this);
    }
    ~lock_after_the_publish() {
        sqlite3_update_hook(connection_, nullptr, nullptr);
        sqlite3_trace_v2(connection_, 0, nullptr, nullptr);
    }
    lock_after_the_publish(const lock_after_the_publish&) = delete;
    lock_after_the_publish& operator=(const lock_after_the_publish&) = delete;

    // Set once the run works on its copy: the shared file's next change is the publish.
    bool run_under_way = false;

private:
    static void written(void* self, int, const char* database, const char*, sqlite3_int64) {
        auto& hook = *static_cast<lock_after_the_publish*>(self);
        if (hook.run_under_way && qstrcmp(database, "main") == 0)
            hook.published_ = true;
    }
    static int statement(unsigned, void* self, void*, void*) {
        auto& hook = *static_cast<lock_after_the_publish*>(self);
        // The publish has committed: no transaction of the program is open.
        if (hook.published_ && !hook.lock_.held() && sqlite3_get_autocommit(hook.connection_) != 0)
            hook.lock_.take();
        return 0;
    }

    exclusive_lock& lock_;
    sqlite3* connection_;
    bool published_ = false;
};

// Takes the other planner's lock just before the program next reads every row of the date outside
// a transaction, as a day is read to be shown: during a check, the day shown was read before and the
// check reads the rest of the week around it (or in a copy of the file), so this is the check's
// reading back of the shown day once it has dropped the week.
class lock_at_the_day_read_back {
public:
    // `reads_to_pass`: readings of the day that go through before the one the lock meets (a save of a
    // day left unread reads it first, then the command reads it again).
    lock_at_the_day_read_back(exclusive_lock& lock, const QString& date, int reads_to_pass = 0)
        : lock_(lock), connection_(db::sqlite_connection()),
          read_(QStringLiteral(" FROM Roster_Booking WHERE \"Date\" BETWEEN '%1' AND '%1'").arg(date)),
          reads_to_pass_(reads_to_pass) {
        sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &lock_at_the_day_read_back::statement, this);
    }
    ~lock_at_the_day_read_back() { sqlite3_trace_v2(connection_, 0, nullptr, nullptr); }
    lock_at_the_day_read_back(const lock_at_the_day_read_back&) = delete;
    lock_at_the_day_read_back& operator=(const lock_at_the_day_read_back&) = delete;

private:
    static int statement(unsigned, void* self, void* prepared, void*) {
        auto& hook = *static_cast<lock_at_the_day_read_back*>(self);
        if (hook.lock_.held() || sqlite3_get_autocommit(hook.connection_) == 0)
            return 0;
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(prepared));
        // Only the whole date's rows: not one employee's, which end with a filter.
        if (sql && QString::fromUtf8(sql).endsWith(hook.read_) && hook.reads_to_pass_-- == 0)
            hook.lock_.take();
        sqlite3_free(sql);
        return 0;
    }

    exclusive_lock& lock_;
    sqlite3* connection_;
    const QString read_;
    int reads_to_pass_;
};

inline constexpr std::uint64_t random_seed = 7;
inline constexpr int ben = 2;
inline constexpr int dev = 4;
inline constexpr int eli = 5;

// Eli Fox, a Waiter free all Monday, and the class's limits of hours.
inline void add_a_waiter_free_on_monday() {
    add_eli();
    free_waiters_on_monday({eli});
}

// Runs the automatic week by the method (1 by required shifts, 2 by workforce requirements, after
// its question) with the other planner's lock, which shuts readers out too, taken at the first
// statement after the run's publish has committed: the new week is in the file and the editor has
// yet to read it back. The run shows `boxes`, after its question.
inline void publish_under_the_lock(test_environment& env, roster_frm& editor, int method_item,
                                   exclusive_lock& lock, const QStringList& boxes) {
    g_method_item = method_item;
    if (method_item == 2)
        env.boxes().expect(QStringLiteral("AutoRoster will remove all bookings for the current week."),
                           mb_yes);
    for (const QString& box : boxes)
        env.boxes().expect(box);
    {
        lock_after_the_publish hook(lock);
        // The run is under way from the value its window shows once it works in its copy: past
        // the required-shift method's write of the days-off totals to the file (at 1), from the
        // workforce method's first value, which a week with no day to create keeps to the end.
        const int under_way = method_item == 1 ? 10 : 5;
        env.progress().on_value([&](int value) {
            if (value >= under_way)
                hook.run_under_way = true;
        });
        editor.menu_item(QStringLiteral("mnuOption_AutomaticallyGenerateRoster"))->trigger();
        env.progress().on_value({});
    }
    CORVANE_VERIFY_BOXES(env);
    QVERIFY2(lock.held(), "the lock was never taken");
}

// The editor fixture with a required shift of two Waiters on Monday from 09:00 to 13:00, which Ava's
// booking half fills and Eli Fox, free all day, can fill; Host, a third job description, with a
// requirement on Monday and Dev's booking there; required shifts in use.
inline void add_required_shift_organisation() {
    add_editor_organisation();
    run(QStringLiteral(
        "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id,"
        " schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period,"
        " end_time24hr, fulfilled_staff_count, fulfilled) VALUES ('2026-12-07 00:00:00', 1, 0, 1, 1, 2,"
        " 37, '09.00', 52, '13.00', 0, 0)"));
    add_a_waiter_free_on_monday();
    give_the_class_optimal_hours();
    // The Waiters' requirement, one from 09:00 to 13:00 beside its two at 09:45-10:15, is long enough
    // for a shift of the class's minimum.
    require_waiters(37, 52, 1);
    run(QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (3, 'Host')"));
    run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate) "
                       "VALUES (1, 3, 2400)"));
    run(QStringLiteral(
        "INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, Period_29,"
        " Period_30) VALUES ('2026-12-07 00:00:00', 0, 3, 1, 1, 1)"));
    run(QStringLiteral(
        "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual,"
        " break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES (4,"
        " '2026-12-07 00:00:00', 1, 3, 0, 0, '07:00', '08:00', '2026-12-07 07:00:00',"
        " '2026-12-07 08:00:00')"));
    update_user_preference(QStringLiteral("use_required_shifts"), -1);
    update_user_preference(QStringLiteral("Last_Location"), 1);
}

// Every booking in the file.
inline QStringList bookings_in_file() {
    return column_texts(QStringLiteral(
        "SELECT Employee_Id || ' job ' || Job_Description_Id || ' actual ' || Actual || ' '"
        " || start_datetime || ' - ' || finish_datetime || ' as ' || quote(start_time) || '-'"
        " || quote(finish_time) || ' breaks ' || quote(break_period_count) FROM Roster_Booking ORDER BY 1"));
}

// Every booking in the file, every requirement row with its periods that ask for staff, and every
// required shift with its count of staff, as a save of Monday could change them.
inline QStringList bookings_and_shifts_in_file() {
    QStringList rows = bookings_in_file();
    QStringList periods;
    for (int period = 1; period <= 96; ++period)
        periods << QStringLiteral("Period_%1").arg(period);
    db::query requirements(QStringLiteral("SELECT \"Date\", Location_Id, Class_Id, Job_Description_Id, ") +
                           periods.join(QStringLiteral(", ")) + QStringLiteral(" FROM Parameter"));
    requirements.exec();
    while (requirements.next()) {
        QString row = QStringLiteral("requirement %1 at %2 class %3 job %4:")
                          .arg(requirements.value(0).toString())
                          .arg(requirements.integer(1))
                          .arg(requirements.integer(2))
                          .arg(requirements.integer(3));
        for (int period = 1; period <= 96; ++period)
            if (requirements.integer(3 + period) != 0)
                row += QStringLiteral(" %1=%2").arg(period).arg(requirements.integer(3 + period));
        rows << row;
    }
    rows << column_texts(QStringLiteral(
        "SELECT 'required ' || \"date\" || ' job ' || job_description_id || ' ' || start_period || '-'"
        " || end_period || ' staff ' || fulfilled_staff_count || ' fulfilled ' || fulfilled"
        " FROM required_shift ORDER BY 1"));
    rows.sort();
    return rows;
}

// The booking of Eli's that the planner draws on Monday, as a save writes it.
inline const QString drawn_booking =
    QStringLiteral("5 job 1 actual 0 2026-12-07 14:00:00 - 2026-12-07 15:00:00 as '14:00'-'15:00' breaks 0");

// The column of Grid where the hour begins: one quarter-hour column per period from midnight.
inline int column_of(int hour) {
    return hour * 4;
}

// A day's cells booked at the first location from..to (whole hours, to excluded).
inline QString booked_hours(std::initializer_list<std::pair<int, int>> runs) {
    QString cells(96, u'0');
    for (const auto& [from, to] : runs)
        for (int column = column_of(from); column < column_of(to); ++column)
            cells[column] = u'1';
    return cells;
}

// What the editor shows of a day, cell by cell: employees, bookings, break marks, requirement and
// tally (the "<Add Employee>" row and the grey columns past the day's periods aside). Nothing for a
// day that memory holds nothing of.
inline QStringList day_on_screen(roster_frm& editor) {
    QStringList shown;
    for (const char* name : {"Grid", "Employee_List", "Class_Abrev_Grid", "parameter_grid", "tally_grid"}) {
        const grid_control& grid = *editor.findChild<grid_control*>(QString::fromLatin1(name));
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c) {
                const QString text = grid.text_at(r, c);
                const QString picture = grid.picture_at(r, c);
                if ((!text.isEmpty() && text != QLatin1String("<Add Employee>")) ||
                    (!picture.isEmpty() && picture != QLatin1String("GreyBar")))
                    shown << QStringLiteral("%1 %2,%3 %4 %5")
                                 .arg(QString::fromLatin1(name))
                                 .arg(r)
                                 .arg(c)
                                 .arg(text, picture);
            }
    }
    return shown;
}

inline QString week_saved_not_shown_box(int method_item) {
    return method_item == 1 ? week_saved_not_shown_text(true) : week_saved_not_shown_text();
}

} // namespace corvane::test::saved_week
