// Booking on the allocation grid by mouse: the press, the move that reports the range being
// dragged, and the release that books, clears, jumps to a booking's location, draws workforce
// requirements or lets the scheduler book, by the keys held at the release.
#include "app/preferences.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "platform/text_lines.h"
#include "roster/auto/roster_auto_booking.h"
#include "roster/auto/roster_auto_breaks.h"
#include "roster/editor/display_options.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_roster_booking_day.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"
#include "ui_roster_frm.h"
#include "widgets/balloon_tip.h"
#include "widgets/control_geometry.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/input_codes.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <cmath>
#include <utility>

namespace corvane {

namespace {

// Text put into hint_ by Grid_MouseMove each time the mouse moves over Grid.
const QString grid_hint = QStringLiteral(
    "Workforce Allocation Grid\r\r\n"
    "- Click+Ctrl (on timebar) to change to Location of the booking\r\r\n"
    "- Click+Alt+Drag to allocate timebar booking/s (against preselected Employees)\r\r\n"
    "- Click+Shift+Drag to automatically allocate Employees to selected range.\r\r\n"
    "- Click+Ctrl+Shift+Drag to add Workforce Requirements to selected 'Job Description'.\r\r\n");

// The last period a dragged range may book: the day's last period by the stored period count.
int cap_last_period(int last_period) {
    // Only stored counts of 48 and 96 cap the range. With 48, a last period of 49 becomes 48; any
    // other stored count leaves the value unchanged.
    const int count = get_user_preference(QStringLiteral("roster_period_count"));
    if (count == 48 && last_period > 48)
        return 48;
    if (count == 96 && last_period > 96)
        return 96;
    return last_period;
}

// What became of a gesture on Grid that could not read the file.
QString nothing_booked_outcome() {
    return QStringLiteral("Nothing has been booked or cleared, and the day shown has not changed.");
}

} // namespace

// Each of Grid's mouse events runs inside run_guarded under its own name, so an error leaving a
// handler is dealt with there.
void roster_frm::connect_booking_events() {
    grid_control* grid = ui->Grid;
    connect_guarded(grid, &grid_control::MouseDown, this,
                    [this](int mouse_button, int shift, float x, float y) {
                        run_guarded("Grid_MouseDown", [&] { Grid_MouseDown(mouse_button, shift, x, y); });
                    });
    connect_guarded(grid, &grid_control::MouseMove, this,
                    [this](int mouse_button, int shift, float x, float y) {
                        run_guarded("Grid_MouseMove", [&] { Grid_MouseMove(mouse_button, shift, x, y); });
                    });
    connect_guarded(grid, &grid_control::MouseUp, this,
                    [this](int mouse_button, int shift, float x, float y) {
                        run_guarded("grid_MouseUp", [&] { grid_MouseUp(mouse_button, shift, x, y); });
                    });
    connect_requirement_events();
}

void roster_frm::refuse_for_want_of_job_description(bool balloon) {
    // The message names the class form of the combo when class job description mode is on; focus
    // moves to that combo either way.
    if (is_class_job_description_mode())
        message_box(
            QStringLiteral("Please select a 'Class/Job Description' in the 'Job Description' drop down "
                           "list, before allocating Workforce Requirements."));
    else
        message_box(
            QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down list, "
                           "before allocating Workforce Requirements."));
    ui->ClassJobDescriptionCombo->setFocus();
    if (!balloon)
        return;
    // The balloon shows only if the tooltip exists, but the hide timer starts whenever a balloon
    // was asked for.
    if (job_description_tooltip)
        job_description_tooltip->show();
    timer_hidetooltips->start();
}

