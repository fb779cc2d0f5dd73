#include "roster/model/unread_day_read.h"

#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

#include <vector>

namespace corvane {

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

// Redraws the day when it is the one the editor shows.
void show_day_if_shown(int day) {
    if (day == current_week().current_day()) {
        int shown = day;
        display_roster_day(shown, current_week().periods.split_parameter_grid);
    }
}

namespace {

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

} // namespace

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
            show_day_if_shown(day);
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

QString unread_day_clash_text() {
    return QStringLiteral("This day had not been read from the database file since the new roster was "
                          "saved, and your changes to it fall on bookings or requirements that the file "
                          "holds for it, so nothing has been saved. Your changes are still on the screen "
                          "and not saved.");
}

} // namespace corvane
