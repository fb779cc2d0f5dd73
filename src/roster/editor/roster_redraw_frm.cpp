// The one full redraw of the shown day, the clearing of its grids, the two layouts of the
// requirement grid and the hour labels.
#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/ztable_location.h"
#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_layout.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_time_texts.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

namespace corvane {

// Makes the first corner the current cell, then selects the block. The callers set fill style 1
// before writing, so the following set_picture or set_text covers the whole block.
void select_grid_cells(grid_control& grid, int first_row, int first_col, int last_row, int last_col) {
    grid.set_row(first_row);
    grid.set_col(first_col);
    grid.set_sel_start_row(first_row);
    grid.set_sel_start_col(first_col);
    grid.set_sel_end_row(last_row);
    grid.set_sel_end_col(last_col);
}

// Saves and restores the grid's fill style around the fill, so a caller's single-cell mode
// survives.
void fill_grid_cells_picture(grid_control& grid, int first_row, int first_col, int last_row, int last_col,
                             const QString& picture) {
    const int style = grid.fill_style();
    grid.set_fill_style(1);
    select_grid_cells(grid, first_row, first_col, last_row, last_col);
    grid.set_picture(picture);
    grid.set_fill_style(style);
}

// Redraws the given day in full: it clears the grids, recounts the day's allocations and
// required-shift staff, refills every grid, and greys the columns past the day. It then sets the
// captions and collapses the selection to the top-left cell. split is the requirement-grid layout:
// -1 expanded, 0 collapsed. Note that the holiday box reads the day passed in, while the dates
// read current_day().
void roster_frm::display_roster_day(int day, int split) {
    // The painters read the same options for every row and period; no option changes meanwhile.
    const preference_read_scope preferences;
    const int location_id = get_current_location_id();
    const int by_job_description = get_user_preference(QStringLiteral("view_bookings_by_job_description"));
    // The day on screen is now the one of this location: the next save's required-shift bookkeeping
    // belongs to it, even when the location selector has already moved on.
    saved_location_id = location_id;
    ui->Check1->setChecked(current_week().data.days[day].public_holiday != 0);
    ui->Label6->setText(current_week()
                            .data.week_start_date.addDays(current_week().current_day() - 1)
                            .toString(QStringLiteral("dd MMM yy")));
    ui->Label6->repaint();
    ui->Label5->setText(current_week().data.week_start_date.toString(QStringLiteral("dd MMM yy")));
    // Clearing comes before the recount and refill, so no cell of the previously shown day
    // survives into this one.
    clear_roster_grids();
    recount_day_staff_allocated_for_location(location_id, day);
    recalculate_day_required_shift_staff(day);
    // -1 when required shifts are on view, 0 otherwise. The same value steers both the refill and
    // the greying.
    const int show_required_shifts =
        get_user_preference(QStringLiteral("view_required_shifts")) != 0 ? -1 : 0;
    // redraw_day_grids may change split to the layout it actually drew, and that value is stored
    // next.
    redraw_day_grids(location_id, -1, split, show_required_shifts);
    // Every caller passes current_week().periods.split_parameter_grid: the layout the redraw chose becomes
    // the editor's.
    current_week().periods.split_parameter_grid = split;
    // Requirement rows for a single job description are drawn only in the collapsed layout. In the
    // expanded layout each job description already has its own row.
    if (get_current_job_description_id() > 0 && split == 0)
        redraw_requirement_rows(day, location_id, get_current_job_description_id(), 0);
    redraw_all_employee_rows(day);
    grey_out_roster_grid(show_required_shifts);
    const QString location = get_Location_name_by_id(location_id);
    if (by_job_description != 0)
        ui->Label8->setText(QStringLiteral("Currently viewing bookings for '") + location +
                            QStringLiteral("' (all Class/Job Descriptions)"));
    else
        ui->Label8->setText(QStringLiteral("Currently viewing bookings for '") + location +
                            QStringLiteral("'. Workforce Requirements by '") +
                            ui->AllJDAllClassJDCombo->currentText().trimmed() + u'\'');
    // Each redraw restarts the timer from its full interval and turns the caption red, while help
    // captions are checked.
    if (menu_item(QStringLiteral("Help_Captions"))->isChecked()) {
        Timer1->stop();
        Timer1->start();
        ui->Label8->setStyleSheet(QStringLiteral("color: #FF0000;"));
    }
    // Any mode other than these three leaves the mode label as it was.
    switch (current_week().data.booking_view_mode) {
    case booking_view_scheduled:
        ui->label_mode->clear();
        break;
    case booking_view_actual:
        ui->label_mode->setText(QStringLiteral("Time & Attendance"));
        break;
    case booking_view_adherence:
        ui->label_mode->setText(QStringLiteral("Adherance / Variance"));
        break;
    default:
        break;
    }
    ui->Grid->refresh();
    // After the refresh, the highlight is turned off and the selection is reduced to cell (0, 0),
    // so no range from the previous day stays selected.
    grid_control& grid = *ui->Grid;
    grid.set_high_light(false);
    select_grid_cells(grid, 0, 0, 0, 0);
    update();
}

// split is read and written. With the split menu checked and no job description chosen (id 0), the
// requirement grid is expanded and split becomes -1. Otherwise an expanded editor layout (-1) is
// collapsed first and split becomes 0. Example: the caller passes -1 with the menu unchecked, so
// the collapse also writes the collapsed-grid options. The remaining grids are then filled, with
// the control grid last.
void roster_frm::redraw_day_grids(int location_id, int reorder, int& split, int show_required_shifts) {
    const int job_description_id = get_current_job_description_id();
    if (menu_item(QStringLiteral("Split_Parameter_Grid_By_Job_Description"))->isChecked() &&
        job_description_id == 0) {
        expand_parameter_grid(split);
        fill_parameter_grid(current_week().current_day(), split, job_description_id);
        split = -1;
    } else {
        if (current_week().periods.split_parameter_grid == -1) {
            collapse_parameter_grid(0, split);
            split = 0;
        }
        fill_parameter_grid(current_week().current_day(), split, job_description_id);
    }
    if (show_required_shifts != 0) {
        fill_required_shift_db_grid();
        redraw_required_shifts_grid(current_week().current_day());
    }
    redraw_tally_grid(current_week().current_day());
    fill_employee_list(current_week().current_day(), job_description_id);
    // The actual-times grid is filled only in the attendance and adherence modes. The scheduled
    // mode leaves it as the clearing left it.
    if (current_week().data.booking_view_mode == booking_view_actual ||
        current_week().data.booking_view_mode == booking_view_adherence)
        fill_actual_times_grid(location_id);
    // display_roster_day passes -1, so a full redraw always restacks the hour dividers.
    if (reorder != 0)
        reorder_picture1_controls();
    fill_control_grid(current_week().current_day());
}

void roster_frm::clear_roster_grids() {
    clear_roster_grid();
    clear_employee_list_grids();
    clear_parameter_grid();
}

// Unlike clear_roster_grids, the requirement grid keeps its layout and only loses its cell
// contents. The stored actual times are dropped too.
void roster_frm::take_shown_day_off_screen() {
    clear_roster_grid();
    clear_employee_list_grids();
    // The figures of the day go; the grey columns past the day's periods stay. Moving the grids'
    // cells meanwhile is no change of the planner's.
    const QString past_the_day = QStringLiteral("GreyBar");
    // The previous value is restored rather than reset, so a caller that is itself loading stays
    // marked as loading.
    const int loading = frm_loading;
    frm_loading = -1;
    for (grid_control* grid : {ui->parameter_grid, ui->tally_grid, ui->control_grid, ui->required_shifts_grid,
                               ui->required_shifts_tally_grid, ui->actual_times_grid}) {
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c) {
                // Cells that are already empty are skipped, so only cells holding figures become
                // current.
                const bool text = !grid->text_at(r, c).isEmpty();
                const bool picture =
                    !grid->picture_at(r, c).isEmpty() && grid->picture_at(r, c) != past_the_day;
                if (!text && !picture)
                    continue;
                grid->set_row(r);
                grid->set_col(c);
                if (text)
                    grid->set_text(QString());
                if (picture)
                    grid->set_picture(QString());
            }
        // Each grid is left with (0, 0) as its current cell.
        grid->set_row(0);
        grid->set_col(0);
    }
    frm_loading = loading;
    actual_times_values.clear();
    update();
}