void roster_frm::Grid_MouseDown(int mouse_button, int /*shift*/, float /*x*/, float /*y*/) {
    // While busy, the press does nothing and sets no gesture state for its release.
    if (is_busy())
        return;
    grid_control& grid = *ui->Grid;
    grid.set_high_light(true);
    ui->RequiredStaffingLevelLabel->hide();
    // The right button only opens the auto roster popup, and only if that item and its menu exist.
    // The refused and beyond-day flags keep whatever the earlier gesture left.
    if (mouse_button == right_button) {
        if (QAction* popup = menu_item(QStringLiteral("mnuPopup_AutoRoster")); popup && popup->menu())
            popup->menu()->popup(QCursor::pos());
        return;
    }
    // The gesture's options are read at its press, once, and remembered until its release: a file
    // another planner keeps refuses the gesture here, before anything is booked or cleared.
    grid_press_refused = false;
    grid_gesture_preferences.reset();
    grid_gesture_preferences.emplace();
    int count = 0;
    try {
        read_display_options();
        count = get_user_preference(QStringLiteral("roster_period_count"));
    } catch (const run_time_error& error) {
        // Only a database-busy error refuses the gesture; any other error leaves the handler.
        if (!is_database_busy(error))
            throw;
        grid_gesture_preferences.reset();
        grid_press_refused = true;
        grid.set_high_light(false);
        report_database_busy(error, nothing_booked_outcome());
        return;
    }
    grid_press_beyond_day = false;
    // Only a stored count of 48 or 96 is checked. A press at or past that column moves the current
    // cell back to the last period and marks the gesture, so its release books nothing; the panels
    // and grid_mouse_down are left untouched.
    if ((count == 48 || count == 96) && grid.col() >= count) {
        grid.set_col(count - 1);
        grid_press_beyond_day = true;
        return;
    }
    ui->Employee_List->set_high_light(false);
    // Blanks at most seven information panels, SSPanel2[0] to [6], or fewer if fewer exist.
    for (int i = 0; i <= 6 && i < SSPanel2.size(); ++i)
        SSPanel2[i]->setText(QString());
    // -1 marks a press in progress; each path through the release sets it back to 0.
    current_week().data.grid_mouse_down = -1;
}

void roster_frm::Grid_MouseMove(int mouse_button, int /*shift*/, float x, float y) {
    // After a refused press, moves with a button held are ignored, but a plain hover (button 0)
    // still updates the hint and panels.
    if (is_busy() || (grid_press_refused && mouse_button != 0))
        return;
    hide_help_label_on_control_change(ui->Grid->objectName());
    ui->RequiredStaffingLevelLabel->hide();
    hint_.text = grid_hint;
    // The hint is placed in twips from Employee_List's width and top plus the mouse position, 320
    // twips below the pointer.
    hint_.left = static_cast<int>(std::lround(width_twips(*ui->Employee_List) + x));
    hint_.top = static_cast<int>(std::lround(top_twips(*ui->Employee_List) + y + 320));
    refresh_roster_grid();
    grid_control& grid = *ui->Grid;
    // A drag needs the left button bit in the button mask and a live cell selection.
    const bool dragging = (mouse_button & left_button) != 0 && grid.cell_selected();
    {
        // The panels only tell what is under the mouse: they never stand waiting for a file another
        // planner keeps, and stay as they are while it is kept.
        const db::lock_wait_scope no_wait(std::chrono::milliseconds(0));
        try {
            if (x > 0 && y > 0) {
                get_tally_and_parameter_under_mouse(x, requirements_resolution);
                get_employee_booking_information_under_mouse(x, y, requirements_resolution, grid_line_width);
            }
            // The range is reported only when it spans at least two columns; columns are passed as
            // 1-based periods, rows as they stand.
            if (grid.sel_end_col() - grid.sel_start_col() > 0 && dragging)
                display_selected_range(grid.sel_start_row(), grid.sel_end_row(), grid.sel_start_col() + 1,
                                       grid.sel_end_col() + 1);
        } catch (const run_time_error& error) {
            if (!is_database_busy(error))
                throw;
        }
    }
    // Any held button keeps the press marked as in progress.
    if (mouse_button != 0)
        current_week().data.grid_mouse_down = -1;
}

