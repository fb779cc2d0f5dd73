// The week editor's selectors: the job-description list of a location with its mirror Grid2, the
// current selection in row 0 of Grid2, the location colour, and what the selectors' Click
// handlers always do (start-up runs them muted).
#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_layout.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "platform/busy.h"
#include "ui_roster_frm.h"
#include "widgets/combo_face_fit.h"
#include "widgets/balloon_tip.h"
#include "widgets/colours.h"
#include "widgets/grid_control.h"
#include "widgets/picture_registry.h"

namespace corvane {

namespace {

void write_grid_cell(grid_control& grid, int row, int col, const QString& text) {
    grid.set_row(row);
    grid.set_col(col);
    grid.set_text(text);
}

} // namespace

void roster_frm::load_class_job_description_combo(int location_id, int view_by, int& split) {
    wait_cursor hourglass;
    ui->ClassJobDescriptionCombo->clear();
    fill_class_job_description_combo(read_class_job_descriptions(location_id, view_by), view_by, split);
}

void roster_frm::fill_class_job_description_combo(const std::vector<roster_job_description_entry>& entries,
                                                  int view_by, int& split) {
    frt_combo& combo = *ui->ClassJobDescriptionCombo;
    combo.clear();
    grid_control& mirror = *ui->Grid2;
    mirror.set_rows(1);
    combo.add_item(all_job_descriptions_text(view_by), 0);
    for (const roster_job_description_entry& entry : entries) {
        mirror.set_rows(mirror.rows() + 1);
        combo.add_item(entry.text, entry.job_description_id);
        write_grid_cell(mirror, mirror.rows() - 1, 0, QString::number(entry.class_id));
        write_grid_cell(mirror, mirror.rows() - 1, 1, QString::number(entry.job_description_id));
    }
    // The entry the list opens on shows whole; the list itself opens as wide as its entries.
    fit_face_font(combo, {combo.itemText(0)}, font().pointSizeF(), font().pointSizeF());
    publish_requirement_rows();
    combo.set_list_index(0);
    split = 0;
}

void roster_frm::set_current_class_job_description(int class_id, int job_description_id, const QString&) {
    grid_control& mirror = *ui->Grid2;
    write_grid_cell(mirror, 0, 0, QString::number(class_id));
    write_grid_cell(mirror, 0, 1, QString::number(job_description_id));
    write_grid_cell(mirror, 0, 2, QString());
    publish_requirement_rows();
}

int roster_frm::is_class_job_description_mode() {
    return ui->AllJDAllClassJDCombo->list_index() != 0 ? 1 : 0;
}

void roster_frm::show_location_bar_picture() {
    ui->LocationBarPicture->setVisible(true);
    ui->LocationBarPicture->setPixmap(
        named_picture(location_bar_picture_name(get_current_location_id()))
            .scaled(ui->LocationBarPicture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

roster_frm::selector_look roster_frm::keep_selector_look() const {
    return {ui->LocationCombo->palette().color(QPalette::Text).rgba(),
            ui->ClassJobDescriptionCombo->palette().color(QPalette::Text).rgba(),
            !ui->LocationBarPicture->isHidden(),
            !ui->JobDescriptionBarPicture->isHidden(),
            current_week().data.colour_by_location,
            current_week().data.colour_by_job_description};
}

void roster_frm::restore_selector_look(const selector_look& look) {
    set_text_colour(ui->LocationCombo, QColor::fromRgba(look.location_text));
    set_text_colour(ui->ClassJobDescriptionCombo, QColor::fromRgba(look.job_description_text));
    ui->LocationBarPicture->setVisible(look.location_bar);
    ui->JobDescriptionBarPicture->setVisible(look.job_description_bar);
    current_week().data.colour_by_location = look.colour_by_location;
    current_week().data.colour_by_job_description = look.colour_by_job_description;
}

// The steps of the selector handlers that run on every choice, muted or not.
void roster_frm::LocationCombo_Click() {
    wait_cursor hourglass;
    const selector_look before = keep_selector_look();
    current_week().data.colour_by_job_description = 0;
    current_week().data.colour_by_location = -1;
    if (selection_events_muted == 0 && !change_location()) {
        // The location shown stays, and so do the selectors' colours and bar pictures: coloured for
        // the location, they would say the day is shown by location when it is not.
        restore_selector_look(before);
        return;
    }
    ui->JobDescriptionBarPicture->setVisible(false);
    set_text_colour(ui->ClassJobDescriptionCombo, Qt::black);
    set_text_colour(ui->LocationCombo, Qt::blue);
}

void roster_frm::AllJDAllClassJDCombo_Click() {
    // A chosen booking type changes the current class only once the day has been read for it
    // (change_booking_type); start-up and a selector put back take it at once.
    if (frm_loading == 0 && selection_events_muted == 0) {
        change_booking_type(shown_booking_type_index);
        return;
    }
    const int index = ui->AllJDAllClassJDCombo->list_index();
    if (index == 0)
        set_current_class_job_description(0, 0, QString());
    else if (index == 1)
        set_current_class_job_description(1, 0, QString());
    shown_booking_type_index = index;
    current_week().set_shown_class_job_description_mode(index == 0 ? 0 : 1);
}

void roster_frm::ClassJobDescriptionCombo_Click() {
    wait_cursor hourglass;
    const selector_look before = keep_selector_look();
    current_week().data.colour_by_job_description = -1;
    current_week().data.colour_by_location = 0;
    if (job_description_tooltip)
        job_description_tooltip->close();
    if (selection_events_muted == 0 && !change_job_description())
        restore_selector_look(before);
}

} // namespace corvane
