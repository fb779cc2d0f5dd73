#include "roster/model/roster_save_day.h"

#include "app/preferences.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "data/ztable_roster_booking.h"
#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/numbers.h"
#include "platform/message_box.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/unread_day_read.h"
#include "roster/model/roster_view.h"
#include "roster/model/ztable_parameter_day.h"
#include "roster/model/ztable_roster_booking_day.h"
#include "roster/model/run_booking.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

#include <vector>

namespace corvane {

namespace {

// Counts one run against the open required shift of the selection with exactly its periods.
void mark_run(required_shift_record selection, int start, int end) {
    selection.start_period = start;
    selection.end_period = end;
    mark_required_shift_fulfilled(selection);
}

// Marks the position's shifts at the location and job description (any job description for 0)
// against the required shifts: one shift is a stretch of such cells, joined across break cells, so
// a shift split by its break still counts as the one it fills. Only cells of the kind asked count.
void mark_position_shifts(const required_shift_record& selection, const roster_day_record& d, int position,
                          int location_id, int job_description_id, std::optional<bool> actual_only) {
    int start = 0;
    int end = 0;
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        const roster_cell& cell = d.cells(p, position);
        const bool kind_ok = !actual_only || (cell.actual != 0) == *actual_only;
        const bool worked = cell.location_id > 0 && cell.location_id == location_id &&
                            (job_description_id == 0 || cell.job_description_id == job_description_id) &&
                            kind_ok;
        if (worked) {
            if (start == 0)
                start = p;
            end = p;
        } else if (!(cell.location_id == 0 && cell.break_flag == -1) && start != 0) {
            mark_run(selection, start, end);
            start = 0;
        }
    }
    if (start != 0)
        mark_run(selection, start, end);
}

// The record that addresses the day's required shifts of the location, class and job description.
required_shift_record required_shift_selection(int day, int location_id, int class_id,
                                               int job_description_id) {
    required_shift_record selection;
    selection.date = roster_day_date(day);
    selection.location_id = location_id;
    selection.class_id = class_id;
    selection.job_description_id = job_description_id;
    return selection;
}

} // namespace

int ask_about_day_changed_by_others(const QString& command) {
    return message_box_choice(
        day_changed_by_others_text(command),
        {QStringLiteral("&Reload"), QStringLiteral("&Save Anyway"), QStringLiteral("Cancel")},
        day_changed_cancel, day_changed_cancel, mb_exclamation);
}

void reload_day_as_filed(int day, const day_save_selection& selection) {
    read_or_restore_week([&] { read_day_for_save(day, selection); }, pass_busy_failure_on);
    show_day_if_shown(day);
}

namespace {

const QList<int>* g_save_anyway = nullptr;

// The day in memory is what the file now holds (`stored`): nothing of it is left to save or to
// undo. Inside a transaction, only once its outermost COMMIT has put the day in the file: a
// transaction that rolls back, at any level, leaves the day as the planner left it.
void mark_day_saved(int day, std::optional<day_stored_state> stored) {
    // Counted on the program's own connection, whatever redirect is in force: the day is saved once
    // the program's file holds it.
    db::transaction::after_program_commit([day, stored = std::move(stored)]() mutable {
        roster_day_record& d = current_week().data.days[day];
        if (stored)
            d.stored = std::move(*stored);
        d.handed_off_employee_ids.clear();
        d.taken_in_cells.clear();
        d.loaded = -1;
        d.unsaved_changes = 0;
        // Nothing of the day is left to undo: the editor's Undo item follows the week's day_saved.
        current_week().notify_day_saved(day);
    });
}

} // namespace

save_anyway_scope::save_anyway_scope(QList<int> days) : days_(std::move(days)), previous_(g_save_anyway) {
    g_save_anyway = &days_;
}

save_anyway_scope::~save_anyway_scope() {
    g_save_anyway = previous_;
}

QString day_changed_by_others_text() {
    return QStringLiteral("Another planner has saved changes to this day since you opened it. Your changes "
                          "have not been saved.");
}

QString day_changed_by_others_text(const QString& command) {
    if (command.isEmpty())
        return day_changed_by_others_text();
    return day_changed_by_others_text() +
           QStringLiteral("\r\n\r\nNothing of %1 has been done yet.\r\n"
                          "Reload shows the day as the other planner saved it, without your changes, and "
                          "does not do %1.\r\n"
                          "Save Anyway saves your changes over theirs, then does %1.\r\n"
                          "Cancel keeps your changes on the screen, not saved, and does not do %1.")
               .arg(command);
}

day_save_refused::day_save_refused(bool user_told)
    : day_save_refused(user_told, day_changed_by_others_text()) {}

day_save_refused::day_save_refused(bool user_told, const QString& text)
    : run_time_error(err_day_changed_by_others, QStringLiteral("save_roster_day"), text),
      user_told_(user_told) {}

bool save_failure_already_told(const run_time_error& error) {
    const auto* refused = dynamic_cast<const day_save_refused*>(&error);
    return refused && refused->user_told();
}

void save_roster_day(int day, int location_id, int class_id, int job_description_id,
                     std::optional<bool> actual) {
    save_roster_day(day, {location_id, class_id, job_description_id}, actual, QString());
}

