#pragma once
// What the transfer dialog lists and writes: every employee, the departments other than one, and
// the move of an employee to another department.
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
// Writes the employee back with the new department; every other column keeps what was read.
void transfer_employee(employee_record& employee, int department_id);

} // namespace corvane
