/*
 * Checks that roster editor rights follow the access tables. setup_security_permissions reports
 * each denied menu item through a callback and sets ten right flags in current_week().data, which
 * rights() reads in a fixed order. init clears the week's data and logs in operator 1 before each
 * slot, and cleanup logs out. With security off everything is granted; with it on, a menu at level
 * 0 is reported and a function at level 0 clears its flag.
 */
#include "app/preferences.h"
#include "app/session_operator.h"
#include "roster/editor/roster_rights.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_roster_rights_file {
namespace {

// Sets role 1's level on every facility tied to a menu of this name, on any form.
void set_menu_level(const QString& menu_name, int level) {
    db::execute(
        QStringLiteral("UPDATE access_role_facility SET access_level = :level WHERE role_id = 1 AND "
                       "facility_id IN (SELECT f.facility_id FROM access_facility f JOIN access_menu m "
                       "ON f.menu_id = m.menu_id WHERE m.menu_name = :name)"),
        {{QStringLiteral(":level"), level}, {QStringLiteral(":name"), menu_name}});
}

// Does the same for the facility of a named function. In the slots below, function levels show
// only in the right flags, never in the callback.
void set_function_level(const QString& function_name, int level) {
    db::execute(
        QStringLiteral("UPDATE access_role_facility SET access_level = :level WHERE role_id = 1 AND "
                       "facility_id IN (SELECT f.facility_id FROM access_facility f JOIN access_function "
                       "x ON f.function_id = x.function_id WHERE x.function_name = :name)"),
        {{QStringLiteral(":level"), level}, {QStringLiteral(":name"), function_name}});
}

// The order is fixed for the expected lists below: index 0 is adding bookings, 5 swapping, 8
// deleting requirements and 9 public holidays. -1 grants and 0 denies.
QList<int> rights() {
    const roster_data_struct& r = current_week().data;
    return {r.AddRosterBookings,        r.EditRosterBookings,          r.DeleteRosterBookings,
            r.AddEmployeeToRosterDay,   r.RemoveEmployeeFromRosterDay, r.SwapEmployeeOnRosterDay,
            r.AddWorkforceRequirements, r.EditWorkforceRequirements,   r.DeleteWorkforceRequirements,
            r.AddRemovePublicHoliday};
}

class test_roster_rights : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each slot starts from cleared rights with operator 1, named Administrator, logged in.
    void init() {
        current_week().data = roster_data_struct{};
        set_session_operator(1, QStringLiteral("Administrator"));
    }
    void cleanup() { clear_session_operator(); }

    void every_key_names_a_shipped_menu() {
        test_environment env;
        // Each of the 37 keys must match exactly one menu row on form 2.
        QCOMPARE(roster_menu_keys().size(), std::size_t(37));
        for (const roster_menu_key& key : roster_menu_keys())
            QVERIFY2(test::count(QStringLiteral(
                                     "SELECT COUNT(*) FROM access_menu WHERE menu_name = :n AND form_id = 2"),
                                 {{QStringLiteral(":n"), key.key}}) == 1,
                     qPrintable(key.key));
    }

    void security_off_grants_everything() {
        test_environment env;
        // Zero levels are set so the checks show that with use_security_permissions at 0 they are
        // ignored.
        update_user_preference(QStringLiteral("use_security_permissions"), 0);
        set_menu_level(QStringLiteral("mnu_Edit"), 0);
        set_function_level(QStringLiteral("AddRosterBookings"), 0);
        QStringList denied;
        setup_security_permissions([&](const QString& item) { denied << item; });
        QVERIFY(denied.isEmpty());
        QCOMPARE(rights(), QList<int>(10, -1));
        CORVANE_VERIFY_BOXES(env);
    }

