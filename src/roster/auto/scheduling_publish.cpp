#include "roster/auto/scheduling_publish.h"

#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "platform/run_time_error.h"
#include "roster/auto/scheduling_copy.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/read_after_writing.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>

namespace corvane {

namespace {

// Each attempt to write waits only briefly for another planner's write, so that the progress
// window can say why the run waits; the attempts together wait as long as a save waits for the file.
constexpr std::chrono::milliseconds attempt_wait(500);

bool publish_waiting_for_the_file(scheduling_copy& copy, progress_window& progress) {
    bool published = false;
    write_waiting_for_the_file(progress,
                               QStringLiteral("Waiting for another planner to finish writing to the database "
                                              "file, to save the new roster ..."),
                               [&] { published = copy.publish(); });
    return published;
}

} // namespace

void write_waiting_for_the_file(progress_window& progress, const QString& waiting_text,
                                const std::function<void()>& write) {
    const wait_cursor waiting;
    const std::chrono::milliseconds total = db::lock_wait();
    // The wait for the file is shortened while the write is attempted.
    const db::lock_wait_scope attempt(std::min(total, attempt_wait));
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            write();
            return;
        } catch (const run_time_error& error) {
            // Nothing was written: the write's transaction rolled back.
            if (!is_database_busy(error) || waited.elapsed() >= total.count())
                throw;
        }
        progress.set_label2(waiting_text);
        progress.refresh();
    }
}

QString week_changed_by_others_text() {
    return QStringLiteral(
        "Another planner has saved changes to this week while the roster was being created, "
        "so the new roster has not been saved. Create the roster again to include their "
        "changes.");
}

QString week_not_saved_file_busy_text() {
    return database_busy_text(QStringLiteral(
        "The new roster has not been saved; the week is shown as the database file holds it."));
}

QString week_kept_file_busy_text() {
    return database_busy_text(
        QStringLiteral("The new roster has not been saved; the week is shown as it was before."));
}

QString week_saved_not_shown_text(bool check_report) {
    QString outcome =
        QStringLiteral("The new roster has been saved, but it could not be read back to be shown yet");
    outcome +=
        check_report ? QStringLiteral(", and its check report has not been made.") : QStringLiteral(".");
    return database_busy_text(outcome + QStringLiteral(" Choose a day to see the new roster."));
}

bool show_week_after_run(week_in_memory kept, bool run_began, bool run_saved,
                         const std::function<void()>& read_shown_day) {
    bool read_again = true;
    try {
        read_shown_day();
    } catch (const run_time_error& error) {
        if (!is_database_busy(error))
            throw;
        log_error(error.description(), error.source());
        read_again = false;
        if (run_saved) {
            // The file holds the new roster: nothing of the week before the run may stay in memory,
            // where a later save would offer to write it over the new roster. Every day is read
            // from the file when it is next shown; meanwhile the shown day is shown empty, and
            // whatever saves a day first reads it: the day in memory holds none of the new roster.
            // Whatever of the week memory held is replaced in the file by the run's roster.
            const unsaved_changes_dropped_scope replaced(all_roster_days());
            initialise_roster_week();
            mark_week_unread();
        } else {
            restore_week_in_memory(std::move(kept));
            if (!run_began)
                return false;
        }
    }
    if (!read_again && run_saved) {
        // Nothing of the week before the run, nor of the run's building, may stay on the screen:
        // when even the display cannot read the file, the day is taken off the screen.
        show_dropped_day();
        return read_again;
    }
    try {
        int shown = current_week().current_day();
        display_roster_day(shown, current_week().periods.split_parameter_grid);
    } catch (const run_time_error& error) {
        // The display reads its options before it takes anything off the screen.
        if (read_again || !is_database_busy(error))
            throw;
        log_error(error.description(), error.source());
    }
    return read_again;
}

scheduling_run_result run_on_private_copy(const QDate& first, const QDate& last, progress_window& progress,
                                          const std::function<void()>& work) {
    scheduling_run_result result;
    try {
        scheduling_copy copy(first, last);
        work();
        result.saved = publish_waiting_for_the_file(copy, progress);
    } catch (...) {
        result.failure = std::current_exception();
    }
    return result;
}

void tell_run_not_saved(const scheduling_run_result& result, const QString& source, bool week_read_again) {
    if (result.saved) {
        if (!week_read_again)
            message_box(week_saved_not_shown_text(), mb_exclamation);
        return;
    }
    if (!result.failure) {
        message_box(week_changed_by_others_text(), mb_exclamation);
        return;
    }
    try {
        std::rethrow_exception(result.failure);
    } catch (const run_time_error& error) {
        if (is_database_busy(error)) {
            log_error(error.description(), error.source());
            message_box(week_read_again ? week_not_saved_file_busy_text() : week_kept_file_busy_text(),
                        mb_exclamation);
        } else if (!save_failure_already_told(error)) {
            report_run_time_error(error);
        }
    } catch (const std::exception& error) {
        report_unexpected_error(error, source);
    }
}

} // namespace corvane
