// What the roster week model reads of the editor and sets on it.
#include "roster/editor/roster_frm.h"
#include "platform/run_time_error.h"
#include "ui_roster_frm.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QAction>

namespace corvane {

namespace {

// Error number and text thrown when the location combo has no chosen entry.
constexpr int err_invalid_array_index = 381;

} // namespace

int roster_frm::location_combo_item_data() {
    const frt_combo& combo = *ui->LocationCombo;
    // Without any location the editor has nothing to show: whatever asks for it fails.
    if (combo.list_index() < 0)
        throw run_time_error(err_invalid_array_index, QStringLiteral("LocationCombo"),
                             QStringLiteral("Invalid property array index"));
    return combo.item_data(combo.list_index());
}

int roster_frm::class_job_description_combo_count() {
    return ui->ClassJobDescriptionCombo->list_count();
}

int roster_frm::class_job_description_combo_item_data() {
    const frt_combo& combo = *ui->ClassJobDescriptionCombo;
    // No selection yields 0, the same id fill_class_job_description_combo gives the list's first
    // entry.
    return combo.list_index() >= 0 ? combo.item_data(combo.list_index()) : 0;
}

QString roster_frm::requirement_mirror_text(int row, int col) {
    grid_control& mirror = *ui->Grid2;
    // Reading a cell moves Grid2's current row and column to it.
    mirror.set_row(row);
    mirror.set_col(col);
    return mirror.text();
}

void roster_frm::publish_selection() {
    // Without a week model nothing is published; the other publish methods below return the same
    // way.
    if (!week_)
        return;
    const frt_combo& locations = *ui->LocationCombo;
    // No chosen location publishes an empty id here, where location_combo_item_data would throw.
    week_->set_location_id(locations.list_index() >= 0
                               ? std::optional<int>(locations.item_data(locations.list_index()))
                               : std::nullopt);
    week_->set_job_description(class_job_description_combo_count(), class_job_description_combo_item_data());
    week_->set_class_job_description_mode(is_class_job_description_mode());
}

namespace {

// A mirror cell's id; empty when the cell holds no whole number.
std::optional<int> mirror_number(const QString& text) {
    bool ok = false;
    // Trims first, so " 12 " gives 12; empty or non-numeric text, such as the blank third cell of
    // row 0, gives no value.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void roster_frm::publish_requirement_rows() {
    if (!week_)
        return;
    const grid_control& mirror = *ui->Grid2;
    std::vector<roster_requirement_row> rows;
    // The max keeps reserve from seeing a negative row count.
    rows.reserve(static_cast<std::size_t>(std::max(mirror.rows(), 0)));
    // Row 0 is the current selection as set_current_class_job_description writes it, later rows
    // the list's job descriptions; the third column passes as raw text.
    for (int r = 0; r < mirror.rows(); ++r)
        rows.push_back(
            {mirror_number(mirror.text_at(r, 0)), mirror_number(mirror.text_at(r, 1)), mirror.text_at(r, 2)});
    week_->set_requirement_rows(std::move(rows));
}

int roster_frm::grid_rows() {
    return ui->Grid->rows();
}
void roster_frm::set_grid_rows(int rows) {
    ui->Grid->set_rows(rows);
}
int roster_frm::grid_row() {
    return ui->Grid->row();
}
void roster_frm::set_grid_row(int row) {
    ui->Grid->set_row(row);
}
int roster_frm::grid_col() {
    return ui->Grid->col();
}
void roster_frm::set_grid_col(int col) {
    ui->Grid->set_col(col);
}
int roster_frm::grid_top_row() {
    return ui->Grid->top_row();
}
void roster_frm::set_grid_top_row(int row) {
    ui->Grid->set_top_row(row);
}

void roster_frm::publish_grid_selection() {
    // Nothing is published while grid_selection_holds_ is above 0.
    if (!week_ || grid_selection_holds_ > 0)
        return;
    // The grid's own test: its current cell lies inside its selection (one cell counts: a click
    // frees one period).
    const grid_control& grid = *ui->Grid;
    // The rectangle goes rows first, then columns.
    week_->set_grid_selection(grid.cell_selected(), {grid.sel_start_row(), grid.sel_end_row(),
                                                     grid.sel_start_col(), grid.sel_end_col()});
}

void roster_frm::set_grid_selection(const roster_grid_selection& selection) {
    with_grid_selection_held([&] {
        // select_grid_cells takes start row, start column, end row, end column, not the struct's
        // field order.
        select_grid_cells(*ui->Grid, selection.start_row, selection.start_col, selection.end_row,
                          selection.end_col);
    });
}

bool roster_frm::is_grid_row_visible(int row) {
    return ui->Grid->row_is_visible(row);
}

void roster_frm::set_grid_cell_text(int row, int col, const QString& text) {
    grid_control& grid = *ui->Grid;
    // The fill style is 0 only for this write and is then put back, so the caller's style
    // survives.
    const int style = grid.fill_style();
    grid.set_fill_style(0);
    grid.set_row(row);
    grid.set_col(col);
    grid.set_text(text);
    grid.set_fill_style(style);
}

void roster_frm::clear_grid_selection_picture() {
    grid_control& grid = *ui->Grid;
    const int style = grid.fill_style();
    // Fill style 1 only for clearing the picture, then the caller's style is restored.
    grid.set_fill_style(1);
    grid.set_picture(QString());
    grid.set_fill_style(style);
}

int roster_frm::employee_list_rows() {
    return ui->Employee_List->rows();
}
void roster_frm::set_employee_list_rows(int rows) {
    ui->Employee_List->set_rows(rows);
}
void roster_frm::set_employee_list_row(int row) {
    ui->Employee_List->set_row(row);
}
void roster_frm::set_employee_list_highlight(bool highlighted) {
    ui->Employee_List->set_high_light(highlighted);
}
void roster_frm::set_class_abrev_grid_rows(int rows) {
    ui->Class_Abrev_Grid->set_rows(rows);
}

void roster_frm::hold_grid_drawing() {
    // Every grid_control child of the editor is held, not only Grid; release_grid_drawing walks
    // the same children.
    for (grid_control* grid : findChildren<grid_control*>())
        grid->hold_drawing();
}

void roster_frm::release_grid_drawing() {
    for (grid_control* grid : findChildren<grid_control*>())
        grid->release_drawing();
}

void roster_frm::set_undo_enabled(bool enabled) {
    menu_item(QStringLiteral("Undo"))->setEnabled(enabled);
}

} // namespace corvane
