/*
 * Holds the storage and reset rules of the roster week in memory. roster_cell_array keeps a day's
 * cells in one position-major vector behind a bounds-checked accessor; the day functions reset,
 * mark, count and list what current_week() holds. A week reset first checks
 * days_with_unsaved_changes against the innermost unsaved_changes_dropped_scope, and throws before
 * touching anything when a day would be lost. Otherwise it clears every day and runs
 * initialise_day for each. Edits go through mark_day_changed so that day_has_unsaved_changes and
 * the week's listeners see them.
 */
#include "roster/model/roster_data.h"

#include "app/day_numbers.h"
#include "app/id_stack.h"
#include "app/preferences.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "platform/run_time_error.h"
#include "roster/model/week_changes.h"

namespace corvane {

// ---------------------------------------------------------------------------------------------
// roster_cell_array

void roster_cell_array::recreate(int position_upper) {
    // Every cell is value-initialised, so the whole array is free; a position_upper of 0 gives one
    // column of 96 cells.
    cells_.assign(static_cast<std::size_t>(position_upper + 1) * roster_period_slots, roster_cell{});
    position_upper_ = position_upper;
}

void roster_cell_array::redim_preserve_positions(int position_upper) {
    if (position_upper < 0) {
        clear();
        return;
    }
    // Because the layout is position-major, the cells of the positions kept stay in place, and any
    // positions added at the end come in free.
    cells_.resize(static_cast<std::size_t>(position_upper + 1) * roster_period_slots);
    position_upper_ = position_upper;
}

std::size_t roster_cell_array::slot(int period, int position) const {
    if (period < 1 || period > roster_period_slots)
        raise_subscript_out_of_range(period, "cells (period)");
    if (position < 0 || position > position_upper_)
        raise_subscript_out_of_range(position, "cells (position)");
    // Example: period 1 of position 2 is slot 2 * 96 + 0 = 192; period 96 of position 0 is slot
    // 95.
    return static_cast<std::size_t>(position) * roster_period_slots + static_cast<std::size_t>(period - 1);
}

// ---------------------------------------------------------------------------------------------
// The week and its days

namespace {

// The number of periods the recounts walk: 48 or 96 as roster_period_count says, 0 (walk nothing)
// for any other value.
int recount_period_count() {
    const int count = get_user_preference(QStringLiteral("roster_period_count"));
    return (count == 48 || count == 96) ? count : 0;
}

// The days of the innermost live unsaved_changes_dropped_scope; null when none lives.
const QList<int>* g_unsaved_changes_dropped = nullptr;

} // namespace

unsaved_changes_dropped_scope::unsaved_changes_dropped_scope(QList<int> days)
    : days_(std::move(days)), previous_(g_unsaved_changes_dropped) {
    // The destructor puts the previous pointer back, so scopes must end in the reverse order from
    // the one they began in, as nested locals do.
    g_unsaved_changes_dropped = &days_;
}

unsaved_changes_dropped_scope::~unsaved_changes_dropped_scope() {
    g_unsaved_changes_dropped = previous_;
}

QList<int> all_roster_days() {
    QList<int> days;
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        days << day;
    return days;
}

void initialise_roster_week() {
    QList<int> kept = days_with_unsaved_changes();
    if (g_unsaved_changes_dropped)
        kept.removeIf([](int day) { return g_unsaved_changes_dropped->contains(day); });
    // The throw comes before any day is touched, so a refused reset leaves the week as it was.
    if (!kept.isEmpty())
        throw run_time_error(err_unsaved_days_kept, QStringLiteral("initialise_roster_week"),
                             unsaved_days_kept_text(kept));
    for (int day = roster_first_day; day <= roster_last_day; ++day) {
        // The day's cells and employees keep their storage (initialise_day empties them): a day
        // loaded again grows into memory already there rather than reallocating on every employee.
        roster_day_record& d = current_week().data.days[day];
        roster_cell_array cells = std::move(d.cells);
        roster_list<roster_employee_record> employees = std::move(d.employees);
        // Assigning a fresh record clears every other field, including loaded, stored and the
        // hand-over lists; initialise_day then sets the rest.
        d = roster_day_record{};
        d.cells = std::move(cells);
        d.employees = std::move(employees);
    }
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        initialise_day(day);
}

void initialise_day(int day) {
    roster_day_record& d = current_week().data.days[day];

    initialise_stack();

    d.loaded = 0;
    d.unsaved_changes = 0;
    // Until it has been read, a day left unread stays to be read before it is written.
    const bool unread = day_must_be_read_before_saving(day);
    d.stored = day_stored_state{};
    d.handed_off_employee_ids.clear();
    d.taken_in_cells.clear();
    if (unread)
        mark_day_unread(day);
    d.employee_count = 0;
    d.public_holiday = 0;

    // Only position 0 exists afterwards, so any cell access at position 1 or above raises until
    // the array is grown.
    d.cells.recreate(0);

    current_week().last_visible_grid_row = get_last_visible_roster_grid_row();

    d.required_shifts = roster_list<required_shift_record>::with_element_zero();

    // A day without requirements counts as met.
    for (int p = 1; p <= roster_period_slots; ++p) {
        roster_period_record& period = d.periods[p];
        period = roster_period_record{};
        period.requirement_met = -1;
        period.shift_cover_met = -1;
    }

    // No elements at all: the first employee added creates elements 0 and 1.
    d.employees.clear();

    d.workforce_requirements = roster_list<workforce_requirement_record>::with_element_zero();

    // The tally of every day, not only this one: it is the current location's count of the week.
    for (int each_day = roster_first_day; each_day <= roster_last_day; ++each_day)
        current_week().staff_tally[each_day].fill(0);
}

void mark_day_changed(int day) {
    roster_week& week = current_week();
    // The flag is set before the listeners are told, so a listener that asks
    // day_has_unsaved_changes already gets true.
    week.data.days[day].unsaved_changes = -1;
    week.notify_cells_changed(day);
}

bool day_has_unsaved_changes(int day) {
    const roster_day_record& d = current_week().data.days[day];
    // A day with no edit still counts as changed while any handed-off employee waits for the next
    // save to delete its rows.
    return d.unsaved_changes != 0 || !d.handed_off_employee_ids.isEmpty();
}

void set_cell(int day, int& period, int position, int location_id, int job_description_id, int actual) {
    const int per_day = current_week().periods.per_day;
    // Example: with per_day 48, period 60 writes period 48 and leaves 48 in the caller's variable.
    if (period > per_day)
        period = per_day;
    // The mark is set before the cell is written, so it stays set even if cells raises on a bad
    // position.
    mark_day_changed(day);
    roster_cell& cell = current_week().data.days[day].cells(period, position);
    cell.location_id = location_id;
    cell.job_description_id = job_description_id;
    cell.break_flag = 0;
    cell.actual = actual;
}

void recount_day_staff_allocated_for_location(int location_id, int day) {
    const int n = recount_period_count();
    roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= n; ++p) {
        int count = 0;
        for (int e = 1; e <= d.employee_count; ++e)
            if (d.cells(p, e).location_id == location_id)
                ++count;
        d.periods[p].staff_allocated = count;
        // Only this day's tally is written; the other days' tallies stay.
        current_week().staff_tally[day][p] = count;
    }
}

