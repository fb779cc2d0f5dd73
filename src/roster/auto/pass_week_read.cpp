/*
 * Reads the week's missing days before a pass changes anything; a busy file becomes one box and a
 * false answer, and every other failure goes on to the caller.
 */
#include "roster/auto/pass_week_read.h"

#include "platform/error_report.h"
#include "platform/progress.h"
#include "platform/run_time_error.h"
#include "roster/model/changes_outcome.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_week.h"

namespace corvane {

bool read_week_for_pass(const QString& not_done, progress_window* progress, bool shown_day_saved) {
    try {
        // It puts the week back as it was when the file stays busy.
        load_unloaded_days();
        return true;
    } catch (const run_time_error& error) {
        // Only a busy file is handled here; any other error is rethrown unchanged.
        if (!is_database_busy(error))
            throw;
        if (progress)
            progress->close();
        // The text also says what became of the shown day's changes, judged from whether it still
        // holds unsaved ones after the failed read.
        report_database_busy(
            error,
            with_changes_outcome(QStringLiteral("The week could not be read, so ") + not_done +
                                     QStringLiteral(" and the day shown has not changed."),
                                 shown_day_saved, day_has_unsaved_changes(current_week().current_day())));
        return false;
    }
}

} // namespace corvane
