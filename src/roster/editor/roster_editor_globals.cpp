#include "roster/editor/roster_editor_globals.h"

namespace corvane {

int g_roster_frm_loading = 0;
int g_roster_frm_initialised = 0;
int g_roster_frm_unloading = 0;
int g_roster_start_period = 0;
int g_hour_columns = 0;
QString g_tooltip_last_text;
QString g_tooltip_text;
int g_tooltip_left = 0;
int g_tooltip_top = 0;

} // namespace corvane
