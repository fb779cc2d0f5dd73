/*
 * Shows the location colour legend. The constructor sets up the fixed frame, colour and placement,
 * and wires the Close action to accept. fill then reads every location once and writes its name
 * and bar picture into a two-column grid. The grid has no fixed rows or columns, so each row is a
 * location and the last row stays empty.
 */
#include "roster/dialogs/location_colours_frm.h"

#include "roster/dialogs/location_list.h"
#include "roster/editor/roster_layout.h"
#include "widgets/colours.h"
#include "widgets/dialog_frame.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/twips.h"

#include "ui_location_colours_frm.h"

#include <QFontMetrics>

namespace corvane {

namespace {

// fill gives the bar column half of this width, 480 twips.
constexpr int designed_bar_column_width = 960; // twips

} // namespace

void show_location_colours(QWidget* parent) {
    location_colours_frm dialog(parent);
    dialog.exec();
}

location_colours_frm::location_colours_frm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::location_colours_frm>()) {
    ui_->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    set_dialog_back_colour(this, bgr_color(0x00FFC0C0));
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    // Accepting ends the modal exec in show_location_colours.
    connect_guarded(ui_->Close, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
    fill();
}

location_colours_frm::~location_colours_frm() = default;

void location_colours_frm::fill() {
    grid_control& grid = *ui_->Grid1;
    const QList<named_entry> locations = load_all_locations();
    // One row per location and the empty row after the last.
    grid.set_high_light(false);
    grid.set_fixed_rows(0);
    grid.set_fixed_cols(0);
    grid.set_cols(2);
    grid.set_rows(int(locations.size()) + 1);
    // The name column fits fifteen 'D' characters in the dialog's font, converted from pixels to
    // twips.
    grid.set_col_width(
        0, int(px_to_twips(QFontMetrics(font()).horizontalAdvance(QStringLiteral("DDDDDDDDDDDDDDD")))));
    grid.set_col_width(1, designed_bar_column_width / 2);
    for (int row = 0; row < locations.size(); ++row) {
        // The grid writes to its current cell, so the row and column are set before each text or
        // picture.
        grid.set_row(row);
        grid.set_col(0);
        grid.set_text(locations[row].name);
        grid.set_col(1);
        grid.set_picture(location_bar_picture_name(locations[row].id));
    }
    // Leaves the current cell on the first location's name.
    grid.set_row(0);
    grid.set_col(0);
}

} // namespace corvane
