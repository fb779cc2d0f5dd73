/*
 * Keeps the shown day's required shifts in memory and in the required_shift table in step for the
 * week editor. Memory edits (edge moves, staff counts) change element k of
 * current_week().data.days[day].required_shifts in place and write nothing. Commands that write go
 * through write_in_one_transaction and usually touch memory only after a commit. Commands that
 * renumber the day's rows need the caller to reload (reload_day_required_shifts) to see the new
 * order. Shifts are numbered from 1, and every entry point first checks that k names a shift of
 * the day.
 */
#include "roster/model/required_shift_edits.h"

#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_roster_shift.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr int key_end = 35;
constexpr int key_home = 36;
constexpr int key_left = 37;
constexpr int key_up = 38;
constexpr int key_right = 39;
constexpr int key_down = 40;
constexpr int key_s = 83;

roster_day_record& day_of(int day) {
    return current_week().data.days[day];
}

// Element 0 is no shift: valid numbers run from 1 to the list's upper bound, so an empty day
// accepts no k.
bool is_shift_of_day(int day, int k) {
    return k >= 1 && k <= day_of(day).required_shifts.upper_bound();
}

required_shift_record& element(int day, int k) {
    return day_of(day).required_shifts[k];
}

// Runs the writes of one command in one transaction; a failure rolls them all back and is reported
// once the transaction is closed.
template <typename Writes> bool write_in_one_transaction(Writes&& writes) {
    // The guard lives inside the try, so it is destroyed, closing the transaction, before the
    // catch body reports. Only run_time_error is caught; any other exception passes on.
    try {
        db::transaction guard;
        writes();
        guard.commit();
        return true;
    } catch (const run_time_error& error) {
        report_run_time_error(error);
        return false;
    }
}

// The start's text uses offset 0 and the end's offset -1, as split_required_shift and
// fill_required_shift_add_defaults also do.
void set_times(required_shift_record& shift) {
    shift.start_time24hr = convert_roster_period_to_24_hour_time(shift.start_period, 0);
    shift.end_time24hr = convert_roster_period_to_24_hour_time(shift.end_period, -1);
}

// One step of an edge; false when the day's limit refused it (its procedure showed why).
bool step_edge(int day, int k, shift_edge edge, int delta) {
    // A reference into the day's list, so the value read after the procedure is the edited one.
    // The procedures return nothing, so a refusal shows only as an edge that did not move.
    const required_shift_record& shift = element(day, k);
    const int before = edge == shift_edge::start ? shift.start_period : shift.end_period;
    if (edge == shift_edge::start) {
        if (delta > 0)
            increase_required_shift_start(day, k);
        else
            decrease_required_shift_start(day, k);
    } else {
        if (delta > 0)
            increase_required_shift_end(day, k);
        else
            decrease_required_shift_end(day, k);
    }
    const int after = edge == shift_edge::start ? shift.start_period : shift.end_period;
    return after != before;
}

} // namespace

QString required_shift_inverted_message() {
    return QStringLiteral("A 'Required Shift' can't end before it starts.");
}

time_bar_command time_bar_key_command(int key_code, int shift, int k, int n) {
    if (shift == required_shift_ctrl_shift_keys)
        return time_bar_command::replicate;
    if (shift == required_shift_ctrl_key) {
        if (key_code == key_up && k > 1)
            return time_bar_command::exchange_up;
        if (key_code == key_down && k < n)
            return time_bar_command::exchange_down;
        return time_bar_command::none;
    }
    if (shift != required_shift_shift_key)
        return time_bar_command::none;
    switch (key_code) {
    case key_s:
        return time_bar_command::split;
    case key_home:
        return time_bar_command::cursor_to_start;
    case key_end:
        return time_bar_command::cursor_to_end;
    case key_right:
        return time_bar_command::move_later;
    case key_left:
        return time_bar_command::move_earlier;
    case key_up:
        return time_bar_command::staff_up;
    case key_down:
        return time_bar_command::staff_down;
    default:
        return time_bar_command::none;
    }
}

bool move_required_shift_edges(int day, int k, std::initializer_list<shift_edge_step> steps) {
    if (!is_shift_of_day(day, k))
        return false;
    required_shift_record& shift = element(day, k);
    // The snapshot lets a refusal at any step undo the steps already taken, leaving the shift as
    // it was.
    const required_shift_record before = shift;
    for (const shift_edge_step& step : steps) {
        if (!step_edge(day, k, step.edge, step.delta)) {
            shift = before;
            return false;
        }
    }
    // Inversion is judged only after every step, so a pass through end < start between steps is
    // allowed. Moving a 10..10 shift earlier goes end to 9, then start to 9, and is accepted.
    if (shift.end_period < shift.start_period) {
        shift = before;
        message_box(required_shift_inverted_message());
        return false;
    }
    // Steps that cancel out (+1 then -1) report no change.
    return shift.start_period != before.start_period || shift.end_period != before.end_period;
}

