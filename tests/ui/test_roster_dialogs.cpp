/*
 * Qt Test cases that build a small roster in the test database, open the roster dialogs (swap
 * employee, employee work times, available employees, location colours) directly or through the
 * roster editor's menu, and drive them by object name. Each test sets up its data with the fixture
 * helpers, then clicks buttons, sends keys or triggers actions. It checks labels, list items, grid
 * cells, the dialog answer, the in-memory roster day and the bookings saved to the file. Where a
 * command opens a modal window, the interaction is queued with QTimer::singleShot(0) before the
 * trigger, so it runs while that window's event loop is spinning. cleanup resets the shared
 * registrations and session after every test.
 */
#include "app/database_session.h"
#include "app/preferences.h"
#include "app/session_operator.h"
#include "roster/auto/employee_swap.h"
#include "dialogs/generic_select_frm.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "data/employee_record.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "platform/dialog_protocol.h"
#include "roster/auto/pass_fixture.h"
#include "roster/dialogs/employee_statistics_frm.h"
#include "roster/dialogs/employees_available_frm.h"
#include "roster/dialogs/location_colours_frm.h"
#include "roster/dialogs/roster_dialog_windows_frm.h"
#include "roster/dialogs/swap_employees_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/roster_week.h"
#include "support/editor_fixture.h"
#include "support/editor_session.h"
#include "support/shown_dialog.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "support/window_controls.h"
#include "widgets/colours.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace test_roster_dialogs_file {
namespace {

// Every booking and saved_bookings check is dated from this day or from an addDays offset of it;
// in the work-times grid it falls in column 1, headed "Mon".
const QDate monday = scheduling_week_start;

// Labels keep their form names such as Label2, so a test reads a value by that name rather than by
// its caption.
QString text_of(QWidget& window, const char* label) {
    return control<QLabel>(window, QLatin1String(label))->text();
}

// Item texts are returned in row order, so a comparison checks both which entries appear and their
// order.
QStringList list_texts(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Kept for looking at, only when CORVANE_SCREENSHOTS names a folder.
void save_screenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(folder + QLatin1Char('/') + name);
}

// Works for any QAbstractButton: push buttons, radio buttons, and check boxes (whose checked state
// a click toggles).
void click(QWidget& window, const char* name) {
    QTest::mouseClick(control<QAbstractButton>(window, QLatin1String(name)), Qt::LeftButton);
}

// Employees 1 (Monday 09:00-17:00) and 2 (Monday 10:00-14:00) on the shown Monday at location 1,
// employee 3 free all week.
void set_up_swap_week() {
    // The order matters: locations, class and employees must exist before hours are booked, and
    // every booking is written before load_roster_day reads day 1 of location 1 into memory, so
    // the loaded day holds both shifts.
    reset_scheduling_week();
    current_week().data.booking_view_mode = booking_view_scheduled;
    set_up_pass_selection();
    add_location(1);
    add_location(2, 2);
    add_job_description(1);
    add_class(1);
    add_employee(1, 1);
    book_hours(1, monday, 9, 17);
    add_employee(2, 1);
    book_hours(2, monday, 10, 14);
    add_employee(3, 1);
    load_roster_day(1, 1, 0, 0, 1);
    current_week().set_current_day(1);
}

// Reads only scheduled rows (Actual = 0) from the saved file, so it shows what a save wrote, not
// what the editor holds in memory.
QString first_start_of(int employee_id) {
    return db::scalar(
               QStringLiteral("SELECT start_time FROM Roster_Booking WHERE Employee_Id = :e AND Actual = 0"),
               {{QStringLiteral(":e"), employee_id}})
        .toString();
}

class test_roster_dialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function. It unloads the editor and main windows and
    // drops every window factory the tests register, including edit_employee_frm. It also resets
    // the connection record and session operator, and flush_unloads runs last so pending unloads
    // finish before the next test.
    void cleanup() {
        test::unload_editor_and_main_windows();
        for (const char* name : {"swap_employees_frm", "employee_statistics_frm", "employees_available_frm",
                                 "location_colours_frm"})
            unregister_window(QLatin1String(name));
        g_database_connection = database_connection_record();
        clear_session_operator();
        unregister_window(QStringLiteral("edit_employee_frm"));
        flush_unloads();
    }

