/*
 * Checks the department-to-location link functions on the small organisation built by
 * organisation(), reading Department_Location and Weighting back as sorted strings so that whole
 * tables can be compared in one step. Linking a department to a location is expected to create
 * default Weighting rows for the classes and job descriptions the location can then reach. Saving
 * the same links again must neither duplicate a link nor reset a changed weighting. The tests also
 * cover the three ways of unlinking, the check for employees at a location, and the sequence of
 * deletes used when a location is removed.
 */
#include "data/ztable_department.h"
#include "data/ztable_department_location.h"
#include "data/ztable_location.h"
#include "data/ztable_weighting.h"
#include "platform/db/database.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_ztable_department_location_file {
namespace {

// Departments 1 (Kitchen) and 2 (Bar), locations 1 (Harbour) and 2 (Hill). The kitchen works in
// class 3, which has a pay rate for job description 4: the one triple reachable from a location
// linked to the kitchen. The bar reaches no class.
void organisation() {
    insert_department(QStringLiteral("Kitchen"), QStringLiteral("D1"));
    insert_department(QStringLiteral("Bar"), QStringLiteral("D2"));
    insert_location(QStringLiteral("Harbour"), QStringLiteral("L1"), QStringLiteral("C1"));
    insert_location(QStringLiteral("Hill"), QStringLiteral("L2"), QStringLiteral("C2"));
    // The class link and the pay rate are written with plain SQL, so only the department, location
    // and weighting functions are under test.
    db::execute(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 3)"));
    db::execute(
        QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                       " VALUES (3, 4, 2500)"));
}

void add_employee(int employee_id, int department_id) {
    db::execute(
        QStringLiteral(
            "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name) VALUES (:id, :dept, 'E')"),
        {{QStringLiteral(":id"), employee_id}, {QStringLiteral(":dept"), department_id}});
}

// Lists the links as "department-location", sorted by both ids, so a test can compare the whole
// table in one QCOMPARE.
QStringList links() {
    db::query q(QStringLiteral("SELECT Department_Id, Location_Id FROM Department_Location"
                               " ORDER BY Department_Id, Location_Id"));
    q.exec();
    QStringList result;
    while (q.next())
        result << QStringLiteral("%1-%2").arg(q.integer(0)).arg(q.integer(1));
    return result;
}

// Lists the Weighting rows as "location,class,job description,control value,weighting,minimum",
// sorted by the first three. The weighting is read as a real, and QString::arg prints 1.0 as "1"
// and 2.5 as "2.5".
QStringList weightings() {
    db::query q(
        QStringLiteral("SELECT location_id, class_id, job_description_id, control_value, weighting, minimum"
                       " FROM Weighting ORDER BY location_id, class_id, job_description_id"));
    q.exec();
    QStringList result;
    while (q.next())
        result << QStringLiteral("%1,%2,%3,%4,%5,%6")
                      .arg(q.integer(0))
                      .arg(q.integer(1))
                      .arg(q.integer(2))
                      .arg(q.integer(3))
                      .arg(q.real(QStringLiteral("weighting")))
                      .arg(q.integer(5));
    return result;
}

class test_ztable_department_location : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void count_on_an_empty_table_is_zero() {
        test_environment env;
        QCOMPARE(count_department_locations(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void linking_gives_the_location_its_default_weightings() {
        test_environment env;
        organisation();
        // Linking the kitchen to location 1 adds two rows for job description 4, one under class 3
        // and one under class 0, each with control value, weighting and minimum of 1.
        insert_department_location(1, 1);
        QCOMPARE(links(), QStringList{QStringLiteral("1-1")});
        QCOMPARE(weightings(), (QStringList{QStringLiteral("1,0,4,1,1,1"), QStringLiteral("1,3,4,1,1,1")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void linking_a_department_without_classes_adds_no_weighting() {
        test_environment env;
        organisation();
        // The bar reaches no class, so not even a class 0 row is made for location 2.
        insert_department_location(2, 2);
        QCOMPARE(links(), QStringList{QStringLiteral("2-2")});
        QCOMPARE(weightings(), QStringList{});
        CORVANE_VERIFY_BOXES(env);
    }

    void saving_the_editor_again_keeps_one_link_per_pair() {
        test_environment env;
        organisation();
        insert_department_location(1, 1);
        insert_department_location(2, 1);
        // A weighting the user changed since is kept when the defaults are made again.
        db::execute(QStringLiteral("UPDATE Weighting SET weighting = 2.5 WHERE class_id = 3"));
        // The second round of inserts leaves one link per pair, two in all; the bar's link adds no
        // weighting row, as the bar reaches no class.
        insert_department_location(1, 1);
        insert_department_location(2, 1);
        QCOMPARE(links(), (QStringList{QStringLiteral("1-1"), QStringLiteral("2-1")}));
        QCOMPARE(count_department_locations(), 2);
        QCOMPARE(weightings(), (QStringList{QStringLiteral("1,0,4,1,1,1"), QStringLiteral("1,3,4,1,2.5,1")}));
        CORVANE_VERIFY_BOXES(env);
    }

    void unlinking() {
        test_environment env;
        organisation();
        for (int dept : {1, 2})
            for (int loc : {1, 2})
                insert_department_location(dept, loc);
        QCOMPARE(count_department_locations(), 4);
        // Removes only the pair (1,2); deleting by location 1 then drops 1-1 and 2-1, and deleting
        // by department 2 drops the last link, 2-2.
        delete_department_location(1, 2);
        QCOMPARE(links(), (QStringList{QStringLiteral("1-1"), QStringLiteral("2-1"), QStringLiteral("2-2")}));
        delete_department_locations_by_location(1);
        QCOMPARE(links(), QStringList{QStringLiteral("2-2")});
        delete_department_locations_by_department(2);
        QCOMPARE(links(), QStringList{});
        QCOMPARE(count_department_locations(), 0);
        CORVANE_VERIFY_BOXES(env);
    }

    void employees_for_a_location() {
        test_environment env;
        organisation();
        insert_department_location(1, 1);
        insert_department_location(2, 2);
        add_employee(1, 1);
        // Hill is linked only to the bar, which has nobody.
        QVERIFY(exists_employees_for_location(1));
        QVERIFY(!exists_employees_for_location(2));
        add_employee(2, 2);
        QVERIFY(exists_employees_for_location(2));
        // A location with no links.
        insert_location(QStringLiteral("Dock"), QStringLiteral("L3"), QStringLiteral("C3"));
        QVERIFY(!exists_employees_for_location(3));
        CORVANE_VERIFY_BOXES(env);
    }

    void deleting_a_location_in_the_windows_order() {
        test_environment env;
        organisation();
        insert_department_location(1, 1);
        insert_department_location(1, 2);
        // The location row, its links and its weightings go by three separate calls; location 2
        // remains with the kitchen's link and the two weightings made when the kitchen was linked
        // to it.
        delete_location(1);
        delete_department_locations_by_location(1);
        delete_weightings_by_location(1);
        QCOMPARE(count_locations(), 1);
        QCOMPARE(links(), QStringList{QStringLiteral("1-2")});
        QCOMPARE(weightings(), (QStringList{QStringLiteral("2,0,4,1,1,1"), QStringLiteral("2,3,4,1,1,1")}));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_ztable_department_location)

} // namespace
} // namespace test_ztable_department_location_file

#include "test_ztable_department_location.moc"
