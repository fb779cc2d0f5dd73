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
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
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

int ask_about_day_changed_by_others() {
    return message_box_choice(
        day_changed_by_others_text(),
        {QStringLiteral("&Reload"), QStringLiteral("&Save Anyway"), QStringLiteral("Cancel")},
        day_changed_cancel, day_changed_cancel, mb_exclamation);
}

// Reads the day afresh as the database holds it now, with the editor's current selection (as a day
// button reads it).
void read_day_with_editor_selection(int day) {
    initialise_day(day);
    const int location_id = get_current_location_id();
    if (location_id == all_locations_id)
        load_roster_day(day, location_id, 0, 0, 0);
    else
        load_roster_day(day, location_id, is_class_job_description_mode(), get_current_class_id(0),
                        get_current_job_description_id());
}

void show_if_shown(int day) {
    if (day == current_week().current_day()) {
        int shown = day;
        display_roster_day(shown, current_week().periods.split_parameter_grid);
    }
}

// The day as the database holds it now, read with the editor's current selection and shown when it
// is the editor's day.
// When another planner keeps the file past the wait, the day keeps the planner's changes: the
// failure is passed on with the day as it was.
void reload_day(int day) {
    read_or_restore_week([day] { read_day_with_editor_selection(day); }, pass_busy_failure_on);
    show_if_shown(day);
}

// What the planner put on a day that was not read before: one employee's position.
struct unread_position {
    roster_employee_record employee;
    std::vector<roster_cell> cells; // periods 1 to periods per day
    bool rows_read = false;         // the employee's rows were read onto the day (placing them does)
};

// Puts one position the planner had on the unread day into the day just read. An employee whose
// rows were read onto the day keeps the position as the planner left it, and the save compares
// the file with what was read of their rows then. Any other employee's cells go onto their rows as
// the file holds them, on free periods; false, changing nothing more, where one falls on a period
// the file books otherwise.
bool merge_unread_position(int day, const unread_position& kept, const day_stored_state& then) {
    roster_day_record& d = current_week().data.days[day];
    const int employee_id = kept.employee.employee_Id;
    const int per_day = current_week().periods.per_day;
    if (kept.rows_read) {
        int position = find_employee_position(employee_id, day);
        if (position == 0)
            position = add_employee_to_day(employee_id, day, 0);
        d.employees[position] = kept.employee;
        for (int p = 1; p <= per_day; ++p)
            d.cells(p, position) = kept.cells[static_cast<std::size_t>(p - 1)];
        for (bool actual : {false, true}) {
            const QString key = booking_group_key(employee_id, actual);
            d.stored.bookings.remove(key);
            if (then.bookings.contains(key))
                d.stored.bookings.insert(key, then.bookings.value(key));
        }
        return true;
    }
    // Their rows of the date come with them, wherever they work, so that the save keeps them.
    if (find_employee_position(employee_id, day) == 0)
        load_employee_day_bookings(day, employee_id);
    const int position = find_employee_position(employee_id, day);
    for (int p = 1; p <= per_day; ++p) {
        const roster_cell& mine = kept.cells[static_cast<std::size_t>(p - 1)];
        roster_cell& cell = d.cells(p, position);
        if (mine.location_id == 0) {
            if (mine.break_flag == -1 && cell.location_id == 0)
                cell.break_flag = -1;
            continue;
        }
        if (cell.location_id == 0)
            cell = mine;
        else if (cell.location_id != mine.location_id || cell.job_description_id != mine.job_description_id ||
                 (cell.actual != 0) != (mine.actual != 0))
            return false;
    }
    rebuild_employee_bookings_from_cells(day, position);
    return true;
}

// What the unread day asked for: its requirement lines and the staff each period requires.
struct unread_requirements {
    roster_list<workforce_requirement_record> lines;
    std::vector<int> required_staff; // periods 1 to roster_period_slots
};

unread_requirements requirements_of(const roster_day_record& d) {
    unread_requirements kept{d.workforce_requirements, {}};
    for (int p = 1; p <= roster_period_slots; ++p)
        kept.required_staff.push_back(d.periods[p].required_staff);
    return kept;
}