void roster_frm::grid_MouseUp(int mouse_button, int shift, float x, float y) {
    if (is_busy())
        return;
    // std::exchange clears the flag as it reads it, so the next gesture starts unrefused.
    if (std::exchange(grid_press_refused, false)) {
        // The press said that nothing was booked: the release leaves the file and the day alone.
        current_week().data.grid_mouse_down = 0;
        reset_roster_grid_selection();
        return;
    }
    const int day = current_week().current_day();
    // The week in memory is kept before the release, so a database-busy failure part way through
    // can put back everything the release had changed.
    week_in_memory kept = keep_week_in_memory();
    try {
        release_on_grid(mouse_button, shift, x, y);
    } catch (const run_time_error& error) {
        if (!is_database_busy(error)) {
            // Any other error drops the gesture's preferences and is rethrown to run_guarded.
            grid_gesture_preferences.reset();
            throw;
        }
        // Another planner took the file during the gesture: what it had changed in memory goes, and
        // the day's rows are painted again from memory with the options read at the press.
        restore_week_in_memory(std::move(kept));
        {
            const db::lock_wait_scope no_wait(std::chrono::milliseconds(0));
            try {
                // Grid as the day's redraw paints it: requirement rows, bookings, the grey past the
                // day; then the tallies.
                const int job_description_id = get_current_job_description_id();
                clear_roster_grid();
                // Requirement rows are drawn only for a chosen job description when the parameter
                // grid is not split off.
                if (job_description_id > 0 && current_week().periods.split_parameter_grid == 0)
                    redraw_requirement_rows(day, get_current_location_id(), job_description_id, 0);
                redraw_all_employee_rows(day);
                grey_out_roster_grid(get_user_preference(QStringLiteral("view_required_shifts")) != 0 ? -1
                                                                                                      : 0);
                redraw_tally_grid(day);
            } catch (const run_time_error&) {
                // The rows painted so far stay; the next redraw paints the rest.
            }
        }
        // The gesture's preferences are dropped on every way out: here, before the rethrow above,
        // and after a completed release below.
        grid_gesture_preferences.reset();
        reset_roster_grid_selection();
        current_week().data.grid_mouse_down = 0;
        report_database_busy(error, nothing_booked_outcome());
        return;
    }
    grid_gesture_preferences.reset();
}

