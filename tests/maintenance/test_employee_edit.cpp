/*
 * Qt test cases for the employee edit window's logic: moving through the loaded employee index,
 * reading each department's reference slots and placing them on screen, the checks run before an
 * employee is saved, the order in which edit rights are asked, and choosing a primary job
 * description. Each case that touches data builds its own test_environment and fills the employee
 * fixture first. Boxes a case expects are declared on env.boxes() before the call that shows them,
 * with the answer to give where one is needed. CORVANE_VERIFY_BOXES then ends the case.
 */
#include "data/ztable_employee.h"
#include "maintenance/employee_edit.h"
#include "platform/message_box.h"
#include "roster/model/ztable_employee_index.h"
#include "employee_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::test_environment;

namespace test_employee_edit_file {
namespace {

class test_employee_edit : public QObject {
    Q_OBJECT
private slots:
    // Fixture employee ids 1 to 4 sit at positions 0 to 3, so id 3 maps to position 2. An unknown
    // id such as 99 falls back to position 0, the same as the first employee.
    void index_positions() {
        test_environment env;
        test::fill_employee_fixture();
        employee_index index = load_employee_index(0); // Ann, Bob, Cy, Di and the empty last element
        QCOMPARE(employee_index_position(index, 3), 2);
        QCOMPARE(employee_index_position(index, 1), 0);
        QCOMPARE(employee_index_position(index, 99), 0);
        // From position 2 next moves to 3. From 3 it stays on 3 rather than stepping onto the
        // empty element at position 4.
        QCOMPARE(next_index_position(index, 2), 3);
        QCOMPARE(next_index_position(index, 3), 3); // the last employee stays
        // previous_index_position needs no index: it steps down by one and stops at 0, so 3 gives
        // 2 and 0 gives 0.
        QCOMPARE(previous_index_position(0), 0);
        QCOMPARE(previous_index_position(3), 2);
        // The second argument narrows the load to a single employee. With only position 0 holding
        // an employee, next has nowhere to go and returns 0.
        index = load_employee_index(0, 2); // one employee
        QCOMPARE(next_index_position(index, 0), 0);
        // With every employee deleted the index holds only the empty element at 0, and both next
        // and previous stay there.
        test::run(QStringLiteral("DELETE FROM Employee"));
        index = load_employee_index(0); // only the empty element
        QCOMPARE(next_index_position(index, 0), 0);
        QCOMPARE(previous_index_position(0), 0);
    }

    // A department type row that names a reference field id with no matching item still yields a
    // slot carrying that id. It has an empty label, zero maximum length and is not required, and
    // the missing item is reported in a box.
    void a_missing_field_takes_nothing_read_for_another_department() {
        test_environment env;
        test::fill_employee_fixture();
        QCOMPARE(read_reference_slots(2).size(), 2); // Phone, then Badge
        // Department 1 has no slots in the fixture; its type row is replaced so that slot 1 points
        // at field 99.
        test::run(QStringLiteral("DELETE FROM Department_Type WHERE Department_Id = 1"));
        test::run(QStringLiteral(
            "INSERT INTO Department_Type (Department_Id, reference_data_type_id_1) VALUES (1, 99)"));
        env.boxes().expect(QStringLiteral("Cannot location Confguration_Item for reference_field_Id - '99'"));
        const QList<reference_slot> shown = read_reference_slots(1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].field_id, 99);
        QVERIFY(shown[0].label.isEmpty());
        QCOMPARE(shown[0].max_length, 0);
        QVERIFY(!shown[0].required);
        CORVANE_VERIFY_BOXES(env);
    }

