#include "reports/report_runs.h"

#include "app/database_session.h"
#include "app/log.h"
#include "data/ztable_days.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "data/ztable_report_line.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "reports/report_control.h"
#include "reports/report_files.h"
#include "reports/report_format.h"
#include "reports/report_gannt_tables.h"
#include "reports/report_reader.h"
#include "reports/report_timeslot_tables.h"
#include "reports/report_utilisation_tables.h"
#include "reports/report_variance_tables.h"
#include "reports/report_work_tables.h"
#include "reports/roster_copy_reports.h"
#include "roster/model/week_changes.h"
#include "roster/model/changes_outcome.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_wages.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

namespace corvane {

namespace {

const QString error_title = QStringLiteral("Error");

// Hands the report to the control and runs it.
void run_report_file(report_control& control, const QString& file, const QString& formula) {
    control.data_files[0] = db::database_path();
    control.report_file_name = reports_folder_path() + file;
    control.selection_formula = formula;
    control.action(1);
}

// Department 0 stands for every department: no formula at all.
QString department_formula(const QString& field, int department_id) {
    return department_id == 0 ? QString() : QStringLiteral("{%1} = %2").arg(field).arg(department_id);
}

// The display and output settings the employee copy and the time-slot reports give their
// control (kept as values; our engine reads none of them), and the connection they name.
void set_copy_settings(report_control& control, bool time_slots) {
    control.settings[22] = QString();
    control.settings[23] = QStringLiteral("\n");
    control.settings[27] = 0;
    control.settings[24] = 0;
    control.settings[9] = true;
    control.settings[25] = 7;
    control.settings[10] = time_slots;
    control.settings[11] = false;
    if (time_slots) {
        control.settings[42] = 1;
        control.settings[41] = 1;
    }
    control.connect = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; Data Source=") +
                      g_database_connection.database_path;
}

QString report_error_box_text(const run_time_error& error, const report_control& control, bool with_files) {
    QStringList further;
    if (with_files)
        further << db::database_path() << control.report_file_name;
    return report_error_text(error.number(), error.description(), further);
}

// What the planner reads when a command stops after the save of the shown day: `not_made` (that the
// report, or the total, was not made), whether the changes were saved first, and whether the day
// shown could be read again afterwards.
QString stopped_after_save_outcome(const QString& not_made, bool edits_saved, bool day_read_again) {
    QString outcome = not_made;
    if (edits_saved)
        outcome += QStringLiteral(" Your changes have been saved.");
    if (!day_read_again)
        outcome += QStringLiteral(" The day could not be read again, so it is shown as it was.");
    return outcome;
}

// The save of the shown day that comes before a report command reads the week. When it cannot be
// made the command stops there with the week in memory and the screen as they were, the edits on
// screen and unsaved (a save that fails writes nothing and changes nothing in memory; after the
// question about another planner's change, Reload has shown the day as the file holds it) and one
// box: the question itself, or what failed. `error_box` shows a failure that is not a busy file.
bool shown_day_saved_for_report(const QString& not_made,
                                const std::function<void(const run_time_error&)>& error_box) {
    // The command reads the week again: another day's unsaved changes would be dropped there, so it
    // refuses before anything is saved.
    if (!other_days_saved_or_told(current_week().current_day()))
        return false;
    try {
        save_shown_day_for_report();
        return true;
    } catch (const run_time_error& error) {
        if (save_failure_already_told(error))
            return false;
        if (is_database_busy(error))
            report_database_busy(error, with_changes_outcome(not_made, false, true));
        else
            error_box(error);
        return false;
    }
}

// After a command that failed once the shown day was saved: the editor is restored from the file as
// a finished command restores it; when the file cannot be read either, the week in memory goes back
// to `kept`, what it held before the command began to read, which the screen still shows. After a
// failure that waited the whole wait for a busy file (`file_was_busy`), the file is read again only
// if it is free within a moment: a second whole wait would double the planner's wait for the box.
// Returns whether the day was read again.
bool restore_editor_or_week(week_in_memory kept, bool file_was_busy) {
    std::optional<db::lock_wait_scope> brief_wait;
    if (file_was_busy)
        brief_wait.emplace(std::min(db::lock_wait(), std::chrono::milliseconds(1000)));
    try {
        restore_editor_after_report();
        return true;
    } catch (const run_time_error& error) {
        // The display reads its options before it takes anything off the screen: the screen still
        // shows the kept week.
        log_error(QStringLiteral("Error: %1: %2").arg(error.source(), error.description()), error.source());
        restore_week_in_memory(std::move(kept));
        return false;
    }
}

// Tells, in one box, why a report command stopped after the shown day's save and what became of
// the work: the busy file's text, or the "Error#: " box (with what became of the work when the day
// could not be read again either).
void tell_report_not_made(const run_time_error& error, const QString& error_text, const QString& not_made,
                          bool edits_saved, bool day_read_again) {
    const QString outcome = stopped_after_save_outcome(not_made, edits_saved, day_read_again);
    if (is_database_busy(error)) {
        report_database_busy(error, outcome);
        return;
    }
    message_box(day_read_again ? error_text : error_text + QStringLiteral("\r\n\r\n") + outcome, mb_ok_only,
                error_title);
}

const QString report_not_made = QStringLiteral("The report has not been made.");

// The protocol every command shares. The shown day is saved first (save_shown_day_for_report; a
// save that cannot be made ends the command as that function says); `work` then does the
// command's own steps. On a failure the progress window closes, the editor is restored
// (restore_editor_or_week) and one box tells what failed and what became of the work.
void guarded_report_command(report_control& control, bool with_files,
                            const std::function<void(std::unique_ptr<progress_window>&)>& work,
                            bool restores_editor = true) {
    const auto error_box = [&](const run_time_error& error) {
        message_box(report_error_box_text(error, control, with_files), mb_ok_only, error_title);
    };
    const bool edited = day_has_unsaved_changes(current_week().current_day());
    if (restores_editor && !shown_day_saved_for_report(report_not_made, error_box))
        return;
    week_in_memory kept = keep_week_in_memory();
    std::unique_ptr<progress_window> progress;
    try {
        wait_cursor hourglass;
        work(progress);
    } catch (const run_time_error& error) {
        if (progress)
            progress->close();
        if (!restores_editor) {
            if (is_database_busy(error))
                report_command_error(error, error.source());
            else
                error_box(error);
            return;
        }
        const bool read_again = restore_editor_or_week(std::move(kept), is_database_busy(error));
        tell_report_not_made(error, report_error_box_text(error, control, with_files), report_not_made,
                             edited, read_again);
        return;
    }
    if (progress)
        progress->close();
}

std::unique_ptr<progress_window> open_report_progress(const QString& text) {
    std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general_without_cancel);
    progress->set_label1(QString());
    progress->set_label2(text);
    progress->refresh();
    return progress;
}

void reload_week_all_locations() {
    initialise_roster_week();
    load_unloaded_days_for_location(0);
}

// The sheet and the time bar need one job description and a collapsed requirement grid.
bool job_description_selected(const QString& prompt_end) {
    if (get_current_job_description_id() != 0 && current_week().periods.split_parameter_grid == 0)
        return true;
    const QString what = is_class_job_description_mode() ? QStringLiteral("'Class/Job Description'")
                                                         : QStringLiteral("'Job Description'");
    message_box(
        QStringLiteral("Please select a %1 in the 'Job Description' drop down list, before running %2")
            .arg(what, prompt_end),
        mb_ok_only);
    roster_view& view = current_roster_view();
    view.focus_class_job_description_combo();
    view.reset_roster_grid_selection();
    return false;
}

} // namespace

