// The employee list's gestures and the commands of its pop-up menus and of the Employee menu:
// putting employees on the shown day with the picker, taking them off, swapping, finding and
// editing them, their leave diary and the list's column options.
#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/employee_record.h"
#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_department_location.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "data/ztable_location.h"
#include "maintenance/add_employee_frm.h"
#include "maintenance/edit_employee_frm.h"
#include "platform/busy.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/dialogs/roster_select_employees_frm.h"
#include "roster/editor/roster_employee_commands.h"
#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_provided_windows.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_time_texts.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/ztable_employee_index.h"
#include "roster/model/roster_week.h"
#include "dialogs/generic_select_frm.h"
#include "ui_roster_frm.h"
#include "widgets/balloon_tip.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <cmath>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace corvane {

namespace {

// The text of the list row after the last employee; it matches what fill_employee_list writes
// there, so a row holding it counts as no employee.
const QString add_employee_text = QStringLiteral("<Add Employee>");

// The window of the relationships command, which another part of the program provides.
const QString relationships_window = QStringLiteral("department_location_relationships_frm");

// Pops up the submenu that a menu item carries, at the cursor. An item that is missing or has no
// submenu shows nothing. The submenu is enabled first so that it takes clicks even where it was
// disabled.
void show_menu_at_mouse(QAction* entry) {
    if (entry == nullptr || entry->menu() == nullptr)
        return;
    entry->menu()->setEnabled(true);
    entry->menu()->popup(QCursor::pos());
}

// Any employee of the organisation, for the find commands.
std::optional<int> pick_employee_to_find(QWidget* parent) {
    // Answers nothing when the picker closes without a pick, and each find command then does
    // nothing.
    return pick_from_list(parent, {QStringLiteral("Employee"),
                                   QStringLiteral("Employee"),
                                   QStringLiteral("Employee_Name"),
                                   QStringLiteral("Employee_Id"),
                                   {},
                                   {}});
}

} // namespace

// Wires the list's gestures and the employee menu items to their handlers, then sets which command
// items are available. Most handlers run inside the guarded wrapper. MouseUp and RowColChange go
// through connect_guarded alone.
void roster_frm::connect_employee_commands_events() {
    // Builds a callable that keeps its own copies of the handler and the source name. A
    // run_time_error goes to report_run_time_error, and any other std::exception is reported with
    // the source name. Anything not derived from std::exception passes on.
    const auto guarded = [this](std::function<void()> handler, const QString& source) {
        return [handler = std::move(handler), source] {
            try {
                handler();
            } catch (const run_time_error& error) {
                report_run_time_error(error);
            } catch (const std::exception& error) {
                report_unexpected_error(error, source);
            }
        };
    };
    grid_control* names = ui->Employee_List;
    // The wrapper is built and called on each event because it has to capture that press's button,
    // shift state and position.
    connect_guarded(names, &grid_control::MouseDown, this,
                    [this, guarded](int pressed, int shift, float x, float y) {
                        guarded([=, this] { Employee_List_MouseDown(pressed, shift, x, y); },
                                QStringLiteral("Employee_List"))();
                    });
    connect_guarded(names, &grid_control::DblClick, this,
                    guarded([this] { Employee_List_DblClick(); }, QStringLiteral("Employee_List")));
    // Only the position matters here; the button and shift arguments are dropped.
    connect_guarded(names, &grid_control::MouseMove, this, [this, guarded](int, int, float x, float y) {
        guarded([=, this] { Employee_List_MouseMove(x, y); }, QStringLiteral("Employee_List"))();
    });
    connect_guarded(names, &grid_control::MouseUp, this,
                    [this](int, int, float, float) { Employee_List_MouseUp(); });
    // The key code is ignored, so the release of any key refreshes the panel for the current row.
    connect_guarded(names, &grid_control::KeyUp, this, [this, guarded](int&, int) {
        guarded([this] { Employee_List_KeyUp(); }, QStringLiteral("Employee_List"))();
    });
    connect_guarded(names, &grid_control::RowColChange, this, [this] { Employee_List_RowColChange(); });
    // Leaving the list redraws the day letters for days_on_employee_id_, the last employee the
    // list showed a summary or key panel for.
    connect_guarded(names, &grid_control::LostFocus, this,
                    guarded([this] { clear_employee_days_on_panel(); }, QStringLiteral("Employee_List")));

    // Maps menu item names to member handlers. Two item names, one in the list's popup and one in
    // the add popup, share add_new_employee_Click.
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } commands[] = {
        {"mnuOption_RemoveEmployeeFromDay", &roster_frm::mnuOption_RemoveEmployeeFromDay_Click},
        {"mnuFind_Employee_In_List", &roster_frm::mnuFind_Employee_In_List_Click},
        {"mnuOption_Edit_Employee_Details", &roster_frm::mnuOption_Edit_Employee_Details_Click},
        {"mnuOption_PopupEmployeeListAddEmployee", &roster_frm::add_new_employee_Click},
        {"mnuOption_PopupAddEmployeeAddEmployee", &roster_frm::add_new_employee_Click},
        {"mnuOption_EmployeeFindInDay", &roster_frm::mnuOption_EmployeeFindInDay_Click},
        {"mnuOption_EmployeeEditEmployeeDetails", &roster_frm::mnuOption_EmployeeEditEmployeeDetails_Click},
        {"mnuOption_EmployeeViewLeaveDiary", &roster_frm::mnuOption_EmployeeViewLeaveDiary_Click},
    };
    for (const auto& command : commands) {
        // The member pointer is copied so that each lambda holds its own handler rather than a
        // reference into the loop.
        const auto handler = command.handler;
        connect_guarded(menu_item(QString::fromLatin1(command.item)), &QAction::triggered, this,
                        guarded([this, handler] { (this->*handler)(); }, QString::fromLatin1(command.item)));
    }
    const char* columns[] = {"Employee_Name_Only", "View_Employee_Class_Abbreviations",
                             "Employee_Name_and_Job_Description"};
    // Option numbers run from 1 to 3, which is the array index plus one. These are the values
    // saved as Show_Class_Abbreviations and read back by fill_employee_list.
    for (int option = 1; option <= 3; ++option)
        connect_guarded(menu_item(QString::fromLatin1(columns[option - 1])), &QAction::triggered, this,
                        guarded([this, option] { employee_list_column_option_Click(option); },
                                QString::fromLatin1(columns[option - 1])));
    connect_other_menu_commands();
    update_employee_command_items();
}

