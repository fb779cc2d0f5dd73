// Commands of the week editor that write to the file and then read the week (or the shown day)
// again, run while the planner has drawn an hour on the shown day and not saved it. Each ends with
// the editor showing what the file holds: no "Run-time error" box, no question about another
// planner when nobody else wrote, and nothing the command removed or replaced written back when the
// planner leaves the day. The commands that overwrite or delete the day's bookings drop the drawn
// hour with them; those that save first keep it. While another day also holds unsaved changes, a
// command that reads the whole week again refuses in plain words before it writes anything, and
// before it asks anything, or opens a window, unless it asked first already (the requirement
// deletion).
#include "app/preferences.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "roster/auto/autoroster_confirmation.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/dialogs/copy_roster_data_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_changes.h"
#include "support/attendance_fixture.h"
#include "support/calendar_answers.h"
#include "support/editor_fixture.h"
#include "support/editor_gestures.h"
#include "support/editor_session.h"
#include "support/editor_snapshot.h"
#include "support/saved_week_lock.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/unsaved_edits.h"
#include "widgets/grid_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_week_read_again_after_writing_file {
namespace {

constexpr int ava = 1;
constexpr int cara = 3;

enum class command {
    delete_day,
    delete_week,
    copy_week,
    copy_week_extended,
    half_hour,
    remove_employee,
    delete_requirements,
    optimise,
    // Commands that read the week again after saving the shown day, tried with another day unsaved.
    automatic_week,
    total_labor_cost,
    payroll_export,
    quickbooks_export,
    undo
};

enum class view { scheduled, attendance };

const char* view_name(view v) {
    return v == view::scheduled ? "scheduled" : "attendance";
}

// The week the copies copy from: Monday 30 November holds one booking of Ben's.
const QDate source_week = QDate(2026, 11, 30);

// Monday's bookings in the file, "employee actual start-finish", in a stable order.
QStringList monday_in_file() {
    return column_texts(QStringLiteral(
        "SELECT Employee_Id || ' ' || Actual || ' ' || substr(start_datetime, 12, 5) || '-' ||"
        " substr(finish_datetime, 12, 5) FROM Roster_Booking WHERE \"Date\" = '2026-12-07 00:00:00'"
        " ORDER BY Employee_Id, Actual, start_datetime"));
}

// Everything the commands could write: every booking, requirement row and required shift, and the
// length of the scheduling period.
QStringList file_contents() {
    return saved_week::bookings_and_shifts_in_file()
           << QStringLiteral("periods %1").arg(get_user_preference(QStringLiteral("roster_period_count")));
}

// The shown day's employees and their cells as memory holds them (shown_day_in_memory without its
// flags and tally).
QStringList shown_employees_and_cells() {
    QStringList held = shown_day_in_memory();
    held.removeFirst();
    held.removeLast();
    return held;
}

// The shown day in memory and on the screen equal those of the day read afresh from the file.
void verify_the_day_shows_the_file(roster_frm& editor) {
    QVERIFY(!day_has_unsaved_changes(current_week().current_day()));
    const QStringList held = shown_employees_and_cells();
    const QStringList shown = saved_week::day_on_screen(editor);
    const int day = current_week().current_day();
    initialise_day(day);
    load_roster_day(day, get_current_location_id(), editor.is_class_job_description_mode(),
                    get_current_class_id(0), get_current_job_description_id());
    editor.display_roster_day(day, current_week().periods.split_parameter_grid);
    QCOMPARE(held, shown_employees_and_cells());
    QCOMPARE(shown, saved_week::day_on_screen(editor));
}

// Books Cara's row of the shown day from 18:00 to 19:00 with the mouse, and leaves it unsaved.
void draw_an_hour_for_cara(test_environment& env, roster_frm& editor) {
    draw_an_hour(env, editor, cara, 18);
    QCOMPARE(cells_of(cara).mid(18 * 4, 4), QStringLiteral("1111"));
}

// Answers the calendar with the source week and then the copy options with the bookings ticked,
// whichever of them shows, in whatever window's loop the command waits.
class week_copy_answers : public QObject {
public:
    explicit week_copy_answers(bool with_options) : options_answered_(!with_options) {
        connect(&timer_, &QTimer::timeout, this, [this] { answer_what_shows(); });
        timer_.start(1);
    }
    bool all_answered() const { return calendar_answered_ && options_answered_; }

private:
    void answer_what_shows() {
        if (!calendar_answered_)
            if (calendar_frm* calendar = shown_dialog<calendar_frm>()) {
                calendar_answered_ = true;
                answer_open_calendar(*calendar, source_week);
                return;
            }
        if (!options_answered_)
            if (copy_roster_data_frm* options = shown_dialog<copy_roster_data_frm>()) {
                options_answered_ = true;
                options->findChild<QCheckBox*>(QStringLiteral("roster_bookings_checkbox"))->setChecked(true);
                QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("okay_button")),
                                  Qt::LeftButton);
            }
    }
    QTimer timer_;
    bool calendar_answered_ = false;
    bool options_answered_;
};

