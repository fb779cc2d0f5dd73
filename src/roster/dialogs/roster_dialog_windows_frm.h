#pragma once

namespace corvane {

// Registers the week editor's dialogs by name (swap_employees_frm, employee_statistics_frm,
// employees_available_frm, location_colours_frm), so that the commands that open them are offered.
void register_roster_dialog_windows();

} // namespace corvane
