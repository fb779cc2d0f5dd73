// The required-shift grids of the shown day: the list, the time bar and its tally, painted from
// the roster day in memory.
#include "app/preferences.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/required_shift_edits.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_selection.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/grid_control.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <cmath>

namespace corvane {

namespace {

const char* const list_headers[] = {"Seq Nr", "Start Time (24Hr)", "End Time (24Hr)", "Staff Count"};
const char* const list_measures[] = {"Seq. Nr  ", "Start Time (24hr)  ", "End Time (24hr)  ",
                                     "Required Staff  "};

// Writes the four list columns of the list's current row, so the caller sets the row first; the
// list's column is left on 3 afterwards.
void write_list_row(grid_control& list, const required_shift_record& shift) {
    const QString texts[] = {QString::number(shift.schedule_sequence_nr), shift.start_time24hr,
                             shift.end_time24hr, QString::number(shift.required_staff_count)};
    for (int col = 0; col < 4; ++col) {
        list.set_col(col);
        list.set_text(texts[col]);
    }
}

} // namespace

void roster_frm::size_required_shift_grids_like_grid() {
    // The time bar and its tally are period grids: one column per column of Grid, as wide.
    const grid_control& grid = *ui->Grid;
    for (grid_control* period_grid : {ui->required_shifts_grid, ui->required_shifts_tally_grid}) {
        // Column count and widths are set only where they differ, so a repeated call changes
        // nothing on the grids.
        if (period_grid->cols() != grid.cols())
            period_grid->set_cols(grid.cols());
        for (int c = 0; c < grid.cols(); ++c)
            if (period_grid->col_width(c) != grid.col_width(c))
                period_grid->set_col_width(c, grid.col_width(c));
    }
    // Style 1 is the one clear_required_shift_db_grid sets before writing one text over a whole
    // selection.
    ui->required_shifts_grid->set_fill_style(1);
}

// Paints one shift on its bar row, with handlers held off by frm_loading while it works. Bar row 0
// is shift 1 because the bar has no header row, hence row = shift_number - 1.
void roster_frm::redraw_required_shift(int day, int shift_number, bool cursor_at_start) {
    frm_loading = -1;
    try {
        grid_control& bar = *ui->required_shifts_grid;
        const auto& shifts = current_week().data.days[day].required_shifts;
        const int row = shift_number - 1;
        // Shifts are numbered 1 to upper_bound; the bar must also have a row for this one, which
        // fill_required_shift_db_grid provides by setting the bar's row count.
        if (shift_number < 1 || shift_number > shifts.upper_bound() || row >= bar.rows())
            throw run_time_error(9, QStringLiteral("redraw_required_shift"),
                                 QStringLiteral("Subscript out of range"));
        const required_shift_record& shift = shifts[shift_number];
        // Periods are 1-based and columns 0-based: start_period 3 and end_period 6 paint columns 2
        // to 5.
        const int first = shift.start_period - 1;
        const int last = shift.end_period - 1;
        if (first < 0 || last >= bar.cols() || last < first)
            throw run_time_error(9, QStringLiteral("redraw_required_shift"),
                                 QStringLiteral("Subscript out of range"));
        // The whole row is blanked first so a shortened or moved shift leaves no old cells behind.
        fill_grid_cells_picture(bar, row, 0, row, bar.cols() - 1, QString());
        fill_grid_cells_picture(bar, row, first, row, last,
                                shift.fulfilled != 0 ? QStringLiteral("BAR3")
                                                     : QStringLiteral("BAR_REQUIRED_SHIFT"));
        // The cursor lands on the shift's first or last column; the time bar's edge-moving keys
        // act from there.
        bar.set_col(cursor_at_start ? first : last);
    } catch (const run_time_error& error) {
        message_box(QStringLiteral("Error: redraw_required_shift: ") + error.description(), mb_critical);
        return;
    }
    frm_loading = 0;
}

void roster_frm::fill_required_shift_db_grid() {
    grid_control& list = *ui->RequiredShiftDBGrid;
    grid_control& bar = *ui->required_shifts_grid;
    clear_required_shift_db_grid();
    const QFontMetrics metrics(font());
    for (int col = 0; col < 4; ++col) {
        // The widths come from the measure strings, not the header texts, scaled by 15 into the
        // units col_width uses.
        list.set_col_width(col, metrics.horizontalAdvance(QString::fromLatin1(list_measures[col])) * 15);
        list.set_row(0);
        list.set_col(col);
        list.set_text(QString::fromLatin1(list_headers[col]));
    }
    const int day = current_week().current_day();
    // The row count follows the list in memory: every caller has just read it from the table.
    const auto& shifts = current_week().data.days[day].required_shifts;
    const int n = shifts.upper_bound();
    // The caller's loading state is put back afterwards rather than set to 0, so an outer quiet
    // phase stays quiet.
    const int was_loading = frm_loading;
    frm_loading = -1;
    // With no shifts the list keeps its header plus one blank row, and the bar one row. Otherwise
    // the list has a header plus n rows, and the bar has n shift rows plus one more row that the
    // key and mouse handlers ignore.
    if (n < 1) {
        list.set_rows(2);
        bar.set_rows(1);
    } else {
        list.set_rows(n + 1);
        bar.set_rows(n + 1);
        for (int i = 1; i <= n; ++i) {
            list.set_row(i);
            write_list_row(list, shifts[i]);
        }
    }
    frm_loading = was_loading;
    layout_required_shift_grids(n);
}

void roster_frm::fill_required_shift_db_grid_row(int day, int shift_number) {
    frm_loading = -1;
    grid_control& list = *ui->RequiredShiftDBGrid;
    const auto& shifts = current_week().data.days[day].required_shifts;
    // Row 0 of the list is the header, so shift k sits on list row k, which must exist.
    if (shift_number >= 1 && shift_number <= shifts.upper_bound() && shift_number < list.rows()) {
        list.set_row(shift_number);
        write_list_row(list, shifts[shift_number]);
    }
    frm_loading = 0;
}

void roster_frm::redraw_required_shifts_grid(int day) {
    frm_loading = -1;
    // Order matters: the bar is sized and cleared, then each shift is drawn, then the tally. Each
    // redraw_required_shift call sets frm_loading back to 0, so it is set to -1 again only for the
    // grey-out at the end.
    size_required_shift_grids_like_grid();
    clear_required_shifts_grid();
    const int n = current_week().data.days[day].required_shifts.upper_bound();
    for (int i = 1; i <= n; ++i)
        redraw_required_shift(day, i, false);
    redraw_required_shifts_tally_grid(day);
    z_order(*ui->required_shifts_grid, 1);
    frm_loading = 0;
    grey_out_required_shift_grids(get_user_preference(QStringLiteral("roster_period_count")));
    reset_required_shifts_grid_selection();
}

void roster_frm::redraw_required_shifts_tally_grid(int day) {
    grid_control& tally = *ui->required_shifts_tally_grid;
    const int periods = get_user_preference(QStringLiteral("roster_period_count"));
    // The tally fills columns only within the roster day and within the columns the tally has.
    const int last = std::min(periods, tally.cols());
    for (int c = 0; c < last; ++c) {
        const required_shift_tally_figures figures = required_shift_tally_column(day, c, periods);
        tally.set_col(c);
        tally.set_row(0);
        // Row 0 shows the shift staff figure, blank when it is zero; row 1 shows a picture chosen
        // from the same figures.
        tally.set_text(figures.shift_staff != 0 ? QString::number(figures.shift_staff) : QString());
        tally.set_row(1);
        tally.set_picture(required_shift_tally_picture(figures));
    }
}

void roster_frm::layout_required_shift_grids(int shift_count) {
    // The screen's pixel height times 15 gives the same units as the geometry calls; with no
    // screen at all the form's height is used instead.
    const QScreen* shown_on = screen() ? screen() : QGuiApplication::primaryScreen();
    const int screen_height = shown_on ? shown_on->geometry().height() * 15 : form_height();
    const int free_height =
        screen_height - (top_twips(*ui->parameter_grid) + height_twips(*ui->parameter_grid));
    // The list and bar may take two thirds of the height left under the parameter grid.
    const int room = 2 * free_height / 3;
    grid_control& bar = *ui->required_shifts_grid;
    grid_control& list = *ui->RequiredShiftDBGrid;
    const int pitch = bar.grid_line_width() * 15 + bar.row_height(0);
    int shown_rows = shift_count + 2;
    // One pitch is a row plus its grid line. Example: room 3000 and pitch 300 with 12 shifts gives
    // 3600 > 3000, so 10 rows are shown. With few shifts, count + 2 rows are shown. A zero pitch
    // skips the division.
    if (pitch > 0 && shift_count * pitch > room)
        shown_rows = room / pitch;
    set_height_twips(list, shown_rows * pitch);
    set_height_twips(bar, shown_rows * pitch);
    const int g = get_user_preference(QStringLiteral("gridline_width"));
    // Each control below starts g above the bottom of the one over it, so neighbouring border
    // lines overlap.
    const int tally_top = top_twips(bar) + height_twips(bar) - g;
    set_top_twips(*ui->tally_grid, tally_top);
    set_top_twips(*ui->workforce_tally_panel, tally_top);
    const int grid_top = tally_top + height_twips(*ui->tally_grid) - g;
    set_top_twips(*ui->Grid, grid_top);
    set_top_twips(*ui->Employee_List, grid_top);
    set_top_twips(*ui->Class_Abrev_Grid, grid_top);
    const int grid_height = top_twips(*ui->button_box) - grid_top;
    if (grid_height > 0) {
        set_height_twips(*ui->Grid, grid_height);
        // Employee_List and Class_Abrev_Grid stand beside Grid's body, so they are one Grid header
        // row shorter.
        const int beside = grid_height - ui->Grid->row_height(0);
        if (beside > 0) {
            set_height_twips(*ui->Employee_List, beside);
            set_height_twips(*ui->Class_Abrev_Grid, beside);
        }
    }
    place_attendance_list();
    const int row_height = ui->parameter_grid->row_height(0);
    // Bar and list rows take parameter_grid's row height so the rows of the two grids line up
    // across.
    for (int r = 0; r < bar.rows(); ++r) {
        bar.set_row_height(r, row_height);
        if (r < list.rows())
            list.set_row_height(r, row_height);
    }
}

void roster_frm::clear_required_shift_db_grid() {
    grid_control& list = *ui->RequiredShiftDBGrid;
    // A list of at most one row holds only the header, which is kept.
    if (list.rows() < 2)
        return;
    list.set_fill_style(1);
    // One set_text in fill style 1 blanks the whole selected body. The style and the selection are
    // then put back to a single cell.
    select_grid_cells(list, 1, 0, list.rows() - 1, list.cols() - 1);
    list.set_text(QString());
    list.set_fill_style(0);
    select_grid_cells(list, 0, 0, 0, 0);
}

void roster_frm::clear_required_shifts_grid() {
    grid_control& bar = *ui->required_shifts_grid;
    fill_grid_cells_picture(bar, 0, 0, bar.rows() - 1, bar.cols() - 1, QString());
    select_grid_cells(bar, 0, 0, 0, 0);
}

void roster_frm::grey_out_required_shift_grids(int periods_per_day) {
    // Greying is done only for 48- or 96-period days. With 48 periods and 96 columns, columns 48
    // to 95 get GreyBar.
    if (periods_per_day != 48 && periods_per_day != 96)
        return;
    // Only the columns beyond the roster day that the grids have: none when they end with the day.
    for (grid_control* period_grid : {ui->required_shifts_grid, ui->required_shifts_tally_grid}) {
        if (periods_per_day >= period_grid->cols())
            continue;
        // The loading state is saved and restored, so this call does not end a quiet phase its
        // caller began.
        const int loading = frm_loading;
        frm_loading = -1;
        fill_grid_cells_picture(*period_grid, 0, periods_per_day, period_grid->rows() - 1,
                                period_grid->cols() - 1, QStringLiteral("GreyBar"));
        frm_loading = loading;
    }
}

void roster_frm::reset_required_shifts_grid_selection() {
    grid_control& bar = *ui->required_shifts_grid;
    select_grid_cells(bar, 0, 0, 0, 0);
    // Clears the list's highlight; the bar's selection is reduced to its first cell.
    ui->RequiredShiftDBGrid->set_high_light(false);
}

} // namespace corvane