    // By default the dialog lists employees also working the day, so only employee 2 appears.
    // Option3 lists employees free that day, so only employee 3 appears. With Option3, OK gives
    // the whole shift to the chosen employee and leaves employee 1 with nothing.
    void swap_lists_partners_and_hands_the_place_over() {
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        set_up_swap_week();
        swap_employees_frm dialog(1);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Swap Employee"));
        QCOMPARE(text_of(dialog, "Label2"), QStringLiteral("Employee 1"));
        QCOMPARE(text_of(dialog, "Label6"), QStringLiteral("Class 1"));
        QCOMPARE(text_of(dialog, "Label7"), QStringLiteral("Job 1"));
        QVERIFY(control<QRadioButton>(dialog, "Option2")->isChecked());
        QVERIFY(control<QCheckBox>(dialog, "SSCheck2")->isChecked());
        QVERIFY(!control<QCheckBox>(dialog, "SSCheck1")->isChecked());
        auto* list = control<QListWidget>(dialog, "List1");
        QCOMPARE(list_texts(list), QStringList({"Employee 2"}));
        // The first entry is chosen at once, so its details show.
        QCOMPARE(text_of(dialog, "Label3"), QStringLiteral("Employee 2"));
        QCOMPARE(text_of(dialog, "Label1"), QStringLiteral("Employee 2"));
        QCOMPARE(text_of(dialog, "Label8"), QStringLiteral("Class 1"));
        // The 4 hours are employee 2's 10:00 to 14:00 booking, the only one that employee has in
        // the week.
        QCOMPARE(text_of(dialog, "Label10"), QStringLiteral("4 hrs already allocated to week."));
        save_screenshot(dialog, QStringLiteral("swap_employees_frm.png"));

        // Switching the option rebuilds the list and again selects its first entry at once, so the
        // details labels follow the new partner.
        click(dialog, "Option3");
        QCOMPARE(list_texts(list), QStringList({"Employee 3"}));
        QCOMPARE(text_of(dialog, "Label3"), QStringLiteral("Employee 3"));
        QCOMPARE(text_of(dialog, "Label10"), QStringLiteral("0 hrs already allocated to week."));
        QCOMPARE(text_of(dialog, "Label8"), QString());
        QCOMPARE(text_of(dialog, "Label9"), QString());

        // The position is read before OK because after the hand-over employee 1 no longer holds
        // it.
        const int position = find_employee_position(1, 1);
        click(dialog, "Command1");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.answer(), dialog_answer::ok);
        // Reads the day held in memory, which already shows employee 3 in employee 1's former
        // position.
        QCOMPARE(get_employee_id_at_position(1, position), 3);
        // The hand-over is the day's to save: until then the file keeps the shift under employee 1.
        QVERIFY(day_has_unsaved_changes(1));
        QCOMPARE(saved_bookings(1, monday), QStringList({"1:09:00-17:00"}));
        save_roster_day(1, 1, 0, 1, false);
        QCOMPARE(saved_bookings(1, monday), QStringList());
        QCOMPARE(saved_bookings(3, monday), QStringList({"1:09:00-17:00"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // One row for each way of dismissing the dialog without OK.
    void swap_cancel_changes_nothing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close";
    }
    // Every way of dismissing the dialog must give the cancelled answer, leave employee 1 placed
    // on the day and leave the saved shift untouched.
    void swap_cancel_changes_nothing() {
        QFETCH(QString, way);
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        set_up_swap_week();
        swap_employees_frm dialog(1);
        dialog.show();
        if (way == "Cancel")
            click(dialog, "Command2");
        else if (way == "Esc")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.answer(), dialog_answer::cancelled);
        // A position of 0 means the employee is not on the day (see the check after the close in
        // days_on_close_reads_the_shown_day_back), so a non-zero value shows employee 1 is still
        // placed.
        QCOMPARE(find_employee_position(1, 1) != 0, true);
        QCOMPARE(saved_bookings(1, monday), QStringList({"1:09:00-17:00"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void swap_ok_without_a_partner_or_refused_stays_open() {
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        set_up_swap_week();
        book_hours(3, monday, 16, 18, 2); // employee 3 works elsewhere over the end of the shift
        swap_employees_frm dialog(1);
        dialog.show();
        // SSCheck2 starts checked, so this click unchecks it.
        click(dialog, "SSCheck2"); // days off and leave allowed: still nobody else on the day but 2
        click(dialog, "Option3");
        auto* list = control<QListWidget>(dialog, "List1");
        QCOMPARE(list_texts(list), QStringList({"Employee 3"}));
        env.boxes().expect(
            QStringLiteral("Employee 3 already has bookings on this day that overlap the shift "
                           "of Employee 1."));
        // The 16:00 to 18:00 booking overlaps the 09:00 to 17:00 shift, so OK shows the expected
        // box and refuses, keeping the dialog open and employee 1 in place.
        click(dialog, "Command1");
        QVERIFY(dialog.isVisible());
        QCOMPARE(get_employee_id_at_position(1, find_employee_position(1, 1)), 1);

        // With no preference times, employee 3 no longer qualifies, so re-selecting Option3 gives
        // an empty list and a "?" name.
        db::execute(QStringLiteral("DELETE FROM preference_times WHERE employee_id = 3"));
        click(dialog, "Option3");
        QCOMPARE(list->count(), 0);
        QCOMPARE(text_of(dialog, "Label3"), QStringLiteral("?"));
        click(dialog, "Command1"); // nobody chosen: nothing happens
        QVERIFY(dialog.isVisible());
        // The answer is still the cancelled value it held before OK, because neither OK press
        // closed the dialog.
        QCOMPARE(dialog.answer(), dialog_answer::cancelled);
        QCOMPARE(saved_bookings(1, monday), QStringList({"1:09:00-17:00"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // Only employee 2 has Definite_Day_Off_1 set, so a Monday search over 10:00 to 12:00 finds
    // employees 1 and 3, and the "not available" option finds employee 2 alone. The location combo
    // holds "All" plus the single location.
    void employees_available_opens_and_searches() {
        test_environment env;
        reset_scheduling_week();
        add_location(1);
        add_job_description(1);
        add_class(1);
        add_employee(1, 1, 1, 2500, 37, 68); // 09:00 to 17:00
        add_employee(2, 1);
        set_employee_field(2, QStringLiteral("Definite_Day_Off_1"), 1);
        add_employee(3, 1);
        employees_available_frm window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Available Employees"));
        QVERIFY(control<QRadioButton>(window, "available_option")->isChecked());
        QVERIFY(control<QRadioButton>(window, "day_option(0)")->isChecked());
        QCOMPARE(control<QRadioButton>(window, "day_option(6)")->text(), QStringLiteral("Sunday"));
        auto* locations = control<QComboBox>(window, "location_combo");
        QCOMPARE(locations->currentText(), QStringLiteral("All"));
        QCOMPARE(locations->count(), 2);
        QVERIFY(!control<QCheckBox>(window, "use_selected_date_checkbox")->isChecked());
        auto* list = control<QListWidget>(window, "available_employees_list");
        QCOMPARE(list_texts(list), QStringList({"Enter search criteria", "then click on [Search]"}));
        // Before any search, the list shows two prompt lines on a tinted background; a search
        // switches the background to white.
        QCOMPARE(list->palette().color(QPalette::Base), bgr_color(0x00E0FFFF));
        auto* start = control<QLineEdit>(window, "start_time_text");
        auto* end = control<QLineEdit>(window, "end_time_text");
        QCOMPARE(start->text(), QStringLiteral("00:00"));
        QCOMPARE(end->text(), QStringLiteral("00:00"));
        QCOMPARE(text_of(window, "start_time_standard_label"), QStringLiteral("0am"));
        auto* bar = control<grid_control>(window, "dragbar_grid");
        // 96 columns, one per quarter hour of the day. With both times at 00:00, the whole day is
        // selected, so the first and last cells are grey.
        QCOMPARE(bar->cols(), 96);
        QCOMPARE(bar->picture_at(0, 0), QStringLiteral("GreyBar"));
        QCOMPARE(bar->picture_at(0, 95), QStringLiteral("GreyBar"));
        // The hour grid has one column per hour, so column 13 is headed "13".
        QCOMPARE(control<grid_control>(window, "hour_grid")->text_at(0, 13), QStringLiteral("13"));

        // The span: 10:00 to 12:00 by the arrow keys; typed characters are ignored.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(start, Qt::Key_Up);
        // Typing a digit leaves the start text at 10:00.
        QTest::keyClick(start, Qt::Key_7);
        for (int i = 0; i < 48; ++i)
            QTest::keyClick(end, Qt::Key_Down);
        // Start periods count from 1 and begin at (period − 1) × 15 minutes: forty Up steps take
        // period 1 (00:00) to 41 (10:00). End periods name the quarter that ends at the time
        // shown: 00:00 reads as period 96, and forty-eight Down steps give 48, ending at 12:00.
        QCOMPARE(window.span().start_period, 41);
        QCOMPARE(window.span().end_period, 48);
        QCOMPARE(start->text(), QStringLiteral("10:00"));
        QCOMPARE(end->text(), QStringLiteral("12:00"));
        QCOMPARE(text_of(window, "end_time_standard_label"), QStringLiteral("12pm"));
        // Bar column = period − 1, so start 41 and end 48 grey columns 40 to 47 and leave 39 and
        // 48 blank.
        QCOMPARE(bar->picture_at(0, 39), QString());
        QCOMPARE(bar->picture_at(0, 40), QStringLiteral("GreyBar"));
        QCOMPARE(bar->picture_at(0, 47), QStringLiteral("GreyBar"));
        QCOMPARE(bar->picture_at(0, 48), QString());

        click(window, "search_button");
        QStringList found = list_texts(list);
        QCOMPARE(found, QStringList({"Employee 1", "Employee 3"}));
        QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::white));
        save_screenshot(window, QStringLiteral("employees_available_frm.png"));

        // Changing the option recolours the list but keeps the old results until Search is clicked
        // again.
        click(window, "Option2");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->palette().color(QPalette::Base), bgr_color(0x00D0FFFF));
        click(window, "search_button");
        QCOMPARE(list_texts(list), QStringList({"Employee 2"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // The window is activated and awaited first because the bar is redrawn on focus changes, which
    // need an active window.
    void employees_available_spin_buttons_help_and_date_tab() {
        test_environment env;
        employees_available_frm window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* start = control<QLineEdit>(window, "start_time_text");
        auto* end = control<QLineEdit>(window, "end_time_text");
        auto* start_spin = control<QScrollBar>(window, "start_time_spinbutton");
        auto* end_spin = control<QScrollBar>(window, "end_time_spinbutton");
        // A quarter hour a step, unbounded: the end goes back past the start of the day.
        for (int i = 0; i < 3; ++i)
            start_spin->triggerAction(QAbstractSlider::SliderSingleStepSub);
        end_spin->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // Three Sub steps raise the start from period 1 to 4 (00:45); one Add step takes the end
        // from period 96 (shown as 00:00) to 95 (23:45).
        QCOMPARE(start->text(), QStringLiteral("00:45"));
        QCOMPARE(window.span().start_period, 4);
        QCOMPARE(text_of(window, "start_time_standard_label"), QStringLiteral("0.45am"));
        QCOMPARE(end->text(), QStringLiteral("23:45"));
        QCOMPARE(window.span().end_period, 95);
        // The bar is redrawn when a field loses the focus, not by a spin: the start field lost it to
        // the end field's spin (the end already moved), the end field has it still.
        auto* bar = control<grid_control>(window, "dragbar_grid");
        // The drawn bar matches start 4 and end 95: column 3 and column 94 are the first and last
        // grey cells.
        QCOMPARE(bar->picture_at(0, 2), QString());
        QCOMPARE(bar->picture_at(0, 3), QStringLiteral("GreyBar"));
        QCOMPARE(bar->picture_at(0, 94), QStringLiteral("GreyBar"));
        QCOMPARE(bar->picture_at(0, 95), QString());
        // The second end step makes period 94, but the bar still shows 94 grey until focus leaves
        // the end field for the Search button.
        end_spin->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(window.span().end_period, 94);
        QCOMPARE(bar->picture_at(0, 94), QStringLiteral("GreyBar"));
        control<QPushButton>(window, "search_button")->setFocus();
        QCOMPARE(bar->picture_at(0, 93), QStringLiteral("GreyBar"));
        QCOMPARE(bar->picture_at(0, 94), QString());

        // Hovering a control fills the help label with that control's text; entering the window
        // itself empties it.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(control<QRadioButton>(window, "day_option(2)"), &enter);
        QCOMPARE(
            text_of(window, "help_label"),
            QStringLiteral("- Select to find Employees that are availabe for Wednesday and the rest of the "
                           "selection criteria."));
        QCoreApplication::sendEvent(control<QRadioButton>(window, "Option2"), &enter);
        QCOMPARE(text_of(window, "help_label"),
                 QStringLiteral(
                     "- Select to find only those Employees that are NOT availabe for the given criteria."));
        QCoreApplication::sendEvent(&window, &enter);
        QCOMPARE(text_of(window, "help_label"), QString());

        auto* tabs = control<QTabWidget>(window, "day_date_tab");
        tabs->setCurrentIndex(1);
        // Checking the box disables the day tab; unchecking enables it again and returns to it
        // even though the date tab was current.
        click(window, "use_selected_date_checkbox");
        QVERIFY(!tabs->isTabEnabled(0));
        click(window, "use_selected_date_checkbox");
        QVERIFY(tabs->isTabEnabled(0));
        QCOMPARE(tabs->currentIndex(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void employees_available_double_click_opens_the_employee() {
        test_environment env;
        reset_scheduling_week();
        add_location(1);
        add_job_description(1);
        add_class(1);
        add_employee(4, 1);
        int opened = 0;
        int opened_with = 0;
        int department_at_open = 0;
        // window_input_as gives the typed input, from which the employee id and department id are
        // taken.
        register_window_with_input(QStringLiteral("edit_employee_frm"), [&](const window_input& input) {
            ++opened;
            const auto employee_window = window_input_as<employee_window_input>(input);
            opened_with = employee_window.employee.Employee_Id;
            department_at_open = employee_window.department_id;
        });
        show_employees_available_after_search_and_double_click();
        QCOMPARE(opened, 1);
        QCOMPARE(opened_with, 4);
        QCOMPARE(department_at_open, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void employees_available_enter_and_esc_close_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    // Either key, pressed in the start time field, closes the window.
    void employees_available_enter_and_esc_close() {
        QFETCH(int, key);
        test_environment env;
        employees_available_frm window;
        window.show();
        QTest::keyClick(control<QLineEdit>(window, "start_time_text"), Qt::Key(key));
        QVERIFY(!window.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    // Employee 1 has Definite_Day_Off_2 set, leave on Tuesday, the Monday 09:00 to 17:00 shift and
    // a Thursday 08:00 to 12:00 booking. The grid has one column per day after a caption column.
    // Row 0 holds day names, row 1 pictures or OFF, row 2 hours, row 3 start times and row 4
    // ticks.
    void days_on_window_shows_the_week_and_jumps_to_a_day() {
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        set_up_swap_week();
        set_employee_field(1, QStringLiteral("Definite_Day_Off_2"), 1);
        book_hours(1, monday.addDays(3), 8, 12);
        add_leave(1, monday.addDays(1), monday.addDays(1));
        employee_statistics_frm window(1);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Work times for Employee"));
        QCOMPARE(text_of(window, "Label2"), QStringLiteral("Employee 1"));
        QCOMPARE(text_of(window, "Label6"), QStringLiteral("Floor"));
        // The total, 12, equals the 8 Monday hours plus the 4 Thursday hours, written with a
        // leading space.
        QCOMPARE(text_of(window, "Label5"), QStringLiteral(" 12"));
        auto* grid = control<grid_control>(window, "Grid1");
        QCOMPARE(grid->text_at(0, 1), QStringLiteral("Mon"));
        QCOMPARE(grid->text_at(2, 0), QStringLiteral("Hrs:"));
        QVERIFY(!grid->picture_at(1, 1).isEmpty());
        QCOMPARE(grid->text_at(2, 1), QStringLiteral("8"));
        QCOMPARE(grid->text_at(3, 1), QStringLiteral("09.00"));
        QCOMPARE(grid->text_at(1, 2), QStringLiteral("OFF"));
        QCOMPARE(grid->picture_at(4, 2), QString());
        QCOMPARE(grid->picture_at(4, 3), QStringLiteral("TICK"));
        QCOMPARE(grid->text_at(2, 4), QStringLiteral("4"));
        save_screenshot(window, QStringLiteral("employee_statistics_frm.png"));

        view.calls.clear();
        // A click then a double-click on Thursday's start-time cell closes the window, makes day 4
        // current and has the view show that day.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(3, 4).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(3, 4).center());
        QVERIFY(!window.isVisible());
        QCOMPARE(current_week().current_day(), 4);
        QVERIFY(view.calls.contains(QStringLiteral("show_current_day_header(4)")));
        QVERIFY(view.calls.contains(QStringLiteral("display_roster_day(4,0)")));
        CORVANE_VERIFY_BOXES(env);
    }

    // Employee 3 works only on Wednesday, yet is placed on day 1 once the window is open; closing
    // re-reads day 1, which removes that placement.
    void days_on_close_reads_the_shown_day_back() {
        test_environment env;
        fake_roster_view view;
        scoped_roster_view installed(&view);
        set_up_swap_week();
        book_hours(3, monday.addDays(2), 9, 12); // not on the shown Monday
        employee_statistics_frm window(3);
        window.show();
        QVERIFY(find_employee_position(3, 1) != 0);
        // What the opening drew (the shown day read again as the file holds it) is not the close's.
        view.calls.clear();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(find_employee_position(3, 1), 0);
        QCOMPARE(view.count_calls(QStringLiteral("refresh_editor")), 1);
        QCOMPARE(view.count_calls(QStringLiteral("display_roster_day(1,0)")), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    // The grid has one row per location in insertion order plus an empty last row. With no
    // locations, it has only the empty row.
    void location_colours_list_every_location_with_its_bar_data() {
        QTest::addColumn<QList<int>>("location_ids");
        QTest::addColumn<QStringList>("bars");
        QTest::newRow("four locations")
            << QList<int>{1, 2, 30, 31} << QStringList{"BAR29", "BAR28", "BAR30", "BAR29", ""};
        QTest::newRow("none") << QList<int>{} << QStringList{""};
    }
    void location_colours_list_every_location_with_its_bar() {
        QFETCH(QList<int>, location_ids);
        QFETCH(QStringList, bars);
        test_environment env;
        // Locations are inserted straight into the Location table with names "Site <id>", so the
        // legend's names can be predicted.
        for (int id : location_ids)
            db::execute(
                QStringLiteral("INSERT INTO Location (Location_Id, Location_Name) VALUES (:id, :name)"),
                {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), QStringLiteral("Site %1").arg(id)}});
        location_colours_frm legend;
        legend.show();
        QCOMPARE(legend.windowTitle(), QStringLiteral("Locations"));
        auto* grid = control<grid_control>(legend, "Grid1");
        QCOMPARE(grid->rows(), bars.size());
        QStringList pictures;
        QStringList names;
        for (int row = 0; row < grid->rows(); ++row) {
            pictures << grid->picture_at(row, 1);
            names << grid->text_at(row, 0);
        }
        QCOMPARE(pictures, bars);
        QStringList expected_names;
        for (int id : location_ids)
            expected_names << QStringLiteral("Site %1").arg(id);
        expected_names << QString();
        QCOMPARE(names, expected_names);
        save_screenshot(legend, QStringLiteral("location_colours_frm_%1.png").arg(location_ids.size()));
        control<QAction>(legend, "Close")->trigger();
        QVERIFY(!legend.isVisible());
        CORVANE_VERIFY_BOXES(env);
    }

    void editor_menu_commands_open_the_dialogs() {
        test_environment env;
        set_session_operator(1, QStringLiteral("Administrator"));
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        QStringList opened;
        bool cancel_swap = false;
        register_record_dialog(QStringLiteral("swap_employees_frm"), [&](int employee_id) {
            opened << QStringLiteral("swap");
            swap_employees_on_day(employee_id, 2, current_week().current_day()); // an exchange with Ben
            return cancel_swap ? dialog_answer::cancelled : dialog_answer::ok;
        });
        register_record_window(QStringLiteral("employee_statistics_frm"), [&](int employee_id) {
            opened << QStringLiteral("days on %1").arg(employee_id);
        });
        register_window(QStringLiteral("employees_available_frm"),
                        [&] { opened << QStringLiteral("available"); });
        register_window(QStringLiteral("location_colours_frm"), [&] { opened << QStringLiteral("colours"); });
        roster_frm& editor = test::open_editor(QRect(0, 0, 1024, 768), test::editor_menu_bar::shown);
        QCOMPARE(first_start_of(1), QStringLiteral("09:00"));

        // In adherence mode the swap command shows only the expected message and opens nothing.
        current_week().data.booking_view_mode = booking_view_adherence;
        env.boxes().expect(
            QStringLiteral("You are currently viewing Roster Bookings in the 'Adherance/Variance' "
                           "mode.\r\n\r\nYou cannot swap "
                           "Employees within the Roster Day in this mode.\r\n\r\nPlease change to the "
                           "'Scheduled Bookings' or "
                           "'Actual Bookings' mode before trying to swap Employees within the day."));
        editor.menu_item(QStringLiteral("mnuOption_Swap_Employee"))->trigger();
        QCOMPARE(opened, QStringList());

        current_week().data.booking_view_mode = booking_view_scheduled;
        // With SwapEmployeeOnRosterDay at 0, the command opens nothing and shows no box; -1 lets
        // it through.
        current_week().data.SwapEmployeeOnRosterDay = 0;
        editor.menu_item(QStringLiteral("mnuOption_Swap_Employee"))->trigger();
        QCOMPARE(opened, QStringList());

        // Cancelled: the exchange made in memory is not saved.
        current_week().data.SwapEmployeeOnRosterDay = -1;
        editor.list_employee_id = 1;
        cancel_swap = true;
        editor.menu_item(QStringLiteral("mnuOption_Swap_Employee"))->trigger();
        QCOMPARE(opened, QStringList({"swap"}));
        QCOMPARE(first_start_of(1), QStringLiteral("09:00"));
        // OK: the day is saved at once, with the exchange still held in memory from before.
        cancel_swap = false;
        editor.list_employee_id = 3;
        editor.menu_item(QStringLiteral("mnuOption_Swap_Employee"))->trigger();
        QCOMPARE(opened, QStringList({"swap", "swap"}));
        QCOMPARE(first_start_of(3), QStringLiteral("09:00"));
        QCOMPARE(first_start_of(1), QStringLiteral("10:00"));
        QCOMPARE(first_start_of(2), QStringLiteral("12:00"));
        opened.clear();

        // Queued before the trigger so it runs while the selection window is shown; Command2
        // dismisses it and no work-times window opens.
        QTimer::singleShot(
            0, [] { QTest::mouseClick(test::shown_dialog<generic_select_frm>()->Command2, Qt::LeftButton); });
        editor.menu_item(QStringLiteral("mnuOption_EmployeeDaysOn"))->trigger();
        QCOMPARE(opened, QStringList());
        QTimer::singleShot(0, [] {
            generic_select_frm& pick = *test::shown_dialog<generic_select_frm>();
            pick.Combo1->setCurrentIndex(pick.Combo1->findText(QStringLiteral("Cara Dunn")));
            QTest::mouseClick(pick.Command1, Qt::LeftButton);
        });
        editor.menu_item(QStringLiteral("mnuOption_EmployeeDaysOn"))->trigger();
        QCOMPARE(opened, QStringList({"days on 3"}));

        editor.menu_item(QStringLiteral("mnuOption_EmployeeEmployeesAvailableOn"))->trigger();
        editor.menu_item(QStringLiteral("mnuOption_ViewShowLocationColours"))->trigger();
        // Clicking the editor's location bar opens the colours legend just as the menu item does,
        // hence the two "colours" entries.
        auto* bar = control<QLabel>(editor, QStringLiteral("LocationBarPicture"));
        QTest::mouseClick(bar, Qt::LeftButton);
        QCOMPARE(opened, QStringList({"days on 3", "available", "colours", "colours"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void editor_opens_the_real_dialogs() {
        test_environment env;
        set_session_operator(1, QStringLiteral("Administrator"));
        add_editor_organisation();
        update_user_preference(QStringLiteral("Last_Location"), 1);
        register_roster_dialog_windows();
        roster_frm& editor = test::open_editor(QRect(0, 0, 1024, 768), test::editor_menu_bar::shown);

        QStringList bars;
        // QTRY_VERIFY waits until the legend is shown, then records each row as name=picture and
        // closes the legend through its Close action.
        QTimer::singleShot(0, [&bars, &editor] {
            QTRY_VERIFY(test::shown_dialog<location_colours_frm>() != nullptr);
            location_colours_frm& legend = *test::shown_dialog<location_colours_frm>();
            auto* grid = control<grid_control>(legend, QStringLiteral("Grid1"));
            for (int row = 0; row < grid->rows(); ++row)
                bars << grid->text_at(row, 0) + u'=' + grid->picture_at(row, 1);
            save_screenshot(legend, QStringLiteral("location_colours_frm_from_editor.png"));
            save_screenshot(editor, QStringLiteral("roster_frm_behind_the_legend.png"));
            control<QAction>(legend, QStringLiteral("Close"))->trigger();
        });
        QTest::mouseClick(control<QLabel>(editor, QStringLiteral("LocationBarPicture")), Qt::LeftButton);
        // The database's own order of the locations.
        QStringList expected = bars;
        expected.sort();
        QCOMPARE(expected, QStringList({"=", "Arcade Cafe=BAR28", "Quay Kitchen=BAR29", "Zeta Depot=BAR30"}));

        QString days_on_name;
        QTimer::singleShot(0, [&days_on_name] {
            generic_select_frm& pick = *test::shown_dialog<generic_select_frm>();
            pick.Combo1->setCurrentIndex(pick.Combo1->findText(QStringLiteral("Dev Ellis")));
            // The inner timer is queued before Command1 is clicked, so it runs once the work-times
            // window opens; Command3 closes that window.
            QTimer::singleShot(0, [&days_on_name] {
                QTRY_VERIFY(test::shown_dialog<employee_statistics_frm>() != nullptr);
                employee_statistics_frm& window = *test::shown_dialog<employee_statistics_frm>();
                days_on_name = text_of(window, "Label2");
                save_screenshot(window, QStringLiteral("employee_statistics_frm_from_editor.png"));
                click(window, "Command3");
            });
            QTest::mouseClick(pick.Command1, Qt::LeftButton);
        });
        editor.menu_item(QStringLiteral("mnuOption_EmployeeDaysOn"))->trigger();
        QCOMPARE(days_on_name, QStringLiteral("Dev Ellis"));
        // Dev works on the shown Monday: closing kept the day, and it is shown again.
        QVERIFY(find_employee_position(4, 1) != 0);
        CORVANE_VERIFY_BOXES(env);
    }

private:
    // Opens the window, searches Monday over the whole day and double-clicks the first name.
    void show_employees_available_after_search_and_double_click() {
        // The lambda is queued with this as its context, then show_employees_available opens the
        // window that it drives.
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY(test::shown_dialog<employees_available_frm>() != nullptr);
            employees_available_frm& window = *test::shown_dialog<employees_available_frm>();
            auto* list = control<QListWidget>(window, "available_employees_list");
            // A prompt line names nobody.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->item(0)).center());
            QVERIFY(window.isVisible());
            click(window, "search_button");
            const QRect first = list->visualItemRect(list->item(0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
        });
        show_employees_available(nullptr);
    }
};

CORVANE_TEST_MAIN(test_roster_dialogs)

} // namespace
} // namespace test_roster_dialogs_file

#include "test_roster_dialogs.moc"