void roster_frm::release_on_grid(int mouse_button, int shift, float /*x*/, float /*y*/) {
    const int day = current_week().current_day();
    const int location_id = get_current_location_id();
    const int job_description_id = get_current_job_description_id();
    const int class_id = get_current_class_id(0);
    grid_control& grid = *ui->Grid;
    // A release beyond the day's columns only puts the current cell back on the day.
    if (grid.col() >= current_week().periods.per_day) {
        // Tests Grid's current column, not the selection. With 48 periods, a release in column 50
        // moves the cell to column 47 and nothing is booked.
        grid.set_col(current_week().periods.per_day - 1);
        return;
    }
    // The press already put the current cell back on the day; the release changes nothing either.
    if (std::exchange(grid_press_beyond_day, false) && mouse_button == left_button) {
        // The exchange runs before the button test, so the flag is cleared on every release, but
        // only a left release stops here.
        current_week().data.grid_mouse_down = 0;
        return;
    }
    update();
    const int r1 = grid.sel_start_row();
    const int c1 = grid.sel_start_col();
    const int r2 = grid.sel_end_row();
    const int c2 = grid.sel_end_col();
    // A range is any selection wider or taller than one cell; a plain click has r1 == r2 and c1 ==
    // c2.
    const bool range = r2 > r1 || c2 > c1;
    const bool live = grid.cell_selected();
    // Booking is refused when no job description is chosen, and also while the parameter grid is
    // split off.
    const bool no_job_description =
        current_week().periods.split_parameter_grid != 0 || job_description_id == 0;
    // Only the left button carries modifier keys into the branches below. Any other button gives
    // -1, which matches none of them and falls through to the plain release.
    const int gesture = mouse_button == left_button ? shift : -1;

    if (gesture == ctrl_mask) {
        // The location of the booking under the press; a free cell matches no entry.
        const int booking_location = get_cell_location_id(day, grid.col() + 1, grid.row() + 1);
        // The combo is searched only when a location is already current; it moves to the first
        // entry whose data equals the booking's location.
        if (location_id > 0) {
            frt_combo& locations = *ui->LocationCombo;
            for (int i = 0; i < locations.list_count(); ++i) {
                if (locations.item_data(i) == booking_location) {
                    locations.set_list_index(i);
                    break;
                }
            }
        }
    } else if (gesture == (ctrl_mask | shift_mask)) {
        if (current_week().data.AddWorkforceRequirements != 0) {
            if (no_job_description) {
                // The balloon is shown only outside class job description mode.
                refuse_for_want_of_job_description(!is_class_job_description_mode());
                reset_roster_grid_selection();
            } else if (exists_roster_bookings_on_day(day, location_id, job_description_id)) {
                message_box(
                    QStringLiteral("To use the QuickDraw Workforce Requirements ([Ctrl]+[Shift]) feature, "
                                   "there should be no bookings for the day."));
            } else {
                // Columns c1 to c2 become periods c1+1 to c2+1, and the number of selected rows is
                // the staff required. For example, rows 0 to 2 over columns 8 to 15 ask for 3
                // staff over periods 9 to 16.
                set_requirements_for_slot_range(day, get_current_class_id(0), job_description_id, c1 + 1,
                                                c2 + 1, r2 - r1 + 1);
                fill_parameter_grid(day, current_week().periods.split_parameter_grid, job_description_id);
                redraw_requirement_rows(day, location_id, job_description_id, 0);
                redraw_all_employee_rows(day);
                ui->parameter_grid->refresh();
            }
        }
    } else if (gesture == alt_mask) {
        if (current_week().data.AddRosterBookings != 0) {
            if (no_job_description) {
                refuse_for_want_of_job_description(true);
            } else {
                bool display_breaks = false;
                allocate_selected_grid_range(display_breaks);
            }
            // The selection is cleared whether the allocation was refused or made.
            reset_roster_grid_selection();
        }
    } else if (gesture == shift_mask) {
        if (current_week().data.AddRosterBookings != 0) {
            if (no_job_description) {
                refuse_for_want_of_job_description(true);
                reset_roster_grid_selection();
            } else {
                const int first_period = c1 + 1;
                // The selected rows give the number of employees wanted, so rows 4 to 6 ask for 3;
                // the last period is capped to the day's period count.
                const int last_period = cap_last_period(c2 + 1);
                const int wanted = r2 - r1 + 1;
                const int found = find_employees_for_period_range(day, location_id, job_description_id,
                                                                  first_period, last_period, wanted);
                // When fewer are found the user is told the counts and times; the refreshes below
                // run either way.
                if (found < wanted)
                    message_box(
                        QStringLiteral("Unable to find ") + QString::number(wanted) +
                        QStringLiteral(" Employees to fill the selected range/shift.") + crlf +
                        QStringLiteral("From ") + convert_roster_period_to_24_hour_time(first_period, 0) +
                        QStringLiteral(" to ") + convert_roster_period_to_24_hour_time(last_period, -1) +
                        QStringLiteral(".") + crlf + QStringLiteral("Found ") + QString::number(found) +
                        QStringLiteral(" Employees only.") + crlf + crlf +
                        QStringLiteral("Possible Reason/s:") + crlf +
                        QStringLiteral("   a) Timebar is shorter than Minimum Hours/Day for Employees who "
                                       "can work at this Location.") +
                        crlf +
                        QStringLiteral("   b) All available Employees are already allocated to this day."));
                redraw_all_employee_rows(day);
                recount_day_staff_allocated_for_location(location_id, day);
                redraw_tally_grid(day);
                fill_employee_list(day, job_description_id);
            }
        }
    } else if (selection_events_muted == 0 &&
               (current_week().data.AddRosterBookings != 0 || current_week().data.EditRosterBookings != 0)) {
        // The plain release: a click frees one period, a drag clears a booked range or books a
        // free one after asking.
        if (r2 <= current_week().data.days[day].employee_count && !range)
            clear_selected_cells();
        // A click was handled above, freeing its period when inside the employee rows. A drag acts
        // only with a live selection, and only when selection events are unmuted and bookings may
        // be added or edited.
        if (range && live) {
            if (no_job_description) {
                refuse_for_want_of_job_description(true);
            } else if (c2 < current_week().periods.per_day && has_selected_employees()) {
                if (has_selected_bookings()) {
                    clear_selected_cells();
                } else if (message_box(
                               QStringLiteral("Do you want to allocate the selected time range?") + crlf +
                                   crlf +
                                   QStringLiteral("Hint: Hold down the [Alt] key as you release the left "
                                                  "mouse button to effect this command and avoid this "
                                                  "message."),
                               mb_yes_no) == mb_yes) {
                    bool display_breaks = false;
                    allocate_selected_grid_range(display_breaks);
                } else {
                    clear_selected_cells();
                }
                // Required shifts are recounted and reloaded after any such ranged change, and
                // redrawn only when they are shown.
                if (get_user_preference(QStringLiteral("use_required_shifts")) != 0) {
                    update_required_shift_fulfilled_values(day);
                    load_day_required_shifts(day, location_id, class_id, job_description_id);
                    if (get_user_preference(QStringLiteral("view_required_shifts")) != 0)
                        redraw_required_shifts_grid(day);
                }
            }
        }
    }

    refresh_roster_grid();
    // On a combined grid, a ranged gesture repaints bookings and then requirement rows over a
    // cleared grid.
    if (current_week().periods.split_parameter_grid == 0 && job_description_id > 0 && range) {
        clear_roster_grid();
        redraw_all_employee_rows(day);
        redraw_requirement_rows(day, location_id, job_description_id, 0);
    }
    set_information_panel(*ui->BottomRightPanel, false);
    current_week().data.grid_mouse_down = 0;
    // Only the value 100 asks. Yes stores 101 and stops the timer, so the question is not asked
    // again while 101 holds; no restarts the timer.
    if (current_week().data.time_and_attendance_refresh == 100) {
        if (message_box(
                QStringLiteral("The automatic refresh of Actual Time & Attendance data is turned on.") +
                    crlf +
                    QStringLiteral("Do you want to suspend automatic refresh of Time & Attendance data "
                                   "while you make changes?"),
                mb_yes_no) == mb_yes) {
            current_week().data.time_and_attendance_refresh = 101;
            timer_time_and_attendance->stop();
        } else {
            timer_time_and_attendance->start();
        }
    }
}

