/*
 * Tests for the access role data functions: picking the next role id, inserting and renaming
 * roles, name lookups, the message for a missing role, granting every facility to a role, changing
 * one facility's level, and deleting a role with its facility and operator rows. Each slot builds
 * its own test_environment. In it, role 1, named Administrator, already exists and has operator
 * and facility rows, so a role added here gets id 2. Checks read the tables directly through
 * db::scalar, mostly through the count helper, and each test ends with CORVANE_VERIFY_BOXES on its
 * environment.
 */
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

namespace test_ztable_access_role_file {
namespace {

// Runs a one-value query with :id bound to id and returns the result as an int. Where the query
// text fixes role_id itself, as in change_one_access_level, :id binds the facility id instead.
int count(const QString& sql, int id) {
    return db::scalar(sql, {{QStringLiteral(":id"), id}}).toInt();
}

class test_ztable_access_role : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void next_id() {
        test_environment env;
        QCOMPARE(get_next_role_id(), 2); // the administrator role ships
        // The administrator's operator and facility rows still name role 1: it is not handed out
        // again.
        db::execute(QStringLiteral("DELETE FROM access_role"));
        QCOMPARE(get_next_role_id(), 2);
        db::execute(QStringLiteral("DELETE FROM access_role_facility"));
        db::execute(QStringLiteral("DELETE FROM access_operator"));
        // The id falls back to 1 only once no table still names role 1, so emptying access_role
        // alone is not enough.
        QCOMPARE(get_next_role_id(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void insert_rename_and_read() {
        test_environment env;
        // insert_role returns the id it assigned and trims the name. The raw SQL read below shows
        // that the trimmed text is what is stored, not only what the getter returns, and that the
        // quote in O'Leads survives the round trip.
        QCOMPARE(insert_role({7, QStringLiteral("  Shift O'Leads  ")}), 2); // the record's id is not used
        QCOMPARE(get_role_name_by_id(2), QStringLiteral("Shift O'Leads"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT role_name FROM access_role WHERE role_id = 2")).toString(),
                 QStringLiteral("Shift O'Leads"));
        // The rename trims as well, so " Supervisors " reads back as "Supervisors", while role 1
        // keeps its shipped name.
        update_role_name(2, QStringLiteral(" Supervisors "));
        QCOMPARE(get_role_name_by_id(2), QStringLiteral("Supervisors"));
        QCOMPARE(get_role_name_by_id(1), QStringLiteral("Administrator"));
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row runs against the single inserted role "Shift O'Leads". Matching ignores case and
    // surrounding blanks, finds the shipped role in lower case, and rejects a mere prefix such as
    // "Shift".
    void exists_role_name_ignores_case_and_blanks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("same") << QStringLiteral("Shift O'Leads") << true;
        QTest::newRow("capitals and blanks") << QStringLiteral("  SHIFT o'leads ") << true;
        QTest::newRow("shipped") << QStringLiteral("administrator") << true;
        QTest::newRow("other") << QStringLiteral("Shift") << false;
    }
    void exists_role_name_ignores_case_and_blanks() {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        test_environment env;
        // The 2 here does not matter, because insert_role assigns its own id.
        insert_role({2, QStringLiteral("Shift O'Leads")});
        QCOMPARE(exists_role_name(name), exists);
        CORVANE_VERIFY_BOXES(env);
    }

    // The expected text has two blanks between the colon and the id and names get_role_name_by_id.
    // Zero takes the same path as any id that has no row.
    void missing_role_says_so_data() {
        QTest::addColumn<int>("role_id");
        QTest::addColumn<QString>("message");
        QTest::newRow("positive") << 7
                                  << QStringLiteral(
                                         "ERROR: No Role exists for the Role_Id :  7. Error in function call "
                                         "'get_role_name_by_id'");
        QTest::newRow("zero") << 0
                              << QStringLiteral(
                                     "ERROR: No Role exists for the Role_Id :  0. Error in function call "
                                     "'get_role_name_by_id'");
    }
    void missing_role_says_so() {
        QFETCH(int, role_id);
        QFETCH(QString, message);
        test_environment env;
        // The expectation is registered before the call. texts() then pins the whole message,
        // which must be the only box shown.
        env.boxes().expect(QStringLiteral("ERROR: No Role exists"));
        QCOMPARE(get_role_name_by_id(role_id), QString());
        QCOMPARE(env.boxes().texts(), QStringList{message});
        CORVANE_VERIFY_BOXES(env);
    }

    // grant_all_facilities_to_role must write one row for each row of access_facility, with no
    // facility twice and every level -1. An operator of that role then gets -1 from
    // get_access_level for both a menu check and a function check.
    void a_new_role_may_use_every_facility() {
        test_environment env;
        const int facilities = db::scalar(QStringLiteral("SELECT COUNT(*) FROM access_facility")).toInt();
        QVERIFY(facilities > 0);
        // get_next_role_id gives 2 here, which is why the counts below bind 2.
        role_record role{get_next_role_id(), QStringLiteral("Clerks")};
        insert_role(role);
        grant_all_facilities_to_role(role);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_role_facility WHERE role_id = :id"), 2),
                 facilities);
        QCOMPARE(
            count(QStringLiteral(
                      "SELECT COUNT(DISTINCT facility_id) FROM access_role_facility WHERE role_id = :id"),
                  2),
            facilities);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_role_facility WHERE role_id = :id"
                                      " AND access_level <> -1"),
                       2),
                 0);