void roster_frm::redraw_day_employee_rows(int day) {
    redraw_all_employee_rows(day);
}

// List rows count from 0 and day positions from 1, so row 0 is position 1. With 5 employees, row 5
// (the <Add Employee> row) gives position 6, which exceeds the count, and so 0. An empty row also
// gives 0.
int roster_frm::employee_id_of_list_row(int row) const {
    const QString text = ui->Employee_List->text_at(row, 0);
    if (text.isEmpty() || text == add_employee_text)
        return 0;
    if (row + 1 > get_day_employee_count(current_week().current_day()))
        return 0;
    return get_employee_id_at_position(current_week().current_day(), row + 1);
}

// Moves the list's current row to the row under the mouse at height y. Focus is taken only while
// this window is active, so moving the mouse over an inactive editor does not pull focus from
// another window.
void roster_frm::set_focus_employee_under_mouse(float y) {
    try {
        if (QApplication::activeWindow() == window())
            ui->Employee_List->setFocus();
        grid_control& grid = *ui->Grid;
        // The row pitch comes from the main Grid's first row plus the list's line width scaled by
        // 15, in the units of y. This relies on the list being scrolled with Grid, as
        // Employee_List_RowColChange keeps it.
        const int h = ui->Employee_List->grid_line_width() * 15 + grid.row_height(1);
        // Guards the division below.
        if (h <= 0)
            return;
        // For example, with h = 15 + 240 = 255, y = 600 and Grid's top row 3: 3 + 2 + 1 = 6. That
        // is clamped to Grid's row count, then list row 5 is made current.
        int r = grid.top_row() + static_cast<int>(y / static_cast<float>(h)) + 1;
        if (r > grid.rows())
            r = grid.rows();
        ui->Employee_List->set_row(std::max(r - 1, 0));
        ui->Employee_List->update();
    } catch (const run_time_error&) {
        // A row the list cannot show leaves the current row as it was.
    }
}

// Writes the weekday initial into each of the first seven day panels where days_on_employee_id_
// has a booking, and empties the others.
void roster_frm::clear_employee_days_on_panel() {
    for (int d = 1; d <= 7 && d <= SSPanel2.size(); ++d)
        SSPanel2[d - 1]->setText(exists_roster_booking_by_employee_day(d, days_on_employee_id_)
                                     ? get_day_name(convert_roster_day_nr_to_weekday(d)).left(1)
                                     : QString());
}

