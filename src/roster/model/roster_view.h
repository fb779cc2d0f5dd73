#pragma once
// What the roster week model reads of the week editor's grids and asks it to repaint. The model
// never touches a widget: the editor implements roster_view and installs itself; tests install a
// fake. The selection (location, class, job description, the allocation grid's cells) is the week
// document's (roster_week).
// Without a view every read answers "nothing there" and every repaint does nothing.
//
// Grid coordinates are those of the editor's grids: in the allocation grid `Grid` row r shows
// employee position r + 1 and column c period c + 1; `Employee_List` has one row per position
// beside the same row of `Grid`, then a last row "<Add Employee>".
#include "roster/model/roster_grid_selection.h"

#include <QString>

namespace corvane {

class roster_view {
public:
    virtual ~roster_view() = default;

    // --- the allocation grid `Grid` ---
    virtual int grid_rows() = 0;
    virtual void set_grid_rows(int rows) = 0;
    virtual int grid_row() = 0;
    virtual void set_grid_row(int row) = 0;
    virtual int grid_col() = 0;
    virtual void set_grid_col(int col) = 0;
    virtual int grid_top_row() = 0;
    virtual void set_grid_top_row(int row) = 0;
    // Selects cells (the editor publishes the grid's selection to the week document, where the
    // model reads it).
    virtual void set_grid_selection(const roster_grid_selection& selection) = 0;
    virtual bool is_grid_row_visible(int row) = 0;
    // Writes a mark into a cell of Grid ("b" for a break; empty clears it).
    virtual void set_grid_cell_text(int row, int col, const QString& text) = 0;
    // Clears the picture drawn over the selected cells of Grid.
    virtual void clear_grid_selection_picture() = 0;

    // --- Employee_List and Class_Abrev_Grid ---
    virtual int employee_list_rows() = 0;
    virtual void set_employee_list_rows(int rows) = 0;
    virtual void set_employee_list_row(int row) = 0;
    virtual void set_employee_list_highlight(bool highlighted) = 0;
    virtual void set_class_abrev_grid_rows(int rows) = 0;

    // --- repaint requests ---
    // Bottom-most visible row of Grid: the scan of last_visible_grid_row over this view, unless the
    // editor knows a quicker way.
    virtual int get_last_visible_roster_grid_row();
    virtual void fill_employee_list(int day, int job_description_id) = 0;
    virtual void redraw_tally_grid(int day) = 0;
    virtual void display_roster_day(int day, int split) = 0;
    virtual void row_change() = 0;
    // The enabled state of the editor's "&Undo" menu item.
    virtual void set_undo_enabled(bool enabled) = 0;

    // --- what automatic scheduling asks of the editor (an editor without them does nothing) ---
    // Gives ClassJobDescriptionCombo the focus.
    virtual void focus_class_job_description_combo() {}
    // Shows the balloon hint of ClassJobDescriptionCombo and starts timer_hidetooltips.
    virtual void show_class_job_description_hint() {}
    // Clears the allocation grid's selection.
    virtual void reset_roster_grid_selection() {}
    // Empties the editor's grids.
    virtual void clear_roster_grids() {}
    // Takes the shown day's bookings, employees, requirement and tallies off the screen without
    // reading anything from the database file: for a day dropped from memory that the display
    // could not draw.
    virtual void take_shown_day_off_screen() {}
    // Repaints the editor window (Refresh) and the allocation grid (Grid.Refresh).
    virtual void refresh_editor() {}
    virtual void refresh_grid() {}
    // The required-shift grids and the requirement rows of the shown day.
    virtual void fill_required_shift_db_grid() {}
    virtual void redraw_required_shifts_grid(int day) { (void)day; }
    virtual void redraw_required_shifts_tally_grid(int day) { (void)day; }
    virtual void redraw_requirement_rows(int day, int location_id, int job_description_id, int flag) {
        (void)day, (void)location_id, (void)job_description_id, (void)flag;
    }
    // Runs a report over the open database through the editor's report control, in its own window.
    virtual void run_report(const QString& database_path, const QString& report_file,
                            const QString& selection_formula) {
        (void)database_path, (void)report_file, (void)selection_formula;
    }
    // --- what the editor's dialogs and checks ask of it ---
    // Acts as a click on the day button with that index (roster day index + 1).
    virtual void day_button_click(int index) { (void)index; }
    // --- what the editor's dialogs show through it ---
    // Shows the day's name and date and enables every day button but the day's.
    virtual void show_current_day_header(int day) { (void)day; }
    // Scrolls to the employee's row on the shown day and selects it; says so when the employee is
    // not working on the day.
    virtual void find_employee_in_day_list(int employee_id, int last_visible_row) {
        (void)employee_id, (void)last_visible_row;
    }
    // --- employee list commands ---
    // Repaints the rows of every employee on the day (after employees were put on it).
    virtual void redraw_day_employee_rows(int day) { (void)day; }
    // --- a long command that reads the week behind the screen ---
    // While held, what the model changes in the editor's grids (their rows, as employees are put on
    // days) is not drawn until the release, while the windows are still drawn when the window
    // system asks. Nests; use grids_drawing_hold.
    virtual void hold_grid_drawing() {}
    virtual void release_grid_drawing() {}
};

// Holds the drawing of the installed view's grids for a scope (see hold_grid_drawing).
class grids_drawing_hold {
public:
    grids_drawing_hold();
    ~grids_drawing_hold();
    grids_drawing_hold(const grids_drawing_hold&) = delete;
    grids_drawing_hold& operator=(const grids_drawing_hold&) = delete;

private:
    roster_view& view_;
};

// A view with nothing shown, nothing selected and nothing painted: the stand-in when no editor is
// open, and the base of views that answer only a few questions themselves.
class quiet_roster_view : public roster_view {
public:
    int grid_rows() override { return 0; }
    void set_grid_rows(int) override {}
    int grid_row() override { return 0; }
    void set_grid_row(int) override {}
    int grid_col() override { return 0; }
    void set_grid_col(int) override {}
    int grid_top_row() override { return 0; }
    void set_grid_top_row(int) override {}
    void set_grid_selection(const roster_grid_selection&) override {}
    bool is_grid_row_visible(int) override { return false; }
    void set_grid_cell_text(int, int, const QString&) override {}
    void clear_grid_selection_picture() override {}

    int employee_list_rows() override { return 0; }
    void set_employee_list_rows(int) override {}
    void set_employee_list_row(int) override {}
    void set_employee_list_highlight(bool) override {}
    void set_class_abrev_grid_rows(int) override {}

    int get_last_visible_roster_grid_row() override { return 0; }
    void fill_employee_list(int, int) override {}
    void redraw_tally_grid(int) override {}
    void display_roster_day(int, int) override {}
    void row_change() override {}
    void set_undo_enabled(bool) override {}
};

// The bottom-most row of the view's Grid that it reports visible, scanning from Rows - 1 down to
// row 1; 0 when none is (row 0 is never asked).
int last_visible_grid_row(roster_view& view);

// Installs the editor's view (nullptr: none); returns the previous one.
roster_view* set_roster_view(roster_view* view);
// The installed view, or the do-nothing one.
roster_view& current_roster_view();

// The editor's services under the names the model calls them by; each goes to the current view.
int get_last_visible_roster_grid_row();
void fill_employee_list(int day, int job_description_id);
void redraw_tally_grid(int day);
void display_roster_day(int day, int split);
// Shows the current day again, as stored (after an import changed its rows).
void display_current_roster_day();
void row_change();

} // namespace corvane
