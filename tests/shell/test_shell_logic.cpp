/*
 * Tests the shell's non-window logic: which main menu items an operator's role denies, when
 * security permissions count as on, how a login matches name and password, which missing
 * master-data kind the Corvane view names, and whether the main menu tables agree with each other.
 * Restricted operators are built from a shared role whose facilities are all granted and then
 * lowered to level 0 per denied menu key. Each test starts with no session operator and an
 * unlocked session. The password hash cost is kept at its minimum for the whole run.
 */
#include "app/password_hash.h"
#include "app/preferences.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "data/ztable_access_role.h"
#include "data/ztable_access_role_facility.h"
#include "shell/login.h"
#include "shell/main_menu.h"
#include "shell/master_data_checks.h"
#include "shell/menu_permissions.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QSet>
#include <QTest>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_shell_logic_file {
namespace {

// Finds the facility of a menu on the form main_corvane_frm through the access_facility,
// access_menu and access_form tables. The caller takes 0 as meaning no such menu.
int facility_of_menu(const QString& menu_name) {
    return test::count(
        QStringLiteral("SELECT af.facility_id FROM access_facility af, access_menu am, access_form f"
                       " WHERE af.menu_id = am.menu_id AND am.form_id = f.form_id"
                       " AND f.form_name = 'main_corvane_frm' AND am.menu_name = :name"),
        {{QStringLiteral(":name"), menu_name}});
}

// Role 2 with every facility granted but the given menu keys; its operator, with that password.
int add_restricted_operator(const QString& name, const QString& password, const QStringList& denied_keys) {
    // The role is created and fully granted only once per database, so a second operator reuses it
    // and any denials already set on it.
    const role_record role{2, QStringLiteral("Clerks")};
    if (!exists_role_name(role.role_name)) {
        insert_role(role);
        grant_all_facilities_to_role(role);
    }
    // Each denied key sets that facility's access level to 0. An unknown key stops the run rather
    // than silently denying nothing.
    for (const QString& key : denied_keys) {
        const int facility = facility_of_menu(key);
        if (facility == 0)
            qFatal("no facility for %s", qPrintable(key));
        update_role_facility_access_level({2, facility, 0});
    }
    operator_record op;
    op.operator_name = name;
    op.password = password;
    op.role_id = 2;
    insert_operator(op);
    // The highest operator id is taken as the id of the operator just inserted.
    return test::count(QStringLiteral("SELECT MAX(operator_id) FROM access_operator"));
}

class test_shell_logic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cheapest hashing keeps the many logins here quick; cleanupTestCase restores the
    // interactive cost.
    void initTestCase() { set_password_hash_cost(password_hash_cost::minimum); }
    void cleanupTestCase() { set_password_hash_cost(password_hash_cost::interactive); }
    void init() {
        clear_session_operator();
        unlock_session();
    }

    // Maps denied menu keys to the item names expected back. In the last row the expected order
    // differs from the keys' order, so the comparison also fixes the order of the returned list.
    void denied_items_follow_the_operators_role_data() {
        QTest::addColumn<QStringList>("denied_keys");
        QTest::addColumn<QStringList>("denied_items");
        QTest::newRow("nothing denied") << QStringList() << QStringList();
        QTest::newRow("a whole menu") << QStringList{"mnu_Help"} << QStringList{"mnu_Help"};
        QTest::newRow("a submenu") << QStringList{"mnuOption_EditEmployee"}
                                   << QStringList{"mnuOption_EditEmployee"};
        // The key's spelling differs from the item's name.
        QTest::newRow("key spelt otherwise")
            << QStringList{"mnuOption_EditEmployee-EditEmployeesByDepartment"}
            << QStringList{"mnuOption_EditEmployeesbyDepartment"};
        QTest::newRow("in the order of the keys")
            << QStringList{"mnu_About", "mnu_Corvane", "mnuOption_TransferEmployee"}
            << QStringList{"mnu_Corvane", "mnuOption_TransferEmployee", "mnu_About"};
    }
    void denied_items_follow_the_operators_role() {
        QFETCH(QStringList, denied_keys);
        QFETCH(QStringList, denied_items);
        test_environment env;
        // The session name differs in case from the stored name; only the id is expected to
        // matter.
        const int id = add_restricted_operator(QStringLiteral("Clerk"), QStringLiteral("pw"), denied_keys);
        set_session_operator(id, QStringLiteral("clerk"));
        QCOMPARE(denied_main_menu_items(), denied_items);
        // Nobody, or someone without a row, is denied nothing by the tables.
        set_session_operator(0, QString());
        QCOMPARE(denied_main_menu_items(), QStringList());
        CORVANE_VERIFY_BOXES(env);
    }

