/*
 * Drives the program's main window inside its container and checks its menus: what each operator
 * sees and may use, the designed captions, that each enabled item has a command that can run, and
 * that items open their registered windows. It also covers the start-up and later logins with the
 * security pass, a failing load, the pictorial workflow switch, the guide panel's layout on
 * resize, Alt accelerators and how the container carries only its shown child's menus. Every test
 * starts the window through start_main_window; a modal window that an item opens is answered by a
 * zero-delay timer queued before the trigger, because the trigger returns only once that window's
 * loop ends. init resets the connection, folders, operator and session lock, and cleanup unloads
 * both windows, unregisters the test windows and flushes deferred deletes.
 */
#include "app/database_session.h"
#include "app/folders.h"
#include "app/password_hash.h"
#include "app/preferences.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "data/ztable_access_role.h"
#include "data/ztable_access_role_facility.h"
#include "interchange/archive_roster_bookings_frm.h"
#include "maintenance/department_details_frm.h"
#include "maintenance/public_holiday_frm.h"
#include "maintenance/relationship_editor_frm.h"
#include "platform/dialog_protocol.h"
#include "platform/message_box.h"
#include "reports/run_report_frm.h"
#include "shell/about_frm.h"
#include "dialogs/generic_select_frm.h"
#include "shell/login_frm.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "shell/main_menu.h"
#include "shell/main_menu_handlers.h"
#include "support/shown_dialog.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QKeySequence>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_main_menus_file {
namespace {

// Delivers posted DeferredDelete events, so windows released with deleteLater are destroyed now
// rather than on a later pass of the event loop.
void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window as the program shows it: loaded with the database session connected, as the
// container's child.
main_corvane_frm& start_main_window(const test_environment& env) {
    g_home_directory = env.home(); // the log goes there
    g_database_connection.connected = true;
    // The container loads and shows the main window as its child; form<main_corvane_frm>() then
    // gives the main window it loaded.
    form<main_container_frm>().show_main_window();
    return form<main_corvane_frm>();
}

// Items a user can reach: every visible item of a visible menu, as "menu/item" paths.
void collect_visible(QMenu* menu, const QString& path, QStringList& found) {
    // Hidden items and separators are skipped, and the submenu of a hidden item is not walked, so
    // nothing under it counts as reachable even when it is visible itself; a path reads like
    // mnu_Maintenance/Configuration/Configuration_Item_Type.
    for (QAction* item : menu->actions()) {
        if (!item->isVisible() || item->isSeparator())
            continue;
        const QString here = path + u'/' + item->objectName();
        found << here;
        if (item->menu())
            collect_visible(item->menu(), here, found);
    }
}

// Top menus are listed by object name alone, then their reachable items with that name as the
// first part of the path; a hidden top menu drops out with everything under it.
QStringList visible_items(main_corvane_frm& main) {
    QStringList found;
    for (QAction* top : main.menuBar()->actions()) {
        if (!top->isVisible())
            continue;
        found << top->objectName();
        if (top->menu())
            collect_visible(top->menu(), top->objectName(), found);
    }
    return found;
}

// Names come in the order of the bar, so a comparison with all_top_menus checks the order too.
QStringList enabled_top_menus(main_corvane_frm& main) {
    QStringList names;
    for (QAction* top : main.menuBar()->actions())
        if (top->isVisible() && top->isEnabled())
            names << top->objectName();
    return names;
}

// Joins access_facility to access_menu on menu_id to find the facility of the menu with that name;
// the integer that test::count gives for this query is used as the facility id.
int facility_of_menu(const QString& menu_name) {
    return test::count(QStringLiteral("SELECT af.facility_id FROM access_facility af, access_menu am"
                                      " WHERE af.menu_id = am.menu_id AND am.menu_name = :name"),
                       {{QStringLiteral(":name"), menu_name}});
}

// Operator "Clerk" (password "pw") whose role is denied the given menu keys.
void add_clerk(const QStringList& denied_keys) {
    // Role 2 is given every facility first, then the facility of each denied key gets access level
    // 0, so only those keys are shut.
    const role_record role{2, QStringLiteral("Clerks")};
    insert_role(role);
    grant_all_facilities_to_role(role);
    for (const QString& key : denied_keys)
        update_role_facility_access_level({2, facility_of_menu(key), 0});
    // The operator belongs to role 2; this name and password are what the login answers type.
    operator_record op;
    op.operator_name = QStringLiteral("Clerk");
    op.password = QStringLiteral("pw");
    op.role_id = 2;
    insert_operator(op);
}

// Answers the next login window: a name and password, or Cancel when the name is empty.
void answer_login(const QString& name, const QString& password = QString()) {
    // Runs after the caller has opened the login modally, and QTRY_VERIFY waits until the dialog
    // is shown. The name and password are captured by value because the helper has returned by
    // then.
    QTimer::singleShot(0, [name, password] {
        QTRY_VERIFY(test::shown_dialog<login_frm>() != nullptr);
        login_frm& login = *test::shown_dialog<login_frm>();
        // An empty name presses Command2, the login's Cancel.
        if (name.isEmpty()) {
            QTest::mouseClick(login.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
            return;
        }
        login.findChild<QLineEdit*>(QStringLiteral("username_text"))->setText(name);
        login.findChild<QLineEdit*>(QStringLiteral("password_text"))->setText(password);
        QTest::mouseClick(login.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
}

// Every top menu in bar order; the expectations remove names from a copy of it.
const QStringList all_top_menus = {"mnu_Session",  "mnu_Corvane", "mnu_Department", "mnu_Location",
                                   "mnu_Employee", "mnu_Class",   "mnu_Reports",    "mnu_Maintenance",
                                   "mnu_Help",     "mnu_About"};

class test_main_menus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The minimum hash cost keeps the many logins of these tests cheap; the interactive cost is
    // put back after the last test.
    void initTestCase() { set_password_hash_cost(password_hash_cost::minimum); }
    void cleanupTestCase() { set_password_hash_cost(password_hash_cost::interactive); }
    // Each test begins with a default connection record, fresh folder globals, no operator and an
    // unlocked session, whatever the previous test left.
    void init() {
        g_database_connection = database_connection_record();
        set_folder_globals();
        clear_session_operator();
        unlock_session();
    }
    void cleanup() {
        unload_form<main_corvane_frm>();
        unload_form<main_container_frm>();
        // The windows the tests register capture their locals by reference, so they are
        // unregistered once each test ends and no later test's menu can reach them.
        for (const char* window : {"add_department_frm", "roster_frm", "getting_started_frm", "edt_role_frm"})
            unregister_window(QLatin1String(window));
        flush_unloads();
    }

    void security_off_offers_every_menu_to_the_administrator() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        // With security off, no login is asked for and the operator is the Administrator, with
        // every top menu enabled.
        QVERIFY(!test::shown_dialog<login_frm>());
        QCOMPARE(g_operator_name, QStringLiteral("Administrator"));
        QCOMPARE(enabled_top_menus(main), all_top_menus);
        const QStringList items = visible_items(main);
        // These items exist but are out of sight; each is checked by its full path.
        for (const char* hidden :
             {"mnu_Event", "mnuOption_HTMLBrowserBack", "mnu_Corvane/Where_Is", "mnu_Location/List_Locations",
              "mnu_Maintenance/Configuration/Configuration_Item_Type",
              "mnu_Maintenance/Import_Export/Export_Employee_Details"})
            QVERIFY2(!items.contains(QLatin1String(hidden)), hidden);
        // Out of sight, but enabled with its command.
        QVERIFY(main.menu_item(QStringLiteral("List_Locations"))->isEnabled());
        // Being out of sight does not take List_Locations' command away.
        QVERIFY(main.has_command(QStringLiteral("List_Locations")));
        QVERIFY(items.contains(
            QStringLiteral("mnu_Maintenance/mnu_AccessPermissions/Role/Edit_Role_1/Edit_Role")));
        // A completed load leaves the 1500 ms timer running and the loading flag cleared; the
        // load-error test shows a failed load leaving both the other way.
        QVERIFY(main.Timer->isActive());
        QCOMPARE(main.Timer->interval(), 1500);
        QVERIFY(!main.main_form_loading());
        CORVANE_VERIFY_BOXES(env);
    }

    // Captions are compared character for character, trailing blank included; "&&" stands for a
    // shown ampersand and a single "&" marks the underlined letter.
    void captions_are_the_designed_ones_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("event") << "mnu_Event"
                               << "&E&vent";
        QTest::newRow("maintenance") << "mnu_Maintenance"
                                     << "&Maintanence";
        QTest::newRow("operator") << "Operator"
                                  << "&Opertor";
        QTest::newRow("trailing blank") << "mnuOption_EditEmployeeLeave"
                                        << "Edit Employee &Leave ";
        QTest::newRow("ampersand") << "set_pivot_time_for_time_and_attendance"
                                   << "Time && Attendance &Preferences";
        QTest::newRow("back") << "mnuOption_HTMLBrowserBack"
                              << "<< &Back";
        QTest::newRow("public holiday") << "Set_Public_Holiday"
                                        << "Set &Public Holiday";
    }
    void captions_are_the_designed_ones() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        QVERIFY(main.menu_item(item));
        QCOMPARE(main.menu_item(item)->text(), caption);
        CORVANE_VERIFY_BOXES(env);
    }

    // A command is offered only when it can run: its window exists and its steps are built.
    void every_enabled_item_has_a_command() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        QStringList enabled_without_command;
        // Submenu headers, separators and unnamed actions carry no command and are passed over.
        for (QAction* item : main.findChildren<QAction*>()) {
            if (item->menu() || item->isSeparator() || item->objectName().isEmpty())
                continue;
            // Gathered rather than failed one at a time, so a single run names every enabled item
            // that lacks a command.
            if (item->isEnabled() && !main.has_command(item->objectName()))
                enabled_without_command << item->objectName();
            // For an item in the command table, has_command must hold exactly when its window and
            // its also_needs window are registered, an empty name counting as present, and when an
            // own_handler command also has a handler.
            if (const menu_command_entry* command = find_main_menu_command(item->objectName())) {
                const auto present = [](const char* window) {
                    return QLatin1String(window).isEmpty() || is_window_registered(QLatin1String(window));
                };
                const bool expected = present(command->window) && present(command->also_needs) &&
                                      (command->kind != command_kind::own_handler ||
                                       find_main_menu_handler(item->objectName()));
                QCOMPARE(main.has_command(item->objectName()), expected);
            }
        }
        QVERIFY2(enabled_without_command.isEmpty(), qPrintable(enabled_without_command.join(u' ')));
        for (const char* offered : {"Set_Public_Holiday", "About_Corvane", "view_corvane", "mnuOption_Login",
                                    "End_Session", "MnuOption_pictorial_workflow"})
            QVERIFY2(main.menu_item(QLatin1String(offered))->isEnabled(), offered);
        // The organisation windows register themselves with the main window.
        for (const char* organisation :
             {"Add_Department", "Delete_Location", "MnuOption_edit_dep_loc_relationships",
              "set_auto_roster_preferences", "Job_Description_Weightings"})
            QVERIFY2(main.menu_item(QLatin1String(organisation))->isEnabled(), organisation);
        // The imports need nothing beyond the file picker every build has.
        QVERIFY(main.menu_item(QStringLiteral("Import_Employee_Details_Option"))->isEnabled());
        CORVANE_VERIFY_BOXES(env);
    }

