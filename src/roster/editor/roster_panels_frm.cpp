// The information panels under the grids (the booking, range, tally and requirement under the
// mouse) and the scrolling that keeps the neighbouring grids in step with the allocation grid.
#include "app/preferences.h"
#include "data/ztable_job_description.h"
#include "platform/db/database.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/combo_face_fit.h"
#include "widgets/control_geometry.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// The smallest point size a panel's caption may take to stay whole in a narrow window.
constexpr double smallest_caption_point_size = 6.5;

// Sets the text before fitting the font, so the fitting measures the new caption; the floor passed
// keeps it legible when the window is narrow.
void set_panel_caption(QLabel& panel, const QString& text) {
    panel.setText(text);
    fit_caption_font(panel, smallest_caption_point_size);
}

// Sets the panel's shown state, then its caption, then schedules a repaint. Callers blank a panel
// by passing false with an empty string.
void show_panel_text(QLabel& panel, bool showing, const QString& text) {
    set_information_panel(panel, showing);
    set_panel_caption(panel, text);
    panel.update();
}

} // namespace

// Builds a caption such as "From: … To: … (1:00 hours, 3 Staff requested)" for the selected block
// of the allocation grid. Both ranges are inclusive: periods 5 to 8 are four periods and rows 2 to
// 4 are three staff.
void roster_frm::display_selected_range(int first_row, int last_row, int first_period, int last_period) {
    QLabel& panel = *ui->BottomRightPanel;
    // Brought to the front of its siblings before showing, so the caption is not hidden under a
    // neighbouring panel.
    panel.raise();
    set_information_panel(panel, true);
    QString caption;
    // Only a stored value of exactly 1 gives 24-hour times. Any other value, including an unset
    // one, falls to the 12-hour texts, which count from the roster's actual start period.
    if (get_user_preference(QStringLiteral("24 Hour")) == 1) {
        caption = QStringLiteral("From: ") + convert_roster_period_to_24_hour_time(first_period, 0);
        caption += QStringLiteral(" To: ") + convert_roster_period_to_24_hour_time(last_period, -1);
    } else {
        caption = QStringLiteral("From: ") +
                  convert_roster_period_offset_to_12_hour_time(roster_start_actual_period, first_period, 0);
        caption += QStringLiteral(" to: ") +
                   convert_roster_period_offset_to_12_hour_time(roster_start_actual_period, last_period, -1);
    }
    // The inclusive count is passed on, so a single selected period gives a count of 1, never 0.
    caption += QStringLiteral(" (") + convert_period_count_to_hours_text(last_period - first_period + 1) +
               QStringLiteral(" hours, ");
    caption += QString::number(last_row - first_row + 1) + QStringLiteral(" Staff requested)");
    set_panel_caption(panel, caption);
    panel.update();
}

// Maps a mouse position inside the allocation grid to a 1-based period and row, counted from the
// grid's scrolled-to left column and top row. Example: dividers 0 and 24 stand 1464 apart, so hour
// = 1464 / 24 − 1 = 60. With x = 150 and 4 periods an hour, floor(150 / 60 × 4) = 10. With
// left_col 0 that gives period 11.
roster_frm::grid_point roster_frm::grid_point_under_mouse(double x, double y, int resolution,
                                                          int grid_lines) const {
    grid_control& grid = *ui->Grid;
    // One hour of the grid is the spacing of the hour dividers, less their hairline. Dividers stand
    // on whole pixels, so one spacing is off by up to a pixel; averaged over the day's dividers it
    // stays with the grid's columns to the last hour.
    const int span = std::min(24, static_cast<int>(Picture1.size()) - 1);
    const int hour =
        span > 0 ? static_cast<int>(
                       std::lround(double(left_twips(*Picture1[span]) - left_twips(*Picture1[0])) / span - 1))
                 : 0;
    grid_point point;
    point.period = grid.left_col() +
                   (hour > 0 ? static_cast<int>(std::floor(x / hour * current_week().periods.per_hour)) : 0) +
                   1;
    // Only these three resolutions clamp the period to the day's last period. Any other value lets
    // a point past the day's end through.
    if ((resolution == 24 || resolution == 48 || resolution == 96) && point.period > resolution)
        point.period = resolution;
    const int pitch = grid.row_height(0) + grid_lines;
    // Each row is one row height plus the grid-line width. Example: pitch 20, y = 45 and top_row 0
    // give floor(2.25) + 1 = row 3. A zero pitch leaves the row at the top one.
    point.position = grid.top_row() + (pitch > 0 ? static_cast<int>(std::floor(y / pitch)) : 0) + 1;
    if (point.position > grid.rows())
        point.position = grid.rows();
    return point;
}

// Shows the job description of the booking in the cell under the mouse for the shown day. An id of
// zero or below means the cell holds no booking, and the panel is hidden.
void roster_frm::get_employee_booking_information_under_mouse(double x, double y, int resolution,
                                                              int grid_lines) {
    const grid_point point = grid_point_under_mouse(x, y, resolution, grid_lines);
    QLabel& panel = *ui->BottomRightPanel;
    const int job_description_id =
        get_cell_job_description_id(current_week().current_day(), point.period, point.position);
    if (job_description_id <= 0)
        show_panel_text(panel, false, QString());
    else
        show_panel_text(panel, true,
                        QStringLiteral("Booking Job Description: '") +
                            get_job_description_by_id(job_description_id) + u'\'');
    panel.raise();
}

