/*
 * Tests the employee index: load_employee_index reads Employee rows into a list,
 * jumble_employee_index reorders a candidate list at random, and find_employee_index looks up an
 * id. Two layouts appear. A loaded index holds employees from position 0 and ends with one record
 * whose id is 0. A candidate list keeps position 0 empty and holds ids from position 1. The jumble
 * tests check that position 0 stays put and that whole records move together.
 */
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_employee_index.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <algorithm>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_employee_index_file {
namespace {

// Inserts an Employee row with fixed class, description and pay values; only the id, department
// and name vary.
void add_employee(int id, const QString& name, int department_id) {
    db::execute(
        QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, "
                       "Class_Id, Description_Id, Pay_Rate) VALUES (:id, :dept, :name, '', 1, 1, 2000)"),
        {{QStringLiteral(":id"), id},
         {QStringLiteral(":dept"), department_id},
         {QStringLiteral(":name"), name}});
}

// Collects ids from position 0, so an empty first or last record shows up as 0 in the result.
QList<int> index_ids(const roster_list<roster_employee_record>& index) {
    QList<int> ids;
    for (int i = 0; i <= index.upper_bound(); ++i)
        ids << index[i].employee_Id;
    return ids;
}

// A candidate list: position 0 empty, the ids in 1 to n.
roster_list<roster_employee_record> make_candidate_list(const QList<int>& ids) {
    roster_list<roster_employee_record> index = roster_list<roster_employee_record>::with_element_zero();
    for (int id : ids) {
        roster_employee_record r;
        r.employee_Id = id;
        r.pay_rate = id * 100; // whole records move
        index.append(r);
    }
    return index;
}

class test_ztable_employee_index : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void load_data() {
        QTest::addColumn<int>("department_id");
        QTest::addColumn<std::optional<int>>("employee_id");
        QTest::addColumn<QList<int>>("expected");
        // Department 1: Cara (3), abe (1), Bea (2); department 2: Dan (4).
        QTest::newRow("a department in name order") << 1 << std::optional<int>() << QList<int>{1, 2, 3, 0};
        // Department 0 loads every department, and Dan (4) comes last by name.
        QTest::newRow("every employee") << 0 << std::optional<int>() << QList<int>{1, 2, 3, 4, 0};
        QTest::newRow("one employee of the department") << 1 << std::optional<int>(2) << QList<int>{2, 0};
        QTest::newRow("one employee, any department") << 0 << std::optional<int>(4) << QList<int>{4, 0};
        // With no employees, only the end record is left.
        QTest::newRow("a department without employees") << 9 << std::optional<int>() << QList<int>{0};
    }
    void load() {
        QFETCH(int, department_id);
        QFETCH(std::optional<int>, employee_id);
        QFETCH(QList<int>, expected);
        test_environment env;
        add_employee(3, QStringLiteral("Cara"), 1);
        add_employee(1, QStringLiteral("abe"), 1);
        add_employee(2, QStringLiteral("Bea"), 1);
        add_employee(4, QStringLiteral("Dan"), 2);
        const employee_index index = load_employee_index(department_id, employee_id);
        QCOMPARE(index_ids(index), expected);
        // upper_bound is the last position, one less than the number of entries.
        QCOMPARE(index.upper_bound(), int(expected.size()) - 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void jumble_of_an_empty_index_says_so() {
        test_environment env;
        // An empty department gives an index holding only the end record, which the jumble reports
        // as empty.
        employee_index index = load_employee_index(9);
        env.boxes().expect(QStringLiteral("Err: Called jumble_employee_index with empty index"));
        jumble_employee_index(index);
        QCOMPARE(index_ids(index), QList<int>{0});
        CORVANE_VERIFY_BOXES(env);
    }

    void jumble_of_one_candidate_keeps_it() {
        test_environment env;
        roster_list<roster_employee_record> index = make_candidate_list({7});
        jumble_employee_index(index);
        // With one candidate there is nothing to swap and no message is shown.
        QCOMPARE(index_ids(index), (QList<int>{0, 7}));
        CORVANE_VERIFY_BOXES(env);
    }

    void jumble_reports_an_empty_position_and_goes_on() {
        test_environment env;
        roster_list<roster_employee_record> index = make_candidate_list({0});
        // One position, two swaps: each reports the empty position.
        env.boxes().expect(QStringLiteral("g_file_Index(a).employee_Id = 0"));
        env.boxes().expect(QStringLiteral("g_file_Index(a).employee_Id = 0"));
        jumble_employee_index(index);
        QCOMPARE(index_ids(index), (QList<int>{0, 0}));
        CORVANE_VERIFY_BOXES(env);
    }

    void jumble_moves_whole_records_and_never_position_zero() {
        test_environment env;
        const QList<int> ids{11, 12, 13, 14, 15, 16, 17, 18};
        bool moved = false;
        for (int run = 0; run < 20; ++run) {
            roster_list<roster_employee_record> index = make_candidate_list(ids);
            jumble_employee_index(index);
            QList<int> after = index_ids(index);
            // Position 0 keeps its empty record after every run.
            QCOMPARE(after.first(), 0);
            for (int i = 1; i <= index.upper_bound(); ++i)
                QCOMPARE(index[i].pay_rate, index[i].employee_Id * 100);
            after.removeFirst();
            moved = moved || after != ids;
            // Sorted, the ids must equal the originals again, so nothing was lost or duplicated.
            std::sort(after.begin(), after.end());
            QCOMPARE(after, ids);
        }
        // Twenty shuffles of eight that all leave the order alone would be a broken shuffle.
        QVERIFY(moved);
        CORVANE_VERIFY_BOXES(env);
    }

    void find_searches_from_position_one() {
        test_environment env;
        const roster_list<roster_employee_record> index = make_candidate_list({5, 6, 6});
        // A duplicate id returns its first position: 6 sits at positions 2 and 3, and 2 comes
        // back.
        QCOMPARE(find_employee_index(index, 6), std::optional<int>(2));
        QCOMPARE(find_employee_index(index, 5), std::optional<int>(1));
        QVERIFY(!find_employee_index(index, 9).has_value());
        QVERIFY(!find_employee_index(index, 0).has_value()); // position 0 is not searched
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_employee_index)

} // namespace
} // namespace test_ztable_employee_index_file

#include "test_ztable_employee_index.moc"
