#include "roster/auto/roster_auto_week.h"

#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_days.h"
#include "data/ztable_job_description.h"
#include "data/ztable_location.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/events.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "roster/auto/candidate_list.h"
#include "roster/auto/roster_auto_booking.h"
#include "roster/auto/roster_auto_day.h"
#include "roster/auto/roster_auto_optimise.h"
#include "roster/auto/scheduling_publish.h"
#include "roster/auto/scheduling_removal.h"
#include "roster/model/read_after_writing.h"
#include "roster/model/week_changes.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_prefetch.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

namespace corvane {

namespace {

// The progress heading breaks its lines with a carriage return before each CR LF.
const QString heading_break = QStringLiteral("\r\r\n");

QString progress_heading(int location_id, int class_id, int job_description_id) {
    QString text = QStringLiteral("Automatically creating Roster for: ") + heading_break + heading_break +
                   QStringLiteral("Location: ") + get_Location_name_by_id(location_id) + heading_break;
    if (class_id == 0)
        text += QStringLiteral("Class: <Automatically Selected>");
    else
        text += QStringLiteral("Class: ") + get_class_name_by_id(class_id);
    text +=
        heading_break + QStringLiteral("Job Description: ") + get_job_description_by_id(job_description_id);
    return text;
}

// Whether a class of a department at the location is paid for the job description: without one
// nobody can be scheduled, and the look-up of the shortest class minimum would complain once a day.
bool has_class_for(int location_id, int job_description_id) {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM class_job_description_pay_rate cjdpr"
                                     " WHERE cjdpr.job_description_id = :job_description_id"
                                     "   AND cjdpr.class_id IN (SELECT dc.Class_Id FROM Department_Class dc"
                                     "                            JOIN Department_Location dl"
                                     "                              ON dl.Department_Id = dc.Department_Id"
                                     "                           WHERE dl.Location_Id = :location_id)"),
                      {{QStringLiteral(":job_description_id"), job_description_id},
                       {QStringLiteral(":location_id"), location_id}},
                      QStringLiteral("auto_create_roster_week"))
               .toInt() > 0;
}

void schedule_day(int day, int location_id, int job_description_id, bool bidirectional,
                  bool strict_with_preference_times) {
    if (bidirectional) {
        // Each booking adds an employee to the day: their rows, classes, ranges and bookings of the
        // date are read for everybody at once. The day's search writes none of them.
        const day_prefetch everyone(day, booking_view_filter(), prefetch_employees::everyone);
        auto_schedule_day_bidirectional(day, location_id, job_description_id, true);
        return;
    }
    // The one-ended scheduler books the employees on the day: those the database holds for it.
    const int class_id = get_current_class_id(0);
    load_roster_day(day, location_id, 0, class_id, job_description_id);
    const int minimum_span = get_minimum_min_periods_per_day_by_class_job_description(
        location_id, 0, job_description_id, current_week().periods.per_hour);
    auto_schedule_day_unidirectional(day, location_id, job_description_id, true, minimum_span,
                                     strict_with_preference_times);
}

} // namespace

void automatically_generate_roster_by_workforce_requirements(bool removal_asked) {
    const int location_id = get_current_location_id();
    const int job_description_id = get_current_job_description_id();
    roster_view& view = current_roster_view();
    // The removal the user asked for is made when the week is not generated, and the week in memory
    // is dropped with it; a generated week makes it within its own run, so that a run that is not
    // saved leaves the week as it was. The shown day is then read and drawn again at once: the
    // bookings removed leave the screen with the week in memory, so that no drag acts on a day
    // that no longer holds what it shows.
    const auto remove_if_asked = [&] {
        if (!removal_asked)
            return;
        delete_scheduled_week_bookings(location_id, current_week().data.week_start_date, job_description_id);
        const int day = current_week().current_day();
        // The removal the planner asked for replaces the week in memory, unsaved changes included.
        const unsaved_changes_dropped_scope removed(all_roster_days());
        if (!read_back_after_writing(
                days_reset::week,
                [&] {
                    initialise_roster_week();
                    load_roster_day(day, location_id, is_class_job_description_mode(),
                                    get_current_class_id(0), job_description_id);
                },
                [](const run_time_error& error) {
                    report_database_busy(error, day_written_not_shown_text(
                                                    QStringLiteral("The week's bookings have been removed")));
                }))
            return;
        int shown = day;
        display_roster_day(shown, current_week().periods.split_parameter_grid);
    };
    if (current_week().periods.split_parameter_grid != 0 || job_description_id == 0) {
        remove_if_asked();
        if (is_class_job_description_mode() != 0)
            message_box(
                QStringLiteral("Please select a 'Class/Job Description' in the 'Job Description' drop down "
                               "list, before running 'Auto Create Roster'."));
        else
            message_box(
                QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down list, "
                               "before running 'Auto Create Roster'."));
        view.focus_class_job_description_combo();
        view.reset_roster_grid_selection();
        return;
    }
    // The run drops the week in memory: another day's unsaved changes would go with it, so nothing
    // is saved or removed while a day other than the shown one holds any.
    if (!other_days_saved_or_told(current_week().current_day()))
        return;
    if (message_box(QStringLiteral("AutoRoster will remove all bookings for the current week.\r\n"
                                   "Continue with automatic roster?"),
                    mb_yes_no | mb_exclamation) != mb_yes) {
        remove_if_asked();
        return;
    }
    // The planner's edits of the shown day are saved before the run drops the week in memory. When
    // the save cannot be made (the file stays busy, another planner changed the day, the question
    // is cancelled) the command stops with the edits on screen and nothing removed; the save's own
    // message is the only one.
    try {
        save_day_if_edited(current_week().current_day(),
                           {location_id, get_current_class_id(0), job_description_id}, std::nullopt,
                           QStringLiteral("the automatic roster"));
    } catch (const run_time_error& error) {
        if (!save_failure_already_told(error))
            report_command_error(error,
                                 QStringLiteral("automatically_generate_roster_by_workforce_requirements"));
        return;
    }
    auto_create_roster_week();
}

