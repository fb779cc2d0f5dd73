#pragma once
// A selection of cells of the week editor's allocation grid `Grid`, as the grid stores it: row r
// shows employee position r + 1 and column c period c + 1; a range dragged upwards or leftwards
// keeps its end before its start.

namespace corvane {

struct roster_grid_selection {
    int start_row = 0;
    int end_row = 0;
    int start_col = 0;
    int end_col = 0;
    bool operator==(const roster_grid_selection&) const = default;
};

} // namespace corvane
