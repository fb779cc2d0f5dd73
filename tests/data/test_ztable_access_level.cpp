/*
 * Checks get_access_level and the session wrappers. In each test, role 2 starts with every
 * facility granted, chosen facilities are then set to level 0, and answers are compared as -1 for
 * allowed and 0 for denied. The helpers find facilities by joining access_facility to access_menu
 * or access_function on the stored name, so tests can refer to facilities by name. Rows cover case
 * and blank folding, names with no facility row, unknown or absent operators, stored levels other
 * than -1 and 0, and a kind that names neither a menu nor a function. Each test ends with
 * CORVANE_VERIFY_BOXES, after any expected box text has been declared through
 * env.boxes().expect().
 */
#include "app/session_operator.h"
#include "data/ztable_access_level.h"
#include "data/ztable_access_operator.h"
#include "data/ztable_access_role.h"
#include "data/ztable_access_role_facility.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_access_level_file {
namespace {

// Finds a function's facility by the function name alone, without its window, through the
// access_facility row whose function_id matches.
int facility_of_function(const QString& function_name) {
    return db::scalar(QStringLiteral("SELECT af.facility_id FROM access_facility af, access_function fn"
                                     " WHERE af.function_id = fn.function_id AND fn.function_name = :name"),
                      {{QStringLiteral(":name"), function_name}})
        .toInt();
}

// Same lookup for a menu: the facility whose menu_id belongs to the access_menu row of that name.
int facility_of_menu(const QString& menu_name) {
    return db::scalar(QStringLiteral("SELECT af.facility_id FROM access_facility af, access_menu am"
                                     " WHERE af.menu_id = am.menu_id AND am.menu_name = :name"),
                      {{QStringLiteral(":name"), menu_name}})
        .toInt();
}

// Role 2 "Clerks" with every facility granted, and its operator "Clerk".
void add_clerk() {
    role_record role{2, QStringLiteral("Clerks")};
    insert_role(role);
    // Because every facility starts granted, the level-0 updates in the tests are the only
    // denials, so any facility not denied should answer -1.
    grant_all_facilities_to_role(role);
    operator_record op;
    op.operator_name = QStringLiteral("Clerk");
    op.role_id = 2;
    // insert_operator takes the next free id, so with the shipped operator 1 present the clerk
    // becomes operator 2.
    insert_operator(op);
}

class test_ztable_access_level : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives operator, kind, window, item and expected level; kind is a plain number that
    // answers() compares with access_kind_menu and access_kind_function to decide whether item
    // goes in as the menu or the function.
    void answers_data() {
        QTest::addColumn<QString>("operator_name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("expected");
        // The clerk's role is denied the Department menu and the employee search button.
        QTest::newRow("denied menu") << "Clerk" << 1 << "main_corvane_frm"
                                     << "mnu_Department" << 0;
        // Operator, window and menu names are padded and in another case, yet they still reach the
        // denied facility and answer 0.
        QTest::newRow("denied menu, any case and blanks") << "  CLERK " << 1 << " MAIN_corvane_FRM "
                                                          << " MNU_department " << 0;
        QTest::newRow("allowed menu") << "Clerk" << 1 << "main_corvane_frm"
                                      << "mnu_Location" << -1;
        QTest::newRow("denied function") << "Clerk" << 2 << "edit_employee_frm"
                                         << "search_button" << 0;
        QTest::newRow("denied function, any case") << "clerk" << 2 << "EDIT_EMPLOYEE_FRM"
                                                   << "Search_Button" << 0;
        QTest::newRow("allowed function") << "Clerk" << 2 << "edit_employee_frm"
                                          << "edit_skills" << -1;
        // A function name under the wrong window, or a name nobody entered: no facility row.
        QTest::newRow("function of another window") << "Clerk" << 2 << "roster_frm"
                                                    << "search_button" << -1;
        // mnu_Nothing has no access_facility row, so there is nothing to deny and the answer is
        // -1.
        QTest::newRow("menu without facility row") << "Clerk" << 1 << "main_corvane_frm"
                                                   << "mnu_Nothing" << -1;
        // An unknown window answers -1 even though mnu_Department is denied on main_corvane_frm,
        // so the window is part of the match.
        QTest::newRow("unknown window") << "Clerk" << 1 << "no_such_frm"
                                        << "mnu_Department" << -1;
        // A menu name asked as a function (and the other way round) is not that facility.
        QTest::newRow("menu asked as function") << "Clerk" << 2 << "main_corvane_frm"
                                                << "mnu_Department" << -1;
        // Nobody logged in, or a name without a row: everything allowed.
        QTest::newRow("empty operator name") << "" << 1 << "main_corvane_frm"
                                             << "mnu_Department" << -1;
        // Ghost has no operator row, so no role applies and the answer is -1.
        QTest::newRow("unknown operator") << "Ghost" << 2 << "edit_employee_frm"
                                          << "search_button" << -1;
        // Only role 2 is denied anything here, so operator Administrator gets -1 for the same menu
        // the clerk is denied.
        QTest::newRow("administrator") << "Administrator" << 1 << "main_corvane_frm"
                                       << "mnu_Department" << -1;
        // The quotes are taken as plain text: no operator has that name, so the answer is -1, as
        // for any unknown name.
        QTest::newRow("quote in names") << "x' OR '1'='1" << 1 << "main_corvane_frm"
                                        << "x' OR '1'='1" << -1;
    }
    void answers() {
        QFETCH(QString, operator_name);
        QFETCH(int, kind);
        QFETCH(QString, form);
        QFETCH(QString, item);
        QFETCH(int, expected);
        test_environment env;
        add_clerk();
        // Denies role 2 the Department menu and the search_button function by setting their level
        // to 0; all other facilities of role 2 stay as add_clerk granted them.
        update_role_facility_access_level({2, facility_of_menu(QStringLiteral("mnu_Department")), 0});
        update_role_facility_access_level({2, facility_of_function(QStringLiteral("search_button")), 0});
        // Exactly one of menu and function carries item; for any other kind number both stay
        // empty.
        const QString menu = kind == access_kind_menu ? item : QString();
        const QString function = kind == access_kind_function ? item : QString();
        QCOMPARE(get_access_level(operator_name, kind, form, menu, function), expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // Stored names match without their leading and trailing blanks, whatever their case.
    void stored_names_match_without_blanks_data() {
        // Each row holds an UPDATE that pads or recases one stored name. For example, the menu row
        // stores '  MNU_Department ', and asking for mnu_Department must still reach the denied
        // facility and answer 0.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("item");
        QTest::newRow("menu name") << "UPDATE access_menu SET menu_name = '  MNU_Department ' WHERE menu_name = "
                                      "'mnu_Department'"
                                   << 1 << "mnu_Department";
        // Padding the stored window name checks that the form is matched the same way; the item
        // stays the denied Department menu.
        QTest::newRow("window name") << "UPDATE access_form SET form_name = ' main_corvane_frm  ' WHERE "
                                        "form_name = 'main_corvane_frm'"
                                     << 1 << "mnu_Department";
        QTest::newRow("function name") << "UPDATE access_function SET function_name = 'search_button ' WHERE "
                                          "function_name = 'search_button'"
                                       << 2 << "search_button";
    }
    void stored_names_match_without_blanks() {
        QFETCH(QString, stored);
        QFETCH(int, kind);
        QFETCH(QString, item);
        test_environment env;
        add_clerk();
        // The facility ids are read before db::execute rewrites the stored name, while the
        // helpers' exact name match can still find them.
        update_role_facility_access_level({2, facility_of_menu(QStringLiteral("mnu_Department")), 0});
        update_role_facility_access_level({2, facility_of_function(QStringLiteral("search_button")), 0});
        db::execute(stored);
        // Menus are asked on the main window and the function on edit_employee_frm, where
        // answers() shows search_button denied.
        const QString form =
            kind == access_kind_menu ? QStringLiteral("main_corvane_frm") : QStringLiteral("edit_employee_frm");
        const QString menu = kind == access_kind_menu ? item : QString();
        const QString function = kind == access_kind_function ? item : QString();
        QCOMPARE(get_access_level(QStringLiteral("Clerk"), kind, form, menu, function), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    // Rights follow the operator who logged in, not a name another operator may share.
    void the_session_operator_is_looked_up_by_id_data() {
        // The Department menu is denied to role 2, so department_menu shows which operator's role
        // the session lookup used, and administrator shows what is_session_operator_administrator
        // reports.
        QTest::addColumn<int>("operator_id");
        QTest::addColumn<QString>("operator_name");
        QTest::addColumn<int>("department_menu");
        QTest::addColumn<bool>("administrator");
        QTest::newRow("the administrator") << 1 << "Administrator" << -1 << true;
        // Operator 3 is the namesake inserted below in role 2. It has the administrator's name but
        // is denied, so the session answer comes from the id, not the name.
        QTest::newRow("a clerk sharing the administrator's name") << 3 << "Administrator" << 0 << false;
        QTest::newRow("the clerk") << 2 << "Clerk" << 0 << false;
        QTest::newRow("logon security off") << security_off_operator_id << "Administrator" << -1 << true;
        // Id 0 with no name: the menu is allowed, but the administrator check finds no operator
        // and raises the error box the test declares.
        QTest::newRow("nobody logged in") << 0 << "" << -1 << false;
    }
    void the_session_operator_is_looked_up_by_id() {
        QFETCH(int, operator_id);
        QFETCH(QString, operator_name);
        QFETCH(int, department_menu);
        QFETCH(bool, administrator);
        test_environment env;
        add_clerk();
        // The clerk took id 2, so this second role-2 operator gets id 3 under the name
        // Administrator.
        operator_record namesake;
        namesake.operator_name = QStringLiteral("Administrator");
        namesake.role_id = 2;
        insert_operator(namesake);
        update_role_facility_access_level({2, facility_of_menu(QStringLiteral("mnu_Department")), 0});
        set_session_operator(operator_id, operator_name);
        if (operator_id == 0)
            env.boxes().expect(QStringLiteral("Error: is_current_user_administrator: No matching Operator"));
        QCOMPARE(get_session_access_level(access_kind_menu, QStringLiteral("main_corvane_frm"),
                                          QStringLiteral("mnu_Department"), QString()),
                 department_menu);
        QCOMPARE(is_session_operator_administrator(), administrator);
        // Clears the session operator so it does not carry into the next data row.
        clear_session_operator();
        CORVANE_VERIFY_BOXES(env);
    }

    // Rows put a raw value in the clerk's Location facility: only 0 and null deny, while -1, 1 and
    // 5 all answer -1.
    void stored_levels_other_than_zero_allow_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("read/write") << QVariant(-1) << -1;
        QTest::newRow("no access") << QVariant(0) << 0;
        QTest::newRow("not set") << QVariant(5) << -1;
        QTest::newRow("true as 1") << QVariant(1) << -1;
        QTest::newRow("empty") << QVariant() << 0;
    }
    void stored_levels_other_than_zero_allow() {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        test_environment env;
        add_clerk();
        // Writes the raw value through SQL so any QVariant reaches the column; the invalid
        // QVariant() is bound as null.
        db::execute(QStringLiteral("UPDATE access_role_facility SET access_level = :level"
                                   " WHERE role_id = 2 AND facility_id = :facility"),
                    {{QStringLiteral(":level"), stored},
                     {QStringLiteral(":facility"), facility_of_menu(QStringLiteral("mnu_Location"))}});
        QCOMPARE(get_access_level(QStringLiteral("Clerk"), access_kind_menu,
                                  QStringLiteral("main_corvane_frm"), QStringLiteral("mnu_Location"),
                                  QString()),
                 expected);
        CORVANE_VERIFY_BOXES(env);
    }

    // Role 3 has no access_role_facility rows at all, and its operator still gets -1 for the
    // Department menu.
    void a_role_without_facility_rows_is_allowed_everything() {
        test_environment env;
        insert_role({3, QStringLiteral("Bare")});
        operator_record op;
        op.operator_name = QStringLiteral("Bare operator");
        op.role_id = 3;
        insert_operator(op);
        QCOMPARE(get_access_level(QStringLiteral("Bare operator"), access_kind_menu,
                                  QStringLiteral("main_corvane_frm"), QStringLiteral("mnu_Department"),
                                  QString()),
                 -1);
        CORVANE_VERIFY_BOXES(env);
    }

    void another_kind_asks_for_the_first_facility_of_the_window() {
        test_environment env;
        add_clerk();
        // The main window's first facility (the lowest id) decides.
        const int first =
            db::scalar(QStringLiteral("SELECT MIN(facility_id) FROM access_facility WHERE form_id = 1"))
                .toInt();
        // Kind 0 with no menu or function: the answer follows the window's first facility, which
        // add_clerk granted, so -1 at first.
        QCOMPARE(get_access_level(QStringLiteral("Clerk"), 0, QStringLiteral("main_corvane_frm"), QString(),
                                  QString()),
                 -1);
        // Denying exactly that facility turns the same question to 0, which shows that this
        // facility was the one consulted.
        update_role_facility_access_level({2, first, 0});
        QCOMPARE(get_access_level(QStringLiteral("Clerk"), 0, QStringLiteral("main_corvane_frm"), QString(),
                                  QString()),
                 0);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_access_level)

} // namespace
} // namespace test_ztable_access_level_file

#include "test_ztable_access_level.moc"
