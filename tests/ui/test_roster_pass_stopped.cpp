// A pass over the week that stops before its exchange is in the file (the planner's Cancel at the
// pass's question about another planner's change, the file kept busy past the wait while the pass
// saves or still reads the week, or a write the file refuses) leaves no exchange half done,
// whatever the planner does next in the editor: no day of the exchange is saved apart from the
// other, none is dropped without a word, no question about another planner's change comes for a
// day the planner did not edit, and the closing words count only what was saved.
#include "../roster/auto/acting_progress.h"
#include "../roster/auto/pass_fixture.h"
#include "platform/db/database.h"
#include "platform/db/sqlite_guard.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "reports/report_test_support.h"
#include "roster/dialogs/employee_picker_lists.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "support/attendance_fixture.h"
#include "support/counting_roster_view.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/window_controls.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <functional>
#include <optional>
#include <sqlite3.h>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_pass_stopped_file {
namespace {

const QDate monday(2026, 12, 7);
const QDate tuesday = monday.addDays(1);
const QDate thursday = monday.addDays(3);

// The giver prefers Tuesday off and works Tuesday 09:00-17:00; the taker works the same hours on
// Thursday. Swap Days Off exchanges the two shifts. A third employee, off every Tuesday (so never
// the giver's partner), works Thursday 12:00-16:00: the other planner's change to Thursday.
constexpr int giver = 1;
constexpr int taker = 2;
constexpr int third = 3;

void add_organisation_with_an_exchange() {
    add_location(1);
    add_job_description(1);
    add_class(1);
    for (int id : {giver, taker, third})
        add_employee(id, 1);
    set_employee_field(giver, QStringLiteral("Preferred_Day_Off_2"), 1);
    set_employee_field(third, QStringLiteral("Definite_Day_Off_2"), 1);
    book_hours(giver, tuesday, 9, 17);
    book_hours(taker, thursday, 9, 17);
    book_hours(third, thursday, 12, 16);
    write_availability_texts();
    update_user_preference(QStringLiteral("Last_Location"), 1);
}

// Another planner reading the file in a transaction they keep open, from the program's first
// statement on Tuesday's date inside a transaction of its own: the exchange's save has begun, and
// cannot commit until they end it.
class reading_from_the_exchange_save {
public:
    explicit reading_from_the_exchange_save(second_connection& planner)
        : planner_(planner), connection_(db::sqlite_connection()) {
        sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &reading_from_the_exchange_save::statement, this);
    }
    ~reading_from_the_exchange_save() {
        sqlite3_trace_v2(connection_, 0, nullptr, nullptr);
        release();
    }
    reading_from_the_exchange_save(const reading_from_the_exchange_save&) = delete;
    reading_from_the_exchange_save& operator=(const reading_from_the_exchange_save&) = delete;

    bool taken() const { return taken_; }
    void release() {
        if (held_)
            planner_.execute(QStringLiteral("ROLLBACK"));
        held_ = false;
    }

private:
    static int statement(unsigned, void* self, void* prepared, void*) {
        auto& hook = *static_cast<reading_from_the_exchange_save*>(self);
        if (hook.taken_ || sqlite3_get_autocommit(hook.connection_) != 0)
            return 0;
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(prepared));
        if (sql && QString::fromUtf8(sql).contains(QLatin1String("2026-12-08"))) {
            hook.taken_ = hook.held_ = true;
            hook.planner_.execute(QStringLiteral("BEGIN"));
            hook.planner_.execute(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking"));
        }
        sqlite3_free(sql);
        return 0;
    }

    second_connection& planner_;
    sqlite3* connection_;
    bool taken_ = false;
    bool held_ = false;
};

