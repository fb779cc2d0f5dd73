/*
 * Describes the main window's menu bar as two constant tables and hands them out read-only. The
 * item table gives each menu entry its name, label, parent name and flags. The command table maps
 * some of those names to the window the command needs, whether the workflow panel is hidden while
 * it is open, how the command is carried out, and an optional second window. The tables are joined
 * only by the name strings, so a renamed item must be renamed in both, and in the handler table of
 * main_menu_handlers.cpp where it appears there. Lookups compare names exactly and return pointers
 * into static storage.
 */
#include "shell/main_menu.h"

#include <array>

namespace corvane {

namespace {

// Short flag names for the item table, where flags are combined with | per entry. A top-level menu
// has an empty parent. A nested submenu is just a sub entry whose parent is another submenu:
// Edit_Department_1 sits in mnu_Department and holds Edit_Department and Edit_Department_Type.
// Separators have an empty name, the label "-" and the submenu they divide as parent. mnu_Event
// uses sub | hidden, so it ends up hidden and disabled as well as a submenu. List_Locations uses
// bare menu_hidden, so it starts hidden but not disabled.
constexpr int sub = menu_submenu;
// Hidden and disabled when the window is created.
constexpr int hidden = menu_hidden | menu_disabled;

// In menu order; a parent comes before its items.
constexpr std::array main_items = std::to_array<menu_entry>({
    {"mnu_Session", "&Session", "", sub},
    {"mnuOption_Login", "&Login", "mnu_Session", 0},
    {"End_Session", "&End Session", "mnu_Session", 0},

    {"mnu_Corvane", "&Corvane", "", sub},
    {"view_corvane", "&View Corvane", "mnu_Corvane", 0},
    {"Set_Public_Holiday", "Set &Public Holiday", "mnu_Corvane", 0},
    {"Where_Is", "&Where is .....", "mnu_Corvane", hidden},

    {"mnu_Department", "&Department", "", sub},
    {"Add_Department", "&Add Department", "mnu_Department", 0},
    {"Edit_Department_1", "&Edit Department", "mnu_Department", sub},
    {"Edit_Department", "&Edit Department", "Edit_Department_1", 0},
    {"Edit_Department_Type", "Edit Department &Type", "Edit_Department_1", 0},
    {"Delete_Department", "&Delete Department", "mnu_Department", 0},
    {"", "-", "mnu_Department", 0},
    {"Department_Location_Relationships", "Department-&Location Relationships", "mnu_Department", sub},
    {"MnuOption_edit_dep_loc_relationships", "&Edit Department-Location Relationships",
     "Department_Location_Relationships", 0},
    {"", "-", "mnu_Department", 0},
    {"Department_Class_Relationships", "Department-&Class Relationships", "mnu_Department", sub},
    {"MnuOptions_edit_dep_class_relationships", "&Edit Department-Class Relationships",
     "Department_Class_Relationships", 0},

    {"mnu_Location", "&Location", "", sub},
    {"Add_Location", "&Add Location", "mnu_Location", 0},
    {"Edit_Location", "&Edit Location", "mnu_Location", 0},
    {"Delete_Location", "&Delete Location", "mnu_Location", 0},
    {"List_Locations", "&List Locations", "mnu_Location", menu_hidden},

    {"mnu_Event", "&E&vent", "", sub | hidden},
    {"Add_Event", "&Add Event", "mnu_Event", 0},
    {"Edit_Event", "&Edit Event", "mnu_Event", 0},
    {"Delete_Event", "&Delete Event", "mnu_Event", 0},

    {"mnu_Employee", "&Employee", "", sub},
    {"mnuOption_AddEmployee", "&Add Employee", "mnu_Employee", 0},
    {"mnuOption_EditEmployee", "&Edit Employee", "mnu_Employee", sub},
    {"mnuOption_EditEmployeesbyDepartment", "&Edit Employees by Department", "mnuOption_EditEmployee", 0},
    {"mnuOption_EditEmployeesAll", "Edi&t Employees (All)", "mnuOption_EditEmployee", 0},
    {"mnuOption_EditEmployeeByName", "Edit Employee by &Name", "mnuOption_EditEmployee", 0},
    {"", "-", "mnuOption_EditEmployee", 0},
    {"mnuOption_EditEmployeeLeave", "Edit Employee &Leave ", "mnuOption_EditEmployee", 0},
    {"mnuOption_DeleteEmployee", "&Delete Employee", "mnu_Employee", 0},
    {"", "-", "mnu_Employee", 0},
    {"mnuOption_EmployeesAvailableOn", "Employees A&vailable On...", "mnu_Employee", 0},
    {"", "-", "mnu_Employee", 0},
    {"mnuOption_TransferEmployee", "&Transfer Employee", "mnu_Employee", 0},
    {"", "-", "mnu_Employee", 0},
    {"mnuOption_EmployeeListing", "Employee &Listing", "mnu_Employee", sub},
    {"Sorted_by_Department_Employee_Name", "Sorted by Department / Employee Name",
     "mnuOption_EmployeeListing", 0},
    {"Sorted_by_Department_Class_Name", "Sorted by Department / Class Name / Employee Name",
     "mnuOption_EmployeeListing", 0},
    {"Emp_List_For_Department", "For particular Department", "mnuOption_EmployeeListing", 0},
    {"mnuOption_EmployeeDetailsReport", "Employee Details &Report", "mnu_Employee", sub},
    {"Employee_Details_All_Employees", "&All Employees ....", "mnuOption_EmployeeDetailsReport", 0},
    {"Employee_Details_For_Department", "For &Department", "mnuOption_EmployeeDetailsReport", 0},

    {"mnu_Class", "&Class", "", sub},
    {"Add_Class", "&Add Class", "mnu_Class", 0},
    {"Edit_Class", "&Edit Class", "mnu_Class", 0},
    {"Delete_Class", "&Delete Class", "mnu_Class", 0},
    {"", "-", "mnu_Class", 0},
    {"List_Class_Details", "&List Class Details", "mnu_Class", 0},

    {"mnu_Reports", "Re&ports", "", sub},
    {"Run_Report", "&Run Report ....", "mnu_Reports", 0},

    {"mnu_Maintenance", "&Maintanence", "", sub},
    {"mnu_AccessPermissions", "&Access Permissions", "mnu_Maintenance", sub},
    {"Operator", "&Opertor", "mnu_AccessPermissions", sub},
    {"Add_Operator", "&Add Operator", "Operator", 0},
    {"Edit_Operator1", "&Edit Operator", "Operator", 0},
    {"Delete_Operator", "&Delete Operator", "Operator", 0},
    {"Role", "&Role", "mnu_AccessPermissions", sub},
    {"Add_Role", "&Add Role", "Role", 0},
    {"Edit_Role_1", "&Edit Role", "Role", sub},
    {"Edit_Role", "&Edit Role", "Edit_Role_1", 0},
    {"Edit_Operator_Permissions", "Edit Operator &Permissions", "Edit_Role_1", 0},
    {"Delete_Role", "&Delete Role", "Role", 0},
    {"Configuration", "&Configuration", "mnu_Maintenance", sub},
    {"mnuOption_ReferenceField", "Reference &Field", "Configuration", sub},
    {"mnuOption_AddReferenceField", "&Add Reference Field", "mnuOption_ReferenceField", 0},
    {"mnuOption_EditReferenceField", "&Edit Reference Field", "mnuOption_ReferenceField", 0},
    {"mnuOption_DeleteReferenceField", "&Delete Reference Field", "mnuOption_ReferenceField", 0},
    {"Configuration_Item_Type", "Configuration Item &Type", "Configuration", sub | hidden},
    {"Add_Configuration_Item_Type", "&Add Configuration Item Type", "Configuration_Item_Type", 0},
    {"Edit_Configuration_Item_Type", "&Edit Configuration Item Type", "Configuration_Item_Type", 0},
    {"Delete_Configuration_Item_Type", "&Delete Configuration Item Type", "Configuration_Item_Type", 0},
    {"Preferences", "&Preferences", "mnu_Maintenance", sub},
    {"set_t5_preferences", "&Set T5 Preferences", "Preferences", hidden},
    {"set_auto_roster_preferences", "S&cheduling Preferences", "Preferences", 0},
    {"set_pivot_time_for_time_and_attendance", "Time && Attendance &Preferences", "Preferences", 0},
    {"Set_Import_Export_Preferences", "Set Import/Export Preferences", "Preferences", hidden},
    {"Security_Preferences", "Se&curity Preferences", "Preferences", 0},
    {"Job_Description_Weightings", "Control Data &Weightings", "Preferences", 0},
    {"mnuOption_EmployeePreferences", "&Employee Preferences", "Preferences", hidden},
    {"mnuOption_Images", "&Images", "Preferences", sub},
    {"mnuOption_ImagesSetEmployeeImage", "Set &Employee Image", "mnuOption_Images", 0},
    {"", "-", "mnu_Maintenance", 0},
    {"mnuOption_Database", "&Database", "mnu_Maintenance", sub},
    {"mnuOption_SetCorvaneDatabaseLocation", "&Set Corvane Database Location", "mnuOption_Database", 0},
    {"mnuOption_DatabaseInformation", "Database &Information", "mnuOption_Database", 0},
    {"Archive_Roster_Bookings", "&Archive Roster Bookings", "mnuOption_Database", 0},
    {"", "-", "mnu_Maintenance", 0},
    {"Import_Export", "&Import / Export", "mnu_Maintenance", sub},
    {"Import_Employee_Details_Option", "Import &Employee Details", "Import_Export", 0},
    {"Export_Employee_Details", "Export Employee Details", "Import_Export", hidden},
    {"mnuOption_ImportEmployeePreferences", "Import Employee &Preferences", "Import_Export", 0},

    {"mnu_Help", "&Help", "", sub},
    {"HTML_help_Option", "&First Steps", "mnu_Help", 0},
    {"Getting_Started_Utility_Option", "&Getting Started Wizard", "mnu_Help", 0},
    {"mnuOption_AllowUseOfEvaluationDatabase", "&Allow use of the Evaluation Database", "mnu_Help",
     menu_checkable},
    {"MnuOption_pictorial_workflow", "&Pictorial Workflow", "mnu_Help", menu_checkable},
    {"", "-", "mnu_Help", 0},
    {"mnuOption_HelpContents", "&Contents", "mnu_Help", 0},
    {"mnuOption_KasoLearningServices", "&Kaso Learning Services", "mnu_Help", 0},
    {"mnuOption_ContactAndProfessionalServices", "Con&tact and Professional Services", "mnu_Help", 0},

    {"mnu_About", "&About", "", sub},
    {"About_Corvane", "&About Corvane", "mnu_About", 0},

    {"mnuOption_HTMLBrowserBack", "<< &Back", "", hidden},
});

using enum command_kind;

// The help pane, the sample-database selector, the employee picture and the report runs are not
// windows of their own: the main window connects their commands itself.
constexpr std::array main_commands = std::to_array<menu_command_entry>({
    {"Set_Public_Holiday", "public_holiday_frm", true, open_window},
    {"Where_Is", "where_is_frm", false, own_handler},
    {"Add_Department", "add_department_frm", true, open_window},
    {"Edit_Department", "edit_department_frm", true, own_handler},
    {"Edit_Department_Type", "edit_department_type_frm", true, own_handler},
    {"Delete_Department", "delete_department_frm", true, open_window},
    {"MnuOption_edit_dep_loc_relationships", "department_location_relationships_frm", true, open_window},
    {"MnuOptions_edit_dep_class_relationships", "department_class_relationships_Frm", true, open_window},
    {"Add_Location", "add_location_frm", true, open_window},
    {"Edit_Location", "edit_location_frm", true, own_handler},
    {"Delete_Location", "delete_location_frm", true, own_handler},
    {"List_Locations", "", false, main_window},
    {"mnuOption_AddEmployee", "add_employee_frm", true, own_handler},
    {"mnuOption_EditEmployeesbyDepartment", "edit_employee_frm", true, own_handler},
    {"mnuOption_EditEmployeesAll", "edit_employee_frm", true, own_handler},
    {"mnuOption_EditEmployeeByName", "edit_employee_frm", true, own_handler, "select_employee_frm"},
    {"mnuOption_EditEmployeeLeave", "employee_leave_frm", true, own_handler, "select_employee_frm"},
    {"mnuOption_DeleteEmployee", "delete_employee_frm", true, open_window},
    {"mnuOption_EmployeesAvailableOn", "employees_available_frm", true, open_window},
    {"mnuOption_TransferEmployee", "transfer_employee_frm", true, own_handler},
    {"Sorted_by_Department_Employee_Name", "", false, main_window},
    {"Sorted_by_Department_Class_Name", "", false, main_window},
    {"Emp_List_For_Department", "", false, main_window},
    {"Employee_Details_All_Employees", "", false, main_window},
    {"Employee_Details_For_Department", "", false, main_window},
    {"Add_Class", "add_class_frm", true, open_window},
    {"Edit_Class", "edit_class_frm", true, own_handler},
    {"Delete_Class", "delete_class_frm", true, open_window},
    {"List_Class_Details", "", false, main_window},
    {"Run_Report", "run_report_frm", true, open_window},
    {"Add_Operator", "add_operator_frm", false, open_window},
    {"Edit_Operator1", "edit_operator_frm", false, own_handler},
    {"Delete_Operator", "delete_operator_frm", false, open_window},
    {"Add_Role", "add_role_frm", false, open_window},
    {"Edit_Role", "edt_role_frm", false, own_handler},
    {"Edit_Operator_Permissions", "edit_permissions_frm", false, own_handler},
    {"Delete_Role", "delete_role_frm", false, open_window},
    {"mnuOption_AddReferenceField", "add_reference_field_frm", true, open_window},
    {"mnuOption_EditReferenceField", "edit_reference_field_frm", false, own_handler},
    {"mnuOption_DeleteReferenceField", "delete_reference_field_frm", true, open_window},
    {"set_t5_preferences", "attache_t5_preference_frm", false, open_window},
    {"set_auto_roster_preferences", "auto_roster_preferences", true, open_window},
    {"set_pivot_time_for_time_and_attendance", "maintenance_time_and_attendance_frm", false, open_window},
    {"Set_Import_Export_Preferences", "import_export_preferences_frm", false, open_window},
    {"Security_Preferences", "security_preferences_frm", false, open_window},
    {"Job_Description_Weightings", "weighting_frm", false, own_handler},
    {"mnuOption_EmployeePreferences", "employee_user_preferences_frm", false, open_window},
    {"mnuOption_ImagesSetEmployeeImage", "configuration_image_choser_frm", false, main_window},
    {"mnuOption_SetCorvaneDatabaseLocation", "database_location_frm", false, open_window},
    {"mnuOption_DatabaseInformation", "database_information_frm", false, open_window},
    {"Archive_Roster_Bookings", "archive_roster_bookings_frm", true, open_window},
    {"Import_Employee_Details_Option", "", true, own_handler},
    {"Export_Employee_Details", "generic_import_frm", false, own_handler},
    {"mnuOption_ImportEmployeePreferences", "", true, own_handler},
    {"HTML_help_Option", "", false, main_window},
    {"Getting_Started_Utility_Option", "getting_started_frm", true, own_handler},
    {"mnuOption_AllowUseOfEvaluationDatabase", "", false, main_window},
    {"mnuOption_HelpContents", "", false, main_window},
    {"mnuOption_KasoLearningServices", "", false, main_window},
    {"mnuOption_ContactAndProfessionalServices", "", false, main_window},
    {"About_Corvane", "about_frm", true, open_window},
});

} // namespace

// Returns the item table in menu order, with each parent before its children, for whoever builds
// the menu bar. The span views a namespace-scope constexpr array, so it stays valid for the whole
// program and can be kept rather than re-fetched.
std::span<const menu_entry> main_menu_items() {
    // The std::array converts implicitly to a span of its fixed compile-time length; nothing is
    // copied or allocated.
    return main_items;
}

// Returns the command table, whose entries name items of the item table. The three employee-edit
// items share edit_employee_frm. Edit Employee by Name and Edit Employee Leave also list
// select_employee_frm as a second window. main_window entries carry an empty window except the
// employee-image item. Items such as Login, End Session and every submenu parent or separator have
// no entry here.
std::span<const menu_command_entry> main_menu_commands() {
    // The span views static storage, so callers may hold it for the program's lifetime.
    return main_commands;
}

// Linear scan in table order; the first entry whose name equals menu_item wins. The shown names
// are all distinct and non-empty, so an empty string finds nothing. For example, "Edit_Role"
// yields the entry with window "edt_role_frm", framed false and kind own_handler.
const menu_command_entry* find_main_menu_command(const QString& menu_item) {
    // Iterating by const reference makes the returned address that of the table element itself,
    // which lives as long as the program.
    for (const menu_command_entry& command : main_commands)
        if (QLatin1String(command.menu_item) == menu_item)
            return &command;
    // Reached for any name without a command entry, for example "mnuOption_Login", a submenu name
    // such as "mnu_Session", or a name differing only in case. Callers must check for null.
    return nullptr;
}

} // namespace corvane
