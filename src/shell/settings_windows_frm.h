#pragma once

namespace corvane {

// Registers the operator, role, preference and database windows for the main menu's commands.
void register_settings_windows();

} // namespace corvane
