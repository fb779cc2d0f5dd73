#include "roster/model/read_after_writing.h"

#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_changes.h"

namespace corvane {

bool read_back_after_writing(days_reset reset, const std::function<void()>& reads,
                             const std::function<void(const run_time_error&)>& when_busy) {
    try {
        reads();
        return true;
    } catch (const run_time_error& error) {
        // A reset that refused to drop a day's unsaved changes has changed nothing: the week stays.
        if (error.number() == err_unsaved_days_kept)
            throw;
        // Whatever part of a day was read goes too: a save reads the whole day first.
        drop_days_unread(reset);
        if (!is_database_busy(error))
            throw;
        if (when_busy)
            when_busy(error);
        return false;
    }
}

void drop_days_unread(days_reset reset) {
    if (reset == days_reset::week) {
        // The reads began by resetting the week, which a day's unsaved changes would have refused.
        const unsaved_changes_dropped_scope dropped(all_roster_days());
        initialise_roster_week();
        mark_week_unread();
    } else {
        const int day = current_week().current_day();
        initialise_day(day);
        mark_day_unread(day);
    }
    show_dropped_day();
}

QString day_written_not_shown_text(const QString& written) {
    return written + QStringLiteral(", but the day could not be read back to be shown yet. Choose a day to "
                                    "see it.");
}

void show_dropped_day() {
    try {
        display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
    } catch (const run_time_error& error) {
        if (!is_database_busy(error))
            throw;
        log_error(error.description(), error.source());
        current_roster_view().take_shown_day_off_screen();
    }
}

} // namespace corvane
