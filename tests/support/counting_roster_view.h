/*
 * Wraps whichever roster view is installed when it is built and installs itself in its place for
 * its own lifetime. Every call passes unchanged to that wrapped view, and only display_roster_day
 * also adds one to a public counter. It must be built after the view it wraps is installed, and
 * destroyed before that view goes away. Wrappers that are nested must be destroyed in reverse
 * order of building, because each one reinstalls the view that set_roster_view returned when it
 * was built.
 */
#pragma once
// Stands between the model and the installed roster view (the week editor) for its lifetime:
// passes every call on unchanged, and counts the days drawn (display_roster_day), so that a test can
// tell how often a command draws the shown day and whether a box came after the drawing.
#include "roster/model/roster_view.h"

namespace corvane::test {

class counting_roster_view final : public roster_view {
public:
    // inner_ is declared before previous_, so current_roster_view() is read before
    // set_roster_view(this) replaces it; if the order were reversed, inner_ could refer to this
    // wrapper itself and every forwarded call would come back here.
    counting_roster_view() : inner_(current_roster_view()), previous_(set_roster_view(this)) {}
    // Reinstalls whatever set_roster_view returned at construction, not inner_, so the installed
    // view is the same after the wrapper as it was before.
    ~counting_roster_view() override { set_roster_view(previous_); }
    // A copy would share inner_ and previous_, and its destructor would reinstall previous_ while
    // the original was still meant to be installed.
    counting_roster_view(const counting_roster_view&) = delete;
    counting_roster_view& operator=(const counting_roster_view&) = delete;

    // Starts at 0 and rises by one for each display_roster_day call; a command that draws the
    // shown day twice leaves 2. Tests may read it or reset it between steps.
    int days_drawn = 0;

    int grid_rows() override { return inner_.grid_rows(); }
    void set_grid_rows(int rows) override { inner_.set_grid_rows(rows); }
    int grid_row() override { return inner_.grid_row(); }
    void set_grid_row(int row) override { inner_.set_grid_row(row); }
    int grid_col() override { return inner_.grid_col(); }
    void set_grid_col(int col) override { inner_.set_grid_col(col); }
    int grid_top_row() override { return inner_.grid_top_row(); }
    void set_grid_top_row(int row) override { inner_.set_grid_top_row(row); }
    void set_grid_selection(const roster_grid_selection& selection) override {
        inner_.set_grid_selection(selection);
    }
    bool is_grid_row_visible(int row) override { return inner_.is_grid_row_visible(row); }
    void set_grid_cell_text(int row, int col, const QString& text) override {
        inner_.set_grid_cell_text(row, col, text);
    }
    void clear_grid_selection_picture() override { inner_.clear_grid_selection_picture(); }
    int employee_list_rows() override { return inner_.employee_list_rows(); }
    void set_employee_list_rows(int rows) override { inner_.set_employee_list_rows(rows); }
    void set_employee_list_row(int row) override { inner_.set_employee_list_row(row); }
    void set_employee_list_highlight(bool highlighted) override {
        inner_.set_employee_list_highlight(highlighted);
    }
    void set_class_abrev_grid_rows(int rows) override { inner_.set_class_abrev_grid_rows(rows); }
    int get_last_visible_roster_grid_row() override { return inner_.get_last_visible_roster_grid_row(); }
    void fill_employee_list(int day, int job_description_id) override {
        inner_.fill_employee_list(day, job_description_id);
    }
    void redraw_tally_grid(int day) override { inner_.redraw_tally_grid(day); }
    // The counter rises before the call is passed on, so anything that runs during the inner
    // view's drawing already sees the new count.
    void display_roster_day(int day, int split) override {
        ++days_drawn;
        inner_.display_roster_day(day, split);
    }
    void row_change() override { inner_.row_change(); }
    void set_undo_enabled(bool enabled) override { inner_.set_undo_enabled(enabled); }
    void focus_class_job_description_combo() override { inner_.focus_class_job_description_combo(); }
    void show_class_job_description_hint() override { inner_.show_class_job_description_hint(); }
    void reset_roster_grid_selection() override { inner_.reset_roster_grid_selection(); }
    void clear_roster_grids() override { inner_.clear_roster_grids(); }
    void take_shown_day_off_screen() override { inner_.take_shown_day_off_screen(); }
    void refresh_editor() override { inner_.refresh_editor(); }
    void refresh_grid() override { inner_.refresh_grid(); }
    void fill_required_shift_db_grid() override { inner_.fill_required_shift_db_grid(); }
    void redraw_required_shifts_grid(int day) override { inner_.redraw_required_shifts_grid(day); }
    void redraw_required_shifts_tally_grid(int day) override {
        inner_.redraw_required_shifts_tally_grid(day);
    }
    void redraw_requirement_rows(int day, int location_id, int job_description_id, int flag) override {
        inner_.redraw_requirement_rows(day, location_id, job_description_id, flag);
    }
    void run_report(const QString& database_path, const QString& report_file,
                    const QString& selection_formula) override {
        inner_.run_report(database_path, report_file, selection_formula);
    }
    void day_button_click(int index) override { inner_.day_button_click(index); }
    void show_current_day_header(int day) override { inner_.show_current_day_header(day); }
    void find_employee_in_day_list(int employee_id, int last_visible_row) override {
        inner_.find_employee_in_day_list(employee_id, last_visible_row);
    }
    void redraw_day_employee_rows(int day) override { inner_.redraw_day_employee_rows(day); }
    void hold_grid_drawing() override { inner_.hold_grid_drawing(); }
    void release_grid_drawing() override { inner_.release_grid_drawing(); }

private:
    // Not owned: the wrapped view must stay alive for as long as this wrapper exists.
    roster_view& inner_;
    roster_view* previous_;
};

} // namespace corvane::test
