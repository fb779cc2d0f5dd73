#pragma once
// The week editor as the benchmark drives it: a selection (location, job description 1, class 0)
// and nothing on screen.
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

namespace corvane::bench {

class bench_view final : public quiet_roster_view {
public:
    static constexpr int job_description_id = 1;

    // The selection goes into the current week, as the editor publishes it.
    bench_view() {
        roster_week& week = current_week();
        week.set_location_id(1);
        week.set_job_description(1, job_description_id);
        week.set_requirement_rows({{0, job_description_id, QString()}});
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