    // A framed command hides the guide panel while its window is open and restores it afterwards.
    void a_registered_window_is_opened_by_its_item() {
        // The registered factory stands in for the department window: it counts the opens and
        // records whether the guide panel was hidden while it ran.
        test_environment env;
        int opened = 0;
        bool panel_hidden_meanwhile = false;
        register_window(QStringLiteral("add_department_frm"), [&] {
            ++opened;
            panel_hidden_meanwhile = form<main_corvane_frm>().easy_guide_picture_box->isHidden();
        });
        main_corvane_frm& main = start_main_window(env);
        QAction* item = main.menu_item(QStringLiteral("Add_Department"));
        QVERIFY(item->isEnabled());
        QVERIFY(!main.easy_guide_picture_box->isHidden());
        // The trigger opens the window before returning, so afterwards the count is 1 and the
        // panel is shown again.
        item->trigger();
        QCOMPARE(opened, 1);
        QVERIFY(panel_hidden_meanwhile);
        QVERIFY(!main.easy_guide_picture_box->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    // A command with its own steps runs them through the real pick list.
    void a_pick_command_picks_through_the_select_dialog() {
        test_environment env;
        // Role 2 is the only role the pick list offers, and the role window receives the id that
        // was picked.
        insert_role({2, QStringLiteral("Clerks")});
        int role_window_id = 0;
        register_record_window(QStringLiteral("edt_role_frm"),
                               [&role_window_id](int role_id) { role_window_id = role_id; });
        main_corvane_frm& main = start_main_window(env);
        QAction* item = main.menu_item(QStringLiteral("Edit_Role"));
        QVERIFY(item->isEnabled());
        QStringList offered;
        // Queued before the trigger so it runs inside the pick dialog's loop: it records the roles
        // offered, then Command1 confirms the choice.
        QTimer::singleShot(0, [&offered] {
            QTRY_VERIFY(test::shown_dialog<generic_select_frm>() != nullptr);
            generic_select_frm& select = *test::shown_dialog<generic_select_frm>();
            for (int i = 0; i < select.Combo1->count(); ++i)
                offered << select.Combo1->itemText(i);
            QTest::mouseClick(select.Command1, Qt::LeftButton);
        });
        item->trigger();
        QCOMPARE(offered, QStringList{QStringLiteral("Clerks")}); // never the administrator role
        QCOMPARE(role_window_id, 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // A department picked for one command leaves nothing behind that changes how the next window
    // opens: the department/location relationships opened from their menu item afterwards list by
    // department, as they always do from there.
    void an_earlier_pick_does_not_change_how_the_next_window_opens() {
        test_environment env;
        test::run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code) "
                                 "VALUES (1, 'Kitchen', 'K')"));
        test::run(
            QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre) "
                           "VALUES (1, 'Harbour', 'H', '')"));
        main_corvane_frm& main = start_main_window(env);
        QString edited;
        // The inner timer is queued from inside the pick dialog's loop, so it runs once OK there
        // has opened the department window; that window's name field is read and the window
        // rejected.
        QTimer::singleShot(0, [&edited] {
            QTRY_VERIFY(test::shown_dialog<generic_select_frm>() != nullptr);
            QTimer::singleShot(0, [&edited] {
                QTRY_VERIFY(test::shown_dialog<edit_department_frm>() != nullptr);
                edit_department_frm& edit = *test::shown_dialog<edit_department_frm>();
                edited = edit.findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
                edit.done(QDialog::Rejected);
            });
            QTest::mouseClick(test::shown_dialog<generic_select_frm>()->Command1, Qt::LeftButton);
        });
        main.menu_item(QStringLiteral("Edit_Department"))->trigger();
        QCOMPARE(edited, QStringLiteral("Kitchen"));
        QString view;
        // The relationships window reports the view its Combo1 opens with, then is rejected.
        QTimer::singleShot(0, [&view] {
            QTRY_VERIFY(test::shown_dialog<department_location_relationships_frm>() != nullptr);
            department_location_relationships_frm& window =
                *test::shown_dialog<department_location_relationships_frm>();
            view = window.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText();
            window.done(QDialog::Rejected);
        });
        main.menu_item(QStringLiteral("MnuOption_edit_dep_loc_relationships"))->trigger();
        QCOMPARE(view, QStringLiteral("Department"));
        CORVANE_VERIFY_BOXES(env);
    }

    void menu_commands_open_their_windows() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        QStringList seen;
        // Each window is answered by a timer queued just before its item: About by Return, the
        // holidays by Command1, the report window by Command2.
        QTimer::singleShot(0, [&seen] {
            QTRY_VERIFY(test::shown_dialog<about_frm>() != nullptr);
            seen << test::shown_dialog<about_frm>()->windowTitle();
            QTest::keyClick(test::shown_dialog<about_frm>(), Qt::Key_Return);
        });
        main.menu_item(QStringLiteral("About_Corvane"))->trigger();
        QTimer::singleShot(0, [&seen] {
            QTRY_VERIFY(test::shown_dialog<public_holiday_frm>() != nullptr);
            seen << test::shown_dialog<public_holiday_frm>()->windowTitle();
            QTest::mouseClick(
                test::shown_dialog<public_holiday_frm>()->findChild<QPushButton*>(QStringLiteral("Command1")),
                Qt::LeftButton);
        });
        main.menu_item(QStringLiteral("Set_Public_Holiday"))->trigger();
        QTimer::singleShot(0, [&seen] {
            QTRY_VERIFY(test::shown_dialog<run_report_frm>() != nullptr);
            seen << test::shown_dialog<run_report_frm>()->windowTitle();
            QTest::mouseClick(
                test::shown_dialog<run_report_frm>()->findChild<QPushButton*>(QStringLiteral("Command2")),
                Qt::LeftButton);
        });
        main.menu_item(QStringLiteral("Run_Report"))->trigger();
        // The titles come in trigger order, and each window has closed before the next item runs.
        QCOMPARE(seen, (QStringList{"About Corvane", "Public Holidays", "Run Report"}));
        QVERIFY(!test::shown_dialog<about_frm>());
        QVERIFY(!test::shown_dialog<public_holiday_frm>());
        QVERIFY(!test::shown_dialog<run_report_frm>());
        // After the three windows have closed, the guide panel is shown.
        QVERIFY(!main.easy_guide_picture_box->isHidden());
        CORVANE_VERIFY_BOXES(env);
    }

    // The archive item opens its window; the two interchange preference windows are registered but
    // their items stay out of sight and disabled, as the menu table marks them.
    void interchange_items() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        // These two stay hidden and disabled although their windows are registered.
        for (const char* item : {"set_t5_preferences", "Set_Import_Export_Preferences"}) {
            QVERIFY2(!main.menu_item(QLatin1String(item))->isVisible(), item);
            QVERIFY2(!main.menu_item(QLatin1String(item))->isEnabled(), item);
        }
        QVERIFY(is_window_registered(QStringLiteral("attache_t5_preference_frm")));
        QVERIFY(is_window_registered(QStringLiteral("import_export_preferences_frm")));
        QAction* archive = main.menu_item(QStringLiteral("Archive_Roster_Bookings"));
        QVERIFY(archive->isEnabled());
        QString seen;
        // Command4 closes the archive window once its title has been read.
        QTimer::singleShot(0, [&seen] {
            QTRY_VERIFY(test::shown_dialog<archive_roster_bookings_frm>() != nullptr);
            seen = test::shown_dialog<archive_roster_bookings_frm>()->windowTitle();
            QTest::mouseClick(test::shown_dialog<archive_roster_bookings_frm>()->findChild<QPushButton*>(
                                  QStringLiteral("Command4")),
                              Qt::LeftButton);
        });
        archive->trigger();
        QCOMPARE(seen, QStringLiteral("Archive Roster Bookings"));
        QVERIFY(!test::shown_dialog<archive_roster_bookings_frm>());
        CORVANE_VERIFY_BOXES(env);
    }

    // A cancelled start-up login leaves nobody logged in: every menu but Session stays shut until
    // a login succeeds, and the permission pass then follows the operator's role.
    void a_cancelled_start_up_login_locks_the_session_until_a_login() {
        test_environment env;
        // A preference of -1 turns security on, so the start-up load asks for a login.
        update_user_preference(QStringLiteral("use_security_permissions"), -1);
        // The clerk's role is denied the Help menu and Edit Employee.
        add_clerk({QStringLiteral("mnu_Help"), QStringLiteral("mnuOption_EditEmployee")});
        // Primed before the load: the start-up login is cancelled.
        answer_login(QString());
        main_corvane_frm& main = start_main_window(env);
        QVERIFY(g_operator_name.isEmpty());
        QVERIFY(is_session_locked());
        // Only Session is enabled, and within it Login and End Session.
        QCOMPARE(enabled_top_menus(main), QStringList{"mnu_Session"});
        QVERIFY(main.mnuOption_Login->isEnabled());
        QVERIFY(main.End_Session->isEnabled());
        // Nothing is hidden by the lock, only shut.
        QVERIFY(main.menu_item(QStringLiteral("mnu_Help"))->isVisible());
        // Whatever reaches a command while the session is locked, it does nothing.
        main.menu_item(QStringLiteral("view_corvane"))->trigger();
        main.MnuOption_pictorial_workflow->trigger();
        QVERIFY(main.MnuOption_pictorial_workflow->isChecked());
        QCOMPARE(get_user_preference(QStringLiteral("show_easy_guide_picture")), -1);

        // The typed "clerk" and "PW" differ in case from the stored "Clerk" and "pw" yet log in,
        // and the operator name keeps the typed form.
        answer_login(QStringLiteral("clerk"), QStringLiteral("PW"));
        main.mnuOption_Login->trigger();
        QCOMPARE(g_operator_name, QStringLiteral("clerk"));
        QVERIFY(!is_session_locked());
        // The denied Help menu is disabled and hidden; of the Employee items only Edit Employee is
        // gone.
        QStringList expected_menus = all_top_menus;
        expected_menus.removeOne(QStringLiteral("mnu_Help"));
        QCOMPARE(enabled_top_menus(main), expected_menus);
        QAction* help = main.menu_item(QStringLiteral("mnu_Help"));
        QVERIFY(!help->isVisible() && !help->isEnabled());
        const QStringList items = visible_items(main);
        QVERIFY(!items.contains(QStringLiteral("mnu_Employee/mnuOption_EditEmployee")));
        QVERIFY(items.contains(QStringLiteral("mnu_Employee/mnuOption_AddEmployee")));
        QVERIFY(items.contains(QStringLiteral("mnu_Employee/mnuOption_DeleteEmployee")));

        // A later login with more rights brings nothing back.
        answer_login(QStringLiteral("Administrator"));
        // The Administrator logs in with no password, yet the items the clerk's pass hid stay
        // hidden.
        main.mnuOption_Login->trigger();
        QCOMPARE(g_operator_name, QStringLiteral("Administrator"));
        QVERIFY(!main.menu_item(QStringLiteral("mnu_Help"))->isVisible());
        QVERIFY(!visible_items(main).contains(QStringLiteral("mnu_Employee/mnuOption_EditEmployee")));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_start_up_login_applies_the_operators_rights() {
        test_environment env;
        update_user_preference(QStringLiteral("use_security_permissions"), -1);
        // A start-up login with the clerk's rights: the denied Reports menu is disabled and
        // hidden, every other top menu enabled.
        add_clerk({QStringLiteral("mnu_Reports")});
        answer_login(QStringLiteral(" Clerk "), QStringLiteral("pw"));
        main_corvane_frm& main = start_main_window(env);
        // The blanks around the typed name are dropped: the operator is "Clerk".
        QCOMPARE(g_operator_name, QStringLiteral("Clerk"));
        QStringList expected_menus = all_top_menus;
        expected_menus.removeOne(QStringLiteral("mnu_Reports"));
        QCOMPARE(enabled_top_menus(main), expected_menus);
        QVERIFY(!main.menu_item(QStringLiteral("mnu_Reports"))->isVisible());
        // A cancelled Session > Login keeps the operator and changes nothing.
        answer_login(QString());
        // A cancelled Login from the Session menu keeps the clerk and leaves the menus as they
        // were.
        main.mnuOption_Login->trigger();
        QCOMPARE(g_operator_name, QStringLiteral("Clerk"));
        QVERIFY(!test::shown_dialog<login_frm>());
        QCOMPARE(enabled_top_menus(main), expected_menus);
        CORVANE_VERIFY_BOXES(env);
    }

    // A failure during the load ends it where it is: logged, no version check, the check box dead.
    void a_load_error_stops_the_load_and_is_logged() {
        test_environment env;
        update_user_preference(QStringLiteral("use_security_permissions"), -1);
        // Without access_facility the permission pass fails part way through the load.
        test::run(QStringLiteral("DROP TABLE access_facility"));
        answer_login(QStringLiteral("Administrator"));
        main_corvane_frm& main = start_main_window(env);
        QCOMPARE(g_operator_name, QStringLiteral("Administrator"));
        // The load stops where it failed: the loading flag stays set and the timer never starts.
        QVERIFY(main.main_form_loading());
        QVERIFY(!main.Timer->isActive());
        QFile log(env.home() + QStringLiteral("corvanelog/corvane.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString lines = QString::fromUtf8(log.readAll());
        QVERIFY(lines.contains(QStringLiteral("main_corvane_frm\tExiting Corvane Unsuccessfully.")));
        QVERIFY(!lines.contains(QStringLiteral("Successfully setup security permissions.")));
        const bool panel_shown = !main.easy_guide_picture_box->isHidden();
        // Check2 no longer acts after the failure: a click leaves the panel as it was.
        main.Check2->click();
        QCOMPARE(!main.easy_guide_picture_box->isHidden(), panel_shown);
        CORVANE_VERIFY_BOXES(env);
    }

    void view_corvane_offers_help_while_master_data_is_missing() {
        test_environment env; // the shipped database: no locations yet
        int wizard_shown = 0;
        register_window(QStringLiteral("getting_started_frm"), [&wizard_shown] { ++wizard_shown; });
        main_corvane_frm& main = start_main_window(env);
        // The first box is answered No; its style is yes/no/cancel with the question icon, and no
        // wizard opens.
        env.boxes().expect(
            QStringLiteral("You need to create at least one 'Location' before creating/viewing "
                           "Corvane.\r\n\r\nDo you want to go to the Corvane 'Getting Started' form "
                           "for assistance?"),
            mb_no);
        main.menu_item(QStringLiteral("view_corvane"))->trigger();
        QCOMPARE(env.boxes().shown().first().style, mb_yes_no_cancel | mb_question);
        QCOMPARE(wizard_shown, 0);
        QVERIFY(!main.easy_guide_picture_box->isHidden());
        // The second expectation gives only part of the message; Yes opens the getting-started
        // window once.
        env.boxes().expect(QStringLiteral("at least one 'Location'"), mb_yes);
        main.menu_item(QStringLiteral("view_corvane"))->trigger();
        QCOMPARE(wizard_shown, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void view_corvane_opens_the_week_editor_when_master_data_exists() {
        // The sample database has the master data, so view_corvane opens the week editor instead
        // of asking; the help browser and the guide panel are hidden for it.
        test_environment env(database_kind::sample);
        int editor_shown = 0;
        register_window(QStringLiteral("roster_frm"), [&editor_shown] { ++editor_shown; });
        main_corvane_frm& main = start_main_window(env);
        main.menu_item(QStringLiteral("view_corvane"))->trigger();
        QCOMPARE(editor_shown, 1);
        QVERIFY(main.html_help_browser_picture->isHidden());
        QVERIFY(main.easy_guide_picture_box->isHidden()); // the editor brings it back when it closes
        QFile log(env.home() + QStringLiteral("corvanelog/corvane.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("MainCorvaneFrm-ViewCorvane\tShowing RosterFrm.")));
        CORVANE_VERIFY_BOXES(env);
    }

    // The menu item, the check box, the panel and the preference change together.
    void the_pictorial_workflow_is_switched_by_menu_or_check_box() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        // The four things that move together: the menu item's check, Check2, whether the panel is
        // shown, and whether the preference holds -1.
        const auto state = [&main] {
            return QList<bool>{main.MnuOption_pictorial_workflow->isChecked(), main.Check2->isChecked(),
                               !main.easy_guide_picture_box->isHidden(),
                               get_user_preference(QStringLiteral("show_easy_guide_picture")) == -1};
        };
        // A default environment starts with all four on.
        QCOMPARE(state(), (QList<bool>{true, true, true, true}));
        // The menu item turns all four off at once; Check2 then switches them back on and off
        // again.
        main.MnuOption_pictorial_workflow->trigger();
        QCOMPARE(state(), (QList<bool>{false, false, false, false}));
        main.Check2->click();
        QCOMPARE(state(), (QList<bool>{true, true, true, true}));
        main.Check2->click();
        QCOMPARE(state(), (QList<bool>{false, false, false, false}));
        // A command's end shows the panel as the check mark says: off.
        show_pictorial_workflow();
        QCOMPARE(state(), (QList<bool>{false, false, false, false}));
        // The menu item still turns them all back on after show_pictorial_workflow.
        main.MnuOption_pictorial_workflow->trigger();
        QCOMPARE(state(), (QList<bool>{true, true, true, true}));
        CORVANE_VERIFY_BOXES(env);
    }

    void the_pictorial_workflow_preference_off_starts_with_the_panel_hidden() {
        test_environment env(database_kind::sample);
        // A stored 0 starts with the menu item, the check box and the panel all off.
        update_user_preference(QStringLiteral("show_easy_guide_picture"), 0);
        main_corvane_frm& main = start_main_window(env);
        QVERIFY(!main.MnuOption_pictorial_workflow->isChecked());
        QVERIFY(!main.Check2->isChecked());
        QVERIFY(main.easy_guide_picture_box->isHidden());
        QVERIFY(!main.easy_guide_picture->isHidden()); // the check box stays to switch it on again
        CORVANE_VERIFY_BOXES(env);
    }

    // The guide panel stays whole: centred in a wider window; a window narrower or shorter than
    // the panel (below the help pane, when that is open) scrolls over it.
    void resizing_keeps_the_guide_panel_centred_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("help_pane");
        QTest::newRow("wider than the panel") << QSize(1400, 800) << false;
        QTest::newRow("wider still") << QSize(1800, 800) << false;
        QTest::newRow("narrower than the panel") << QSize(900, 800) << false;
        QTest::newRow("shorter than the panel") << QSize(1400, 600) << false;
        QTest::newRow("1280 x 800 under the help pane") << QSize(1280, 800) << true;
    }
    void resizing_keeps_the_guide_panel_centred() {
        QFETCH(QSize, size);
        QFETCH(bool, help_pane);
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        main_container_frm& container = form<main_container_frm>();
        // The first-steps page opens the help pane on an empty database: each row chooses.
        main.html_help_browser_picture->setVisible(help_pane);
        container.show();
        // The container is resized, not the main window, since the main window sits inside it as
        // its child.
        container.resize(size);
        auto* area = main.findChild<QScrollArea*>(QStringLiteral("main_corvane_frm_scroller"));
        QVERIFY(area);
        // The strip under the panel is as wide as the viewport or the panel, whichever is wider;
        // QTRY waits for the layout to settle after the resize.
        QTRY_COMPARE(main.easy_guide_picture->width(),
                     std::max(area->viewport()->width(), main.easy_guide_picture_box->width()));
        // No strip makes the window taller than the screen.
        QVERIFY(container.minimumSizeHint().height() < container.screen()->geometry().height());
        const QRect box = main.easy_guide_picture_box->geometry();
        // Centred by integer halves: a 1400-wide strip and a 1000-wide panel would give a left
        // edge of 700 - 500 = 200.
        QCOMPARE(box.left(), main.easy_guide_picture->width() / 2 - box.width() / 2);
        // The whole panel lies within its strip, and the window scrolls where it is smaller.
        QVERIFY(QRect(QPoint(0, 0), main.easy_guide_picture->size()).contains(box));
        const QWidget* client = area->widget();
        // The scroll area shows and hides its bars on a queued event after its range changed.
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), client->width() > area->viewport()->width());
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), client->height() > area->viewport()->height());
        // A window narrower than the panel needs the horizontal bar; the help pane, or a height
        // short of the panel's bottom, needs the vertical one.
        if (size.width() < box.width())
            QVERIFY(area->horizontalScrollBar()->isVisible());
        if (help_pane || size.height() < box.bottom())
            QVERIFY(area->verticalScrollBar()->isVisible());
        // A window that holds the panel shows no bar at all.
        if (!help_pane && size.width() > box.width() && area->maximumViewportSize().height() > box.bottom()) {
            QVERIFY(!area->horizontalScrollBar()->isVisible());
            QVERIFY(!area->verticalScrollBar()->isVisible());
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // Alt and a menu's underlined letter opens that menu; the hidden Event menu, whose caption
    // underlines the E of Employee too, takes nothing. Corvane and Class share the C: the first
    // press opens the first of them.
    void accelerators_open_the_shown_menus_data() {
        // Each row is the Alt letter and the menu it must open; Reports answers to P and About to
        // A, and C reaches Corvane before Class.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("session") << int(Qt::Key_S) << "mnu_Session";
        QTest::newRow("corvane") << int(Qt::Key_C) << "mnu_Corvane";
        QTest::newRow("department") << int(Qt::Key_D) << "mnu_Department";
        QTest::newRow("location") << int(Qt::Key_L) << "mnu_Location";
        QTest::newRow("employee") << int(Qt::Key_E) << "mnu_Employee";
        QTest::newRow("reports") << int(Qt::Key_P) << "mnu_Reports";
        QTest::newRow("maintenance") << int(Qt::Key_M) << "mnu_Maintenance";
        QTest::newRow("help") << int(Qt::Key_H) << "mnu_Help";
        QTest::newRow("about") << int(Qt::Key_A) << "mnu_About";
    }
    void accelerators_open_the_shown_menus() {
        QFETCH(int, key);
        QFETCH(QString, menu);
        test_environment env(database_kind::sample);
        start_main_window(env);
        main_container_frm& container = form<main_container_frm>();
        container.show();
        // The container must be the active window for Alt to reach its menu bar.
        QApplication::setActiveWindow(&container);
        QVERIFY(QTest::qWaitForWindowActive(&container));
        QTest::keyClick(&container, Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        // The name is read and the popup closed before the comparison, so a failed comparison does
        // not leave the menu open.
        const QString opened = popup->objectName();
        popup->close();
        QCOMPARE(opened, menu);
        CORVANE_VERIFY_BOXES(env);
    }

    // Only the shown child's menus are on the bar, and only their shortcuts work.
    void shortcuts_live_only_while_their_menus_are_on_the_bar() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        main_container_frm& container = form<main_container_frm>();
        // A bare window stands in for the editor: one View menu whose Ctrl+S item counts its
        // triggers.
        auto* editor = new QMainWindow;
        QAction* view =
            editor->menuBar()->addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("&Bookings"));
        view->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        int triggered = 0;
        connect(view, &QAction::triggered, [&triggered] { ++triggered; });
        // Showing it as the child moves its menus onto the container's bar, so its shortcut works
        // from the container.
        container.show_child(editor);
        container.show();
        QApplication::setActiveWindow(&container);
        QVERIFY(QTest::qWaitForWindowActive(&container));
        QTest::keyClick(&container, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
        QCOMPARE(container.menuBar()->actions(), editor->menuBar()->actions());

        // With the main window shown again, the editor's shortcut is off the bar and the count
        // stays 1.
        container.show_child(&main);
        QTest::keyClick(&container, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
        QCOMPARE(container.menuBar()->actions(), main.menuBar()->actions());

        // When the editor goes, the main window and its menus come back.
        container.show_child(editor);
        // Deleting the shown child returns the container to the main window and its menus.
        delete editor;
        QCOMPARE(container.current_child(), &main);
        QCOMPARE(container.menuBar()->actions(), main.menuBar()->actions());
        CORVANE_VERIFY_BOXES(env);
    }

    // The container shows its child's menus on its own bar, and loses them with the child.
    void the_container_carries_the_shown_childs_menus() {
        test_environment env;
        main_corvane_frm& main = start_main_window(env);
        main_container_frm& container = form<main_container_frm>();
        QCOMPARE(container.current_child(), &main);
        // The container's bar carries the main window's actions while the main window's own bar is
        // hidden.
        QCOMPARE(container.menuBar()->actions(), main.menuBar()->actions());
        QVERIFY(main.menuBar()->isHidden());
        // Unloading the main window and delivering its deferred delete leaves the bar empty and no
        // child shown.
        unload_form<main_corvane_frm>();
        flush_unloads();
        QVERIFY(container.menuBar()->actions().isEmpty());
        QCOMPARE(container.current_child(), nullptr);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_main_menus)

} // namespace
} // namespace test_main_menus_file

#include "test_main_menus.moc"
