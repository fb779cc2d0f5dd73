#pragma once
// The week editor as the benchmark drives it: a selection (location, job description 1, class 0)
// and nothing on screen.
#include "roster/model/roster_view.h"

namespace corvane::bench {

class bench_view final : public roster_view {
public:
    int location_id = 1;
    int job_description_id = 1;

    int location_combo_item_data() override { return location_id; }
    int is_class_job_description_mode() override { return 0; }
    int class_job_description_combo_count() override { return 1; }
    int class_job_description_combo_item_data() override { return job_description_id; }
    QString grid2_text(int row, int col) override {
        if (row != 0)
            return QString();
        return col == 1 ? QString::number(job_description_id) : QStringLiteral("0");
    }
    int grid_rows() override { return rows_; }
    void set_grid_rows(int rows) override { rows_ = rows; }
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
    int employee_list_rows() override { return list_rows_; }
    void set_employee_list_rows(int rows) override { list_rows_ = rows; }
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

private:
    int rows_ = 0;
    int list_rows_ = 0;
};

} // namespace corvane::bench
