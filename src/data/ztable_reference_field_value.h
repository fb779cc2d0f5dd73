#pragma once
#include <QString>

namespace corvane {

// Single stored values per reference table and field (reference_field_value): report names
// (table 2), the unit of the control figures (table 3, field 2), the employee picture settings
// (table 5). The rows ship with the database; the program only reads and updates them.
struct reference_field_value_record {
    int reference_table_id = 0;
    int reference_field_id = 0;
    QString data;
};

// The stored value, trimmed; an empty text when there is no row.
QString get_reference_field_value(int reference_table_id, int reference_field_id);

// Stores the trimmed data. A failing statement shows "Error: update_reference_field_value: " and
// the error's description, and returns.
void update_reference_field_value(const reference_field_value_record& value);

} // namespace corvane
