#include "interchange/payroll_export.h"

#include "app/folders.h"
#include "app/preferences.h"
#include "data/ztable_employee.h"
#include "interchange/vendor_attache.h"
#include "interchange/vendor_myob.h"
#include "platform/error_report.h"
#include "platform/file_pick.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/shown_day_read_again.h"
#include "roster/model/week_changes.h"
#include "roster/model/week_in_memory.h"

#include <optional>

namespace corvane {

namespace {

const QString source = QStringLiteral("create_attache_t5_file_frm");

// Writes the shown day only when it holds unsaved changes (week_changes.h); whether it wrote.
bool save_shown_day() {
    return save_day_if_edited(
        current_week().current_day(),
        {get_current_location_id(), get_current_class_id(0), get_current_job_description_id()},
        current_week().data.booking_view_mode == booking_view_actual,
        QStringLiteral("the export of the payroll file"));
}

void reload_week(const QDate& week_start) {
    current_week().data.week_start_date = week_start;
    initialise_roster_week();
    load_unloaded_days();
}

} // namespace

bool take_from_date(payroll_export_range& range, const std::optional<QDate>& picked) {
    if (!picked)
        return false;
    range.from = picked;
    if (!range.to)
        range.to = picked;
    return true;
}

bool take_to_date(payroll_export_range& range, const std::optional<QDate>& picked) {
    if (!picked)
        return false;
    range.to = picked;
    return true;
}

QString export_date_label(const QDate& date) {
    return date.toString(QStringLiteral("dddd, MMM d yyyy"));
}

bool can_create_attache_t5_file() {
    if (count_employees_without_number() > 0) {
        message_box(
            QStringLiteral("There are Employees with no Employee Number.\r\n\r\n"
                           "To create an ATTACHE T5 file all Employees must have an Employee Number.\r\n\r\n"
                           "Make sure all Employees have an Empoyee Number before using this option."));
        return false;
    }
    // The export reads the week again: another day's unsaved changes would be dropped there.
    if (!other_days_saved_or_told(current_week().current_day()))
        return false;
    try {
        save_shown_day();
        // The day stays shown beside the window: an unedited day, left to be read again, is read
        // and drawn now, so that it shows what another planner may have saved to it since.
        read_shown_day_again_if_marked();
    } catch (const run_time_error& error) {
        // A refusal the planner has answered in the save's question needs no second box.
        if (save_failure_already_told(error))
            return false;
        throw;
    }
    return true;
}

bool create_payroll_export(const payroll_export_range& range, bool use_actual_punch_times) {
    if (!range.from || !range.to) {
        message_box(
            QStringLiteral("Please select the From Date and the To Date before creating the export file."));
        return false;
    }
    const qint64 span = range.from->daysTo(*range.to);
    if (span >= 7) {
        message_box(
            QStringLiteral("The period selected is greater than 7 days.\r\n\r\n"
                           "You can only create an ATTACHE T5 export file for a period of less than or equal "
                           "to 7 days.\r\n\r\n"
                           "Select a range less than or equal to 7 days before proceding."));
        return false;
    }
    if (span < 0) {
        message_box(QStringLiteral("Start date must be before end date."));
        return false;
    }
    // The window stays open beside the editor: a day other than the shown one may have been changed
    // since it opened.
    if (!other_days_saved_or_told(current_week().current_day()))
        return false;
    file_pick_request request;
    request.title = QStringLiteral("Set T5 File Name and Directory");
    request.filter = QStringLiteral("T5 files (*.INP)");
    request.initial_folder = g_home_directory + g_import_export_folder;
    request.file_name = QStringLiteral("PAYTSHT");
    request.default_suffix = QStringLiteral("inp");
    const QString path = pick_file_to_save(request);
    if (path.isEmpty())
        return false;

    bool changes_saved = false;
    try {
        changes_saved = save_shown_day();
    } catch (const run_time_error& error) {
        // A refusal the planner has answered in the save's question needs no second box.
        if (save_failure_already_told(error))
            return false;
        report_error_unless_busy(
            error, QStringLiteral("Error: create_attache_t5_file: ") + error.description(), source,
            QStringLiteral("Nothing was exported, and the changes on your screen have been kept."));
        return false;
    }
    const QDate shown_week = current_week().data.week_start_date;
    // The week as just saved: when the file cannot be read again after the export, it goes back.
    week_in_memory saved_week = keep_week_in_memory();
    std::optional<run_time_error> busy;
    bool exported = false;
    try {
        current_week().data.week_start_date = *range.from;
        if (use_actual_punch_times) {
            load_week_all_locations();
        } else {
            initialise_roster_week();
            load_unloaded_days();
        }
        if (get_user_preference(QStringLiteral("export_to")) == 1)
            exported = create_attache_t5_file(*range.from, *range.to, path);
        else
            exported = create_myob_export(*range.from, *range.to, path) >= 0;
    } catch (const run_time_error& error) {
        exported = false;
        if (is_database_busy(error))
            busy = error;
        else
            report_error(QStringLiteral("Error: create_attache_t5_file: ") + error.description(), source);
    }
    try {
        reload_week(shown_week);
        // The week is read again as the file holds it: the day shown follows.
        display_current_roster_day();
    } catch (const run_time_error& error) {
        if (!is_database_busy(error)) {
            report_error(QStringLiteral("Error: create_attache_t5_file: ") + error.description(), source);
        } else {
            // The week shown is what the file holds: the one kept before the export is it.
            restore_week_in_memory(std::move(saved_week));
            log_error(QStringLiteral("Error: create_attache_t5_file: ") + error.description(), source);
        }
    }
    // One box for a file another planner keeps, after the week is back.
    if (busy)
        report_database_busy(*busy, changes_saved
                                        ? QStringLiteral("Nothing was exported; the changes on your screen "
                                                         "had been saved before the export began.")
                                        : QStringLiteral("Nothing was exported."));
    return exported;
}

} // namespace corvane