// Whether the unread day asked for what the day just read asks for, where it asked for anything.
// It held none of the file's requirements: a requirement there is the planner's own, drawn on
// nothing, and cannot be put beside the file's.
bool requirements_as_read(const unread_requirements& kept, int day) {
    const roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= roster_period_slots; ++p) {
        const int asked = kept.required_staff[static_cast<std::size_t>(p - 1)];
        if (asked != 0 && asked != d.periods[p].required_staff)
            return false;
    }
    for (int i = 1; i <= kept.lines.upper_bound(); ++i) {
        bool found = false;
        for (int j = 1; j <= d.workforce_requirements.upper_bound() && !found; ++j) {
            found = true;
            for (int k = workforce_requirement_record::lower_bound();
                 k <= workforce_requirement_record::upper_bound(); ++k)
                found = found && kept.lines[i][k] == d.workforce_requirements[j][k];
        }
        if (!found)
            return false;
    }
    return true;
}

// A day left unread from a dropped week holds none of what the database holds of it, only what the
// planner put on it since: it is read first, and the planner's positions are put into it
// (merge_unread_position), so that a save writes them beside the file's rows rather than over
// them. The day read is shown when it is the editor's. A failure, a busy file included, or a
// change of the planner's that cannot go beside the file's rows (a booking on a period the file
// books otherwise, a requirement) leave the day in memory and the screen as they were; the
// failure is passed on, the clash told in one box (or only raised inside a caller's transaction)
// and raised as a refusal. Returns whether the day held anything of the planner's.
bool read_unread_day_before_saving(int day) {
    roster_day_record& d = current_week().data.days[day];
    const int per_day = current_week().periods.per_day;
    const bool planner_changes = d.unsaved_changes != 0;
    const day_stored_state then = d.stored;
    std::vector<unread_position> kept;
    for (int e = 1; e <= d.employee_count; ++e) {
        unread_position position{
            d.employees[e], {}, then.employees_read.contains(d.employees[e].employee_Id)};
        for (int p = 1; p <= per_day; ++p)
            position.cells.push_back(d.cells(p, e));
        kept.push_back(std::move(position));
    }

    const unread_requirements kept_requirements = requirements_of(d);

    week_in_memory before = keep_week_in_memory();
    bool merged = true;
    try {
        read_day_with_editor_selection(day);
        merged = requirements_as_read(kept_requirements, day);
        for (const unread_position& position : kept)
            if (merged)
                merged = merge_unread_position(day, position, then);
        if (merged) {
            // The planner's bookings are on the day and not yet in the file.
            if (planner_changes)
                mark_day_changed(day);
            show_if_shown(day);
        }
    } catch (const run_time_error&) {
        restore_week_in_memory(std::move(before));
        throw;
    }
    if (!merged) {
        restore_week_in_memory(std::move(before));
        if (db::transaction::is_active())
            throw day_save_refused(false, unread_day_clash_text());
        message_box(unread_day_clash_text(), mb_exclamation);
        throw day_save_refused(true, unread_day_clash_text());
    }
    return planner_changes;
}

} // namespace

QString unread_day_clash_text() {
    return QStringLiteral("This day had not been read from the database file since the new roster was "
                          "saved, and your changes to it fall on bookings or requirements that the file "
                          "holds for it, so nothing has been saved. Your changes are still on the screen "
                          "and not saved.");
}

QString day_changed_by_others_text() {
    return QStringLiteral("Another planner has saved changes to this day since you opened it. Your changes "
                          "have not been saved.");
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
    roster_day_record& d = current_week().data.days[day];
    if (day_must_be_read_before_saving(day) && !read_unread_day_before_saving(day)) {
        // Nothing of the planner's to write: the day in memory is what the file holds.
        d.loaded = -1;
        d.unsaved_changes = 0;
        current_week().notify_day_saved(day);
        return;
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
    bool overwrite = false;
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

                if (d.employee_count > 0) {
                    QList<int> employee_ids;
                    for (int e = 1; e <= d.employee_count; ++e)
                        employee_ids << d.employees[e].employee_Id;
                    delete_roster_bookings_by_date_employees(date, employee_ids,
                                                             current_week().data.booking_view_mode);
                }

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
                d.stored = std::move(stored);
                break;
            }
        }
        // Nothing was written. The question waits until the transaction has ended; a caller's own
        // transaction would still hold the lock, so then the save only refuses.
        if (db::transaction::is_active())
            throw day_save_refused(false);
        switch (ask_about_day_changed_by_others()) {
        case day_changed_save_anyway:
            overwrite = true;
            continue;
        case day_changed_reload:
            reload_day(day);
            throw day_save_refused(true);
        default:
            throw day_save_refused(true);
        }
    }

    d.loaded = -1;
    d.unsaved_changes = 0;
    // Nothing of the day is left to undo: the editor's Undo item follows the week's day_saved.
    current_week().notify_day_saved(day);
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
