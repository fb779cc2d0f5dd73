#pragma once
#include "roster/model/roster_data.h"
#include "roster/model/roster_list.h"

#include <optional>

namespace corvane {

// The employee index: a list of roster employee records in one of two layouts.
// - The employee window's index (load_employee_index): employees in positions 0 to n-1 in name
//   order, position n empty (employee_Id 0); only employee_Id is filled. The window holds it.
// - Automatic scheduling's candidate list: position 0 empty, candidates in 1 to n. Each building
//   of the candidates holds its own (candidate_list.h).
using employee_index = roster_list<roster_employee_record>;

// The employee window's index of the employees of the department (every employee when 0), or of
// the one employee when an id is given, in name order.
employee_index load_employee_index(int department_id, std::optional<int> employee_id = std::nullopt);

// Shuffles positions 1 to the upper bound of a candidate list (position 0 never moves) by a
// chain of random swaps from a generator seeded from the clock on every call. An index with no
// candidates shows "Err: Called jumble_employee_index with empty index" and changes nothing; an
// empty position met on the way is reported and the shuffle goes on.
void jumble_employee_index(roster_list<roster_employee_record>& index);

// The first position of a candidate list from 1 up whose employee_Id is the id; no value when
// none (position 0 is not searched).
std::optional<int> find_employee_index(const roster_list<roster_employee_record>& index, int employee_id);

} // namespace corvane
