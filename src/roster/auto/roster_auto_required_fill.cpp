#include "roster/auto/roster_auto_required_fill.h"

#include "app/day_numbers.h"
#include "app/folders.h"
#include "data/ztable_days.h"
#include "data/ztable_employee.h"
#include "data/ztable_report_line.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/events.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/text_lines.h"
#include "roster/auto/candidate_list.h"
#include "roster/auto/roster_auto_booking.h"
#include "roster/auto/scheduling_held_facts.h"
#include "roster/auto/scheduling_publish.h"
#include "roster/auto/scheduling_removal.h"
#include "roster/model/week_changes.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

namespace corvane {

namespace {

using report_lines = QList<report_line_entry>;

void report_shortfall(report_lines& lines, int day, int asked, int found, const QString& start,
                      const QString& end) {
    const auto line = [&](const QString& text) { lines.append({text, day}); };
    line(QStringLiteral("Unable to find %1 Employees to fill the selected range/shift.").arg(asked) + crlf);
    line(QStringLiteral("From ") + start + QStringLiteral(" to ") + end + QStringLiteral(".") + crlf);
    line(QStringLiteral("Found %1 Employees only.").arg(found) + crlf + crlf);
    line(QStringLiteral("Possible Reason/s:") + crlf);
    line(QStringLiteral("   a) The Timebar (Start Time/End Time) is shorter than Minimum Hours/Day for "
                        "Employees who can work at this Location.") +
         crlf);
    line(QStringLiteral("   b) All available Employees are already allocated to this day."));
    line(QStringLiteral("   c) Allocation of an available Employee would violate the ''Work Rules'' for "
                        "the Class of the Employee."));
    line(QString(60, u'.'));
}

void store_report_lines(const report_lines& lines) {
    db::transaction transaction;
    for (const report_line_entry& line : lines)
        insert_report_line(line.text, line.week_day_nr);
    transaction.commit();
}

// The day's required shifts filled as fill_required_shifts_day does, its lines kept in `lines`.
void fill_day(int day, int location_id, int job_description_id, progress_window* progress,
              report_lines& lines) {
    const wait_cursor hourglass;
    const roster_list<required_shift_record>& shifts = current_week().data.days[day].required_shifts;
    if (shifts.upper_bound() <= 0)
        return;

    int asked = 0;
    int found = 0;
    bool shortfall = false;
    for (int k = 1; k <= shifts.upper_bound(); ++k) {
        // A copy: the search changes the day, never its required shifts, but keeps no reference.
        const required_shift_record shift = shifts[k];
        if (shift.fulfilled != 0)
            continue;
        const int n = shift.required_staff_count - shift.fulfilled_staff_count;
        if (n <= 0)
            continue;
        asked += n;
        const QString search = QStringLiteral("Finding Employees for shift: ") + shift.start_time24hr +
                               QStringLiteral(" to ") + shift.end_time24hr;
        do_events();
        const int f =
            find_employees_for_period_range(day, location_id, job_description_id, shift.start_period,
                                            shift.end_period, n, shift.start_time24hr, shift.end_time24hr);
        found += f;
        if (progress) {
            if (asked < 1)
                progress->set_label3(QStringLiteral("There are no Required Shifts for this day."));
            else
                progress->set_label3(
                    search + crlf + crlf +
                    QStringLiteral("Currently fulfilled %1 of %2 shifts (").arg(found).arg(asked) +
                    QString::asprintf("%05.2f", double(found) / asked * 100) + QStringLiteral("%)."));
            progress->update_percent_complete_bar();
            progress->refresh();
        }
        if (f < n) {
            shortfall = true;
            report_shortfall(lines, day, n, f, shift.start_time24hr, shift.end_time24hr);
        }
        current_roster_view().refresh_grid();
    }
    if (!shortfall)
        lines.append(
            {crlf + QStringLiteral("There are no errors. All ''Required Shifts'' have been fulfilled.") +
                 crlf,
             day});
}

// The days-off totals order the candidates; nothing in a run changes the days off, so they are
// written once, in a short transaction of their own, before the run's copy is taken. While another
// planner keeps the file, the progress window says that the run waits for it.
void update_days_off_totals(progress_window& progress) {
    write_waiting_for_the_file(progress,
                               QStringLiteral("Waiting for another planner to finish writing to the database "
                                              "file, to start creating the roster ..."),
                               [] {
                                   db::transaction transaction;
                                   update_total_definite_days_off();
                                   transaction.commit();
                               });
    scheduling_days_off_changed();
}

// The days that hold the planner's own unsaved edits are saved before the run, together, in one
// transaction (with the usual question, naming the day, when another planner has changed one
// meanwhile), and before the run drops the week in memory: the run starts from the file and a run
// that is not saved must not take these edits with it. False when the save could not be made: its
// message has been shown, once, and nothing of it was written; the edits are still in memory,
// unsaved.
bool save_edited_days(int location_id, int job_description_id) {
    try {
        save_unsaved_days({location_id, get_current_class_id(0), job_description_id}, std::nullopt,
                          QStringLiteral("the automatic roster"));
    } catch (const run_time_error& error) {
        if (!save_failure_already_told(error))
            report_command_error(error, QStringLiteral("automatically_generate_roster_by_required_shifts"));
        return false;
    }
    return true;
}

} // namespace

void fill_required_shifts_day(int day, int location_id, int job_description_id, progress_window* progress) {
    update_total_definite_days_off();
    scheduling_days_off_changed();
    report_lines lines;
    fill_day(day, location_id, job_description_id, progress, lines);
    store_report_lines(lines);
}

void automatically_generate_roster_by_required_shifts(int location_id, int class_id, int job_description_id,
                                                      bool remove_week) {
    if (!save_edited_days(location_id, job_description_id))
        return;
    // What the screen shows when the run ends without the file to read the week from.
    week_in_memory kept = keep_week_in_memory();
    bool run_began = false;

    // The window opens before the totals' write, so that it can say when that write waits.
    std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general);
    progress->set_value(1);
    progress->refresh();
    progress->set_label2(QString());
    roster_view& view = current_roster_view();
    view.refresh_editor();

