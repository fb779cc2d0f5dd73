// Two planners on one database file: an employee save never writes over what another planner
// saved or deleted after this planner read the employee, unless this planner says so.
#include "data/employee_record.h"
#include "data/employee_save.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::second_connection;
using corvane::test::test_environment;

namespace test_employee_save_file {
namespace {

constexpr int no_answer = -1; // no question expected

int count_of(const QString& sql) {
    return db::scalar(sql).toInt();
}

// "name|number|pay rate|department|definite day off 3" of employee 1; empty when there is none.
QString employee_row() {
    return db::scalar(
               QStringLiteral("SELECT Employee_Name || '|' || Employee_Number || '|' || Pay_Rate || '|' ||"
                              " Department_Id || '|' || Definite_Day_Off_3 FROM Employee"
                              " WHERE Employee_Id = 1"))
        .toString();
}

// What the employee's dependent writes leave: its alternate-day-off rules, their generated leave
// and its skill rows, as "rules|leave|skills".
QString dependent_rows() {
    return QStringLiteral("%1|%2|%3")
        .arg(count_of(QStringLiteral("SELECT COUNT(*) FROM alternate_day_off WHERE employee_id = 1")))
        .arg(count_of(
            QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = 1 AND alternate_day_off = 1")))
        .arg(count_of(QStringLiteral("SELECT COUNT(*) FROM Employee_Job_Description WHERE Employee_Id = 1")));
}

// Ann Archer (employee 1), number 1001, paid 2150 in department 1, doing job description 10 (one
// skill row), as a window reads her; Bob Bell beside her.
employee_record read_ann() {
    db::execute(
        QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (10, 'Cook'),"
                       " (11, 'Waiter')"));
    employee_record ann;
    ann.Department_Id = 1;
    ann.Class_Id = 2;
    ann.Description_Id = 10;
    ann.Pay_Rate = 2150;
    ann.Employee_Name = QStringLiteral("Ann Archer");
    ann.Employee_Number = QStringLiteral("1001");
    insert_employee(ann);
    employee_record bob = ann;
    bob.Employee_Name = QStringLiteral("Bob Bell");
    bob.Employee_Number = QStringLiteral("1003");
    insert_employee(bob);
    employee_record loaded;
    get_employee_details_by_id(ann.Employee_Id, loaded);
    return loaded;
}

// Planner A's changes: a new name, the other job description, and an alternate day off every
// second Tuesday (a rule and its generated leave row).
employee_record edited_by_a(employee_record employee) {
    employee.Employee_Name = QStringLiteral("Ann Archer-Smith");
    employee.Description_Id = 11;
    alternate_day_off_record& tuesday = employee.alternate_day_off[2];
    tuesday.enabled = -1;
    tuesday.every_nth_week = 2;
    tuesday.start_date = QDate(2026, 12, 8);
    tuesday.next_date = QDate(2026, 12, 8);
    return employee;
}

class test_employee_save : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What planner B does between A's read and A's save, and what A answers.
    void a_stale_save_writes_nothing_unless_told_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("dependents");
        const QString untouched = QStringLiteral("0|0|1");
        const QString written = QStringLiteral("1|1|2");
        const auto outcome = [](employee_save_outcome o) { return int(o); };
        QTest::newRow("B deletes the employee") << "DELETE FROM Employee WHERE Employee_Id = 1" << no_answer
                                                << outcome(employee_save_outcome::deleted) << "" << untouched;
        QTest::newRow("B changes the number, A cancels")
            << "UPDATE Employee SET Employee_Number = '2002' WHERE Employee_Id = 1"
            << int(employee_changed_cancel) << outcome(employee_save_outcome::not_saved)
            << "Ann Archer|2002|2150|1|0" << untouched;
        QTest::newRow("B changes the number, A reloads")
            << "UPDATE Employee SET Employee_Number = '2002' WHERE Employee_Id = 1"
            << int(employee_changed_reload) << outcome(employee_save_outcome::reload)
            << "Ann Archer|2002|2150|1|0" << untouched;
        QTest::newRow("B changes the number, A saves anyway")
            << "UPDATE Employee SET Employee_Number = '2002' WHERE Employee_Id = 1"
            << int(employee_changed_save_anyway) << outcome(employee_save_outcome::saved)
            << "Ann Archer-Smith|1001|2150|1|0" << written;
        QTest::newRow("B only changes the name's letter case")
            << "UPDATE Employee SET Employee_Name = 'ANN ARCHER' WHERE Employee_Id = 1"
            << int(employee_changed_cancel) << outcome(employee_save_outcome::not_saved)
            << "ANN ARCHER|1001|2150|1|0" << untouched;
        QTest::newRow("B moves the employee to another department")
            << "UPDATE Employee SET Department_Id = 2 WHERE Employee_Id = 1" << int(employee_changed_cancel)
            << outcome(employee_save_outcome::not_saved) << "Ann Archer|1001|2150|2|0" << untouched;
        QTest::newRow("B sets a definite day off")
            << "UPDATE Employee SET Definite_Day_Off_3 = 1 WHERE Employee_Id = 1"
            << int(employee_changed_cancel) << outcome(employee_save_outcome::not_saved)
            << "Ann Archer|1001|2150|1|1" << untouched;
        QTest::newRow("B changes a reference field")
            << "UPDATE Employee SET General_4 = 'XL' WHERE Employee_Id = 1" << int(employee_changed_cancel)
            << outcome(employee_save_outcome::not_saved) << "Ann Archer|1001|2150|1|0" << untouched;
        // The automatic week recounts the definite days off of everyone: no column A writes from
        // what it read, so no question.
        QTest::newRow("B recounts the days off")
            << "UPDATE Employee SET Total_Definite_Days_Off = 3" << no_answer
            << outcome(employee_save_outcome::saved) << "Ann Archer-Smith|1001|2150|1|0" << written;
        QTest::newRow("B changes another employee")
            << "UPDATE Employee SET Employee_Number = '2002' WHERE Employee_Id = 2" << no_answer
            << outcome(employee_save_outcome::saved) << "Ann Archer-Smith|1001|2150|1|0" << written;
    }
    void a_stale_save_writes_nothing_unless_told() {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(int, outcome);
        QFETCH(QString, row);
        QFETCH(QString, dependents);
        test_environment env;
        const employee_record loaded = read_ann();
        QCOMPARE(dependent_rows(), QStringLiteral("0|0|1"));
        {
            second_connection b(env);
            b.execute(change);
        }
        if (outcome == int(employee_save_outcome::deleted))
            env.boxes().expect(
                QStringLiteral("Another planner has deleted the employee 'Ann Archer' since you "
                               "opened it. Your changes have not been saved."));
        else if (answer != no_answer)
            env.boxes().expect(employee_changed_by_others_text(), answer);
        QCOMPARE(int(save_edited_employee(edited_by_a(loaded), loaded)), outcome);
        QCOMPARE(employee_row(), row);
        QCOMPARE(dependent_rows(), dependents);
        const QList<QStringList> asked = {
            {QStringLiteral("&Reload"), QStringLiteral("&Save Anyway"), QStringLiteral("Cancel")}};
        QCOMPARE(env.boxes().choice_buttons(), answer == no_answer ? QList<QStringList>() : asked);
        CORVANE_VERIFY_BOXES(env);
    }

