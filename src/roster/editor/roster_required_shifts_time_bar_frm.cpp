// Editing required shifts on the time bar: keys, a drag over a row, follow mode, and keeping the
// list, the spin button and the period grids in step with the bar's cursor.
#include "app/preferences.h"
#include "platform/busy.h"
#include "platform/message_box.h"
#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_required_shift_exchange.h"
#include "roster/model/required_shift_edits.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

namespace corvane {

namespace {

// Assigned to hint_.text on every mouse move over the bar.
const QString time_bar_hint = QStringLiteral(
    "Required Shifts Timebar Grid\r\r\n"
    "- [Shift] + [End] to position the cursor at the 'end' of a 'Required Shift'\r\r\n"
    "- [Shift] + [Home] to position the cursor at the 'start' of a 'Required Shift'\r\r\n"
    "- [Shift] + [<] to lengthen/shorten a 'Required Shift'\r\r\n"
    "- [Shift] + [>] to lengthen/shorten a 'Required Shift'\r\r\n"
    "- [Ctrl] + [^] to decrease the 'Schedule Sequence Nr' of a 'Required Shift'\r\r\n"
    "- [Ctrl] + [v] to increase the 'Schedule Sequence Nr' of a 'Required Shift'\r\r\n"
    "\r\r\n\r\r\n"
    "- [Shift] + [s] to 'Split' a 'Required Shift' (i.e. break a 'Required Shift' in two.)\r\r\n"
    "- [Ctrl] + [Shift] to replicate a 'Required Shift' (i.e. make a copy of the 'Required "
    "Shift')\r\r\n");

// The bar after its shift list was read again with one shift more: the cursor on shift k's row (or
// the last row), the last rows in view.
void show_new_shift_list_on_time_bar(grid_control& bar, int k, int rows_visible) {
    bar.set_row(std::min(k, bar.rows() - 1));
    // The top row is chosen so the last rows_visible rows are in view, where the new shift appears
    // after the reload.
    bar.set_top_row(bar.rows() - rows_visible);
    bar.set_col(1);
    bar.refresh();
}

// Marks a shift's whole row in the list without the list's own handlers taking it as a move.
void mark_list_row_quietly(int& frm_loading, grid_control& list, int row) {
    // The loading state is restored rather than zeroed, so a caller's quiet phase survives.
    const int loading = frm_loading;
    frm_loading = -1;
    list.set_high_light(true);
    select_grid_cells(list, row, 0, row, list.cols() - 1);
    frm_loading = loading;
}

// After a question about a shift, answered either way: neither grid marks the shift, the bar has
// the focus.
void end_time_bar_prompt(grid_control& list, grid_control& bar) {
    list.set_high_light(false);
    bar.set_high_light(false);
    bar.setFocus();
}

} // namespace

// The list row is rewritten first, then the bar row. cursor_at_start picks which edge the bar's
// cursor lands on.
void roster_frm::repaint_required_shift_row(int shift_number, bool cursor_at_start) {
    fill_required_shift_db_grid_row(current_week().current_day(), shift_number);
    redraw_required_shift(current_week().current_day(), shift_number, cursor_at_start);
}

// The busy guard spans all four steps: store the shift, recalculate the day's required staff, then
// repaint the tally and the requirement rows.
void roster_frm::commit_required_shift_edit(int shift_number) {
    const int day = current_week().current_day();
    const busy_guard busy;
    write_required_shift(day, shift_number);
    recalculate_day_required_shift_staff(day);
    redraw_required_shifts_tally_grid(day);
    redraw_requirement_rows(day, get_current_location_id(), get_current_job_description_id(), -1);
}

void roster_frm::move_spin_button_beside_list_row(int list_row) {
    grid_control& list = *ui->RequiredShiftDBGrid;
    // Rows outside the list leave the spin button where it is.
    if (list_row < 0 || list_row >= list.rows())
        return;
    // row_pos is measured from the list's top, so adding the list's top puts the button level with
    // that row.
    set_top_twips(*ui->SpinButton, top_twips(list) + list.row_pos(list_row));
}

// Marks shift k on both grids, quietly: list row k, which is under the header, and bar row k - 1
// across all columns.
void roster_frm::highlight_required_shift_rows(int shift_number) {
    grid_control& list = *ui->RequiredShiftDBGrid;
    grid_control& bar = *ui->required_shifts_grid;
    const int loading = frm_loading;
    frm_loading = -1;
    list.set_high_light(true);
    if (shift_number < list.rows())
        select_grid_cells(list, shift_number, 0, shift_number, list.cols() - 1);
    bar.set_high_light(true);
    const int col = bar.col();
    bar.set_sel_start_row(shift_number - 1);
    bar.set_sel_end_row(shift_number - 1);
    bar.set_sel_start_col(0);
    bar.set_sel_end_col(bar.cols() - 1);
    // The cursor column is put back after the selection has been widened to every column.
    bar.set_col(col);
    frm_loading = loading;
}

void roster_frm::required_shifts_grid_KeyDown(int& key_code, int& shift) {
    grid_control& bar = *ui->required_shifts_grid;
    grid_control& list = *ui->RequiredShiftDBGrid;
    required_shift_follow_mouse = 0;
    list.set_high_light(false);
    const int day = current_week().current_day();
    // Rows at or past the shift count, such as the bar's extra row, take no commands.
    const int n = count_day_required_shifts(day);
    if (bar.row() >= n)
        return;
    const int k = bar.row() + 1;
    frm_loading = -1;
    list.set_row(k);
    frm_loading = 0;
    // p is the 1-based period under the cursor, as the split and edge-move helpers take it.
    const int p = bar.col() + 1;
    bool changed = false;
    switch (time_bar_key_command(key_code, shift, k, n)) {
    case time_bar_command::none:
        return;
    case time_bar_command::replicate:
        replicate_required_shift_on_time_bar(k, key_code, shift);
        return;
    case time_bar_command::exchange_up:
    case time_bar_command::exchange_down: {
        // Key code 38 swaps with the shift above and any other key with the one below. Both codes
        // are then zeroed so the grid does nothing more with the key.
        const int j = key_code == 38 ? k - 1 : k + 1;
        exchange_required_shift_rows(*this, list, day, k, j);
        key_code = 0;
        shift = 0;
        return;
    }
    case time_bar_command::split:
        split_required_shift_on_time_bar(k, p, key_code, shift);
        return;
    case time_bar_command::cursor_to_start:
        redraw_required_shift(day, k, true);
        break;
    case time_bar_command::cursor_to_end:
        redraw_required_shift(day, k, false);
        key_code = 0;
        break;
    case time_bar_command::move_later:
    case time_bar_command::move_earlier: {
        const time_bar_edge_move move = move_time_bar_edge(
            day, k, p, time_bar_key_command(key_code, shift, k, n) == time_bar_command::move_later);
        if (move.cursor_jump > 0)
            bar.set_col(move.cursor_jump - 1);
        if (move.end_attempted)
            repaint_required_shift_row(k, false);
        if (move.start_attempted)
            repaint_required_shift_row(k, true);
        changed = move.end_attempted || move.start_attempted;
        // The cursor stays where the repaint put it: the grid's own Shift+arrow would move it off
        // the edge the next press acts on.
        key_code = 0;
        break;
    }
    case time_bar_command::staff_up:
    case time_bar_command::staff_down: {
        // Key code 38 adds one staff member and any other key removes one. The list's count column
        // is updated quietly only when the count really changed.
        const int delta = key_code == 38 ? 1 : -1;
        if (change_required_staff_count(day, k, delta)) {
            frm_loading = -1;
            list.set_row(k);
            list.set_col(3);
            list.set_text(
                QString::number(current_week().data.days[day].required_shifts[k].required_staff_count));
            frm_loading = 0;
            changed = true;
        }
        key_code = 0;
        break;
    }
    }
    // Only an edge move or staff change that took effect is stored and repainted.
    if (changed)
        commit_required_shift_edit(k);
}

// The shift is marked before the question so the user sees which one it means. Either answer ends
// with the marks cleared and focus on the bar.
void roster_frm::replicate_required_shift_on_time_bar(int k, int& key_code, int& shift) {
    grid_control& bar = *ui->required_shifts_grid;
    highlight_required_shift_rows(k);
    if (message_box(QStringLiteral("Are you sure you want to replicate this shift?\r\n\r\n"
                                   "NB The copy will have an initial 'Requried Staff Count of 0'"),
                    mb_yes_no | mb_exclamation) == mb_yes) {
        replicate_required_shift(current_week().current_day(), k);
        // The reload rebuilds both grids with the copy added, and only then is the cursor placed
        // on the new list.
        full_reload_required_shifts(get_current_job_description_id());
        key_code = 0;
        shift = 0;
        show_new_shift_list_on_time_bar(bar, k, get_max_required_shifts_gridrow_visible());
    }
    end_time_bar_prompt(*ui->RequiredShiftDBGrid, bar);
}

void roster_frm::split_required_shift_on_time_bar(int k, int p, int& key_code, int& shift) {
    grid_control& bar = *ui->required_shifts_grid;
    const int day = current_week().current_day();
    // When the shift cannot be split at p, nothing is asked, but the marks are still cleared.
    if (can_split_required_shift(day, k, p)) {
        highlight_required_shift_rows(k);
        if (message_box(QStringLiteral("Are you sure you want to split this shift at ") +
                            convert_roster_period_to_24_hour_time(p, 0) + QStringLiteral("?"),
                        mb_yes_no | mb_exclamation) == mb_yes) {
            split_required_shift(day, k, p);
            full_reload_required_shifts(get_current_job_description_id());
            key_code = 0;
            shift = 0;
            show_new_shift_list_on_time_bar(bar, k, get_max_required_shifts_gridrow_visible());
        }
    }
    end_time_bar_prompt(*ui->RequiredShiftDBGrid, bar);
}

// Runs after the grid has moved its cursor, so the list marks the shift now under it. The list's
// column is kept.
void roster_frm::required_shifts_grid_KeyUp() {
    grid_control& bar = *ui->required_shifts_grid;
    grid_control& list = *ui->RequiredShiftDBGrid;
    if (bar.row() >= count_day_required_shifts(current_week().current_day()))
        return;
    const int loading = frm_loading;
    frm_loading = -1;
    list.set_high_light(true);
    const int col = list.col();
    select_grid_cells(list, bar.row() + 1, 0, bar.row() + 1, list.cols() - 1);
    list.set_col(col);
    frm_loading = loading;
}

void roster_frm::required_shifts_grid_MouseDown(int mouse_button, float /*x*/, float /*y*/) {
    grid_control& bar = *ui->required_shifts_grid;
    // Button 2 opens the bar's popup menu, if there is one, at the pointer, and does nothing else.
    if (mouse_button == 2) {
        bar.setFocus();
        if (QAction* popup = menu_item(QStringLiteral("mnuPopup_RequiredShiftsGrid")); popup && popup->menu())
            popup->menu()->popup(QCursor::pos());
        return;
    }
    if (bar.row() >= count_day_required_shifts(current_week().current_day()))
        return;
    bar.set_high_light(true);
    bar.refresh();
    grid_control& list = *ui->RequiredShiftDBGrid;
    mark_list_row_quietly(frm_loading, list, bar.row() + 1);
    move_spin_button_beside_list_row(bar.row() + 1);
}

void roster_frm::required_shifts_grid_MouseMove(int mouse_button, float x, float y) {
    grid_control& bar = *ui->required_shifts_grid;
    const int day = current_week().current_day();
    // While dragging with the left button, the selection is held to the cursor's row, so a drag
    // spans columns of one shift only.
    if ((mouse_button & 1) != 0 && bar.cell_selected()) {
        bar.set_sel_start_row(bar.row());
        bar.set_sel_end_row(bar.row());
    }
    // Follow mode tracks the mouse only when no left button is held and the day has at least one
    // shift.
    if (required_shift_follow_mouse != 0 && (mouse_button & 1) == 0 && count_day_required_shifts(day) >= 1) {
        set_focus_required_shift_under_mouse(x, y);
        show_required_shift_caption(bar.row() + 1);
        bar.setFocus();
    }
    if (bar.row() < count_day_required_shifts(day)) {
        grid_control& list = *ui->RequiredShiftDBGrid;
        mark_list_row_quietly(frm_loading, list, bar.row() + 1);
        list.refresh();
        move_spin_button_beside_list_row(bar.row() + 1);
    }
    hide_help_label_on_control_change(QStringLiteral("required_shifts_grid"));
    hint_.text = time_bar_hint;
    // The hint is placed at the left edge, level with Employee_List's top.
    hint_.left = 10;
    hint_.top = top_twips(*ui->Employee_List);
}

void roster_frm::required_shifts_grid_MouseUp() {
    grid_control& bar = *ui->required_shifts_grid;
    bar.set_high_light(false);
    // The selection is closed to one row; its columns are the dragged periods.
    bar.set_sel_end_row(bar.sel_start_row());
    int first = bar.sel_start_col();
    int last = bar.sel_end_col();
    const int row = bar.row();
    const int day = current_week().current_day();
    // A drag must cover at least two columns and lie on a shift's row.
    if (last - first <= 0 || row >= count_day_required_shifts(day))
        return;
    // A drag into the grey columns offers the part within the roster day only.
    if (!clamp_required_shift_drag(first, last))
        return;
    // Columns 4 to 7 offer periods 5 to 8. The start is shown from period 5 with offset 0 and the
    // end from period 8 with offset -1.
    if (message_box(QStringLiteral("Do you want to reset the Start Time and End Time of this Required Shift "
                                   "to:\r\n\r\nStart Time: ") +
                        convert_roster_period_to_24_hour_time(first + 1, 0) +
                        QStringLiteral("\r\n  End Time: ") +
                        convert_roster_period_to_24_hour_time(last + 1, -1),
                    mb_ok_cancel) != mb_ok)
        return;
    reset_required_shift_span(day, row + 1, first + 1, last + 1);
    full_reload_required_shifts(get_current_job_description_id());
}

void roster_frm::required_shifts_grid_DblClick() {
    // Toggles follow mode between 0 and -1. A key press and losing focus both turn it off.
    required_shift_follow_mouse = required_shift_follow_mouse != 0 ? 0 : -1;
}

void roster_frm::set_focus_required_shift_under_mouse(float x, float y) {
    grid_control& bar = *ui->required_shifts_grid;
    if (isActiveWindow())
        bar.setFocus();
    // The mouse position is divided by 15 to give the pixel point cell_at takes.
    const grid_cell_ref cell = bar.cell_at(QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
    // m is the shift number under the mouse, or rows when no cell is hit. It is capped at rows - 1
    // because the last bar row holds no shift.
    int m = cell.row >= 0 ? cell.row + 1 : bar.rows();
    if (m > bar.rows() - 1)
        m = bar.rows() - 1;
    const int q = (cell.col >= 0 ? cell.col : bar.left_col()) + 1;
    bar.set_row(std::max(m - 1, 0));
    const auto& shifts = current_week().data.days[current_week().current_day()].required_shifts;
    if (m >= 1 && m <= shifts.upper_bound())
        bar.set_col(q < shifts[m].end_period ? shifts[m].start_period - 1 : shifts[m].end_period - 1);
    bar.refresh();
}

void roster_frm::show_required_shift_caption(int shift_number) {
    QLabel& panel = *ui->BottomRightPanel;
    panel.raise();
    panel.setStyleSheet(QStringLiteral("background-color: #A7D0FF;"));
    const auto& shifts = current_week().data.days[current_week().current_day()].required_shifts;
    // Shift numbers outside the list keep the panel's previous text.
    if (shift_number >= 1 && shift_number <= shifts.upper_bound())
        panel.setText(QStringLiteral("Shift 'Fulfilled Staff Count' - %1 of %2")
                          .arg(shifts[shift_number].fulfilled_staff_count)
                          .arg(shifts[shift_number].required_staff_count));
    panel.repaint();
}

void roster_frm::required_shifts_grid_RowColChange() {
    // Cursor moves made while frm_loading is set do not scroll the other grids.
    if (frm_loading != 0)
        return;
    grid_control& bar = *ui->required_shifts_grid;
    grid_control& list = *ui->RequiredShiftDBGrid;
    // The list's top row is one past the bar's, for its header. It is capped at its last row, but
    // never below 1.
    list.set_top_row(std::min(bar.top_row() + 1, std::max(list.rows() - 1, 1)));
    if (bar.row() < count_day_required_shifts(current_week().current_day()))
        move_spin_button_beside_list_row(bar.row() + 1);
    // The columns are roster periods: the bar scrolls by whole hours and its cursor stays in the day.
    const int per_hour = std::max(current_week().periods.per_hour, 1);
    // Example: with 4 periods per hour, left column 10 snaps back to 8.
    if (bar.left_col() % per_hour != 0)
        bar.set_left_col(bar.left_col() - bar.left_col() % per_hour);
    if (current_week().periods.per_day > 0 && bar.col() > current_week().periods.per_day - 1)
        bar.set_col(current_week().periods.per_day - 1);
    ui->Grid->set_left_col(bar.left_col());
    ui->required_shifts_tally_grid->set_left_col(bar.left_col());
    // parameter_grid has requirements_resolution / 24 slots per hour, at least 1. With left column
    // 8, 4 periods per hour and resolution 48, it scrolls to 2 hours × 2 = column 4.
    const int requirement_slots_per_hour = std::max(requirements_resolution / 24, 1);
    ui->parameter_grid->set_left_col(bar.left_col() / per_hour * requirement_slots_per_hour);
}

void roster_frm::required_shifts_grid_LostFocus() {
    ui->RequiredShiftDBGrid->set_high_light(false);
    required_shift_follow_mouse = 0;
}

} // namespace corvane
