/*
 * Runs main-menu commands, each looked up by its menu item name, against recording_actions and
 * checks what they do. recording_actions is a main_window_actions that logs every request to the
 * window as one string and answers the pickers from fields the test sets beforehand. Each test
 * compares that call log, what the opened window was handed, and the message boxes the
 * test_environment was told to expect. The database kinds empty and sample give the starting data,
 * and setup SQL trims the sample to reach the case where a command refuses. The panel calls "hide
 * panel" and "show workflow" show whether a command hid the workflow panel and gave it back.
 */
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "data/ztable_class.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "roster/model/employee_window_input.h"
#include "roster/model/ztable_employee_index.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "shell/main_menu_handlers.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_main_menu_handlers_file {
namespace {

// Records what a command asks of the windows; picks answer from a script.
class recording_actions final : public main_window_actions {
public:
    // Holds one entry per request, in order. A pick entry joins caption, table, label field, id
    // field and where with '|', so an empty where clause leaves a trailing '|'.
    QStringList calls;
    // Only dialog_cancelled makes pick and pick_file answer nullopt. Any other value,
    // dialog_neutral included, answers with picked_id or picked_file.
    int pick_answer = dialog_ok;
    // Defaults to 0. Tests set it to a non-zero id so that the record the handler opened can be
    // told apart from no pick at all.
    int picked_id = 0;
    QString picked_file;
    // The record the last record window was opened for; -1 when none was.
    int record_at_open = -1;
    // The employee picker's answer.
    std::optional<int> employee_pick = 1;
    // The department the employee windows were handed when they opened.
    int department_at_open = -1;
    // What the employee window was handed when it opened.
    employee_window_input employee_window_at_open;
    // What the last window opened was handed.
    window_input input_at_open;

    void hide_workflow_panel() override { calls << QStringLiteral("hide panel"); }
    void show_pictorial_workflow() override { calls << QStringLiteral("show workflow"); }
    void close_help_pane() override { calls << QStringLiteral("close help"); }
    std::optional<int> pick_employee_by_name() override {
        calls << QStringLiteral("open select_employee_frm");
        return employee_pick;
    }
    // A pointer std::any_cast gives null when the held type differs. So department_at_open comes
    // from an employee_window_input's department_id or from a plain int, and with any other input
    // it keeps its old value.
    void open_window(const QString& window_name, const window_input& input) override {
        calls << QStringLiteral("open ") + window_name;
        input_at_open = input;
        if (const auto* employee_window = std::any_cast<employee_window_input>(&input)) {
            employee_window_at_open = *employee_window;
            department_at_open = employee_window->department_id;
        } else if (const int* department_id = std::any_cast<int>(&input)) {
            department_at_open = *department_id;
        }
    }
    // Goes through open_window with empty input, so the call log gets "open name" and
    // input_at_open is reset before the id is stored.
    void open_record_window(const QString& window_name, int id) override {
        open_window(window_name, {});
        record_at_open = id;
    }
    std::optional<int> pick(const QString& caption, const QString& table, const QString& label_field,
                            const QString& id_field, const QString& where) override {
        calls << QStringList{QStringLiteral("pick"), caption, table, label_field, id_field, where}.join(u'|');
        if (pick_answer == dialog_cancelled)
            return std::nullopt;
        return picked_id;
    }
    std::optional<QString> pick_file(const QString& caption, const QString& frame_caption,
                                     const QString& button_caption) override {
        calls << QStringList{QStringLiteral("pick file"), caption, frame_caption, button_caption}.join(u'|');
        if (pick_answer == dialog_cancelled)
            return std::nullopt;
        return picked_file;
    }
};

// qFatal ends the whole test run and not just one test, so a misspelled item name can't slip past
// as a mere failure.
void run(const char* item, main_window_actions& window) {
    const menu_handler* handler = find_main_menu_handler(QLatin1String(item));
    if (!handler)
        qFatal("no handler for %s", item);
    handler->run(window);
}

// This question is appended to a refusal message when the command offers the Getting Started form,
// which comes after a blank line.
const QString offer_question =
    QStringLiteral("\r\n\r\nDo you want to go to the Corvane 'Getting Started' form for assistance?");

class test_main_menu_handlers : public QObject {
    Q_OBJECT

private Q_SLOTS:

