// The required-shift painters belong to their own features; until those
// exist these leave the grids as the clearing left them.
#include "roster/editor/roster_frm.h"

namespace corvane {

void roster_frm::fill_required_shift_db_grid() {}
void roster_frm::redraw_required_shifts_grid(int) {}
void roster_frm::grey_out_required_shift_grids(int) {}

} // namespace corvane
