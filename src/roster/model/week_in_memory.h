#pragma once
// What the week in memory holds, kept by a command that reads the file before it changes what the
// planner sees: when the read cannot get the file, the week goes back to what it was and the
// screen, untouched so far, still shows it.
#include "app/id_stack.h"
#include "roster/model/roster_data.h"

namespace corvane {

struct week_in_memory {
    roster_data_struct data;
    location_staff_tally staff_tally;
    id_stack ids;
    int last_visible_grid_row = 0;
};

// A copy of the current week's days, tallies and the shown day's id stack.
week_in_memory keep_week_in_memory();
// Puts the kept days, tallies and id stack back into the current week.
void restore_week_in_memory(week_in_memory kept);

} // namespace corvane
