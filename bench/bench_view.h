#pragma once
// The week editor as the benchmark drives it: a selection (location, job description 1, class 0)
// and nothing on screen.
#include "roster/model/roster_view.h"

namespace corvane::bench {

class bench_view final : public quiet_roster_view {
public:
    int location_id = 1;
    int job_description_id = 1;

    int location_combo_item_data() override { return location_id; }
    int class_job_description_combo_count() override { return 1; }
    int class_job_description_combo_item_data() override { return job_description_id; }
    QString grid2_text(int row, int col) override {
        if (row != 0)
            return QString();
        return col == 1 ? QString::number(job_description_id) : QStringLiteral("0");
    }
    int grid_rows() override { return rows_; }
    void set_grid_rows(int rows) override { rows_ = rows; }
    int employee_list_rows() override { return list_rows_; }
    void set_employee_list_rows(int rows) override { list_rows_ = rows; }

private:
    int rows_ = 0;
    int list_rows_ = 0;
};

} // namespace corvane::bench