void roster_frm::Employee_List_MouseDown(int pressed, int shift, float, float y) {
    grid_control& names = *ui->Employee_List;
    names.set_col(0);
    // Kept for Employee_List_MouseUp, which shows the count from before anything this press
    // started.
    employee_count_at_mouse_down = get_day_employee_count(current_week().current_day());
    // Button code 2 first moves the current row under the mouse, so the popup acts on the employee
    // shown there. popup_employee_id is what the remove and edit-details items use later. Any
    // other row gets the add popup.
    if (pressed == 2) {
        set_focus_employee_under_mouse(y);
        const int employee_id = employee_id_of_list_row(names.row());
        if (employee_id > 0) {
            list_employee_id = employee_id;
            popup_employee_id = employee_id;
            reset_roster_grid_selection();
            show_menu_at_mouse(menu_item(QStringLiteral("mnuPopup_Employee_List_Grid")));
        } else {
            show_menu_at_mouse(menu_item(QStringLiteral("mnuPopop_AddEmployee")));
        }
        return;
    }
    // The other presses act on the list's current row as it was, without moving it to the mouse.
    const int employee_id = employee_id_of_list_row(names.row());
    // Shift code 1 swaps the employee. Shift code 2 opens the employee's details or, on a row
    // without an employee, adds a row to the roster grid.
    if (pressed == 1 && shift == 1) {
        if (employee_id > 0)
            swap_employee(employee_id);
        return;
    }
    if (pressed == 1 && shift == 2) {
        if (employee_id > 0) {
            show_edit_employee(employee_window_input_for(employee_id));
        } else {
            add_roster_grid_row(current_week().current_day());
        }
        return;
    }
    if (employee_id > 0) {
        // Skipped while Employee_List_DblClick has the flag raised, so the summary does not redraw
        // during the statistics window.
        if (!in_employee_double_click) {
            list_employee_id = employee_id;
            show_employee_summary(employee_id);
        }
    } else if (current_week().data.AddEmployeeToRosterDay != 0) {
        add_employees_with_picker();
    }
    unsetCursor();
}

// The picker needs a job description, since the chosen employees are booked against it. Without
// one, focus goes to the job description combo and its tooltip shows until timer_hidetooltips
// fires. A location without employees sends the planner to the relationships window for that
// location instead.
void roster_frm::add_employees_with_picker() {
    const int job_description_id = get_current_job_description_id();
    if (job_description_id == 0) {
        message_box(
            QStringLiteral("Please select a 'Job Description' to which you want to add bookings, before "
                           "selecting this option."),
            mb_ok_only);
        ui->ClassJobDescriptionCombo->setFocus();
        if (job_description_tooltip)
            job_description_tooltip->show();
        timer_hidetooltips->start();
        return;
    }
    const int location_id = get_current_location_id();
    if (exists_employees_for_location(location_id)) {
        show_roster_select_employees(this, job_description_id);
        update();
        return;
    }
    message_box(
        QStringLiteral("There are no Employees that can work at the selected Location (i.e. '") +
            get_Location_name_by_id(location_id) +
            QStringLiteral("').\r\n\r\nFirst set up the 'Department/Location' relationships for Employees "
                           "that you want to work at the selected Location, then return to this function."),
        mb_ok_only);
    open_registered_window(relationships_window, location_id);
}

// The flag is lowered on the normal path and on a thrown exception alike, so a failing statistics
// window does not leave presses without summaries.
void roster_frm::Employee_List_DblClick() {
    in_employee_double_click = true;
    const int employee_id = employee_id_of_list_row(ui->Employee_List->row());
    try {
        if (employee_id > 0)
            open_registered_window(statistics_window, employee_id);
    } catch (...) {
        in_employee_double_click = false;
        throw;
    }
    in_employee_double_click = false;
}

