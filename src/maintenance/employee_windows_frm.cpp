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

void register_once(const QString& name, window_opener opener) {
    if (!is_window_registered(name))
        register_window(name, std::move(opener));
}

} // namespace

void register_employee_windows() {
    register_once(QStringLiteral("add_employee_frm"), [] { show_add_employee(); });
    register_once(QStringLiteral("delete_employee_frm"), [] { show_delete_employee(); });
    register_once(QStringLiteral("edit_employee_frm"), [] { show_edit_employee(); });
    if (!is_window_registered(QStringLiteral("employee_availability_multiple_frm")))
        register_record_window(QStringLiteral("employee_availability_multiple_frm"),
                               [](int employee_id) { show_employee_availability(employee_id); });
    if (!is_window_registered(QStringLiteral("employee_leave_frm")))
        register_record_window(QStringLiteral("employee_leave_frm"),
                               [](int employee_id) { show_employee_leave(employee_id); });
    if (!is_window_registered(QStringLiteral("diary_view_frm")))
        register_picker_window(QStringLiteral("diary_view_frm"), [] { return pick_from_leave_diary(); });
}

} // namespace corvane
