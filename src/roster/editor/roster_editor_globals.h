#pragma once
// Module-level values of the week editor that the painters, the scheduler and the grid handlers
// read. The three flags are plain assignments: a routine that clears one in the middle of
// start-up means it.
#include <QString>

namespace corvane {

extern int g_roster_frm_loading;     // -1 while start-up runs or a painter rebuilds a grid
extern int g_roster_frm_initialised; // -1 once the selectors are filled
extern int g_roster_frm_unloading;   // -1 from the editor's unload until its next load
extern int g_roster_start_period;    // the roster start as an actual period, kept for reference
extern int g_hour_columns;           // hour columns of the period grids, at least 24

} // namespace corvane