    // Department 2 fills slots 1 and 3 and leaves slot 2 unset. The returned list skips the unset
    // slot but keeps the original slot numbers rather than renumbering them 1 and 2.
    void reference_slots_with_a_gap() {
        test_environment env;
        test::fill_employee_fixture();
        const QList<reference_slot> shown = read_reference_slots(2);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].slot, 1);
        QCOMPARE(shown[1].slot, 3);
        QCOMPARE(shown[1].label, QStringLiteral("Badge"));
        QCOMPARE(shown[1].max_length, 5);
        QVERIFY(shown[1].required);
        QVERIFY(read_reference_slots(1).isEmpty());
        // Five rows on the left, then the right column beside the first rows.
        QCOMPARE(reference_slot_position(0).top, 525);
        // Left-column rows are 285 apart: slot position 4 is 525 + 4 × 285 = 1665, the fifth and
        // last row on the left.
        QCOMPARE(reference_slot_position(4).top, 1665);
        // Position 5 starts the right column back at the first row's top of 525. Its text box sits
        // 4685 − 3370 = 1315 right of its label, while the left column's text starts at 1435.
        QCOMPARE(reference_slot_position(5).top, 525);
        QCOMPARE(reference_slot_position(5).label_left, 3370);
        QCOMPARE(reference_slot_position(5).text_left, 4685);
        QCOMPARE(reference_slot_position(1).text_left, 1435);
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row gives the entries to check and the boxes expected, in the order they must appear.
    // An empty box list means the check must pass.
    void save_rules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("job_description_id");
        QTest::addColumn<QString>("pay_rate");
        QTest::addColumn<QStringList>("slot_texts");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("all good") << QStringLiteral("Cy Cole") << 3 << QStringLiteral("1900")
                                  << QStringList{QStringLiteral("1"), QStringLiteral("2")} << QStringList{};
        // Ann Able is employee 1's name, so saving it for employee 3 is refused. A field of only
        // spaces counts as empty for the required Badge slot.
        QTest::newRow("name of another employee, blanks in a required field")
            << QStringLiteral("Ann Able") << 3 << QStringLiteral("1900")
            << QStringList{QStringLiteral("1"), QStringLiteral("   ")}
            << QStringList{
                   QStringLiteral("This Employee Name is already used"),
                   QStringLiteral("General Field 'Badge' is a mandatory field and must be filed in.")};
        // With every entry bad, each rule gives its own box and the order is fixed: name, job
        // description, the Phone slot, the Badge slot, then the pay rate. An id of 0 counts as no
        // job description chosen, and "12.5" is refused as a pay rate.
        QTest::newRow("every rule in order")
            << QStringLiteral("  ") << 0 << QStringLiteral("12.5") << QStringList{QString(), QString()}
            << QStringList{
                   QStringLiteral("You must enter an Employee's name"),
                   QStringLiteral("You must select a 'Job Description' for this Employee before saving."),
                   QStringLiteral("General Field 'Phone'"), QStringLiteral("General Field 'Badge'"),
                   QStringLiteral("Custom Pay Rate")};
        // 32768 is refused while 1900 passes in the first row.
        QTest::newRow("pay rate too large") << QStringLiteral("Cy Cole") << 3 << QStringLiteral("32768")
                                            << QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                            << QStringList{QStringLiteral("Custom Pay Rate")};
    }
    // Entries are built for employee 3 (Cy Cole in the fixture), so "Cy Cole" is that employee's
    // own name and passes. check_employee_entries returns true exactly when no box was expected.
    void save_rules() {
        QFETCH(QString, name);
        QFETCH(int, job_description_id);
        QFETCH(QString, pay_rate);
        QFETCH(QStringList, slot_texts);
        QFETCH(QStringList, boxes);
        test_environment env;
        test::fill_employee_fixture();
        employee_entries entries;
        entries.employee_id = 3;
        entries.name = name;
        entries.number = QStringLiteral("E3");
        entries.primary_job_description_id = job_description_id;
        entries.pay_rate = pay_rate;
        // Department 2's slots come back as Phone then Badge, so slot_texts pairs with them in
        // that order.
        entries.shown_slots = read_reference_slots(2);
        entries.slot_texts = slot_texts;
        for (const QString& box : boxes)
            env.boxes().expect(box);
        QCOMPARE(check_employee_entries(entries), boxes.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }

    // The callback records each key asked. Returning 0 refuses a right; any other value, here −1
    // or 1, grants it.
    void rights_asked_in_order() {
        QStringList asked;
        edit_employee_rights r = read_edit_employee_rights([&](const QString& key) {
            asked << key;
            return key == QStringLiteral("edit_availability") || key == QStringLiteral("edit_skills") ? 0
                                                                                                      : -1;
        });
        // Without the availability right its three parts are not asked.
        QVERIFY(!asked.contains(QStringLiteral("edit_definite_days_off")));
        // With edit_availability refused, its three sub-rights are skipped, so 13 keys are asked.
        // Granting it in the second run adds those three, giving 16.
        QCOMPARE(asked.size(), 13);
        QCOMPARE(asked.last(), QStringLiteral("edit_other_information"));
        QVERIFY(!r.availability && !r.definite_days_off && !r.preferred_days_off && !r.preferred_work_times);
        // tabs[0] follows the refused availability right and tabs[2] the refused skills right; the
        // other two tabs stay granted.
        QVERIFY(!r.tabs[0] && !r.tabs[2] && r.tabs[1] && r.tabs[3]);
        QVERIFY(r.name && r.next);

        asked.clear();
        r = read_edit_employee_rights([&](const QString& key) {
            asked << key;
            return key == QStringLiteral("edit_definite_days_off") ? 0 : 1;
        });
        QCOMPARE(asked.size(), 16);
        // Only edit_definite_days_off is refused here. The availability tab and the other two
        // sub-rights stay granted, so a refused sub-right does not close its tab.
        QVERIFY(r.tabs[0] && !r.definite_days_off && r.preferred_days_off && r.preferred_work_times);
    }

    void choosing_the_primary_job_description() {
        test_environment env;
        test::fill_employee_fixture();
        int primary = 2; // Bob Baker, class A, Porter
        int rate = 0;
        // The current primary: nothing asked, nothing changed.
        QVERIFY(!choose_primary_job_description(2, QStringLiteral("Bob Baker"), 1, primary, 2,
                                                QStringLiteral("Porter"), rate));
        // Waiter has no rate in class A: refused after the message, no skill added.
        env.boxes().expect(QStringLiteral("Error: No PayRate for ClassId:1 and JobDescriptionId:3"));
        QVERIFY(!choose_primary_job_description(2, QStringLiteral("Bob Baker"), 1, primary, 3,
                                                QStringLiteral("Waiter"), rate));
        // After the refusal the caller's primary stays at 2 and no job-description row is added
        // for job 3.
        QCOMPARE(primary, 2);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM Employee_Job_Description WHERE Employee_Id = 2 AND "
                                 "Job_Description_Id = 3")),
            0);
        // Cook: asked whether Porter stays a skill; Yes removes it.
        env.boxes().expect(
            QStringLiteral("You have selected 'Cook' as the Primary Job Description for 'Bob Baker'."
                           "\r\n\r\n'Porter' is the existing Primary Job Description for 'Bob Baker'."
                           "\r\n\r\nDo you want to remove 'Porter' as a Skill of 'Bob Baker'?"),
            mb_yes);
        // The trailing space in the name does not reach the box text, which shows 'Bob Baker'. A
        // true result means the primary changed.
        QVERIFY(choose_primary_job_description(2, QStringLiteral("Bob Baker "), 1, primary, 1,
                                               QStringLiteral("Cook"), rate));
        // Both out-parameters are written on success: primary becomes the chosen id 1, and rate
        // becomes 2500, the fixture's class 1 rate for Cook.
        QCOMPARE(primary, 1);
        QCOMPARE(rate, 2500);
        // Answering Yes removes Porter as a skill, leaving Bob with a single job-description row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Employee_Job_Description WHERE Employee_Id = 2")),
                 1);
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_edit)

} // namespace
} // namespace test_employee_edit_file

#include "test_employee_edit.moc"
