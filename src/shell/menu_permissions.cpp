/*
 * Decides which main-menu items the session's operator loses. Each permission key is paired with
 * the item it removes; most pairs use the same name, and the four Edit Employee keys map to
 * different item names. Access levels come from the access-level table, under the main window's
 * permission name. Two further checks, independent of permissions, give the fixed list hidden when
 * there is no database and whether security is on.
 */
#include "shell/menu_permissions.h"

#include "app/preferences.h"
#include "data/ztable_access_level.h"

#include <array>
#include <utility>

namespace corvane {

namespace {

// Permission key and the item a level of 0 takes away.
constexpr std::array<std::pair<const char*, const char*>, 20> main_menu_keys = {{
    {"mnu_Corvane", "mnu_Corvane"},
    {"mnu_Department", "mnu_Department"},
    {"mnu_Location", "mnu_Location"},
    {"mnu_Employee", "mnu_Employee"},
    {"mnuOption_AddEmployee", "mnuOption_AddEmployee"},
    {"mnuOption_EditEmployee", "mnuOption_EditEmployee"},
    {"mnuOption_EditEmployee-EditEmployeesByDepartment", "mnuOption_EditEmployeesbyDepartment"},
    {"mnuOption_EditEmployee-EditEmployeesAll", "mnuOption_EditEmployeesAll"},
    {"mnuOption_EditEmployee-EditEmployeeByName", "mnuOption_EditEmployeeByName"},
    {"mnuOption_EditEmployee-EditEmployeeLeave", "mnuOption_EditEmployeeLeave"},
    {"mnuOption_DeleteEmployee", "mnuOption_DeleteEmployee"},
    {"mnuOption_TransferEmployee", "mnuOption_TransferEmployee"},
    {"mnuOption_EmployeeListing", "mnuOption_EmployeeListing"},
    {"mnuOption_EmployeesAvailableOn", "mnuOption_EmployeesAvailableOn"},
    {"mnuOption_EmployeeDetailsReport", "mnuOption_EmployeeDetailsReport"},
    {"mnu_Class", "mnu_Class"},
    {"mnu_Reports", "mnu_Reports"},
    {"mnu_Maintenance", "mnu_Maintenance"},
    {"mnu_Help", "mnu_Help"},
    {"mnu_About", "mnu_About"},
}};

} // namespace

QStringList denied_main_menu_items() {
    QStringList denied;
    // Only a level of exactly 0 removes the item: with a level of 1, or -1, the item stays. The
    // key "mnuOption_EditEmployee-EditEmployeeLeave" removes the item
    // "mnuOption_EditEmployeeLeave".
    for (const auto& [key, item] : main_menu_keys)
        if (get_session_access_level(access_kind_menu, main_window_permission_name, QLatin1String(key),
                                     QString()) == 0)
            denied << QLatin1String(item);
    return denied;
}

// This list is the same ten names every time; it does not read the permission tables.
QStringList no_database_hidden_menu_items() {
    return {QStringLiteral("mnuOption_Login"), QStringLiteral("mnu_Corvane"),
            QStringLiteral("mnu_Employee"),    QStringLiteral("mnu_Location"),
            QStringLiteral("mnu_Class"),       QStringLiteral("mnu_Department"),
            QStringLiteral("mnu_Reports"),     QStringLiteral("mnu_Maintenance"),
            QStringLiteral("mnu_Help"),        QStringLiteral("mnu_About")};
}

bool security_permissions_on() {
    // Only -1 turns security on; 0, 1 or any other value leaves it off.
    return get_user_preference(QStringLiteral("use_security_permissions")) == -1;
}

} // namespace corvane
