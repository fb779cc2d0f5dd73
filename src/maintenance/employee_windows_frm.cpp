/*
 * Registers the employee windows with the window registry by name; each opener builds its window
 * for one opening. A registration is skipped when the name is already registered, so calling this
 * again keeps the first openers. The openers differ by what they take: nothing, a record id, or a
 * window_input converted to the window's own input. The diary is registered as a picker whose
 * result is returned.
 */
#include "maintenance/employee_windows_frm.h"

#include "maintenance/add_employee_frm.h"
#include "maintenance/delete_employee_frm.h"
#include "maintenance/diary_view_frm.h"
#include "maintenance/edit_employee_frm.h"
#include "maintenance/employee_availability_multiple_frm.h"
#include "maintenance/employee_leave_frm.h"
#include "widgets/window_registry.h"

namespace corvane {

namespace {

// Only for openers without input; the other windows need the registry's record, input or picker
// forms.
void register_once(const QString& name, window_opener opener) {
    if (!is_window_registered(name))
        register_window(name, std::move(opener));
}

} // namespace

void register_employee_windows() {
    if (!is_window_registered(QStringLiteral("add_employee_frm")))
        register_record_window(QStringLiteral("add_employee_frm"),
                               [](int department_id) { show_add_employee(department_id); });
    register_once(QStringLiteral("delete_employee_frm"), [] { show_delete_employee(); });
    if (!is_window_registered(QStringLiteral("edit_employee_frm")))
        register_window_with_input(QStringLiteral("edit_employee_frm"), [](const window_input& input) {
            show_edit_employee(window_input_as<employee_window_input>(input));
        });
    // The employee window passes the employee as it holds it; others open it on an id.
    if (!is_window_registered(QStringLiteral("employee_availability_multiple_frm")))
        register_window_with_input(QStringLiteral("employee_availability_multiple_frm"),
                                   [](const window_input& input) {
                                       // The pointer form of std::any_cast yields null when the
                                       // input holds another type, which sends the call down the
                                       // id path.
                                       if (const auto* employee = std::any_cast<employee_record>(&input))
                                           show_employee_availability(*employee);
                                       else
                                           show_employee_availability(window_input_as<int>(input));
                                   });
    if (!is_window_registered(QStringLiteral("employee_leave_frm")))
        register_record_window(QStringLiteral("employee_leave_frm"),
                               [](int employee_id) { show_employee_leave(employee_id); });
    if (!is_window_registered(QStringLiteral("diary_view_frm")))
        register_picker_window(QStringLiteral("diary_view_frm"), [] { return pick_from_leave_diary(); });
}

} // namespace corvane
