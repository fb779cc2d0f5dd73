// The Edit menu's copies of a day or week of the roster from other dates, and the deletes of the
// shown day's or week's bookings at the current location. Each writes in one transaction after
// every question has been answered; a failure is reported and leaves the database and the shown
// day as they were.
#include "roster/editor/roster_frm.h"

#include "app/preferences.h"
#include "data/ztable_roster_booking.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/dialogs/copy_roster_data_frm.h"
#include "roster/model/roster_copy_days.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "roster/model/read_after_writing.h"
#include "roster/model/week_changes.h"

#include <functional>
#include <optional>

namespace corvane {

namespace {

const QString blank_line = QStringLiteral("\r\n\r\n");

bool confirm_day_copy() {
    return message_box(
               QStringLiteral("Warning ! Copying Corvane to this day will overwrite all bookings for this "
                              "day (over all Locations).") +
                   blank_line + QStringLiteral("Are you sure you want to copy Corvane from another day?"),
               mb_yes_no | mb_question) == mb_yes;
}

bool confirm_week_copy() {
    return message_box(
               QStringLiteral("Warning ! Copying Corvane to this week will overwrite all bookings for this "
                              "week (over all Locations).") +
                   blank_line + QStringLiteral("Are you sure you want to copy Corvane from another week?"),
               mb_yes_no | mb_question) == mb_yes;
}

// What became of a copy or a delete that could not get the file: each writes in one transaction,
// and the roster shown is read again only after it.
const QString nothing_copied = QStringLiteral("Nothing was copied, and the roster shown has not changed.");
const QString nothing_deleted =
    QStringLiteral("No bookings were deleted, and the roster shown has not changed.");
// What reached the file when the day could not be read back afterwards.
const QString copied = QStringLiteral("The bookings have been copied");
const QString deleted = QStringLiteral("The bookings have been deleted");

// Runs the writes; a failure is reported and answers false (the transaction has rolled back).
bool write_reported(const QString& command, const QString& busy_outcome,
                    const std::function<void()>& writes) {
    try {
        writes();
        return true;
    } catch (const run_time_error& error) {
        report_command_error(error, command, busy_outcome);
        return false;
    }
}

QDate shown_date() {
    return current_week().data.week_start_date.addDays(current_week().current_day() - 1);
}

// The calendar of the day copies picks any date: the week copies lift their weekday restriction
// once their calendar has closed, after Cancel as well, so the day copies never find it set.
constexpr int day_copy_start_day = 0;

// The source week: only the weekday that starts a roster week can be picked.
std::optional<picked_date> pick_source_week(QWidget* parent) {
    return pick_date(parent, get_user_preference(QStringLiteral("start_day")));
}

// The copy options; once confirmed they are kept in `kept` for the next use of the dialog.
std::optional<copy_roster_options_record> pick_options(QWidget* parent, copy_roster_options_record& kept) {
    std::optional<copy_roster_options_record> options = pick_copy_roster_options(parent);
    if (options)
        kept = *options;
    return options;
}

// The week copies and the deletes read the whole week again once they have written: a day other
// than the shown one that holds unsaved changes would be dropped without a word, so the command
// refuses before it asks or writes anything.
bool week_reset_allowed() {
    return other_days_saved_or_told(current_week().current_day());
}

} // namespace

void roster_frm::reload_shown_day_after_copy(bool whole_week, int mode, const QString& written) {
    const int day = current_week().current_day();
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    // The command has written: a file that will not let the day be read back leaves the days reset
    // dropped, to be read before anything writes them, and the box says what reached the file.
    if (!read_back_after_writing(
            whole_week ? days_reset::week : days_reset::shown_day,
            [&] {
                if (whole_week) {
                    // What the shown day held unsaved was overwritten or deleted with the file's
                    // week, and is dropped, so that the day shows, and a later save keeps, only what
                    // the file holds. Another day's changes never reach here: the command refused
                    // before it began (week_reset_allowed).
                    const unsaved_changes_dropped_scope overwritten({day});
                    initialise_roster_week();
                } else {
                    initialise_day(day);
                }
                load_roster_day(day, location_id, mode, class_id, job_description_id);
            },
            [&written](const run_time_error& error) {
                report_database_busy(error, day_written_not_shown_text(written));
            }))
        return;
    display_roster_day(day, current_week().periods.split_parameter_grid);
}

void roster_frm::mnuOption_CopyRosterFromDayToCurrentDay_Click() {
    if (!confirm_day_copy())
        return;
    const std::optional<picked_date> picked = pick_date(this, day_copy_start_day);
    if (!picked)
        return;
    const QDate source = picked->date;
    if (!write_reported(QStringLiteral("copy_roster_day"), nothing_copied,
                        [&] { copy_roster_day(source, shown_date(), true); }))
        return;
    reload_shown_day_after_copy(false, is_class_job_description_mode(), copied);
}

void roster_frm::mnuOption_EditCopyRosterExtededFromDay_Click() {
    if (!confirm_day_copy())
        return;
    // The options are asked even when the calendar was cancelled; either cancel ends the command.
    const std::optional<picked_date> picked = pick_date(this, day_copy_start_day);
    const std::optional<copy_roster_options_record> options = pick_options(this, copy_roster_options_);
    if (!picked || !options)
        return;
    const QDate source = picked->date;
    if (!write_reported(QStringLiteral("copy_roster_day"), nothing_copied,
                        [&] { copy_roster_day_with_options(source, shown_date(), *options); }))
        return;
    reload_shown_day_after_copy(false, is_class_job_description_mode(), copied);
}

void roster_frm::mnuOption_EditCopyRosterExtededFromWeek_Click() {
    if (!week_reset_allowed())
        return;
    if (!confirm_week_copy())
        return;
    // The options are asked even when the calendar was cancelled; either cancel ends the command.
    const std::optional<picked_date> picked = pick_source_week(this);
    const std::optional<copy_roster_options_record> options = pick_options(this, copy_roster_options_);
    if (!picked || !options)
        return;
    const QDate source = picked->date;
    if (!write_reported(QStringLiteral("copy_roster_week"), nothing_copied, [&] {
            copy_roster_week_with_options(source, current_week().data.week_start_date, *options);
        }))
        return;
    reload_shown_day_after_copy(true, 0, copied);
}

void roster_frm::Copy_Roster_From_Week_To_Current_Week_Click() {
    if (!week_reset_allowed())
        return;
    if (!confirm_week_copy())
        return;
    const std::optional<picked_date> picked = pick_source_week(this);
    if (!picked)
        return;
    const QDate source = picked->date;
    if (!write_reported(QStringLiteral("copy_roster_week"), nothing_copied,
                        [&] { copy_roster_week(source, current_week().data.week_start_date); }))
        return;
    reload_shown_day_after_copy(true, 0, copied);
}

void roster_frm::Delete_Bookings_for_Current_Day_Click() {
    if (!week_reset_allowed())
        return;
    const int location_id = get_current_location_id();
    if (message_box(
            QStringLiteral("Are you sure that you wan to delete all Roster bookings for the current day?"),
            mb_yes_no | mb_exclamation) != mb_yes)
        return;
    const int job_description_id = get_current_job_description_id();
    if (!write_reported(QStringLiteral("delete_roster_bookings_by_date_location"), nothing_deleted, [&] {
            delete_roster_bookings_by_date_location(location_id, shown_date(), job_description_id, true);
        }))
        return;
    // The shown day is read again, so that it shows (and a later save keeps) the bookings that
    // were retained.
    reload_shown_day_after_copy(true, is_class_job_description_mode(), deleted);
}

void roster_frm::Delete_Bookings_for_Current_Week_Click() {
    if (!week_reset_allowed())
        return;
    if (message_box(
            QStringLiteral("Are you sure that you wan to delete all Roster bookings for the current week?"),
            mb_yes_no | mb_exclamation) != mb_yes)
        return;
    const int location_id = get_current_location_id();
    const int job_description_id = get_current_job_description_id();
    if (!write_reported(QStringLiteral("delete_week_bookings_at_location"), nothing_deleted, [&] {
            delete_week_bookings_at_location(location_id, current_week().data.week_start_date,
                                             job_description_id);
        }))
        return;
    reload_shown_day_after_copy(true, is_class_job_description_mode(), deleted);
}

} // namespace corvane
