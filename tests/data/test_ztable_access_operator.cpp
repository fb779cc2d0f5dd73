/*
 * Tests the operator table functions against a database in which operator 1, Administrator, is
 * present at the start of each test, so inserted operators get ids 2, 3, 4 and on. The tests check
 * that insert and update trim names, store the -1 flags as 1 and keep passwords only as argon2id
 * hashes. They also check that login matches name and password ignoring case and outer blanks, and
 * picks one operator when names repeat. Lookups, the administrator check and deletes are covered
 * too, with missing operators reported through error boxes. The hash cost is lowered for the whole
 * run.
 */
#include "app/password_hash.h"
#include "data/ztable_access_operator.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_access_operator_file {
namespace {

// Builds a record for insert_operator in role 2 unless told otherwise; the missing-operator test
// relies on the id 99 to show that a failed lookup leaves the record untouched.
operator_record make_operator(const QString& name, const QString& password, int role_id = 2) {
    operator_record op;
    op.operator_id = 99; // never used by insert_operator
    op.operator_name = name;
    op.password = password;
    op.role_id = role_id;
    return op;
}

// Reads the password column as stored, so tests see the hash or empty text directly.
QString stored_password(int operator_id) {
    return db::scalar(QStringLiteral("SELECT password FROM access_operator WHERE operator_id = :id"),
                      {{QStringLiteral(":id"), operator_id}})
        .toString();
}

class test_ztable_access_operator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every insert and password change hashes, so the cost is at its minimum for the run and set
    // back to interactive after the last test.
    void initTestCase() { set_password_hash_cost(password_hash_cost::minimum); }
    void cleanupTestCase() { set_password_hash_cost(password_hash_cost::interactive); }

