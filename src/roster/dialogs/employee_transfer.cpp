/*
 * Loads the employees and departments for the transfer dialog and moves an employee to another
 * department. The move goes through the employee window's save, comparing against the record as
 * first read.
 */
#include "roster/dialogs/employee_transfer.h"

#include "data/employee_record.h"
#include "platform/db/database.h"

namespace corvane {

QList<named_id> load_transfer_employees() {
    db::query q(QStringLiteral("SELECT Employee_Id, Employee_Name FROM Employee"),
                QStringLiteral("load_employees"));
    q.exec();
    QList<named_id> rows;
    while (q.next())
        rows << named_id{q.integer(0), q.text(1)};
    return rows;
}

QList<named_id> load_other_departments(int department_id) {
    db::query q(QStringLiteral("SELECT Department_Id, Department_Name FROM Department"
                               " WHERE Department_Id IS NOT NULL AND Department_Id <> :department_id"),
                QStringLiteral("load_other_departments"));
    q.bind(QStringLiteral(":department_id"), department_id);
    q.exec();
    QList<named_id> rows;
    while (q.next())
        rows << named_id{q.integer(0), q.text(1)};
    return rows;
}

employee_save_outcome transfer_employee(const employee_record& loaded, int department_id) {
    // The copy keeps every column as read except the department. The loaded record is passed as
    // the original, so the save can check that the row has not changed since it was read.
    employee_record moved = loaded;
    moved.Department_Id = department_id;
    return save_edited_employee(moved, loaded);
}

} // namespace corvane
