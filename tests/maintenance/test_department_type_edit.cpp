/*
 * Checks how a department's ten general-field slots are validated and saved.
 * check_department_type_slots refuses an arrangement that puts a blank field between used slots
 * and shows the gap box. save_department_type writes the slot row, inserting it when missing, and
 * empties General fields of that department's employees only for slots whose field changed. A
 * failed Employee update leaves both the slot row and the fields as they were. Each test builds
 * its own test_environment and ends by verifying the message boxes it expected.
 */
#include "data/ztable_department_type.h"
#include "maintenance/department_type_edit.h"
#include "maintenance/organisation_fixture.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_department_type_edit_file {
namespace {

// The ten slots of the department's row, "-" without a row.
QString stored_slots(int department_id) {
    db::query q(QStringLiteral("SELECT * FROM Department_Type WHERE Department_Id = :id"));
    q.bind(QStringLiteral(":id"), department_id).exec();
    if (!q.next())
        return QStringLiteral("-");
    QStringList out;
    // Columns 1 to 10 of SELECT * are read, so this relies on the ten slot columns following the
    // first column; the expected strings show an unset slot as 0.
    for (int n = 1; n <= 10; ++n)
        out << QString::number(q.integer(n));
    return out.join(u',');
}

// NULL is shown as empty, so a cleared field reads the same whether it became NULL or an empty
// string; "S,,,a4" means fields 2 and 3 are empty.
QString general_fields(int employee_id) {
    return db::scalar(QStringLiteral("SELECT IFNULL(General_1, '') || ',' || IFNULL(General_2, '') || ',' ||"
                                     " IFNULL(General_3, '') || ',' || IFNULL(General_4, '') FROM Employee"
                                     " WHERE Employee_Id = :id"),
                      {{QStringLiteral(":id"), employee_id}})
        .toString();
}

// Slots are numbered 1 to 10 and stored at index slot - 1. Slots not named keep the default of
// department_type_slots, which the saved rows show as 0. For example, choose({{1, 2}, {3, 3}})
// leaves index 1 unselected.
department_type_slots choose(std::initializer_list<std::pair<int, int>> slot_fields) {
    department_type_slots chosen;
    for (const auto& [slot, field] : slot_fields)
        chosen[static_cast<std::size_t>(slot - 1)] = field;
    return chosen;
}

// Text of the box shown when an arrangement is refused; each test expects it before the call that
// refuses.
const char* const gap =
    "Please make sure that there are no 'Null Val' general fields between non 'Null Val' fields.";

class test_department_type_edit : public QObject {
    Q_OBJECT
private slots:
    void slot_checks_data();
    void slot_checks();
    void only_changed_slots_cleared_for_that_department();
    void missing_row_is_inserted();
    void failure_changes_nothing();
};

// Field 1 is the blank field and an unnamed slot selects nothing. 2,1,3 is refused because a blank
// sits between used slots, while 2,0,3 and a leading 1 are accepted.
void test_department_type_edit::slot_checks_data() {
    QTest::addColumn<department_type_slots>("chosen");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("used then blank") << choose({{1, 2}, {2, 3}, {3, 1}, {4, 1}}) << true;
    QTest::newRow("blank between used") << choose({{1, 2}, {2, 1}, {3, 3}}) << false;
    QTest::newRow("unselected between used") << choose({{1, 2}, {3, 3}}) << true;
    QTest::newRow("leading blank") << choose({{1, 1}, {2, 2}}) << true;
    QTest::newRow("all ten used")
        << choose({{1, 2}, {2, 3}, {3, 2}, {4, 3}, {5, 2}, {6, 3}, {7, 2}, {8, 3}, {9, 2}, {10, 3}}) << true;
}

void test_department_type_edit::slot_checks() {
    QFETCH(department_type_slots, chosen);
    QFETCH(bool, accepted);
    test_environment env;
    // A refused arrangement must show the gap box; an accepted one must show none.
    if (!accepted)
        env.boxes().expect(QLatin1String(gap));
    QCOMPARE(check_department_type_slots(chosen), accepted);
    CORVANE_VERIFY_BOXES(env);
}

void test_department_type_edit::only_changed_slots_cleared_for_that_department() {
    test_environment env;
    test::load_organisation_fixture();
    run(QStringLiteral(
        "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, General_1, General_2)"
        " VALUES (9, 2, 'Cy', 'c1', 'c2')"));
    // Department 1 starts with 2 in slot 1 only, as failure_changes_nothing shows. Slots 2 and 3
    // change from 0, so General_2 and General_3 are emptied for employees 1 and 2, while employee
    // 9 of department 2 keeps both fields.
    department_type_record loaded = load_department_type(1);
    // Slot 1 keeps Shirt Size, slot 2 gets Licence, slot 3 the blank field.
    QVERIFY(save_department_type(loaded, choose({{1, 2}, {2, 3}, {3, 1}})));
    QCOMPARE(stored_slots(1), QStringLiteral("2,3,1,0,0,0,0,0,0,0"));
    QCOMPARE(general_fields(1), QStringLiteral("S,,,a4"));
    QCOMPARE(general_fields(2), QStringLiteral("M,,,b4"));
    QCOMPARE(general_fields(9), QStringLiteral("c1,c2,,"));
    // Choosing again what the slots hold changes nothing.
    run(QStringLiteral("UPDATE Employee SET General_2 = 'kept' WHERE Employee_Id = 1"));
    // Reloaded so loaded matches the row just saved; slot 2 still holds 3, so the 'kept' text in
    // General_2 survives.
    loaded = load_department_type(1);
    QVERIFY(save_department_type(loaded, choose({{1, 2}, {2, 3}})));
    QCOMPARE(general_fields(1), QStringLiteral("S,kept,,a4"));
    // A refused arrangement writes nothing.
    env.boxes().expect(QLatin1String(gap));
    // 3, then blank, then 2 puts the blank between used slots, so the save returns false, and both
    // the slot row and the employee's fields stay as they were.
    QVERIFY(!save_department_type(loaded, choose({{1, 3}, {2, 1}, {3, 2}})));
    QCOMPARE(stored_slots(1), QStringLiteral("2,3,1,0,0,0,0,0,0,0"));
    QCOMPARE(general_fields(1), QStringLiteral("S,kept,,a4"));
    CORVANE_VERIFY_BOXES(env);
}

void test_department_type_edit::missing_row_is_inserted() {
    test_environment env;
    test::load_organisation_fixture();
    run(QStringLiteral("DELETE FROM Department_Type WHERE Department_Id = 1"));
    department_type_record loaded = load_department_type(1);
    // Without a row the loaded slots are 0; index 1 is slot 2.
    QCOMPARE(loaded.reference_data_type_id[1], 0);
    // Slot 1 changes from 0 to 3, so only General_1 is emptied, and the missing row is written as
    // 3 followed by nine zeros.
    QVERIFY(save_department_type(loaded, choose({{1, 3}})));
    QCOMPARE(stored_slots(1), QStringLiteral("3,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(general_fields(1), QStringLiteral(",a2,a3,a4"));
    CORVANE_VERIFY_BOXES(env);
}

void test_department_type_edit::failure_changes_nothing() {
    test_environment env;
    test::load_organisation_fixture();
    // The trigger aborts every update of Employee, so emptying General_1 fails with the text
    // 'locked', which is shown in a box.
    run(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Employee BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    department_type_record loaded = load_department_type(1);
    env.boxes().expect(QStringLiteral("locked"));
    QVERIFY(!save_department_type(loaded, choose({{1, 3}})));
    // The slot row still holds 2 in slot 1, so a failure in the Employee update leaves the slot
    // row unwritten too.
    QCOMPARE(stored_slots(1), QStringLiteral("2,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(general_fields(1), QStringLiteral("S,a2,a3,a4"));
    CORVANE_VERIFY_BOXES(env);
}

CORVANE_TEST_GUILESS_MAIN(test_department_type_edit)

} // namespace
} // namespace test_department_type_edit_file

#include "test_department_type_edit.moc"
