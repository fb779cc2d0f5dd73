/*
 * Exercises adding, editing and deleting reference_field rows against the organisation fixture,
 * checking both the stored row and the message boxes raised. Each test builds a test_environment,
 * loads the fixture when it needs user rows, registers the box texts it expects before calling the
 * function under test, and then reads the row back through field_row. The add test is data-driven:
 * each row supplies the label, data type and cardinality as typed, plus either the expected
 * message or the expected stored row. CORVANE_VERIFY_BOXES closes every test by checking the
 * registered expectations.
 */
#include "data/ztable_reference_field.h"
#include "maintenance/organisation_fixture.h"
#include "maintenance/reference_field_edit.h"
#include "platform/message_box.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::count_rows;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_reference_field_edit_file {
namespace {

// Joins six columns with '|' so one string comparison checks the whole row. For example,
// "1|Badge|1|12|1|0" is table 1, label Badge, data type 1, cardinality 12, Required 1, system 0.
// Refused adds expect an empty string, meaning no row with that id was written.
QString field_row(int id) {
    return db::scalar(QStringLiteral(
                          "SELECT reference_table_id || '|' || reference_field_Label || '|' ||"
                          " reference_data_type_Id || '|' || Cardinality || '|' || Required || '|' || system"
                          " FROM reference_field WHERE reference_field_Id = :id"),
                      {{QStringLiteral(":id"), id}})
        .toString();
}

// Expected box texts shared by several add_data rows.
const char* const label_used = "is already used. You must select a unique reference_field_Label.";
const char* const too_long = "The Cardinality of a Text type reference_field cannot be more than 255.";
const char* const not_a_number = "The Cardinality of a Text type reference_field must be a whole number.";

class test_reference_field_edit : public QObject {
    Q_OBJECT
private slots:
    void add_data();
    void add();
    void edit_keeps_own_label_in_other_case();
    void delete_refused_while_used_then_allowed();
    void delete_with_only_system_fields_does_nothing();
};

// The rows cover several rules. Label trimming turns " Badge " into "Badge". Label clashes are
// case-insensitive against both system and user labels. The cardinality limit is 255 inclusive.
// Fractions round half to even, so 2.5 becomes 2 and 3.5 becomes 4. Empty text is stored as 0,
// malformed numbers are refused, and an apostrophe is stored unchanged.
void test_reference_field_edit::add_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("data_type");
    QTest::addColumn<QString>("cardinality");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // field 4

    QTest::newRow("text field") << " Badge " << 1 << "12"
                                << ""
                                << "1|Badge|1|12|1|0";
    QTest::newRow("system label by case") << "nullval" << 1 << "5" << label_used << "";
    QTest::newRow("user label by case") << "LICENCE" << 1 << "5" << label_used << "";
    // 300 would fail the length rule, but the label message is expected, so the label check must
    // run first.
    QTest::newRow("label before cardinality") << "licence" << 1 << "300" << label_used << "";
    QTest::newRow("255 accepted") << "Badge" << 1 << "255"
                                  << ""
                                  << "1|Badge|1|255|1|0";
    QTest::newRow("256 refused") << "Badge" << 1 << "256" << too_long << "";
    QTest::newRow("2.5 to 2") << "Badge" << 1 << "2.5"
                              << ""
                              << "1|Badge|1|2|1|0";
    QTest::newRow("3.5 to 4") << "Badge" << 1 << "3.5"
                              << ""
                              << "1|Badge|1|4|1|0";
    QTest::newRow("empty is 0") << "Badge" << 1 << ""
                                << ""
                                << "1|Badge|1|0|1|0";
    QTest::newRow("lone point") << "Badge" << 1 << "." << not_a_number << "";
    QTest::newRow("two points") << "Badge" << 1 << "1.2.3" << not_a_number << "";
    // With data type 0 the typed 77 is not stored; the cardinality column holds 0.
    QTest::newRow("other type stores 0") << "Badge" << 0 << "77"
                                         << ""
                                         << "1|Badge|0|0|1|0";
    QTest::newRow("apostrophe") << "Driver's Licence" << 1 << "9"
                                << ""
                                << "1|Driver's Licence|1|9|1|0";
}

