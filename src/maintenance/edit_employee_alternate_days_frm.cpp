// The edit window's alternate-day-off grid: one row a weekday, a rule set up, grown, shrunk and
// moved with Shift and the arrow keys; the definite day-off box of a weekday with a rule is grey.
#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/employee_record.h"
#include "data/ztable_alternate_day_off.h"
#include "data/ztable_employee.h"
#include "maintenance/alternate_days_off.h"
#include "maintenance/edit_employee_frm.h"
#include "platform/clock.h"
#include "roster/model/roster_data.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/input_codes.h"

#include "ui_edit_employee_frm.h"

#include <QCheckBox>
#include <QFontMetrics>

namespace corvane {

namespace {

// Column 0 holds the day names and row 0 the headings, both fixed. A row's text list is read at
// index column - 1, so the cycle text is texts[0].
constexpr int cycle_column = 1;
constexpr int start_column = 2;
constexpr int next_column = 3;

// Writes a cell by moving the grid's current cell there and back. Signals stay blocked until the
// function ends, restore included, so filling cells never fires RowColChange or the other grid
// handlers.
void put(grid_control* grid, int row, int col, const QString& text) {
    const int old_row = grid->row();
    const int old_col = grid->col();
    const QSignalBlocker quiet(grid);
    grid->set_row(row);
    grid->set_col(col);
    grid->set_text(text);
    grid->set_row(old_row);
    grid->set_col(old_col);
}

} // namespace

void edit_employee_frm::setup_alternate_day_off_tab() {
    grid_control* grid = ui_->alternate_day_off_grid;
    // A heading row plus one row per weekday, so a grid row number equals the weekday number 1 to
    // 7.
    grid->set_rows(8);
    grid->set_cols(4);
    grid->set_fixed_rows(1);
    grid->set_fixed_cols(1);
    const QFontMetrics metrics(font());
    const QStringList headings = {QStringLiteral("Day"), QStringLiteral("Alternate every (nth) week"),
                                  QStringLiteral("Start Date"), QStringLiteral("Next Date Off")};
    const QStringList samples = {QStringLiteral("Wednesday   "),
                                 QStringLiteral("Alternate every (nth) week    "),
                                 QStringLiteral("Next Date Off   "), QStringLiteral("Next Date Off    ")};
    for (int c = 0; c < 4; ++c) {
        put(grid, 0, c, headings[c]);
        // Widths come from padded sample strings measured in the window's font, not from the
        // headings themselves.
        grid->set_col_width(c, metrics.horizontalAdvance(samples[c]) * 15);
    }
    {
        // The cursor starts quietly on the first weekday's cycle cell.
        const QSignalBlocker quiet(grid);
        grid->set_row(1);
        grid->set_col(cycle_column);
    }
    // Clicking or focusing the grid never leaves the cursor on the next-date column; it is sent
    // back to the start column.
    connect_guarded(grid, &grid_control::Click, this,
                    [this] { alternate_day_off_grid_keep_off_next_date(); });
    connect_guarded(grid, &grid_control::GotFocus, this,
                    [this] { alternate_day_off_grid_keep_off_next_date(); });
    connect_guarded(grid, &grid_control::RowColChange, this, [this] { alternate_day_off_grid_show_help(); });
    connect_guarded(grid, &grid_control::KeyUp, this,
                    [this](int&, int) { alternate_day_off_grid_show_help(); });
    // KeyDown passes the key code by reference, so the handler can swallow a key by setting it to
    // 0.
    connect_guarded(grid, &grid_control::KeyDown, this,
                    [this](int& key_code, int shift) { alternate_day_off_grid_KeyDown(key_code, shift); });
}

void edit_employee_frm::setup_alternate_day_off_grid() {
    grid_control* grid = ui_->alternate_day_off_grid;
    // Built from the stored rule table rather than employee_.alternate_day_off. A weekday without
    // a stored rule shows a default record's texts; one with a rule is marked enabled (-1) before
    // its texts are made.
    for (int d = 1; d <= 7; ++d) {
        put(grid, d, 0, get_day_name(d));
        alternate_day_off_record stored;
        if (exists_alternate_day_off(employee_, d)) {
            get_alternate_day_off_details_by_employee_day(employee_.Employee_Id, d, stored);
            stored.enabled = -1;
        }
        const QStringList texts = alternate_day_off_row_texts(stored);
        for (int c = cycle_column; c <= next_column; ++c)
            put(grid, d, c, texts[c - 1]);
    }
}

void edit_employee_frm::show_alternate_day_off_row(int weekday) {
    // Shows the in-memory rule, so a step made with the keys appears before anything is saved.
    const QStringList texts =
        alternate_day_off_row_texts(employee_.alternate_day_off[static_cast<std::size_t>(weekday)]);
    for (int c = cycle_column; c <= next_column; ++c)
        put(ui_->alternate_day_off_grid, weekday, c, texts[c - 1]);
}

void edit_employee_frm::show_alternate_day_off_state(int weekday) {
    // Only the weekday's grey state follows the rule: the boxes' other unsaved ticks stay.
    QCheckBox* box = definite_days_off_checkbox[weekday - 1];
    const bool alternating = employee_.alternate_day_off[static_cast<std::size_t>(weekday)].enabled != 0;
    // setting_days_off is raised only around these box changes made by the code itself.
    setting_days_off = true;
    if (alternating) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    } else if (box->checkState() == Qt::PartiallyChecked) {
        box->setTristate(false);
        box->setCheckState(employee_.Definite_Day_Off[static_cast<std::size_t>(weekday)] != 0
                               ? Qt::Checked
                               : Qt::Unchecked);
    }
    // The label list is indexed by the weekday itself, while the box list is 0-based.
    alternate_day_off_label[weekday]->setVisible(alternating);
    setting_days_off = false;
}

void edit_employee_frm::alternate_day_off_grid_keep_off_next_date() {
    grid_control* grid = ui_->alternate_day_off_grid;
    if (grid->col() >= next_column)
        grid->set_col(start_column);
}

void edit_employee_frm::alternate_day_off_grid_show_help() {
    ui_->alternate_day_off_help_label->setText(
        alternate_day_off_help_text(ui_->alternate_day_off_grid->col()));
}

void edit_employee_frm::alternate_day_off_grid_KeyDown(int& key_code, int shift) {
    grid_control* grid = ui_->alternate_day_off_grid;
    const int weekday = grid->row();
    const int column = grid->col();
    // Row 0 is the heading row, so keys there do nothing.
    if (weekday < 1 || weekday > 7)
        return;
    if (column == start_column && key_code == key_right) {
        key_code = 0; // the next day off is worked out, never typed
        return;
    }
    if (shift == shift_mask && (key_code == key_up || key_code == key_down)) {
        // The rule is edited in place in employee_. The employee id is set first, so a rule first
        // created here carries it.
        alternate_day_off_record& slot = employee_.alternate_day_off[static_cast<std::size_t>(weekday)];
        slot.employee_id = employee_.Employee_Id;
        // The column decides what the step changes, and Up is passed as true.
        step_alternate_day_off(slot, weekday, column, key_code == key_up, clock_today(),
                               get_user_preference(QStringLiteral("start_day")));
        // The step stays on its cell: the grid does not move with the key.
        key_code = 0;
        show_alternate_day_off_row(weekday);
    }
    // Runs for every key on a weekday row except the swallowed Right, so the grey box and
    // "(Alternating)" label follow a rule a step has just switched.
    show_alternate_day_off_state(weekday);
}

} // namespace corvane
