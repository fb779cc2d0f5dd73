#pragma once
#include <utility>
#include <vector>

namespace corvane {

// Column runs that paint a range of a roster day's columns. An availability range that wraps past
// the end of the roster day comes as a start column after its end column; a fill over min..max
// would paint the middle of the day, when the employee is not available. Such a range is two runs:
// from its start to the day's last column, and from the first column to its end. A plain range is
// one run. Columns are clamped to the day (0 .. day_cols - 1); no day gives no runs.
std::vector<std::pair<int, int>> wrapped_column_runs(int start_col, int end_col, int day_cols);

} // namespace corvane
