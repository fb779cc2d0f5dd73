#pragma once
// What the week in memory holds, kept by a command that reads the file before it changes what the
// planner sees: when the read cannot get the file, the week goes back to what it was and the
// screen, untouched so far, still shows it.
#include "app/id_stack.h"
#include "roster/model/roster_data.h"

#include <functional>

namespace corvane {

class run_time_error;

struct week_in_memory {
    roster_data_struct data;
    location_staff_tally staff_tally;
    id_stack ids;
    int last_visible_grid_row = 0;
};

// A copy of the current week's days, tallies and the shown day's id stack.
week_in_memory keep_week_in_memory();
// Puts the kept days, tallies and id stack back into the current week.
void restore_week_in_memory(week_in_memory kept);

// Runs `reads`, which may change the week in memory. When the file stays busy past the wait, `kept`
// goes back into the current week, then `when_busy` runs with the failure (it tells the planner in
// the caller's own words, or passes the failure on) and the answer is false. Every other failure
// passes on unchanged.
bool read_or_restore_week(week_in_memory kept, const std::function<void()>& reads,
                          const std::function<void(const run_time_error&)>& when_busy = {});
// The same with the week kept as it is now.
bool read_or_restore_week(const std::function<void()>& reads,
                          const std::function<void(const run_time_error&)>& when_busy = {});
// The same for every failure of a statement on the file, not only a busy one: the week goes back to
// what it was, then `when_failed` runs with the failure, and the answer is false. A failure the
// program raises itself (a reset that refuses to drop unsaved changes) passes on unchanged.
bool read_or_restore_week_on_failure(const std::function<void()>& reads,
                                     const std::function<void(const run_time_error&)>& when_failed);
// A `when_busy` that passes the busy failure on, unchanged, once the week is back.
[[noreturn]] void pass_busy_failure_on(const run_time_error& error);

} // namespace corvane