void roster_frm::Employee_List_MouseMove(float x, float y) {
    hide_help_label_on_control_change(QStringLiteral("Employee_List"));
    hint_.text = QStringLiteral("Shows 'Employees' allocated to this day/pr_roster.\r\r\n"
                                "- Click (on empty cell) to add Employee.             \r\r\n"
                                "- Click+Ctrl (on an Employee) to edit Employee Details.\r\r\n"
                                "- Click+Shift (on an Employee) to Swap Employee.\r\r\n"
                                "- Double Click (on an Employee) to see Emplyee Statistics and/or Remove "
                                "Employee.");
    // The widget's offset within the central widget is scaled by 15 into the units of x and y. The
    // hint is then placed 320 of those units below the mouse.
    const QPoint at = ui->Employee_List->mapTo(ui->centralwidget, QPoint(0, 0)) * 15;
    hint_.left = static_cast<int>(std::lround(at.x() + x));
    hint_.top = static_cast<int>(std::lround(at.y() + y + 320));
    set_focus_employee_under_mouse(y);
    const int employee_id = employee_id_of_list_row(ui->Employee_List->row());
    // The summary follows the mouse only while this window is active. A row without an employee
    // clears the bottom right panel and gives it the editor's background colour.
    if (employee_id > 0) {
        if (QApplication::activeWindow() == window()) {
            list_employee_id = employee_id;
            show_employee_summary(employee_id);
        }
        return;
    }
    set_information_panel(*ui->BottomRightPanel, false);
    ui->BottomRightPanel->raise();
    ui->BottomRightPanel->clear();
}

// Shows the count taken at mouse down, the number of employees on the day before the press's
// command ran.
void roster_frm::Employee_List_MouseUp() {
    set_information_panel(*ui->BottomLeftPanel, true);
    ui->BottomLeftPanel->setText(QString::number(employee_count_at_mouse_down) +
                                 QStringLiteral(" Employees assigned."));
    update();
}

// Shows the current row's class, job description and preferred start and end times on the weekday
// of the shown day. It also makes that employee the one whose days the day panels show.
void roster_frm::Employee_List_KeyUp() {
    grid_control& names = *ui->Employee_List;
    const QString text = names.text_at(names.row(), names.col());
    if (text.isEmpty() || text == add_employee_text)
        return;
    const int employee_id = employee_id_of_list_row(names.row());
    if (employee_id <= 0)
        return;
    list_employee_id = employee_id;
    employee_record employee;
    get_employee_details_by_id(employee_id, employee);
    days_on_employee_id_ = employee_id;
    const int weekday = convert_roster_day_nr_to_weekday(current_week().current_day());
    set_information_panel(*ui->BottomLeftPanel, true);
    ui->BottomLeftPanel->setText(get_class_name_by_id(employee.Class_Id).trimmed() + QStringLiteral(",  ") +
                                 get_job_description_by_id(employee.Description_Id) + QStringLiteral(",  ") +
                                 convert_actual_period_to_24_hour_time(
                                     get_preferred_start_period_by_employee_day(employee_id, weekday), 0) +
                                 QStringLiteral(",  ") +
                                 convert_actual_period_to_24_hour_time(
                                     get_preferred_end_period_by_employee_day(employee_id, weekday), 1));
    update();
}

// The last row, the <Add Employee> row, is not followed. Grid and the class grid take the list's
// top row only when the list has exactly one row more than Grid, for example 11 rows against 10.
void roster_frm::Employee_List_RowColChange() {
    grid_control& names = *ui->Employee_List;
    if (names.row() == names.rows() - 1)
        return;
    if (names.rows() == ui->Grid->rows() + 1) {
        ui->Grid->set_top_row(names.top_row());
        ui->Class_Abrev_Grid->set_top_row(names.top_row());
    }
}

// Checks run in order: the SwapEmployeeOnRosterDay right, refusal in the adherence view, and a
// registered swap window. The day is saved only when the swap dialog was not cancelled, and the
// editor repaints in every case that reaches the dialog.
void roster_frm::swap_employee(int employee_id) {
    if (current_week().data.SwapEmployeeOnRosterDay == 0)
        return;
    if (!booking_view_actual_flag()) {
        message_box(swap_employee_refusal_text(), mb_ok_only);
        return;
    }
    if (!is_window_registered(swap_window))
        return;
    if (open_record_dialog(swap_window, employee_id) != dialog_answer::cancelled)
        save_day_after_swap();
    update();
}

void roster_frm::mnuOption_RemoveEmployeeFromDay_Click() {
    {
        const wait_cursor cursor;
        update();
    }
    list_employee_id = popup_employee_id;
    // The result is not used; the removal reloads and redraws the day itself when it succeeds.
    remove_employee_from_day(popup_employee_id);
}