void recount_day_staff_allocated(int day) {
    const int n = recount_period_count();
    roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= n; ++p) {
        int count = 0;
        for (int e = 1; e <= d.employee_count; ++e)
            if (d.cells(p, e).location_id > 0)
                ++count;
        d.periods[p].staff_allocated = count;
    }
}

QString get_day_employee_id_list(int day) {
    const roster_day_record& d = current_week().data.days[day];
    QStringList ids;
    for (int e = 1; e <= d.employee_count; ++e)
        ids << QString::number(d.employees[e].employee_Id);
    return ids.isEmpty() ? QStringLiteral("9999") : ids.join(u',');
}

void push_day_employee_ids(int day) {
    const roster_day_record& d = current_week().data.days[day];
    initialise_stack();
    for (int e = 1; e <= d.employee_count; ++e)
        push_stack(d.employees[e].employee_Id);
}

void set_roster_week_start_date_value(const QDate& date) {
    current_week().data.week_start_date = date;
}

void set_roster_week_containing_date(const QDate& date) {
    current_week().data.week_start_date = roster_week_start_for(date);
}

QDate roster_day_date(int day) {
    // Day 1 is week_start_date itself, and day 0 is the day before.
    return current_week().data.week_start_date.addDays(day - 1);
}

} // namespace corvane
