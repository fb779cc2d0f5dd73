/*
 * Qt Test cases that drive the roster editor's employee commands (remove, swap, start-day change,
 * add row, edit details, leave diary, column options, required-shift import, defined shifts and
 * printer choice) through its menu items and mouse clicks. Each test builds a test_environment on
 * an empty database with the clock at Monday morning, seeds the picker organisation with
 * set_up_day, opens the editor with open_editor, then checks Roster_Booking rows with rows_of and
 * the expected message boxes with CORVANE_VERIFY_BOXES. Windows that a command opens are answered
 * by zero-delay timers queued before the command runs, so the answer fires while that window is
 * up. init and cleanup bracket every test with an editor session and undo registrations and the
 * global connection, so no state carries into the next test.
 */
#include "app/app_windows.h"
#include "app/database_session.h"
#include "data/employee_record.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "maintenance/edit_employee_frm.h"
#include "roster/model/roster_wages.h"
#include "app/preferences.h"
#include "app/session_operator.h"
#include "reports/report_control.h"
#include "roster/dialogs/roster_select_employees_frm.h"
#include "roster/editor/roster_employee_commands.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_week.h"
#include "dialogs/generic_select_frm.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "support/editor_session.h"
#include "support/picker_fixture.h"
#include "support/shown_dialog.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_employee_commands_file {
namespace {

// Name the swap window is registered under; cleanup unregisters it so one test's registration
// cannot enable the swap item in the next.
const QString swap_window = QStringLiteral("swap_employees_frm");

// Monday 7 December 2026 at the first location: Sam O'Neil (1) planned at both locations and
// attended at the second at other times; Alex Reed (2) planned and attended; Alex Reed (3) planned.
void add_day_bookings() {
    // Passed to add_picker_booking as an ISO date; rows_of matches the same day as '2026-12-07
    // 00:00:00'.
    const QString monday = QStringLiteral("2026-12-07");
    test::add_picker_booking(1, monday, 1, 1, false, QStringLiteral("09:00"), QStringLiteral("13:00"));
    // Second planned row of employee 1, so rows_of(1, false) starts at 2; an expected planned
    // count of 2 therefore means nothing was removed.
    test::add_picker_booking(1, monday, 2, 1, false, QStringLiteral("14:00"), QStringLiteral("16:00"));
    // The only attended row of employee 1, at location 2; rows_of counts every location, so the
    // attendance view's remove is seen as this row going.
    test::add_picker_booking(1, monday, 2, 1, true, QStringLiteral("09:15"), QStringLiteral("13:10"));
    test::add_picker_booking(2, monday, 1, 1, false, QStringLiteral("10:00"), QStringLiteral("15:00"));
    test::add_picker_booking(2, monday, 1, 1, true, QStringLiteral("10:00"), QStringLiteral("15:00"));
    // Employee 3 has a single planned row, which several tests clear in memory to check whether a
    // pending change reached the database.
    test::add_picker_booking(3, monday, 1, 2, false, QStringLiteral("12:00"), QStringLiteral("16:00"));
}

// Monday 7 December 2026, nine in the morning: the day the tests open the editor on.
const QDateTime monday_morning(QDate(2026, 12, 7), QTime(9, 0));

// Named values so each set_up_day call reads as with or without bookings.
enum day_bookings { without_bookings, with_bookings };

// The picker organisation with its first location as the editor's last one, and the day's
// bookings if asked for.
void set_up_day(day_bookings bookings) {
    test::add_picker_organisation();
    if (bookings == with_bookings)
        add_day_bookings();
    // Makes the editor open on location 1, where employees 1, 2 and 3 are listed.
    update_user_preference(QStringLiteral("Last_Location"), 1);
}

// Counts one employee's rows on 7 December across all locations; actual picks attended (1) or
// planned (0) rows. After add_day_bookings, rows_of(1, false) is 2 and rows_of(1, true) is 1.
int rows_of(int employee_id, bool actual) {
    return test::count(
        QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = :e AND Actual = :a "
                       "AND \"Date\" = '2026-12-07 00:00:00'"),
        {{QStringLiteral(":e"), employee_id}, {QStringLiteral(":a"), actual ? 1 : 0}});
}