// The record passed is {label, table 1, data type, cardinality, required}, which is why every
// stored row starts "1|" and has Required 1. The written id 4 is the next one after the fixture's
// rows.
void test_reference_field_edit::add() {
    QFETCH(QString, label);
    QFETCH(int, data_type);
    QFETCH(QString, cardinality);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    test_environment env;
    test::load_organisation_fixture();
    // Registered before the call, because the box is raised inside add_reference_field_ok.
    if (!message.isEmpty())
        env.boxes().expect(message);
    reference_field_record field;
    const bool written = add_reference_field_ok({label, 1, data_type, cardinality, true}, field);
    // The add must report success exactly when no message is expected.
    QCOMPARE(written, message.isEmpty());
    QCOMPARE(field_row(4), stored);
    CORVANE_VERIFY_BOXES(env);
}

// Renaming row 3 to its own label in another case must not count as a clash with itself. Taking
// another row's label in any case must be refused and leave row 3 as last saved.
void test_reference_field_edit::edit_keeps_own_label_in_other_case() {
    test_environment env;
    test::load_organisation_fixture();
    reference_field_record field;
    // Fills field from row 3 so the following edits target that row.
    get_reference_field_details_by_id(3, field);
    QVERIFY(edit_reference_field_ok({QStringLiteral("LICENCE"), 1, 1, QStringLiteral("30"), false}, field));
    QCOMPARE(field_row(3), QStringLiteral("1|LICENCE|1|30|0|0"));
    env.boxes().expect(QStringLiteral("The reference_field_Label 'shirt size' is already used."));
    QVERIFY(
        !edit_reference_field_ok({QStringLiteral("shirt size"), 1, 1, QStringLiteral("30"), false}, field));
    QCOMPARE(field_row(3), QStringLiteral("1|LICENCE|1|30|0|0"));
    CORVANE_VERIFY_BOXES(env);
}

// Row 2 (Shirt Size) is referenced from Department_Type.reference_data_type_id_1, so the first
// delete is refused with a box and all 3 rows remain. Clearing that column lets the delete proceed
// after the confirmation box is answered mb_yes. The padded " Shirt Size " label still yields the
// trimmed name in the confirmation text.
void test_reference_field_edit::delete_refused_while_used_then_allowed() {
    test_environment env;
    test::load_organisation_fixture();
    env.boxes().expect(QStringLiteral("This reference_field is used for a Geneneral field for Employees."));
    QCOMPARE(delete_reference_field_entry(2, QStringLiteral("Shirt Size")), delete_outcome::nothing);
    QCOMPARE(count_rows(QStringLiteral("reference_field")), 3);
    run(QStringLiteral("UPDATE Department_Type SET reference_data_type_id_1 = 0"));
    env.boxes().expect(
        QStringLiteral("Are you sure that you want to delete the reference_field 'Shirt Size'"), mb_yes);
    QCOMPARE(delete_reference_field_entry(2, QStringLiteral(" Shirt Size ")), delete_outcome::deleted);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM reference_field WHERE reference_field_Id = 2")), 0);
    CORVANE_VERIFY_BOXES(env);
}

// No fixture is loaded, so the table holds only its one shipped row. With only that row the delete
// returns nothing and no box is expected; once the table is empty, the "no reference_fields" box
// is expected instead.
void test_reference_field_edit::delete_with_only_system_fields_does_nothing() {
    test_environment env; // the shipped blank field only
    QCOMPARE(delete_reference_field_entry(0, QString()), delete_outcome::nothing);
    QCOMPARE(count_rows(QStringLiteral("reference_field")), 1);
    run(QStringLiteral("DELETE FROM reference_field"));
    env.boxes().expect(QStringLiteral("There are no reference_fields to delete."));
    QCOMPARE(delete_reference_field_entry(0, QString()), delete_outcome::nothing);
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_GUILESS_MAIN(test_reference_field_edit)

} // namespace
} // namespace test_reference_field_edit_file

#include "test_reference_field_edit.moc"