// Another planner's write that shuts readers out, for one statement of the program: taken by take(),
// or at the program's first statement outside a transaction that `at` accepts, and ended at the
// program's statement after the one it shut out. That statement fails busy, and the file is free
// again for what the program does after it. Held `to_the_end`, it shuts out every statement after
// that one too, until it is destroyed.
class shutting_out_one_read {
public:
    explicit shutting_out_one_read(second_connection& planner, std::function<bool(const QString&)> at = {},
                                   bool to_the_end = false)
        : lock_(planner, lock_kind::exclusive), connection_(db::sqlite_connection()), at_(std::move(at)),
          to_the_end_(to_the_end) {
        sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &shutting_out_one_read::statement, this);
    }
    ~shutting_out_one_read() { sqlite3_trace_v2(connection_, 0, nullptr, nullptr); }
    shutting_out_one_read(const shutting_out_one_read&) = delete;
    shutting_out_one_read& operator=(const shutting_out_one_read&) = delete;

    // Between two statements of the program: the next one is shut out.
    void take() {
        taken_ = true;
        to_pass_ = 1;
        lock_.take();
    }
    bool taken() const { return taken_; }

private:
    static int statement(unsigned, void* self, void* prepared, void*) {
        auto& hook = *static_cast<shutting_out_one_read*>(self);
        if (hook.lock_.held()) {
            if (hook.to_the_end_)
                return 0;
            if (hook.to_pass_ > 0)
                --hook.to_pass_;
            else
                hook.lock_.release();
            return 0;
        }
        if (hook.taken_ || !hook.at_ || sqlite3_get_autocommit(hook.connection_) == 0)
            return 0;
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(prepared));
        if (sql && hook.at_(QString::fromUtf8(sql))) {
            hook.taken_ = true;
            hook.to_pass_ = 0;
            hook.lock_.take();
        }
        sqlite3_free(sql);
        return 0;
    }

    exclusive_lock lock_;
    sqlite3* connection_;
    std::function<bool(const QString&)> at_;
    bool to_the_end_ = false;
    bool taken_ = false;
    int to_pass_ = 0;
};

// Swap Days Off's reading of Friday, once Tuesday holds the exchange unsaved: the pass still reads
// the week with the exchange in memory.
bool reads_friday_after_the_exchange(const QString& sql) {
    return day_has_unsaved_changes(2) && sql.contains(QLatin1String("2026-12-11"));
}

// The file refuses every write of a booking of Thursday, in the engine's words `why`: as a full
// disk would, or an I/O error.
void refuse_thursdays_writes(const QString& why = QStringLiteral("database or disk is full")) {
    db::execute(QStringLiteral("CREATE TRIGGER thursday_refused BEFORE INSERT ON Roster_Booking"
                               " WHEN date(NEW.\"Date\") = '2026-12-10'"
                               " BEGIN SELECT RAISE(ABORT, '%1'); END")
                    .arg(why));
}
void allow_thursdays_writes() {
    db::execute(QStringLiteral("DROP TRIGGER IF EXISTS thursday_refused"));
}

// The other planner lengthens the employee's booking of the date by an hour.
void lengthen_booking(second_connection& planner, int employee_id, const QDate& date) {
    planner.execute(
        QStringLiteral(
            "UPDATE Roster_Booking SET finish_time = strftime('%H:%M', finish_datetime, '+1 hour'),"
            " finish_datetime = datetime(finish_datetime, '+1 hour')"
            " WHERE Employee_Id = :e AND date(\"Date\") = :d"),
        {{QStringLiteral(":e"), employee_id}, {QStringLiteral(":d"), date.toString(Qt::ISODate)}});
}

// The file's bookings of the giver and the taker on the two days of the exchange, as
// "employee day location:hh:mm-hh:mm".
QStringList pair_in_file() {
    QStringList rows;
    for (int employee : {giver, taker})
        for (const QDate& date : {tuesday, thursday})
            for (const QString& booking : saved_bookings(employee, date))
                rows << QStringLiteral("%1 %2 %3")
                            .arg(employee)
                            .arg(date == tuesday ? QStringLiteral("Tue") : QStringLiteral("Thu"), booking);
    return rows;
}

const QStringList as_read{QStringLiteral("1 Tue 1:09:00-17:00"), QStringLiteral("2 Thu 1:09:00-17:00")};
const QStringList exchanged{QStringLiteral("1 Thu 1:09:00-17:00"), QStringLiteral("2 Tue 1:09:00-17:00")};

