#pragma once
#include <QString>

namespace corvane {

// The delete window's Delete: tells the user when there is no employee, refuses an employee that
// an operator logs in as, asks, then removes the employee with its bookings and availability
// ranges in one transaction. Its skills, leave and alternate-day-off rules stay (its id is never
// handed out again). Answers whether the employee was deleted.
bool delete_employee_asked(int employee_id, const QString& employee_name);

// The operator linked to the employee; empty when none is.
QString operator_linked_to_employee(int employee_id);

} // namespace corvane
