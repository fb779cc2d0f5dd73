/*
 * Checks the functions for the table that links departments to classes: adding, testing, counting
 * and removing links by pair, by department and by class, and counting the links reached from a
 * location through Department_Location. A repeated link is accepted as a second row, and removing
 * a link leaves Weighting rows in place. Department_Location and pay-rate rows are written
 * directly with the run helper.
 */
#include "data/ztable_department_class.h"
#include "platform/db/database.h"
#include "support/sql_helpers.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::run;
using corvane::test::test_environment;

namespace test_ztable_department_class_file {
namespace {

class test_ztable_department_class : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Three links over departments 1 and 2; department 9 has none, so its count is 0.
    void links_are_inserted_tested_counted_and_removed() {
        test_environment env;
        QCOMPARE(count_department_classes(), 0);
        insert_department_class(1, 3);
        insert_department_class(1, 4);
        insert_department_class(2, 3);
        QVERIFY(exists_department_class(1, 3));
        QVERIFY(!exists_department_class(2, 4));
        QCOMPARE(count_department_classes(), 3);
        QCOMPARE(count_department_classes_by_department(1), 2);
        QCOMPARE(count_department_classes_by_department(9), 0);
        delete_department_class(1, 4);
        QVERIFY(!exists_department_class(1, 4));
        QCOMPARE(count_department_classes(), 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // The same pair inserted twice gives two rows, and deleting that pair removes both.
    void a_repeated_link_is_not_refused() {
        test_environment env;
        insert_department_class(1, 3);
        insert_department_class(1, 3);
        QCOMPARE(count_department_classes(), 2);
        delete_department_class(1, 3);
        QCOMPARE(count_department_classes(), 0);
    }

    void deletes_by_department_and_by_class() {
        test_environment env;
        insert_department_class(1, 3);
        insert_department_class(1, 4);
        insert_department_class(2, 3);
        insert_department_class(2, 5);
        // Removing class 3 drops (1,3) and (2,3), leaving 2; removing department 1 then drops
        // (1,4), leaving only (2,5).
        delete_department_classes_by_class(3);
        QCOMPARE(count_department_classes(), 2);
        delete_department_classes_by_department(1);
        QCOMPARE(count_department_classes(), 1);
        QVERIFY(exists_department_class(2, 5));
    }

    void unlinking_keeps_the_weightings() {
        test_environment env;
        run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 10)"));
        run(QStringLiteral(
            "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
            " VALUES (3, 5, 2000)"));
        // With department 1 at location 10 and class 3 priced for job description 5, linking the
        // class makes two Weighting rows; unlinking it leaves both.
        insert_department_class(1, 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Weighting")), 2);
        delete_department_class(1, 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Weighting")), 2);
    }

    void count_by_location_counts_pairs() {
        test_environment env;
        // Location 10 is linked to departments 1 and 2, which share class 3; department 2 also has class 4.
        run(QStringLiteral(
            "INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 10), (2, 10), (3, 11)"));
        insert_department_class(1, 3);
        insert_department_class(2, 3);
        insert_department_class(2, 4);
        // Each department and class pair reached through location 10 counts once: (1,3), (2,3) and
        // (2,4) give 3, with class 3 counted twice. Location 11 reaches only department 3, which
        // has no class, and 12 has no link.
        QCOMPARE(count_department_classes_by_location(10), 3);
        QCOMPARE(count_department_classes_by_location(11), 0);
        QCOMPARE(count_department_classes_by_location(12), 0);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_department_class)

} // namespace
} // namespace test_ztable_department_class_file

#include "test_ztable_department_class.moc"