roster_frm& open_editor() {
    open_roster_frm([](roster_frm& editor) {
        // A fixed size keeps the cell rectangles that the clicks aim at inside the visible grid.
        editor.setGeometry(0, 0, 1024, 768);
        editor.menuBar()->hide();
        editor.show();
    });
    // Fetches the instance that open_roster_frm created.
    roster_frm& editor = form<roster_frm>();
    // Waits for the window to be exposed so that later mouse clicks reach it; a timeout only
    // warns, and the test goes on.
    if (!QTest::qWaitForWindowExposed(&editor))
        qWarning("editor not shown");
    return editor;
}

// Shows the day of the view mode as the editor holds it after switching to that view.
void show_view(int mode) {
    // The view mode alone does not change the grid; the reload redraws the day for it.
    current_week().data.booking_view_mode = mode;
    reload_shown_day();
}

grid_control& names(roster_frm& editor) {
    // Dereferenced unchecked, so a missing Employee_List child crashes rather than fails the test.
    return *editor.findChild<grid_control*>(QStringLiteral("Employee_List"));
}

QPoint row_point(roster_frm& editor, int employee_id) {
    // get_employee_position is 1-based while grid rows start at 0; position 1 maps to row 0.
    const int row = get_employee_position(employee_id, current_week().current_day()) - 1;
    return names(editor).cell_rect(row, 0).center();
}

void close_popups() {
    // Loops because closing one popup can leave another active; it stops when no popup remains.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void right_click(roster_frm& editor, int employee_id) {
    // The right click records the clicked employee in the editor; the context menu is then closed
    // and tests trigger its items directly.
    QTest::mouseClick(names(editor).viewport(), Qt::RightButton, {}, row_point(editor, employee_id));
    close_popups();
}

// Runs the start-day command, answering its pick window with the day, or cancelling it where no
// day is given.
void pick_start_day(roster_frm& editor, const QString& day) {
    // Zero delay lets the lambda run once the command's pick window is open; QTRY_VERIFY polls
    // until it shows.
    QTimer::singleShot(0, [day] {
        QTRY_VERIFY(test::shown_dialog<generic_select_frm>() != nullptr);
        generic_select_frm& select = *test::shown_dialog<generic_select_frm>();
        if (day.isEmpty()) {
            // Command2 cancels the pick and Command1 confirms it.
            QTest::mouseClick(select.Command2, Qt::LeftButton);
            return;
        }
        // findText returns -1 for a day not in the list, which clears the selection.
        select.Combo1->setCurrentIndex(select.Combo1->findText(day));
        QTest::mouseClick(select.Command1, Qt::LeftButton);
    });
    // Triggered only after the timer is queued, so the answer runs inside the pick window.
    editor.menu_item(QStringLiteral("Set_Start_Day_Of_Week"))->trigger();
}

// The file picker answering with one file.
class picking_windows final : public app_window_service {
public:
    explicit picking_windows(QString path) : path_(std::move(path)) {}
    void minimise_container() override {}
    void maximise_container() override {}
    void unload_container() override {}
    void show_splash() override {}
    void show_main_window() override {}
    // Every call records its caption and returns the same path; the other two arguments are
    // ignored.
    std::optional<QString> pick_file(const QString& caption, const QString&, const QString&) override {
        captions << caption;
        return path_;
    }
    // Lets a test check which command asked for a file.
    QStringList captions;

private:
    QString path_;
};

