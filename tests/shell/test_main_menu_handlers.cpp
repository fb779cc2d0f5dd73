#include "data/ztable_access_operator.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "shell/main_menu_handlers.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"

#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace {

// Records what a command asks of the windows; picks answer from a script.
class recording_actions final : public main_window_actions {
public:
    QStringList calls;
    int pick_answer = dialog_ok;
    int picked_id = 0;
    // What the employee picker leaves: it does not set the result when an employee is picked.
    std::function<void()> on_select_employee = [] {};

    void hide_workflow_panel() override { calls << QStringLiteral("hide panel"); }
    void show_pictorial_workflow() override { calls << QStringLiteral("show workflow"); }
    void close_help_pane() override { calls << QStringLiteral("close help"); }
    void open_window(const QString& window_name) override {
        calls << QStringLiteral("open ") + window_name;
        if (window_name == QStringLiteral("select_employee_frm"))
            on_select_employee();
    }
    void pick(const QString& caption, const QString& table, const QString& label_field,
              const QString& id_field, const QString& where) override {
        calls << QStringList{QStringLiteral("pick"), caption, table, label_field, id_field, where}.join(u'|');
        g_dialog_result = pick_answer;
        if (pick_answer != dialog_cancelled)
            g_selected_id = picked_id;
    }
    void pick_file(const QString& caption, const QString& frame_caption,
                   const QString& button_caption) override {
        calls << QStringList{QStringLiteral("pick file"), caption, frame_caption, button_caption}.join(u'|');
        g_dialog_result = pick_answer;
    }
};

void run(const char* item, main_window_actions& window) {
    const menu_handler* handler = find_main_menu_handler(QLatin1String(item));
    if (!handler)
        qFatal("no handler for %s", item);
    handler->run(window);
}

const QString offer_question =
    QStringLiteral("\r\n\r\nDo you want to go to the Corvane 'Getting Started' form for assistance?");

} // namespace

class test_main_menu_handlers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { reset_dialog_protocol(); }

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
        QTest::newRow("transfer, one department")
            << int(database_kind::sample) << "DELETE FROM Department WHERE Department_Id > 1"
            << "mnuOption_TransferEmployee"
            << "Can't Transfer Employees. There is only one Department." << refused;
        QTest::newRow("transfer") << int(database_kind::sample)
                                  << "DELETE FROM Department WHERE Department_Id > 2"
                                  << "mnuOption_TransferEmployee"
                                  << ""
                                  << QStringList{"hide panel", "open transfer_employee_frm", "show workflow"};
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
        test_environment env(static_cast<database_kind>(kind));
        if (!setup.isEmpty())
            test::run(setup);
        if (!message.isEmpty())
            env.boxes().expect(message, mb_no);
        recording_actions window;
        run(qPrintable(item), window);
        QCOMPARE(window.calls, calls);
        QCOMPARE(g_dialog_result, dialog_neutral);
        CORVANE_VERIFY_BOXES(env);
    }

    // Without departments the getting-started offer comes, without an icon; Yes opens the wizard.
    void edit_department_offers_the_wizard_when_there_are_none() {
        test_environment env;
        env.boxes().expect(
            QStringLiteral("There are no Departments created. Please add Departments before continuing.") +
                offer_question,
            mb_yes);
        recording_actions window;
        run("Edit_Department", window);
        QCOMPARE(env.boxes().shown().first().style, int(mb_yes_no_cancel));
        QCOMPARE(window.calls, (QStringList{"hide panel", "open getting_started_frm", "show workflow"}));
        CORVANE_VERIFY_BOXES(env);
    }

    void pick_then_edit_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        const QString department =
            QStringLiteral("pick|Department|Department|Department_Name|Department_Id|");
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
        window.picked_id = 2;
        run(qPrintable(item), window);
        QCOMPARE(window.calls, calls);
        QCOMPARE(g_dialog_result, dialog_neutral);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_operator_loads_the_picked_operator() {
        test_environment env;
        operator_record op;
        op.operator_name = QStringLiteral("Robin");
        op.role_id = 1;
        insert_operator(op);
        g_operator = operator_record();
        recording_actions window;
        window.picked_id = 2;
        run("Edit_Operator1", window);
        QCOMPARE(window.calls, (QStringList{"pick|Operator|access_operator|operator_name|operator_id|",
                                            "open edit_operator_frm"}));
        QCOMPARE(g_operator.operator_id, 2);
        QCOMPARE(g_operator.operator_name.trimmed(), QStringLiteral("Robin"));
        QCOMPARE(g_dialog_result, dialog_neutral);
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_reference_field_offers_no_system_field() {
        test_environment env;
        recording_actions window;
        window.pick_answer = dialog_cancelled;
        run("mnuOption_EditReferenceField", window);
        QCOMPARE(window.calls, QStringList{"pick|Reference Field|reference_field|reference_field_label|"
                                           "reference_field_id|WHERE system = 0"});
        CORVANE_VERIFY_BOXES(env);
    }

    // A cancel left over from an earlier dialog does not cancel this pick.
    void edit_employee_leave_does_not_read_an_old_cancel() {
        test_environment env;
        g_dialog_result = dialog_cancelled;
        recording_actions window;
        run("mnuOption_EditEmployeeLeave", window);
        QCOMPARE(window.calls, (QStringList{"hide panel", "open select_employee_frm",
                                            "open employee_leave_frm", "show workflow"}));
        window.calls.clear();
        window.on_select_employee = [] { g_dialog_result = dialog_cancelled; };
        run("mnuOption_EditEmployeeLeave", window);
        QCOMPARE(window.calls, (QStringList{"hide panel", "open select_employee_frm", "show workflow"}));
        QCOMPARE(g_dialog_result, dialog_neutral);
        CORVANE_VERIFY_BOXES(env);
    }

    void getting_started_closes_the_help_pane() {
        test_environment env;
        recording_actions window;
        run("Getting_Started_Utility_Option", window);
        QCOMPARE(window.calls,
                 (QStringList{"hide panel", "close help", "open getting_started_frm", "show workflow"}));
        CORVANE_VERIFY_BOXES(env);
    }

    // A chosen file goes to the import, which reports on it.
    void a_chosen_file_is_imported() {
        test_environment env;
        g_import_file_path = env.home() + QStringLiteral("nowhere.csv");
        env.boxes().expect(QStringLiteral("Error: import_employee_details: ") + g_import_file_path +
                           QStringLiteral(": the file is not there."));
        recording_actions window;
        run("Import_Employee_Details_Option", window);
        QCOMPARE(g_dialog_result, dialog_ok);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_cancelled_import_imports_nothing_data() {
        QTest::addColumn<QString>("item");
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
        QCOMPARE(window.calls, (QStringList{"hide panel", picker, "show workflow"}));
        QCOMPARE(g_dialog_result, dialog_cancelled); // the imports leave the picker's answer
        CORVANE_VERIFY_BOXES(env);
    }
};

QTEST_GUILESS_MAIN(test_main_menu_handlers)
#include "test_main_menu_handlers.moc"
