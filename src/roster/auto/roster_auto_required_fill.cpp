#include "roster/auto/roster_auto_required_fill.h"

#include "app/day_numbers.h"
#include "app/folders.h"
#include "data/ztable_days.h"
#include "data/ztable_employee.h"
#include "data/ztable_report_line.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/text_lines.h"
#include "roster/auto/candidate_list.h"
#include "roster/auto/roster_auto_booking.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

void report_shortfall(int day, int asked, int found, const QString& start, const QString& end) {
    insert_report_line(
        QStringLiteral("Unable to find %1 Employees to fill the selected range/shift.").arg(asked) + crlf,
        day);
    insert_report_line(
        QStringLiteral("From ") + start + QStringLiteral(" to ") + end + QStringLiteral(".") + crlf, day);
    insert_report_line(QStringLiteral("Found %1 Employees only.").arg(found) + crlf + crlf, day);
    insert_report_line(QStringLiteral("Possible Reason/s:") + crlf, day);
    insert_report_line(
        QStringLiteral("   a) The Timebar (Start Time/End Time) is shorter than Minimum Hours/Day for "
                       "Employees who can work at this Location.") +
            crlf,
        day);
    insert_report_line(QStringLiteral("   b) All available Employees are already allocated to this day."),
                       day);
    insert_report_line(
        QStringLiteral("   c) Allocation of an available Employee would violate the ''Work Rules'' for "
                       "the Class of the Employee."),
        day);
    insert_report_line(QString(60, u'.'), day);
}

} // namespace

void fill_required_shifts_day(int day, int location_id, int job_description_id, progress_window* progress) {
    update_total_definite_days_off();
    scheduling_days_off_changed();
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
            report_shortfall(day, n, f, shift.start_time24hr, shift.end_time24hr);
        }
        current_roster_view().refresh_grid();
    }
    if (!shortfall)
        insert_report_line(
            crlf + QStringLiteral("There are no errors. All ''Required Shifts'' have been fulfilled.") + crlf,
            day);
}

void automatically_generate_roster_by_required_shifts(int location_id, int class_id, int job_description_id) {
    delete_all_report_line();
    load_unloaded_days_for_location(location_id);

    std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general);
    progress->set_value(1);
    progress->refresh();
    progress->set_label2(QString());
    roster_view& view = current_roster_view();
    view.refresh_editor();

    {
        const busy_guard busy;
        const scheduling_run_scope held_facts;
        // The week is written as a whole: a failure part-way leaves the week as it was.
        db::transaction transaction;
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
            fill_required_shifts_day(day, location_id, job_description_id, progress.get());
            save_roster_day(day, location_id, get_current_class_id(0), job_description_id);
            scheduling_bookings_changed_on(roster_day_date(day));
            progress->set_value(round_half_even(100.0 / 7 * n));
            progress->refresh();
        }
        transaction.commit();
    }

    initialise_roster_week();
    view.clear_roster_grids();
    load_roster_day(current_week().current_day(), location_id, is_class_job_description_mode(), class_id,
                    job_description_id);
    int shown = current_week().current_day();
    display_roster_day(shown, current_week().periods.split_parameter_grid);
    progress->close();

    view.run_report(db::database_path(),
                    g_home_directory + g_reports_folder + QStringLiteral("R01-CORVANE-CheckCorvane.rpt"),
                    QStringLiteral("{Days.Day_Nr} <= 7"));
}

} // namespace corvane
