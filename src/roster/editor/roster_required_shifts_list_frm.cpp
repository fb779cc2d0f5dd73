// Editing required shifts from the list beside the time bar, column by column, with Shift and the
// arrow keys or the spin button; Ctrl+Shift copies a shift to the end of the day's list.
#include "platform/busy.h"
#include "platform/message_box.h"
#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_required_shift_exchange.h"
#include "roster/model/required_shift_edits.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/grid_control.h"

#include <QLabel>
#include <QScrollBar>

namespace corvane {

namespace {

// Builds the hover hint for a list column: a heading followed by the two Shift+arrow lines of
// columns 0 to 3. Any other column gets the heading alone.
QString list_hint(int col) {
    const QString end_of_line = QStringLiteral("\r\r\n");
    static const char* const lines[4][2] = {
        {"- [Shift] + [^] keys to decrease the 'Schedule Sequence Nr' of a 'Required Shift'",
         "- [Shift] + [v] keys to increase the 'Schedule Sequence Nr' of a 'Required Shift'"},
        {"- [Shift] + [^] key to shorten a 'Required Shift'",
         "- [Shift] + [v] key to lengthen a 'Required Shift'"},
        {"- [Shift] + [^] key to lengthen a 'Required Shift'",
         "- [Shift] + [v] key to shorten a 'Required Shift'"},
        {"- [Shift] + [^] keys to increase the 'Required Staff Count' of a 'Required Shift'",
         "- [Shift] + [v] keys to decrease the 'Required Staff Count' of a 'Required Shift'"},
    };
    QString text = QStringLiteral("Required Shifts") + end_of_line;
    // Up moves either edge one period later, so it shortens a shift in column 1 and lengthens it
    // in column 2, as the lines say.
    if (col >= 0 && col < 4)
        text += QString::fromLatin1(lines[col][0]) + end_of_line + QString::fromLatin1(lines[col][1]) +
                end_of_line;
    return text;
}

// The spin acts on the list's current cell, noted so that the list comes back to it afterwards;
// false where the row holds no shift of the day.
bool note_spin_cell(const grid_control& list, int day, int& row, int& col) {
    row = list.row();
    col = list.col();
    // A day with 3 shifts accepts rows 1 to 3 only.
    return row >= 1 && row <= count_day_required_shifts(day);
}

// Puts the list back on the noted cell and gives it the focus again.
void return_to_spin_cell(grid_control& list, int row, int col) {
    list.set_row(row);
    list.set_col(col);
    list.setFocus();
}

// not_spinnable is column 0 or past 3; unchanged is a staff count that was refused; changed is
// anything else.
enum class spin_result { not_spinnable, unchanged, changed };

// Moves the start (column 1) or the end (column 2) of shift k a period, or changes its staff
// count (column 3), by `step`.
spin_result spin_required_shift_cell(int day, int k, int col, int step) {
    // Columns 1 and 2 always answer changed without checking whether the edge moved; only column 3
    // can answer unchanged, from the bool of change_required_staff_count.
    switch (col) {
    case 1:
        move_required_shift_edges(day, k, {{shift_edge::start, step}});
        return spin_result::changed;
    case 2:
        move_required_shift_edges(day, k, {{shift_edge::end, step}});
        return spin_result::changed;
    case 3:
        return change_required_staff_count(day, k, step) ? spin_result::changed : spin_result::unchanged;
    default:
        return spin_result::not_spinnable;
    }
}

} // namespace

// Handles a key on the list: Ctrl+Shift copies the shift, and Shift with an arrow reorders it,
// moves an edge or changes the staff count by column. Edits that changed something are committed
// at the end.
void roster_frm::RequiredShiftDBGrid_KeyDown(int& key_code, int shift) {
    grid_control& list = *ui->RequiredShiftDBGrid;
    const int day = current_week().current_day();
    const int k = list.row();
    required_shift_list_row = list.row();
    required_shift_list_col = list.col();
    const int n = count_day_required_shifts(day);
    // The empty row of a day without shifts, and the headings, take no edits.
    if (k < 1 || k > n)
        return;
    // Both grids are highlighted on the shift while the question is open and cleared afterwards,
    // whether the answer was yes or no.
    if (shift == required_shift_ctrl_shift_keys) {
        highlight_required_shift_rows(k);
        if (message_box(QStringLiteral("Are you sure you want to replicate this shift?\r\n\r\n"
                                       "NB The copy will have an initial 'Requried Staff Count of 0'"),
                        mb_yes_no | mb_exclamation) == mb_yes) {
            replicate_required_shift_to_end(day, k);
            full_reload_required_shifts(get_current_job_description_id());
        }
        list.set_high_light(false);
        ui->required_shifts_grid->set_high_light(false);
        list.setFocus();
        return;
    }
    // 38 and 40 are the up and down arrow key codes.
    const bool up = key_code == 38;
    const bool down = key_code == 40;
    const bool shifted = shift == required_shift_shift_key;
    bool changed = false;
    switch (list.col()) {
    case 0:
        // With 4 shifts, Shift+down on shift 4 fails k <= 3 and Shift+up on shift 1 fails k > 1,
        // so nothing moves.
        if (shifted && ((up && k > 1) || (down && k <= n - 1))) {
            const int j = up ? k - 1 : k + 1;
            exchange_required_shift_rows(*this, list, day, k, j);
            // The list stays on the moved shift: the grid's own Shift+arrow would move it on.
            key_code = 0;
        }
        return;
    case 1:
    case 2: {
        const shift_edge edge = list.col() == 1 ? shift_edge::start : shift_edge::end;
        if (shifted && (up || down)) {
            move_required_shift_edges(day, k, {{edge, up ? +1 : -1}});
            repaint_required_shift_row(k, false);
            key_code = 0;
            changed = true;
        }
        // Every key rewrites the shift, changed or not, and puts the list back where it was.
        write_required_shift(day, k);
        // frm_loading is -1 while the row and column are restored, so
        // RequiredShiftDBGrid_RowColChange leaves the noted cell and the time bar's top row as
        // they are.
        frm_loading = -1;
        list.set_row(required_shift_list_row);
        list.set_col(required_shift_list_col);
        frm_loading = 0;
        break;
    }
    case 3:
        // Any Shift+arrow is swallowed in this column even when the count cannot change, so the
        // list's cursor stays put.
        if (shifted && (up || down))
            key_code = 0;
        // A refused count change writes nothing and commits nothing.
        if (shifted && (up || down) && change_required_staff_count(day, k, up ? 1 : -1)) {
            fill_required_shift_db_grid_row(day, k);
            list.set_col(3);
            write_required_shift(day, k);
            changed = true;
        }
        break;
    default:
        return;
    }
    // Only column edits reach here; a reorder in column 0 returns earlier and is not committed.
    if (changed)
        commit_required_shift_edit(k);
}

// Lets digits (48 to 57), Enter (13) and Backspace (8) through; any other key is zeroed and the
// user told why.
void roster_frm::RequiredShiftDBGrid_KeyPress(int& key_ascii) {
    if ((key_ascii >= 48 && key_ascii <= 57) || key_ascii == 13 || key_ascii == 8)
        return;
    key_ascii = 0;
    message_box(QStringLiteral("You may only press Numeric Keys (0 to 9) in this field."));
}

void roster_frm::RequiredShiftDBGrid_Click() {
    grid_control& list = *ui->RequiredShiftDBGrid;
    grid_control& bar = *ui->required_shifts_grid;
    ui->SpinButton->raise();
    ui->SpinButton->update();
    required_shift_list_row = list.row();
    required_shift_list_col = list.col();
    // List row 0 is the heading, so list row k sits on time-bar row k - 1; a list top row of 5
    // puts the bar's top at 4, and 0 is clamped to 0.
    bar.set_top_row(std::max(list.top_row() - 1, 0));
    // The bar's row moves only when the matching row exists there.
    if (list.row() >= 1 && list.row() - 1 < bar.rows())
        bar.set_row(list.row() - 1);
    move_spin_button_beside_list_row(list.row());
}

void roster_frm::RequiredShiftDBGrid_KeyUp() {
    // Key-up first syncs the bar and spin button the way a click does, then shows the row's
    // caption.
    RequiredShiftDBGrid_Click();
    show_required_shift_caption(ui->RequiredShiftDBGrid->row());
}

void roster_frm::RequiredShiftDBGrid_RowColChange() {
    grid_control& list = *ui->RequiredShiftDBGrid;
    // Only row changes made while frm_loading is 0 are noted and followed by the time bar; the
    // spin button follows the row either way.
    if (frm_loading == 0) {
        required_shift_list_row = list.row();
        required_shift_list_col = list.col();
        ui->required_shifts_grid->set_top_row(std::max(list.top_row() - 1, 0));
    }
    move_spin_button_beside_list_row(list.row());
}

void roster_frm::RequiredShiftDBGrid_MouseDown() {
    grid_control& list = *ui->RequiredShiftDBGrid;
    const int k = list.row();
    // Only rows holding a shift are highlighted, though every row gets its caption.
    if (k >= 1 && k <= count_day_required_shifts(current_week().current_day()))
        highlight_required_shift_rows(k);
    show_required_shift_caption(k);
}

void roster_frm::RequiredShiftDBGrid_MouseMove() {
    hide_help_label_on_control_change(QStringLiteral("required_shifts_grid"));
    hint_.left = 10;
    hint_.top = top_twips(*ui->Employee_List);
    // With the list focused the hint explains the current column's keys; otherwise it asks for a
    // click.
    hint_.text = required_shift_list_has_focus != 0
                         ? list_hint(ui->RequiredShiftDBGrid->col())
                         : QStringLiteral("Click to select the 'Required Shifts Grid'");
}

// In column 0 the spin moves the shift one place up its list; in columns 1 to 3 it moves an edge
// or raises the count by one step.
void roster_frm::SpinButton_SpinUp() {
    grid_control& list = *ui->RequiredShiftDBGrid;
    const int day = current_week().current_day();
    if (!note_spin_cell(list, day, required_shift_list_row, required_shift_list_col))
        return;
    const int k = required_shift_list_row;
    if (list.col() == 0) {
        // The first shift has nowhere to go: the list stays on it.
        if (k > 1) {
            exchange_required_shift_rows(*this, list, day, k, k - 1);
        }
        list.setFocus();
        list.refresh();
        return;
    }
    // Up commits the row even where the staff count was already at its top.
    if (spin_required_shift_cell(day, k, list.col(), +1) == spin_result::not_spinnable)
        return;
    repaint_required_shift_row(k, false);
    commit_required_shift_edit(k);
    // Returns to the noted cell and refreshes the list after the commit.
    return_to_spin_cell(list, required_shift_list_row, required_shift_list_col);
    list.refresh();
}

void roster_frm::SpinButton_SpinDown() {
    grid_control& list = *ui->RequiredShiftDBGrid;
    const int day = current_week().current_day();
    if (!note_spin_cell(list, day, required_shift_list_row, required_shift_list_col))
        return;
    const int k = required_shift_list_row;
    // Commits only when the step changed the shift, and the cell is restored either way.
    if (spin_required_shift_cell(day, k, list.col(), -1) == spin_result::changed) {
        repaint_required_shift_row(k, false);
        commit_required_shift_edit(k);
    }
    return_to_spin_cell(list, required_shift_list_row, required_shift_list_col);
}

} // namespace corvane
