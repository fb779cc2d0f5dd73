/*
 * Checks the operator and role maintenance rules and the preference choices of the shell.
 * Operators are checked, added, edited, listed for deletion and logged in against a fixture of two
 * roles and three operators, and the session operator decides what an edit may change. Passwords
 * are kept as hashes. Roles are added, renamed, deleted together with their operators and facility
 * grants, and checked for duplicate names and for invisible or control characters. Database
 * triggers force failures to show that adding and deleting roles each run as one transaction.
 * Access levels, the security preference and the pivot preference are mapped to list texts and
 * indices and back.
 */
#include "app/password_hash.h"
#include "app/preferences.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "data/ztable_access_role.h"
#include "platform/run_time_error.h"
#include "shell/operator_maintenance.h"
#include "shell/preference_choices.h"
#include "shell/role_maintenance.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_access_maintenance_file {
namespace {

// Roles 1 (administrator) and 2 (clerk, denied facility 1); operators 1 Administrator, 2 clerk
// (password "secret") and 3 newbie (password "start", must change it).
void make_fixture() {
    // Role 2 gets one read/write (-1) grant per facility, then facility 1 is set to no access (0).
    // This leaves exactly one no-access row for role 2, which the delete test counts.
    run(QStringLiteral("INSERT INTO access_role (role_id, role_name) VALUES (2, 'Clerk')"));
    run(QStringLiteral("INSERT INTO access_role_facility (role_id, facility_id, access_level)"
                       " SELECT 2, facility_id, -1 FROM access_facility"));
    run(QStringLiteral(
        "UPDATE access_role_facility SET access_level = 0 WHERE role_id = 2 AND facility_id = 1"));
    // Both operators get role 2. Insert order gives the clerk id 2 and the newbie id 3, and later
    // tests look them up by those ids.
    for (const auto& [name, password, flag] :
         {std::tuple{"clerk", "secret", 0}, std::tuple{"newbie", "start", -1}}) {
        operator_record op;
        op.operator_name = QLatin1String(name);
        op.password = QLatin1String(password);
        op.role_id = 2;
        op.update_password = flag;
        insert_operator(op);
    }
}

operator_record stored_operator(int id) {
    operator_record op;
    // Reads the stored record, so the tests see what was really saved rather than what they passed
    // in.
    get_operator_details_by_id(id, op);
    return op;
}

// Builds the form entry the editor would show for a stored operator. The password boxes stay
// empty, any nonzero flag becomes true, and employee id is -1 unless the operator is an employee.
operator_entry entry_for(const operator_record& op) {
    operator_entry entry;
    entry.name = op.operator_name;
    entry.role_id = op.role_id;
    entry.is_employee = op.is_employee != 0;
    entry.employee_id = op.is_employee ? op.employee_id : -1;
    entry.update_password = op.update_password != 0;
    return entry;
}

class test_access_maintenance : public QObject {
    Q_OBJECT

private slots:
    // The minimum hash cost keeps the many hashes in these tests quick; the last slot restores the
    // interactive cost.
    void initTestCase() { set_password_hash_cost(password_hash_cost::minimum); }
    void cleanupTestCase() { set_password_hash_cost(password_hash_cost::interactive); }
    // Several tests set a session operator, so each test starts with none.
    void cleanup() { clear_session_operator(); }

    void add_operator_checks_name_and_confirmation() {
        test_environment env;
        operator_entry entry;
        entry.name = QStringLiteral("   ");
        entry.password = QStringLiteral("abc");
        entry.confirmation = QStringLiteral("ABC");
        entry.role_id = 1;
        // Both problems are reported in one check, not only the first one found.
        env.boxes().expect(QStringLiteral("You must enter an 'Operator Name' before saving."));
        env.boxes().expect(QStringLiteral("The 'Confirmation Password' does not match the 'Password'."));
        bool clear = false;
        QVERIFY(!check_add_operator_fields(entry, clear));
        // A failed confirmation also tells the form to empty its password boxes.
        QVERIFY(clear);
        CORVANE_VERIFY_BOXES(env);
    }