    void next_id() {
        test_environment env;
        QCOMPARE(get_next_operator_id(), 2); // operator 1 ships
        // With the shipped operator 1 present the next id is 2; with the table emptied it is 1.
        db::execute(QStringLiteral("DELETE FROM access_operator"));
        QCOMPARE(get_next_operator_id(), 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void insert_takes_the_next_id_and_stores_a_hash() {
        test_environment env;
        // Blanks around the name and the password are trimmed before storing: the login below
        // succeeds with 'Secret1' and no blanks.
        operator_record op = make_operator(QStringLiteral("  O'Brien  "), QStringLiteral(" Secret1 "));
        // The flags are passed as -1; the SQL below reads 'O'Brien|11', showing both flags stored
        // as 1, while get_operator_details_by_id gives -1 again.
        op.update_password = -1;
        op.is_employee = -1;
        op.employee_id = 12;
        insert_operator(op);

        operator_record read;
        get_operator_details_by_id(2, read);
        QCOMPARE(read.operator_id, 2);
        QCOMPARE(read.operator_name, QStringLiteral("O'Brien")); // read back trimmed, as every text
        QCOMPARE(read.role_id, 2);
        QCOMPARE(read.update_password, -1);
        QCOMPARE(read.is_employee, -1);
        QCOMPARE(read.employee_id, 12);
        // Stored trimmed, flags as 0/1, the password only as its hash.
        QCOMPARE(db::scalar(QStringLiteral("SELECT operator_name || '|' || update_password || is_employee"
                                           " FROM access_operator WHERE operator_id = 2"))
                     .toString(),
                 QStringLiteral("O'Brien|11"));
        // The stored value is an argon2id hash that does not contain the password in any case, and
        // get_operator_details_by_id returns that same hash in read.password.
        const QString stored = stored_password(2);
        QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(!stored.contains(QStringLiteral("Secret1"), Qt::CaseInsensitive));
        QCOMPARE(read.password, stored);
        QVERIFY(check_operator_login(QStringLiteral("O'Brien"), QStringLiteral("Secret1")));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_long_name_is_cut_to_the_field() {
        test_environment env;
        // A 90-character name is stored cut to operator_name_width characters; an empty password
        // is accepted on insert.
        insert_operator(make_operator(QString(90, u'n'), QString()));
        operator_record read;
        get_operator_details_by_id(2, read);
        QCOMPARE(read.operator_name, QString(operator_name_width, u'n'));
        CORVANE_VERIFY_BOXES(env);
    }

    void login_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        // Before each row, login() inserts O'Brien as 2, Sam as 3 and 4, and Pat as 5 and 6.
        QTest::addColumn<int>("operator_id"); // 0: refused
        QTest::newRow("shipped administrator, no password")
            << QStringLiteral("Administrator") << QString() << 1;
        // '   ' trims to no password, which matches the shipped administrator's empty password.
        QTest::newRow("administrator in capitals, blanks")
            << QStringLiteral(" ADMINISTRATOR ") << QStringLiteral("   ") << 1;
        // A password given for an operator with none set is refused.
        QTest::newRow("administrator with a password")
            << QStringLiteral("Administrator") << QStringLiteral("x") << 0;
        QTest::newRow("exact") << QStringLiteral("O'Brien") << QStringLiteral("Secret1") << 2;
        QTest::newRow("case and blanks ignored")
            << QStringLiteral("  o'brien ") << QStringLiteral(" SECRET1  ") << 2;
        QTest::newRow("wrong password") << QStringLiteral("O'Brien") << QStringLiteral("Secret2") << 0;
        QTest::newRow("empty password") << QStringLiteral("O'Brien") << QString() << 0;
        QTest::newRow("other operator's password")
            << QStringLiteral("Administrator") << QStringLiteral("Secret1") << 0;
        QTest::newRow("unknown name") << QStringLiteral("Nobody") << QString() << 0;
        // The quotes are plain text, so this is an unknown name and is refused.
        QTest::newRow("quote trick") << QStringLiteral("x' OR '1'='1") << QStringLiteral("x' OR '1'='1") << 0;
        // Names need not be unique: each Sam logs in as himself, by his own password.
        QTest::newRow("shared name, first") << QStringLiteral("sam") << QStringLiteral("one") << 3;
        QTest::newRow("shared name, second") << QStringLiteral("SAM") << QStringLiteral("two") << 4;
        // Both Pats have the same password; the answer is 5, the lower id.
        QTest::newRow("shared name, same password") << QStringLiteral("Pat") << QStringLiteral("same") << 5;
    }
    void login() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, operator_id);
        test_environment env;
        insert_operator(make_operator(QStringLiteral("O'Brien"), QStringLiteral("Secret1")));
        insert_operator(make_operator(QStringLiteral("Sam"), QStringLiteral("one")));
        insert_operator(make_operator(QStringLiteral("Sam"), QStringLiteral("two")));
        insert_operator(make_operator(QStringLiteral("Pat"), QStringLiteral("same")));
        insert_operator(make_operator(QStringLiteral("Pat"), QStringLiteral("same")));
        QCOMPARE(find_operator_login(name, password), operator_id);
        // check_operator_login is true exactly when find_operator_login finds a nonzero id.
        QCOMPARE(check_operator_login(name, password), operator_id != 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_plain_text_password_left_in_the_table_does_not_log_in() {
        test_environment env;
        // Writes text that is not a hash straight into the password column; neither that text nor
        // an empty password then logs in.
        db::execute(QStringLiteral("UPDATE access_operator SET password = 'letmein' WHERE operator_id = 1"));
        QVERIFY(!check_operator_login(QStringLiteral("Administrator"), QStringLiteral("letmein")));
        QVERIFY(!check_operator_login(QStringLiteral("Administrator"), QString()));
        CORVANE_VERIFY_BOXES(env);
    }

    void update_keeps_changes_or_replaces_the_password() {
        test_environment env;
        insert_operator(make_operator(QStringLiteral("Jo"), QStringLiteral("first")));
        operator_record op;
        get_operator_details_by_id(2, op);
        // op.password now holds the stored hash, not the typed text.
        const QString first_hash = op.password;

        // Written back as read: the stored hash stays, other fields change.
        op.operator_name = QStringLiteral("  Joanne ");
        op.role_id = 3;
        op.update_password = -1;
        // Written back with the hash still in password, the stored hash is unchanged, and the old
        // password logs in under the new name in any case.
        update_operator(op);
        QCOMPARE(stored_password(2), first_hash);
        QVERIFY(check_operator_login(QStringLiteral("joanne"), QStringLiteral("FIRST")));
        operator_record read;
        get_operator_details_by_id(2, read);
        QCOMPARE(read.operator_name.trimmed(), QStringLiteral("Joanne"));
        QCOMPARE(read.role_id, 3);
        QCOMPARE(read.update_password, -1);

        // A typed password is hashed.
        op.password = QStringLiteral(" second ");
        // Replacing the hash with typed text makes update_operator store a new hash of the trimmed
        // text 'second', which then logs in whatever its case.
        op.update_password = 0;
        update_operator(op);
        QVERIFY(stored_password(2) != first_hash);
        QVERIFY(!stored_password(2).contains(QStringLiteral("second")));
        QVERIFY(!check_operator_login(QStringLiteral("Joanne"), QStringLiteral("first")));
        QVERIFY(check_operator_login(QStringLiteral("Joanne"), QStringLiteral("Second")));

        // An empty password means none is set.
        op.password.clear();
        // With the password emptied, the column holds empty text; login then accepts a blank
        // password and refuses the old one.
        update_operator(op);
        QCOMPARE(stored_password(2), QString());
        QVERIFY(check_operator_login(QStringLiteral("Joanne"), QStringLiteral(" ")));
        QVERIFY(!check_operator_login(QStringLiteral("Joanne"), QStringLiteral("second")));
        CORVANE_VERIFY_BOXES(env);
    }

    void look_up_by_name_ignores_case_and_blanks() {
        test_environment env;
        insert_operator(make_operator(QStringLiteral("O'Brien"), QStringLiteral("pw"), 4));
        operator_record op;
        // A padded, recased name finds operator 2 and its role 4.
        get_operator_details_by_name(QStringLiteral("  o'BRIEN "), op);
        QCOMPARE(op.operator_id, 2);
        QCOMPARE(op.role_id, 4);
        CORVANE_VERIFY_BOXES(env);
    }

    void missing_operator_says_so_and_leaves_the_record() {
        test_environment env;
        operator_record op = make_operator(QStringLiteral("Kept"), QStringLiteral("pw"), 7);
        // Each lookup is expected to raise one error box; texts() below gives their full wording
        // with the missing id and name.
        env.boxes().expect(QStringLiteral("Error: get_operator_details_by_id:"));
        env.boxes().expect(QStringLiteral("Error: get_operator_details_by_name:"));
        get_operator_details_by_id(42, op);
        get_operator_details_by_name(QStringLiteral("Nobody"), op);
        QCOMPARE(
            env.boxes().texts(),
            (QStringList{
                QStringLiteral("Error: get_operator_details_by_id: No matching Operator for operator_id: 42"),
                QStringLiteral("Error: get_operator_details_by_name: No matching Operator for "
                               "operator_name: Nobody")}));
        // The failed lookups left every field of op as make_operator set it.
        QCOMPARE(op.operator_id, 99);
        QCOMPARE(op.operator_name, QStringLiteral("Kept"));
        QCOMPARE(op.role_id, 7);
        CORVANE_VERIFY_BOXES(env);
    }

    void administrator_check() {
        test_environment env;
        insert_operator(make_operator(QStringLiteral("Clerk"), QString(), 2));
        // Boss is in role 1 and Clerk in role 2; the checks below find Boss an administrator and
        // Clerk not.
        insert_operator(make_operator(QStringLiteral("Boss"), QString(), 1));
        QVERIFY(is_current_user_administrator(QStringLiteral("Administrator")));
        QVERIFY(is_current_user_administrator(QStringLiteral(" boss ")));
        QVERIFY(!is_current_user_administrator(QStringLiteral("Clerk")));
        env.boxes().expect(QStringLiteral("Error: is_current_user_administrator:"));
        // An unknown name answers false and raises a box that quotes the name as passed, trailing
        // blank included.
        QVERIFY(!is_current_user_administrator(QStringLiteral("Ghost ")));
        QCOMPARE(env.boxes().texts().last(),
                 QStringLiteral(
                     "Error: is_current_user_administrator: No matching Operator for operator_name: Ghost "));
        CORVANE_VERIFY_BOXES(env);
    }

    void delete_one_or_by_role() {
        test_environment env;
        // Inserted as 2 and 3 in role 2, and 4 in role 3.
        insert_operator(make_operator(QStringLiteral("A"), QString(), 2));
        insert_operator(make_operator(QStringLiteral("B"), QString(), 2));
        insert_operator(make_operator(QStringLiteral("C"), QString(), 3));
        delete_operator(2);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT group_concat(operator_id) FROM access_operator")).toString(),
            QStringLiteral("1,3,4"));
        // Removes the remaining role-2 operator, 3; operators 1 and 4 stay.
        delete_operators_by_role(2);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT group_concat(operator_id) FROM access_operator")).toString(),
            QStringLiteral("1,4"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_access_operator)

} // namespace
} // namespace test_ztable_access_operator_file

#include "test_ztable_access_operator.moc"
