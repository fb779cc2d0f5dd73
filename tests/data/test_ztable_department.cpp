/*
 * Checks the department functions against the test database that each test_environment sets up.
 * The tests cover ids, trimming of stored texts, lookups by code that ignore case and blanks, the
 * error boxes for missing departments, code clashes, employee counts, and the sequence of deletes
 * used when a department is removed. Each department insert is expected to bring its own
 * Department_Type row along, so several tests read that table directly through rows(). Employee
 * and Location rows are written with plain SQL, so only the department functions are under test.
 */
#include "data/ztable_department.h"
#include "data/ztable_department_location.h"
#include "data/ztable_department_type.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_department_file {
namespace {

// Writes an Employee row with plain SQL, named "Employee N" after its id, so head counts per
// department can be set up without the employee functions; the department id is not checked
// against Department.
void add_employee(int employee_id, int department_id) {
    db::execute(
        QStringLiteral(
            "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name) VALUES (:id, :dept, :name)"),
        {{QStringLiteral(":id"), employee_id},
         {QStringLiteral(":dept"), department_id},
         {QStringLiteral(":name"), QStringLiteral("Employee %1").arg(employee_id)}});
}

// Runs a one-value query and returns it as an int, binding :id to the given id; queries without
// :id, like a whole-table count, are passed the default 0.
int rows(const QString& sql, int id = 0) {
    return db::scalar(sql, {{QStringLiteral(":id"), id}}).toInt();
}

class test_ztable_department : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // On an empty table the next id is 1, and after one insert it is 2, so the next id follows the
    // rows already stored.
    void first_department_gets_id_one_and_an_empty_type_row() {
        test_environment env;
        QCOMPARE(count_departments(), 0);
        QCOMPARE(get_next_department_id(), 1);
        insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1"));
        QCOMPARE(count_departments(), 1);
        QCOMPARE(get_department_name_by_id(1), QStringLiteral("Kitchen"));
        // The insert also wrote one Department_Type row for the new department.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM Department_Type WHERE Department_Id = :id"), 1),
                 1);
        // The ten reference slots of that row add up to 0, as a freshly made type row holds no
        // reference field.
        QCOMPARE(
            rows(QStringLiteral(
                     "SELECT reference_data_type_id_1 + reference_data_type_id_2 + reference_data_type_id_3"
                     " + reference_data_type_id_4 + reference_data_type_id_5 + reference_data_type_id_6"
                     " + reference_data_type_id_7 + reference_data_type_id_8 + reference_data_type_id_9"
                     " + reference_data_type_id_10 FROM Department_Type WHERE Department_Id = :id"),
                 1),
            0);
        QCOMPARE(get_next_department_id(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void insert_stores_trimmed_texts_and_names_may_repeat() {
        test_environment env;
        // Blanks around both texts are cut on the way in, while the quote marks inside are kept;
        // the second name equals the first once trimmed, and both rows are accepted.
        insert_department(QStringLiteral("  O'Malley's Bar  "), QStringLiteral(" D'1 "));
        insert_department(QStringLiteral("O'Malley's Bar"), QStringLiteral("D2"));
        QCOMPARE(count_departments(), 2);
        QCOMPARE(get_department_name_by_id(1), QStringLiteral("O'Malley's Bar"));
        QCOMPARE(get_department_code_by_id(1), QStringLiteral("D'1"));
        // Reads the stored columns without the getters, which shows the trimming happened when the
        // row was written, not only when it is read.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Department_Name || '|' || Department_Code FROM Department"
                                           " WHERE Department_Id = 1"))
                     .toString(),
                 QStringLiteral("O'Malley's Bar|D'1"));
        // The code lookup ignores case: "d'1" finds the code stored as "D'1".
        QCOMPARE(get_department_id_by_code(QStringLiteral("d'1")), 1);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM Department_Type")), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_failed_type_row_leaves_no_department() {
        test_environment env;
        db::execute(QStringLiteral("DROP TABLE Department_Type"));
        // The insert throws, and no department row is left behind, so the department and its type
        // row are stored together or not at all.
        QVERIFY_THROWS_EXCEPTION(run_time_error,
                                 insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1")));
        QCOMPARE(count_departments(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void update_and_delete() {
        test_environment env;
        insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1"));
        insert_department(QStringLiteral("Bar"), QStringLiteral("D2"));
        // Update trims both texts as insert does and changes only department 1.
        update_department(1, QStringLiteral(" Back kitchen "), QStringLiteral(" K1 "));
        QCOMPARE(get_department_name_by_id(1), QStringLiteral("Back kitchen"));
        QCOMPARE(get_department_code_by_id(1), QStringLiteral("K1"));
        QCOMPARE(get_department_name_by_id(2), QStringLiteral("Bar"));
        // Department 2 keeps its id and can still be found by its code after department 1 is
        // deleted.
        delete_department(1);
        QCOMPARE(count_departments(), 1);
        QCOMPARE(get_department_id_by_code(QStringLiteral("D2")), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // Each row gives a code to look up and the id expected, with departments 1 (D1) and 2 (D2)
    // inserted by the test.
    void look_up_by_code_ignores_case_and_blanks_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("department_id");
        QTest::newRow("same") << QStringLiteral("D1") << 1;
        QTest::newRow("lower case") << QStringLiteral("d1") << 1;
        QTest::newRow("padded") << QStringLiteral("  d2 ") << 2;
    }
    void look_up_by_code_ignores_case_and_blanks() {
        QFETCH(QString, code);
        QFETCH(int, department_id);
        test_environment env;
        insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1"));
        insert_department(QStringLiteral("Bar"), QStringLiteral("D2"));
        QCOMPARE(get_department_id_by_code(code), department_id);
        CORVANE_VERIFY_BOXES(env);
    }

    // which picks the lookup: 0 for the name by id, 1 for the code by id, 2 for the id by code.
    // The three messages spell the id label differently, so each function's own text is pinned
    // exactly.
    void missing_department_says_so_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        // The id shows as " 7" after the colon: a number that is not negative gets a leading blank
        // where a minus sign would go, which makes two blanks in all.
        QTest::newRow("name") << 0
                              << QStringLiteral(
                                     "ERROR: No department exists for the Department_Id :  7. Error in "
                                     "function call 'get_department_name_by_id'");
        QTest::newRow("code") << 1
                              << QStringLiteral(
                                     "ERROR: No department exists for the department_Id :  7. Error in "
                                     "function call 'get_department_code_by_id'");
        // The code is shown as given, quote mark included, with a single blank after the colon.
        QTest::newRow("by code") << 2
                                 << QStringLiteral(
                                        "ERROR: No department exists for the department_code : X'9. Error "
                                        "in function call 'get_department_id_by_code'");
    }
    void missing_department_says_so() {
        QFETCH(int, which);
        QFETCH(QString, message);
        test_environment env;
        insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1"));
        // Announces the error box this lookup should show; the full text from the data row is
        // compared through texts() below.
        env.boxes().expect(QStringLiteral("ERROR: No department exists"));
        // A missing department gives an empty value rather than an exception: an empty text for
        // the name and the code, 0 for the id.
        if (which == 0)
            QCOMPARE(get_department_name_by_id(7), QString());
        else if (which == 1)
            QCOMPARE(get_department_code_by_id(7), QString());
        else
            QCOMPARE(get_department_id_by_code(QStringLiteral("X'9")), 0);
        // Exactly one box was shown, and its text is the one from the data row.
        QCOMPARE(env.boxes().texts(), QStringList{message});
        CORVANE_VERIFY_BOXES(env);
    }

    void a_negative_id_takes_the_sign_position() {
        test_environment env;
        // With -1 the minus sign takes the place of the leading blank, so one blank follows the
        // colon instead of two.
        env.boxes().expect(QStringLiteral("Department_Id : -1."));
        QCOMPARE(get_department_name_by_id(-1), QString());
        CORVANE_VERIFY_BOXES(env);
    }

    // Departments 1 (D1) and 2 (D2) exist. department_id names the department being edited, whose
    // own row does not count as a clash; 0 stands for a department being added, which has no row
    // to leave out.
    void code_in_use_by_another_department_data() {
        QTest::addColumn<int>("department_id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("in_use");
        QTest::newRow("adding, taken") << 0 << QStringLiteral("D1") << true;
        QTest::newRow("adding, other case") << 0 << QStringLiteral(" d1 ") << true;
        QTest::newRow("adding, free") << 0 << QStringLiteral("D9") << false;
        // Department 1 matching its own code, even in another case, is no clash; department 2
        // taking D1 is one.
        QTest::newRow("own code") << 1 << QStringLiteral("d1") << false;
        QTest::newRow("another's code") << 2 << QStringLiteral("D1") << true;
    }
    void code_in_use_by_another_department() {
        QFETCH(int, department_id);
        QFETCH(QString, code);
        QFETCH(bool, in_use);
        test_environment env;
        insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1"));
        insert_department(QStringLiteral("Bar"), QStringLiteral("D2"));
        QCOMPARE(exists_department_code_other_id(department_id, code), in_use);
        CORVANE_VERIFY_BOXES(env);
    }

    void employees_of_a_department() {
        test_environment env;
        insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1"));
        insert_department(QStringLiteral("Bar"), QStringLiteral("D2"));
        // Two employees in department 1, and one in department 5, which has no Department row.
        add_employee(1, 1);
        add_employee(2, 1);
        add_employee(3, 5); // a department that does not exist counts for nobody
        // Department 1 counts its two employees, and department 2, with nobody, counts 0.
        QCOMPARE(count_department_employees(1), 2);
        QCOMPARE(count_department_employees(2), 0);
        QCOMPARE(count_department_employees(5), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void deleting_a_department_in_the_windows_order() {
        test_environment env;
        insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1"));
        insert_department(QStringLiteral("Bar"), QStringLiteral("D2"));
        // The location row is written with plain SQL so that both departments can be linked to
        // location 1.
        db::execute(
            QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre)"
                           " VALUES (1, 'Harbour', 'L1', 'C1')"));
        insert_department_location(1, 1);
        insert_department_location(2, 1);
        QCOMPARE(count_department_employees(1), 0);
        // The department, its type row and its location links are removed by three separate calls
        // in this order; afterwards none of department 1's rows remain, while department 2 keeps
        // its link.
        delete_department(1);
        delete_department_type(1);
        delete_department_locations_by_department(1);
        QCOMPARE(count_departments(), 1);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM Department_Type WHERE Department_Id = :id"), 1),
                 0);
        QCOMPARE(
            rows(QStringLiteral("SELECT COUNT(*) FROM Department_Location WHERE Department_Id = :id"), 1), 0);
        QCOMPARE(
            rows(QStringLiteral("SELECT COUNT(*) FROM Department_Location WHERE Department_Id = :id"), 2), 1);
        CORVANE_VERIFY_BOXES(env);
    }
};

// The .moc file included at the end carries the meta-object code for this Q_OBJECT class, which is
// declared in a .cpp file rather than in a header.
CORVANE_TEST_GUILESS_MAIN(test_ztable_department)

} // namespace
} // namespace test_ztable_department_file

#include "test_ztable_department.moc"
