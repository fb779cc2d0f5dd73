// What the main window's guide, help pane, selector, employee picture and wizard decide without
// a window: the master-data checks, the stored picture, the wizard's position, and the switch
// between the program and the sample database.
#include "app/database_session.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "app/versions.h"
#include "data/ztable_reference_field_value.h"
#include "platform/db/database.h"
#include "shell/employee_image.h"
#include "shell/getting_started.h"
#include "shell/master_data_checks.h"
#include "shell/sample_database_selector.h"
#include "support/connected_session.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace test_guide_logic_file {
namespace {

// The session as start-up leaves it, so that the database can be switched.
void prepare_switching(const test_environment& env) {
    // Leaves env's session connected the way start-up would, which the switch functions below
    // depend on.
    test::use_connected_session(env);
}

// A sample database in the database folder; with a version, that version instead of the one
// the program needs.
QString make_sample(const QString& version = QString()) {
    // Builds the file at the demo path for sample_database_choice, the place the switch functions
    // look for it.
    const QString path = demo_database_path(sample_database_choice);
    test_environment::build_database_file(path, database_kind::sample);
    if (!version.isEmpty()) {
        // A separate connection named maker rewrites the stored version, so the program's own
        // connection is not touched; it is closed again before the path is returned.
        db::open_database(path, QStringLiteral("maker"));
        db::execute(QStringLiteral(
                        "UPDATE Preferences SET Description = :v WHERE Preference_Name = 'database_version'"),
                    {{QStringLiteral(":v"), version}}, {}, QStringLiteral("maker"));
        db::close_database(QStringLiteral("maker"));
    }
    return path;
}

// switched and refused are the box texts that tests register before a switch succeeds or is turned
// down.
const QString switched = QStringLiteral("Successfully changed the database.");
const QString refused = QStringLiteral("Corvane cannot locate a Corvane database at the specified location,");

class test_guide_logic : public QObject {
    Q_OBJECT

private slots:
    void master_data_checks_data();
    void master_data_checks();
    void employee_pictures_by_position();
    void the_chosen_picture_needs_its_show_row_data();
    void the_chosen_picture_needs_its_show_row();
    void the_wizard_position_is_the_lowest_incomplete_step();
    void switching_to_the_sample_records_the_choice_in_it();
    void a_refused_switch_writes_nothing();
    void the_help_toggle_writes_only_after_a_switch();
    void the_operator_across_a_switch_data();
    void the_operator_across_a_switch();
};

void test_guide_logic::master_data_checks_data() {
    // emptied names a table to clear, or none; first_steps and basic_missing are the expected
    // answers of the two checks.
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<bool>("first_steps");
    QTest::addColumn<bool>("basic_missing");
    QTest::newRow("everything") << QString() << false << false;
    // The link tables count for the first-steps page only.
    QTest::newRow("no department-class link") << QStringLiteral("Department_Class") << true << false;
    QTest::newRow("no department-location link") << QStringLiteral("Department_Location") << true << false;
    // Emptying any of the four master tables trips both checks.
    QTest::newRow("no employee") << QStringLiteral("Employee") << true << true;
    QTest::newRow("no class") << QStringLiteral("Class") << true << true;
    QTest::newRow("no location") << QStringLiteral("Location") << true << true;
    QTest::newRow("no department") << QStringLiteral("Department") << true << true;
}

void test_guide_logic::master_data_checks() {
    QFETCH(QString, emptied);
    QFETCH(bool, first_steps);
    QFETCH(bool, basic_missing);
    // The sample database has every table filled, so the "everything" row expects both checks to
    // be false.
    test_environment env(database_kind::sample);
    if (!emptied.isEmpty())
        run(QStringLiteral("DELETE FROM ") + emptied);
    QCOMPARE(first_steps_needed(), first_steps);
    QCOMPARE(basic_master_data_missing(), basic_missing);
    CORVANE_VERIFY_BOXES(env);
}

void test_guide_logic::employee_pictures_by_position() {
    test_environment env;
    QCOMPARE(employee_image_caption(0), QStringLiteral("Call Centre"));
    QCOMPARE(employee_image_name(0), QStringLiteral("EMPLOYEE-CALLCENTRE"));
    // The captions as they ship, oddities kept.
    QCOMPARE(employee_image_caption(1), QStringLiteral("Hospitality"));
    QCOMPARE(employee_image_caption(11), QStringLiteral("Hospitality"));
    QCOMPARE(employee_image_caption(13), QStringLiteral("Laboritory"));
    QCOMPARE(employee_image_caption(14), QStringLiteral("Lifesaving"));
    QCOMPARE(employee_image_name(14), QStringLiteral("EMPLOYEE-FIREMAN"));
    QCOMPARE(employee_image_name(15), QStringLiteral("EMPLOYEE-LIFESAVING"));
    // Positions 16 and -1 fall outside the list and give an empty name.
    QVERIFY(employee_image_name(16).isEmpty());
    QVERIFY(employee_image_name(-1).isEmpty());

    // change_image stores the picture's name in reference field 5, 2; an out-of-range position
    // stores an empty value.
    change_image(14);
    QCOMPARE(get_reference_field_value(5, 2), QStringLiteral("EMPLOYEE-FIREMAN"));
    change_image(0);
    QCOMPARE(get_reference_field_value(5, 2), QStringLiteral("EMPLOYEE-CALLCENTRE"));
    change_image(-1);
    QCOMPARE(get_reference_field_value(5, 2), QString());
    CORVANE_VERIFY_BOXES(env);
}

void test_guide_logic::the_chosen_picture_needs_its_show_row_data() {
    // Reference field 5, 1 holds the show flag and 5, 2 the stored name. A name is returned only
    // when the flag is "1", even a name with no picture of its own.
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("shown") << "1"
                           << "EMPLOYEE-DENTIST"
                           << "EMPLOYEE-DENTIST";
    QTest::newRow("not shown") << "0"
                               << "EMPLOYEE-DENTIST"
                               << "";
    QTest::newRow("shown, unknown name") << "1"
                                         << "EMPLOYEE-PILOT"
                                         << "EMPLOYEE-PILOT";
}

void test_guide_logic::the_chosen_picture_needs_its_show_row() {
    QFETCH(QString, show);
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    test_environment env;
    update_reference_field_value({5, 1, show});
    update_reference_field_value({5, 2, stored});
    QCOMPARE(chosen_employee_image_name(), chosen);
    CORVANE_VERIFY_BOXES(env);
}

void test_guide_logic::the_wizard_position_is_the_lowest_incomplete_step() {
    test_environment env(database_kind::sample);
    auto complete = check_for_completed_steps();
    // With all six steps complete the position is 7.
    QCOMPARE(getting_started_position(), 7);
    QVERIFY(std::ranges::all_of(complete, [](bool done) { return done; }));

    run(QStringLiteral("DELETE FROM Employee"));
    run(QStringLiteral("DELETE FROM Department_Class"));
    complete = check_for_completed_steps();
    // Emptying Employee and Department_Class clears flags 3 and 5; the position is the lower one,
    // 3, whose window is the department-class form.
    QCOMPARE(getting_started_position(), 3);
    QCOMPARE(complete, (std::array<bool, 6>{true, true, true, false, true, false}));
    QCOMPARE(getting_started_step_at(3).window, "department_class_relationships_Frm");
    QVERIFY(getting_started_step_notes(3).endsWith(
        QStringLiteral("\r\n\r\nClick on the [Next] button when you are done.")));
    QVERIFY(getting_started_completion_text(0).startsWith(QStringLiteral(
        "Step 1 'Setting up Location Details' is complete.\r\nYou may add more Locations before "
        "progressing if you wish. \r\n\r\nClick on the [Next] button go to the next step.")));
    CORVANE_VERIFY_BOXES(env);
}

void test_guide_logic::switching_to_the_sample_records_the_choice_in_it() {
    test_environment env;
    prepare_switching(env);
    const QString sample = make_sample();
    // The preference is set to 0 first, so reading -1 afterwards shows the switch itself wrote the
    // choice, and wrote it into the sample now open.
    run(QStringLiteral(
        "UPDATE User_Preferences SET Preference_Nr = 0 WHERE Preference_Type = 'Use Demo Database'"));
    env.boxes().expect(switched);
    QVERIFY(switch_demo_database(sample_database_choice));
    QCOMPARE(db::database_path(), sample);
    QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), -1);

    int chosen = -1;
    // The program database comes first and the sample second; chosen comes back as the index of
    // the one in use, here 1.
    const QList<demo_database_choice> choices = load_demo_database_choices(chosen);
    QCOMPARE(choices.size(), 2);
    QCOMPARE(choices[0].text, QStringLiteral("My Database"));
    QCOMPARE(choices[1].data, sample_database_choice);
    QCOMPARE(chosen, 1);
    CORVANE_VERIFY_BOXES(env);
}

