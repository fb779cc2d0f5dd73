/*
 * Builds what the employee window opens on: the index from load_employee_index(0), one employee's
 * details, and that employee's department.
 */
#include "roster/model/employee_window_input.h"

#include "data/ztable_employee.h"
#include "roster/model/ztable_employee_index.h"

namespace corvane {

employee_window_input employee_window_input_for(int employee_id) {
    employee_window_input input;
    input.index = load_employee_index(0);
    get_employee_details_by_id(employee_id, input.employee);
    input.department_id = input.employee.Department_Id;
    return input;
}

} // namespace corvane
