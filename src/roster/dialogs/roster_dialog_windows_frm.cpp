/*
 * Registers the roster dialogs by name with the window registry; each callback registered here
 * opens its dialog modally with no parent.
 */
#include "roster/dialogs/roster_dialog_windows_frm.h"

#include "roster/dialogs/employee_statistics_frm.h"
#include "roster/dialogs/employees_available_frm.h"
#include "roster/dialogs/location_colours_frm.h"
#include "roster/dialogs/swap_employees_frm.h"
#include "widgets/window_registry.h"

namespace corvane {

void register_roster_dialog_windows() {
    register_swap_employees_frm();
    register_employee_statistics_frm();
    // These checks let the function run more than once without registering a name twice.
    if (!is_window_registered(QStringLiteral("employees_available_frm")))
        register_window(QStringLiteral("employees_available_frm"), [] { show_employees_available(nullptr); });
    if (!is_window_registered(QStringLiteral("location_colours_frm")))
        register_window(QStringLiteral("location_colours_frm"), [] { show_location_colours(nullptr); });
}

} // namespace corvane
