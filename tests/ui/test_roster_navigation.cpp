// The week editor's moves between days, weeks, locations, booking types and job descriptions, the
// re-reads (undo, public holidays) and the toolbar's save: what each writes to the database, what
// it drops, and what the day in memory shows afterwards.
#include "app/preferences.h"
#include "app/session_operator.h"
#include "maintenance/public_holiday_frm.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/dialog_protocol.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_week.h"
#include "support/shown_dialog.h"
#include "support/calendar_answers.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <chrono>
#include <optional>

using namespace corvane;
using corvane::test::answer_calendar;
using corvane::test::open_editor;
using corvane::test::short_lock_wait;
using corvane::test::test_environment;

namespace test_roster_navigation_file {
namespace {

// Looks a control up by its object name anywhere under the editor; when no control of that type
// has the name it logs a warning and returns null.
template <class T> T* control(roster_frm& editor, const QString& name) {
    T* found = editor.findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Day buttons are named "button(0)" to "button(6)". Clicking button i shows day i + 1, so button 0
// is Monday (day 1) and button 1 is Tuesday (day 2). The button of the shown day is disabled.
QPushButton* day_button(roster_frm& editor, int index) {
    return control<QPushButton>(editor, QStringLiteral("button(%1)").arg(index));
}

frt_combo* combo(roster_frm& editor, const char* name) {
    return control<frt_combo>(editor, QString::fromLatin1(name));
}

// Reads a label's text by object name.
QString label(roster_frm& editor, const char* name) {
    return control<QLabel>(editor, QString::fromLatin1(name))->text();
}

// Scheduled bookings of an employee on a date, as "location/job description start-finish".
QStringList bookings_of(int employee_id, const char* date) {
    // Only rows with Actual = 0 are read, so attendance rows never appear here. The rows come back
    // ordered by start time.
    QStringList rows;
    db::query q(QStringLiteral("SELECT Location_Id, Job_Description_Id, start_time, finish_time FROM "
                               "Roster_Booking WHERE Employee_Id = :e AND \"Date\" = :d AND Actual = 0 "
                               "ORDER BY start_time"));
    q.bind(QStringLiteral(":e"), employee_id);
    // Dates are stored as midnight timestamps, so "2026-12-07" is matched as "2026-12-07
    // 00:00:00".
    q.bind(QStringLiteral(":d"), QString::fromLatin1(date) + QStringLiteral(" 00:00:00"));
    q.exec();
    // A row for location 1, job description 1, 08:00 to 12:00 reads "1/1 08:00-12:00".
    while (q.next())
        rows << QStringLiteral("%1/%2 %3-%4")
                    .arg(q.integer(QStringLiteral("Location_Id")))
                    .arg(q.integer(QStringLiteral("Job_Description_Id")))
                    .arg(q.text(QStringLiteral("start_time")), q.text(QStringLiteral("finish_time")));
    return rows;
}

// Counts every booking row on Monday 7 December, scheduled and attendance alike. The tests use it
// to tell whether a save wrote anything: it starts at 4 and drops to 3 once one employee's Monday
// booking is saved away.
int monday_bookings() {
    return test::count(
        QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE \"Date\" = '2026-12-07 00:00:00'"));
}

// The day's position of an employee in memory, 0 when the day does not hold the employee.
int position_of(int day, int employee_id) {
    // Employees on a day are numbered from 1 to employee_count, and their position is the cell
    // column used by cells(period, position).
    const roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= d.employee_count; ++p)
        if (d.employees[p].employee_Id == employee_id)
            return p;
    return 0;
}

// Periods of the day where the employee is booked, in memory.
int booked_periods(int day, int employee_id) {
    // A period counts as booked when its cell has a non-zero location; an employee who is not on
    // the day has 0 booked periods.
    const int position = position_of(day, employee_id);
    if (position == 0)
        return 0;
    int booked = 0;
    for (int p = 1; p <= current_week().periods.per_day; ++p)
        if (current_week().data.days[day].cells(p, position).location_id != 0)
            ++booked;
    return booked;
}

// Takes an employee's bookings off the day in memory, as the mouse would (the day then holds an
// unsaved change).
void unbook(int day, int employee_id) {
    // The employee must already be on the day in memory. Otherwise there is no column to clear.
    const int position = position_of(day, employee_id);
    QVERIFY2(position > 0, "the employee is not on the day");
    // Resets the employee's cells for periods 1 to 96 to an empty roster_cell, which leaves
    // location_id at 0 for each of them.
    for (int p = 1; p <= 96; ++p)
        current_week().data.days[day].cells(p, position) = roster_cell{};
    // The day is also marked as not loaded and as changed. Commands that save first treat only a
    // changed day as having something to write.
    current_week().data.days[day].loaded = 0;
    mark_day_changed(day);
}

// Another planner on the same file takes Ben's Monday booking off and saves.
void other_planner_unbooks_ben_on_monday(const test_environment& env) {
    // The second connection stands for another planner on the same database file. Its delete is
    // written at once, outside the editor's memory, so the editor's Monday still shows Ben.
    test::second_connection planner_b(env);
    planner_b.execute(QStringLiteral(
        "DELETE FROM Roster_Booking WHERE Employee_Id = 2 AND \"Date\" = '2026-12-07 00:00:00'"));
}

void refuse_bookings() {
    // While this trigger exists, every insert into Roster_Booking aborts with 'disk full'. Any
    // save that writes bookings therefore fails.
    test::run(QStringLiteral("CREATE TRIGGER refuse_bookings BEFORE INSERT ON Roster_Booking BEGIN "
                             "SELECT RAISE(ABORT, 'disk full'); END"));
}

// Removes the trigger so that later saves can write again.
void accept_bookings() {
    test::run(QStringLiteral("DROP TRIGGER refuse_bookings"));
}

// Cara works 08:00 to 12:00 at the first location on that date.
void add_booking_for_cara(const QString& date) {
    // Inserts one scheduled booking (Actual 0) for employee 3 at location 1 and job description 1.
    // In the editor it spans 16 periods, the four hours from 08:00 to 12:00.
    test::run(
        QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES (3, "
            "'%1 00:00:00', 1, 1, 0, 0, '08:00', '12:00', '%1 08:00:00', '%1 12:00:00')")
            .arg(date));
}

// Closes the public holidays window once it shows, after `meanwhile` (what the user did in it).
void answer_public_holidays(bool* shown, std::function<void()> meanwhile = {}) {
    // The zero-delay timer runs the first time the event loop turns. That can be inside the public
    // holidays window's own modal loop, or at a later processEvents.
    QTimer::singleShot(0, [shown, meanwhile] {
        // If the window is not showing when the timer fires, nothing is done and *shown stays
        // false. The tests where the user answers no, or lacks the right, rely on this.
        if (!test::shown_dialog<public_holiday_frm>())
            return;
        *shown = true;
        if (meanwhile)
            meanwhile();
        // Accepting closes the window so that the menu command that opened it can go on.
        test::shown_dialog<public_holiday_frm>()->done(QDialog::Accepted);
    });
}

// The fixture week starts on Monday 7 December 2026 with four scheduled Monday bookings. From the
// helpers, employee 1 is Ava, 2 is Ben, 3 is Cara and 4 is Dev. Each test starts from its own
// test_environment, and most open the editor on Monday.
class test_roster_navigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function, and before each data row of a data-driven test.
    void init() { test::start_editor_session(); }
    // The editor form is unloaded before the session ends, so that no form outlives the session it
    // was opened in.
    void cleanup() {
        unload_form<roster_frm>();
        test::end_editor_session();
    }

