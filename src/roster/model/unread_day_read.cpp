#include "roster/model/unread_day_read.h"

#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

#include <vector>

namespace corvane {

void read_day_for_save(int day, const day_save_selection& selection) {
    initialise_day(day);
    // A save names location 0 only where no editor has shown a day for a location yet.
    const int location_id = selection.location_id != 0 ? selection.location_id : get_current_location_id();
    if (location_id == all_locations_id) {
        load_roster_day(day, location_id, 0, 0, 0);
        return;
    }
    const int mode =
        current_week().shown_class_job_description_mode().value_or(is_class_job_description_mode());
    load_roster_day(day, location_id, mode, selection.class_id, selection.job_description_id);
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

// The staff each period of the unread day asks for: the day held no requirement of the file's, so
// whatever it asks for the planner typed or drew there.
std::vector<int> requirement_of(const roster_day_record& d) {
    std::vector<int> asked;
    for (int p = 1; p <= roster_period_slots; ++p)
        asked.push_back(d.periods[p].required_staff);
    return asked;
}

enum class requirement_merge { nothing_typed, put_beside, dropped_other_numbers, dropped_no_line };

// Puts the requirement the planner gave the unread day into the day just read: into the requirement
// line of the selection the day is saved with (and the periods), where the file asks for no staff
// at those periods or for the same number. Where the file asks for another number, or the day has
// no line for one job description of the selection, the planner's requirement is dropped, all of
// it, and the file's stays.
requirement_merge merge_unread_requirement(int day, const std::vector<int>& asked,
                                           const day_save_selection& selection) {
    roster_day_record& d = current_week().data.days[day];
    bool typed = false;
    for (int value : asked)
        typed = typed || value != 0;
    if (!typed)
        return requirement_merge::nothing_typed;
    int line = 0;
    for (int i = 1; i <= d.workforce_requirements.upper_bound() && selection.job_description_id != 0; ++i)
        if (d.workforce_requirements[i][wr_class_id] == selection.class_id &&
            d.workforce_requirements[i][wr_job_description_id] == selection.job_description_id) {
            line = i;
            break;
        }
    if (line == 0)
        return requirement_merge::dropped_no_line;
    workforce_requirement_record& row = d.workforce_requirements[line];
    for (int p = 1; p <= roster_period_slots; ++p) {
        const int planner = asked[static_cast<std::size_t>(p - 1)];
        const int file = row[p + wr_period_offset];
        if (planner != 0 && file != 0 && file != planner)
            return requirement_merge::dropped_other_numbers;
    }
    for (int p = 1; p <= roster_period_slots; ++p) {
        const int planner = asked[static_cast<std::size_t>(p - 1)];
        if (planner == 0)
            continue;
        row[p + wr_period_offset] = planner;
        d.periods[p].required_staff = planner;
        d.periods[p].requirement_met = 0;
    }
    return requirement_merge::put_beside;
}

} // namespace

// A day left unread from a dropped week holds none of what the database holds of it, only what the
// planner put on it since: it is read first, and the planner's positions and requirement are put
// into it (merge_unread_position, merge_unread_requirement), so that a save writes them beside the
// file's rows rather than over them. The day read is shown when it is the editor's. A failure, a
// busy file included, or a booking of the planner's that cannot go beside the file's rows (one on a
// period the file books otherwise) leave the day in memory and the screen as they were; the failure
// is passed on, the clash told in one box (or only raised inside a caller's transaction) and raised
// as a refusal.
unread_day_merge read_unread_day_before_saving(int day, const day_save_selection& selection, bool show_day) {
    roster_day_record& d = current_week().data.days[day];
    const int per_day = current_week().periods.per_day;
    unread_day_merge found;
    found.planner_changes = d.unsaved_changes != 0;
    const day_stored_state then = d.stored;
    std::vector<unread_position> kept;
    for (int e = 1; e <= d.employee_count; ++e) {
        unread_position position{
            d.employees[e], {}, then.employees_read.contains(d.employees[e].employee_Id)};
        for (int p = 1; p <= per_day; ++p)
            position.cells.push_back(d.cells(p, e));
        kept.push_back(std::move(position));
    }
    const std::vector<int> asked = requirement_of(d);

    week_in_memory before = keep_week_in_memory();
    bool merged = true;
    bool refused_unheard = false;
    try {
        read_day_for_save(day, selection);
        for (const unread_position& position : kept)
            if (merged)
                merged = merge_unread_position(day, position, then);
        if (merged) {
            const requirement_merge requirement = merge_unread_requirement(day, asked, selection);
            found.requirement_dropped = requirement == requirement_merge::dropped_other_numbers ||
                                        requirement == requirement_merge::dropped_no_line;
            found.requirement_for_no_line = requirement == requirement_merge::dropped_no_line;
            // Nobody could be told that the requirement is dropped.
            refused_unheard = found.requirement_dropped && db::transaction::is_active();
        }
        if (merged && !refused_unheard) {
            // The planner's bookings are on the day and not yet in the file.
            if (found.planner_changes)
                mark_day_changed(day);
            if (show_day)
                show_day_if_shown(day);
        }
    } catch (const run_time_error&) {
        restore_week_in_memory(std::move(before));
        throw;
    }
    if (refused_unheard) {
        restore_week_in_memory(std::move(before));
        throw day_save_refused(false, unread_day_requirement_dropped_text(found.requirement_for_no_line));
    }
    if (!merged) {
        restore_week_in_memory(std::move(before));
        if (db::transaction::is_active())
            throw day_save_refused(false, unread_day_clash_text());
        message_box(unread_day_clash_text(), mb_exclamation);
        throw day_save_refused(true, unread_day_clash_text());
    }
    return found;
}

bool run_transaction_saving_day(int day, const day_save_selection& selection, const QString& command,
                                const std::function<void()>& transaction_work,
                                const std::function<void()>& show_outcome) {
    if (!day_must_be_read_before_saving(day)) {
        // The day is marked saved once the transaction has committed: a COMMIT that fails rolls
        // the file back, and the day stays unsaved, as the planner left it.
        QList<int> save_anyway;
        for (;;) {
            try {
                const save_anyway_scope overwrite(save_anyway);
                transaction_work();
                break;
            } catch (const day_save_refused& refused) {
                if (refused.user_told() || refused.description() != day_changed_by_others_text())
                    throw;
            }
            // Another planner has changed the day: nothing was written, and with the transaction
            // rolled back the planner can be asked, in words that say what becomes of the command.
            switch (ask_about_day_changed_by_others(command)) {
            case day_changed_save_anyway:
                save_anyway << day;
                continue;
            case day_changed_reload:
                reload_day_as_filed(day, selection);
                return false;
            default:
                return false;
            }
        }
        show_outcome();
        return true;
    }
    // The merge drops a requirement of the planner's that it cannot keep: a transaction that fails
    // afterwards puts the week back as the planner left it, and the screen, which has not shown the
    // day read, still shows it so.
    week_in_memory before = keep_week_in_memory();
    unread_day_merge merged;
    try {
        merged = read_unread_day_before_saving(day, selection, false);
    } catch (const run_time_error& error) {
        if (save_failure_already_told(error))
            return false;
        throw;
    }
    try {
        transaction_work();
    } catch (...) {
        restore_week_in_memory(std::move(before));
        throw;
    }
    // Said over the command's outcome, which is in the file whatever becomes of showing it.
    const auto tell_requirement_dropped = [&] {
        if (merged.requirement_dropped)
            message_box(unread_day_requirement_dropped_text(merged.requirement_for_no_line), mb_exclamation);
    };
    try {
        show_outcome();
    } catch (...) {
        tell_requirement_dropped();
        throw;
    }
    tell_requirement_dropped();
    return true;
}

QString unread_day_clash_text() {
    return QStringLiteral("This day had not been read from the database file since the new roster was "
                          "saved, and your changes to it fall on bookings that the file holds for it, so "
                          "nothing has been saved. Your changes are still on the screen and not saved.");
}

QString unread_day_requirement_dropped_text(bool for_no_line) {
    const QString why = for_no_line
                            ? QStringLiteral("your changes to its workforce requirement were made for no "
                                             "one job description, so they could not be put beside the "
                                             "file's requirement")
                            : QStringLiteral("the file asks for other numbers of staff where you changed its "
                                             "workforce requirement");
    return QStringLiteral("This day had not been read from the database file since the new roster was saved, "
                          "and ") +
           why +
           QStringLiteral(". The file's requirement has been kept and your changes to it dropped; everything "
                          "else on the day has been saved.");
}

} // namespace corvane