    void added_operator_is_stored_hashed_and_not_flagged() {
        test_environment env;
        make_fixture();
        operator_entry entry;
        entry.name = QStringLiteral("  dora ");
        entry.password = entry.confirmation = QStringLiteral("pw1");
        entry.role_id = 2;
        entry.employee_id = 5; // ignored: the box is not ticked
        bool clear = false;
        QVERIFY(check_add_operator_fields(entry, clear));
        const operator_record added = add_operator(entry);
        // count returns the single value the query gives: here the new id, 4, after the fixture's
        // three operators.
        const int id =
            count(QStringLiteral("SELECT operator_id FROM access_operator WHERE operator_name = 'dora'"));
        QCOMPARE(id, 4);
        const operator_record op = stored_operator(id);
        // An added operator is not flagged to change its password.
        QCOMPARE(op.update_password, 0);
        QCOMPARE(op.employee_id, 0);
        // The stored password is a hash that still matches the typed text, and the returned record
        // does not contain the plain text either.
        QVERIFY(op.password != QStringLiteral("pw1"));
        QVERIFY(password_matches(QStringLiteral("pw1"), op.password));
        QVERIFY(!added.password.contains(QStringLiteral("pw1")));
        CORVANE_VERIFY_BOXES(env);
    }

    void edit_access_follows_session_operator_data() {
        QTest::addColumn<int>("session_id");
        QTest::addColumn<int>("shown_id");
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<bool>("show_flag");
        QTest::addColumn<bool>("editable");
        // The administrator column says whether the editor treats the session as an administrator,
        // show_flag whether the must-change box is shown, and editable whether the password boxes
        // are open.
        QTest::newRow("administrator edits the flagged clerk") << 1 << 3 << true << true << true;
        QTest::newRow("clerk edits own row") << 2 << 2 << false << true << true;
        // A flagged operator editing their own row is not shown the must-change box.
        QTest::newRow("flagged operator edits own row") << 3 << 3 << false << false << true;
        // A clerk looking at the administrator's row cannot edit its password.
        QTest::newRow("clerk picks the administrator") << 2 << 1 << false << true << false;
        // With security off, the session acts as an administrator on any row.
        QTest::newRow("security off") << security_off_operator_id << 2 << true << true << true;
    }
    void edit_access_follows_session_operator() {
        QFETCH(int, session_id);
        QFETCH(int, shown_id);
        test_environment env;
        make_fixture();
        set_session_operator(session_id, QStringLiteral("whoever"));
        const edit_operator_access access = edit_operator_access_for(stored_operator(shown_id));
        QTEST(access.administrator, "administrator");
        QTEST(access.show_update_flag, "show_flag");
        QTEST(access.password_editable, "editable");
        CORVANE_VERIFY_BOXES(env);
    }

    void flagged_operator_must_choose_something_new_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("boxes left empty") << QString() << false;
        QTest::newRow("old password again") << QStringLiteral("start") << false;
        // The old password with other capitals and surrounding blanks still counts as the old one,
        // so the comparison ignores both.
        QTest::newRow("old password in other capitals") << QStringLiteral(" START ") << false;
        QTest::newRow("new password") << QStringLiteral("fresh") << true;
    }
    void flagged_operator_must_choose_something_new() {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        test_environment env;
        make_fixture();
        set_session_operator(3, QStringLiteral("newbie"));
        operator_record stored = stored_operator(3);
        operator_entry entry = entry_for(stored);
        entry.password = entry.confirmation = password;
        if (!accepted)
            env.boxes().expect(QStringLiteral("You must change your password to something new."));
        bool clear = false;
        QCOMPARE(check_edit_operator_fields(entry, stored, clear), accepted);
        // No box shown may quote the stored hash or the old password.
        for (const auto& box : env.boxes().shown()) {
            QVERIFY(!box.text.contains(stored.password));
            QVERIFY(!box.text.contains(QStringLiteral("start")));
            QVERIFY(box.text.endsWith(QStringLiteral("something new.")));
        }
        if (accepted) {
            // Saving the accepted entry clears the must-change flag, stores a hash of the new
            // password and keeps role 2.
            save_edited_operator(entry, stored);
            const operator_record after = stored_operator(3);
            QCOMPARE(after.update_password, 0); // the hidden box is unticked
            QVERIFY(password_matches(QStringLiteral("fresh"), after.password));
            QCOMPARE(after.role_id, 2);
        }
        CORVANE_VERIFY_BOXES(env);
    }

