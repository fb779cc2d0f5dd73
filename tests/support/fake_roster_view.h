#pragma once
// A stand-in for the week editor in model tests: holds the state a test sets (grid rows, Employee_List
// rows) and records every repaint request and the grid selection the model asks for. The location,
// class, job description and the allocation grid's selection the model reads are the week
// document's (support/week_selection.h, roster_week::set_grid_selection).
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace corvane::test {

class fake_roster_view final : public roster_view {
public:
    // --- state a test sets ---
    int rows = 0;
    int row = 0;
    int col = 0;
    int top_row = 0;
    roster_grid_selection selection; // as the model last set it
    QList<int> visible_rows;         // rows of Grid that are on screen
    QMap<QPair<int, int>, QString> grid_cells;
    QStringList employee_list; // one entry per Employee_List row
    int employee_list_current_row = 0;
    bool employee_list_highlighted = true;
    int class_abrev_rows = 0;
    bool undo_enabled = true;
    int last_visible_row = 0;
    // Run inside the request, after it is recorded (what another planner does at that moment).
    std::function<void()> while_displaying_day;
    std::function<void()> while_running_report;

    // --- what the model did ---
    QStringList calls;                  // repaint requests, e.g. "display_roster_day(3,0)"
    QList<int> employee_list_rows_read; // rows Employee_List was moved to

    int count_calls(const QString& prefix) const {
        int n = 0;
        for (const QString& call : calls)
            if (call.startsWith(prefix))
                ++n;
        return n;
    }

    int grid_rows() override { return rows; }
    void set_grid_rows(int value) override { rows = value; }
    int grid_row() override { return row; }
    void set_grid_row(int value) override { row = value; }
    int grid_col() override { return col; }
    void set_grid_col(int value) override { col = value; }
    int grid_top_row() override { return top_row; }
    void set_grid_top_row(int value) override { top_row = value; }
    void set_grid_selection(const roster_grid_selection& value) override { selection = value; }
    bool is_grid_row_visible(int r) override { return visible_rows.contains(r); }
    void set_grid_cell_text(int r, int c, const QString& text) override { grid_cells[{r, c}] = text; }
    void clear_grid_selection_picture() override { calls << QStringLiteral("clear_grid_selection_picture"); }

    int employee_list_rows() override { return int(employee_list.size()); }
    void set_employee_list_rows(int value) override {
        while (employee_list.size() < value)
            employee_list << QString();
        while (employee_list.size() > value)
            employee_list.removeLast();
    }
    void set_employee_list_row(int r) override {
        employee_list_current_row = r;
        employee_list_rows_read << r;
    }
    void set_employee_list_highlight(bool value) override { employee_list_highlighted = value; }
    void set_class_abrev_grid_rows(int value) override { class_abrev_rows = value; }

    int get_last_visible_roster_grid_row() override {
        calls << QStringLiteral("get_last_visible_roster_grid_row");
        return last_visible_row;
    }
    void fill_employee_list(int day, int job_description_id) override {
        calls << QStringLiteral("fill_employee_list(%1,%2)").arg(day).arg(job_description_id);
    }
    void redraw_tally_grid(int day) override { calls << QStringLiteral("redraw_tally_grid(%1)").arg(day); }
    void display_roster_day(int day, int split) override {
        calls << QStringLiteral("display_roster_day(%1,%2)").arg(day).arg(split);
        if (while_displaying_day)
            while_displaying_day();
    }
    void row_change() override { calls << QStringLiteral("row_change"); }
    void set_undo_enabled(bool enabled) override {
        undo_enabled = enabled;
        calls << QStringLiteral("set_undo_enabled(%1)").arg(enabled ? 1 : 0);
    }
    void focus_class_job_description_combo() override {
        calls << QStringLiteral("focus_class_job_description_combo");
    }
    void show_class_job_description_hint() override {
        calls << QStringLiteral("show_class_job_description_hint");
    }
    void reset_roster_grid_selection() override { calls << QStringLiteral("reset_roster_grid_selection"); }
    void clear_roster_grids() override { calls << QStringLiteral("clear_roster_grids"); }
    void refresh_editor() override { calls << QStringLiteral("refresh_editor"); }
    void refresh_grid() override { calls << QStringLiteral("refresh_grid"); }
    void fill_required_shift_db_grid() override { calls << QStringLiteral("fill_required_shift_db_grid"); }
    void redraw_required_shifts_grid(int day) override {
        calls << QStringLiteral("redraw_required_shifts_grid(%1)").arg(day);
    }
    void redraw_required_shifts_tally_grid(int day) override {
        calls << QStringLiteral("redraw_required_shifts_tally_grid(%1)").arg(day);
    }
    void redraw_requirement_rows(int day, int location, int job_description, int flag) override {
        calls << QStringLiteral("redraw_requirement_rows(%1,%2,%3,%4)")
                     .arg(day)
                     .arg(location)
                     .arg(job_description)
                     .arg(flag);
    }
    void run_report(const QString& database_path, const QString& report_file,
                    const QString& selection_formula) override {
        calls << QStringLiteral("run_report(%1|%2|%3)").arg(database_path, report_file, selection_formula);
        if (while_running_report)
            while_running_report();
    }
    void day_button_click(int index) override { calls << QStringLiteral("day_button_click(%1)").arg(index); }
    void show_current_day_header(int day) override {
        calls << QStringLiteral("show_current_day_header(%1)").arg(day);
    }
    void find_employee_in_day_list(int employee_id, int last_visible) override {
        calls << QStringLiteral("find_employee_in_day_list(%1,%2)").arg(employee_id).arg(last_visible);
    }
    void redraw_day_employee_rows(int day) override {
        calls << QStringLiteral("redraw_day_employee_rows(%1)").arg(day);
    }
};

// Installs a fake view for the life of a test and puts the previous one back; the selection the
// test gave the current week goes with it, as it goes with the editor.
class scoped_roster_view {
public:
    explicit scoped_roster_view(roster_view* view) : previous_(set_roster_view(view)) {}
    ~scoped_roster_view() {
        set_roster_view(previous_);
        current_week().clear_selection();
    }
    scoped_roster_view(const scoped_roster_view&) = delete;
    scoped_roster_view& operator=(const scoped_roster_view&) = delete;

private:
    roster_view* previous_;
};

} // namespace corvane::test
