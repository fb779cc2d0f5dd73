#pragma once
#include "roster/model/roster_list.h"

namespace corvane {

// One requirement row of a day (a Parameter row in memory): 100 integers indexed 0 to 99.
// Index 0 the location, 1 the class, 2 the job description, 3 stays 0 and is never stored,
// and index k + 3 the staff required in roster period k (1 to 96).
using workforce_requirement_record = bounded_array<int, 0, 99>;

inline constexpr int wr_location_id = 0;
inline constexpr int wr_class_id = 1;
inline constexpr int wr_job_description_id = 2;
inline constexpr int wr_period_offset = 3; // index of period k is k + wr_period_offset

} // namespace corvane