void test_guide_logic::a_refused_switch_writes_nothing() {
    test_environment env;
    prepare_switching(env);
    // A sample stamped 9.001 is refused, so the program database stays open and its preference
    // still reads 0.
    make_sample(QStringLiteral("9.001"));
    env.boxes().expect(refused);
    QVERIFY(!switch_demo_database(sample_database_choice));
    QCOMPARE(db::database_path(), env.database_file());
    QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), 0);
    int chosen = -1;
    load_demo_database_choices(chosen);
    QCOMPARE(chosen, 0);
    CORVANE_VERIFY_BOXES(env);
}

void test_guide_logic::the_help_toggle_writes_only_after_a_switch() {
    test_environment env;
    prepare_switching(env);
    run(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = 0 "
                       "WHERE Preference_Type = 'allow_use_evaluation_database_combo'"));
    // No sample database at all: refused, and the open database keeps its choices.
    env.boxes().expect(refused);
    // With no sample file, turning the combo on is refused and neither preference changes.
    QVERIFY(!allow_evaluation_database(true));
    QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), 0);
    QCOMPARE(get_user_preference(QStringLiteral("allow_use_evaluation_database_combo")), 0);

    const QString sample = make_sample();
    env.boxes().expect(switched);
    // Once a sample exists, turning it on switches to the sample and writes both preferences there
    // as -1; turning it off switches back, where both read 0.
    QVERIFY(allow_evaluation_database(true));
    QCOMPARE(db::database_path(), sample);
    QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), -1);
    QCOMPARE(get_user_preference(QStringLiteral("allow_use_evaluation_database_combo")), -1);

    env.boxes().expect(switched);
    QVERIFY(allow_evaluation_database(false));
    QCOMPARE(db::database_path(), env.database_file());
    QCOMPARE(get_user_preference(QStringLiteral("Use Demo Database")), 0);
    QCOMPARE(get_user_preference(QStringLiteral("allow_use_evaluation_database_combo")), 0);
    CORVANE_VERIFY_BOXES(env);
}

