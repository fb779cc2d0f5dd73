/*
 * Keeps a copy of the current week's data, tallies, id stack and last visible grid row. The copy
 * lets a read be undone: each read_or_restore variant runs the caller's reads, and on a chosen
 * kind of file failure it moves the copy back before calling the caller's handler.
 */
#include "roster/model/week_in_memory.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_week.h"

#include <utility>

namespace corvane {

week_in_memory keep_week_in_memory() {
    const roster_week& week = current_week();
    // Copies the four parts by value, so later changes to the current week leave the kept copy as
    // it was.
    return {week.data, week.staff_tally, week.ids, week.last_visible_grid_row};
}

void restore_week_in_memory(week_in_memory kept) {
    roster_week& week = current_week();
    week.data = std::move(kept.data);
    week.staff_tally = std::move(kept.staff_tally);
    week.ids = std::move(kept.ids);
    week.last_visible_grid_row = kept.last_visible_grid_row;
}

bool read_or_restore_week(week_in_memory kept, const std::function<void()>& reads,
                          const std::function<void(const run_time_error&)>& when_busy) {
    try {
        reads();
        return true;
    } catch (const run_time_error& error) {
        // Any failure that is not a busy file is rethrown before anything is restored, so the week
        // keeps whatever the reads did.
        if (!is_database_busy(error))
            throw;
        restore_week_in_memory(std::move(kept));
        if (when_busy)
            when_busy(error);
        return false;
    }
}

bool read_or_restore_week(const std::function<void()>& reads,
                          const std::function<void(const run_time_error&)>& when_busy) {
    // Takes the copy before reads runs, so the restore brings back the week as it was at this
    // call.
    return read_or_restore_week(keep_week_in_memory(), reads, when_busy);
}

bool read_or_restore_week_on_failure(const std::function<void()>& reads,
                                     const std::function<void(const run_time_error&)>& when_failed) {
    week_in_memory kept = keep_week_in_memory();
    try {
        reads();
        return true;
    } catch (const run_time_error& error) {
        // Unlike read_or_restore_week, this also restores on err_database. Any other error number
        // still passes on with the week left as reads left it.
        if (!is_database_busy(error) && error.number() != err_database)
            throw;
        restore_week_in_memory(std::move(kept));
        if (when_failed)
            when_failed(error);
        return false;
    }
}

void pass_busy_failure_on(const run_time_error&) {
    // Called while the failure is being handled (read_or_restore_week's when_busy): the very
    // failure goes on.
    throw;
}

} // namespace corvane
