// The actual-times grid belongs to its own feature; until it exists this leaves the grid as the
// clearing left it.
#include "roster/editor/roster_frm.h"

namespace corvane {

void roster_frm::fill_actual_times_grid(int) {}

} // namespace corvane