// Closes every modal window that opens while it lives, noting its class: a command that refuses
// before it asks anything opens none.
class modal_windows_closed : public QObject {
public:
    modal_windows_closed() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened_ << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        timer_.start(1);
    }
    QStringList opened() const { return opened_; }

private:
    QTimer timer_;
    QStringList opened_;
};

// The automatic week's confirmation answered by keeping the week's bookings, with the method of the
// workforce requirements, while it lives.
class automatic_week_by_requirements {
public:
    automatic_week_by_requirements() : previous_(set_autoroster_confirmation_window(&keep_by_requirements)) {}
    ~automatic_week_by_requirements() { set_autoroster_confirmation_window(previous_); }
    automatic_week_by_requirements(const automatic_week_by_requirements&) = delete;
    automatic_week_by_requirements& operator=(const automatic_week_by_requirements&) = delete;

private:
    static dialog_answer keep_by_requirements() {
        apply_automatic_scheduling_method(2);
        return dialog_answer::retain_existing_bookings;
    }
    autoroster_confirmation_window previous_;
};

// The confirmation each command asks before it writes, answered Yes (OK for the half-hour switch);
// empty for those that ask none.
QString confirmation(command c) {
    switch (c) {
    case command::delete_day:
        return QStringLiteral("Are you sure that you wan to delete all Roster bookings for the current day?");
    case command::delete_week:
        return QStringLiteral(
            "Are you sure that you wan to delete all Roster bookings for the current week?");
    case command::copy_week:
    case command::copy_week_extended:
        return QStringLiteral("Warning ! Copying Corvane to this week will overwrite all bookings for this "
                              "week (over all Locations).\r\n\r\nAre you sure you want to copy Corvane from "
                              "another week?");
    case command::half_hour:
        return QStringLiteral("WARNING: Changing between Half Hour and Quarter Hour scheduling will take a "
                              "few minutes.\r\nAre you sure you want to change the scheduling period?");
    case command::delete_requirements:
        return QStringLiteral(
            "Are you sure that you wan to delete all Workforce Requirements for the current "
            "week, for the current Location and Job Description?");
    default:
        return QString();
    }
}

const char* menu_item(command c) {
    switch (c) {
    case command::delete_day:
        return "Delete_Bookings_for_Current_Day";
    case command::delete_week:
        return "Delete_Bookings_for_Current_Week";
    case command::copy_week:
        return "Copy_Roster_From_Week_To_Current_Week";
    case command::copy_week_extended:
        return "mnuOption_EditCopyRosterExtededFromWeek";
    case command::half_hour:
        return "Roster_By_Half_Hour";
    case command::remove_employee:
        return "mnuOption_RemoveEmployeeFromDay";
    case command::delete_requirements:
        return "mnuOption_delete_wrkfce_reqs_current_wk";
    case command::optimise:
        return "mnuOption_Optimise_Roster";
    case command::automatic_week:
        return "mnuOption_AutomaticallyGenerateRoster";
    case command::total_labor_cost:
        return "Show_Total_Wages";
    case command::payroll_export:
        return "create_attache_t5_file";
    case command::quickbooks_export:
        return "mnuOption_ExportTADataToQuickbooks";
    case command::undo:
        return "Undo";
    }
    return "";
}