// Only x matters here: y and the line width are passed as 0, because the tally is per period, not
// per row. A period with no staff allocated hides the left panel and stops before the requirement
// is read.
void roster_frm::get_tally_and_parameter_under_mouse(double x, int resolution) {
    const grid_point point = grid_point_under_mouse(x, 0, resolution, 0);
    QLabel& panel = *ui->BottomLeftPanel;
    const int tally = get_period_staff_allocated(current_week().current_day(), point.period);
    if (tally <= 0) {
        show_panel_text(panel, false, QString());
        return;
    }
    QString caption;
    // The requirement prefix appears only when the class/job description combo is past its first
    // entry. The caption then reads, for example, "Workforce Requirement: 3, Workforce Tally: 5".
    if (ui->ClassJobDescriptionCombo->list_index() > 0)
        caption = QStringLiteral("Workforce Requirement: ") +
                  QString::number(get_period_requirement(
                      current_week().current_day(), point.period, current_week().periods.split_parameter_grid,
                      get_current_class_id(0), get_current_job_description_id())) +
                  QStringLiteral(", ");
    caption += QStringLiteral("Workforce Tally: ") + QString::number(tally);
    show_panel_text(panel, true, caption);
    // The right panel is raised even though the left one changed, so it stays in front of the
    // left.
    ui->BottomRightPanel->raise();
}

// The right panel is raised between the two clears, so it ends in front when both are blank.
void roster_frm::clear_bottom_panels() {
    show_panel_text(*ui->BottomLeftPanel, false, QString());
    ui->BottomRightPanel->raise();
    show_panel_text(*ui->BottomRightPanel, false, QString());
}

// Snaps the allocation grid's left column back to a whole hour, then scrolls the neighbouring
// grids to match. Example: 4 periods an hour and left column 13 give 13 % 4 = 1, so the column
// becomes 12 and the hour 3. The hour grid goes to 3 and the tally grid to 12. The requirement
// grid goes to 3, 6 or 12 for 24, 48 or 96 requirements a day.
void roster_frm::refresh_roster_grid() {
    // Twice a second and on every cell move: this only lines the grids up, so it never waits for a
    // file another planner keeps (a wait here would freeze the editor, tick after tick).
    const db::lock_wait_scope no_wait(std::chrono::milliseconds(0));
    try {
        grid_control& grid = *ui->Grid;
        // A period count of zero or less is taken as 1, so the modulo and division below never
        // divide by zero.
        const int per_hour = current_week().periods.per_hour > 0 ? current_week().periods.per_hour : 1;
        const int left = grid.left_col();
        if (left % per_hour != 0)
            grid.set_left_col(left - left % per_hour);
        const int hour = grid.left_col() / per_hour;
        ui->hour_grid->set_left_col(hour);
        ui->tally_grid->set_left_col(grid.left_col());
        switch (get_user_preference(QStringLiteral("workforce_requirements_by"))) {
        case 24:
            ui->parameter_grid->set_left_col(hour);
            break;
        case 48:
            ui->parameter_grid->set_left_col(2 * hour);
            break;
        case 96:
            ui->parameter_grid->set_left_col(4 * hour);
            break;
        // Any other requirement resolution leaves the requirement grid where it is.
        default:
            break;
        }
        grid_control& names = *ui->Employee_List;
        grid_control& classes = *ui->Class_Abrev_Grid;
        grid_control& actual = *ui->actual_times_grid;
        // Once the grid has scrolled down, the name, class and actual-time grids are sized to one
        // row more than the allocation grid before taking its top row. At the top they are only
        // reset to row 0.
        if (grid.top_row() != 0) {
            names.set_rows(grid.rows() + 1);
            classes.set_rows(grid.rows() + 1);
            actual.set_rows(grid.rows() + 1);
            names.set_top_row(grid.top_row());
            classes.set_top_row(grid.top_row());
            actual.set_top_row(grid.top_row());
        } else {
            names.set_top_row(0);
            classes.set_top_row(0);
            actual.set_top_row(0);
        }
        grid_control& shifts = *ui->required_shifts_grid;
        grid_control& list = *ui->RequiredShiftDBGrid;
        // The required-shift grid follows the list's vertical scroll, one row higher, only when
        // the list has exactly one row more than the grid. Otherwise it stays put. The max keeps
        // its top row from going below 0.
        if (list.rows() == shifts.rows() + 1)
            shifts.set_top_row(std::max(0, list.top_row() - 1));
        // The required-shift grids follow the horizontal scroll only while they are on view.
        if (get_user_preference(QStringLiteral("view_required_shifts")) != 0) {
            shifts.set_left_col(grid.left_col());
            ui->required_shifts_tally_grid->set_left_col(grid.left_col());
        }
    } catch (const std::exception&) {
        // The later steps wait for the next tick.
    }
}

// A cell move needs nothing beyond lining the grids up again.
void roster_frm::row_change() {
    refresh_roster_grid();
}

} // namespace corvane
