/*
 * Carries out the menu commands that need more than opening a window. Each function checks that
 * the records it depends on exist, lets the user pick a record through main_window_actions, loads
 * what the target window needs and opens it. Most functions hide the workflow panel first and call
 * show_pictorial_workflow last, so the panel is out of the way while pickers and windows are up.
 * The operator, role and reference-field edits leave the panel alone. The handler table ties each
 * function to its menu item name, and find_main_menu_handler looks one up; the session operator id
 * comes from a global.
 */
#include "shell/main_menu_handlers.h"

#include "data/ztable_access_operator.h"
#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_department_class.h"
#include "data/ztable_department_location.h"
#include "data/ztable_employee.h"
#include "data/ztable_location.h"
#include "data/ztable_reference_field.h"
#include "platform/message_box.h"
#include "roster/model/employee_file_import.h"
#include "roster/model/employee_window_input.h"
#include "roster/model/ztable_employee_index.h"
#include "platform/busy.h"
#include "app/session_operator.h"
#include "shell/master_data_checks.h"

#include <array>

namespace corvane {

namespace {

// The getting-started offer; Yes opens the wizard.
void offer_getting_started(main_window_actions& window, const QString& message, int icon = 0) {
    // icon is ORed into the button flags; the default 0 adds no bits. Only Yes opens the wizard,
    // while No and Cancel both just return.
    if (message_box(getting_started_offer_text(message), mb_yes_no_cancel | icon) == mb_yes)
        window.open_window(QStringLiteral("getting_started_frm"));
}

// The arguments run caption, table, shown column, id column and an extra WHERE clause, as the role
// and reference-field picks show. An empty clause offers every row, and an empty optional means
// nothing was picked.
std::optional<int> pick_department(main_window_actions& window) {
    return window.pick(QStringLiteral("Department"), QStringLiteral("Department"),
                       QStringLiteral("Department_Name"), QStringLiteral("Department_Id"), QString());
}

// The filter is passed as raw SQL text appended to the pick.
std::optional<int> pick_role(main_window_actions& window) {
    // The administrator role is never offered.
    return window.pick(QStringLiteral("Role"), QStringLiteral("access_role"), QStringLiteral("role_name"),
                       QStringLiteral("role_id"), QStringLiteral("WHERE role_id <> 1"));
}

void Edit_Department(main_window_actions& window) {
    window.hide_workflow_panel();
    // Testing <= 0 treats any non-positive count as no departments, which leads to the
    // getting-started offer instead of a picker.
    if (count_departments() <= 0) {
        offer_getting_started(
            window,
            QStringLiteral("There are no Departments created. Please add Departments before continuing."));
    } else {
        if (const std::optional<int> department_id = pick_department(window))
            window.open_record_window(QStringLiteral("edit_department_frm"), *department_id);
    }
    // Runs on both branches, so the panel comes back whether the user was offered the wizard,
    // picked, or cancelled.
    window.show_pictorial_workflow();
}

void Edit_Location(main_window_actions& window) {
    window.hide_workflow_panel();
    // Same shape as Edit_Department: with no locations the getting-started offer replaces the
    // picker.
    if (count_locations() <= 0) {
        offer_getting_started(
            window, QStringLiteral("There are no Locations. Please Add a Location before editting."));
    } else {
        if (const std::optional<int> location_id =
                window.pick(QStringLiteral("Location"), QStringLiteral("Location"),
                            QStringLiteral("Location_Name"), QStringLiteral("Location_Id"), QString()))
            window.open_record_window(QStringLiteral("edit_location_frm"), *location_id);
    }
    window.show_pictorial_workflow();
}

// After a cancelled pick the panel stays hidden until another command brings it back.
void Edit_Department_Type(main_window_actions& window) {
    window.hide_workflow_panel();
    // No count check here; with no departments the picker simply offers nothing.
    if (const std::optional<int> department_id = pick_department(window)) {
        window.open_record_window(QStringLiteral("edit_department_type_frm"), *department_id);
        window.show_pictorial_workflow();
    }
}

void Delete_Location(main_window_actions& window) {
    window.hide_workflow_panel();
    // Only a count of exactly zero gives the message, and it is a plain message box without the
    // getting-started offer.
    if (count_locations() == 0)
        message_box(QStringLiteral("There are no Locationss to delete."));
    else
        window.open_window(QStringLiteral("delete_location_frm"));
    window.show_pictorial_workflow();
}

void mnuOption_TransferEmployee(main_window_actions& window) {
    window.hide_workflow_panel();
    // A transfer needs a source and a target department. A count of 1 (or 0) shows the message,
    // while 2 or more opens the window.
    if (count_departments() < 2)
        message_box(QStringLiteral("Can't Transfer Employees. There is only one Department."));
    else
        window.open_window(QStringLiteral("transfer_employee_frm"));
    window.show_pictorial_workflow();
}

void mnuOption_EditEmployeeLeave(main_window_actions& window) {
    window.hide_workflow_panel();
    // The employee id from the name picker goes straight to the leave window as its record.
    if (const std::optional<int> picked = window.pick_employee_by_name())
        window.open_record_window(QStringLiteral("employee_leave_frm"), *picked);
    window.show_pictorial_workflow();
}

void mnuOption_AddEmployee(main_window_actions& window) {
    window.hide_workflow_panel();
    // Without a department there is nothing to add an employee to, so the picker is skipped.
    if (count_departments() <= 0) {
        // The panel stays hidden until another command brings it back.
        message_box(
            QStringLiteral("You need to 'Add' at least one 'Department' before you can add Employees.\r\n\r\n"
                           "To add a Department, select the 'Department'->'Add Department' menu option."));
        return;
    }
    if (const std::optional<int> department_id =
            window.pick(QStringLiteral("Department to Add Employee/s"), QStringLiteral("Department"),
                        QStringLiteral("Department_Name"), QStringLiteral("Department_Id"), QString())) {
        // The department id is passed as the window's input through open_window, not as a record
        // id through open_record_window.
        window.open_window(QStringLiteral("add_employee_frm"), *department_id);
    }
    window.show_pictorial_workflow();
}

// The employee window on the first employee of the index, offering the department.
employee_window_input first_employee_of_index(employee_index index, int department_id) {
    // Precondition: index must hold at least one employee, because index[0] is read unchecked.
    // Both callers count employees first.
    employee_window_input input;
    input.index = std::move(index);
    // Reads through input.index because the parameter was moved from on the previous line. The
    // employee details are filled in through the output argument.
    get_employee_details_by_id(input.index[0].employee_Id, input.employee);
    input.department_id = department_id;
    return input;
}

void mnuOption_EditEmployeesbyDepartment(main_window_actions& window) {
    window.hide_workflow_panel();
    if (count_departments() <= 0) {
        message_box(QStringLiteral(
            "You must create at least one Department before you can edit Employees by Department."));
        window.show_pictorial_workflow();
        return;
    }
    if (const std::optional<int> picked_department = pick_department(window)) {
        const int department_id = *picked_department;
        // The checks run departments, then class relationships for the picked department, then its
        // employees. Only when all three pass is the index non-empty for first_employee_of_index.
        if (count_department_classes_by_department(department_id) <= 0) {
            message_box(
                QStringLiteral("You must first establish 'Department/Class Relationships' for the selected "
                               "Department before Editting Employee details."));
        } else if (count_employees_by_department(department_id) <= 0) {
            message_box(QStringLiteral("There are no Employees for this Department"));
        } else {
            window.open_window(QStringLiteral("edit_employee_frm"),
                               first_employee_of_index(load_employee_index(department_id), department_id));
        }
    }
    // Also reached after a failed check or a cancelled pick; the early return above restores the
    // panel itself.
    window.show_pictorial_workflow();
}

void mnuOption_EditEmployeesAll(main_window_actions& window) {
    window.hide_workflow_panel();
    // The session's operator by id: operator names need not be unique. With logon security off
    // nobody is logged in, and nobody is an employee.
    operator_record session_operator;
    // With security off the record stays default-constructed and is_employee keeps its default, so
    // the all-employees branch is taken.
    if (g_operator_id != security_off_operator_id)
        get_operator_details_by_id(g_operator_id, session_operator);
    const int department_classes = count_department_classes();
    const int employees = count_employees();
    // Employees are checked before department/class relationships, so an empty database reports
    // missing employees first.
    if (employees <= 0) {
        message_box(QStringLiteral("There are no Employee entries to edit."));
    } else if (department_classes <= 0) {
        message_box(
            QStringLiteral("You must first establish 'Department/Class Relationships' for the Departments "
                           "and Classes for your organisation before Editting Employee details."));
    } else if (session_operator.is_employee != 0) {
        // The operator's own record, alone in the index. The window's department is the
        // employee's, as on every other road into it.
        employee_window_input input;
        get_employee_details_by_id(session_operator.employee_id, input.employee);
        input.department_id = input.employee.Department_Id;
        // The index is built from the operator's department and employee id, so the window opens
        // on that one record.
        input.index = load_employee_index(input.employee.Department_Id, session_operator.employee_id);
        window.open_window(QStringLiteral("edit_employee_frm"), input);
    } else {
        employee_window_input input = first_employee_of_index(load_employee_index(0), 0);
        // first_employee_of_index set the department to the 0 it was given; it is replaced by the
        // first employee's own department.
        input.department_id = input.employee.Department_Id;
        window.open_window(QStringLiteral("edit_employee_frm"), input);
    }
    window.show_pictorial_workflow();
}

void mnuOption_EditEmployeeByName(main_window_actions& window) {
    window.hide_workflow_panel();
    if (const std::optional<int> picked = window.pick_employee_by_name()) {
        const int employee_id = *picked;
        employee_window_input input;
        {
            // The hourglass lives only for this block, so it is gone before the edit window opens.
            const wait_cursor hourglass;
            input = employee_window_input_for(employee_id);
        }
        window.open_window(QStringLiteral("edit_employee_frm"), input);
    }
    window.show_pictorial_workflow();
}

void Edit_Class(main_window_actions& window) {
    window.hide_workflow_panel();
    if (count_classes() <= 0) {
        message_box(QStringLiteral("You must create at least one Class before you can edit a Class."));
        window.show_pictorial_workflow();
        return;
    }
    if (const std::optional<int> class_id =
            window.pick(QStringLiteral("Class"), QStringLiteral("Class"), QStringLiteral("Class_Name"),
                        QStringLiteral("Class_Id"), QString())) {
        class_record edited;
        get_class_details_by_id(*class_id, edited);
        // Written after the fetch so the record handed to the window carries the picked id.
        edited.Class_Id = *class_id;
        window.open_window(QStringLiteral("edit_class_frm"), edited);
    }
    window.show_pictorial_workflow();
}

void Edit_Operator1(main_window_actions& window) {
    // No count check and no panel change. The operator window gets the full record loaded by id.
    if (const std::optional<int> operator_id =
            window.pick(QStringLiteral("Operator"), QStringLiteral("access_operator"),
                        QStringLiteral("operator_name"), QStringLiteral("operator_id"), QString())) {
        operator_record edited;
        get_operator_details_by_id(*operator_id, edited);
        window.open_window(QStringLiteral("edit_operator_frm"), edited);
    }
}

// Shares pick_role with Edit_Operator_Permissions; only the window opened on the role id differs.
void Edit_Role(main_window_actions& window) {
    if (const std::optional<int> role_id = pick_role(window))
        window.open_record_window(QStringLiteral("edt_role_frm"), *role_id);
}

void Edit_Operator_Permissions(main_window_actions& window) {
    if (const std::optional<int> role_id = pick_role(window))
        window.open_record_window(QStringLiteral("edit_permissions_frm"), *role_id);
}

void mnuOption_EditReferenceField(main_window_actions& window) {
    // System fields are never offered.
    if (const std::optional<int> field_id =
            window.pick(QStringLiteral("Reference Field"), QStringLiteral("reference_field"),
                        QStringLiteral("reference_field_label"), QStringLiteral("reference_field_id"),
                        QStringLiteral("WHERE system = 0"))) {
        reference_field_record edited;
        get_reference_field_details_by_id(*field_id, edited);
        window.open_window(QStringLiteral("edit_reference_field_frm"), edited);
    }
}

void Job_Description_Weightings(main_window_actions& window) {
    // Builds the message for the first missing prerequisite, inserting kind at %1.
    const auto missing = [](const char* kind) {
        return QStringLiteral("You need to create at least one '%1' before setting Control Data Weightings.")
            .arg(QLatin1String(kind));
    };
    QString message;
    // Checks run in a fixed order and only the first failure is reported. With locations and
    // classes present but no departments, the message names 'Department' even if relationships are
    // also missing.
    if (count_locations() <= 0)
        message = missing("Location");
    else if (count_classes() <= 0)
        message = missing("Class");
    else if (count_departments() <= 0)
        message = missing("Department");
    else if (count_department_classes() <= 0)
        message = missing("Department/Class Relationship");
    else if (count_department_locations() <= 0)
        message = missing("Department/Location Relationship");
    // An empty message means every count was positive.
    if (message.isEmpty())
        window.open_window(QStringLiteral("weighting_frm"));
    else
        offer_getting_started(window, message);
    window.show_pictorial_workflow();
}

void Getting_Started_Utility_Option(main_window_actions& window) {
    window.hide_workflow_panel();
    // The help pane is closed before the wizard opens.
    window.close_help_pane();
    window.open_window(QStringLiteral("getting_started_frm"));
    window.show_pictorial_workflow();
}

void Import_Employee_Details_Option(main_window_actions& window) {
    window.hide_workflow_panel();
    // The import runs only when a file was chosen; an empty optional skips it and the panel is
    // still restored.
    if (const std::optional<QString> file =
            window.pick_file(QStringLiteral("Import Employee Details"),
                             QStringLiteral("Import 'Employee' Data from file :"), QString()))
        import_employee_details(*file);
    window.show_pictorial_workflow();
}

void mnuOption_ImportEmployeePreferences(main_window_actions& window) {
    window.hide_workflow_panel();
    if (const std::optional<QString> file =
            window.pick_file(QStringLiteral("Import Employee Preferences"),
                             QStringLiteral("Import 'Employee Preference' Data from file :"), QString()))
        import_employee_preferences(*file);
    window.show_pictorial_workflow();
}

// Keys must equal the item names in main_items, and the own_handler names in main_commands,
// exactly and case-sensitively. Each function is named after its key.
constexpr std::array handlers = std::to_array<menu_handler>({
    {"Edit_Department", Edit_Department},
    {"Edit_Location", Edit_Location},
    {"Edit_Department_Type", Edit_Department_Type},
    {"Delete_Location", Delete_Location},
    {"mnuOption_TransferEmployee", mnuOption_TransferEmployee},
    {"mnuOption_AddEmployee", mnuOption_AddEmployee},
    {"mnuOption_EditEmployeesbyDepartment", mnuOption_EditEmployeesbyDepartment},
    {"mnuOption_EditEmployeesAll", mnuOption_EditEmployeesAll},
    {"mnuOption_EditEmployeeByName", mnuOption_EditEmployeeByName},
    {"mnuOption_EditEmployeeLeave", mnuOption_EditEmployeeLeave},
    {"Edit_Class", Edit_Class},
    {"Edit_Operator1", Edit_Operator1},
    {"Edit_Role", Edit_Role},
    {"Edit_Operator_Permissions", Edit_Operator_Permissions},
    {"mnuOption_EditReferenceField", mnuOption_EditReferenceField},
    {"Job_Description_Weightings", Job_Description_Weightings},
    {"Getting_Started_Utility_Option", Getting_Started_Utility_Option},
    {"Import_Employee_Details_Option", Import_Employee_Details_Option},
    {"mnuOption_ImportEmployeePreferences", mnuOption_ImportEmployeePreferences},
});

} // namespace

// The span views static storage and stays valid for the program's lifetime.
std::span<const menu_handler> main_menu_handlers() {
    return handlers;
}

// Linear scan with the first exact match winning. It returns null for items without a handler, so
// callers must check.
const menu_handler* find_main_menu_handler(const QString& menu_item) {
    for (const menu_handler& handler : handlers)
        if (QLatin1String(handler.menu_item) == menu_item)
            return &handler;
    return nullptr;
}

} // namespace corvane