time_bar_edge_move move_time_bar_edge(int day, int k, int p, bool later) {
    time_bar_edge_move result;
    if (!is_shift_of_day(day, k))
        return result;
    const int s = element(day, k).start_period;
    const int e = element(day, k).end_period;
    // Example, shift 10..20: with p = 15 neither edge is attempted and only the cursor jumps, to
    // 20 (later) or 10. With p = 20, or p = 25 past the end, the end moves. With p = 25 the cursor
    // does not jump.
    if (s <= p && p <= e)
        result.cursor_jump = later ? e : s;
    result.end_attempted = p >= e;
    result.start_attempted = p <= s;
    const int delta = later ? 1 : -1;
    // On a one-period shift (p == s == e) both edges move, so the whole shift slides. The end goes
    // first, so a move later never passes through an inverted state.
    if (result.end_attempted && result.start_attempted)
        result.changed =
            move_required_shift_edges(day, k, {{shift_edge::end, delta}, {shift_edge::start, delta}});
    else if (result.end_attempted)
        result.changed = move_required_shift_edges(day, k, {{shift_edge::end, delta}});
    else if (result.start_attempted)
        result.changed = move_required_shift_edges(day, k, {{shift_edge::start, delta}});
    return result;
}

bool change_required_staff_count(int day, int k, int delta) {
    if (!is_shift_of_day(day, k))
        return false;
    int& count = element(day, k).required_staff_count;
    // No upper limit on increases. With a count of 1, delta -1 gives 0, which is refused with no
    // message. Nothing is written here.
    if (delta < 0 && count + delta < 1)
        return false;
    count += delta;
    return true;
}

bool write_required_shift(int day, int k) {
    if (!is_shift_of_day(day, k))
        return false;
    // A copy is taken so the lambda writes a fixed snapshot under number k.
    const required_shift_record shift = element(day, k);
    return write_in_one_transaction([&] { update_required_shift(k, shift); });
}

bool exchange_required_shifts(int day, int k, int j) {
    if (k == j || !is_shift_of_day(day, k) || !is_shift_of_day(day, j))
        return false;
    const required_shift_record& a = element(day, k);
    const int number_k = a.schedule_sequence_nr;
    const int number_j = element(day, j).schedule_sequence_nr;
    const bool written = write_in_one_transaction([&] {
        // One statement swaps both numbers. The row numbered k takes j, the row numbered j takes
        // k, and IN keeps every other row of the same date, location, class and job description
        // untouched.
        db::execute(
            QStringLiteral("UPDATE required_shift SET schedule_sequence_nr = CASE schedule_sequence_nr "
                           "WHEN :k THEN :j ELSE :k END WHERE \"date\" = :date AND location_id = "
                           ":location_id AND class_id = :class_id AND job_description_id = "
                           ":job_description_id AND schedule_sequence_nr IN (:k, :j)"),
            {{QStringLiteral(":k"), number_k},
             {QStringLiteral(":j"), number_j},
             {QStringLiteral(":date"), a.date},
             {QStringLiteral(":location_id"), a.location_id},
             {QStringLiteral(":class_id"), a.class_id},
             {QStringLiteral(":job_description_id"), a.job_description_id}},
            QStringLiteral("exchange_required_shifts"));
    });
    // Memory follows only after the commit, so a failed write leaves the list and the table as
    // they were.
    if (written)
        update_day_required_shift(day, k, j);
    return written;
}

bool replicate_required_shift(int day, int k) {
    if (!is_shift_of_day(day, k))
        return false;
    required_shift_record copy = element(day, k);
    // Counts and fulfilment are cleared so the copy starts empty. Room is made after number k
    // before the insert, so that number k + 1 is free when the copy arrives.
    copy.schedule_sequence_nr = k + 1;
    copy.required_staff_count = 0;
    copy.fulfilled_staff_count = 0;
    copy.fulfilled = 0;
    return write_in_one_transaction([&] {
        make_room_in_required_shift_sequence(copy.date, copy.location_id, copy.class_id,
                                             copy.job_description_id, k);
        insert_required_shift(copy);
    });
}