    // The test below runs once per row. The view mode decides whether leaving the day writes Ava's
    // removed scheduled booking: only the row named "scheduled bookings are written" expects 0
    // left.
    void day_button_saves_the_day_it_leaves_data() {
        QTest::addColumn<int>("view_mode");
        QTest::addColumn<int>("ava_bookings_left");
        QTest::newRow("scheduled bookings are written") << 100 << 0;
        QTest::newRow("attendance is written, bookings stay") << 101 << 1;
        QTest::newRow("another view saves nothing") << 103 << 1;
    }
    void day_button_saves_the_day_it_leaves() {
        QFETCH(int, view_mode);
        QFETCH(int, ava_bookings_left);
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        // The view mode is set straight on the week's data before the edit, without going through
        // the menu.
        current_week().data.booking_view_mode = view_mode;
        // Takes Ava off Monday in memory, so Monday holds an unsaved change when its button is
        // left.
        unbook(1, 1);

        QTest::mouseClick(day_button(editor, 1), Qt::LeftButton);

        // Under the row named "scheduled bookings are written", Ava's row is gone. The attendance
        // row and the other view keep her one booking.
        QCOMPARE(bookings_of(1, "2026-12-07").size(), ava_bookings_left);
        // Button 1 moves to day 2. The header and the buttons below follow the day shown.
        QCOMPARE(current_week().current_day(), 2);
        QCOMPARE(label(editor, "day_label"), QStringLiteral("Tuesday"));
        QCOMPARE(label(editor, "Label6"), QStringLiteral("08 Dec 26"));
        QVERIFY(!day_button(editor, 1)->isEnabled());
        QVERIFY(day_button(editor, 0)->isEnabled());
        // The day left keeps what was done to it, saved or not.
        QCOMPARE(booked_periods(1, 1), 0);
        // CORVANE_VERIFY_BOXES checks the message boxes shown against what was expected. No boxes
        // were expected here.
        CORVANE_VERIFY_BOXES(env);
    }