void auto_create_roster_week() {
    const int location_id = get_current_location_id();
    const int job_description_id = get_current_job_description_id();

    std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general);
    progress->set_value(5);
    // What the screen shows when the run ends without the file to read the week from.
    week_in_memory kept = keep_week_in_memory();
    scheduling_run_result result;
    bool bidirectional = false;
    bool strict_with_preference_times = false;
    bool staffable = false;
    try {
        progress->set_label3(progress_heading(location_id, get_current_class_id(0), job_description_id));
        progress->set_label2(QString());
        progress->refresh();

        // What could answer with a message box is asked before the run starts: a box must not wait
        // inside one of its transactions. The preferences cannot change meanwhile (the
        // editor is busy), so the scheduler's choice is read once.
        bidirectional = get_user_preference(QStringLiteral("use_bidirectional_auto_scheduling")) != 0;
        strict_with_preference_times =
            get_user_preference(QStringLiteral("be_strict_with_preference_times")) != 0;
        staffable = has_class_for(location_id, job_description_id);
        if (!staffable)
            get_minimum_min_periods_per_day_by_class_job_description(location_id, 0, job_description_id,
                                                                     current_week().periods.per_hour);
    } catch (const run_time_error& error) {
        // Another planner keeps the file: the run ends before it begins, as a failed run does.
        if (!is_database_busy(error))
            throw;
        result.failure = std::current_exception();
    }

    const busy_guard busy;
    const scheduling_run_scope held_facts;
    // The week is worked out on a private copy of the tables it writes, without the shared write
    // lock, and written as a whole at the end: a failure part-way leaves the week as it was, and
    // other planners can save meanwhile.
    const QDate week_start = current_week().data.week_start_date;
    bool run_began = false;
    if (!result.failure)
        result = run_on_private_copy(week_start.addDays(-1), week_start.addDays(7), *progress, [&] {
            run_began = true;
            initialise_roster_week();
            delete_scheduled_week_bookings(location_id, week_start, job_description_id);
            scheduling_facts_changed();
            int shown = current_week().current_day();
            display_roster_day(shown, current_week().periods.split_parameter_grid);

            for (int n = 1; n <= 7; ++n) {
                const int weekday = get_day_nr_by_schedule_sequence_nr(n);
                const int day = convert_weekday_to_roster_day_nr(weekday);
                load_day_requirements(day, location_id, get_current_class_id(0), job_description_id,
                                      is_class_job_description_mode());
                if (!(get_total_requirement_hours_day(day) > 0))
                    continue;
                progress->set_value(round_half_even(n * 12.5));
                progress->set_label2(QStringLiteral("Creating Roster for ") + get_day_name(weekday));
                progress->refresh();
                do_events();

                if (staffable)
                    schedule_day(day, location_id, job_description_id, bidirectional,
                                 strict_with_preference_times);
                const int class_id = get_current_class_id(0);
                save_roster_day(day, location_id, class_id, job_description_id);
                scheduling_bookings_changed_on(roster_day_date(day));
                initialise_day(day);
                load_roster_day(day, location_id, 0, class_id, job_description_id);
                recount_day_staff_allocated_for_location_job(day, location_id, job_description_id);
                cut_back_shifts_to_requirements(day, location_id, job_description_id);
                recount_day_staff_allocated_for_location_job(day, location_id, job_description_id);
                extend_shifts_to_requirements(day, location_id, job_description_id);
                save_roster_day(day, location_id, class_id, job_description_id);
                scheduling_bookings_changed_on(roster_day_date(day));
            }
        });
    progress->close();
    // Saved or not, the week in memory is dropped and the shown day read from the file: no day may
    // stay marked as saved with bookings that only the dropped copy held.
    const int class_id = get_current_class_id(0);
    const bool read_again = show_week_after_run(std::move(kept), run_began, result.saved, [&] {
        initialise_roster_week();
        load_roster_day(current_week().current_day(), location_id, 0, class_id, job_description_id);
        load_day_requirements(current_week().current_day(), location_id, class_id, job_description_id,
                              is_class_job_description_mode());
    });
    tell_run_not_saved(result, QStringLiteral("auto_create_roster_week"), read_again);
    current_roster_view().refresh_editor();
}

} // namespace corvane