    // Columns: kind picks the starting database, setup is SQL run first, an empty message means no
    // box is expected, and calls is the expected log. A refused command that hid the panel still
    // ends with "show workflow".
    void guarded_commands_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("calls");
        const QStringList refused{"hide panel", "show workflow"};
        QTest::newRow("delete location, none") << int(database_kind::empty) << ""
                                               << "Delete_Location"
                                               << "There are no Locationss to delete." << refused;
        QTest::newRow("delete location")
            << int(database_kind::sample) << ""
            << "Delete_Location"
            << "" << QStringList{"hide panel", "open delete_location_frm", "show workflow"};
        QTest::newRow("transfer, no department")
            << int(database_kind::empty) << ""
            << "mnuOption_TransferEmployee"
            << "Can't Transfer Employees. There is only one Department." << refused;
        // Deleting every department above id 1 leaves exactly one, which transfer still refuses.
        // The next row keeps two, so the transfer window opens.
        QTest::newRow("transfer, one department")
            << int(database_kind::sample) << "DELETE FROM Department WHERE Department_Id > 1"
            << "mnuOption_TransferEmployee"
            << "Can't Transfer Employees. There is only one Department." << refused;
        QTest::newRow("transfer") << int(database_kind::sample)
                                  << "DELETE FROM Department WHERE Department_Id > 2"
                                  << "mnuOption_TransferEmployee"
                                  << ""
                                  << QStringList{"hide panel", "open transfer_employee_frm", "show workflow"};
        // Weightings never hides the panel. Its checks run in order: a location, then a
        // department-location link, then a department-class link, and each row takes away one of
        // these.
        QTest::newRow("weightings, nothing")
            << int(database_kind::empty) << ""
            << "Job_Description_Weightings"
            << "You need to create at least one 'Location' before setting Control "
               "Data Weightings."
            << QStringList{"show workflow"};
        QTest::newRow("weightings, no department-location link")
            << int(database_kind::sample) << "DELETE FROM Department_Location"
            << "Job_Description_Weightings"
            << "You need to create at least one 'Department/Location Relationship' before setting Control "
               "Data "
               "Weightings."
            << QStringList{"show workflow"};
        QTest::newRow("weightings, no department-class link")
            << int(database_kind::sample) << "DELETE FROM Department_Class"
            << "Job_Description_Weightings"
            << "You need to create at least one 'Department/Class Relationship' before setting Control Data "
               "Weightings."
            << QStringList{"show workflow"};
        QTest::newRow("weightings") << int(database_kind::sample) << ""
                                    << "Job_Description_Weightings"
                                    << "" << QStringList{"open weighting_frm", "show workflow"};
    }
    void guarded_commands() {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(QString, item);
        QFETCH(QString, message);
        QFETCH(QStringList, calls);
        // The kind travels through the data table as an int and is cast back here.
        test_environment env(static_cast<database_kind>(kind));
        if (!setup.isEmpty())
            test::run(setup);
        // Each expected box is answered with mb_no.
        if (!message.isEmpty())
            env.boxes().expect(message, mb_no);
        recording_actions window;
        run(qPrintable(item), window);
        QCOMPARE(window.calls, calls);
        CORVANE_VERIFY_BOXES(env);
    }

