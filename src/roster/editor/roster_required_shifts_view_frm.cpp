// The required-shift view of the week editor: switching it on and off with the room it takes above
// Grid, and the add and delete buttons.
#include "app/preferences.h"
#include "platform/message_box.h"
#include "roster/dialogs/add_required_shift_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/required_shift_edits.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace corvane {

namespace {

// The controls that only the view shows.
QList<QWidget*> view_controls(Ui::roster_frm& ui) {
    // The six controls shown and hidden together by show_required_shifts_grid and
    // hide_required_shifts_grid.
    return {ui.RequiredShiftDBGrid,       ui.required_shifts_tally_grid,   ui.required_shifts_grid,
            ui.add_required_shift_button, ui.delete_required_shift_button, ui.SpinButton};
}

} // namespace

void roster_frm::mnuOption_ViewRequiredShifts_Click() {
    QAction* item = menu_item(QStringLiteral("mnuOption_ViewRequiredShifts"));
    // The click has already inverted the check: what it was before decides.
    const bool switching_on = item->isChecked();
    if (switching_on) {
        // The view needs a chosen job description and no split parameter grid. Otherwise the menu
        // check is taken back off and focus goes to the combo.
        if (get_current_job_description_id() == 0 || current_week().periods.split_parameter_grid != 0) {
            item->setChecked(false);
            message_box(
                is_class_job_description_mode() != 0
                    ? QStringLiteral("Please select a 'Class/Job Description' in the 'Job Description' drop "
                                     "down list, before displaying 'Required Shifts'.")
                    : QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop "
                                     "down list, before displaying 'Required Shifts'."));
            ui->ClassJobDescriptionCombo->setFocus();
            reset_roster_grid_selection();
            return;
        }
        update_user_preference(QStringLiteral("view_required_shifts"), -1);
        load_day_required_shifts(current_week().current_day(), get_current_location_id(),
                                 get_current_class_id(0), get_current_job_description_id());
        show_required_shifts_grid();
        // The list is filled before the bar is redrawn. The row counts set here let each shift
        // pass the row check in redraw_required_shift, which otherwise shows an error.
        fill_required_shift_db_grid();
        redraw_required_shifts_grid(current_week().current_day());
    } else {
        update_user_preference(QStringLiteral("view_required_shifts"), 0);
        hide_required_shifts_grid();
    }
}

void roster_frm::show_required_shifts_grid() {
    // w is the overlap between stacked controls, so their border lines coincide.
    const int w = ui->tally_grid->grid_line_width() * get_user_preference(QStringLiteral("gridline_width"));
    for (QWidget* control : view_controls(*ui))
        control->setVisible(true);
    grid_control& list = *ui->RequiredShiftDBGrid;
    grid_control& bar = *ui->required_shifts_grid;
    grid_control& names = *ui->Employee_List;
    const int row_height = ui->parameter_grid->row_height(0);
    for (int r = 0; r < bar.rows(); ++r) {
        bar.set_row_height(r, row_height);
        if (r < list.rows())
            list.set_row_height(r, row_height);
    }

    // Down: the tally and Grid under the list.
    const int tally_top = top_twips(list) + 10 + height_twips(list) - w;
    set_top_twips(*ui->tally_grid, tally_top);
    set_top_twips(*ui->workforce_tally_panel, tally_top);
    const int grid_top = tally_top + height_twips(*ui->tally_grid) - w;
    set_top_twips(*ui->Grid, grid_top);
    set_top_twips(names, grid_top);
    set_top_twips(*ui->Class_Abrev_Grid, grid_top);

    const int grid_height = top_twips(*ui->button_box) - top_twips(*ui->Grid);
    if (grid_height > 0) {
        set_height_twips(*ui->Grid, grid_height);
        set_height_twips(names, grid_height - ui->Grid->row_height(0));
        set_height_twips(*ui->Class_Abrev_Grid, grid_height - ui->Grid->row_height(0));
    }
    // The bar fills the space from its top down to the workforce tally panel.
    const int bar_height = top_twips(*ui->workforce_tally_panel) - top_twips(bar);
    if (bar_height > 0)
        set_height_twips(bar, bar_height);
    // Across: the list takes the first hours' room, the period grids start at its right edge.
    lay_out_columns();

    static const char* const headers[] = {"Seq Nr", "Start Time (24Hr)", "End Time (24Hr)", "Staff Count"};
    frm_loading = -1;
    // The header texts are written quietly, and only for as many columns as the list has.
    for (int col = 0; col < 4 && col < list.cols(); ++col) {
        list.set_row(0);
        list.set_col(col);
        list.set_text(QString::fromLatin1(headers[col]));
    }
    frm_loading = 0;
    size_required_shift_grids_like_grid();
    grey_out_required_shift_grids(get_user_preference(QStringLiteral("roster_period_count")));
    update();
}