    // Operator 2 shares the name Administrator but belongs to a role denying mnu_Edit on form 2,
    // so rights must be looked up by operator id. Operator 1 sees nothing denied, and operator 2
    // adds only mnu_Edit.
    void rights_belong_to_the_operator_who_logged_in() {
        test_environment env;
        update_user_preference(QStringLiteral("use_security_permissions"), -1);
        // A second "Administrator" whose role may not edit.
        test::run(QStringLiteral("INSERT INTO access_role (role_id, role_name) VALUES (2, 'Clerks')"));
        test::run(QStringLiteral("INSERT INTO access_role_facility (role_id, facility_id, access_level) "
                                 "SELECT 2, facility_id, -1 FROM access_facility"));
        test::run(
            QStringLiteral("INSERT INTO access_operator (operator_id, operator_name, password, role_id) "
                           "VALUES (2, 'Administrator', '', 2)"));
        db::execute(
            QStringLiteral("UPDATE access_role_facility SET access_level = 0 WHERE role_id = 2 AND "
                           "facility_id IN (SELECT f.facility_id FROM access_facility f JOIN access_menu m "
                           "ON f.menu_id = m.menu_id WHERE m.menu_name = 'mnu_Edit' AND m.form_id = 2)"));
        QStringList denied;
        setup_security_permissions([&](const QString& item) { denied << item; });
        QVERIFY(denied.isEmpty());
        set_session_operator(2, QStringLiteral("Administrator"));
        setup_security_permissions([&](const QString& item) { denied << item; });
        QCOMPARE(denied, QStringList{"mnu_Edit"});
        CORVANE_VERIFY_BOXES(env);
    }

    // The menu columns list the names set to 0 and the callback items expected; the function
    // column lists the rights set to 0. The callback receives items in key-table order without the
    // stored name's hyphen or dots. Denying mnu_Employee or its edit option also reports
    // mnuOption_Edit_Employee_Details.
    void security_on_follows_the_role_data() {
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<QStringList>("denied");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> all(10, -1);
        QTest::newRow("everything allowed") << QStringList{} << QStringList{} << QStringList{} << all;
        QTest::newRow("employee menu")
            << QStringList{"mnu_Employee"} << QStringList{}
            << QStringList{"mnu_Employee", "mnuOption_Edit_Employee_Details"} << all;
        QTest::newRow("edit employee details")
            << QStringList{"mnuOption_Employee-EditEmployeeDetails"} << QStringList{}
            << QStringList{"mnuOption_EmployeeEditEmployeeDetails", "mnuOption_Edit_Employee_Details"} << all;
        QTest::newRow("keys in table order")
            << QStringList{"mnuOption_Report-CostManagement", "mnu_Edit", "mnuOption_Employee-WhereIs..."}
            << QStringList{}
            << QStringList{"mnu_Edit", "mnuOption_EmployeeWhereIs", "mnuOption_ReportCostManagement"} << all;
        QList<int> no_add = all;
        no_add[0] = 0;
        QTest::newRow("add bookings")
            << QStringList{} << QStringList{"AddRosterBookings"} << QStringList{} << no_add;
        QList<int> several = all;
        several[9] = 0;
        several[5] = 0;
        several[8] = 0;
        QTest::newRow("public holiday, swap, delete requirements")
            << QStringList{}
            << QStringList{"Add/RemovePublicHoliday", "SwapEmployeeOnRosterDay",
                           "DeleteWorkforceRequirements"}
            << QStringList{} << several;
    }
    void security_on_follows_the_role() {
        QFETCH(QStringList, menus);
        QFETCH(QStringList, functions);
        QFETCH(QStringList, denied);
        QFETCH(QList<int>, expected);
        test_environment env;
        update_user_preference(QStringLiteral("use_security_permissions"), -1);
        for (const QString& menu : menus)
            set_menu_level(menu, 0);
        for (const QString& function : functions)
            set_function_level(function, 0);
        set_menu_level(QStringLiteral("mnu_View"), 1); // any level but 0 allows
        QStringList seen;
        setup_security_permissions([&](const QString& item) { seen << item; });
        QCOMPARE(seen, denied);
        QCOMPARE(rights(), expected);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_rights)

} // namespace
} // namespace test_roster_rights_file

#include "test_roster_rights.moc"