bool report_booking_kind_actual() {
    return current_week().data.booking_view_mode != 100;
}

void save_shown_day_for_report() {
    // An unedited day has nothing to write; the report reads the file, and the editor reads the
    // day again afterwards.
    save_day_if_edited(current_week().current_day(),
                       {get_current_location_id(), get_current_class_id(0), get_current_job_description_id()},
                       report_booking_kind_actual(), QStringLiteral("the report"));
}

void restore_editor_after_report() {
    const int location = get_current_location_id();
    initialise_roster_week();
    load_roster_day(current_week().current_day(), location, 0, get_current_class_id(0),
                    get_current_job_description_id());
    int day = current_week().current_day();
    display_roster_day(day, current_week().periods.split_parameter_grid);
}

void run_employee_copy_report(report_control& control, int department_id) {
    guarded_report_command(control, true, [&](std::unique_ptr<progress_window>& progress) {
        reload_week_all_locations();
        progress = open_report_progress(QStringLiteral("Preparing Employee Report."));
        {
            const report_run run;
            {
                const report_fill fill;
                db::transaction work;
                set_report_roster_week_beginning(get_roster_week_start_date());
                create_employee_copy_report_data(department_id, progress.get());
                work.commit();
            }
            set_copy_settings(control, false);
            run_report_file(control, QStringLiteral("R02-CORVANE-EmployeeCopy.rpt"),
                            department_formula(QStringLiteral("Department.Department_Id"), department_id));
        }
        progress->close();
        progress.reset();
        restore_editor_after_report();
    });
}

