#pragma once

namespace corvane {

struct roster_employee_record;

// Adds one candidate row to the employee_list work table from the candidate's record: its weekly
// minimum and hours ratio, the periods of its first availability range (element 1 of
// preference_times), pay rate, skill level, days off, hours already booked, the reserved value,
// and its minimum-hours-between-shifts rule. A candidate without an availability range raises
// run_time_error (subscript out of range) and adds nothing.
void insert_employee_list(const roster_employee_record& candidate);

} // namespace corvane