// Monday in the file before any command, with the attendance rows of the attendance fixture.
const QStringList monday_before = {"1 0 09:00-13:00", "1 1 10:00-14:00", "2 0 10:00-15:00", "3 0 12:00-16:00",
                                   "3 1 12:30-14:00", "3 1 14:30-16:30", "4 0 17:00-21:00"};

QStringList with(QStringList rows, const QStringList& added) {
    rows << added;
    rows.sort();
    return rows;
}

class test_roster_week_read_again_after_writing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { session_.start(); }
    void cleanup() { session_.end(); }

    void the_editor_shows_the_file_after_the_command_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("shown_view");
        QTest::addColumn<bool>("cara_retained");
        QTest::addColumn<QStringList>("monday_after"); // Monday in the file once the command has run
        for (view v : {view::scheduled, view::attendance}) {
            const bool attendance = v == view::attendance;
            const char* in = view_name(v);
            const QString drawn =
                attendance ? QStringLiteral("3 1 18:00-19:00") : QStringLiteral("3 0 18:00-19:00");
            // The deletes take the Waiters' bookings of the day, planned and attended, at the location;
            // the drawn hour goes with the day's unsaved changes.
            const QStringList without_waiters = {"1 1 10:00-14:00", "2 0 10:00-15:00", "4 0 17:00-21:00"};
            QTest::addRow("Delete Roster Bookings for Current Day, %s: the drawn hour deleted with the day",
                          in)
                << int(command::delete_day) << int(v) << false << without_waiters;
            // Cara's rows are kept by the deletion; the drawn hour on her row is dropped all the same.
            QTest::addRow("Delete Roster Bookings for Current Day, %s, Cara retained: her kept row's drawn "
                          "hour dropped",
                          in)
                << int(command::delete_day) << int(v) << true
                << QStringList{"1 1 10:00-14:00", "2 0 10:00-15:00", "3 0 12:00-16:00",
                               "3 1 12:30-14:00", "3 1 14:30-16:30", "4 0 17:00-21:00"};
            QTest::addRow("Delete Roster Bookings for Current Week, %s: the drawn hour deleted with the week",
                          in)
                << int(command::delete_week) << int(v) << false << without_waiters;
            // The copies replace the day's planned bookings by the source's; attended rows stay.
            const QStringList copied = {"1 1 10:00-14:00", "2 0 08:00-12:00", "3 1 12:30-14:00",
                                        "3 1 14:30-16:30"};
            QTest::addRow("Roster from week, %s: the drawn hour overwritten with the week", in)
                << int(command::copy_week) << int(v) << false << copied;
            QTest::addRow("Roster (extended options) from week, %s: the drawn hour overwritten with the week",
                          in)
                << int(command::copy_week_extended) << int(v) << false << copied;
            // Ava's 09:15 start moves to 09:30; the drawn quarter hours are dropped with the old grid.
            QTest::addRow("Half-hour scheduling, %s: the drawn hour dropped with the quarter-hour grid", in)
                << int(command::half_hour) << int(v) << false
                << QStringList{"1 0 09:30-13:00", "1 1 10:00-14:00", "2 0 10:00-15:00", "3 0 12:00-16:00",
                               "3 1 12:30-14:00", "3 1 14:30-16:30", "4 0 17:00-21:00"};
            // Saved first: the drawn hour stays; Ava's rows of the view's kind go.
            QStringList ava_removed = with(monday_before, {drawn});
            ava_removed.removeAll(attendance ? QStringLiteral("1 1 10:00-14:00")
                                             : QStringLiteral("1 0 09:00-13:00"));
            QTest::addRow("Remove Employee From Day, Ava, %s: saved first, the drawn hour kept", in)
                << int(command::remove_employee) << int(v) << false << ava_removed;
            QTest::addRow(
                "Delete Workforce Requirements for Current Week, %s: saved first, the drawn hour kept", in)
                << int(command::delete_requirements) << int(v) << false << with(monday_before, {drawn});
        }
        // Saved first; Cara's shift grows back to 11:00 for the Waiters asked for there.
        QStringList optimised = with(monday_before, {"3 0 18:00-19:00"});
        optimised.replace(optimised.indexOf(QStringLiteral("3 0 12:00-16:00")),
                          QStringLiteral("3 0 11:00-16:00"));
        optimised.sort();
        QTest::addRow("Optimise Roster, scheduled: saved first, the drawn hour kept")
            << int(command::optimise) << int(view::scheduled) << false << optimised;
    }
    void the_editor_shows_the_file_after_the_command() {
        QFETCH(int, which);
        QFETCH(int, shown_view);
        QFETCH(bool, cara_retained);
        QFETCH(QStringList, monday_after);
        const command c = command(which);
        test_environment env(database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm& editor = open_on_mondays_waiters(env, c, view(shown_view), cara_retained);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().data.booking_view_mode,
                 view(shown_view) == view::attendance ? booking_view_actual : booking_view_scheduled);
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(monday_in_file(), c == command::half_hour
                                       ? with(monday_before.mid(1), {QStringLiteral("1 0 09:15-13:00")})
                                       : monday_before);
        draw_an_hour_for_cara(env, editor);

        run_answering_yes(env, editor, c);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(env.boxes().texts().filter(QStringLiteral("Run-time error")).isEmpty());
        QVERIFY(env.boxes().texts().filter(QStringLiteral("nother planner")).isEmpty());
        QCOMPARE(monday_in_file(), monday_after);
        QVERIFY(days_with_unsaved_changes().isEmpty());
        verify_the_day_shows_the_file(editor);
        const QStringList after_command = file_contents();

        // Tuesday and back: nothing is asked, and nothing of what the command removed or replaced is
        // written back.
        click_day_button(editor, 2);
        click_day_button(editor, 1);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(env.boxes().texts().filter(QStringLiteral("nother planner")).isEmpty());
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(file_contents(), after_command);
        verify_the_day_shows_the_file(editor);
    }

    void a_busy_file_at_the_read_back_says_what_was_written_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("monday_after");
        const QString deleted = QStringLiteral("The bookings have been deleted");
        const QStringList without_waiters = {"1 1 10:00-14:00", "2 0 10:00-15:00", "4 0 17:00-21:00"};
        QTest::newRow("Delete Roster Bookings for Current Day")
            << int(command::delete_day) << deleted << without_waiters;
        QTest::newRow("Delete Roster Bookings for Current Week")
            << int(command::delete_week) << deleted << without_waiters;
        QTest::newRow("Roster from week")
            << int(command::copy_week) << QStringLiteral("The bookings have been copied")
            << QStringList{"1 1 10:00-14:00", "2 0 08:00-12:00", "3 1 12:30-14:00", "3 1 14:30-16:30"};
    }
    // Another planner shuts the file, readers too, once the command has written and before it reads
    // the shown day back: the box says what reached the file, the day is shown empty and read when
    // next shown, and nothing of what the command removed or replaced comes back.
    void a_busy_file_at_the_read_back_says_what_was_written() {
        QFETCH(int, which);
        QFETCH(QString, written);
        QFETCH(QStringList, monday_after);
        const command c = command(which);
        test_environment env(database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        roster_frm& editor = open_on_mondays_waiters(env, c, view::scheduled, false);
        CORVANE_VERIFY_BOXES(env);
        draw_an_hour_for_cara(env, editor);

        const short_lock_wait short_wait;
        second_connection planner_b(env);
        exclusive_lock lock(planner_b);
        env.boxes().expect(confirmation(c), mb_yes);
        env.boxes().expect(database_busy_text(
            written + QStringLiteral(", but the day could not be read back to be shown yet. Choose a day to "
                                     "see it.")));
        {
            std::optional<week_copy_answers> answers;
            if (c == command::copy_week)
                answers.emplace(false);
            const saved_week::lock_at_the_day_read_back hook(lock, QStringLiteral("2026-12-07 00:00:00"));
            trigger(editor, menu_item(c));
            if (answers)
                QVERIFY(answers->all_answered());
        }
        QVERIFY2(lock.held(), "the lock was never taken");
        lock.release();
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(monday_in_file(), monday_after);
        QVERIFY(days_with_unsaved_changes().isEmpty());
        QCOMPARE(saved_week::day_on_screen(editor), QStringList());
        const QStringList after_command = file_contents();

        click_day_button(editor, 2);
        click_day_button(editor, 1);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(file_contents(), after_command);
        verify_the_day_shows_the_file(editor);
    }

    void another_unsaved_day_stops_the_command_before_it_writes_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("shown_view");
        const auto row = [](const char* name, command c, view v = view::scheduled) {
            QTest::newRow(name) << int(c) << int(v);
        };
        row("Delete Roster Bookings for Current Day", command::delete_day);
        row("Delete Roster Bookings for Current Week", command::delete_week);
        row("Roster from week", command::copy_week);
        row("Roster (extended options) from week", command::copy_week_extended);
        row("Half-hour scheduling", command::half_hour);
        row("Remove Employee From Day", command::remove_employee);
        row("Remove Employee From Day, attendance", command::remove_employee, view::attendance);
        row("Auto Create Roster by Workforce Requirements", command::automatic_week);
        row("Total Labor Cost", command::total_labor_cost);
        row("Export to the payroll file", command::payroll_export);
        row("Export to Quickbooks, attendance", command::quickbooks_export, view::attendance);
        row("Undo after Auto Assign Breaks", command::undo);
        row("Delete Workforce Requirements (control)", command::delete_requirements);
        row("Optimise Roster (control)", command::optimise);
    }
    // Monday shown with the drawn hour, and Tuesday in memory with Cara's shift taken off: the
    // command says so in plain words and does nothing; both days keep their changes until the
    // planner leaves them, when each is saved.
    void another_unsaved_day_stops_the_command_before_it_writes() {
        QFETCH(int, which);
        QFETCH(int, shown_view);
        const command c = command(which);
        const bool attendance = view(shown_view) == view::attendance;
        test_environment env(database_kind::empty, QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        const automatic_week_by_requirements retained_week;
        roster_frm& editor = open_on_mondays_waiters(env, c, view(shown_view), false);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(current_week().current_day(), 1);
        draw_an_hour_for_cara(env, editor);
        unbook_on_a_day_not_shown(cara, 2);
        // Undo is offered once the breaks have been marked.
        if (c == command::undo) {
            trigger(editor, "mnuOption_AutoAssignBreaks");
            QVERIFY(editor.menu_item(QStringLiteral("Undo"))->isEnabled());
        }
        QCOMPARE(days_with_unsaved_changes(), (QList<int>{1, 2}));
        const QStringList before = file_contents();
        const QStringList monday_at_start = monday_in_file();
        const QStringList monday_held = shown_employees_and_cells();
        const qsizetype top_level_before = QApplication::topLevelWidgets().size();

        // The requirement deletion asks first and refuses at its save.
        if (c == command::delete_requirements)
            env.boxes().expect(confirmation(c), mb_yes);
        env.boxes().expect(QStringLiteral(
            "Your changes to Tuesday have not been saved yet, and reading the week again would drop them, so "
            "nothing has been done. They are kept. Show Tuesday and save (Save on the toolbar, or leave the "
            "day), then try again."));
        editor.popup_employee_id = ava;
        {
            const modal_windows_closed windows;
            trigger(editor, menu_item(c));
            QCOMPARE(windows.opened(), QStringList());
        }
        QVERIFY(QApplication::topLevelWidgets().size() == top_level_before);
        CORVANE_VERIFY_BOXES(env);
        QCOMPARE(env.boxes().texts().size(), c == command::delete_requirements ? 3 : 2);
        QCOMPARE(file_contents(), before);
        QCOMPARE(days_with_unsaved_changes(), (QList<int>{1, 2}));
        QCOMPARE(shown_employees_and_cells(), monday_held);
        QCOMPARE(current_week().periods.per_day, 96);

        // Tuesday and back saves both days as the planner left them, asking nothing.
        click_day_button(editor, 2);
        click_day_button(editor, 1);
        CORVANE_VERIFY_BOXES(env);
        QVERIFY(days_with_unsaved_changes().isEmpty());
        QCOMPARE(monday_in_file(), with(monday_at_start, {attendance ? QStringLiteral("3 1 18:00-19:00")
                                                                     : QStringLiteral("3 0 18:00-19:00")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 3"
                                      " AND \"Date\" = '2026-12-08 00:00:00' AND Actual = %1")
                           .arg(attendance ? 1 : 0)),
                 0);
        verify_the_day_shows_the_file(editor);
    }

private:
    // The attendance fixture with Cara's Tuesday shift and Ben's booking of the source week; the
    // editor on Monday with the Waiters shown, in the view asked for; what the command needs.
    roster_frm& open_on_mondays_waiters(test_environment& env, command c, view v, bool cara_retained) {
        add_attendance_organisation();
        run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
            "(3, '2026-12-08 00:00:00', 1, 1, 0, 0, '12:00', '16:00', '2026-12-08 12:00:00', "
            "'2026-12-08 16:00:00'), "
            "(3, '2026-12-08 00:00:00', 1, 1, 1, 0, '12:00', '16:00', '2026-12-08 12:00:00', "
            "'2026-12-08 16:00:00'), "
            "(2, '2026-11-30 00:00:00', 1, 2, 0, 0, '08:00', '12:00', '2026-11-30 08:00:00', "
            "'2026-11-30 12:00:00')"));
        if (cara_retained)
            run(QStringLiteral(
                "UPDATE Employee SET Retain_Bookings_On_Auto_Roster = 1 WHERE Employee_Id = 3"));
        if (c == command::half_hour)
            run(QStringLiteral("UPDATE Roster_Booking SET start_time = '09:15', start_datetime = "
                               "'2026-12-07 09:15:00' WHERE Employee_Id = 1 AND Actual = 0"));
        if (c == command::optimise) {
            // No Waiters asked for at 09:45-10:15, two at 11:00-12:00, where Cara's shift can grow.
            run(QStringLiteral("UPDATE Parameter SET Period_40 = 0, Period_41 = 0"));
            require_waiters(saved_week::column_of(11) + 1, saved_week::column_of(12), 2);
            limit_the_class_hours();
            for (int id = 1; id <= 4; ++id)
                db::execute(QStringLiteral(
                                "INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                                " use_date, \"date\") VALUES (:id, 1, 1, 96, 0, '2005-01-01 00:00:00')"),
                            {{QStringLiteral(":id"), id}});
        }
        update_user_preference(QStringLiteral("Last_Location"), 1);
        write_attendance_configuration(env);
        roster_frm& editor = open_editor_window();
        current_week().data.RemoveEmployeeFromRosterDay = -1;
        pick_job_description(editor, QStringLiteral("Waiter"));
        if (v == view::attendance)
            trigger(editor, "mnuOption_ViewActualAttendance");
        return editor;
    }

    // Runs the command with its questions answered Yes (OK for the half-hour switch) and the copies'
    // source week picked.
    static void run_answering_yes(test_environment& env, roster_frm& editor, command c) {
        if (!confirmation(c).isEmpty())
            env.boxes().expect(confirmation(c), c == command::half_hour ? mb_ok : mb_yes);
        editor.popup_employee_id = ava;
        std::optional<week_copy_answers> answers;
        if (c == command::copy_week || c == command::copy_week_extended)
            answers.emplace(c == command::copy_week_extended);
        trigger(editor, menu_item(c));
        if (answers)
            QVERIFY(answers->all_answered());
    }

    editor_session_keeping_folders session_;
};

CORVANE_TEST_MAIN(test_roster_week_read_again_after_writing)

} // namespace
} // namespace test_roster_week_read_again_after_writing_file

#include "test_roster_week_read_again_after_writing.moc"
