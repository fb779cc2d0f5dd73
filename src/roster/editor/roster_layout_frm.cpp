// The week editor's layout: hour columns, the column counts and widths of the period grids, the
// vertical stack, the heights that follow the window, the divider lines, the bottom row, and the
// View commands that change the layout or its labels.
#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/ztable_reference_field_value.h"
#include "roster/dialogs/roster_start_frm.h"
#include "roster/editor/roster_editor_startup.h"
#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_layout.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/combo_face_fit.h"
#include "widgets/control_geometry.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>

namespace corvane {

namespace {

// 16-bit whole numbers: what the layout cannot set stops it, as a failing size would.
bool fits_16_bits(int value) {
    return value >= -32768 && value <= 32767;
}

} // namespace

void roster_frm::setup_grids() {
    grid_control& grid = *ui->Grid;
    grid.set_left_col(0);
    fit_left_column_to_selectors();
    allign_grids_to_employee_grid();
    int collapsed = 0;
    collapse_parameter_grid(0, collapsed);
    const int hours = hour_columns_for_width(form_width(), width_twips(*ui->Employee_List));
    hour_column_count = hours;
    ui->hour_grid->set_cols(hours + 1);
    if (const int cols = roster_grid_cols(current_week().periods.per_day, hours); cols > 0) {
        grid.set_cols(cols);
        // The grids are lined up on whole hours (refresh_roster_grid puts Grid back on the start of
        // the hour it shows first), so an arrow of its scroll bar steps a whole hour: a step of one
        // period to the right would be undone at the next line-up.
        grid.set_horizontal_step(current_week().periods.per_hour);
        check_menu(QStringLiteral("Roster_By_Half_Hour"), current_week().periods.per_day == 48);
        check_menu(QStringLiteral("mnuOption_roster_bookings_by_quarter_hr"),
                   current_week().periods.per_day == 96);
        ui->tally_grid->set_cols(cols + 2);
    }
    if (const int cols = requirement_grid_cols(requirements_resolution, hours); cols > 0) {
        for (grid_control* requirement_grid :
             {ui->parameter_grid, ui->control_grid, ui->required_shifts_tally_grid, ui->required_shifts_grid})
            requirement_grid->set_cols(cols);
        const QString checked = requirements_resolution == 24 ? QStringLiteral("Parameters_By_Hour")
                                : requirements_resolution == 48
                                    ? QStringLiteral("Parameters_by_half_hour")
                                    : QStringLiteral("Parameters_by_Quarter_Hour");
        check_menu(checked, true);
    }
    setup_colwidths();

    grid_control& actual = *ui->actual_times_grid;
    // The list shows from the attendance view on; a layout set up again meanwhile keeps it.
    actual.setVisible(frm_initialised != 0 && !actual.isHidden());
    actual.set_cols(3);
    actual.set_rows(50);
    actual.setFrameShape(QFrame::NoFrame);
    actual.set_back_color(QColor(0xFF, 0xFF, 0xE0));
    const int period_width = grid.col_width(0);
    actual.set_col_width(0, 4 * period_width);
    actual.set_col_width(1, 6 * period_width);
    actual.set_col_width(2, 6 * period_width);
    set_width_twips(actual, 16 * period_width);
    select_grid_cells(actual, 0, 0, 0, 0);
    set_width_twips(*ui->labelprompt_actual_times, width_twips(actual));

    for (int i = Picture1.size(); i <= hours; ++i) {
        auto* line = new QFrame(ui->centralwidget);
        line->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        line->setStyleSheet(QStringLiteral("background-color: black;"));
        line->setGeometry(Picture1[0]->geometry());
        line->setVisible(false);
        Picture1 << line;
    }

    fit_widths_to_window();

    setup_grid_heights();
    setup_grid_tops();
    // Heights measured from the tops just set, so that Grid reaches the day buttons at once.
    setup_grid_heights();
    lay_out_columns();
    setup_height_of_hour_divider_lines(true);
    ui->tally_grid->set_row_height(0, ui->hour_grid->row_height(0));
    ui->tally_grid->set_row_height(1, 90);
    for (int row = 0; row < actual.rows(); ++row)
        actual.set_row_height(row, grid.row_height(0) + grid.grid_line_width() * 15);
    select_grid_cells(*ui->Employee_List, 0, 0, 0, 0);
    select_grid_cells(*ui->Class_Abrev_Grid, 0, 0, 0, 0);
    select_grid_cells(grid, 0, 0, 0, 0);
    ui->Label10->setText(get_reference_field_value(3, 2));
    fill_hour_grid();
}

void roster_frm::lay_out_columns() {
    grid_control& names = *ui->Employee_List;
    grid_control& list = *ui->actual_times_grid;
    const bool shift_view = get_user_preference(QStringLiteral("view_required_shifts")) != 0;
    editor_columns_input input;
    input.names_width = width_twips(names);
    input.attendance_list_width = list.isHidden() ? 0 : width_twips(list);
    input.required_shift_view = shift_view;
    input.hour_col_width = ui->hour_grid->col_width(0);
    input.hour_pitch_extra = ui->hour_grid->grid_line_width() * 15;
    const editor_columns columns = lay_out_editor_columns(input);

    set_left_twips(names, columns.names_left);
    const int names_right = columns.names_left + input.names_width;
    set_left_twips(*ui->Class_Abrev_Grid, names_right - width_twips(*ui->Class_Abrev_Grid));
    set_left_twips(list, columns.attendance_list_left);
    set_left_twips(*ui->labelprompt_actual_times, columns.attendance_list_left);
    for (QWidget* period_grid :
         {static_cast<QWidget*>(ui->Grid), static_cast<QWidget*>(ui->tally_grid),
          static_cast<QWidget*>(ui->hour_grid), static_cast<QWidget*>(ui->parameter_grid),
          static_cast<QWidget*>(ui->control_grid), static_cast<QWidget*>(ui->required_shifts_grid),
          static_cast<QWidget*>(ui->required_shifts_tally_grid)})
        set_left_twips(*period_grid, columns.period_grids_left);
    if (shift_view)
        set_width_twips(*ui->RequiredShiftDBGrid,
                        columns.required_shift_list_width - left_twips(*ui->RequiredShiftDBGrid));

    // The captions of the hour and requirement rows: over the names, or in the required-shift view
    // against the period grids, above the list of shifts.
    set_left_twips(*ui->workforce_tally_panel, columns.names_left);
    const int captions_left = shift_view ? columns.period_grids_left - input.names_width : columns.names_left;
    for (QWidget* caption :
         {static_cast<QWidget*>(ui->hour_label), static_cast<QWidget*>(ui->AllJDAllClassJDCombo),
          static_cast<QWidget*>(ui->Label10), static_cast<QWidget*>(ui->ClassJobDescriptionCombo),
          static_cast<QWidget*>(ui->Grid2)})
        set_left_twips(*caption, captions_left);
    set_left_twips(*ui->JobDescriptionBarPicture,
                   captions_left + input.names_width - width_twips(*ui->JobDescriptionBarPicture));

    fit_widths_to_window();
    place_attendance_list();
    align_hour_bars();
}

void roster_frm::place_attendance_list() {
    const int grid_top = top_twips(*ui->Grid);
    set_top_twips(*ui->actual_times_grid, grid_top + ui->Grid->grid_line_width() * 15);
    set_height_twips(*ui->actual_times_grid, height_twips(*ui->Employee_List));
    set_top_twips(*ui->labelprompt_actual_times, grid_top - height_twips(*ui->labelprompt_actual_times));
}

void roster_frm::fit_widths_to_window() {
    // The period grids end at the window's right edge, so that their own scroll bars stay in
    // sight in a window narrower than the screen.
    set_width_twips(*ui->header_panel, form_width());
    const int width = form_width() - left_twips(*ui->Grid);
    if (width <= 0)
        return;
    for (QWidget* period_grid :
         {static_cast<QWidget*>(ui->Grid), static_cast<QWidget*>(ui->tally_grid),
          static_cast<QWidget*>(ui->hour_grid), static_cast<QWidget*>(ui->parameter_grid),
          static_cast<QWidget*>(ui->control_grid), static_cast<QWidget*>(ui->required_shifts_grid),
          static_cast<QWidget*>(ui->required_shifts_tally_grid)})
        set_width_twips(*period_grid, width);
    fold_columns_past_the_day();
}

void roster_frm::fold_columns_past_the_day() {
    // The hour columns that fill the window were counted for a screen without the allocation
    // grid's own scroll bar, and the grids carry a few columns more so that scrolling by whole
    // hours reaches the day's end. Where the window shows the whole day, those columns after the
    // day's last hour would only add a scroll bar to empty columns: they take no room instead, and
    // the column counts stay. A window made too narrow for the day gets them back.
    grid_control& grid = *ui->Grid;
    const int periods = current_week().periods.per_day;
    if ((periods != 48 && periods != 96) || grid.cols() <= periods || ui->hour_grid->cols() <= 24)
        return;
    const int day_width = grid.cell_rect(0, periods - 1).right() + 1 - grid.cell_rect(0, 0).left();
    const int room = grid.width() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width();
    const bool fold = day_width <= room;
    if (fold == columns_past_the_day_folded())
        return;
    if (!fold) {
        setup_colwidths();
    } else {
        const auto fold_past = [](grid_control& period_grid, int day_columns) {
            for (int col = day_columns; col < period_grid.cols(); ++col)
                period_grid.set_col_width(col, 0);
        };
        fold_past(grid, periods);
        fold_past(*ui->tally_grid, periods);
        fold_past(*ui->hour_grid, 24);
        if (requirements_resolution == 24 || requirements_resolution == 48 || requirements_resolution == 96)
            for (grid_control* requirement_grid : {ui->parameter_grid, ui->control_grid,
                                                   ui->required_shifts_tally_grid, ui->required_shifts_grid})
                fold_past(*requirement_grid, requirements_resolution);
    }
    // Line 23 closes the day; the lines past it go and come with the columns.
    for (int i = 24; i <= hour_column_count && i < Picture1.size(); ++i)
        Picture1[i]->setVisible(!fold);
}

bool roster_frm::columns_past_the_day_folded() const {
    const grid_control& hours = *ui->hour_grid;
    return hours.cols() > 24 && hours.col_width(24) == 0;
}

void roster_frm::fit_minimum_size() {
    // Below this the stack and the bottom row no longer fit: the window scrolls instead. A few
    // rows of Grid and a few hours stay in sight.
    const int rows = 4;
    const int height = top_twips(*ui->Grid) + rows * ui->Grid->row_height(0) + 3 * 315;
    const int width =
        std::max(width_twips(*ui->Employee_List) + 4 * hour_column_twips, width_twips(*ui->button_box) + 100);
    ui->centralwidget->setMinimumSize(width / 15, height / 15);
}

void roster_frm::setup_colwidths() {
    const int line = grid_line_width;
    grid_control& names = *ui->Employee_List;
    names.set_col_width(0, width_twips(names) - 130);
    grid_control& hours = *ui->hour_grid;
    for (int i = 0; i < hours.cols(); ++i)
        hours.set_col_width(i, hour_column_twips);
    ui->Class_Abrev_Grid->set_col_width(0, width_twips(*ui->Class_Abrev_Grid) - line);
    if (const int width = requirement_col_width(requirements_resolution, hours.col_width(0), line);
        width > 0) {
        grid_control& requirements = *ui->parameter_grid;
        for (int i = 0; i < requirements.cols(); ++i) {
            requirements.set_col_width(i, width);
            for (grid_control* same :
                 {ui->control_grid, ui->required_shifts_tally_grid, ui->required_shifts_grid})
                if (i < same->cols())
                    same->set_col_width(i, width);
        }
    }
    if (current_week().periods.per_day == 48 || current_week().periods.per_day == 96) {
        const int width = roster_grid_col_width(hours.col_width(0), line, current_week().periods.per_hour);
        grid_control& grid = *ui->Grid;
        for (int i = 0; i < grid.cols(); ++i) {
            grid.set_col_width(i, width);
            if (i < ui->tally_grid->cols())
                ui->tally_grid->set_col_width(i, width);
        }
        if (current_week().periods.per_day == 96)
            check_menu(QStringLiteral("Roster_By_Half_Hour"), false);
    }
    ui->Grid2->set_col_width(0, 1);
    ui->Grid2->set_col_width(1, 1);
}

void roster_frm::allign_grids_to_employee_grid() {
    const int list_width = width_twips(*ui->Employee_List);
    const int x = left_twips(*ui->Employee_List) + list_width;
    for (QWidget* period_grid :
         {static_cast<QWidget*>(ui->Grid), static_cast<QWidget*>(ui->parameter_grid),
          static_cast<QWidget*>(ui->tally_grid), static_cast<QWidget*>(ui->control_grid),
          static_cast<QWidget*>(ui->hour_grid)})
        set_left_twips(*period_grid, x);
    set_width_twips(*ui->hour_label, list_width);
    // The booking-type list takes the hour row up to the label's "Hour " caption.
    set_width_twips(*ui->AllJDAllClassJDCombo,
                    std::max(width_twips(*ui->AllJDAllClassJDCombo), list_width - hour_caption_width() * 15));
    set_width_twips(*ui->workforce_tally_panel, list_width);
    const int picture_width = width_twips(*ui->JobDescriptionBarPicture);
    set_left_twips(*ui->JobDescriptionBarPicture, list_width - picture_width);
    set_width_twips(*ui->ClassJobDescriptionCombo, list_width - picture_width);
    set_width_twips(*ui->Grid2, list_width + get_user_preference(QStringLiteral("gridline_width")));
    ui->Grid2->set_col_width(2, list_width);
}

int roster_frm::hour_caption_width() const {
    const QLabel& hour = *ui->hour_label;
    return hour.fontMetrics().horizontalAdvance(hour.text()) + 2 * hour.frameWidth() + 4;
}

void roster_frm::fit_left_column_to_selectors() {
    // The designed faces were 6 and 7 points, too small to read; the selectors take the window's
    // own text size. Their entries must show whole, so where the designed column is too narrow for
    // them even in narrower letters it widens, and the grids beside it move right with it. Both
    // entries of each selector count, so that the column keeps its width when the booking type
    // changes.
    frt_combo& booking_type = *ui->AllJDAllClassJDCombo;
    frt_combo& job_description = *ui->ClassJobDescriptionCombo;
    const QFont text_font = font();
    const int hour_row =
        face_width_showing(booking_type, booking_type_texts(), text_font) + hour_caption_width();
    const int selector_row =
        face_width_showing(job_description, {all_job_descriptions_text(0), all_job_descriptions_text(1)},
                           text_font) +
        ui->JobDescriptionBarPicture->width();
    const int needed = std::max(hour_row, selector_row) * 15;
    if (needed > width_twips(*ui->Employee_List))
        set_width_twips(*ui->Employee_List, needed);
}

void roster_frm::setup_grid_tops() {
    const int g = grid_overlap();
    const int header_top =
        get_user_preference(QStringLiteral("toolbar_corvane_standard")) != 0
            ? top_twips(*toolbar_corvane_standard) + height_twips(*toolbar_corvane_standard)
            : 0;
    set_top_twips(*ui->header_panel, header_top);
    const int control_top = header_top + height_twips(*ui->header_panel);
    set_top_twips(*ui->control_grid, control_top);
    for (QFrame* line : Picture1)
        set_top_twips(*line, control_top);
    const int hour_top = menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->isChecked()
                             ? control_top + height_twips(*ui->control_grid) - g
                             : control_top;
    set_top_twips(*ui->hour_grid, hour_top);
    set_top_twips(*ui->hour_label, hour_top);
    set_top_twips(*ui->AllJDAllClassJDCombo, hour_top);
    const int requirements_top = hour_top + height_twips(*ui->hour_grid) - g;
    for (QWidget* beside :
         {static_cast<QWidget*>(ui->parameter_grid), static_cast<QWidget*>(ui->Label10),
          static_cast<QWidget*>(ui->ClassJobDescriptionCombo),
          static_cast<QWidget*>(ui->JobDescriptionBarPicture), static_cast<QWidget*>(ui->Grid2)})
        set_top_twips(*beside, requirements_top);
    const int buttons_top = requirements_top + height_twips(*ui->parameter_grid);
    set_top_twips(*ui->add_required_shift_button, buttons_top);
    set_top_twips(*ui->delete_required_shift_button, buttons_top);
    const int list_top = buttons_top + height_twips(*ui->add_required_shift_button);
    set_top_twips(*ui->RequiredShiftDBGrid, list_top);
    set_top_twips(*ui->SpinButton, list_top + ui->RequiredShiftDBGrid->row_height(0));
    const int shift_tally_top = list_top - 120;
    set_top_twips(*ui->required_shifts_tally_grid, shift_tally_top);
    set_top_twips(*ui->required_shifts_grid,
                  shift_tally_top + height_twips(*ui->required_shifts_tally_grid) - g);
    const int tally_top = get_user_preference(QStringLiteral("view_required_shifts")) != 0
                              ? list_top + 100 + height_twips(*ui->RequiredShiftDBGrid) - g
                              : requirements_top + height_twips(*ui->parameter_grid) - g;
    set_top_twips(*ui->tally_grid, tally_top);
    set_top_twips(*ui->workforce_tally_panel, tally_top);
    const int grid_top = tally_top + height_twips(*ui->tally_grid) - g;
    set_top_twips(*ui->Grid, grid_top);
    set_top_twips(*ui->Employee_List, grid_top);
    set_top_twips(*ui->Class_Abrev_Grid, grid_top);
    set_top_twips(*ui->actual_times_grid, grid_top + ui->Grid->grid_line_width() * 15);
    fit_minimum_size();
}

void roster_frm::setup_grid_heights() {
    if (frm_unloading != 0)
        return;
    grid_control& grid = *ui->Grid;
    const int height = form_height() - top_twips(grid) - (form_height() - top_twips(*ui->button_box));
    if (!fits_16_bits(height) || height < 0)
        return;
    set_height_twips(grid, height);
    const int beside = height - grid.row_height(0);
    if (beside < 0)
        return;
    set_height_twips(*ui->Employee_List, beside);
    set_height_twips(*ui->Class_Abrev_Grid, beside);
    set_height_twips(*ui->actual_times_grid, beside);
    if (ui->RequiredShiftDBGrid->rows() > 1)
        ui->RequiredShiftDBGrid->set_row_height(1, grid.row_height(0));
}

void roster_frm::align_hour_bars() {
    grid_control& hours = *ui->hour_grid;
    // The lines step by the hour grid's own column pitch, so they stay on the hour edges.
    const std::vector<int> lefts =
        divider_lefts(left_twips(hours), hours.col_width(0), hours.grid_line_width() * 15, hour_column_count);
    // Line 23 closes the day; where the columns past it take no room, so do the lines.
    const int last_line = columns_past_the_day_folded() ? 23 : hour_column_count;
    for (int i = 0; i < static_cast<int>(lefts.size()) && i < Picture1.size(); ++i) {
        set_left_twips(*Picture1[i], lefts[i]);
        set_width_twips(*Picture1[i], 15);
        Picture1[i]->setVisible(i <= last_line);
        Picture1[i]->raise();
    }
}

void roster_frm::setup_height_of_hour_divider_lines(bool ab_force_setup) {
    if (frm_unloading != 0)
        return;
    if (frm_initialised == 0 && !ab_force_setup)
        return;
    // The lines run from their top down to the bottom of Grid's cells, above its scroll bar where
    // it has one, wherever the stack above has put Grid.
    const grid_control& grid = *ui->Grid;
    const QRect cells = grid.viewport()->geometry();
    const int cells_bottom = top_twips(grid) + (cells.y() + cells.height()) * 15;
    for (int i = 0; i <= hour_column_count && i < Picture1.size(); ++i)
        set_height_twips(*Picture1[i], std::max(0, cells_bottom - top_twips(*Picture1[i])));
}

void roster_frm::position_day_buttons_and_panels() {
    const int b = 315;
    const int box_top = form_height() - 3 * b;
    // The strip of days keeps its week total in sight: where the window is too narrow for the row
    // centred, the day buttons give way to the left.
    const int box_left = day_buttons_left(form_width(), width_twips(*ui->button_box), day_strip_width());
    if (!fits_16_bits(box_top) || box_top < 0)
        return;
    set_top_twips(*ui->button_box, box_top);
    set_left_twips(*ui->button_box, box_left);
    for (int i = 0; i < 7; ++i) {
        button[i]->setEnabled(true);
        button[i]->setText(get_day_button_caption(convert_roster_day_nr_to_weekday(i + 1)));
    }
    set_height_twips(*ui->SSCommand2, b);
    set_height_twips(*ui->SSCommand3, b);
    set_top_twips(*ui->BottomLeftPanel, box_top);
    set_width_twips(*ui->BottomLeftPanel, box_left - 50);
    set_top_twips(*ui->Picture2, box_top);
    const int panels_left = box_left + width_twips(*ui->button_box) + day_strip_gap_twips;
    set_left_twips(*ui->Picture2, panels_left);
    set_top_twips(*ui->BottomRightPanel, box_top);
    set_left_twips(*ui->BottomRightPanel, panels_left);
    set_width_twips(*ui->BottomRightPanel, form_width() - panels_left);
    // The two share their place, each in front in turn: the strip in front covers the whole panel,
    // so no caption of the panel shows through or beside it.
    set_width_twips(*ui->Picture2, std::max(day_strip_width(), form_width() - panels_left));
}

int roster_frm::day_strip_width() const {
    // The caption and the boxes after it, up to the week total's box.
    return (SSPanel2.back()->geometry().right() + 1) * 15;
}

// The hour grid lies over the control data grid while its menu item is off and under it while on.
// Switching it stacks the grids as opening the editor in that state does: Grid takes the room left
// down to the day buttons, so that its cells, its scroll bar and the hour lines end above them.
void roster_frm::restack_around_the_control_grid() {
    setup_grid_tops();
    // The required-shift view stacks the tally and Grid under its own list and bar, sized to the
    // shown day's shifts as switching the view on sizes them.
    if (get_user_preference(QStringLiteral("view_required_shifts")) != 0) {
        show_required_shifts_grid();
        layout_required_shift_grids(
            current_week().data.days[current_week().current_day()].required_shifts.upper_bound());
    }
    setup_grid_heights();
    setup_height_of_hour_divider_lines();
    update();
}

void roster_frm::mnuOption_ToolbarCorvaneStandard_Click() {
    QAction* item = menu_item(QStringLiteral("mnuOption_ToolbarCorvaneStandard"));
    // The click has already toggled the check: what it was before decides.
    const bool was_shown = !item->isChecked();
    if (was_shown) {
        item->setChecked(false);
        update_user_preference(QStringLiteral("toolbar_corvane_standard"), 0);
        toolbar_corvane_standard->setVisible(false);
        toolbar_corvane_standard->setEnabled(false);
        set_top_twips(*ui->header_panel, 0);
    } else {
        item->setChecked(true);
        update_user_preference(QStringLiteral("toolbar_corvane_standard"), -1);
        toolbar_corvane_standard->setVisible(true);
        toolbar_corvane_standard->setEnabled(true);
        set_top_twips(*ui->header_panel,
                      top_twips(*toolbar_corvane_standard) + height_twips(*toolbar_corvane_standard));
    }
    setup_grid_tops();
    setup_grid_heights();
}

void roster_frm::mnuOption_ViewControlDataGrid_Click() {
    // The click has already inverted the check.
    const bool shown = menu_item(QStringLiteral("mnuOption_ViewControlDataGrid"))->isChecked();
    update_user_preference(QStringLiteral("control_grid"), shown ? -1 : 0);
    restack_around_the_control_grid();
}

void roster_frm::Set_Roster_Start_Time_Click() {
    if (ask_roster_start(this) != dialog_answer::ok)
        return;
    current_week().data.roster_start_period =
        static_cast<qint16>(get_user_preference(QStringLiteral("roster_start_time_as_actual_period")));
    fill_hour_grid();
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

void roster_frm::Hour_Time_Click() {
    check_menu(QStringLiteral("Hour_Time"), true);
    check_menu(QStringLiteral("mnuOption_standard_time"), false);
    update_user_preference(QStringLiteral("24 Hour"), 1);
    fill_hour_grid();
}

void roster_frm::mnuOption_standard_time_Click() {
    check_menu(QStringLiteral("Hour_Time"), false);
    check_menu(QStringLiteral("mnuOption_standard_time"), true);
    update_user_preference(QStringLiteral("24 Hour"), 2);
    fill_hour_grid();
}

} // namespace corvane