// Finds an employee picked from the whole organisation in the shown day's list, with the normal
// cursor. The Employee menu's version below keeps a wait cursor during the search.
void roster_frm::mnuFind_Employee_In_List_Click() {
    const std::optional<int> employee_id = pick_employee_to_find(this);
    if (!employee_id)
        return;
    unsetCursor();
    find_employee_in_day_list(*employee_id, current_week().last_visible_grid_row);
}

void roster_frm::mnuOption_EmployeeFindInDay_Click() {
    const std::optional<int> employee_id = pick_employee_to_find(this);
    if (!employee_id)
        return;
    const wait_cursor cursor;
    find_employee_in_day_list(*employee_id, current_week().last_visible_grid_row);
}

edit_employee_result roster_frm::edit_employee(int employee_id) {
    // The employee window offers the classes and fields of the employee's department.
    return show_edit_employee(employee_window_input_for(employee_id));
}

// Acts on the employee of the last popup. The employee's row details are refreshed only if the
// employee is still on the shown day, and the day is redrawn either way.
void roster_frm::mnuOption_Edit_Employee_Details_Click() {
    const int employee_id = popup_employee_id;
    if (employee_id <= 0)
        return;
    edit_employee(employee_id);
    if (is_employee_on_day(current_week().current_day(), employee_id))
        update_roster_employee_details(employee_id, current_week().current_day());
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

void roster_frm::add_new_employee_Click() {
    if (const std::optional<int> department_id =
            pick_from_list(this, {QStringLiteral("Department to Add Employee/s"),
                                  QStringLiteral("Department"),
                                  QStringLiteral("Department_Name"),
                                  QStringLiteral("Department_Id"),
                                  {},
                                  {}})) {
        show_add_employee(*department_id);
    }
}

// Opens the employee window at the first entry of load_employee_index(0) and that employee's
// department. An empty index (upper bound below 0) or an entry without an id opens nothing.
void roster_frm::mnuOption_EmployeeEditEmployeeDetails_Click() {
    if (count_employees() <= 0) {
        message_box(QStringLiteral("There are no Employee entries to edit."), mb_ok_only);
        return;
    }
    employee_window_input input;
    input.index = load_employee_index(0);
    if (input.index.upper_bound() < 0 || input.index[0].employee_Id <= 0)
        return;
    get_employee_details_by_id(input.index[0].employee_Id, input.employee);
    input.department_id = input.employee.Department_Id;
    // The shown day takes the details of the employee the window last went to by Search or
    // whose work times it opened.
    const int employee_id = show_edit_employee(std::move(input)).picked_employee_id;
    if (employee_id > 0 && is_employee_on_day(current_week().current_day(), employee_id)) {
        update_roster_employee_details(employee_id, current_week().current_day());
        display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
    }
}

void roster_frm::mnuOption_EmployeeViewLeaveDiary_Click() {
    if (!is_window_registered(diary_window))
        return;
    // The diary answers an employee to edit and comes back once the employee window closed
    // without saving; closing the diary without a pick, or saving the employee, ends the loop.
    for (;;) {
        const std::optional<int> employee_id = pick_with_registered_window(diary_window);
        if (!employee_id)
            return;
        unsetCursor();
        if (edit_employee(*employee_id).answer == dialog_answer::ok)
            return;
    }
}

// By the time this runs, Qt has flipped the chosen item's tick; the other two are unticked. Only a
// chosen item left ticked saves the option and raises a grid: the name list for 1, the class grid
// for 2 or 3. For example, ticking option 3 saves 3, and the refill then writes job descriptions
// beside the names. The list is refilled whether or not the item ended ticked.
void roster_frm::employee_list_column_option_Click(int option) {
    const char* names[] = {"Employee_Name_Only", "View_Employee_Class_Abbreviations",
                           "Employee_Name_and_Job_Description"};
    QAction* chosen = menu_item(QString::fromLatin1(names[option - 1]));
    // Qt has already toggled the tick of a checkable item.
    const bool ticked = chosen->isChecked();
    for (int i = 1; i <= 3; ++i)
        if (i != option)
            menu_item(QString::fromLatin1(names[i - 1]))->setChecked(false);
    if (ticked) {
        update_user_preference(QStringLiteral("Show_Class_Abbreviations"), option);
        if (option == 1)
            ui->Employee_List->raise();
        else
            ui->Class_Abrev_Grid->raise();
    }
    fill_employee_list(current_week().current_day(), get_current_job_description_id());
}

} // namespace corvane