    void a_visited_day_is_shown_from_memory() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        add_booking_for_cara(QStringLiteral("2026-12-08"));
        // Unlike open_editor_on_organisation, this path adds Cara's Tuesday booking before the
        // editor opens, so the first read of Tuesday includes it.
        roster_frm& editor = open_editor();
        QTest::mouseClick(day_button(editor, 1), Qt::LeftButton);
        // Cara is Tuesday's only employee, at position 1. Her 08:00 to 12:00 booking gives 16
        // booked periods.
        QCOMPARE(position_of(2, 3), 1); // Tuesday is read when first shown
        QCOMPARE(booked_periods(2, 3), 16);
        unbook(2, 3);
        // Going back to Monday saves Tuesday first, because unbook marked it changed.
        QTest::mouseClick(day_button(editor, 0), Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 1);
        // Tuesday was saved on the way out and stays in memory as left.
        QVERIFY(bookings_of(3, "2026-12-08").isEmpty());
        // Someone else books Cara on Tuesday again meanwhile: Tuesday is not read again.
        add_booking_for_cara(QStringLiteral("2026-12-08"));
        // Returning to Tuesday shows the day kept in memory, with Cara unbooked. The booking added
        // meanwhile in the database is not shown.
        QTest::mouseClick(day_button(editor, 1), Qt::LeftButton);
        QCOMPARE(booked_periods(2, 3), 0);
        // Leaving it without an edit writes nothing over their booking, and asks nothing.
        QTest::mouseClick(day_button(editor, 0), Qt::LeftButton);
        // Leaving unedited Tuesday does not save it, so the booking added meanwhile survives as
        // Cara's one row.
        QCOMPARE(bookings_of(3, "2026-12-08").size(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // A planner who only looks at a day leaves it unsaved: another planner's later change to it
    // neither meets a question nor is overwritten, and shows when the day is shown again.
    void a_day_only_looked_at_is_read_again_and_never_saved_over_another_planner() {
        test_environment env;
        // The editor opens on Monday.
        roster_frm& editor = test::open_editor_on_organisation(); // Monday
        // Moving to Tuesday leaves Monday without any edit, so nothing is written for it.
        QTest::mouseClick(day_button(editor, 1), Qt::LeftButton);
        // Ben's Monday row is deleted behind the editor's back.
        other_planner_unbooks_ben_on_monday(env);

        // Monday is read again when shown: Ben is gone and three employees remain.
        QTest::mouseClick(day_button(editor, 0), Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(position_of(1, 2), 0); // Monday as the other planner saved it
        QCOMPARE(current_week().data.days[1].employee_count, 3);

        // Leaving Monday again writes nothing, so the database still has three Monday rows and Ben
        // has none.
        QTest::mouseClick(day_button(editor, 1), Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 2);
        QVERIFY(bookings_of(2, "2026-12-07").isEmpty());
        QCOMPARE(monday_bookings(), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    // Every command that saves the shown day before it moves on passes over a day without unsaved
    // changes, also when another planner has changed that day since it was read.
    void save_first_commands_leave_an_unedited_day_alone_data() {
        // Each row names one command that saves the shown day before it leaves it. The test
        // expects each of them to skip the save when Monday has no unsaved change.
        QTest::addColumn<QString>("command");
        QTest::newRow("day button") << "day button";
        QTest::newRow("next week") << "next week";
        QTest::newRow("previous week") << "previous week";
        QTest::newRow("week calendar") << "week calendar";
        QTest::newRow("location") << "location";
        QTest::newRow("job description") << "job description";
        QTest::newRow("Exit Roster") << "exit roster";
    }
    void save_first_commands_leave_an_unedited_day_alone() {
        QFETCH(QString, command);
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        // The job description combo is looked up here because the "job description" row needs it
        // twice.
        frt_combo* jobs = combo(editor, "ClassJobDescriptionCombo");
        // The first job description change after the editor opens always saves, so this row makes
        // that first change up front. After it, Ben is the first of Monday's cooks.
        if (command == u"job description") {
            jobs->set_list_index(1); // Cook: the next job-description change saves first
            QCOMPARE(position_of(1, 2), 1);
        }
        // Done after the editor has read Monday. If any command saved Monday from memory, it would
        // write Ben's booking back.
        other_planner_unbooks_ben_on_monday(env);

        if (command == u"day button") {
            QTest::mouseClick(day_button(editor, 2), Qt::LeftButton);
        } else if (command == u"next week") {
            QTest::mouseClick(control<QAbstractButton>(editor, QStringLiteral("SSCommand3")), Qt::LeftButton);
        } else if (command == u"previous week") {
            QTest::mouseClick(control<QAbstractButton>(editor, QStringLiteral("SSCommand2")), Qt::LeftButton);
        } else if (command == u"week calendar") {
            // Queues the answer that the calendar dialog will return. std::nullopt stands for
            // Cancel, as in the test further down.
            answer_calendar(QDate(2026, 11, 30));
            editor.menu_item(QStringLiteral("mnuOption_RosterViewRosterWeekBeginning"))->trigger();
            QCOMPARE(current_week().data.week_start_date, QDate(2026, 11, 30));
        } else if (command == u"location") {
            frt_combo* locations = combo(editor, "LocationCombo");
            // Picks the location whose item data is 2 rather than a fixed list position.
            for (int i = 0; i < locations->list_count(); ++i)
                if (locations->item_data(i) == 2)
                    locations->set_list_index(i);
            QCOMPARE(get_current_location_id(), 2);
        } else if (command == u"job description") {
            jobs->set_list_index(2);
        } else {
            // The Exit Roster menu item also goes through the save-first path.
            editor.menu_item(QStringLiteral("exit_roster"))->trigger();
        }
        CORVANE_VERIFY_BOXES(env);
        // Ben's row must still be missing and Monday must still have three rows. Either would fail
        // if the command had rewritten Monday from memory.
        QVERIFY(bookings_of(2, "2026-12-07").isEmpty());
        QCOMPARE(monday_bookings(), 3);
    }

    // Another planner's write keeps the file past the wait: the command says so in words, the day
    // stays shown with its changes, and once the file is free the same command saves them.
    void a_save_that_cannot_get_the_file_says_why_and_keeps_the_changes_data() {
        // The same busy-file behaviour is checked for the day button and for the toolbar save.
        QTest::addColumn<QString>("command");
        QTest::newRow("day button") << "day button";
        QTest::newRow("toolbar save") << "toolbar save";
    }
    void a_save_that_cannot_get_the_file_says_why_and_keeps_the_changes() {
        QFETCH(QString, command);
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        // Running the command twice, once while the file is held and once after, shows that the
        // unsaved change survived the first try.
        const auto run_command = [&] {
            if (command == u"day button")
                QTest::mouseClick(day_button(editor, 2), Qt::LeftButton);
            else
                editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        };
        unbook(1, 1);
        // short_lock_wait keeps the wait for the file short while it lives, so the busy case is
        // reached quickly.
        const short_lock_wait short_wait;
        {
            test::second_connection planner_b(env);
            // The other planner's open write transaction holds the shared file until this block
            // ends.
            db::transaction writing(planner_b.connection(), db::transaction::writes::shared_file);
            // The only box expected is the busy text from database_busy_text().
            env.boxes().expect(database_busy_text());
            run_command();
            CORVANE_VERIFY_BOXES(env);
            QCOMPARE(env.boxes().texts(), QStringList{database_busy_text()});
            // The editor stays on Monday, Ava stays unbooked in memory, the day is still marked
            // changed, and all four Monday rows remain.
            QCOMPARE(current_week().current_day(), 1);
            QCOMPARE(booked_periods(1, 1), 0);
            QVERIFY(day_has_unsaved_changes(1));
            QCOMPARE(monday_bookings(), 4);
        }
        // planner_b and its transaction are gone by now, so the file is free for the same command
        // to save.
        run_command();
        QVERIFY(bookings_of(1, "2026-12-07").isEmpty());
        // The day button goes on to day 3, while the toolbar save stays on day 1.
        QCOMPARE(current_week().current_day(), command == u"day button" ? 3 : 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failed_save_keeps_the_day_and_does_not_move() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        unbook(1, 2);
        // From here every insert fails, so saving Monday's change fails partway.
        refuse_bookings();
        // The failed save shows an error box whose text begins with the handler name, here
        // button_Click.
        env.boxes().expect(QStringLiteral("Error: button_Click: "));
        QTest::mouseClick(day_button(editor, 2), Qt::LeftButton);
        // The move is abandoned: Monday stays shown and its button stays disabled.
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(label(editor, "day_label"), QStringLiteral("Monday"));
        QVERIFY(!day_button(editor, 0)->isEnabled());
        QCOMPARE(booked_periods(1, 2), 0); // the change is still there
        // The count stays 4, so none of the failed save's writes were kept, Ben's old row
        // included.
        QCOMPARE(monday_bookings(), 4);    // and nothing of the failed save stayed
        accept_bookings();
        // With inserts allowed again, the same click saves Monday, moves to day 3 and leaves three
        // Monday rows.
        QTest::mouseClick(day_button(editor, 2), Qt::LeftButton);
        QCOMPARE(current_week().current_day(), 3);
        QCOMPARE(bookings_of(2, "2026-12-07"), QStringList{});
        QCOMPARE(monday_bookings(), 3);
        CORVANE_VERIFY_BOXES(env);
    }

    void todays_date_in_the_attendance_view_turns_the_refresh_on() {
        test_environment env; // today is Monday 7 December 2026
        roster_frm& editor = test::open_editor_on_organisation();
        // Moves to Thursday first, so that the move back to Monday lands on today's date.
        QTest::mouseClick(day_button(editor, 3), Qt::LeftButton);
        // The refresh timer is stopped, and the attendance view is set, so the assertions below
        // can tell whether the move switched it on again.
        editor.timer_time_and_attendance->stop();
        current_week().data.booking_view_mode = booking_view_actual;
        env.boxes().expect(
            QStringLiteral("You are viewing the real time date ") +
            QLocale::system().toString(QDate(2026, 12, 7), QLocale::ShortFormat) +
            QStringLiteral(".\r\n\r\nThe automatic refresh of 'Time & Attendance' data is now "
                           "on,\r\nso that Agent/Employee data will be reflected in real time on "
                           "your screen."));
        // In the attendance view, arriving on today's date shows one information box and turns the
        // refresh on.
        QTest::mouseClick(day_button(editor, 0), Qt::LeftButton);
        QCOMPARE(env.boxes().shown().size(), 1);
        // The box text must end exactly at "screen.", the 7 characters after the index where that
        // word starts.
        QCOMPARE(env.boxes().shown().first().text.size(),
                 env.boxes().shown().first().text.indexOf(QStringLiteral("screen.")) + 7);
        // The move sets time_and_attendance_refresh to 100 and starts the timer.
        QCOMPARE(current_week().data.time_and_attendance_refresh, 100);
        QVERIFY(editor.timer_time_and_attendance->isActive());
        // Another view: today's date switches the refresh off; another date leaves it alone.
        current_week().data.booking_view_mode = booking_view_scheduled;
        // In the scheduled view, moving to Tuesday, which is not today, leaves the timer running.
        // Moving back to Monday, which is today, stops it.
        QTest::mouseClick(day_button(editor, 1), Qt::LeftButton);
        QVERIFY(editor.timer_time_and_attendance->isActive());
        QTest::mouseClick(day_button(editor, 0), Qt::LeftButton);
        QVERIFY(!editor.timer_time_and_attendance->isActive());
        CORVANE_VERIFY_BOXES(env);
    }

    // Week changes save the shown day, clear the rest of the week, and keep the same day number in
    // the new week.
    void week_buttons_save_reset_and_load_the_same_day_number() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        update_user_preference(QStringLiteral("use_required_shifts"), 0);
        // Ava has every second Wednesday off from 2 December: 16 December is in the next week.
        test::run(QStringLiteral("INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, "
                                 "start_date) VALUES (1, 3, 2, '2026-12-02 00:00:00')"));
        // A required shift on Wednesday 16 December with schedule_sequence_nr 5. It is checked
        // after the move to the next week.
        test::run(QStringLiteral(
            "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id, "
            "schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period, "
            "end_time24hr) VALUES ('2026-12-16 00:00:00', 1, 0, 0, 5, 2, 37, '09.00', 52, '13.00')"));
        // Gives Cara a Wednesday 9 December booking that is removed before the week changes.
        add_booking_for_cara(QStringLiteral("2026-12-09"));
        roster_frm& editor = open_editor();
        // Button 2 shows day 3, Wednesday 9 December.
        QTest::mouseClick(day_button(editor, 2), Qt::LeftButton);
        unbook(3, 3);
        // A view outside the editing ones still saves the scheduled bookings on a week change.
        current_week().data.booking_view_mode = 103;
        // SSCommand3 moves one week on. Wednesday's removal is saved even in view 103, and Monday,
        // never edited, keeps its four rows.
        QTest::mouseClick(control<QAbstractButton>(editor, QStringLiteral("SSCommand3")), Qt::LeftButton);
        QVERIFY(bookings_of(3, "2026-12-09").isEmpty());
        QCOMPARE(monday_bookings(), 4);
        // The week now starts on 14 December. Day 3 of that week is 16 December.
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 14));
        QCOMPARE(current_week().current_day(), 3);
        QCOMPARE(label(editor, "Label6"), QStringLiteral("16 Dec 26"));
        // Ava's alternate day off falls on 16 December, 14 days after 2 December. Reading the new
        // week creates one Leave row for it.
        QCOMPARE(
            test::count(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 1 AND From_Date = "
                                       "'2026-12-16 00:00:00' AND alternate_day_off = 1")),
            1);
        // The required shifts are read although the preference says they are not used.
        QCOMPARE(current_week().data.days[3].required_shifts.upper_bound(), 1);
        // The one required shift on 16 December is read with its sequence number 5.
        QCOMPARE(current_week().data.days[3].required_shifts[1].schedule_sequence_nr, 5);
        // The rest of the week was reset: Monday is read again when shown.
        QCOMPARE(current_week().data.days[1].loaded, 0);

        // SSCommand2 goes back one week and stays on day 3. So Label6 shows 9 December while
        // Label5 shows the week's Monday, 7 December.
        QTest::mouseClick(control<QAbstractButton>(editor, QStringLiteral("SSCommand2")), Qt::LeftButton);
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 7));
        QCOMPARE(label(editor, "Label6"), QStringLiteral("09 Dec 26"));
        QCOMPARE(label(editor, "Label5"), QStringLiteral("07 Dec 26"));
        CORVANE_VERIFY_BOXES(env);
    }