bool replicate_required_shift_to_end(int day, int k) {
    if (!is_shift_of_day(day, k))
        return false;
    // Only the staff count is cleared; the fulfilment fields are kept from the source.
    required_shift_record copy = element(day, k);
    copy.required_staff_count = 0;
    return write_in_one_transaction([&] {
        required_shift_record last = copy;
        // Counted inside the transaction, so the new number follows the last row stored for the
        // selection, not the length of the list in memory.
        last.schedule_sequence_nr =
            count_required_shifts(copy.date, copy.location_id, copy.class_id, copy.job_description_id) + 1;
        insert_required_shift(last);
    });
}

bool can_split_required_shift(int day, int k, int p) {
    if (!is_shift_of_day(day, k))
        return false;
    const required_shift_record& shift = element(day, k);
    if (p < shift.start_period || p > shift.end_period) {
        message_box(
            QStringLiteral("Please set the focus within a 'Required Shift' before selecting the option "
                           "to 'Split' the 'Required Shift'."));
        return false;
    }
    // Example, shift 10..20: p = 10 is refused here; p = 15 splits into 10..14 and 15..20; p = 20
    // gives 10..19 and 20..20.
    if (p == shift.start_period) {
        message_box(
            QStringLiteral("A 'Required Shift' can't be split at its first period: move the cursor to "
                           "where the second part should start."));
        return false;
    }
    return true;
}

bool split_required_shift(int day, int k, int p) {
    if (!is_shift_of_day(day, k))
        return false;
    const required_shift_record whole = element(day, k);
    // Checked again without a message, since can_split_required_shift is the one that explains a
    // refusal.
    if (p <= whole.start_period || p > whole.end_period)
        return false;
    required_shift_record first = whole;
    first.end_period = p - 1;
    first.end_time24hr = convert_roster_period_to_24_hour_time(p - 1, -1);
    required_shift_record second = whole;
    second.start_period = p;
    second.start_time24hr = convert_roster_period_to_24_hour_time(p, 0);
    second.schedule_sequence_nr = whole.schedule_sequence_nr + 1;
    second.fulfilled_staff_count = 0;
    second.fulfilled = 0;
    // The whole shift is first cut back under its own number. Room is then made after that number,
    // so the second part can go in as number + 1.
    const bool written = write_in_one_transaction([&] {
        update_required_shift(first.schedule_sequence_nr, first);
        make_room_in_required_shift_sequence(whole.date, whole.location_id, whole.class_id,
                                             whole.job_description_id, whole.schedule_sequence_nr);
        insert_required_shift(second);
    });
    // Only the first part enters memory; the second appears when the caller reloads.
    if (written)
        element(day, k) = first;
    return written;
}

bool clamp_required_shift_drag(int& first_col, int& last_col) {
    // A right-to-left drag is swapped first. Columns are 0-based and clamped to the roster day.
    // With 96 periods, a drag from 100 to 90 becomes 90..95 and is offered; a drag over a single
    // column is not.
    if (first_col > last_col)
        std::swap(first_col, last_col);
    first_col = std::max(first_col, 0);
    last_col = std::min(last_col, current_week().periods.per_day - 1);
    return last_col - first_col > 0;
}

bool reset_required_shift_span(int day, int k, int start_period, int end_period) {
    // Periods here are 1-based, up to the day's period count. A single-period span (start == end)
    // is accepted.
    if (!is_shift_of_day(day, k) || start_period < 1 || end_period > current_week().periods.per_day ||
        end_period < start_period)
        return false;
    // A copy is written, not the element, so memory keeps the old span until the caller reloads.
    required_shift_record shift = element(day, k);
    shift.start_period = start_period;
    shift.end_period = end_period;
    set_times(shift);
    return write_in_one_transaction([&] { update_required_shift(shift.schedule_sequence_nr, shift); });
}

bool delete_required_shift_at_row(int day, int row) {
    // Rows are 0-based and shifts 1-based. The spare row after the last shift names no shift and
    // is refused.
    if (!is_shift_of_day(day, row + 1))
        return false;
    const required_shift_record shift = element(day, row + 1);
    return write_in_one_transaction([&] {
        delete_required_shift(shift.date, shift.location_id, shift.class_id, shift.job_description_id,
                              shift.schedule_sequence_nr);
        // The gap is closed after the delete, from the deleted shift's own number, so the later
        // shifts' numbers move down onto it.
        close_gap_in_required_shift_sequence(shift.date, shift.location_id, shift.class_id,
                                             shift.job_description_id, shift.schedule_sequence_nr);
    });
}

bool copy_required_shifts_week(const QDate& source_start, const QDate& target_start) {
    return write_in_one_transaction([&] {
        // All seven days share the one transaction: a failure on any day rolls back every day
        // copied before it.
        for (int i = 0; i < 7; ++i)
            copy_required_shifts_to_date(source_start.addDays(i), target_start.addDays(i));
    });
}

