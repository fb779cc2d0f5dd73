/*
 * Defines the week editor's module-level flags and period values, each starting at zero.
 */
#include "roster/editor/roster_editor_globals.h"

namespace corvane {

int g_roster_frm_loading = 0;
int g_roster_frm_initialised = 0;
int g_roster_frm_unloading = 0;
int g_roster_start_period = 0;
int g_hour_columns = 0;

} // namespace corvane