// Blanks every cell of the allocation grid, then works out the last row that fits in its height.
// Example: line width 1, row height 240 and grid height 5100 give pitch 255, so 5100 / 255 − 1 =
// row 19. A zero pitch gives 0.
void roster_frm::clear_roster_grid() {
    grid_control& grid = *ui->Grid;
    const int style = grid.fill_style();
    grid.set_fill_style(1);
    select_grid_cells(grid, 0, 0, grid.rows() - 1, grid.cols() - 1);
    grid.set_picture(QString());
    grid.set_text(QString());
    grid.set_fill_style(style);
    const int pitch = ui->Employee_List->grid_line_width() * 15 + grid.row_height(0);
    current_week().last_visible_grid_row = pitch > 0 ? height_twips(grid) / pitch - 1 : 0;
    select_grid_cells(grid, 0, 0, 0, 0);
}

// Clears the whole name grid in block mode, then switches to single-cell mode. This way the "<Add
// Employee>" entry lands only in (0, 0), and only the picture of (0, 1) is cleared. Both grids are
// left in fill style 0, not in their earlier style.
void roster_frm::clear_employee_list_grids() {
    grid_control& names = *ui->Employee_List;
    names.set_high_light(false);
    names.set_fill_style(1);
    select_grid_cells(names, 0, 0, names.rows() - 1, names.cols() - 1);
    names.set_row(0);
    names.set_col(0);
    names.set_text(QString());
    names.set_picture(QString());
    names.set_fill_style(0);
    names.set_row(0);
    names.set_col(0);
    names.set_text(QStringLiteral("<Add Employee>"));
    names.set_col(1);
    names.set_picture(QString());

    grid_control& classes = *ui->Class_Abrev_Grid;
    classes.set_fill_style(1);
    select_grid_cells(classes, 0, 0, classes.rows() - 1, classes.cols() - 1);
    classes.set_text(QString());
    classes.set_fill_style(0);
}

