// The painters of the day's grids that the redraw calls in its fixed order. The bars, tallies,
// requirement rows and lists are painted by their own features; until those exist these leave the
// grids as the clearing left them.
#include "roster/editor/roster_frm.h"

namespace corvane {

void roster_frm::clear_parameter_grid() {}
void roster_frm::fill_parameter_grid(int, int, int) {}
void roster_frm::fill_control_grid(int) {}
void roster_frm::fill_required_shift_db_grid() {}
void roster_frm::redraw_required_shifts_grid(int) {}
void roster_frm::grey_out_required_shift_grids(int) {}
void roster_frm::fill_actual_times_grid(int) {}
void roster_frm::redraw_requirement_rows(int, int, int, int) {}
void roster_frm::redraw_all_employee_rows(int) {}
void roster_frm::fill_employee_list(int, int) {}
void roster_frm::redraw_tally_grid(int) {}
void roster_frm::row_change() {}

} // namespace corvane