void run_managerial_copy_report(report_control& control, std::optional<int> department_id) {
    guarded_report_command(control, true, [&](std::unique_ptr<progress_window>& progress) {
        progress = open_report_progress(QStringLiteral("Preparing Managerial Report."));
        const int location = get_current_location_id();
        reload_week_all_locations();
        // Loaded for every location, the days hold no control values: the totals are those of
        // the editor's location.
        for (int d = 1; d <= 7; ++d)
            load_day_control_values(d, location);
        {
            const report_run run;
            {
                const report_fill fill;
                db::transaction work;
                set_report_roster_week_beginning(get_roster_week_start_date());
                create_managerial_copy_report_data(department_id, progress.get());
                work.commit();
            }
            // The definition prints every row of its tables: a department's copy holds that
            // department's rows only, so no formula is needed either way.
            run_report_file(control, QStringLiteral("R08-CORVANE-ManagerialCopy.rpt"), QString());
        }
        progress->close();
        progress.reset();
        restore_editor_after_report();
    });
}

void run_sign_on_sheet_report(report_control& control) {
    if (!job_description_selected(QStringLiteral("this report.")))
        return;
    guarded_report_command(control, false, [&](std::unique_ptr<progress_window>& progress) {
        initialise_roster_week();
        load_unloaded_days();
        progress = open_report_progress(QStringLiteral("Preparing Managerial Report."));
        const report_run run;
        {
            const report_fill fill;
            create_sign_on_report_data(current_week().current_day(), progress.get());
        }
        progress->close();
        progress.reset();
        restore_editor_after_report();
        run_report_file(control, QStringLiteral("R09-CORVANE-SignIn.rpt"), QString());
    });
}

void run_split_shift_report(report_control& control, std::optional<int> department_id) {
    guarded_report_command(control, true, [&](std::unique_ptr<progress_window>&) {
        initialise_roster_week();
        // One department: the bookings at the editor's location only.
        load_unloaded_days_for_location(department_id ? get_current_location_id() : 0);
        {
            const report_run run;
            {
                const report_fill fill;
                db::transaction work;
                set_report_roster_week_beginning(get_roster_week_start_date());
                create_split_shift_report_data(department_id.value_or(0));
                work.commit();
            }
            run_report_file(control, QStringLiteral("R11-CORVANE-SplitShiftCorvane.rpt"),
                            department_id
                                ? department_formula(QStringLiteral("Employee.Department_Id"), *department_id)
                                : QString());
        }
        restore_editor_after_report();
    });
}

void run_timebar_report(report_control& control) {
    guarded_report_command(control, true, [&](std::unique_ptr<progress_window>&) {
        const int location = get_current_location_id();
        initialise_roster_week();
        const int mode = is_class_job_description_mode();
        const int class_id = get_current_class_id(0);
        const int job_description = get_current_job_description_id();
        for (int d = 1; d <= 7; ++d)
            load_roster_day(d, location, mode, class_id, job_description);
        const report_run run;
        {
            const report_fill fill;
            create_timebar_report_data(location);
        }
        for (int i = 0; i <= 8; ++i)
            control.data_files[i] = db::database_path();
        run_report_file(control, QStringLiteral("R06-CORVANE-Timebar.rpt"), QString());
        current_roster_view().clear_roster_grids();
        restore_editor_after_report();
    });
}

void run_timeslot_report(report_control& control, int department_id, bool coloured) {
    guarded_report_command(control, true, [&](std::unique_ptr<progress_window>& progress) {
        // Every day printed is read again for all locations, not only the shown one: a day that
        // another command read for the editor's selection (a pass's week, a day left after an edit)
        // holds only the staff booked there, so their bookings elsewhere would be missing from the
        // rows and each of those employee-days would fail the reconciliation with the file.
        reload_week_all_locations();
        progress = open_report_progress(QStringLiteral("Preparing Employee Report."));
        const report_run run;
        if (count_employees_by_department(department_id) == 0) {
            progress->close();
            progress.reset();
            message_box(QStringLiteral("There are no Employees in the Department, ") +
                            get_department_name_by_id(department_id) +
                            QStringLiteral(
                                ".\r\n\r\nThis report can be invoked for Departments containing Employees, "
                                "or for all Departments."),
                        mb_ok_only);
            restore_editor_after_report();
            return;
        }
        QList<timeslot_mismatch> mismatches;
        {
            const report_fill fill;
            db::transaction work;
            set_report_roster_week_beginning(get_roster_week_start_date());
            mismatches = create_timeslot_report_data(department_id, progress.get());
            work.commit();
        }
        progress->set_value(100);
        progress->refresh();
        // The boxes come once the rows are written; the command goes on after each.
        for (const timeslot_mismatch& mismatch : mismatches)
            message_box(timeslot_mismatch_text(mismatch), mb_ok_only);
        if (coloured) {
            const QString log_source = QStringLiteral("create_timeslots_by_location_report");
            write_log(QStringLiteral("Opening the Report"), log_source);
            write_log(QStringLiteral("Setting the report margins etc"), log_source);
            write_log(QStringLiteral("Setting Table database name to: ") + db::database_path(), log_source);
            control.preview_caption = QStringLiteral("Report Viewer");
            run_report_file(control, QStringLiteral("R18-CORVANE-EmployeeTimeSlotDescriptionCR11.rpt"),
                            QString());
            control.preview_caption.clear();
        } else if (department_id != 0) {
            set_copy_settings(control, true);
            run_report_file(control,
                            QStringLiteral("R17-CORVANE-EmployeeTimeSlotDescriptionByDepartment.rpt"),
                            department_formula(QStringLiteral("Department.Department_Id"), department_id));
        } else {
            set_copy_settings(control, true);
            run_report_file(control, QStringLiteral("R16-CORVANE-EmployeeTimeSlotDescription.rpt"),
                            QString());
        }
        progress->close();
        progress.reset();
        restore_editor_after_report();
    });
}

