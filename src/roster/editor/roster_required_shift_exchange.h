#pragma once
// Moving a shift of the shown day one place up or down its list, from the list or the time bar.
#include "roster/editor/roster_frm.h"
#include "roster/model/required_shift_edits.h"
#include "widgets/grid_control.h"

namespace corvane {

// Exchanges shift k with its neighbour j, repaints both rows and keeps the list's cursor on the
// moved shift's number.
inline void exchange_required_shift_rows(roster_frm& editor, grid_control& list, int day, int k, int j) {
    exchange_required_shifts(day, k, j);
    editor.repaint_required_shift_row(k, false);
    editor.repaint_required_shift_row(j, false);
    list.set_row(j);
    list.set_col(0);
}

} // namespace corvane