        // Every answer for an operator of the new role is "allowed".
        operator_record op;
        op.operator_name = QStringLiteral("Clerk");
        op.role_id = 2;
        insert_operator(op);
        QCOMPARE(get_access_level(QStringLiteral("Clerk"), access_kind_menu,
                                  QStringLiteral("main_corvane_frm"), QStringLiteral("mnu_Department"),
                                  QString()),
                 -1);
        QCOMPARE(get_access_level(QStringLiteral("Clerk"), access_kind_function,
                                  QStringLiteral("edit_employee_frm"), QString(),
                                  QStringLiteral("search_button")),
                 -1);
        CORVANE_VERIFY_BOXES(env);
    }

    void change_one_access_level() {
        test_environment env;
        role_record role{2, QStringLiteral("Clerks")};
        insert_role(role);
        grant_all_facilities_to_role(role);
        // The record reads as role 2, facility 2, level 0. Only that row changes: role 2's
        // facility 3 and the administrator's facility 2 both keep -1.
        update_role_facility_access_level({2, 2, 0});
        QCOMPARE(count(QStringLiteral("SELECT access_level FROM access_role_facility WHERE role_id = 2"
                                      " AND facility_id = :id"),
                       2),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT access_level FROM access_role_facility WHERE role_id = 2"
                                      " AND facility_id = :id"),
                       3),
                 -1);
        // The administrator's row for the same facility is untouched.
        QCOMPARE(count(QStringLiteral("SELECT access_level FROM access_role_facility WHERE role_id = 1"
                                      " AND facility_id = :id"),
                       2),
                 -1);
        CORVANE_VERIFY_BOXES(env);
    }

    // Two roles each get every facility and one operator. Removing role 2 as facilities, then
    // role, then operators must leave no row of role 2 in any of the three tables, while role 3's
    // rows and name stay as they were.
    void deleting_a_role_in_the_windows_order() {
        test_environment env;
        for (int id : {2, 3}) {
            role_record role{id, QStringLiteral("Role %1").arg(id)};
            insert_role(role);
            grant_all_facilities_to_role(role);
            operator_record op;
            op.operator_name = QStringLiteral("Operator %1").arg(id);
            op.role_id = id;
            insert_operator(op);
        }
        delete_role_facilities(2);
        delete_role(2);
        delete_operators_by_role(2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_role_facility WHERE role_id = :id"), 2),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_role WHERE role_id = :id"), 2), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_operator WHERE role_id = :id"), 2), 0);
        // Role 3 only needs some facility rows left, not an exact count.
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM access_role_facility WHERE role_id = :id"), 3) >
                0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_operator WHERE role_id = :id"), 3), 1);
        QCOMPARE(get_role_name_by_id(3), QStringLiteral("Role 3"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_access_role)

} // namespace
} // namespace test_ztable_access_role_file

#include "test_ztable_access_role.moc"