void test_guide_logic::the_operator_across_a_switch_data() {
    // security_there sets use_security_permissions in the sample; id_after and locked_after
    // describe the session after the switch.
    QTest::addColumn<int>("operator_id");
    QTest::addColumn<QString>("operator_name");
    QTest::addColumn<bool>("security_there");
    QTest::addColumn<int>("id_after");
    QTest::addColumn<bool>("locked_after");
    QTest::newRow("known operator") << 1 << "Administrator" << true << 1 << false;
    // A known id with a different name is not accepted: the operator is cleared and the session
    // locked.
    QTest::newRow("id known, other name") << 1 << "Jane" << true << 0 << true;
    QTest::newRow("unknown operator") << 7 << "Jane" << true << 0 << true;
    QTest::newRow("security off before") << security_off_operator_id << "Administrator" << true << 0 << true;
    // With security off in the sample, the operator becomes security_off_operator_id and the
    // session stays unlocked.
    QTest::newRow("no security there") << 7 << "Jane" << false << security_off_operator_id << false;
}

void test_guide_logic::the_operator_across_a_switch() {
    QFETCH(int, operator_id);
    QFETCH(QString, operator_name);
    QFETCH(bool, security_there);
    QFETCH(int, id_after);
    QFETCH(bool, locked_after);
    test_environment env;
    prepare_switching(env);
    const QString sample = make_sample();
    db::open_database(sample, QStringLiteral("maker"));
    db::execute(QStringLiteral("UPDATE User_Preferences SET Preference_Nr = :v "
                               "WHERE Preference_Type = 'use_security_permissions'"),
                {{QStringLiteral(":v"), security_there ? -1 : 0}}, {}, QStringLiteral("maker"));
    db::close_database(QStringLiteral("maker"));
    set_session_operator(operator_id, operator_name);
    // Starting unlocked means locked_after reflects only what the switch did.
    unlock_session();
    env.boxes().expect(switched);

    QVERIFY(change_database_location(sample));

    QCOMPARE(g_operator_id, id_after);
    QCOMPARE(is_session_locked(), locked_after);
    if (locked_after)
        QVERIFY(g_operator_name.isEmpty());
    // Resets the session so the next row starts unlocked and with no operator.
    unlock_session();
    clear_session_operator();
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_GUILESS_MAIN(test_guide_logic)

} // namespace
} // namespace test_guide_logic_file

#include "test_guide_logic.moc"