    // A failure of the totals' write ends the run as a failure of the run would.
    scheduling_run_result result;
    try {
        update_days_off_totals(*progress);
    } catch (...) {
        result.failure = std::current_exception();
    }

    report_lines lines;
    if (!result.failure) {
        const busy_guard busy;
        const scheduling_run_scope held_facts;
        // The week is worked out on a private copy of the tables it writes, without the shared
        // write lock, and written as a whole at the end: a run that is not saved leaves the week as
        // it was, the removal asked for included, and other planners can save meanwhile.
        const QDate week_start = current_week().data.week_start_date;
        result = run_on_private_copy(week_start.addDays(-1), week_start.addDays(7), *progress, [&] {
            run_began = true;
            // Every day is read from the copy: a day loaded earlier may be older than the file.
            initialise_roster_week();
            // The week before the run leaves the screen with it, as the workforce run's does: a
            // saved week that the file then keeps from being read back is never shown as the old one.
            int shown = current_week().current_day();
            display_roster_day(shown, current_week().periods.split_parameter_grid);
            if (remove_week) {
                delete_scheduled_week_bookings(location_id, week_start, job_description_id);
                scheduling_facts_changed();
            }
            load_unloaded_days_for_location(location_id);
            for (int n = 1; n <= 7; ++n) {
                const int day = convert_weekday_to_roster_day_nr(get_day_nr_by_schedule_sequence_nr(n));
                save_roster_day(day, location_id, get_current_class_id(0), job_description_id);
                scheduling_bookings_changed_on(roster_day_date(day));
                load_day_requirements(day, location_id, class_id, job_description_id,
                                      is_class_job_description_mode());
                progress->set_label2(QStringLiteral("Creating Roster for ") +
                                     get_day_name(convert_roster_day_nr_to_weekday(day)));
                progress->refresh();
                clear_day_required_shifts(day);
                load_day_required_shifts(day, location_id, class_id, job_description_id);
                push_day_employee_ids(day);
                fill_day(day, location_id, job_description_id, progress.get(), lines);
                save_roster_day(day, location_id, get_current_class_id(0), job_description_id);
                scheduling_bookings_changed_on(roster_day_date(day));
                progress->set_value(round_half_even(100.0 / 7 * n));
                progress->refresh();
            }
        });
    }

    // Saved or not, the week in memory is dropped and the shown day read from the file.
    const bool read_again = show_week_after_run(std::move(kept), run_began, result.saved, [&] {
        initialise_roster_week();
        load_roster_day(current_week().current_day(), location_id, is_class_job_description_mode(), class_id,
                        job_description_id);
        view.clear_roster_grids();
    });
    progress->close();
    if (result.saved && !read_again) {
        // The file that could not be read for the new week would not take the shortfall lines
        // either: the check report waits for the planner's next check.
        message_box(week_saved_not_shown_text(true), mb_exclamation);
        return;
    }
    tell_run_not_saved(result, QStringLiteral("automatically_generate_roster_by_required_shifts"),
                       read_again);
    if (!result.saved)
        return;

    // The shortfall lines of this run replace the work table's lines before the report reads them.
    try {
        db::transaction transaction;
        delete_all_report_line();
        store_report_lines(lines);
        transaction.commit();
    } catch (const run_time_error& error) {
        if (!is_database_busy(error))
            throw;
        report_database_busy(error,
                             QStringLiteral("The new roster has been saved and is shown, but its check "
                                            "report has not been made."));
        return;
    }
    view.run_report(db::database_path(),
                    g_home_directory + g_reports_folder + QStringLiteral("R01-CORVANE-CheckCorvane.rpt"),
                    QStringLiteral("{Days.Day_Nr} <= 7"));
}

} // namespace corvane
