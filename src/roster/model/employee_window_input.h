#pragma once
#include "data/employee_record.h"
#include "roster/model/ztable_employee_index.h"

namespace corvane {

// What the employee window opens on: the index its Next and Previous step through (as
// load_employee_index builds it), the employee on show, and the department whose classes and
// reference fields it offers (0: every class, no reference field).
struct employee_window_input {
    employee_index index;
    employee_record employee;
    int department_id = 0;
};

// The window on one employee among every employee, offering the employee's department.
employee_window_input employee_window_input_for(int employee_id);

} // namespace corvane