// Those of the giver and the taker that a day holds with a booking: in memory, and in the file.
QList<int> pair_booked_in_memory(int day) {
    QList<int> booked;
    const roster_day_record& d = current_week().data.days[day];
    for (int employee : {giver, taker}) {
        const int position = find_employee_position(employee, day);
        if (position == 0)
            continue;
        for (int p = 1; p <= current_week().periods.per_day; ++p)
            if (d.cells(p, position).location_id != 0) {
                booked << employee;
                break;
            }
    }
    return booked;
}
QList<int> pair_booked_in_file(int day) {
    QList<int> booked;
    for (int employee : {giver, taker})
        if (!saved_bookings(employee, monday.addDays(day - 1)).isEmpty())
            booked << employee;
    return booked;
}

QList<int> days_holding_unsaved_changes() {
    QList<int> days;
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        if (day_has_unsaved_changes(day))
            days << day;
    return days;
}

// The days a stop drops are named in its words, as what the file holds.
QString swap_question_on_thursday() {
    return QStringLiteral(
        "Another planner has saved changes to Thursday 10 December 2026 since Swap Days Off read the week, "
        "and "
        "Swap Days Off has changed that day too. That day has not been saved yet.\r\n\r\nSave Anyway writes "
        "the day as Swap Days Off left it, over the other planner's changes.\r\nCancel stops Swap Days Off: "
        "Monday has been saved. The changes it made to Tuesday and Thursday are dropped, and those days show "
        "what the file holds.");
}
QString swap_busy_box(const QString& saved, const QString& shown_day = QString()) {
    return database_busy_text(QStringLiteral("Swap Days Off has stopped. ") + saved +
                              QStringLiteral(" The changes Swap Days Off made to Tuesday and Thursday have "
                                             "not been saved: those days show what the file holds.") +
                              shown_day);
}
// The stop's own words still come when the file stays busy through the pass's end, and say that the
// day shown has gone from the screen.
QString swap_busy_to_the_end_box() {
    return swap_busy_box(QStringLiteral("No day has been saved."),
                         QStringLiteral(" The day shown could not be read again, so it is not shown; it is "
                                        "read when you next show it."));
}
// The cause in plain words, without the engine's or the statement's.
QString swap_disk_full_box() {
    return QStringLiteral(
        "Swap Days Off has stopped. The disk that holds the Corvane database file is full.\r\n\r\n"
        "Monday has been saved. The changes Swap Days Off made to Tuesday and Thursday have not been "
        "saved: those days show what the file holds.");
}
QString swap_write_refused_box() {
    return QStringLiteral(
        "Swap Days Off has stopped. The Corvane database file could not be written.\r\n\r\n"
        "Monday has been saved. The changes Swap Days Off made to Tuesday and Thursday have not been "
        "saved: those days show what the file holds.");
}

enum class stop {
    cancel,                // Cancel at the pass's question about the other planner's change to Thursday
    busy_writing,          // the other planner's write keeps the file past the wait at the pass's first save
    busy_reading,          // the other planner's reading keeps the exchange's save from committing
    busy_reading_the_week, // the other planner's write shuts out the pass's reading of Friday, the
                           // exchange in memory
    busy_to_the_end,       // the same, and the other planner keeps the file through the pass's end:
                           // the shown day cannot be drawn
    disk_full,             // the file refuses the write of Thursday as a full disk does
    write_refused,         // the file refuses the write for another cause (an I/O error)
};

enum class step {
    monday_button,
    tuesday_button,
    thursday_button,
    next_week,
    previous_week,
    check_on_screen,
    managerial_copy,
    time_slots,
    pass_again,
    attendance_view,
    scheduled_view,
    undo,
    giver_put_on_day,
    optimise,
    exit_roster,
    close_box,
};

