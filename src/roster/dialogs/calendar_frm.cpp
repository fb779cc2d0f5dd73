/*
 * Runs the modal date picker. The constructor builds a 7 x 7 grid, with a heading row and six week
 * rows, and wires the grid events and buttons. Form_Load writes the headings and takes the opening
 * state from today. Every redraw goes through fill_calendar_grid, which lays out state_ with the
 * window-free calendar_month functions and highlights the chosen cell again. state_ is the one
 * model the dialog shares: clicks, key releases and the month buttons change it, and OK turns it
 * into the answer. pick_date runs one dialog and keeps the last answered date in a file-wide
 * value.
 */
#include "roster/dialogs/calendar_frm.h"

#include "platform/clock.h"
#include "widgets/dialog_frame.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/input_codes.h"

#include "ui_calendar_frm.h"

namespace corvane {

namespace {

// Widths are in twips, so the seven day columns span 7 x 675 = 4725.
constexpr int calendar_day_column_width = 675; // twips: seven columns fill the grid
constexpr int day_row_height = 300;

// Kept for the archive window, which names its file after it when no date was picked there.
QDate last_answer;

} // namespace

std::optional<picked_date> pick_date(QWidget* parent, int start_day) {
    // exec blocks until done() is called by OK, Cancel or Esc; its result is not used because the
    // optional answer already tells OK and Cancel apart.
    calendar_frm calendar(start_day, parent);
    calendar.exec();
    // Only a real answer overwrites last_answer, so a Cancel leaves the previous pick in place.
    if (calendar.answer())
        last_answer = calendar.answer()->date;
    return calendar.answer();
}

std::optional<QDate> pick_day(QWidget* parent, int start_day) {
    const std::optional<picked_date> picked = pick_date(parent, start_day);
    if (!picked)
        return std::nullopt;
    return picked->date;
}

QDate last_picked_date() {
    return last_answer;
}

calendar_frm::calendar_frm(int start_day, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::calendar_frm>()), start_day_(start_day) {
    ui_->setupUi(this);
    grid_ = ui_->Grid1;
    set_fixed_dialog_frame(this, false);
    setModal(true);
    // Row 0 is the fixed heading row; rows 1 to 6 hold the up to six weeks a month can touch.
    grid_->set_rows(7);
    grid_->set_cols(7);
    grid_->set_fixed_rows(1);
    for (int col = 0; col < 7; ++col)
        grid_->set_col_width(col, calendar_day_column_width);
    for (int row = 0; row < 7; ++row)
        grid_->set_row_height(row, day_row_height);

    // Click and KeyUp both go through pick_current_cell, so the chosen day follows the mouse and
    // arrow-key moves alike, while KeyPress only refreshes the day label.
    connect_guarded(grid_, &grid_control::Click, this, [this] { pick_current_cell(); });
    connect_guarded(grid_, &grid_control::DblClick, this, [this] { Command2_Click(); });
    connect_guarded(grid_, &grid_control::KeyDown, this,
                    [this](int& key_code, int) { Grid1_KeyDown(key_code); });
    connect_guarded(grid_, &grid_control::KeyUp, this, [this](int&, int) { pick_current_cell(); });
    connect_guarded(grid_, &grid_control::KeyPress, this, [this](int&) { show_day(); });
    connect_guarded(ui_->SSCommand1, &QToolButton::clicked, this, [this] {
        go_to_previous_month(state_);
        fill_calendar_grid();
    });
    connect_guarded(ui_->SSCommand2, &QToolButton::clicked, this, [this] {
        go_to_next_month(state_);
        fill_calendar_grid();
    });
    connect_guarded(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
}

calendar_frm::~calendar_frm() = default;

void calendar_frm::Form_Load() {
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);
    static const char* const headings[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    grid_->set_row(0);
    for (int col = 0; col < 7; ++col) {
        grid_->set_col(col);
        grid_->set_text(QLatin1String(headings[col]));
    }
    // In week-picker mode this opens on the picker's weekday of the current week rather than on
    // today.
    state_ = calendar_opening(clock_today(), start_day_);
    if (start_day_ > 0)
        grid_->set_col(start_day_ - 1);
    fill_calendar_grid();
}

void calendar_frm::show_date(const QDate& date) {
    state_.selected_day = date.day();
    state_.shown_month = date.month();
    state_.shown_year = date.year();
    fill_calendar_grid();
}

void calendar_frm::fill_calendar_grid() {
    // The qualified call reaches the free function in calendar_month, not this member, so it does
    // not recurse.
    const calendar_layout layout =
        corvane::fill_calendar_grid(get_weekday_of_first_of_month(state_.shown_month, state_.shown_year),
                                    state_.shown_month, state_.shown_year, state_.selected_day);
    // Grid rows 1..6 map to layout rows 0..5, and every cell is rewritten, so the previous month's
    // numbers never linger in blank cells.
    for (int row = 1; row <= 6; ++row) {
        grid_->set_row(row);
        for (int col = 0; col < 7; ++col) {
            grid_->set_col(col);
            grid_->set_text(layout.cells[row - 1][col]);
        }
    }
    // The highlight goes to the cell whose running number is state_.selected_day, which is blank
    // when that day lies past the month's end.
    make_current(layout.selected_row, layout.selected_col);
    show_day();
    ui_->Month_Label->setText(month_name(state_.shown_month));
    ui_->Year_Label->setText(u' ' + QString::number(state_.shown_year));
}

// The selection is collapsed to the current cell, so only that one cell is highlighted.
void calendar_frm::make_current(int row, int col) {
    grid_->set_row(row);
    grid_->set_col(col);
    grid_->set_sel_start_row(row);
    grid_->set_sel_end_row(row);
    grid_->set_sel_start_col(col);
    grid_->set_sel_end_col(col);
}

void calendar_frm::show_day() {
    ui_->Day_Label->setText(u' ' + QString::number(state_.selected_day));
}

// A click or key release: the week picker keeps to its column; a blank cell of the first row
// steps back a month, of the last two rows on a month, and the kept day is highlighted there.
void calendar_frm::pick_current_cell() {
    // In week-picker mode the column is forced back to the picker's weekday before the text is
    // read, so a click anywhere in a row picks that row's allowed day.
    if (start_day_ > 0)
        make_current(grid_->row(), start_day_ - 1);
    // Blank cells lie only in row 1, before the 1st, and in rows 5 and 6, after the last day.
    // After the month step the grid is laid out again with the old selected_day, so the text read
    // next comes from the cell where that number now falls.
    if (grid_->text().isEmpty()) {
        if (grid_->row() == 1)
            go_to_previous_month(state_);
        else if (grid_->row() >= 5)
            go_to_next_month(state_);
        fill_calendar_grid();
    }
    // A cell that is still blank gives 0 here; calendar_answer_date later turns that into the
    // month's last day.
    state_.selected_day = grid_->text().toInt();
    show_day();
}

void calendar_frm::Grid1_KeyDown(int& key_code) {
    // Cancel is the default and the cancel button: Enter and Esc cancel from the grid as well.
    if (key_code == key_return || key_code == key_escape) {
        // The key code is passed by reference, and setting it to 0 swallows the key.
        key_code = 0;
        Command1_Click();
        return;
    }
    // At the grid's edges the month is laid out afresh, which puts the highlight back on the day.
    if ((key_code == key_up && grid_->row() == 1) || (key_code == key_left && grid_->col() == 0) ||
        (key_code == key_right && grid_->col() == 6) || (key_code == key_down && grid_->row() == 6))
        fill_calendar_grid();
}

void calendar_frm::Command2_Click() {
    // The date and its text both come from state_, so a selected day the month lacks answers the
    // month's last day in both.
    answer_ = picked_date{calendar_answer_date(state_), calendar_answer_text(state_)};
    done(QDialog::Accepted);
}

void calendar_frm::Command1_Click() {
    answer_.reset();
    done(QDialog::Rejected);
}

// Routing Esc through Command1_Click clears the answer the same way the Cancel button does.
void calendar_frm::reject() {
    run_guarded("calendar_frm", [this] { Command1_Click(); });
}

} // namespace corvane