    void empty_password_boxes_keep_the_stored_password() {
        test_environment env;
        make_fixture();
        set_session_operator(1, QStringLiteral("Administrator"));
        operator_record stored = stored_operator(2);
        const QString hash = stored.password;
        operator_entry entry = entry_for(stored);
        entry.name = QStringLiteral("clerk two");
        bool clear = false;
        QVERIFY(check_edit_operator_fields(entry, stored, clear));
        // With both password boxes empty, the name changes but the hash is kept, so the renamed
        // operator still logs in with the old password.
        save_edited_operator(entry, stored);
        const operator_record after = stored_operator(2);
        QCOMPARE(after.password, hash);
        QCOMPARE(after.operator_name, QStringLiteral("clerk two"));
        QVERIFY(check_operator_login(QStringLiteral("clerk two"), QStringLiteral("secret")));
        CORVANE_VERIFY_BOXES(env);
    }

    void mismatch_empties_both_boxes_and_counts_as_unchanged() {
        test_environment env;
        make_fixture();
        set_session_operator(1, QStringLiteral("Administrator"));
        const operator_record stored = stored_operator(3);
        operator_entry entry = entry_for(stored);
        entry.password = QStringLiteral("new1");
        entry.confirmation = QStringLiteral("new2");
        // A mismatch counts as leaving the password unchanged, and operator 3 must choose a new
        // one. Both boxes therefore appear, and the form is told to empty its boxes.
        env.boxes().expect(QStringLiteral("The 'Confirmation Password' does not match"));
        env.boxes().expect(QStringLiteral("You must change your password to something new."));
        bool clear = false;
        QVERIFY(!check_edit_operator_fields(entry, stored, clear));
        QVERIFY(clear);
        CORVANE_VERIFY_BOXES(env);
    }

    void non_administrator_cannot_change_others_or_own_role() {
        test_environment env;
        make_fixture();
        set_session_operator(2, QStringLiteral("clerk"));
        operator_record administrator = stored_operator(1);
        operator_entry entry = entry_for(administrator);
        entry.password = entry.confirmation = QStringLiteral("taken");
        bool clear = false;
        // A clerk's change to another operator's password is refused, and the administrator's
        // stored password is not replaced with the typed one.
        QVERIFY(!check_edit_operator_fields(entry, administrator, clear));
        QVERIFY(password_matches(QString(), stored_operator(1).password));

        operator_record own = stored_operator(2);
        entry = entry_for(own);
        entry.role_id = 1;
        entry.name = QStringLiteral("boss");
        // The clerk's check on their own row passes, but saving keeps role 2 and the name clerk,
        // so a non-administrator's role and name changes are not stored.
        QVERIFY(check_edit_operator_fields(entry, own, clear));
        save_edited_operator(entry, own);
        QCOMPARE(stored_operator(2).role_id, 2);
        QCOMPARE(stored_operator(2).operator_name, QStringLiteral("clerk"));
        CORVANE_VERIFY_BOXES(env);
    }

    void last_administrator_keeps_the_role() {
        test_environment env;
        make_fixture();
        set_session_operator(1, QStringLiteral("Administrator"));
        operator_record administrator = stored_operator(1);
        operator_entry entry = entry_for(administrator);
        // Operator 1 is the only operator holding role 1, so moving it to role 2 is refused.
        entry.role_id = 2;
        env.boxes().expect(QStringLiteral("The 'Administrator' role must keep at least one Operator."));
        bool clear = false;
        QVERIFY(!check_edit_operator_fields(entry, administrator, clear));
        CORVANE_VERIFY_BOXES(env);

        // Once operator 2 also holds role 1, the same change passes.
        run(QStringLiteral("UPDATE access_operator SET role_id = 1 WHERE operator_id = 2"));
        QVERIFY(check_edit_operator_fields(entry, administrator, clear));
        CORVANE_VERIFY_BOXES(env);
    }