class test_roster_pass_stopped : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { start_editor_session(); }
    void cleanup() {
        unload_form<roster_frm>();
        end_editor_session();
    }

    void no_exchange_is_half_in_the_file_after_a_stopped_pass_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<QList<int>>("steps");
        const struct {
            const char* name;
            QList<step> steps;
        } next[] = {
            {"Tuesday, Monday", {step::tuesday_button, step::monday_button}},
            {"Thursday, Monday", {step::thursday_button, step::monday_button}},
            {"Tuesday, Thursday, Monday", {step::tuesday_button, step::thursday_button, step::monday_button}},
            {"Thursday, Tuesday, Monday", {step::thursday_button, step::tuesday_button, step::monday_button}},
            {"next week and back", {step::next_week, step::previous_week}},
            {"Tuesday, next week and back", {step::tuesday_button, step::next_week, step::previous_week}},
            {"Auto Check Roster on Screen", {step::check_on_screen}},
            {"Thursday, Auto Check Roster on Screen, Tuesday",
             {step::thursday_button, step::check_on_screen, step::tuesday_button}},
            {"Thursday, Managerial Copy, Tuesday",
             {step::thursday_button, step::managerial_copy, step::tuesday_button}},
            {"Thursday, time-slot report, Tuesday",
             {step::thursday_button, step::time_slots, step::tuesday_button}},
            {"Swap Days Off again", {step::pass_again, step::tuesday_button, step::thursday_button}},
            {"Tuesday, Swap Days Off again", {step::tuesday_button, step::pass_again, step::thursday_button}},
            {"attendance view and back",
             {step::attendance_view, step::scheduled_view, step::thursday_button}},
            {"Tuesday, attendance view and back, Thursday",
             {step::tuesday_button, step::attendance_view, step::scheduled_view, step::thursday_button}},
            {"Tuesday, Undo, Thursday, Monday",
             {step::tuesday_button, step::undo, step::thursday_button, step::monday_button}},
            {"Tuesday, the giver put on the day, Monday",
             {step::tuesday_button, step::giver_put_on_day, step::monday_button}},
            {"Optimise Roster, Tuesday, Thursday",
             {step::optimise, step::tuesday_button, step::thursday_button}},
            {"Tuesday, Optimise Roster, Thursday",
             {step::tuesday_button, step::optimise, step::thursday_button}},
            {"Tuesday, Exit Roster", {step::tuesday_button, step::exit_roster}},
            {"Thursday, Exit Roster", {step::thursday_button, step::exit_roster}},
            {"Tuesday, close box", {step::tuesday_button, step::close_box}},
            {"Thursday, close box", {step::thursday_button, step::close_box}},
        };
        const struct {
            const char* name;
            stop how;
        } stops[] = {
            {"Cancel", stop::cancel},
            {"busy, another planner writing", stop::busy_writing},
            {"busy, another planner reading", stop::busy_reading},
            {"busy while the pass reads the week", stop::busy_reading_the_week},
            {"busy from the pass's reading to its end", stop::busy_to_the_end},
            {"disk full", stop::disk_full},
            {"write refused", stop::write_refused},
        };
        for (const auto& s : stops)
            for (const auto& n : next) {
                QList<int> steps;
                for (step st : n.steps)
                    steps << int(st);
                QTest::newRow(
                    qPrintable(QStringLiteral("%1; %2").arg(QLatin1String(s.name), QLatin1String(n.name))))
                    << int(s.how) << steps;
            }
    }
    // Swap Days Off exchanges the giver's Tuesday and the taker's Thursday, Monday shown; another
    // planner changes Thursday (or holds the file, or the file refuses Thursday's write) while it
    // runs, and the pass stops. After the stop
    // and after each next step: the file holds the exchange whole or not at all, the other planner's
    // change stays, no day holds unsaved changes, the day shown holds what the file holds, and the
    // only boxes are the stop's own words (and the next step's own).
    void no_exchange_is_half_in_the_file_after_a_stopped_pass() {
        QFETCH(int, how);
        QFETCH(QList<int>, steps);
        test_environment env;
        use_shipped_reports(env);
        write_attendance_configuration(env);
        add_organisation_with_an_exchange();
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Job 1"));
        QCOMPARE(current_week().current_day(), 1);
        recording_previews previews;

        // Nothing of the other planner's runs alongside the program's statements but a lock held past
        // the wait: a short one will do.
        const short_lock_wait short_wait(std::chrono::milliseconds(50));
        {
            second_connection planner_b(env);
            exclusive_lock writing(planner_b, lock_kind::write);
            acting_progress acting;
            acting.on_label1(QStringLiteral("Finding replacements"), [&] {
                if (stop(how) != stop::busy_reading && stop(how) != stop::disk_full &&
                    stop(how) != stop::write_refused)
                    lengthen_booking(planner_b, third, thursday);
                if (stop(how) == stop::busy_writing)
                    writing.take();
            });
            std::optional<reading_from_the_exchange_save> reading;
            if (stop(how) == stop::busy_reading)
                reading.emplace(planner_b);
            std::optional<shutting_out_one_read> shutting_out;
            if (stop(how) == stop::busy_reading_the_week || stop(how) == stop::busy_to_the_end)
                shutting_out.emplace(planner_b, reads_friday_after_the_exchange,
                                     stop(how) == stop::busy_to_the_end);
            if (stop(how) == stop::disk_full)
                refuse_thursdays_writes();
            if (stop(how) == stop::write_refused)
                refuse_thursdays_writes(QStringLiteral("disk I/O error"));
            switch (stop(how)) {
            case stop::cancel:
                env.boxes().expect(swap_question_on_thursday(), 1);
                break;
            case stop::busy_writing:
            case stop::busy_reading_the_week:
                env.boxes().expect(swap_busy_box(QStringLiteral("No day has been saved.")));
                break;
            case stop::busy_reading:
                env.boxes().expect(swap_busy_box(QStringLiteral("Monday has been saved.")));
                break;
            case stop::busy_to_the_end:
                env.boxes().expect(swap_busy_to_the_end_box());
                break;
            case stop::disk_full:
                env.boxes().expect(swap_disk_full_box());
                break;
            case stop::write_refused:
                env.boxes().expect(swap_write_refused_box());
                break;
            }
            trigger(editor, "swap_emps_assigned_pref_days_off");
            QCOMPARE(acting.pending(), QStringList{});
            QVERIFY(!reading || reading->taken());
            QVERIFY(!shutting_out || shutting_out->taken());
        }
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts().size(), 1);
        if (stop(how) == stop::busy_to_the_end) {
            QCOMPARE(env.boxes().texts().front(), swap_busy_to_the_end_box());
            // Monday, which could not be drawn, is read when next shown.
            QVERIFY(current_week().data.days[1].loaded != -1);
        }
        if (stop(how) == stop::cancel)
            QCOMPARE(env.boxes().choice_buttons().value(0),
                     (QStringList{QStringLiteral("&Save Anyway"), QStringLiteral("Cancel")}));
        QCOMPARE(current_week().current_day(), 1);

        bool exchanged_in_file = false;
        // The other planner's change stays.
        const QString third_on_thursday = stop(how) == stop::busy_reading || stop(how) == stop::disk_full ||
                                                  stop(how) == stop::write_refused
                                              ? QStringLiteral("1:12:00-16:00")
                                              : QStringLiteral("1:12:00-17:00");
        const auto check = [&](const QString& after) {
            const QStringList pair = pair_in_file();
            QVERIFY2(pair == (exchanged_in_file ? exchanged : as_read),
                     qPrintable(after + QStringLiteral(", the file: ") + pair.join(QStringLiteral(", "))));
            QVERIFY2(saved_bookings(third, thursday) == QStringList{third_on_thursday}, qPrintable(after));
            QVERIFY2(days_holding_unsaved_changes().isEmpty(), qPrintable(after));
            CORVANE_VERIFY_BOXES(env);
            if (!is_loaded<roster_frm>())
                return;
            // The day shown, when it is one of the exchange's in the planned view, holds the pair as
            // the file does.
            const int day = current_week().current_day();
            if ((day == 2 || day == 4) && current_week().data.week_start_date == monday &&
                current_week().data.booking_view_mode == booking_view_scheduled)
                QVERIFY2(pair_booked_in_memory(day) == pair_booked_in_file(day), qPrintable(after));
        };
        check(QStringLiteral("after the stop"));
        if (QTest::currentTestFailed())
            return;

        for (qsizetype i = 0; i < steps.size(); ++i) {
            env.boxes().clear();
            switch (step(steps[i])) {
            case step::monday_button:
                QTest::mouseClick(editor_control<QPushButton>(editor, "button(0)"), Qt::LeftButton);
                break;
            case step::tuesday_button:
                QTest::mouseClick(editor_control<QPushButton>(editor, "button(1)"), Qt::LeftButton);
                break;
            case step::thursday_button:
                QTest::mouseClick(editor_control<QPushButton>(editor, "button(3)"), Qt::LeftButton);
                break;
            case step::next_week:
                QTest::mouseClick(editor_control<QAbstractButton>(editor, "SSCommand3"), Qt::LeftButton);
                QCOMPARE(current_week().data.week_start_date, monday.addDays(7));
                break;
            case step::previous_week:
                QTest::mouseClick(editor_control<QAbstractButton>(editor, "SSCommand2"), Qt::LeftButton);
                QCOMPARE(current_week().data.week_start_date, monday);
                break;
            case step::check_on_screen:
                // Its one finding is of the week as the file holds it: the giver works her preferred
                // day off.
                env.boxes().expect(QStringLiteral("Employee 1 has Tuesday as a 'Preferred Day Off'.\r\n\r\n"
                                                  "Please check that it is OK to schedule Employee 1 on "
                                                  "Tuesday."));
                env.boxes().expect(QStringLiteral("AutoCheck Roster is Complete."));
                trigger(editor, "mnuOption_AutoCheckRosterOnScreen");
                QCOMPARE(env.boxes().texts().size(), 2);
                break;
            case step::managerial_copy:
                trigger(editor, "mnuOption_Mangerial_Copy_All_Departments");
                QCOMPARE(previews.shown.size(), 1);
                break;
            case step::time_slots:
                trigger(editor, "mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd");
                QCOMPARE(previews.shown.size(), 1);
                break;
            case step::pass_again:
                // Nobody else changes the week now, and the disk has room again: the exchange is saved
                // whole.
                allow_thursdays_writes();
                trigger(editor, "swap_emps_assigned_pref_days_off");
                exchanged_in_file = true;
                break;
            case step::attendance_view:
                trigger(editor, "mnuOption_ViewActualAttendance");
                QCOMPARE(current_week().data.booking_view_mode, int(booking_view_actual));
                break;
            case step::scheduled_view:
                trigger(editor, "mnuOption_ViewScheduledBookings");
                QCOMPARE(current_week().data.booking_view_mode, int(booking_view_scheduled));
                break;
            case step::undo:
                // The day shown holds nothing to undo: it is as the file holds it.
                QVERIFY(!editor.menu_item(QStringLiteral("Undo"))->isEnabled());
                trigger(editor, "Undo");
                break;
            case step::giver_put_on_day:
                // As the add-employee dialog puts an employee on the day shown.
                if (place_employee_on_day(giver, true))
                    redraw_editor_after_placement();
                break;
            case step::optimise:
                trigger(editor, "mnuOption_Optimise_Roster");
                break;
            case step::exit_roster:
                trigger(editor, "exit_roster");
                flush_unloads();
                QVERIFY(!is_loaded<roster_frm>());
                break;
            case step::close_box:
                QVERIFY(editor.close());
                flush_unloads();
                QVERIFY(!is_loaded<roster_frm>());
                break;
            }
            check(QStringLiteral("after step %1").arg(i + 1));
            if (QTest::currentTestFailed())
                return;
        }
    }

    void find_hours_counts_only_the_hours_it_saved_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("cue");
        QTest::addColumn<QDate>("changed");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("counted");
        // What the file holds afterwards: Monday of employees 1 and 2, Tuesday of employee 2.
        QTest::addColumn<QStringList>("monday_1");
        QTest::addColumn<QStringList>("monday_2");
        QTest::addColumn<QStringList>("tuesday_2");
        const QStringList shift{QStringLiteral("1:09:00-17:00")};
        const QStringList lengthened{QStringLiteral("1:09:00-18:00")};
        const QString tuesday_dropped = QStringLiteral(
            "Monday has been saved. The changes Find Hours made to Tuesday have not been saved: that day "
            "shows what the file holds.");
        QTest::newRow("cancelled at Monday, nothing saved")
            << int(stop::cancel) << "Scanning 'Monday'" << monday
            << "No day has been saved. The changes Find Hours made to Monday have not been saved: that day "
               "shows what the file holds."
            << "0 extra hours for 0 Employees" << QStringList() << lengthened << shift;
        QTest::newRow("cancelled at Tuesday, Monday saved")
            << int(stop::cancel) << "Scanning 'Tuesday'" << tuesday << tuesday_dropped
            << "8 extra hours for 1 Employees" << shift << QStringList() << lengthened;
        QTest::newRow("busy at Tuesday's save, Monday saved")
            << int(stop::busy_writing) << "Scanning 'Tuesday'" << QDate() << tuesday_dropped
            << "8 extra hours for 1 Employees" << shift << QStringList() << shift;
        QTest::newRow("busy as it reads for Tuesday, Monday saved")
            << int(stop::busy_reading_the_week) << "Scanning 'Tuesday'" << QDate() << "Monday has been saved."
            << "8 extra hours for 1 Employees" << shift << QStringList() << shift;
        QTest::newRow("disk full at Tuesday's save, Monday saved")
            << int(stop::disk_full) << "Scanning 'Tuesday'" << QDate() << tuesday_dropped
            << "8 extra hours for 1 Employees" << shift << QStringList() << shift;
        QTest::newRow("write refused at Tuesday's save, Monday saved")
            << int(stop::write_refused) << "Scanning 'Tuesday'" << QDate() << tuesday_dropped
            << "8 extra hours for 1 Employees" << shift << QStringList() << shift;
    }
    // Find Hours hands employee 2's shift of each day to employee 1, who is short of hours, saving
    // each day as it goes. While it runs another planner books employee 1 for the hours the class
    // asks on Wednesday and Thursday, which the pass's lists never read; and either changes
    // employee 2's shift of one day before the pass saves it, the planner cancelling there, or
    // keeps the file from being written or read, or the file refuses the write as a full disk does. The
    // closing words count only the hours saved, and the employees still short of hours as the file
    // holds them (none), not as the pass's lists do (employee 1); they come once the shown day is
    // drawn as the pass left it, drawn once.
    void find_hours_counts_only_the_hours_it_saved() {
        QFETCH(int, how);
        QFETCH(QString, cue);
        QFETCH(QDate, changed);
        QFETCH(QString, outcome);
        QFETCH(QString, counted);
        QFETCH(QStringList, monday_1);
        QFETCH(QStringList, monday_2);
        QFETCH(QStringList, tuesday_2);
        test_environment env;
        add_location(1);
        add_job_description(1);
        add_class(1, {.min_week = 20});
        add_class(2, {.min_week = 8});
        add_employee(1, 1);
        add_employee(2, 2);
        for (int d = 0; d < 5; ++d)
            book_hours(2, monday.addDays(d), 9, 17);
        write_availability_texts();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        roster_frm& editor = open_editor_window();
        pick_job_description(editor, QStringLiteral("Job 1"));

        // The employees the editor lists on the day shown.
        const auto listed = [&editor] {
            QStringList names;
            const grid_control& list = *editor.findChild<grid_control*>(QStringLiteral("Employee_List"));
            for (int r = 0; r < list.rows(); ++r)
                for (int employee : {1, 2})
                    if (list.text_at(r, 0).contains(QStringLiteral("Employee %1").arg(employee)))
                        names << QStringLiteral("Employee %1").arg(employee);
            return names;
        };
        const QStringList listed_at_the_end{monday_1.isEmpty() ? QStringLiteral("Employee 2")
                                                               : QStringLiteral("Employee 1")};
        QStringList listed_at_the_box;
        const auto at_the_box = [&] { listed_at_the_box = listed(); };

        QString closing;
        switch (stop(how)) {
        case stop::cancel:
            closing = QStringLiteral("Stopped. Finding hours for underutilised staff was cancelled at a day "
                                     "that another planner had changed. ") +
                      outcome + QStringLiteral("\r\n\r\nBefore it stopped, it saved ") + counted +
                      QStringLiteral(".\r\n\r\nThere are 0 Employees with too few hours for the week.");
            env.boxes().expect(
                QStringLiteral("Another planner has saved changes to ") +
                    (changed == monday ? QStringLiteral("Monday 7") : QStringLiteral("Tuesday 8")) +
                    QStringLiteral(" December 2026 since Find Hours read the week, and Find Hours has "
                                   "changed that day too. That day has not been saved yet."),
                1);
            break;
        case stop::busy_writing:
        case stop::busy_reading_the_week:
            closing = database_busy_text(QStringLiteral("Find Hours has stopped. ") + outcome +
                                         QStringLiteral(" Before it stopped, it saved ") + counted +
                                         QLatin1Char('.'));
            break;
        case stop::write_refused:
            // A failed write is told as one, whatever the pass does after it.
            closing = QStringLiteral("Find Hours has stopped. The Corvane database file could not be "
                                     "written.\r\n\r\n") +
                      outcome + QStringLiteral(" Before it stopped, it saved ") + counted + QLatin1Char('.');
            break;
        default:
            closing =
                QStringLiteral("Find Hours has stopped. The disk that holds the Corvane database file is "
                               "full.\r\n\r\n") +
                outcome + QStringLiteral(" Before it stopped, it saved ") + counted + QLatin1Char('.');
            break;
        }
        env.boxes().expect(closing, mb_ok, at_the_box);
        {
            const short_lock_wait short_wait(std::chrono::milliseconds(50));
            second_connection planner_b(env);
            exclusive_lock writing(planner_b, lock_kind::write);
            std::optional<shutting_out_one_read> shutting_out;
            if (stop(how) == stop::busy_reading_the_week)
                shutting_out.emplace(planner_b);
            acting_progress acting;
            acting.on_label3(cue, [&] {
                book_hours(1, monday.addDays(2), 8, 20);
                book_hours(1, monday.addDays(3), 8, 16);
                if (changed.isValid())
                    lengthen_booking(planner_b, 2, changed);
                if (stop(how) == stop::busy_writing)
                    writing.take();
                if (shutting_out)
                    shutting_out->take();
                if (stop(how) == stop::disk_full || stop(how) == stop::write_refused)
                    db::execute(
                        QStringLiteral("CREATE TRIGGER tuesday_refused BEFORE INSERT ON Roster_Booking"
                                       " WHEN date(NEW.\"Date\") = '2026-12-08'"
                                       " BEGIN SELECT RAISE(ABORT, '%1'); END")
                            .arg(stop(how) == stop::disk_full ? QStringLiteral("database or disk is full")
                                                              : QStringLiteral("disk I/O error")));
            });
            counting_roster_view drawing;
            trigger(editor, "Add");
            QCOMPARE(acting.pending(), QStringList{});
            QCOMPARE(drawing.days_drawn, 1);
        }
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts().size(), stop(how) == stop::cancel ? 2 : 1);
        QCOMPARE(env.boxes().texts().last(), closing);
        // The closing words came over the day drawn as the pass left it.
        QCOMPARE(listed_at_the_box, listed_at_the_end);
        QCOMPARE(listed(), listed_at_the_end);

        // The file holds Monday's hand-over when it was saved, and the other planner's changes.
        QCOMPARE(saved_bookings(1, monday), monday_1);
        QCOMPARE(saved_bookings(2, monday), monday_2);
        QCOMPARE(saved_bookings(1, tuesday), QStringList());
        QCOMPARE(saved_bookings(2, tuesday), tuesday_2);
        QCOMPARE(saved_bookings(1, monday.addDays(2)), QStringList{QStringLiteral("1:08:00-20:00")});
        QVERIFY(days_holding_unsaved_changes().isEmpty());
        db::execute(QStringLiteral("DROP TRIGGER IF EXISTS tuesday_refused"));

        // Each day shows what the file holds, and leaving it writes nothing.
        env.boxes().clear();
        const QStringList file_before = saved_bookings(1, monday) + saved_bookings(2, monday) +
                                        saved_bookings(1, tuesday) + saved_bookings(2, tuesday);
        QCOMPARE(find_employee_position(1, 1) != 0, !monday_1.isEmpty());
        QTest::mouseClick(editor_control<QPushButton>(editor, "button(1)"), Qt::LeftButton);
        QCOMPARE(find_employee_position(1, 2), 0);
        QTest::mouseClick(editor_control<QPushButton>(editor, "button(0)"), Qt::LeftButton);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(saved_bookings(1, monday) + saved_bookings(2, monday) + saved_bookings(1, tuesday) +
                     saved_bookings(2, tuesday),
                 file_before);
    }
};

CORVANE_TEST_MAIN(test_roster_pass_stopped)

} // namespace
} // namespace test_roster_pass_stopped_file

#include "test_roster_pass_stopped.moc"
