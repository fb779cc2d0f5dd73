#pragma once

namespace corvane {

// employee_list: the work table of scheduling candidates. The candidate searches empty it, add one
// row per candidate (insert_employee_list, beside the roster week model, since it takes a
// roster_employee_record) and then select from it with their own filters and orders.

void delete_all_employee_list();

} // namespace corvane
