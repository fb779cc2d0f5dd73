/*
 * Builds the required shifts of one day, either from the day's requirement curve held in memory or
 * from its bookings. split_requirement_curve cuts the curve into rising and falling runs, and the
 * create functions turn each run into stored shift rows. The rows are then renumbered by start and
 * span and reloaded into the day in memory. merge_pair finds a shift's follower in the database
 * but edits both through list indices, which is only right when each shift's index equals its
 * schedule_sequence_nr, so every merge is followed by a reload. All of this runs in one
 * transaction, opened only after the merge limit has been read.
 */
#include "roster/auto/roster_auto_required_shifts.h"

#include "data/ztable_class.h"
#include "data/ztable_class_shift.h"
#include "data/ztable_roster_shift.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "roster/auto/roster_auto_optimise.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/required_shift_record.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_view.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"
#include "roster/model/unread_day_read.h"
#include "roster/model/week_in_memory.h"

namespace corvane {

namespace {

// Gives the requirement of a period of the day in memory. Periods outside 1..roster_period_slots
// count as 0, so a look-up one period past either end of the curve reads 0.
int required(int day, int period) {
    if (period < 1 || period > roster_period_slots)
        return 0;
    return current_week().data.days[day].periods[period].required_staff;
}

// Stores one shift row, numbered after the rows the day already has for this location, class and
// job description. renumber_required_shifts later rewrites these numbers. The end text is the end
// of period `end` (offset -1), not its start.
void insert_shift(int day, int location_id, int class_id, int job_description_id, int start, int end,
                  int staff) {
    required_shift_record shift;
    shift.date = roster_day_date(day);
    shift.location_id = location_id;
    shift.class_id = class_id;
    shift.job_description_id = job_description_id;
    shift.schedule_sequence_nr =
        count_required_shifts(shift.date, location_id, class_id, job_description_id) + 1;
    shift.required_staff_count = staff;
    shift.start_period = start;
    shift.end_period = end;
    shift.start_time24hr = convert_roster_period_to_24_hour_time(start, 0);
    shift.end_time24hr = convert_roster_period_to_24_hour_time(end, -1);
    insert_required_shift(shift);
}

// Gives the merge limit in periods: the average optimal maximum hours times periods per hour,
// rounded half to even. For example, 8 hours at 4 periods an hour gives 32.
int merge_limit() {
    return round_half_even(get_average_optimum_maximum_hours() * current_week().periods.per_hour);
}

// Renumbers the stored rows and reloads them, so each shift's list index matches its sequence
// number again. merge_pair depends on that match.
void reload_and_redraw(int day, int location_id, int class_id, int job_description_id) {
    renumber_required_shifts(day, location_id, class_id, job_description_id);
    load_day_required_shifts(day, location_id, class_id, job_description_id);
    roster_view& view = current_roster_view();
    view.fill_required_shift_db_grid();
    view.redraw_required_shifts_grid(day);
}

} // namespace

// Trace: requirements 1,2,3,2,1 over periods 1..5 give {1 rising}, {3 falling}, {5}. When the day
// has no requirement, first is 0 and only element zero remains. A single period gives one level
// run, from first to first.
void split_requirement_curve(int day, roster_list<curve_boundary>& boundaries) {
    boundaries = roster_list<curve_boundary>::with_element_zero();
    const int first = get_first_requirement_period(day);
    const int last = get_last_requirement_period(day);
    if (first == 0)
        return;
    // These values equal curve_level, curve_rising and curve_falling, so last_moving can be stored
    // straight into a boundary's kind at the end.
    enum direction { none = -1, level = 0, up = 1, down = 2 };
    boundaries.append({first, curve_level});
    // On a plateau such as 1,3,3,1, turning stops at the plateau's first period (2), so the
    // falling run starts there.
    int turning = first;
    int previous = none;
    int last_moving = level;
    for (int i = first + 1; i <= last; ++i) {
        const int step = required(day, i) > required(day, i - 1)   ? up
                         : required(day, i) < required(day, i - 1) ? down
                                                                   : level;
        // The first step has no predecessor, so it becomes its own previous step and sets no
        // turning point.
        if (previous == none)
            previous = step;
        if (step != previous && previous != level)
            turning = i - 1; // up to down, down to up, up or down to level
        // A peak closes the open run as rising and opens the next run at the turning period. A
        // valley, below, closes it as falling. Level steps never close a run.
        if (last_moving == up && step == down) {
            boundaries[boundaries.upper_bound()].kind = curve_rising;
            boundaries.append({turning, curve_level});
        }
        if (last_moving == down && step == up) {
            boundaries[boundaries.upper_bound()].kind = curve_falling;
            boundaries.append({turning, curve_level});
        }
        previous = step;
        if (step != level)
            last_moving = step;
    }
    // The open run takes the last direction moved, and a curve that never moves stays level. The
    // closing boundary carries only `last`.
    boundaries[boundaries.upper_bound()].kind = last_moving;
    boundaries.append({last, curve_level});
}

void create_required_shifts_rising(int day, int location_id, int class_id, int job_description_id, int first,
                                   int last) {
    int before = 0;
    for (int i = first; i <= last; ++i) {
        const int r = required(day, i);
        if (r == before)
            continue;
        int staff = i == first ? r : r - required(day, i - 1);
        // A step that is not a rise falls back to the period's whole requirement.
        if (staff <= 0)
            staff = r;
        insert_shift(day, location_id, class_id, job_description_id, i, last, staff);
        before = r;
    }
}

// Trace: 3,2,1 over periods 3..5 after a rise gives earliest 4. Without templates, period 5 makes
// 4..5 with one and period 4 makes 4..4 with one, so periods 4 and 5 hold 2 and 1.
void create_required_shifts_falling(int day, int location_id, int class_id, int job_description_id, int first,
                                    int last, bool opens_curve) {
    // A falling run that follows a rising one starts after its peak, which the rise covers; one that
    // opens the curve covers its first period itself.
    const int earliest = opens_curve ? first : first + 1;
    int after = 0;
    // Walks backward from `last`, so each drop ends the shift that it starts.
    for (int i = last; i >= earliest; --i) {
        const int r = required(day, i);
        if (r == after)
            continue;
        // Staff is the drop from this period to the next one; at `last` it is the whole
        // requirement.
        int staff = i == last ? r : r - required(day, i + 1);
        if (staff <= 0)
            staff = r;
        class_shift_record shift_template;
        // A class shift template ending at this period decides where the shift starts; without one
        // it starts at `earliest`.
        const bool has_template = get_class_shift_details_by_end_period(class_id, i, shift_template);
        const int start = has_template ? shift_template.start_period : earliest;
        if (start <= i)
            insert_shift(day, location_id, class_id, job_description_id, start, i, staff);
        // The template leaves the periods before it to a second shift, when there are any.
        if (has_template && start != earliest && earliest <= start - 1)
            insert_shift(day, location_id, class_id, job_description_id, earliest, start - 1, staff);
        after = r;
    }
}

// Orders rows by start period, then shortest span, then rowid.
// get_required_shift_details_by_start_period uses the same order, so among shifts starting
// together it finds the lowest-numbered one.
void renumber_required_shifts(int day, int location_id, int class_id, int job_description_id) {
    const QDate date = roster_day_date(day);
    struct kept {
        int start;
        int end;
        int staff;
    };
    QList<kept> rows;
    {
        // The query sits in its own block, so it is finished before its rows are deleted and
        // rewritten.
        db::query q(QStringLiteral("SELECT start_period, end_period, required_staff_count FROM required_shift"
                                   " WHERE \"date\" = :date AND location_id = :l AND class_id = :c"
                                   "   AND job_description_id = :j"
                                   " ORDER BY start_period, end_period - start_period, rowid"),
                    QStringLiteral("renumber_required_shifts"));
        q.bind(QStringLiteral(":date"), date)
            .bind(QStringLiteral(":l"), location_id)
            .bind(QStringLiteral(":c"), class_id)
            .bind(QStringLiteral(":j"), job_description_id)
            .exec();
        while (q.next())
            rows << kept{q.integer(0), q.integer(1), q.integer(2)};
    }
    // With no rows, nothing is deleted and no transaction opens.
    if (rows.isEmpty())
        return;
    db::transaction transaction;
    delete_required_shifts(date, location_id, class_id, job_description_id);
    int number = 0;
    for (const kept& row : rows) {
        required_shift_record shift;
        shift.date = date;
        shift.location_id = location_id;
        shift.class_id = class_id;
        shift.job_description_id = job_description_id;
        shift.schedule_sequence_nr = ++number;
        shift.required_staff_count = row.staff;
        shift.start_period = row.start;
        shift.end_period = row.end;
        // The shift's own clock times: the start of its first period, the end of its last.
        shift.start_time24hr = convert_roster_period_to_24_hour_time(row.start, 0);
        shift.end_time24hr = convert_roster_period_to_24_hour_time(row.end, -1);
        insert_required_shift(shift);
    }
    transaction.commit();
}

// Finds the shift that begins in the period right after `period`; for merge_pair, that is the one
// following another shift's end. Fields the query does not read keep the record's earlier values.
bool get_required_shift_details_by_start_period(int day, int location_id, int class_id,
                                                int job_description_id, int period,
                                                required_shift_record& record) {
    db::query q(
        QStringLiteral("SELECT \"date\", location_id, class_id, job_description_id, schedule_sequence_nr,"
                       " start_period, start_time24hr, end_period, end_time24hr, required_staff_count"
                       " FROM required_shift WHERE \"date\" = :date AND location_id = :l AND class_id = :c"
                       "   AND job_description_id = :j AND start_period = :start"
                       " ORDER BY end_period - start_period, rowid"),
        QStringLiteral("get_required_shift_details_by_start_period"));
    q.bind(QStringLiteral(":date"), roster_day_date(day))
        .bind(QStringLiteral(":l"), location_id)
        .bind(QStringLiteral(":c"), class_id)
        .bind(QStringLiteral(":j"), job_description_id)
        .bind(QStringLiteral(":start"), period + 1)
        .exec();
    if (!q.next())
        return false;
    record.date = q.date(QStringLiteral("date"));
    record.location_id = q.integer(1);
    record.class_id = q.integer(2);
    record.job_description_id = q.integer(3);
    record.schedule_sequence_nr = q.integer(4);
    record.start_period = q.integer(5);
    record.start_time24hr = q.text(6);
    record.end_period = q.integer(7);
    record.end_time24hr = q.text(8);
    record.required_staff_count = q.integer(9);
    return true;
}

namespace {

// Makes one merge per call. The follower is reached by its sequence number used as an index, which
// holds only until the stored rows change.
bool merge_pair(int day, int location_id, int class_id, int job_description_id, int limit) {
    roster_list<required_shift_record>& shifts = current_week().data.days[day].required_shifts;
    for (int a = 1; a <= shifts.upper_bound(); ++a) {
        required_shift_record following;
        if (!get_required_shift_details_by_start_period(day, location_id, class_id, job_description_id,
                                                        shifts[a].end_period, following))
            continue;
        const int b = following.schedule_sequence_nr;
        // A follower whose number falls outside the list in memory is passed over.
        if (b < 1 || b > shifts.upper_bound())
            continue;
        // Measures the span from the first shift's start to the second's end. With a limit of 32,
        // periods 1 to 33 (33 - 1 = 32) still merge.
        if (shifts[b].end_period - shifts[a].start_period > limit)
            continue;
        required_shift_record& first = shifts[a];
        required_shift_record& second = shifts[b];
        const int ca = first.required_staff_count;
        const int cb = second.required_staff_count;
        // With equal staff the first shift takes over the second's periods, and the second is
        // deleted with the later numbers closed up.
        if (ca == cb) {
            first.end_period = second.end_period;
            update_required_shift(first.schedule_sequence_nr, first);
            delete_required_shift(second.date, location_id, class_id, job_description_id,
                                  second.schedule_sequence_nr);
            close_gap_in_required_shift_sequence(second.date, location_id, class_id, job_description_id,
                                                 second.schedule_sequence_nr);
        } else if (ca < cb) {
            first.end_period = second.end_period;
            update_required_shift(first.schedule_sequence_nr, first);
            second.required_staff_count = cb - ca;
            update_required_shift(second.schedule_sequence_nr, second);
        } else {
            second.start_period = first.start_period;
            update_required_shift(second.schedule_sequence_nr, second);
            first.required_staff_count = ca - cb;
            update_required_shift(first.schedule_sequence_nr, first);
        }
        return true;
    }
    return false;
}

} // namespace

// No reload follows this merge, so a caller that merges again must first renumber and reload.
bool merge_consecutive_required_shifts(int day, int location_id, int class_id, int job_description_id) {
    return merge_pair(day, location_id, class_id, job_description_id, merge_limit());
}

void create_required_shifts_from_requirements(int day, int location_id, int class_id,
                                              int job_description_id) {
    const wait_cursor hourglass;
    // Its look-up may answer with a message box, which must come before the transaction opens.
    const int limit = merge_limit();
    db::transaction transaction;
    reset_day_required_shift_staff(day);
    roster_list<curve_boundary> boundaries;
    split_requirement_curve(day, boundaries);
    // The last boundary only closes the last run, so there is one run fewer than boundaries
    // counted from element 1.
    const int runs = boundaries.upper_bound() - 1;
    for (int k = 1; k <= runs; ++k) {
        const int from = boundaries[k].period;
        const int to = boundaries[k + 1].period;
        switch (boundaries[k].kind) {
        case curve_falling: {
            // A falling run other than the last stops before the valley, which the next rising run
            // covers from its start. Trace: for 3,1,3, the falling run 1..2 stops at 1, and the
            // rising run 2..3 makes 2..3 with one and 3..3 with two.
            const int last = k == runs ? to : to - 1;
            const bool opens_curve = k == 1;
            // A single-period falling run that opens the curve still needs its shift.
            if (from != last || opens_curve)
                create_required_shifts_falling(day, location_id, class_id, job_description_id, from, last,
                                               opens_curve);
            break;
        }
        case curve_rising:
            // A rising run from a period to itself makes no shift.
            if (from != to)
                create_required_shifts_rising(day, location_id, class_id, job_description_id, from, to);
            break;
        default:
            // A level curve is one block of staff from its first to its last period.
            if (runs == 1)
                create_required_shifts_rising(day, location_id, class_id, job_description_id, from, to);
            break;
        }
    }
    // Renumbering first gives indices that match sequence numbers before any merge. The reload
    // after each merge keeps them matching until no pair fits within the limit.
    reload_and_redraw(day, location_id, class_id, job_description_id);
    while (merge_pair(day, location_id, class_id, job_description_id, limit))
        reload_and_redraw(day, location_id, class_id, job_description_id);
    transaction.commit();
}

void auto_create_required_shifts_for_location_job_description() {
    const int day = current_week().current_day();
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    if (count_required_shifts_for_day(day, location_id, class_id, get_requirement_row_job_description_id(0)) >
        0) {
        message_box(
            QStringLiteral("There are already 'Required Shifts' defined for the current Date, Location, Job "
                           "Description.\r\n\r\nPlease delete the existing set of 'Required Shifts' before "
                           "requesting Automatic Generation of 'Required Shifts'."),
            mb_critical);
        return;
    }
    // Both refusals return before anything is written.
    if (get_total_requirement_day(day) == 0) {
        message_box(
            QStringLiteral("There are no 'Workforce Requirements' specified for the day.\r\n\r\nYou must "
                           "first specify the Workforce Requirements for the day before automatically "
                           "creating Defined Shifts."));
        return;
    }
    create_required_shifts_from_requirements(day, location_id, class_id, get_current_job_description_id());
    // The day's staff tallies are worked out again from the new shifts before the grids are
    // redrawn.
    recalculate_day_required_shift_staff(day);
    roster_view& view = current_roster_view();
    view.redraw_required_shifts_tally_grid(day);
    view.redraw_requirement_rows(day, location_id, get_requirement_row_job_description_id(0), 0);
}

bool create_required_shifts_from_roster_bookings() {
    // Outside the scheduled booking view nothing is done, and false is returned.
    if (!is_scheduled_booking_view())
        return false;
    int day = current_week().current_day();
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    const day_save_selection selection{location_id, class_id, job_description_id};
    // A day without unsaved changes is not written: its copy in memory may be older than what
    // another planner has saved since. The shifts are made from the day as the file holds it.
    if (!day_has_unsaved_changes(day) && !day_must_be_read_before_saving(day)) {
        // If the file is busy, the user is told with report_database_busy and the command returns
        // false with no shifts changed.
        const bool read = read_or_restore_week([&] { read_day_for_save(day, selection); },
                                               [](const run_time_error& error) {
                                                   report_database_busy(
                                                       error, QStringLiteral("No required shifts have been "
                                                                             "created."));
                                               });
        if (!read)
            return false;
    }
    // The first function writes the day and its new shifts; the second reloads the shifts into
    // memory and redisplays the day.
    return run_transaction_saving_day(
        day, selection, QStringLiteral("Create Required Shifts from Roster Bookings"),
        [&] {
            db::transaction transaction;
            // Only a day with unsaved changes is written here; a day read again above has none.
            if (day_has_unsaved_changes(day))
                save_roster_day(day, location_id, class_id, job_description_id);
            // The old rows are deleted before the bookings' shifts are made, so the new shifts
            // replace them rather than add to them.
            delete_required_shifts(roster_day_date(day), location_id, class_id, job_description_id);
            create_required_shifts_from_bookings(day);
            transaction.commit();
        },
        [&] {
            load_day_required_shifts(day, location_id, class_id, job_description_id);
            display_roster_day(day, current_week().periods.split_parameter_grid);
        });
}

} // namespace corvane
