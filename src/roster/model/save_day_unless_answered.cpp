/*
 * Calls save_roster_day and returns true on success; a run_time_error the planner has already been
 * told of becomes false, and any other failure is rethrown unchanged.
 */
#include "roster/model/save_day_unless_answered.h"

#include "roster/model/roster_save_day.h"

namespace corvane {

bool save_roster_day_unless_answered(int day, int location_id, int class_id, int job_description_id,
                                     std::optional<bool> actual) {
    try {
        save_roster_day(day, location_id, class_id, job_description_id, actual);
    } catch (const run_time_error& error) {
        if (save_failure_already_told(error))
            return false;
        throw;
    }
    return true;
}

} // namespace corvane
