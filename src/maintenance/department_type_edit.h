#pragma once
#include "data/ztable_department_type.h"
#include "maintenance/relationship_links.h"

#include <array>
#include <optional>

namespace corvane {

// The ten slot choices of the department type window: the reference field chosen for slot n
// (index n - 1), or none when the slot's list has no selection.
using department_type_slots = std::array<std::optional<int>, 10>;

// The reference field that stands for a blank slot.
inline constexpr int blank_reference_field_id = 1;

// The choices of every slot: the fields of reference table 1, the blank field among them.
QList<link_entry> department_type_field_entries();

// The department's type; a department without its row reads as ten slots without a field.
department_type_record load_department_type(int department_id);

// The slots with a selection take part; a blank slot between two used slots is refused with its
// message. Blank slots before the first used one are accepted.
bool check_department_type_slots(const department_type_slots& choices);

// OK: checks, then in one transaction stores the slots (inserting the department's row when it
// is missing) and empties the general fields of the department's employees in the slots whose
// field changed. `department_type` is the department's type as loaded; it holds what was stored
// when this returns True. False when refused or when the database failed (reported; nothing
// changed).
bool save_department_type(department_type_record& department_type, const department_type_slots& choices);

} // namespace corvane
