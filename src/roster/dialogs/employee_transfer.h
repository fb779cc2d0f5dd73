#pragma once
// What the transfer dialog lists and writes: every employee, the departments other than one, and
// the move of an employee to another department.
#include "data/employee_save.h"

#include <QList>
#include <QString>

namespace corvane {

struct employee_record;

struct named_id {
    int id = 0;
    QString name;
};

// Every employee as (Employee_Id, Employee_Name), in the order the database returns them.
QList<named_id> load_transfer_employees();
// Every department but the one given (and any without an id), as (Department_Id, Department_Name).
QList<named_id> load_other_departments(int department_id);
// Writes the employee read as `loaded` back with the new department, every other column as it was
// read, while the row still holds what was read: otherwise the user is asked or told as on the
// employee window's save (save_edited_employee), and nothing is written unless the answer is Save
// Anyway.
employee_save_outcome transfer_employee(const employee_record& loaded, int department_id);

} // namespace corvane
