#include "roster/model/roster_view.h"

namespace corvane {

namespace {

// Stands in when no editor is open: nothing is shown, nothing is selected, nothing is painted.
class no_roster_view final : public roster_view {
public:
    int location_combo_item_data() override { return 0; }
    int is_class_job_description_mode() override { return 0; }
    int class_job_description_combo_count() override { return 0; }
    int class_job_description_combo_item_data() override { return 0; }
    QString grid2_text(int, int) override { return QString(); }

    int grid_rows() override { return 0; }
    void set_grid_rows(int) override {}
    int grid_row() override { return 0; }
    void set_grid_row(int) override {}
    int grid_col() override { return 0; }
    void set_grid_col(int) override {}
    int grid_top_row() override { return 0; }
    void set_grid_top_row(int) override {}
    bool grid_has_selection() override { return false; }
    roster_grid_selection grid_selection() override { return {}; }
    void set_grid_selection(const roster_grid_selection&) override {}
    bool is_grid_row_visible(int) override { return false; }
    void set_grid_cell_text(int, int, const QString&) override {}
    void clear_grid_selection_picture() override {}

    int employee_list_rows() override { return 0; }
    void set_employee_list_rows(int) override {}
    void set_employee_list_row(int) override {}
    QString employee_list_text() override { return QString(); }
    void set_employee_list_highlight(bool) override {}
    void set_class_abrev_grid_rows(int) override {}

    int get_last_visible_roster_grid_row() override { return 0; }
    void fill_employee_list(int, int) override {}
    void redraw_tally_grid(int) override {}
    void display_roster_day(int&, int) override {}
    void row_change() override {}
    void set_undo_enabled(bool) override {}
};

no_roster_view g_no_view;
roster_view* g_view = nullptr;

} // namespace

int roster_view::get_last_visible_roster_grid_row() {
    return last_visible_grid_row(*this);
}

int last_visible_grid_row(roster_view& view) {
    for (int row = view.grid_rows() - 1; row >= 1; --row)
        if (view.is_grid_row_visible(row))
            return row;
    return 0;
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
void display_roster_day(int& day, int split) {
    current_roster_view().display_roster_day(day, split);
}
int is_class_job_description_mode() {
    return current_roster_view().is_class_job_description_mode();
}
void row_change() {
    current_roster_view().row_change();
}

} // namespace corvane