    // Only -1 turns permissions on; 0 and 1 both leave them off.
    void security_is_on_only_at_minus_one_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<bool>("on");
        QTest::newRow("-1") << -1 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << false;
    }
    void security_is_on_only_at_minus_one() {
        QFETCH(int, preference);
        QFETCH(bool, on);
        test_environment env;
        update_user_preference(QStringLiteral("use_security_permissions"), preference);
        QCOMPARE(security_permissions_on(), on);
        CORVANE_VERIFY_BOXES(env);
    }

    // These rows show that surrounding blanks and letter case are ignored in both name and
    // password. A quote in the name matches no one. An empty password is accepted only for an
    // operator stored without one.
    void login_matches_name_and_password_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as stored") << "Clerk"
                                   << "Secret" << true;
        QTest::newRow("blanks and capitals of the name") << "  cLERK "
                                                         << "Secret" << true;
        QTest::newRow("blanks and capitals of the password") << "Clerk"
                                                             << " sECRET  " << true;
        QTest::newRow("wrong password") << "Clerk"
                                        << "Secrets" << false;
        QTest::newRow("empty password") << "Clerk"
                                        << "" << false;
        QTest::newRow("unknown name") << "Clerks"
                                      << "Secret" << false;
        QTest::newRow("quote in the name") << "Clerk' OR '1'='1"
                                           << "Secret" << false;
        // The shipped administrator has no password set.
        QTest::newRow("administrator without password") << "administrator"
                                                        << "" << true;
    }
    // A locked session with operator 7 "Before" shows whether a login replaced them. A login is
    // accepted exactly when a record comes back. Acceptance stores the id and the typed name
    // trimmed but not recased, so "  cLERK " becomes "cLERK", and unlocks the session. A rejection
    // changes nothing.
    void login_matches_name_and_password() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        test_environment env;
        add_restricted_operator(QStringLiteral("Clerk"), QStringLiteral("Secret"), {});
        lock_session();
        set_session_operator(7, QStringLiteral("Before"));

        const std::optional<operator_record> logged_in = log_in_operator(name, password);
        QCOMPARE(logged_in.has_value(), accepted);
        if (accepted) {
            QCOMPARE(g_operator_name, name.trimmed());
            QVERIFY(g_operator_id != 0);
            QCOMPARE(logged_in->operator_id, g_operator_id);
            QVERIFY(!is_session_locked());
        } else {
            QCOMPARE(g_operator_name, QStringLiteral("Before"));
            QCOMPARE(g_operator_id, 7);
            QVERIFY(is_session_locked());
        }
        CORVANE_VERIFY_BOXES(env);
    }

    // Names need not be unique: the operator whose password matches is the one logged in.
    void login_picks_the_operator_whose_password_matches() {
        test_environment env;
        const int first = add_restricted_operator(QStringLiteral("Sam"), QStringLiteral("one"), {});
        const int second = add_restricted_operator(QStringLiteral("Sam"), QStringLiteral("two"), {});
        QCOMPARE(find_operator_login(QStringLiteral("sam"), QStringLiteral("two")), second);
        QCOMPARE(find_operator_login(QStringLiteral("sam"), QStringLiteral("one")), first);
        QCOMPARE(find_operator_login(QStringLiteral("sam"), QStringLiteral("three")), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Tables emptied and the kind expected in the message. With every table emptied, Location is
    // named. Department or Class is named even though Employee is emptied too.
    void view_corvane_names_the_first_missing_kind_data() {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("kind");
        QTest::newRow("all present") << QStringList() << QString();
        QTest::newRow("no employees") << QStringList{"Employee"} << "Employee";
        QTest::newRow("no departments") << QStringList{"Department", "Employee"} << "Department";
        QTest::newRow("no classes") << QStringList{"Class", "Employee"} << "Class";
        QTest::newRow("nothing at all")
            << QStringList{"Location", "Class", "Department", "Employee"} << "Location";
    }
    void view_corvane_names_the_first_missing_kind() {
        QFETCH(QStringList, emptied);
        QFETCH(QString, kind);
        test_environment env(database_kind::sample);
        for (const QString& table : emptied)
            test::run(QStringLiteral("DELETE FROM ") + table);
        // No missing kind means an empty message.
        const QString expected =
            kind.isEmpty()
                ? QString()
                : QStringLiteral("You need to create at least one '%1' before creating/viewing Corvane.")
                      .arg(kind);
        QCOMPARE(view_corvane_missing_message(), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // Every parent must be declared as a submenu before its children. Separators must have no
    // name. Names must be unique. Each command must name an existing non-submenu item, no item may
    // have two commands, and lookup must return the table's own entry. End_Session has no command,
    // and every item hidden without a database must exist.
    void the_menu_table_is_well_formed() {
        QSet<QString> names;
        QSet<QString> submenus;
        for (const menu_entry& item : main_menu_items()) {
            const QString parent = QLatin1String(item.parent);
            QVERIFY2(parent.isEmpty() || submenus.contains(parent), item.caption);
            if (QLatin1String(item.caption) == QLatin1String("-")) {
                QVERIFY(QLatin1String(item.name).isEmpty());
                continue;
            }
            QVERIFY2(!names.contains(QLatin1String(item.name)), item.name);
            names << QLatin1String(item.name);
            if (item.flags & menu_submenu)
                submenus << QLatin1String(item.name);
        }
        QSet<QString> commanded;
        for (const menu_command_entry& command : main_menu_commands()) {
            QVERIFY2(names.contains(QLatin1String(command.menu_item)), command.menu_item);
            QVERIFY2(!submenus.contains(QLatin1String(command.menu_item)), command.menu_item);
            QVERIFY2(!commanded.contains(QLatin1String(command.menu_item)), command.menu_item);
            commanded << QLatin1String(command.menu_item);
            QCOMPARE(find_main_menu_command(QLatin1String(command.menu_item)), &command);
        }
        QCOMPARE(find_main_menu_command(QStringLiteral("End_Session")), nullptr);
        for (const QString& item : no_database_hidden_menu_items())
            QVERIFY2(names.contains(item), qPrintable(item));
    }
};

// No GUI application is created for these tests.
CORVANE_TEST_GUILESS_MAIN(test_shell_logic)

} // namespace
} // namespace test_shell_logic_file

#include "test_shell_logic.moc"
