/*
 * Splits a column range into paint runs, clamped to the day, giving two runs when the start lies
 * past the end.
 */
#include "widgets/grid_runs.h"

#include <algorithm>

namespace corvane {

std::vector<std::pair<int, int>> wrapped_column_runs(int start_col, int end_col, int day_cols) {
    if (day_cols <= 0)
        return {};
    const int last = day_cols - 1;
    start_col = std::clamp(start_col, 0, last);
    end_col = std::clamp(end_col, 0, last);
    if (start_col <= end_col)
        return {{start_col, end_col}};
    // For day_cols 24, start 20 and end 3, last is 23, so the runs are 20..23 and 0..3.
    return {{start_col, last}, {0, end_col}};
}

} // namespace corvane
