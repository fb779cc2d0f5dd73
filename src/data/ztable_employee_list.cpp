/*
 * Empties the employee_list work table in a single statement with no filter.
 */
#include "data/ztable_employee_list.h"

#include "platform/db/database.h"

namespace corvane {

void delete_all_employee_list() {
    db::execute(QStringLiteral("DELETE FROM employee_list"), {}, QStringLiteral("delete_all_employee_list"));
}

} // namespace corvane
