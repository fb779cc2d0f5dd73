/*
 * Refreshes the shown day from the file when it is marked for reading and holds no edits, and lets
 * a command rework a day and save it only when it changed. rework_day_and_save runs its steps in
 * order: save pending edits, reread a marked day, copy the cells, run the rework, then compare the
 * cells with that copy.
 */
#include "roster/model/shown_day_read_again.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/changes_outcome.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/save_day_unless_answered.h"
#include "roster/model/week_changes.h"
#include "roster/model/week_in_memory.h"

namespace corvane {

namespace {

bool same_cell(const roster_cell& a, const roster_cell& b) {
    return a.location_id == b.location_id && a.job_description_id == b.job_description_id &&
           a.break_flag == b.break_flag && a.start_time == b.start_time && a.finish_time == b.finish_time &&
           a.actual == b.actual && a.scheduled == b.scheduled;
}

// Arrays with different position counts differ at once; otherwise every period of every position
// from 0 upward is compared field by field.
bool same_cells(const roster_cell_array& a, const roster_cell_array& b) {
    if (a.position_upper_bound() != b.position_upper_bound())
        return false;
    for (int position = 0; position <= a.position_upper_bound(); ++position)
        for (int period = roster_cell_array::period_lower_bound();
             period <= roster_cell_array::period_upper_bound(); ++period)
            if (!same_cell(a(period, position), b(period, position)))
                return false;
    return true;
}

} // namespace

bool read_shown_day_if_marked(const std::function<void(const run_time_error&)>& when_busy) {
    const int day = current_week().current_day();
    // A day that holds changes is never read over them.
    if (current_week().data.days[day].loaded == -1 || day_has_unsaved_changes(day))
        return false;
    return read_or_restore_week(
        [day] {
            read_day_for_save(
                day, {get_current_location_id(), get_current_class_id(0), get_current_job_description_id()});
        },
        when_busy);
}

bool read_shown_day_again_if_marked() {
    // With pass_busy_failure_on as the busy handler, a busy file's failure leaves this function,
    // so nothing is drawn then.
    if (!read_shown_day_if_marked(pass_busy_failure_on))
        return false;
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
    return true;
}

day_rework rework_day_and_save(int day, const day_save_selection& selection, const QString& command,
                               const QString& source, const QString& not_done,
                               const std::function<void()>& rework) {
    // Taken before save_day_first, which may save the edits, so that a busy report afterwards can
    // still say whether the planner had any.
    const bool had_changes = day_has_unsaved_changes(day);
    if (!save_day_first(day, selection, false, command, source, not_done))
        return day_rework::not_done;
    // A loaded value of -1 means the day is not marked, and no read is needed.
    if (current_week().data.days[day].loaded != -1) {
        const bool read = read_or_restore_week(
            [&] { read_day_for_save(day, selection); },
            [&](const run_time_error& error) {
                report_database_busy(
                    error, with_changes_outcome(QStringLiteral("The day shown could not be read, so ") +
                                                    not_done + QLatin1Char('.'),
                                                had_changes, false));
            });
        if (!read)
            return day_rework::not_done;
    }
    // Copied after any reread, so the comparison sees only what rework itself changed, not what
    // the file brought in.
    const roster_cell_array before = current_week().data.days[day].cells;
    rework();
    // Unchanged cells mean nothing is written, even when the reread replaced the day in memory.
    if (same_cells(current_week().data.days[day].cells, before))
        return day_rework::unchanged;
    if (!save_roster_day_unless_answered(day, selection.location_id, selection.class_id,
                                         selection.job_description_id, false))
        return day_rework::not_done;
    return day_rework::saved;
}

} // namespace corvane
