#pragma once

namespace corvane {

// A selection of cells of the allocation grid, rows and columns as the grid counts them.
struct roster_grid_selection {
    int start_row = 0;
    int end_row = 0;
    int start_col = 0;
    int end_col = 0;
};

} // namespace corvane