    void deleting_operators_spares_the_session_and_operator_one() {
        test_environment env;
        make_fixture();
        set_session_operator(2, QStringLiteral("clerk"));
        // Operator 1 is not listed, so only the clerk and then the newbie appear.
        const QList<pick_item> listed = load_deletable_operators();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.at(0).text, QStringLiteral("clerk"));
        QCOMPARE(listed.at(1).id, 3);
        env.boxes().expect(QStringLiteral("You cannot delete the Operator that you are logged on as."));
        // The logged-on operator is listed but refused when picked for deletion.
        QVERIFY(!check_operator_deletable(2));
        QVERIFY(check_operator_deletable(3));
        CORVANE_VERIFY_BOXES(env);
    }

    void role_names_are_checked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("new") << QStringLiteral("Supervisor") << QStringList();
        // Names are compared ignoring case and surrounding blanks, and an empty or blank name gets
        // the same request for a name.
        QTest::newRow("other capitals")
            << QStringLiteral("clERK") << QStringList{QStringLiteral("already exists")};
        QTest::newRow("surrounding blanks")
            << QStringLiteral("  Clerk ") << QStringList{QStringLiteral("already exists")};
        QTest::newRow("empty") << QString()
                               << QStringList{QStringLiteral("You must enter a new 'Role Name'")};
        QTest::newRow("blanks only") << QStringLiteral("   ")
                                     << QStringList{QStringLiteral("You must enter a new 'Role Name'")};
    }
    void role_names_are_checked() {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        test_environment env;
        make_fixture();
        for (const QString& message : messages)
            env.boxes().expect(message);
        QCOMPARE(check_add_role_fields(typed), messages.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    void added_role_may_use_every_facility() {
        test_environment env;
        make_fixture();
        // The name is trimmed before it is stored, and the new role gets one read/write (-1) grant
        // per distinct facility.
        const int id = add_role(QStringLiteral(" Supervisor "));
        QCOMPARE(get_role_name_by_id(id), QStringLiteral("Supervisor"));
        QCOMPARE(
            count(QStringLiteral(
                      "SELECT COUNT(*) FROM access_role_facility WHERE role_id = :id AND access_level = -1"),
                  {{QStringLiteral(":id"), id}}),
            count(QStringLiteral("SELECT COUNT(DISTINCT facility_id) FROM access_facility")));
        CORVANE_VERIFY_BOXES(env);
    }

    void adding_a_role_is_all_or_nothing() {
        test_environment env;
        make_fixture();
        // The trigger makes every grant insert fail, so add_role throws. The role row inserted
        // before it is rolled back, leaving no Supervisor.
        run(QStringLiteral("CREATE TRIGGER no_grants BEFORE INSERT ON access_role_facility"
                           " BEGIN SELECT RAISE(ABORT, 'forced'); END"));
        QVERIFY_THROWS_EXCEPTION(run_time_error, add_role(QStringLiteral("Supervisor")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_role WHERE role_name = 'Supervisor'")), 0);
    }

    void rename_refuses_blanks() {
        test_environment env;
        make_fixture();
        env.boxes().expect(QStringLiteral("Please enter a 'Role Name' before saving."));
        // A blank name is refused with a box; a padded name is stored trimmed.
        QVERIFY(!rename_role(2, QStringLiteral("  ")));
        QVERIFY(rename_role(2, QStringLiteral(" Desk ")));
        QCOMPARE(get_role_name_by_id(2), QStringLiteral("Desk"));
        CORVANE_VERIFY_BOXES(env);
    }

    // A role whose stored name holds a character no new name may hold keeps it when renamed to
    // itself; a new or changed name is checked.
    void role_names_with_refused_characters_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("role_2_after");
        // The UPDATE in the test slot writes this same name into role 2, so renaming role 2 to it
        // compares equal.
        const QString stored = QStringLiteral("Cl\u202Eerk");
        const QString refused = QStringLiteral("The Role Name holds an invisible character (U+202E)");
        // Only a name that differs from the stored one is checked for characters, so renaming to
        // itself passes and keeps the name.
        QTest::newRow("renamed to itself") << false << stored << "" << stored;
        QTest::newRow("renamed, the character kept") << false << "Cl\u202Eerks" << refused << stored;
        QTest::newRow("renamed without it") << false << "Clerks"
                                            << ""
                                            << "Clerks";
        QTest::newRow("added with it") << true << "Des\u202Ek" << refused << stored;
        QTest::newRow("added with a word joiner")
            << true << "Des\u2060k"
            << "The Role Name holds an invisible character (U+2060)" << stored;
        // A character above U+FFFF is reported by its full code point, not by a surrogate half.
        QTest::newRow("added with a tag character")
            << true << QString::fromUcs4(U"Desk\U000E0041")
            << "The Role Name holds an invisible character (U+E0041)" << stored;
        // Control characters are named by their decimal code; a tab is 9.
        QTest::newRow("added with a tab") << true << "Des\tk"
                                          << "The Role Name holds a control character (code 9)" << stored;
    }
    void role_names_with_refused_characters() {
        QFETCH(bool, adding);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(QString, role_2_after);
        test_environment env;
        make_fixture();
        run(QStringLiteral(
            "UPDATE access_role SET role_name = 'Cl' || char(8238) || 'erk' WHERE role_id = 2"));
        if (!box.isEmpty())
            env.boxes().expect(box);
        // Each row either checks a new role name or renames role 2. In every refused case role 2
        // keeps its stored name.
        QCOMPARE(adding ? check_add_role_fields(typed) : rename_role(2, typed), box.isEmpty());
        QCOMPARE(get_role_name_by_id(2), role_2_after);
        CORVANE_VERIFY_BOXES(env);
    }

    void role_delete_list_and_refusals() {
        test_environment env;
        make_fixture();
        add_role(QStringLiteral("Spare"));
        // Role 1 is not listed. Role 2 comes first and the new Spare role second.
        const QList<pick_item> listed = load_deletable_roles();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.at(0).id, 2);
        set_session_operator(2, QStringLiteral("clerk"));
        env.boxes().expect(
            QStringLiteral("You cannot delete the Role of the Operator that you are logged on as."));
        // The session operator's role cannot be deleted, while the unused Spare role can.
        QVERIFY(!check_role_deletable(2));
        QVERIFY(check_role_deletable(listed.at(1).id));
        // The question trims the name it quotes and separates its lines with CR LF.
        QVERIFY(delete_role_question(QStringLiteral(" Clerk "))
                    .startsWith(QStringLiteral(
                        "Are you sure that you want to delete the Role, 'Clerk'\r\n\r\nWarning:")));
        QVERIFY(delete_role_question(QStringLiteral("Clerk"))
                    .endsWith(QStringLiteral(
                        "\r\nThis means that existing Operators of the Role,'Clerk', will not be "
                        "able to access Corvane.")));
        CORVANE_VERIFY_BOXES(env);
    }

    void role_delete_is_one_transaction() {
        test_environment env;
        make_fixture();
        run(QStringLiteral("CREATE TRIGGER no_role_delete BEFORE DELETE ON access_role"
                           " BEGIN SELECT RAISE(ABORT, 'forced'); END"));
        // The trigger stops only the delete from access_role. Role 2's two operators and its
        // no-access grant are still there afterwards, so the whole delete is undone together.
        QVERIFY_THROWS_EXCEPTION(run_time_error, delete_role_with_operators(2));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_operator WHERE role_id = 2")), 2);
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM access_role_facility WHERE role_id = 2 AND access_level = 0")),
                 1);
        run(QStringLiteral("DROP TRIGGER no_role_delete"));
        // Without the trigger, the role, its operators and its grants are all removed.
        delete_role_with_operators(2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_operator WHERE role_id = 2")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_role_facility WHERE role_id = 2")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM access_role WHERE role_id = 2")), 0);
    }

    void access_levels_show_and_toggle_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("toggled");
        // Read/Write (-1) toggles to No Access (0), and every other stored value, null and unknown
        // ones included, toggles to Read/Write. An unknown value is shown as Not Set, while null
        // is shown as No Access.
        QTest::newRow("read/write") << QVariant(-1) << QStringLiteral("Read/Write") << 0;
        QTest::newRow("no access") << QVariant(0) << QStringLiteral("No Access") << -1;
        QTest::newRow("other") << QVariant(3) << QStringLiteral("Not Set") << -1;
        QTest::newRow("null") << QVariant() << QStringLiteral("No Access") << -1;
    }
    void access_levels_show_and_toggle() {
        QFETCH(QVariant, stored);
        test_environment env;
        make_fixture();
        // Role 2 is left with a single grant, for facility 1, so exactly one row is loaded.
        run(QStringLiteral("DELETE FROM access_role_facility WHERE role_id = 2 AND facility_id > 1"));
        db::execute(QStringLiteral("UPDATE access_role_facility SET access_level = :level WHERE role_id = 2"),
                    {{QStringLiteral(":level"), stored}});
        const QList<role_facility_row> rows = load_role_facilities(2);
        QCOMPARE(rows.size(), 1);
        QTEST(access_level_text(rows.at(0).access_level), "shown");
        QTEST(toggled_access_level(rows.at(0).access_level), "toggled");
    }

    void role_without_facility_rows_lists_nothing() {
        test_environment env;
        make_fixture();
        run(QStringLiteral("DELETE FROM access_role_facility WHERE role_id = 2"));
        QVERIFY(load_role_facilities(2).isEmpty());
    }

    void preference_choices_select_the_current_value_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        // The stored value -1 is choice 1 and 0 is choice 0. A value matching neither selects
        // nothing (-1).
        QTest::newRow("logon required") << -1 << 1;
        QTest::newRow("no logon") << 0 << 0;
        QTest::newRow("unmatched") << 5 << -1;
    }
    void preference_choices_select_the_current_value() {
        QFETCH(int, stored);
        test_environment env;
        update_user_preference(QStringLiteral("use_security_permissions"), stored);
        const preference_choice_list choices =
            load_preference_choices(QStringLiteral("use_security_permissions"));
        QCOMPARE(choices.items.size(), 2);
        QTEST(choices.selected, "selected");
        // OK without a choice leaves the stored value alone.
        save_preference_choice(QStringLiteral("use_security_permissions"), choices, choices.selected);
        QCOMPARE(get_user_preference(QStringLiteral("use_security_permissions")), stored);
        // Saving choice 1 stores -1.
        save_preference_choice(QStringLiteral("use_security_permissions"), choices, 1);
        QCOMPARE(get_user_preference(QStringLiteral("use_security_permissions")), -1);
    }

    void pivot_outside_the_list_is_kept_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index");
        // For stored values 2 to 14 the index is the value minus 2, so 14 gives 12. The values 1
        // and 15 fall outside the list and give -1.
        QTest::newRow("1") << 1 << -1;
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("14") << 14 << 12;
        QTest::newRow("15") << 15 << -1;
    }
    void pivot_outside_the_list_is_kept() {
        QFETCH(int, stored);
        QFETCH(int, index);
        test_environment env;
        update_user_preference(pivot_preference, stored);
        QCOMPARE(current_pivot_index(), index);
        // Saving index -1 leaves the stored value as it was, even one outside the list.
        save_pivot_index(current_pivot_index());
        QCOMPARE(get_user_preference(pivot_preference), stored);
        // Saving index 5 stores 5 + 2 = 7.
        save_pivot_index(5);
        QCOMPARE(get_user_preference(pivot_preference), 7);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_access_maintenance)

} // namespace
} // namespace test_access_maintenance_file

#include "test_access_maintenance.moc"