// Closes the employee window once it shows, noting the employee and department it was opened with.
void close_employee_window_when_shown(QStringList& seen) {
    // seen is captured by reference, so the caller's list must outlive the timer; here it fires
    // within the triggering command.
    QTimer::singleShot(0, [&seen] {
        QTRY_VERIFY(test::shown_dialog<edit_employee_frm>() != nullptr);
        edit_employee_frm& window = *test::shown_dialog<edit_employee_frm>();
        // Notes "name/department id", such as "Alex Reed/2".
        seen << window.findChild<QLineEdit*>(QStringLiteral("employee_name_text"))->text() +
                    QStringLiteral("/") + QString::number(window.department_id());
        // Command3 closes the window so the triggering command can return.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    });
}

// Records the printer choices asked for; the user cancels each.
class recording_previews final : public report_preview_service {
public:
    // Previews are dropped; only printer selection is counted.
    void show_preview(std::shared_ptr<const report_document>, std::shared_ptr<QPrinter>,
                      const QString&) override {}
    bool select_printer(QPrinter&) override {
        ++printer_choices;
        // false answers the printer choice as cancelled.
        return false;
    }
    int printer_choices = 0;
};

class test_roster_employee_commands : public QObject {
    Q_OBJECT

private slots:
    void init() { test::start_editor_session(); }
    void cleanup() {
        // Popups are closed before the windows are unloaded, then the swap registration and the
        // global connection are reset before the session ends.
        close_popups();
        test::unload_editor_and_main_windows();
        unregister_window(swap_window);
        g_database_connection = database_connection_record();
        test::end_editor_session();
    }

    // Columns: view mode, whether the remove right is held, employee 1's planned and attended rows
    // expected afterwards, and whether the refusal message is expected. The adherence view refuses
    // even with the right; without the right the scheduled view removes nothing and shows no
    // message.
    void remove_acts_on_the_row_right_clicked_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("planned_left");
        QTest::addColumn<int>("attended_left");
        QTest::addColumn<bool>("refused");
        QTest::newRow("scheduled view") << 100 << true << 0 << 1 << false;
        QTest::newRow("attendance view") << 101 << true << 2 << 0 << false;
        QTest::newRow("adherence view") << 102 << true << 2 << 1 << true;
        QTest::newRow("adherence view without the right") << 102 << false << 2 << 1 << true;
        QTest::newRow("without the right") << 100 << false << 2 << 1 << false;
    }
    void remove_acts_on_the_row_right_clicked() {
        QFETCH(int, mode);
        QFETCH(bool, right);
        QFETCH(int, planned_left);
        QFETCH(int, attended_left);
        QFETCH(bool, refused);
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        roster_frm& editor = open_editor();
        show_view(mode);
        // -1 grants the remove right and 0 withholds it.
        current_week().data.RemoveEmployeeFromRosterDay = right ? -1 : 0;
        QVERIFY(is_employee_on_day(1, 1));
        right_click(editor, 1);
        // Set by the right click before any hover.
        QCOMPARE(editor.list_employee_id, 1);
        // Hovering over another row moves list_employee_id; the command still takes the right-clicked one.
        QTest::mouseMove(names(editor).viewport(), row_point(editor, 2));
        // Moved by hand to employee 2, as a hover would move it; the expected counts show the
        // command still acts on employee 1.
        editor.list_employee_id = 2;
        // Only the adherence rows expect the refusal message.
        if (refused)
            env.boxes().expect(
                QStringLiteral("You cannot remove employees from the Roster Day in this mode."));
        editor.menu_item(QStringLiteral("mnuOption_RemoveEmployeeFromDay"))->trigger();
        QCOMPARE(rows_of(1, false), planned_left);
        QCOMPARE(rows_of(1, true), attended_left);
        QCOMPARE(rows_of(2, false), 1);
        QCOMPARE(rows_of(2, true), 1);
        QCOMPARE(rows_of(3, false), 1);
        // Employee 1 leaves the day when either of his counts drops to zero; in the scheduled view
        // planned goes to 0, while without the right the counts stay 2 and 1.
        const bool removed = planned_left == 0 || attended_left == 0;
        QCOMPARE(is_employee_on_day(1, 1), !removed);
        // Employee 2, the hovered row, stays on day 1 in every case.
        QVERIFY(is_employee_on_day(1, 2));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failed_remove_changes_nothing() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        roster_frm& editor = open_editor();
        show_view(100);
        // An unsaved change: Alex Reed (3) unbooked in memory. The save would delete his row.
        clear_employee_cells(1, get_employee_position(3, 1), 0);
        // The trigger makes deleting employee 1's planned rows fail, so the remove command meets a
        // database error and shows its text.
        test::run(
            QStringLiteral("CREATE TRIGGER keep_sam BEFORE DELETE ON Roster_Booking WHEN old.Employee_Id = 1 "
                           "AND old.Actual = 0 BEGIN SELECT RAISE(ABORT, 'kept by the test'); END"));
        right_click(editor, 1);
        env.boxes().expect(QStringLiteral("kept by the test"));
        editor.menu_item(QStringLiteral("mnuOption_RemoveEmployeeFromDay"))->trigger();
        // Both planned rows stay, and employee 3's row is still there, so the pending change was
        // not written either.
        QCOMPARE(rows_of(1, false), 2);
        QCOMPARE(rows_of(3, false), 1);
        QVERIFY(is_employee_on_day(1, 1));
        CORVANE_VERIFY_BOXES(env);
    }

    // answer is what the swap window returns; by the row names, 100 is the cancel. opened says
    // whether the window is reached, refused whether the refusal message shows, and planned_left
    // is employee 1's planned rows afterwards.
    void swap_saves_the_day_afterwards_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shift_click");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("planned_left");
        QTest::newRow("pop-up, scheduled") << 100 << true << 101 << false << true << false << 0;
        QTest::newRow("shift-click, scheduled") << 100 << true << 101 << true << true << false << 0;
        QTest::newRow("cancelled") << 100 << true << 100 << false << true << false << 2;
        QTest::newRow("pop-up, adherence") << 102 << true << 101 << false << false << true << 2;
        QTest::newRow("shift-click, adherence") << 102 << true << 101 << true << false << true << 2;
        QTest::newRow("adherence without the right") << 102 << false << 101 << false << false << false << 2;
        QTest::newRow("shift-click without the right") << 100 << false << 101 << true << false << false << 2;
    }
    void swap_saves_the_day_afterwards() {
        QFETCH(int, mode);
        QFETCH(bool, right);
        QFETCH(int, answer);
        QFETCH(bool, shift_click);
        QFETCH(bool, opened);
        QFETCH(bool, refused);
        QFETCH(int, planned_left);
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        // The swap window's part, as far as the editor sees it: Sam O'Neil's shifts leave the day
        // in memory (his partner is not on the day).
        QList<int> swapped;
        // Registers a callback that runs in place of the swap window, given the employee id. It
        // changes that employee's bookings in memory only, so any database change afterwards comes
        // from the editor's own save.
        register_record_dialog(swap_window, [&swapped, answer](int employee_id) {
            swapped << employee_id;
            clear_employee_cells(current_week().current_day(),
                                 get_employee_position(employee_id, current_week().current_day()), 0);
            // Rebuilds the bookings from the just-cleared cells so the in-memory bookings match
            // the grid.
            rebuild_employee_bookings_from_cells(current_week().current_day(),
                                                 get_employee_position(employee_id, current_week().current_day()));
            // The fetched answer decides whether the editor then saves the day.
            return dialog_answer(answer);
        });
        roster_frm& editor = open_editor();
        show_view(mode);
        // -1 grants the swap right and 0 withholds it.
        current_week().data.SwapEmployeeOnRosterDay = right ? -1 : 0;
        if (refused)
            env.boxes().expect(
                QStringLiteral("You cannot swap Employees within the Roster Day in this mode."));
        if (shift_click) {
            // A shift-click on the row runs the swap directly, without the context menu.
            QTest::mouseClick(names(editor).viewport(), Qt::LeftButton, Qt::ShiftModifier,
                              row_point(editor, 1));
        } else {
            right_click(editor, 1);
            // The command must ignore this id and take employee 1, the right-clicked row.
            editor.list_employee_id = 3; // a hover elsewhere
            editor.menu_item(QStringLiteral("mnuOption_Swap_Employee"))->trigger();
        }
        // The window runs once for employee 1, or never when refused or without the right.
        QCOMPARE(swapped, opened ? QList<int>{1} : QList<int>{});
        // When the swap is accepted the saved day leaves no planned rows for employee 1; otherwise
        // both remain.
        QCOMPARE(rows_of(1, false), planned_left);
        // The attended row is untouched in every case.
        QCOMPARE(rows_of(1, true), 1);
        QCOMPARE(rows_of(3, false), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void swap_item_waits_for_its_window() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(without_bookings);
        roster_frm& editor = open_editor();
        // Disabled while no swap window is registered.
        QVERIFY(!editor.menu_item(QStringLiteral("mnuOption_Swap_Employee"))->isEnabled());
        register_window(swap_window, [] {});
        // Registration alone does not enable the item; this call re-reads what is available.
        editor.update_employee_command_items();
        QVERIFY(editor.menu_item(QStringLiteral("mnuOption_Swap_Employee"))->isEnabled());
        CORVANE_VERIFY_BOXES(env);
    }

    void start_day_change_shows_the_new_week() {
        // Today is Monday 7 December 2026; a week starting on Wednesday began on 2 December.
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        roster_frm& editor = open_editor();
        // An unsaved change on the shown day is kept: the day is saved before the week is read again.
        clear_employee_cells(1, get_employee_position(3, 1), 0);
        pick_start_day(editor, QStringLiteral("Wednesday"));
        // Choosing Wednesday stores 3 as the start_day preference.
        QCOMPARE(get_user_preference(QStringLiteral("start_day")), 3);
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("day_label"))->text(), QStringLiteral("Wednesday"));
        // Both labels show the week's start date in dd MMM yy form.
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("02 Dec 26"));
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("02 Dec 26"));
        QStringList captions;
        // Seven day buttons, button(0) to button(6); only button(0), the shown first day, is
        // disabled.
        for (int i = 0; i < 7; ++i) {
            auto* day = editor.findChild<QPushButton*>(QStringLiteral("button(%1)").arg(i));
            captions << day->text();
            QCOMPARE(day->isEnabled(), i != 0);
        }
        QCOMPARE(captions, (QStringList{"Wed", "Thu", "Fri", "Sat", "Sun", "Mon", "Tue"}));
        QCOMPARE(current_week().current_day(), 1);
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 2));
        // The Days table's first day is renamed to match the new start.
        QCOMPARE(test::count(
                     QStringLiteral("SELECT COUNT(*) FROM Days WHERE Day_Nr = 1 AND Day_Name = 'Wednesday'")),
                 1);
        // Employee 3's in-memory clear was saved before the week was read again.
        QCOMPARE(rows_of(3, false), 0);
        QCOMPARE(rows_of(1, false), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // Cancelling the pick keeps start_day at 1 and the week starting 7 December, and leaves
    // employee 3's change unsaved.
    void a_cancelled_start_day_pick_changes_nothing() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        roster_frm& editor = open_editor();
        clear_employee_cells(1, get_employee_position(3, 1), 0);
        pick_start_day(editor, QString());
        QCOMPARE(get_user_preference(QStringLiteral("start_day")), 1);
        QCOMPARE(current_week().data.week_start_date, QDate(2026, 12, 7));
        QCOMPARE(rows_of(3, false), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void add_row_click_needs_a_job_description() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        roster_frm& editor = open_editor();
        // "All Job Descriptions" is chosen: the list has no add row; an empty row below the employees.
        const int empty_row = get_day_employee_count(1);
        env.boxes().expect(
            QStringLiteral("Please select a 'Job Description' to which you want to add bookings"));
        QTest::mouseClick(names(editor).viewport(), Qt::LeftButton, {},
                          names(editor).cell_rect(empty_row, 0).center());
        QVERIFY(test::shown_dialog<roster_select_employees_frm>() == nullptr);
        // Focus moves to the job description choice so the user can make it.
        QVERIFY(editor.findChild<QWidget*>(QStringLiteral("ClassJobDescriptionCombo"))->hasFocus());
        // Ctrl-click on an empty row adds one more row and opens nothing.
        auto* grid = editor.findChild<grid_control*>(QStringLiteral("Grid"));
        // Rows of the booking grid before the Ctrl-click.
        const int rows = grid->rows();
        QTest::mouseClick(names(editor).viewport(), Qt::LeftButton, Qt::ControlModifier,
                          names(editor).cell_rect(empty_row, 0).center());
        QCOMPARE(grid->rows(), rows + 1);
        // The name list keeps one row more than the booking grid, so it ends at rows + 2.
        QCOMPARE(names(editor).rows(), rows + 2);
        CORVANE_VERIFY_BOXES(env);
    }
    void edit_employee_details_opens_the_right_clicked_employee() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        // Employee 3 moves to department 2, and department 2 is linked to location 1 so he is
        // still listed on this location's day.
        test::run(QStringLiteral("UPDATE Employee SET Department_Id = 2 WHERE Employee_Id = 3"));
        test::run(
            QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (2, 1)"));
        roster_frm& editor = open_editor();
        right_click(editor, 3);
        // The command must ignore this and open employee 3, the right-clicked row.
        editor.list_employee_id = 1; // a hover over another row
        QStringList seen;
        close_employee_window_when_shown(seen);
        editor.menu_item(QStringLiteral("mnuOption_Edit_Employee_Details"))->trigger();
        // The employee window offers the classes and fields of the employee's own department.
        QCOMPARE(seen, QStringList{QStringLiteral("Alex Reed/2")});
        // Closing the employee window leaves employee 3 on day 1.
        QVERIFY(is_employee_on_day(1, 3));
        CORVANE_VERIFY_BOXES(env);
    }

    void leave_diary_loop_ends_when_the_diary_closes() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(without_bookings);
        // The diary answers Sam O'Neil once, then its close box.
        int shown = 0;
        // The picker returns employee 1 on the first call, which opens the employee window, and
        // nullopt on the second, which ends the loop.
        register_picker_window(QStringLiteral("diary_view_frm"), [&shown]() -> std::optional<int> {
            ++shown;
            if (shown == 1)
                return 1;
            return std::nullopt;
        });
        roster_frm& editor = open_editor();
        // Re-reads the commands so the diary item sees the registered diary window.
        editor.update_employee_command_items();
        QStringList seen;
        close_employee_window_when_shown(seen);
        editor.menu_item(QStringLiteral("mnuOption_EmployeeViewLeaveDiary"))->trigger();
        // Unregistered before the checks so a failing comparison leaves no registration behind.
        unregister_window(QStringLiteral("diary_view_frm"));
        // Two calls show that the diary reopened after the employee window closed and stopped on
        // nullopt.
        QCOMPARE(shown, 2);
        QCOMPARE(seen, QStringList{QStringLiteral("Sam O'Neil/1")});
        CORVANE_VERIFY_BOXES(env);
    }

    // The three column options behave as a group where at most one is ticked, and all may be
    // unticked; Show_Class_Abbreviations stores 2 for class abbreviations and 3 for job
    // descriptions.
    void column_options_tick_one_at_most() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        roster_frm& editor = open_editor();
        QAction* name_only = editor.menu_item(QStringLiteral("Employee_Name_Only"));
        QAction* classes = editor.menu_item(QStringLiteral("View_Employee_Class_Abbreviations"));
        QAction* jobs = editor.menu_item(QStringLiteral("Employee_Name_and_Job_Description"));
        classes->trigger();
        QVERIFY(classes->isChecked());
        QVERIFY(!name_only->isChecked() && !jobs->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("Show_Class_Abbreviations")), 2);
        auto* abbreviations = editor.findChild<grid_control*>(QStringLiteral("Class_Abrev_Grid"));
        // Column 0 of Class_Abrev_Grid holds each employee's class abbreviation at row position -
        // 1.
        QCOMPARE(abbreviations->text_at(get_employee_position(1, 1) - 1, 0), QStringLiteral("FT"));
        QCOMPARE(abbreviations->text_at(get_employee_position(2, 1) - 1, 0), QStringLiteral("CA"));
        // The ticked option again: none ticked, the stored choice stays.
        classes->trigger();
        QVERIFY(!name_only->isChecked() && !classes->isChecked() && !jobs->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("Show_Class_Abbreviations")), 2);
        jobs->trigger();
        QCOMPARE(get_user_preference(QStringLiteral("Show_Class_Abbreviations")), 3);
        // With job descriptions chosen the same grid shows employee 3's job.
        QCOMPARE(abbreviations->text_at(get_employee_position(3, 1) - 1, 0), QStringLiteral("Cook"));
        CORVANE_VERIFY_BOXES(env);
    }

    void required_shift_import_saves_the_day_first() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        const QString path = env.home() + QStringLiteral("shifts.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One CRLF-ended line; the import check shows its first field as the required staff count
        // of 2.
        file.write("2,0600,0800\r\n");
        file.close();
        picking_windows picker(path);
        // The previous service is kept so it can be restored, because picker is a local that dies
        // when the test ends.
        app_window_service* previous = set_app_window_service(&picker);
        roster_frm& editor = open_editor();
        clear_employee_cells(1, get_employee_position(3, 1), 0);
        env.boxes().expect(QStringLiteral("File Import: Successful"));
        editor.menu_item(QStringLiteral("Import_REquired_Shifts_via_CSV"))->trigger();
        // Restored right after the command and before any check can return early.
        set_app_window_service(previous);
        // Exactly one file pick was asked for, under this caption.
        QCOMPARE(picker.captions, QStringList{QStringLiteral("Import Required Shifts")});
        QCOMPARE(test::count(QStringLiteral("SELECT COUNT(*) FROM required_shift WHERE \"date\" = "
                                            "'2026-12-07 00:00:00' AND required_staff_count = 2")),
                 1);
        // The change made before the import is in the database, and the day shows it.
        QCOMPARE(rows_of(3, false), 0);
        QVERIFY(!is_employee_on_day(1, 3));
        QVERIFY(is_employee_on_day(1, 1));
        CORVANE_VERIFY_BOXES(env);
    }

    void defined_shift_commands_without_shifts() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(without_bookings);
        // Counts how many of the three defined-shift windows open.
        int opened = 0;
        for (const char* name :
             {"add_defined_shift_frm", "edit_defined_shift_frm", "delete_defined_shift_frm"})
            register_window(QString::fromLatin1(name), [&opened] { ++opened; });
        roster_frm& editor = open_editor();
        // Re-reads the commands so the items see the registered windows.
        editor.update_employee_command_items();
        env.boxes().expect(
            QStringLiteral("There are no 'Defined Shifts'. Please Add a 'Defined Shift' before editting."));
        // With no defined shifts, edit and delete show messages and open nothing, while add still
        // opens its window.
        editor.menu_item(QStringLiteral("mnuOption_DefinedShiftsEditDefinedShift"))->trigger();
        env.boxes().expect(QStringLiteral("There are no 'Defined Shifts' to delete."));
        editor.menu_item(QStringLiteral("mnuOption_DefinedShiftsDeleteDefinedShif"))->trigger();
        QCOMPARE(opened, 0);
        editor.menu_item(QStringLiteral("mnuOption_DefinedShiftsAddDefinedShift"))->trigger();
        QCOMPARE(opened, 1);
        for (const char* name :
             {"add_defined_shift_frm", "edit_defined_shift_frm", "delete_defined_shift_frm"})
            unregister_window(QString::fromLatin1(name));
        CORVANE_VERIFY_BOXES(env);
    }
    void clicks_on_employee_rows() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        roster_frm& editor = open_editor();
        // A plain click shows the employee, the release the day's count.
        QTest::mouseClick(names(editor).viewport(), Qt::LeftButton, {}, row_point(editor, 3));
        // A plain click selects employee 3 for both the list and the days-on panel.
        QCOMPARE(editor.list_employee_id, 3);
        QCOMPARE(editor.days_on_employee_id(), 3);
        // Employees 1, 2 and 3 are all booked on the day, hence the count of 3.
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("BottomLeftPanel"))->text(),
                 QStringLiteral("3 Employees assigned."));
        CORVANE_VERIFY_BOXES(env);
    }

    // When the list loses focus its days-on panel goes back to the employee the list described,
    // whichever employee another reader (here the wage of another employee) read in between.
    void the_days_on_panel_returns_to_the_employee_the_list_described() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        // A Tuesday booking for employee 3, so his days-on panel shows T in its second cell.
        test::add_picker_booking(3, QStringLiteral("2026-12-08"), 1, 2, false, QStringLiteral("12:00"),
                                 QStringLiteral("16:00"));
        roster_frm& editor = open_editor();
        QTest::mouseClick(names(editor).viewport(), Qt::LeftButton, {}, row_point(editor, 3));
        QCOMPARE(editor.SSPanel2[1]->text(), QStringLiteral("T"));
        // Reads another employee's wage between the click and the focus loss.
        get_wages_on_day_employee(1, 1); // employee 1 works Monday only
        // Emitted directly, as if the list had lost focus.
        emit names(editor).LostFocus();
        QCOMPARE(editor.SSPanel2[0]->text(), QStringLiteral("M"));
        QCOMPARE(editor.SSPanel2[1]->text(), QStringLiteral("T"));
        CORVANE_VERIFY_BOXES(env);
    }

    void add_row_at_a_location_without_employees() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        // The location's department has no employees left: all work for the other location.
        test::run(QStringLiteral("UPDATE Employee SET Department_Id = 2"));
        QList<int> opened_with;
        // Records the location id that the relationships window is opened for.
        register_record_window(QStringLiteral("department_location_relationships_frm"),
                               [&opened_with](int location_id) { opened_with << location_id; });
        roster_frm& editor = open_editor();
        auto* jobs = editor.findChild<QComboBox*>(QStringLiteral("ClassJobDescriptionCombo"));
        // With a job description chosen the list has an add row, so the row to click sits at the
        // employee count + 1.
        jobs->setCurrentIndex(jobs->findText(QStringLiteral("Waiter")));
        env.boxes().expect(
            QStringLiteral("There are no Employees that can work at the selected Location (i.e. "
                           "'Quay Kitchen').\r\n\r\nFirst set up the 'Department/Location'"));
        const int empty_row = get_day_employee_count(1) + 1;
        QTest::mouseClick(names(editor).viewport(), Qt::LeftButton, {},
                          names(editor).cell_rect(empty_row, 0).center());
        unregister_window(QStringLiteral("department_location_relationships_frm"));
        // After the message the relationships window opens once, for location 1, and no employee
        // selection window is shown.
        QCOMPARE(opened_with, QList<int>{1});
        QVERIFY(test::shown_dialog<roster_select_employees_frm>() == nullptr);
        CORVANE_VERIFY_BOXES(env);
    }
    void printer_choice_changes_no_data() {
        test_environment env(test::database_kind::empty, monday_morning);
        set_up_day(with_bookings);
        recording_previews previews;
        // The previous service is kept and restored right after the command, before the checks.
        report_preview_service* previous = set_report_preview_service(&previews);
        roster_frm& editor = open_editor();
        const int bookings = test::count_rows(QStringLiteral("Roster_Booking"));
        editor.menu_item(QStringLiteral("mnuOption_SelectPrinterCorvaneReporting"))->trigger();
        set_report_preview_service(previous);
        // One printer choice was asked for and cancelled; the bookings and the day's three
        // employees are unchanged.
        QCOMPARE(previews.printer_choices, 1);
        QCOMPARE(test::count_rows(QStringLiteral("Roster_Booking")), bookings);
        QCOMPARE(get_day_employee_count(1), 3);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_roster_employee_commands)

} // namespace
} // namespace test_roster_employee_commands_file

#include "test_roster_employee_commands.moc"
