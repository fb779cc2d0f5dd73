#pragma once

namespace corvane {

// Registers the employee windows, so that the menu items and the other windows that open them
// can reach them.
void register_employee_windows();

} // namespace corvane