// row is 1-based: row 1 clears grid row 0 across every column.
void roster_frm::clear_roster_grid_row(int row) {
    grid_control& grid = *ui->Grid;
    const int style = grid.fill_style();
    grid.set_fill_style(1);
    select_grid_cells(grid, row - 1, 0, row - 1, grid.cols() - 1);
    grid.set_picture(QString());
    grid.set_text(QString());
    grid.set_fill_style(style);
}

// The date is the week start plus current_day() − 1, so day 1 shows the week's first date. The
// button of the day passed in is disabled and the other six enabled: day 3 disables button[2].
void roster_frm::show_current_day_header(int day) {
    ui->day_label->setText(get_day_name(convert_roster_day_nr_to_weekday(current_week().current_day())));
    ui->Label6->setText(current_week()
                            .data.week_start_date.addDays(current_week().current_day() - 1)
                            .toString(QStringLiteral("dd MMM yy")));
    for (int i = 0; i < 7; ++i)
        button[i]->setEnabled(i + 1 != day);
}

// With 48 or 96 periods, the grey starts at the column just past the day: 48 periods and 60
// columns grey columns 48 to 59. For any other count it starts at the selection's start column. A
// start at or past the last column greys nothing.
void roster_frm::grey_out_roster_grid(int also_required_shift_grids) {
    const int periods = get_user_preference(QStringLiteral("roster_period_count"));
    grid_control& grid = *ui->Grid;
    const int first = periods == 48 || periods == 96 ? periods : grid.sel_start_col();
    if (first < grid.cols())
        fill_grid_cells_picture(grid, 0, first, grid.rows() - 1, grid.cols() - 1, QStringLiteral("GreyBar"));
    if (also_required_shift_grids != 0)
        grey_out_required_shift_grids(periods);
}

// ------------------------------------------------------------------------------------------------
// The requirement grid's two layouts

void roster_frm::expand_parameter_grid(int& split) {
    // Gives the requirement grid one row per requirement record plus a header row, then stacks the
    // tally grid and the allocation grid below it. Example: upper bound 3 gives 4 rows, and with
    // row height 240 the grid is (240 + 30) × 4 = 1080 high. The mirror grid then gets each combo
    // entry's id and text. The header row is greyed, and the expanded state is stored as
    // preference 2 and split -1.
    grid_control& requirements = *ui->parameter_grid;
    const int line = get_user_preference(QStringLiteral("gridline_width"));
    const int records =
        current_week().data.days[current_week().current_day()].workforce_requirements.upper_bound();
    requirements.set_rows(records + 1);
    set_height_twips(requirements, (requirements.row_height(0) + 30) * requirements.rows());
    // One grid-line width per row is taken off, so the tally grid overlaps the requirement grid's
    // lines instead of leaving a gap.
    const int tally_top = top_twips(requirements) + height_twips(requirements) - line * requirements.rows();
    set_top_twips(*ui->tally_grid, tally_top);
    set_top_twips(*ui->workforce_tally_panel, tally_top);
    const int grid_top = tally_top + height_twips(*ui->tally_grid);
    set_top_twips(*ui->Grid, grid_top);
    for (QWidget* beside :
         {static_cast<QWidget*>(ui->Employee_List), static_cast<QWidget*>(ui->Class_Abrev_Grid)})
        set_top_twips(*beside, grid_top);
    set_height_twips(*ui->Grid2, height_twips(requirements));
    const int grid_height = top_twips(*ui->button_box) - grid_top;
    set_height_twips(*ui->Grid, grid_height);
    set_height_twips(*ui->Employee_List, grid_height);
    set_height_twips(*ui->Class_Abrev_Grid, grid_height);
    place_attendance_list();
    frt_combo& combo = *ui->ClassJobDescriptionCombo;
    grid_control& mirror = *ui->Grid2;
    // Index 0 of both is skipped. The loop stops at whichever runs out first: the combo's entries
    // or the mirror's rows.
    for (int i = 1; i < combo.list_count() && i < mirror.rows(); ++i) {
        mirror.set_row(i);
        mirror.set_col(1);
        mirror.set_text(QString::number(combo.item_data(i)));
        mirror.set_col(2);
        mirror.set_text(combo.itemText(i));
    }
    publish_requirement_rows();
    requirements.set_high_light(true);
    // The highlight is on only while the header row is filled, then turned off again.
    fill_grid_cells_picture(requirements, 0, 0, 0, requirements.cols() - 1, QStringLiteral("GreyBar"));
    requirements.set_high_light(false);
    update_user_preference(QStringLiteral("split_parameter_grid"), 2);
    split = -1;
    menu_item(QStringLiteral("mnuSplit_Required_Staff_Levels_Grid"))
        ->setText(QStringLiteral("&Collapse 'Workforce Requirements Grid'"));
    update();
}