    void the_week_calendar_shows_day_one_of_the_picked_week() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        // Button 4 shows day 5, Friday 11 December.
        QTest::mouseClick(day_button(editor, 0 + 4), Qt::LeftButton);
        current_week().data.booking_view_mode = 103;
        // Friday is marked as not loaded before the calendar is used.
        current_week().data.days[5].loaded = 0;
        QAction* pick = editor.menu_item(QStringLiteral("mnuOption_RosterViewRosterWeekBeginning"));

        // Cancelled: nothing changes.
        answer_calendar(std::nullopt);
        // With the calendar cancelled, the day and the week start stay as they were.
        pick->trigger();
        QCOMPARE(current_week().current_day(), 5);
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 7));

        // Back on Monday of this week, drop Ava's booking, then pick the week of 30 November.
        current_week().data.booking_view_mode = booking_view_scheduled;
        // The day button runs in the scheduled view, so moving to Monday saves nothing and
        // Monday's change is made only afterwards.
        QTest::mouseClick(day_button(editor, 0), Qt::LeftButton);
        unbook(1, 1);
        // The calendar saves Ava's removal even with the view set to 103, so Monday drops to three
        // rows.
        current_week().data.booking_view_mode = 103; // the calendar saves in every view
        answer_calendar(QDate(2026, 11, 30));
        pick->trigger();
        QCOMPARE(monday_bookings(), 3);
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 11, 30));
        QCOMPARE(label(editor, "day_label"), QStringLiteral("Monday"));
        // After the pick, Label5 shows the week start with a four-digit year and Label6 the shown
        // day with a two-digit one.
        QCOMPARE(label(editor, "Label5"), QStringLiteral("30 Nov 2026"));
        QCOMPARE(label(editor, "Label6"), QStringLiteral("30 Nov 26"));
        // Monday 30 November has no bookings, so the read day holds no employees.
        QCOMPARE(current_week().data.days[1].employee_count, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Picking a week disables no day button: the day shown before is enabled again, Monday's
    // button keeps the state that leaves it, and the header shows day 1.
    void the_week_calendar_disables_no_day_button_data() {
        // The button index clicked before the pick: 1 and 6 show Tuesday and Sunday, and 0 leaves
        // Monday shown.
        QTest::addColumn<int>("shown"); // the day button clicked before
        QTest::newRow("Tuesday shown") << 1;
        QTest::newRow("Sunday shown") << 6;
        QTest::newRow("Monday shown") << 0;
    }
    void the_week_calendar_disables_no_day_button() {
        QFETCH(int, shown);
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        // Clicking the button of a day disables that button.
        QTest::mouseClick(day_button(editor, shown), Qt::LeftButton);
        QVERIFY(!day_button(editor, shown)->isEnabled());
        answer_calendar(QDate(2026, 11, 30));
        editor.menu_item(QStringLiteral("mnuOption_RosterViewRosterWeekBeginning"))->trigger();
        QCOMPARE(current_week().current_day(), 1);
        // After the pick, all seven buttons are enabled, Monday's included, although day 1 is
        // shown.
        for (int i = 0; i < 7; ++i)
            QVERIFY2(day_button(editor, i)->isEnabled(), qPrintable(QString::number(i)));
        QCOMPARE(label(editor, "day_label"), QStringLiteral("Monday"));
        CORVANE_VERIFY_BOXES(env);
    }

    void job_description_changes_save_first() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        frt_combo* jobs = combo(editor, "ClassJobDescriptionCombo");
        // List item 1 is Cook and item 2 is Waiter. Item 0 is shown when the editor opens.
        QCOMPARE(jobs->itemText(1), QStringLiteral("Cook"));

        // The first change after opening saves what was done to the shown day too.
        unbook(1, 2);
        // Picking Cook saves Ben's removal before the day is read again for cooks only.
        jobs->set_list_index(1);
        QVERIFY(bookings_of(2, "2026-12-07").isEmpty());
        // Only one cook remains on Monday, and Ben stays unbooked, as saved.
        QCOMPARE(current_week().data.days[1].employee_count, 1); // the cooks, read again
        QCOMPARE(booked_periods(1, 2), 0);
        // The requirement mirror's cell at row 0, column 1 reads "2" for Cook here, and "1" for
        // Waiter below.
        QCOMPARE(editor.requirement_mirror_text(0, 1), QStringLiteral("2"));
        QCOMPARE(editor.shown_job_description_id, 2);
        QVERIFY(editor.menu_item(QStringLiteral("View_Bookings_by_Job_Description_Colour"))->isChecked());
        // A job description pick turns on colouring by job description. The menu item is checked,
        // the preference holds -1, and the job description bar shows in place of the location bar.
        QCOMPARE(get_user_preference(QStringLiteral("view_bookings_by_job_description")), -1);
        QVERIFY(!control<QLabel>(editor, QStringLiteral("JobDescriptionBarPicture"))->isHidden());
        QVERIFY(control<QLabel>(editor, QStringLiteral("LocationBarPicture"))->isHidden());

        // And so does the next one.
        unbook(1, 4);
        // The change from Cook to Waiter saves Dev's removal as well.
        jobs->set_list_index(2);
        QVERIFY(bookings_of(4, "2026-12-07").isEmpty());
        QCOMPARE(editor.requirement_mirror_text(0, 1), QStringLiteral("1"));
        QCOMPARE(current_week().data.days[1].employee_count, 2); // the waiters
        CORVANE_VERIFY_BOXES(env);
    }

    void a_double_click_on_a_requirement_row_saves_and_picks_its_job_description() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        // Grid2 is the requirement mirror whose rows match the job description list.
        auto* mirror = editor.findChild<grid_control*>(QStringLiteral("Grid2"));
        frt_combo* jobs = combo(editor, "ClassJobDescriptionCombo");
        QCOMPARE(jobs->itemText(2), QStringLiteral("Waiter"));
        unbook(1, 2);
        mirror->set_row(2);
        // Row 2 is Waiter. The double click saves Ben's removal and then picks that list entry, as
        // a pick in the combo would.
        Q_EMIT mirror->DblClick();
        // As a pick in the list, the double click saves before it switches.
        QVERIFY(bookings_of(2, "2026-12-07").isEmpty());
        QCOMPARE(jobs->list_index(), 2);
        QCOMPARE(editor.requirement_mirror_text(0, 1), QStringLiteral("1"));
        QCOMPARE(current_week().data.days[1].employee_count, 2);

        // With one job description chosen it does nothing.
        unbook(1, 1);
        // With Waiter already picked, a double click on row 1 neither moves the list nor saves.
        // Ava's row therefore stays.
        mirror->set_row(1);
        Q_EMIT mirror->DblClick();
        QCOMPARE(jobs->list_index(), 2);
        QCOMPARE(bookings_of(1, "2026-12-07").size(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failed_save_on_a_job_description_change_stays_on_the_entry() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        frt_combo* jobs = combo(editor, "ClassJobDescriptionCombo");
        // The first change is made before inserts are refused, so the failing change below is the
        // second.
        jobs->set_list_index(1);
        unbook(1, 2);
        refuse_bookings();
        env.boxes().expect(QStringLiteral("Error: ClassJobDescriptionCombo_Click: "));
        // The save before switching fails. The combo stays on Cook and the mirror still shows
        // Cook's figure.
        jobs->set_list_index(2);
        QCOMPARE(jobs->list_index(), 1);
        QCOMPARE(editor.requirement_mirror_text(0, 1), QStringLiteral("2"));
        // Ben's removal stays in memory and all four Monday rows remain.
        QCOMPARE(booked_periods(1, 2), 0);
        QCOMPARE(monday_bookings(), 4);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_location_change_saves_and_keeps_the_job_description_list() {
        test_environment env;
        test::add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        // With use_required_shifts set to -1, saving a day updates the required shifts' fulfilled
        // counts.
        update_user_preference(QStringLiteral("use_required_shifts"), -1);
        roster_frm& editor = open_editor();
        // A required shift of the first location that Ben's booking fulfils once saved.
        int first = 0;
        // first stays 0 until a booked period is found, because periods start at 1. first and last
        // end as the earliest and latest periods of Ben's Monday booking.
        int last = 0;
        for (int p = 1; p <= current_week().periods.per_day; ++p)
            if (current_week().data.days[1].cells(p, position_of(1, 2)).location_id != 0) {
                first = first == 0 ? p : first;
                last = p;
            }
        QVERIFY(first > 0);
        // The required shift at location 1 spans exactly Ben's booked periods, so his saved
        // booking can fulfil it.
        test::run(
            QStringLiteral("INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id, "
                           "schedule_sequence_nr, required_staff_count, start_period, start_time24hr, "
                           "end_period, end_time24hr) VALUES ('2026-12-07 00:00:00', 1, 0, 0, 1, 1, %1, "
                           "'10.00', %2, '15.00')")
                .arg(first)
                .arg(last));
        frt_combo* jobs = combo(editor, "ClassJobDescriptionCombo");
        frt_combo* locations = combo(editor, "LocationCombo");
        // The job description list is kept to compare it after the location change.
        const QStringList job_list{jobs->itemText(0), jobs->itemText(1), jobs->itemText(2)};
        // Only the Monday's cooks are wanted at the new location: drop Dev's evening.
        unbook(1, 4);
        QCOMPARE(locations->itemText(0), QStringLiteral("Arcade Cafe"));
        // Item 0 is Arcade Cafe. Choosing it saves Dev's removal for location 1 before the cafe's
        // day is read.
        locations->set_list_index(0);

        // Dev's row is gone and Ben's row stays. The required shift at location 1 then counts one
        // fulfilled member of staff, as checked next.
        QVERIFY(bookings_of(4, "2026-12-07").isEmpty());
        QCOMPARE(bookings_of(2, "2026-12-07").size(), 1);
        // The required shift was counted for the location the day was shown for.
        QCOMPARE(test::count(QStringLiteral("SELECT fulfilled_staff_count FROM required_shift")), 1);
        // saved_location_id holds 2 after the change.
        QCOMPARE(editor.saved_location_id, 2);
        QCOMPARE(jobs->list_index(), 0);
        // The job description list keeps its entries, and the selection returns to item 0.
        QCOMPARE((QStringList{jobs->itemText(0), jobs->itemText(1), jobs->itemText(2)}), job_list);
        // Nobody is booked at the cafe on Monday. Colouring goes back to location: the menu item
        // is unchecked, the preference holds 0 and colour_by_location holds -1.
        QCOMPARE(current_week().data.days[1].employee_count, 0); // nobody works at the cafe
        QVERIFY(!editor.menu_item(QStringLiteral("View_Bookings_by_Job_Description_Colour"))->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("view_bookings_by_job_description")), 0);
        QCOMPARE(current_week().data.colour_by_location, -1);
        QCOMPARE(label(editor, "Label8"),
                 QStringLiteral("Currently viewing bookings for 'Arcade Cafe'. Workforce "
                                "Requirements by 'Job Description'"));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failed_save_on_a_location_change_goes_back() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        frt_combo* locations = combo(editor, "LocationCombo");
        // Dev's removal is the change whose save will fail.
        unbook(1, 4);
        refuse_bookings();
        env.boxes().expect(QStringLiteral("Error: LocationCombo_Click: "));
        // The save fails with the LocationCombo_Click error box. The combo goes back to the entry
        // with item data 1, and Monday keeps its four employees with Dev still unbooked in memory.
        locations->set_list_index(0);
        QCOMPARE(locations->item_data(locations->list_index()), 1);
        QCOMPARE(current_week().data.days[1].employee_count, 4);
        QCOMPARE(booked_periods(1, 4), 0);
        QCOMPARE(monday_bookings(), 4);
        CORVANE_VERIFY_BOXES(env);
    }

    void the_booking_type_warns_saves_and_rebuilds_the_list() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        frt_combo* jobs = combo(editor, "ClassJobDescriptionCombo");
        // Cook is picked first so that Ben is on the cooks' Monday and a job description change
        // has already happened.
        jobs->set_list_index(1); // Cook; the next job-description change would save
        unbook(1, 2);
        // Choosing the Class / Job Description booking type shows this warning, with the
        // exclamation style and an OK button.
        env.boxes().expect(QStringLiteral(
            "You have selected to view 'Required Staff Levels' by 'Class / Job "
            "Description'\r\n\r\nAutomatic Rostering can be performed at either 'Job Description' "
            "or 'Class/Job Description' levels.\r\n\r\nJob Description Level :- Corvane will select "
            "the most appropriate Staff member of 'any' Class.\r\n\r\nClass/Job Description :- "
            "Corvane will select only select Employees of the Class/Job Description for which you "
            "have entered Required Staff Levels."));
        // Item 1 of the booking type combo is stored as the "View Bookings By" preference. Ben's
        // removal is saved, and the job description list is rebuilt with class entries.
        combo(editor, "AllJDAllClassJDCombo")->set_list_index(1);
        QCOMPARE(env.boxes().shown().first().style, mb_exclamation | mb_ok_only);
        QCOMPARE(get_user_preference(QStringLiteral("View Bookings By")), 1);
        QVERIFY(bookings_of(2, "2026-12-07").isEmpty());
        // The rebuilt list has three entries: the "All" entry at 0, which is selected, and
        // "FT/Cook" at 1.
        QCOMPARE(jobs->list_index(), 0);
        QCOMPARE(jobs->list_count(), 3);
        QCOMPARE(jobs->itemText(0), QStringLiteral("All Class / Job Descriptions"));
        QCOMPARE(jobs->itemText(1), QStringLiteral("FT/Cook"));
        QCOMPARE(editor.requirement_mirror_text(1, 0), QStringLiteral("1"));
        QCOMPARE(get_user_preference(QStringLiteral("view_bookings_by_job_description")), 0);
        QCOMPARE(current_week().data.days[1].employee_count, 3);

        // After a booking-type change the first job-description change saves first too.
        unbook(1, 1);
        // After the booking type change, the next job description change saves Ava's removal as
        // well.
        jobs->set_list_index(2);
        QVERIFY(bookings_of(1, "2026-12-07").isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    void undo_rereads_the_day_as_last_saved() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        QAction* undo = editor.menu_item(QStringLiteral("Undo"));
        unbook(1, 1);
        // The toolbar saves without moving.
        QAction* save = editor.toolbar_corvane_standard->findChild<QAction*>(QStringLiteral("save"));
        // findChild finds only actions that are children of the toolbar. The loop also covers
        // actions added to it with another parent.
        if (!save)
            for (QAction* action : editor.toolbar_corvane_standard->actions())
                if (action->objectName() == u"save")
                    save = action;
        QVERIFY(save);
        // The toolbar save writes Ava's removal but stays on Monday. Memory still holds all four
        // employees.
        save->trigger();
        QVERIFY(bookings_of(1, "2026-12-07").isEmpty());
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(current_week().data.days[1].employee_count, 4);

        // Cara's removal is left unsaved before Undo.
        unbook(1, 3);
        // Undo is enabled by hand, since unbook only changes memory.
        undo->setEnabled(true);
        // Undo reads Monday again as last saved. Cara's unsaved removal is lost, Ava's saved one
        // stays, and Undo ends disabled.
        undo->trigger();
        QCOMPARE(bookings_of(3, "2026-12-07").size(), 1);
        QVERIFY(booked_periods(1, 3) > 0); // the unsaved change is gone
        QCOMPARE(position_of(1, 1), 0);    // the saved one stays
        QVERIFY(!undo->isEnabled());
        CORVANE_VERIFY_BOXES(env);
    }

    void a_save_leaves_nothing_to_undo() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        QAction* undo = editor.menu_item(QStringLiteral("Undo"));
        // Undo is enabled first so that the save can be seen to disable it.
        undo->setEnabled(true);
        unbook(1, 1);
        // The save tells the week, and the editor's Undo item follows.
        save_roster_day(1, 1, 0, 0);
        // The save was called directly, not from the editor, yet it wrote Ava's removal and
        // disabled the editor's Undo item.
        QVERIFY(bookings_of(1, "2026-12-07").isEmpty());
        QVERIFY(!undo->isEnabled());
        CORVANE_VERIFY_BOXES(env);
    }

    void the_toolbar_saves_only_in_the_editing_views() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        unbook(1, 1);
        // View 103 is not one of the editing views.
        current_week().data.booking_view_mode = 103;
        // Here the toolbar save writes nothing, though the week buttons do save in this view.
        editor.toolbar_corvane_standard_ButtonClick(QStringLiteral("save"));
        QCOMPARE(monday_bookings(), 4);
        CORVANE_VERIFY_BOXES(env);
    }

    void set_public_holiday_saves_changes_and_rereads() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        unbook(1, 1);
        bool shown = false;
        // While the public holidays window is open, a holiday is added on Monday 7 December.
        answer_public_holidays(&shown, [] {
            test::run(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES ('Feast', "
                                     "'2026-12-07 00:00:00')"));
        });
        // The menu command saves Ava's removal, opens the window, and reads Monday again after it
        // closes.
        editor.menu_item(QStringLiteral("mnuOption_RosterSetPublicHoliday"))->trigger();
        QVERIFY(shown);
        // The save before the re-read leaves three Monday rows. Ava stays unbooked, and the
        // holiday box Check1 shows Monday's new holiday.
        QCOMPARE(monday_bookings(), 3);
        QCOMPARE(booked_periods(1, 1), 0);
        QVERIFY(control<QCheckBox>(editor, QStringLiteral("Check1"))->isChecked());
        CORVANE_VERIFY_BOXES(env);
    }

    // right is written to AddRemovePublicHoliday and answer is the button given to the question
    // box. The last row, with right set to 0, expects no box at all.
    void the_public_holiday_box_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("window_shown");
        QTest::newRow("yes opens the holidays and re-reads") << -1 << int(mb_yes) << true;
        QTest::newRow("no changes nothing") << -1 << int(mb_no) << false;
        QTest::newRow("cancel changes nothing") << -1 << int(mb_cancel) << false;
        QTest::newRow("without the right nothing happens") << 0 << 0 << false;
    }
    void the_public_holiday_box() {
        QFETCH(int, right);
        QFETCH(int, answer);
        QFETCH(bool, window_shown);
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        // With the right at 0, a click on the box asks nothing and opens nothing.
        current_week().data.AddRemovePublicHoliday = right;
        auto* box = control<QCheckBox>(editor, QStringLiteral("Check1"));
        unbook(1, 1);
        // The question box is expected only when the right is non-zero.
        if (right != 0)
            env.boxes().expect(QStringLiteral("Do you want to create a Public Holiday for this day?"),
                               answer);
        bool shown = false;
        answer_public_holidays(&shown, [] {
            test::run(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES ('Feast', "
                                     "'2026-12-07 00:00:00')"));
        });
        // The press and the release are sent apart, unlike a single click, because a checked box
        // reacts to the press alone, as shown at the end.
        QTest::mousePress(box, Qt::LeftButton);
        QTest::mouseRelease(box, Qt::LeftButton);
        // Lets the zero-delay timer fire when no modal loop has run it. It then finds no window,
        // and shown stays false.
        QCoreApplication::processEvents();
        QCOMPARE(shown, window_shown);
        // Only Yes checks the box. It also saves Ava's removal before the re-read, leaving 3
        // Monday rows instead of 4.
        QCOMPARE(box->isChecked(), window_shown);
        QCOMPARE(booked_periods(1, 1), 0);                 // the change stays
        QCOMPARE(monday_bookings(), window_shown ? 3 : 4); // saved before the re-read
        // The question offers Yes, No and Cancel.
        if (right != 0)
            QCOMPARE(env.boxes().shown().first().style & mb_buttons_mask, int(mb_yes_no_cancel));
        // A checked box only unchecks on a press, until the day is drawn again.
        if (window_shown) {
            // Pressing a checked box unchecks it at once, while the day in memory still holds the
            // public holiday.
            QTest::mousePress(box, Qt::LeftButton);
            QVERIFY(!box->isChecked());
            QCOMPARE(current_week().data.days[1].public_holiday != 0, true);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    void commands_wait_while_busy() {
        test_environment env;
        roster_frm& editor = test::open_editor_on_organisation();
        unbook(1, 1);
        {
            // While the busy_guard lives, the day button, next week, Undo and both combos are
            // ignored.
            const busy_guard busy;
            QTest::mouseClick(day_button(editor, 1), Qt::LeftButton);
            QTest::mouseClick(control<QAbstractButton>(editor, QStringLiteral("SSCommand3")), Qt::LeftButton);
            editor.menu_item(QStringLiteral("Undo"))->trigger();
            combo(editor, "LocationCombo")->set_list_index(0);
            combo(editor, "ClassJobDescriptionCombo")->set_list_index(1);
        }
        // Nothing moved and nothing was saved: still Monday of the same week, Ava unbooked in
        // memory and four Monday rows.
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 7));
        QCOMPARE(booked_periods(1, 1), 0);
        QCOMPARE(monday_bookings(), 4);
        // The location combo is back on item data 1, and the job description combo is back on item
        // 0.
        QCOMPARE(combo(editor, "LocationCombo")->item_data(combo(editor, "LocationCombo")->list_index()), 1);
        QCOMPARE(combo(editor, "ClassJobDescriptionCombo")->list_index(), 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_roster_navigation)

} // namespace
} // namespace test_roster_navigation_file

#include "test_roster_navigation.moc"
