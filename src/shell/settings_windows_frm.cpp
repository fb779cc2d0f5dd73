/*
 * Fills the window registry with the settings windows in three groups. Plain windows are opened
 * with no input. Role windows are given a role id. The operator editor is given a window_input
 * that it converts to an operator_record. A name already registered keeps its existing opener, so
 * calling this more than once changes nothing.
 */
#include "shell/settings_windows_frm.h"

#include "shell/add_operator_frm.h"
#include "shell/add_role_frm.h"
#include "shell/database_information_frm.h"
#include "shell/database_location_frm.h"
#include "shell/delete_operator_frm.h"
#include "shell/delete_role_frm.h"
#include "shell/edit_operator_frm.h"
#include "shell/edit_permissions_frm.h"
#include "shell/edt_role_frm.h"
#include "shell/employee_user_preferences_frm.h"
#include "shell/maintenance_time_and_attendance_frm.h"
#include "shell/security_preferences_frm.h"
#include "widgets/window_registry.h"

namespace corvane {

void register_settings_windows() {
    // A table of name and opener pairs lets one loop register them all. A new plain window needs a
    // row here and its header included above.
    const struct {
        const char* name;
        void (*show)();
    } windows[] = {
        {"add_operator_frm", show_add_operator},
        {"delete_operator_frm", show_delete_operator},
        {"add_role_frm", show_add_role},
        {"delete_role_frm", show_delete_role},
        {"security_preferences_frm", show_security_preferences},
        {"maintenance_time_and_attendance_frm", show_time_and_attendance_preferences},
        {"employee_user_preferences_frm", show_employee_user_preferences},
        {"database_location_frm", show_database_location},
        {"database_information_frm", show_database_information},
    };
    for (const auto& window : windows) {
        const QString name = QLatin1String(window.name);
        // An existing registration under the same name is left alone, whatever opener it holds.
        if (!is_window_registered(name))
            register_window(name, window.show);
    }
    // The windows of one role: their opener is given the role's id.
    const struct {
        const char* name;
        void (*show)(int role_id);
    } role_windows[] = {
        {"edt_role_frm", show_edit_role},
        {"edit_permissions_frm", show_edit_permissions},
    };
    for (const auto& window : role_windows) {
        const QString name = QLatin1String(window.name);
        if (!is_window_registered(name))
            register_record_window(name, window.show);
    }
    // The operator editor takes a whole record rather than an id. It goes through
    // register_window_with_input, whose handler converts the input with
    // window_input_as<operator_record> before calling show_edit_operator.
    if (!is_window_registered(QStringLiteral("edit_operator_frm")))
        register_window_with_input(QStringLiteral("edit_operator_frm"), [](const window_input& input) {
            show_edit_operator(window_input_as<operator_record>(input));
        });
}

} // namespace corvane