void roster_frm::allocate_selected_grid_range(bool& ab_display_breaks) {
    const int day = current_week().current_day();
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    const bool use_required_shifts = get_user_preference(QStringLiteral("use_required_shifts")) != 0;
    const bool view_required_shifts = get_user_preference(QStringLiteral("view_required_shifts")) != 0;
    grid_control& grid = *ui->Grid;
    const int first_position = grid.sel_start_row() + 1;
    const int last_position = grid.sel_end_row() + 1;
    const int first_period = grid.sel_start_col() + 1;
    // Positions and periods are Grid's 0-based selection plus one, with the last period capped to
    // the day.
    const int last_period = cap_last_period(grid.sel_end_col() + 1);
    // Bookings made while attendance is shown are attended ones.
    const int actual = current_week().data.booking_view_mode == booking_view_scheduled ? 0 : -1;
    // Nothing is booked without a live selection or while selection events are muted.
    if (!grid.cell_selected() || selection_events_muted != 0)
        return;
    const wait_cursor hourglass;
    grid_control& names = *ui->Employee_List;
    for (int position = first_position; position <= last_position; ++position) {
        names.set_row(position - 1);
        const QString name = names.text();
        // Employee_List is walked in step with Grid's rows; the placeholder row and empty rows are
        // skipped.
        if (name == QLatin1String("<Add Employee>") || name.isEmpty())
            continue;
        allocate_employee_periods_with_breaks(day, location_id, job_description_id, position, first_period,
                                              last_period, ab_display_breaks ? -1 : 0, actual);
        // After each employee's periods are allocated (breaks passed -1 when ab_display_breaks is
        // true, else 0), the bookings are rebuilt from the cells and the row repainted so its bars
        // match.
        rebuild_employee_bookings_from_cells(day, position);
        redraw_employee_row(day, position);
        if (current_week().data.booking_view_mode == booking_view_actual)
            fill_actual_times_grid_row(position);
    }
    current_week().data.days[day].loaded = 0;
    if (use_required_shifts && view_required_shifts) {
        required_shift_record booked;
        // Days are 1-based from the week's start: day 1 is week_start_date itself, day 3 is two
        // days later.
        booked.date = current_week().data.week_start_date.addDays(day - 1);
        booked.location_id = location_id;
        booked.class_id = class_id;
        booked.job_description_id = job_description_id;
        booked.start_period = first_period;
        booked.end_period = last_period;
        mark_required_shift_fulfilled(booked);
        redraw_required_shifts_grid(day);
    }
    // The location's staff count, the tallies and the employee list are refreshed once after all
    // rows, and focus returns to Grid.
    recount_day_staff_allocated_for_location(location_id, day);
    redraw_tally_grid(day);
    fill_employee_list(day, job_description_id);
    grid.setFocus();
}

} // namespace corvane