void roster_frm::hide_required_shifts_grid() {
    // v is the grid line width times 15, used as the overlap while restacking without the view.
    const int v = ui->tally_grid->grid_line_width() * 15;
    for (QWidget* control : view_controls(*ui))
        control->setVisible(false);

    grid_control& names = *ui->Employee_List;
    // The tally moves up directly under the parameter grid, and Grid under the tally. The
    // requirement controls are then placed under hour_grid.
    const int tally_top = top_twips(*ui->parameter_grid) + height_twips(*ui->parameter_grid) - v;
    set_top_twips(*ui->tally_grid, tally_top);
    const int grid_top = tally_top + height_twips(*ui->tally_grid) - v;
    set_top_twips(*ui->Grid, grid_top);
    set_top_twips(names, grid_top);
    set_top_twips(*ui->Class_Abrev_Grid, grid_top);
    const int requirements_top = top_twips(*ui->hour_grid) + height_twips(*ui->hour_grid) - v;
    set_top_twips(*ui->parameter_grid, requirements_top);
    set_top_twips(*ui->ClassJobDescriptionCombo, requirements_top);
    set_top_twips(*ui->JobDescriptionBarPicture, requirements_top);
    set_top_twips(*ui->hour_label, top_twips(*ui->hour_grid));
    set_top_twips(*ui->Grid2, requirements_top);
    set_top_twips(*ui->workforce_tally_panel, tally_top);

    const int grid_height = top_twips(*ui->button_box) - top_twips(*ui->Grid);
    if (grid_height > 0) {
        set_height_twips(*ui->Grid, grid_height);
        set_height_twips(names, grid_height - ui->Grid->row_height(0));
        set_height_twips(*ui->Class_Abrev_Grid, grid_height - ui->Grid->row_height(0));
    }
    lay_out_columns();
    update();
}

// Scrolls the bar to its top as a side effect; callers set their own top row afterwards. Example:
// rows 0 to 5 visible and row 6 not gives 5. When every row is visible it gives the row count.
int roster_frm::get_max_required_shifts_gridrow_visible() {
    grid_control& bar = *ui->required_shifts_grid;
    const int rows = bar.rows();
    bar.set_top_row(0);
    for (int c = 0; c < rows; ++c)
        if (!bar.row_is_visible(c))
            return c - 1;
    return rows;
}

void roster_frm::add_required_shift_button_Click() {
    // The same precondition as switching the view on. Without it, focus goes to the combo and
    // nothing is added.
    if (current_week().periods.split_parameter_grid != 0 || get_current_job_description_id() == 0) {
        message_box(
            is_class_job_description_mode() != 0
                ? QStringLiteral("Please select a 'Class/Job Description' in the 'Job Description' drop down "
                                 "list,  adding a 'Required Shift'.")
                : QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down "
                                 "list, before adding a 'Required Shift'."));
        ui->ClassJobDescriptionCombo->setFocus();
        reset_roster_grid_selection();
        return;
    }
    const int day = current_week().current_day();
    const required_shift_record proposal = fill_required_shift_add_defaults(day);
    // The grids are reloaded only when the dialog ends with OK.
    if (show_add_required_shift(this, proposal) != dialog_answer::ok)
        return;
    full_reload_required_shifts(get_current_job_description_id());
}

void roster_frm::delete_required_shift_button_Click() {
    const int day = current_week().current_day();
    grid_control& bar = *ui->required_shifts_grid;
    const int r = bar.row();
    delete_required_shift_at_row(day, r);
    full_reload_required_shifts(get_current_job_description_id());
    // After the reload, the cursor steps up one row when r > 1.
    if (r > 1)
        bar.set_row(r - 1);
    const int v = get_max_required_shifts_gridrow_visible();
    const int current = bar.row();
    // Near the top the bar shows from row 0. Otherwise, with 20 rows and v = 8, the cursor on row
    // 15 gives top row 12 and row 10 gives top row 9.
    if (current <= v) {
        bar.set_top_row(0);
    } else {
        int t = bar.rows() - v;
        if (current < bar.rows() - v)
            t = current - 1;
        bar.set_top_row(t);
    }
    bar.setFocus();
}

void roster_frm::full_reload_required_shifts(int job_description_id) {
    const int day = current_week().current_day();
    reload_day_required_shifts(day, job_description_id);
    // The list first: it gives the time bar its row count for the shifts just read.
    fill_required_shift_db_grid();
    redraw_required_shifts_grid(day);
    // After the shift grids, Grid is cleared and its employee rows are drawn again for the day,
    // then the requirement rows.
    clear_roster_grid();
    redraw_all_employee_rows(day);
    redraw_requirement_rows(day, get_current_location_id(), job_description_id, 0);
}

} // namespace corvane
