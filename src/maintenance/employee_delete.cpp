/*
 * Carries out the delete window's checks before removing an employee, and finds any operator who
 * logs in as that employee. The checks run in order: no employees at all, a linked operator, then
 * the user's confirmation. Only after all three does the employee, with its bookings and
 * availability ranges, get deleted inside one database transaction.
 */
#include "maintenance/employee_delete.h"

#include "data/ztable_employee.h"
#include "data/ztable_employee_availability.h"
#include "data/ztable_roster_booking.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

QString operator_linked_to_employee(int employee_id) {
    // When several operators are linked, the lowest operator_id wins; the result is trimmed, so an
    // empty string means none.
    return db::scalar(
               QStringLiteral("SELECT operator_name FROM access_operator "
                              "WHERE is_employee <> 0 AND employee_id = :employee_id ORDER BY operator_id"),
               {{QStringLiteral(":employee_id"), employee_id}}, QStringLiteral("delete_employee_frm"))
        .toString()
        .trimmed();
}

bool delete_employee_asked(int employee_id, const QString& employee_name) {
    if (count_employees() == 0) {
        message_box(QStringLiteral("There are no Employees to delete."));
        return false;
    }
    // An operator who logs in as this employee would be left editing an employee that is gone.
    const QString linked = operator_linked_to_employee(employee_id);
    if (!linked.isEmpty()) {
        message_box(QStringLiteral("The Employee '%1' is the Employee of the Operator '%2'.\r\n"
                                   "Change or delete that Operator before deleting the Employee.")
                        .arg(message_field(employee_name.trimmed()), message_field(linked)));
        return false;
    }
    if (message_box(QStringLiteral("Are you sure that you want to delete the Employee '") +
                        employee_name.trimmed() + QStringLiteral("'"),
                    mb_yes_no | mb_critical) != mb_yes)
        return false;
    // Commit comes after all three deletes, so the employee and its dependent rows are removed
    // together.
    db::transaction guard;
    delete_employee(employee_id);
    delete_roster_bookings_by_employee(employee_id);
    delete_availability_ranges_by_employee(employee_id);
    guard.commit();
    return true;
}

} // namespace corvane