// The collapsed options are written only when leaving the expanded layout. A grid that is already
// collapsed is just relaid out.
void roster_frm::collapse_parameter_grid(int list_index, int& split) {
    if (split == -1)
        write_collapsed_grid_options();
    show_collapsed_parameter_grid(list_index, split);
}

// Collapsing also turns off viewing bookings by job description.
void roster_frm::write_collapsed_grid_options() {
    update_user_preference(QStringLiteral("split_parameter_grid"), 1);
    update_user_preference(QStringLiteral("view_bookings_by_job_description"), 0);
}

void roster_frm::show_collapsed_parameter_grid(int list_index, int& split) {
    const int line = get_user_preference(QStringLiteral("gridline_width"));
    grid_control& tally = *ui->tally_grid;
    grid_control& requirements = *ui->parameter_grid;
    if (list_index == 0)
        set_height_twips(tally, tally.row_height(0) + line);
    else
        set_height_twips(tally, tally.row_height(0) + tally.row_height(1) + 2 * line);
    set_height_twips(*ui->workforce_tally_panel, height_twips(tally));
    if (split == -1) {
        requirements.set_rows(1);
        set_height_twips(requirements, height_twips(*ui->hour_grid));
        if (list_index != 0)
            fill_grid_cells_picture(requirements, 0, 0, 0, requirements.cols() - 1, QString());
        check_menu(QStringLiteral("Split_Parameter_Grid_By_Job_Description"), false);
        split = 0;
        menu_item(QStringLiteral("mnuSplit_Required_Staff_Levels_Grid"))
            ->setText(QStringLiteral("&Expand 'Workforce Requirements Grid'"));
    } else if (list_index != 0) {
        requirements.set_high_light(true);
        fill_grid_cells_picture(requirements, 0, 0, 0, requirements.cols() - 1, QStringLiteral("GreyBar"));
        requirements.set_high_light(false);
    }
    const int tally_top = top_twips(requirements) + height_twips(requirements) - line;
    set_top_twips(tally, tally_top);
    set_top_twips(*ui->workforce_tally_panel, tally_top);
    const int grid_top = tally_top + height_twips(tally) - grid_overlap();
    set_top_twips(*ui->Grid, grid_top);
    for (QWidget* beside :
         {static_cast<QWidget*>(ui->Employee_List), static_cast<QWidget*>(ui->Class_Abrev_Grid)})
        set_top_twips(*beside, grid_top);
    set_height_twips(*ui->Grid2, height_twips(requirements));
    const int grid_height = top_twips(*ui->button_box) - grid_top;
    set_height_twips(*ui->Grid, grid_height);
    set_height_twips(*ui->Employee_List, grid_height);
    set_height_twips(*ui->Class_Abrev_Grid, grid_height);
    place_attendance_list();
}

// Writes up to 24 hour labels across the hour grid, starting at the roster's start time. Example:
// 96 periods a day give 4 periods an hour. The 24-hour form follows the menu check, not the stored
// preference.
void roster_frm::fill_hour_grid() {
    const bool twenty_four = menu_item(QStringLiteral("Hour_Time"))->isChecked();
    const int per_hour = get_user_preference(QStringLiteral("roster_period_count")) / 24;
    const QStringList labels = hour_labels(get_roster_start_time_as_actual_period(), per_hour, twenty_four);
    grid_control& hours = *ui->hour_grid;
    for (int i = 0; i < 24 && i < hours.cols(); ++i) {
        hours.set_row(0);
        hours.set_col(i);
        hours.set_text(labels.at(i));
    }
}

// Raises dividers 0 to 20 in turn, so each later divider ends in front of the earlier ones. Fewer
// controls shorten the loop.
void roster_frm::reorder_picture1_controls() {
    for (int i = 0; i <= 20 && i < Picture1.size(); ++i)
        Picture1[i]->raise();
}

} // namespace corvane