void save_roster_day(int day, const day_save_selection& saved_for, std::optional<bool> actual,
                     const QString& command) {
    const int location_id = saved_for.location_id;
    const int class_id = saved_for.class_id;
    const int job_description_id = saved_for.job_description_id;
    roster_day_record& d = current_week().data.days[day];
    unread_day_merge unread;
    if (day_must_be_read_before_saving(day)) {
        unread = read_unread_day_before_saving(day, saved_for);
        if (!unread.planner_changes) {
            // Nothing of the planner's to write: the day in memory is what the file holds.
            mark_day_saved(day, std::nullopt);
            return;
        }
    }
    const bool save_actual = actual.value_or(false);
    const int actual_flag = save_actual ? -1 : 0;
    const bool required_shifts = get_user_preference(QStringLiteral("use_required_shifts")) != 0;
    const QDate date = roster_day_date(day);
    const run_bookings bookings(day);

    // The runs and their bookings are worked out first: reading the grid may show a box, and no
    // box may wait for the user while the transaction holds the write lock.
    struct planned_run {
        int start = 0;
        int end = 0;
        roster_booking_record booking;
    };
    std::vector<planned_run> runs;
    for (int position = 1; position <= d.employee_count; ++position) {
        int start = 1;
        while (start <= current_week().periods.per_day) {
            const roster_cell& cell = d.cells(start, position);
            if (cell.location_id == 0 || (cell.actual != 0) != save_actual) {
                ++start;
                continue;
            }
            const int end = get_next_end_period_for_emp_pos(position, day, start, cell.location_id,
                                                            cell.job_description_id, save_actual);
            planned_run run{start, end, {}};
            bookings.fill(run.booking, position, start, end);
            run.booking.actual = actual_flag;
            run.booking.scheduled = save_actual ? 0 : -1;
            runs.push_back(run);
            start = std::max(end, start) + 1;
        }
    }

    const bool requirement_rows = job_description_id != 0 || current_week().periods.split_parameter_grid != 0;
    const required_shift_record selection =
        required_shift_selection(day, location_id, class_id, job_description_id);
    bool overwrite = g_save_anyway && g_save_anyway->contains(day);
    std::optional<day_stored_state> written_state;
    for (;;) {
        {
            // Deleting the day's rows and writing them back go together: a failure in between must
            // not leave the day without its bookings. Another planner's write may keep the file
            // for a while: the pointer shows the wait.
            const wait_cursor waiting;
            db::transaction transaction;
            // The one reading of the date per save: it tells whether another planner has changed
            // the day, and with what this save writes it is what the next save compares with.
            day_stored_state stored = read_day_stored_state(date);
            if (overwrite || !day_rows_changed(day, stored, requirement_rows)) {
                if (required_shifts)
                    reset_required_shift_fulfilment(selection);

                QList<int> employee_ids;
                if (d.employee_count > 0) {
                    for (int e = 1; e <= d.employee_count; ++e)
                        employee_ids << d.employees[e].employee_Id;
                    delete_roster_bookings_by_date_employees(date, employee_ids,
                                                             current_week().data.booking_view_mode);
                }
                for (int employee_id : d.handed_off_employee_ids)
                    if (!employee_ids.contains(employee_id))
                        delete_roster_bookings_by_date_employees(date, {employee_id},
                                                                 current_week().data.booking_view_mode);

                if (requirement_rows) {
                    delete_parameters_for_day(day);
                    insert_parameters_for_day(day);
                }

                for (const planned_run& run : runs)
                    insert_roster_booking(run.booking);

                if (required_shifts)
                    for (int position = 1; position <= d.employee_count; ++position)
                        mark_position_shifts(selection, d, position, location_id, job_description_id,
                                             save_actual);

                // This planner's own rows are what the next save compares with.
                QList<roster_booking_record> written;
                written.reserve(static_cast<qsizetype>(runs.size()));
                for (const planned_run& run : runs)
                    written << run.booking;
                stored = saved_day_state(day, std::move(stored), written, requirement_rows);
                transaction.commit();
                written_state = std::move(stored);
                break;
            }
        }
        // Nothing was written. The question waits until the transaction has ended; a caller's own
        // transaction would still hold the lock, so then the save only refuses.
        if (db::transaction::is_active())
            throw day_save_refused(false);
        switch (ask_about_day_changed_by_others(command)) {
        case day_changed_save_anyway:
            overwrite = true;
            continue;
        case day_changed_reload:
            reload_day_as_filed(day, saved_for);
            throw day_save_refused(true);
        default:
            throw day_save_refused(true);
        }
    }

    mark_day_saved(day, std::move(written_state));
    if (unread.requirement_dropped)
        message_box(unread_day_requirement_dropped_text(unread.requirement_for_no_line), mb_exclamation);
}

void update_required_shift_fulfilled_values(int day) {
    if (get_user_preference(QStringLiteral("use_required_shifts")) == 0) {
        report_error(
            QStringLiteral(
                "Error: update_required_shift_fulfilled_values: Called when not using RequiredShifts"),
            QStringLiteral("update_required_shift_fulfilled_values"));
        return;
    }
    // A day not read since its week was dropped holds none of the file's bookings: counted from
    // it, the file's shifts would lose their staff. They are counted when the day is saved, after
    // it has been read.
    if (day_must_be_read_before_saving(day))
        return;
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();

    const roster_day_record& d = current_week().data.days[day];
    db::transaction transaction;
    const required_shift_record selection =
        required_shift_selection(day, location_id, class_id, job_description_id);
    reset_required_shift_fulfilment(selection);
    for (int position = 1; position <= d.employee_count; ++position)
        mark_position_shifts(selection, d, position, location_id, job_description_id, std::nullopt);
    transaction.commit();
}

} // namespace corvane
