/*
 * Tests delete_employee_asked. The function asks for confirmation, then removes the employee's
 * row, roster bookings and preference ranges, while skills, leave and alternate days off stay. It
 * refuses when the answer is no, when an operator is tied to the employee, or when there are no
 * employees at all. A later new employee still gets a fresh id instead of the deleted one.
 */
#include "data/employee_record.h"
#include "maintenance/employee_add.h"
#include "maintenance/employee_delete.h"
#include "platform/message_box.h"
#include "employee_fixture.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::count;
using corvane::test::test_environment;

namespace test_employee_delete_file {
namespace {

// Counts the employee's rows in six tables, separated by spaces in the order listed: employee,
// bookings, ranges, skills, leave, alternate days off.
QString rows_of_employee(int id) {
    QStringList counts;
    for (const char* table : {"Employee", "Roster_Booking", "preference_times", "Employee_Job_Description",
                              "Leave", "alternate_day_off"})
        counts << QString::number(
            count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Employee_Id = :id").arg(QLatin1String(table)),
                  {{QStringLiteral(":id"), id}}));
    return counts.join(u' ');
}

class test_employee_delete : public QObject {
    Q_OBJECT
private slots:
    void delete_removes_row_bookings_and_ranges_only() {
        test_environment env;
        test::fill_employee_fixture();
        test::run(QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\") VALUES "
                                 "(2, '2026-12-09 00:00:00'), (1, '2026-12-09 00:00:00')"));
        // Before the delete, employee 2 has its row, one booking, four ranges, two skills, two
        // leave rows and one alternate day off.
        QCOMPARE(rows_of_employee(2), QStringLiteral("1 1 4 2 2 1"));
        env.boxes().expect(QStringLiteral("Are you sure that you want to delete the Employee 'Bob Baker'"),
                           mb_yes);
        // The name is passed with trailing spaces, yet the box names 'Bob Baker'; answering yes
        // makes the call return true.
        QVERIFY(delete_employee_asked(2, QStringLiteral("Bob Baker  ")));
        // Skills, leave and rules stay behind, naming the id.
        QCOMPARE(rows_of_employee(2), QStringLiteral("0 0 0 2 2 1"));
        // Employee 1, booked on the same day, keeps all its rows, so only the given id is touched.
        QCOMPARE(rows_of_employee(1), QStringLiteral("1 1 0 1 0 0"));
        // The id is not handed to the next employee: the rows left behind would attach to it.
        employee_record e;
        clear_new_employee(e);
        const bool none[7] = {};
        fill_new_employee(e, 1, QStringLiteral("Hal Hunt"), QStringLiteral("H1"), {1, 1}, none, none);
        save_new_employee(e);
        QCOMPARE(e.Employee_Id, 5);
        CORVANE_VERIFY_BOXES(env);
    }

    void answers_that_stop_the_delete() {
        test_environment env;
        test::fill_employee_fixture();
        // Answering no stops the delete and the call returns false.
        env.boxes().expect(QStringLiteral("Are you sure"), mb_no);
        QVERIFY(!delete_employee_asked(1, QStringLiteral("Ann Able")));
        // An operator linked to employee 1 makes the call return false with a box naming the
        // operator and no confirmation question.
        test::run(
            QStringLiteral("INSERT INTO access_operator (operator_name, password, role_id, is_employee, "
                           "employee_id) VALUES ('ann', 'x', 2, 1, 1)"));
        env.boxes().expect(QStringLiteral("is the Employee of the Operator 'ann'"));
        QVERIFY(!delete_employee_asked(1, QStringLiteral("Ann Able")));
        // Both refusals leave employee 1's rows as they were.
        QCOMPARE(rows_of_employee(1), QStringLiteral("1 0 0 1 0 0"));
        test::run(QStringLiteral("DELETE FROM Employee"));
        env.boxes().expect(QStringLiteral("There are no Employees to delete."));
        // With the Employee table empty the call refuses for id 0 and an empty name, showing a box
        // instead.
        QVERIFY(!delete_employee_asked(0, QString()));
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_employee_delete)

} // namespace
} // namespace test_employee_delete_file

#include "test_employee_delete.moc"
