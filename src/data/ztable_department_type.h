#pragma once
#include <array>

namespace corvane {

// Department types (Department_Type): for each department, which reference field of reference
// table 1 each of the employees' ten general columns holds. Slot n (1 to 10) holds a
// reference_field_Id; 0 = never set, 1 = the blank field.
struct department_type_record {
    int department_id = 0;
    std::array<int, 11> reference_data_type_id{};      // slots 1 to 10; slot 0 unused
    std::array<int, 11> reference_data_type_changed{}; // -1 when the window changed the slot, else 0
};

void insert_department_type(const department_type_record& department_type);
// Rewrites the ten slots of the department's row; the changed flags are not stored.
void update_department_type(const department_type_record& department_type);
void delete_department_type(int department_id);

// Fills department id and slots from the department's row; clears the ten changed flags, row or
// no row. Without a row the record keeps its previous department id and slots, with no message.
void get_department_type_details_by_id(int department_id, department_type_record& department_type);

// The reference field id in slot n (1 to 10). Without a row: the box "ERROR: No
// Department_reference_field exists for the department_Id : <id>. Error in function call
// 'get_department_type_reference_field_id'" and 0.
int get_department_type_reference_field_id(int department_id, int slot);

// The slots holding an id above 0 (the blank field counts); 0 without a row.
int count_department_type_reference_fields(int department_id);

// Whether any department holds the field in any of its ten slots.
bool is_reference_field_used_by_department_type(int reference_field_id);

} // namespace corvane