    // A deleted employee gets nothing written, even without a read to compare with.
    void an_update_of_a_deleted_employee_writes_nothing() {
        test_environment env;
        const employee_record loaded = read_ann();
        {
            second_connection b(env);
            b.execute(QStringLiteral("DELETE FROM Employee WHERE Employee_Id = 1"));
        }
        QCOMPARE(update_employee(edited_by_a(loaded)), employee_write::deleted);
        QCOMPARE(employee_row(), QString());
        QCOMPARE(dependent_rows(), QStringLiteral("0|0|1"));
        CORVANE_VERIFY_BOXES(env);
    }

    // The question waits until the check's transaction has ended: meanwhile B can write.
    void no_question_while_the_write_lock_is_held() {
        test_environment env;
        const employee_record loaded = read_ann();
        second_connection b(env);
        b.execute(QStringLiteral("UPDATE Employee SET Employee_Number = '2002' WHERE Employee_Id = 1"));
        env.boxes().expect(employee_changed_by_others_text(), employee_changed_cancel, [&b] {
            QCOMPARE(b.execute(QStringLiteral("UPDATE Employee SET Pay_Rate = 2500 WHERE Employee_Id = 1")),
                     1);
        });
        QCOMPARE(save_edited_employee(edited_by_a(loaded), loaded), employee_save_outcome::not_saved);
        QCOMPARE(employee_row(), QStringLiteral("Ann Archer|2002|2500|1|0"));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_save)

} // namespace
} // namespace test_employee_save_file

#include "test_employee_save.moc"