void run_hour_variance_report(report_control& control) {
    if (!job_description_selected(QStringLiteral("the Requirements to Allocation Variance Report.")))
        return;
    guarded_report_command(control, true, [&](std::unique_ptr<progress_window>&) {
        initialise_roster_week();
        const report_run run;
        {
            // The days are read from the run's copy too; no box comes while its transaction is open.
            const report_fill fill;
            {
                db::transaction work;
                set_report_roster_week_beginning(get_roster_week_start_date());
                delete_all_report_line();
                update_days_day_name(true);
                work.commit();
            }
            create_hour_variance_report_data(get_current_location_id(), is_class_job_description_mode(),
                                             get_current_class_id(0), get_current_job_description_id());
        }
        restore_editor_after_report();
        run_report_file(control, QStringLiteral("R07-CORVANE-HourVariance.rpt"), QString());
    });
}

void run_utilisation_report(report_control& control) {
    if (!job_description_selected(QStringLiteral("the Utilisation Report.")))
        return;
    guarded_report_command(control, true, [&](std::unique_ptr<progress_window>&) {
        {
            const report_run run;
            {
                const report_fill fill;
                {
                    db::transaction work;
                    set_report_roster_week_beginning(get_roster_week_start_date());
                    work.commit();
                }
                create_utilisation_report_data(get_current_location_id(), is_class_job_description_mode(),
                                               get_current_class_id(0), get_current_job_description_id());
            }
            run_report_file(control, QStringLiteral("R12-CORVANE-UtilisationAnalysis.rpt"), QString());
        }
        restore_editor_after_report();
    });
}

void run_check_report(report_control& control, const QString& formula) {
    // The lines are written already and the editor is left as it is: nothing to restore.
    guarded_report_command(
        control, true,
        [&](std::unique_ptr<progress_window>&) {
            run_report_file(control, QStringLiteral("R01-CORVANE-CheckCorvane.rpt"), formula);
        },
        false);
}

void show_total_wages() {
    const QString not_worked_out = QStringLiteral("The total labor cost has not been worked out.");
    const bool edited = day_has_unsaved_changes(current_week().current_day());
    if (!shown_day_saved_for_report(not_worked_out,
                                    [](const run_time_error& error) { report_run_time_error(error); }))
        return;
    week_in_memory kept = keep_week_in_memory();
    double total = 0;
    QDate first;
    try {
        wait_cursor hourglass;
        reload_week_all_locations();
        first = get_roster_week_start_date();
        total = get_total_wages_week();
    } catch (const run_time_error& error) {
        const bool read_again = restore_editor_or_week(std::move(kept), is_database_busy(error));
        if (is_database_busy(error) || !read_again)
            tell_report_not_made(
                error, QStringLiteral("Run-time error %1: %2").arg(error.number()).arg(error.description()),
                not_worked_out, edited, read_again);
        else
            report_run_time_error(error);
        return;
    }
    message_box(
        QStringLiteral("The total labor Cost for this roster:\r\n- for period ") +
            english_date_text(first, false) + QStringLiteral(" to ") +
            english_date_text(first.addDays(6), false) +
            QStringLiteral(
                "\r\n- based on the Class structures entered for your organisation;\r\nis:\r\n\r\n $") +
            format_00_00(total),
        mb_ok_only);
    // The week loaded for the total holds every location's bookings: the shown day is read again as
    // the editor shows it, or, while the file cannot be read, the week goes back to what it held.
    restore_editor_or_week(std::move(kept), false);
}

} // namespace corvane