required_shift_proposal propose_required_shift(int day) {
    const roster_day_record& d = day_of(day);
    required_shift_proposal proposal;
    // The search for the next uncovered period starts from the latest start among the day's
    // required shifts.
    proposal.start_period = find_next_uncovered_period(day, get_latest_required_shift_start_period(day));
    const int peak = get_peak_requirement_period(day);
    if (peak == 0) {
        // The whole roster day: never past its last period, whatever its length.
        proposal.end_period = current_week().periods.per_day;
        proposal.staff_count = 1;
        return proposal;
    }
    const int s = proposal.start_period;
    // The shortfall is the requirement not yet met by required shifts at the start period. The
    // margin is the same figure at the peak period.
    const int shortfall = d.periods[s].required_staff - d.periods[s].required_shift_staff;
    const int margin = d.periods[peak].required_staff - d.periods[peak].required_shift_staff;
    const int last = get_last_requirement_period(day);
    const int minimum = get_minimum_min_periods_per_day_by_class_job_description(
        get_current_location_id(), get_current_class_id(0), get_current_job_description_id(),
        current_week().periods.per_hour);
    // The end is capped at the last roster slot, so that reading d.periods[e + 1] below stays in
    // range.
    const int e =
        std::min(find_required_shift_end_period(day, s, last, minimum, margin), roster_period_slots);
    proposal.end_period = e;
    // The staff count is the drop in requirement just after the end, but never more than the
    // shortfall. Example: shortfall 3, requirement 5 at e and 2 at e + 1: drop 3, staff 3. A
    // requirement that rises after e gives a drop below 1, which is raised to 1. At the last slot
    // there is no next period, so the drop is the shortfall.
    int drop =
        e < roster_period_slots ? d.periods[e].required_staff - d.periods[e + 1].required_staff : shortfall;
    if (drop < 1)
        drop = 1;
    proposal.staff_count = std::min(shortfall, drop);
    return proposal;
}

required_shift_record fill_required_shift_add_defaults(int day) {
    const required_shift_proposal proposal = propose_required_shift(day);
    required_shift_record shift;
    shift.date = roster_day_date(day);
    shift.location_id = get_current_location_id();
    shift.class_id = get_current_class_id(0);
    shift.job_description_id = get_current_job_description_id();
    // The new shift is numbered after the rows already stored for the day's selection.
    shift.schedule_sequence_nr =
        count_required_shifts(shift.date, shift.location_id, shift.class_id, shift.job_description_id) + 1;
    shift.start_time24hr = convert_roster_period_to_24_hour_time(proposal.start_period, 0);
    shift.end_time24hr = convert_roster_period_to_24_hour_time(proposal.end_period, -1);
    shift.required_staff_count = proposal.staff_count;
    shift.fulfilled_staff_count = 0;
    shift.fulfilled = 0;
    return shift;
}

void reload_day_required_shifts(int day, int job_description_id) {
    // The recount comes after the load, because the required-shift staff is derived from the
    // shifts just read.
    clear_day_required_shifts(day);
    load_day_required_shifts(day, get_current_location_id(), get_current_class_id(0), job_description_id);
    recalculate_day_required_shift_staff(day);
}

required_shift_tally_figures required_shift_tally_column(int day, int c, int periods_per_day) {
    const roster_day_record& d = day_of(day);
    required_shift_tally_figures figures;
    const int staff_period = c + 1;
    // With 48 periods a day, each tally column covers two quarter hours, and the requirement is
    // taken from the first of them. Example: c = 3 gives staff period 4 and requirement period 7.
    // A period outside the roster slots leaves its figure at 0.
    const int requirement_period = periods_per_day == 48 ? 2 * c + 1 : c + 1;
    if (staff_period >= 1 && staff_period <= roster_period_slots)
        figures.shift_staff = d.periods[staff_period].required_shift_staff;
    if (requirement_period >= 1 && requirement_period <= roster_period_slots)
        figures.requirement = d.periods[requirement_period].required_staff;
    return figures;
}

QString required_shift_tally_picture(const required_shift_tally_figures& figures) {
    const int s = figures.shift_staff;
    const int r = figures.requirement;
    // No bar when neither figure is positive. Otherwise yellow is under the requirement, green is
    // equal to it and red is over it. Example: s = 0, r = 2 is yellow; s = 1, r = 0 is red.
    if (r <= 0 && s <= 0)
        return QString();
    if (s < r)
        return QStringLiteral("YELLOWBAR");
    if (s == r)
        return QStringLiteral("GREENBAR");
    return QStringLiteral("REDBAR");
}

} // namespace corvane
