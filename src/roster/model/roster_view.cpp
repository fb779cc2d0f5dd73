/*
 * Routes the model's grid questions and repaint requests to one installed roster_view, falling
 * back to a file-local quiet view so callers never test for null. set_roster_view swaps the
 * pointer and returns the old one so a caller can put it back.
 */
#include "roster/model/roster_view.h"

#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// Stands in when no editor is open.
class no_roster_view final : public quiet_roster_view {};

no_roster_view g_no_view;
// While this is nullptr, current_roster_view answers with g_no_view.
roster_view* g_view = nullptr;

} // namespace

int roster_view::get_last_visible_roster_grid_row() {
    return last_visible_grid_row(*this);
}

// The scan runs from the last row downward, so the first visible row it meets is the bottom-most.
// For example, 30 rows with rows 5 to 12 visible give 12.
int last_visible_grid_row(roster_view& view) {
    for (int row = view.grid_rows() - 1; row >= 1; --row)
        if (view.is_grid_row_visible(row))
            return row;
    return 0;
}

// The reference binds to the view installed now, so installing another view during the hold still
// releases this one.
grids_drawing_hold::grids_drawing_hold() : view_(current_roster_view()) {
    view_.hold_grid_drawing();
}

grids_drawing_hold::~grids_drawing_hold() {
    view_.release_grid_drawing();
}

roster_view* set_roster_view(roster_view* view) {
    roster_view* previous = g_view;
    g_view = view;
    return previous;
}

roster_view& current_roster_view() {
    return g_view ? *g_view : g_no_view;
}

int get_last_visible_roster_grid_row() {
    return current_roster_view().get_last_visible_roster_grid_row();
}
void fill_employee_list(int day, int job_description_id) {
    current_roster_view().fill_employee_list(day, job_description_id);
}
void redraw_tally_grid(int day) {
    current_roster_view().redraw_tally_grid(day);
}
void display_roster_day(int day, int split) {
    current_roster_view().display_roster_day(day, split);
}
void display_current_roster_day() {
    // Split 0 is always passed here.
    int day = current_week().current_day();
    display_roster_day(day, 0);
}
void row_change() {
    current_roster_view().row_change();
}

} // namespace corvane