    // Without departments the getting-started offer comes, without an icon; Yes opens the wizard.
    void edit_department_offers_the_wizard_when_there_are_none() {
        // The default environment has no departments, so Edit_Department asks the refusal and the
        // offer together in one box.
        test_environment env;
        env.boxes().expect(
            QStringLiteral("There are no Departments created. Please add Departments before continuing.") +
                offer_question,
            mb_yes);
        recording_actions window;
        run("Edit_Department", window);
        // The box has no icon, only Yes/No/Cancel, and the Yes answer leads to getting_started_frm
        // between the panel calls.
        QCOMPARE(env.boxes().shown().first().style, int(mb_yes_no_cancel));
        QCOMPARE(window.calls, (QStringList{"hide panel", "open getting_started_frm", "show workflow"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // answer goes into pick_answer. Edit role and permissions never touch the panel, and a
    // cancelled department type pick never gives it back.
    void pick_then_edit_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        const QString department =
            QStringLiteral("pick|Department|Department|Department_Name|Department_Id|");
        // The role picker leaves out role_id 1.
        const QString role = QStringLiteral("pick|Role|access_role|role_name|role_id|WHERE role_id <> 1");
        QTest::newRow("edit department")
            << "Edit_Department" << int(dialog_ok)
            << QStringList{"hide panel", department, "open edit_department_frm", "show workflow"};
        QTest::newRow("edit department, cancelled") << "Edit_Department" << int(dialog_cancelled)
                                                    << QStringList{"hide panel", department, "show workflow"};
        QTest::newRow("edit location")
            << "Edit_Location" << int(dialog_neutral)
            << QStringList{"hide panel", "pick|Location|Location|Location_Name|Location_Id|",
                           "open edit_location_frm", "show workflow"};
        QTest::newRow("department type")
            << "Edit_Department_Type" << int(dialog_ok)
            << QStringList{"hide panel", department, "open edit_department_type_frm", "show workflow"};
        // A cancelled pick leaves the panel hidden.
        QTest::newRow("department type, cancelled")
            << "Edit_Department_Type" << int(dialog_cancelled) << QStringList{"hide panel", department};
        QTest::newRow("edit role") << "Edit_Role" << int(dialog_ok) << QStringList{role, "open edt_role_frm"};
        QTest::newRow("permissions") << "Edit_Operator_Permissions" << int(dialog_ok)
                                     << QStringList{role, "open edit_permissions_frm"};
        QTest::newRow("permissions, cancelled")
            << "Edit_Operator_Permissions" << int(dialog_cancelled) << QStringList{role};
    }
    void pick_then_edit() {
        QFETCH(QString, item);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        test_environment env(database_kind::sample);
        recording_actions window;
        window.pick_answer = answer;
        // Picking id 2 means a record window opened for the pick shows 2, while one not opened
        // stays at -1.
        window.picked_id = 2;
        run(qPrintable(item), window);
        QCOMPARE(window.calls, calls);
        // The window opens for the picked record.
        QCOMPARE(window.record_at_open, answer == dialog_cancelled ? -1 : 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_operator_loads_the_picked_operator() {
        test_environment env;
        operator_record op;
        op.operator_name = QStringLiteral("Robin");
        op.role_id = 1;
        // The environment already has operator 1, so Robin is inserted as operator 2, the id that
        // is picked below.
        insert_operator(op);
        recording_actions window;
        window.picked_id = 2;
        run("Edit_Operator1", window);
        QCOMPARE(window.calls, (QStringList{"pick|Operator|access_operator|operator_name|operator_id|",
                                            "open edit_operator_frm"}));
        // The operator window is handed the operator_record that was loaded for the picked id, not
        // an id.
        const operator_record edited = window_input_as<operator_record>(window.input_at_open);
        QCOMPARE(edited.operator_id, 2);
        // trimmed() drops any padding around the stored name, so only the name's text is compared.
        QCOMPARE(edited.operator_name.trimmed(), QStringLiteral("Robin"));
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_reference_field_offers_no_system_field() {
        test_environment env;
        recording_actions window;
        window.pick_answer = dialog_cancelled;
        run("mnuOption_EditReferenceField", window);
        // The picker asks only for non-system reference fields. The pick is cancelled, so the log
        // ends there.
        QCOMPARE(window.calls, QStringList{"pick|Reference Field|reference_field|reference_field_label|"
                                           "reference_field_id|WHERE system = 0"});
        CORVANE_VERIFY_BOXES(env);
    }

    // A cancelled pick opens nothing, and does not cancel the next pick.
    void edit_employee_leave_does_not_read_an_old_cancel() {
        test_environment env;
        recording_actions window;
        // First run: the employee picker is cancelled, so no leave window opens, yet the panel is
        // still given back.
        window.employee_pick = std::nullopt;
        run("mnuOption_EditEmployeeLeave", window);
        QCOMPARE(window.calls, (QStringList{"hide panel", "open select_employee_frm", "show workflow"}));
        window.calls.clear();
        // Second run: employee 1 is picked, and the window must open even though the cancel came
        // just before.
        window.employee_pick = 1;
        run("mnuOption_EditEmployeeLeave", window);
        QCOMPARE(window.calls, (QStringList{"hide panel", "open select_employee_frm",
                                            "open employee_leave_frm", "show workflow"}));
        QCOMPARE(window.record_at_open, 1); // the employee picked
        CORVANE_VERIFY_BOXES(env);
    }

    void getting_started_closes_the_help_pane() {
        test_environment env;
        recording_actions window;
        // The help pane is closed before the Getting Started window opens.
        run("Getting_Started_Utility_Option", window);
        QCOMPARE(window.calls,
                 (QStringList{"hide panel", "close help", "open getting_started_frm", "show workflow"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void add_employee_needs_a_department() {
        test_environment env;
        // The default environment has no department, so adding an employee is refused with this
        // box.
        env.boxes().expect(
            QStringLiteral("You need to 'Add' at least one 'Department' before you can add Employees."
                           "\r\n\r\nTo add a Department, select the 'Department'->'Add Department' "
                           "menu option."));
        recording_actions window;
        run("mnuOption_AddEmployee", window);
        QCOMPARE(window.calls, QStringList{"hide panel"}); // the panel stays hidden
        CORVANE_VERIFY_BOXES(env);
    }

    void add_employee_adds_to_the_picked_department() {
        test_environment env(database_kind::sample);
        recording_actions window;
        // The picked department id, 3, must reach the add-employee window as its department.
        window.picked_id = 3;
        run("mnuOption_AddEmployee", window);
        QCOMPARE(window.calls,
                 (QStringList{"hide panel",
                              "pick|Department to Add Employee/s|Department|Department_Name|Department_Id|",
                              "open add_employee_frm", "show workflow"}));
        QCOMPARE(window.department_at_open, 3);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_employees_by_department_refusals_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        // Each row takes away one thing that editing department 1, the picked department, needs.
        // The messages show the order of the checks: departments, then class links, then
        // employees.
        QTest::newRow("no departments")
            << "DELETE FROM Department"
            << "You must create at least one Department before you can edit Employees by "
               "Department.";
        QTest::newRow("no class links")
            << "DELETE FROM Department_Class WHERE Department_Id = 1"
            << "You must first establish 'Department/Class Relationships' for the selected "
               "Department before Editting Employee details.";
        QTest::newRow("no employees") << "DELETE FROM Employee WHERE Department_Id = 1"
                                      << "There are no Employees for this Department";
    }
    void edit_employees_by_department_refusals() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        test_environment env(database_kind::sample);
        test::run(setup);
        env.boxes().expect(message);
        recording_actions window;
        window.picked_id = 1;
        run("mnuOption_EditEmployeesbyDepartment", window);
        QVERIFY(!window.calls.contains(QStringLiteral("open edit_employee_frm")));
        // Whatever is refused, the panel is given back at the end.
        QCOMPARE(window.calls.last(), QStringLiteral("show workflow"));
        CORVANE_VERIFY_BOXES(env);
    }

    // The window opens on the department's first employee by name.
    void edit_employees_by_department_opens_the_first_by_name() {
        test_environment env(database_kind::sample);
        recording_actions window;
        window.picked_id = 1;
        run("mnuOption_EditEmployeesbyDepartment", window);
        QVERIFY(window.calls.contains(QStringLiteral("open edit_employee_frm")));
        QCOMPARE(window.department_at_open, 1);
        const employee_window_input& opened = window.employee_window_at_open;
        QCOMPARE(opened.employee.Employee_Name.trimmed(), QStringLiteral("Aisha Rahman"));
        // The index is ordered by name and ends with a zero id. Department 1 has four employees in
        // the sample, so index[4] is that end.
        QCOMPARE(opened.index[0].employee_Id, 3);
        QCOMPARE(opened.index[3].employee_Id, 2); // Aisha, Margaret, Oliver, Tom, then the empty end
        QCOMPARE(opened.index[4].employee_Id, 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_employees_all_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("no employees") << "DELETE FROM Employee"
                                      << "There are no Employee entries to edit.";
        QTest::newRow("no class links")
            << "DELETE FROM Department_Class"
            << "You must first establish 'Department/Class Relationships' for the "
               "Departments and Classes for your organisation before Editting Employee "
               "details.";
        QTest::newRow("all employees") << ""
                                       << "";
    }
    void edit_employees_all() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        test_environment env(database_kind::sample);
        if (!setup.isEmpty())
            test::run(setup);
        // Operator 1 is made the session operator. The operator-employee test shows that an
        // operator linked to an employee narrows the list, so this one sees all employees.
        set_session_operator(1, QStringLiteral("Administrator"));
        if (!message.isEmpty())
            env.boxes().expect(message);
        recording_actions window;
        run("mnuOption_EditEmployeesAll", window);
        QCOMPARE(window.calls.contains(QStringLiteral("open edit_employee_frm")), message.isEmpty());
        if (message.isEmpty()) {
            // The query's first Employee_Id by name is the employee the window should open on, and
            // it should head the index.
            const int first =
                test::count(QStringLiteral("SELECT Employee_Id FROM Employee ORDER BY Employee_Name"));
            const employee_window_input& opened = window.employee_window_at_open;
            QCOMPARE(opened.index[0].employee_Id, first);
            QCOMPARE(opened.employee.Employee_Id, first);
            // The department handed to the window is the opened employee's own department.
            QCOMPARE(window.department_at_open, opened.employee.Department_Id);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // An operator who is an employee edits the own record only. The operator is the session's by
    // id: a namesake with a lower id who is no employee changes nothing.
    void edit_employees_all_for_an_operator_who_is_an_employee_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("namesake");
        QTest::newRow("own name") << "Grace"
                                  << "";
        QTest::newRow("namesake without an employee") << "Sam"
                                                      << "Sam";
    }
    void edit_employees_all_for_an_operator_who_is_an_employee() {
        QFETCH(QString, name);
        QFETCH(QString, namesake);
        test_environment env(database_kind::sample);
        // A namesake, when one is asked for, is inserted first, so it gets the lower id.
        if (!namesake.isEmpty()) {
            operator_record other;
            other.operator_name = namesake;
            other.role_id = 1;
            insert_operator(other);
        }
        operator_record op;
        op.operator_name = name;
        op.role_id = 1;
        // These two fields link the operator to employee 7.
        op.is_employee = -1;
        op.employee_id = 7;
        insert_operator(op);
        // The environment's operator is id 1. Without a namesake this operator is 2; with one, the
        // namesake is 2 and this operator is 3.
        const int operator_id = namesake.isEmpty() ? 2 : 3;
        // The name is passed in lower case, and the namesake shares it. Only the id leads to the
        // operator linked to employee 7.
        set_session_operator(operator_id, name.toLower());
        recording_actions window;
        run("mnuOption_EditEmployeesAll", window);
        QCOMPARE(window.calls, (QStringList{"hide panel", "open edit_employee_frm", "show workflow"}));
        QCOMPARE(window.employee_window_at_open.employee.Employee_Id, 7);
        // The index holds employee 7 alone, followed by the zero end, and department 2 is employee
        // 7's department.
        QCOMPARE(window.employee_window_at_open.index[0].employee_Id, 7);
        QCOMPARE(window.employee_window_at_open.index[1].employee_Id, 0);
        QCOMPARE(window.department_at_open, 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // The picked employee is shown among every employee.
    void edit_employee_by_name() {
        test_environment env(database_kind::sample);
        recording_actions window;
        // Employee 6 is picked. The window opens on that employee with the department of employee
        // 6, which is 2.
        window.employee_pick = 6;
        run("mnuOption_EditEmployeeByName", window);
        QCOMPARE(window.calls, (QStringList{"hide panel", "open select_employee_frm",
                                            "open edit_employee_frm", "show workflow"}));
        QCOMPARE(window.employee_window_at_open.employee.Employee_Id, 6);
        QCOMPARE(window.department_at_open, 2);
        // The index's upper bound matches the Employee row count, so no department narrows it.
        QCOMPARE(window.employee_window_at_open.index.upper_bound(),
                 test::count_rows(QStringLiteral("Employee")));
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_class() {
        test_environment env(database_kind::sample);
        recording_actions window;
        window.picked_id = 2;
        run("Edit_Class", window);
        QCOMPARE(window.calls, (QStringList{"hide panel", "pick|Class|Class|Class_Name|Class_Id|",
                                            "open edit_class_frm", "show workflow"}));
        QCOMPARE(window_input_as<class_record>(window.input_at_open).Class_Id, 2);
        // With every class gone, the same command refuses with a box and opens no picker.
        test::run(QStringLiteral("DELETE FROM Class"));
        env.boxes().expect(QStringLiteral("You must create at least one Class before you can edit a Class."));
        window.calls.clear();
        run("Edit_Class", window);
        QCOMPARE(window.calls, (QStringList{"hide panel", "show workflow"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // A chosen file goes to the import, which reports on it.
    void a_chosen_file_is_imported() {
        test_environment env;
        recording_actions window;
        // This path names a file that does not exist under the test home, so the import shows its
        // error box with the path.
        window.picked_file = env.home() + QStringLiteral("nowhere.csv");
        env.boxes().expect(QStringLiteral("Error: import_employee_details: ") + window.picked_file +
                           QStringLiteral(": the file is not there."));
        run("Import_Employee_Details_Option", window);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_cancelled_import_imports_nothing_data() {
        QTest::addColumn<QString>("item");
        // The picker entry ends in '|' because the button caption handed to pick_file is empty.
        QTest::addColumn<QString>("picker");
        QTest::newRow("employee details")
            << "Import_Employee_Details_Option"
            << "pick file|Import Employee Details|Import 'Employee' Data from file :|";
        QTest::newRow("employee preferences")
            << "mnuOption_ImportEmployeePreferences"
            << "pick file|Import Employee Preferences|Import 'Employee Preference' Data from file :|";
    }
    void a_cancelled_import_imports_nothing() {
        QFETCH(QString, item);
        QFETCH(QString, picker);
        test_environment env;
        recording_actions window;
        window.pick_answer = dialog_cancelled;
        run(qPrintable(item), window);
        // A cancelled file pick still gives the panel back, and no import box appears.
        QCOMPARE(window.calls, (QStringList{"hide panel", picker, "show workflow"}));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_main_menu_handlers)

} // namespace
} // namespace test_main_menu_handlers_file

#include "test_main_menu_handlers.moc"
