#pragma once
#include <QString>

namespace corvane {

// The statement of the generic pick list. Its table, columns and condition are texts (a later
// window could pass anything), so nothing goes into SQL unchecked: the table and both columns must
// be ones the database itself lists, and the condition (given alone or after the table name, as
// "Employee WHERE Department_Id = :department_id") may only compare the table's own columns with
// ":name" placeholders, numbers, TRUE, FALSE or a quoted text without quotes in it, joined by AND
// or OR. Anything else raises run_time_error (err_invalid_argument) naming what was refused.
QString generic_select_sql(const QString& table, const QString& label_field, const QString& id_field,
                           const QString& where);

} // namespace corvane
