/*
 * Stores and edits required shifts, one list per date, location, class and job description. The
 * SQL functions write required_shift rows: create_required_shifts_from_bookings turns the day's
 * booked runs into shifts, mark_required_shift_fulfilled counts one run against a matching open
 * shift, and reset_required_shift_fulfilment zeroes a list's counts. The period functions change
 * only the loaded week's records through loaded_shift and keep their time texts in step; the
 * stored rows are left to calls such as update_required_shift.
 */
#include "roster/model/ztable_roster_shift_day.h"

#include "app/text_helpers.h"
#include "data/ztable_roster_booking.h"
#include "data/ztable_roster_shift.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

namespace corvane {


namespace {

// The key of one required-shift list; every statement that appends it binds :date, :location_id,
// :class_id and :job_description_id.
const QString list_condition =
    QStringLiteral("\"date\" = :date AND location_id = :location_id "
                   "AND class_id = :class_id AND job_description_id = :job_description_id");

// Returns a reference into the loaded week, so the editing functions below change the record in
// place; day and index are not checked here.
required_shift_record& loaded_shift(int day, int index) {
    return current_week().data.days[day].required_shifts[index];
}

} // namespace

int count_required_shifts_for_day(int day, int location_id, int class_id, int job_description_id) {
    return count_required_shifts(roster_day_date(day), location_id, class_id, job_description_id);
}

void insert_required_shift(const required_shift_record& shift) {
    // Time texts are stored trimmed and the fulfilled flag goes through flag_to_db. The record
    // supplies every column, its sequence number included.
    db::execute(QStringLiteral(
                    "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id, "
                    "schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period, "
                    "end_time24hr, fulfilled_staff_count, fulfilled) "
                    "VALUES (:date, :location_id, :class_id, :job_description_id, :schedule_sequence_nr, "
                    ":required_staff_count, :start_period, :start_time, :end_period, :end_time, "
                    ":fulfilled_staff_count, :fulfilled)"),
                {{QStringLiteral(":date"), shift.date},
                 {QStringLiteral(":location_id"), shift.location_id},
                 {QStringLiteral(":class_id"), shift.class_id},
                 {QStringLiteral(":job_description_id"), shift.job_description_id},
                 {QStringLiteral(":schedule_sequence_nr"), shift.schedule_sequence_nr},
                 {QStringLiteral(":required_staff_count"), shift.required_staff_count},
                 {QStringLiteral(":start_period"), shift.start_period},
                 {QStringLiteral(":start_time"), shift.start_time24hr.trimmed()},
                 {QStringLiteral(":end_period"), shift.end_period},
                 {QStringLiteral(":end_time"), shift.end_time24hr.trimmed()},
                 {QStringLiteral(":fulfilled_staff_count"), shift.fulfilled_staff_count},
                 {QStringLiteral(":fulfilled"), db::flag_to_db(shift.fulfilled)}},
                QStringLiteral("insert_required_shift"));
}

void update_required_shift(int /*schedule_sequence_nr*/, const required_shift_record& shift) {
    // The row is found by the list key and the record's own schedule_sequence_nr. Only the staff
    // count, periods and time texts change, so the fulfilment counts stay as they were.
    db::execute(QStringLiteral("UPDATE required_shift SET required_staff_count = :required_staff_count, "
                               "start_period = :start_period, start_time24hr = :start_time, "
                               "end_period = :end_period, end_time24hr = :end_time WHERE ") +
                    list_condition + QStringLiteral(" AND schedule_sequence_nr = :schedule_sequence_nr"),
                {{QStringLiteral(":required_staff_count"), shift.required_staff_count},
                 {QStringLiteral(":start_period"), shift.start_period},
                 {QStringLiteral(":start_time"), shift.start_time24hr.trimmed()},
                 {QStringLiteral(":end_period"), shift.end_period},
                 {QStringLiteral(":end_time"), shift.end_time24hr.trimmed()},
                 {QStringLiteral(":date"), shift.date},
                 {QStringLiteral(":location_id"), shift.location_id},
                 {QStringLiteral(":class_id"), shift.class_id},
                 {QStringLiteral(":job_description_id"), shift.job_description_id},
                 {QStringLiteral(":schedule_sequence_nr"), shift.schedule_sequence_nr}},
                QStringLiteral("update_required_shift"));
}

void reset_required_shift_fulfilment(const required_shift_record& shift) {
    // Clears the counts of every shift in the record's list, whatever its periods or sequence
    // number.
    db::execute(QStringLiteral("UPDATE required_shift SET fulfilled = 0, fulfilled_staff_count = 0 WHERE ") +
                    list_condition,
                {{QStringLiteral(":date"), shift.date},
                 {QStringLiteral(":location_id"), shift.location_id},
                 {QStringLiteral(":class_id"), shift.class_id},
                 {QStringLiteral(":job_description_id"), shift.job_description_id}},
                QStringLiteral("reset_required_shift_fulfilment"));
}

// Take open shifts 3 and 5 with span 1 to 32, where shift 3 needs 2 staff and holds 1. A run
// brings shift 3 to 2 and closes it, and the next run of that span goes to shift 5. With no open
// shift of the span, the subquery gives NULL and no row changes.
void mark_required_shift_fulfilled(const required_shift_record& shift) {
    // One statement counts the run against the lowest-numbered open shift of the list with exactly
    // the span and closes that shift when the count reaches its staff (SET reads the row as it was).
    // The shift is chosen before any row changes: the subquery names no row of the UPDATE, so it is
    // worked out once, and closing the shift cannot make the next one the lowest open shift too.
    db::execute(QStringLiteral("UPDATE required_shift SET fulfilled_staff_count = fulfilled_staff_count + 1,"
                               " fulfilled = CASE WHEN required_staff_count <= fulfilled_staff_count + 1"
                               " THEN 1 ELSE fulfilled END WHERE ") +
                    list_condition +
                    QStringLiteral(" AND start_period = :start_period AND end_period = :end_period"
                                   " AND schedule_sequence_nr = (SELECT MIN(rs2.schedule_sequence_nr)"
                                   " FROM required_shift rs2 WHERE rs2.\"date\" = :date"
                                   " AND rs2.location_id = :location_id AND rs2.class_id = :class_id"
                                   " AND rs2.job_description_id = :job_description_id"
                                   " AND rs2.start_period = :start_period AND rs2.end_period = :end_period"
                                   " AND rs2.fulfilled = 0)"),
                {{QStringLiteral(":date"), shift.date},
                 {QStringLiteral(":location_id"), shift.location_id},
                 {QStringLiteral(":class_id"), shift.class_id},
                 {QStringLiteral(":job_description_id"), shift.job_description_id},
                 {QStringLiteral(":start_period"), shift.start_period},
                 {QStringLiteral(":end_period"), shift.end_period}},
                QStringLiteral("mark_required_shift_fulfilled"));
}

void copy_required_shifts_to_date(const QDate& source, const QDate& target) {
    // Copying a date onto itself returns here; otherwise the delete below would empty the source
    // list before the copy reads it.
    if (source == target)
        return;
    // The list key comes from the current selection, so the copy covers only that location, class
    // and job description.
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    db::transaction guard;
    // The target list is emptied first so the copy replaces it rather than adding to it; the
    // delete and the insert share one transaction.
    delete_required_shifts(target, location_id, class_id, job_description_id);
    // Rows are copied as they stand, sequence numbers and fulfilment counts included, with only
    // the date changed and the time texts trimmed.
    db::execute(QStringLiteral(
                    "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id, "
                    "schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period, "
                    "end_time24hr, fulfilled_staff_count, fulfilled) "
                    "SELECT :target, location_id, class_id, job_description_id, schedule_sequence_nr, "
                    "required_staff_count, start_period, trim(start_time24hr), end_period, "
                    "trim(end_time24hr), fulfilled_staff_count, fulfilled "
                    "FROM required_shift WHERE ") +
                    list_condition + QStringLiteral(" ORDER BY schedule_sequence_nr"),
                {{QStringLiteral(":target"), target},
                 {QStringLiteral(":date"), source},
                 {QStringLiteral(":location_id"), location_id},
                 {QStringLiteral(":class_id"), class_id},
                 {QStringLiteral(":job_description_id"), job_description_id}},
                QStringLiteral("copy_required_shifts_to_date"));
    guard.commit();
}

void create_required_shifts_from_bookings(int day) {
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    const QDate date = roster_day_date(day);

    // These fields are shared by every derived shift, and each new shift starts with nothing
    // fulfilled.
    required_shift_record shift;
    shift.date = date;
    shift.location_id = location_id;
    shift.class_id = class_id;
    shift.job_description_id = job_description_id;
    shift.fulfilled_staff_count = 0;
    shift.fulfilled = 0;

    int sequence_nr = 0;
    bool run_open = false;
    int run_start = 0;
    int run_end = 0;
    int run_count = 0;
    // Stores the open run as the next shift, numbered 1, 2, 3 in the order runs are stored. The
    // shift takes the run's periods, their time texts and the run's employee count as the staff
    // required.
    auto store_run = [&] {
        ++sequence_nr;
        shift.schedule_sequence_nr = sequence_nr;
        shift.start_period = run_start;
        shift.start_time24hr = convert_roster_period_to_24_hour_time(run_start, 0);
        shift.end_period = run_end;
        shift.end_time24hr = convert_roster_period_to_24_hour_time(run_end, -1);
        shift.required_staff_count = run_count;
        insert_required_shift(shift);
    };

    const roster_day_record& roster_day = current_week().data.days[day];
    // All derived shifts are inserted in one transaction.
    db::transaction guard;
    // Only neighbouring employees with the same run are merged. Runs of 1 to 32, 1 to 32, 33 to 64
    // and 1 to 32 in day order give shift 1 (1 to 32, 2 staff), shift 2 (33 to 64, 1) and shift 3
    // (1 to 32, 1).
    for (int position = 1; position <= roster_day.employee_count; ++position) {
        const int employee_id = roster_day.employees[position].employee_Id;
        // Employees with no booking at this location and job description on the date are skipped.
        if (!exists_roster_booking(employee_id, date, location_id, job_description_id))
            continue;
        const int start = get_first_start_period_by_location_job_description_id(employee_id, day, location_id,
                                                                                job_description_id);
        // A booking in the database that the day's cells do not hold (of the other kind) has no run.
        if (start < 1)
            continue;
        // The run is the span from that first start period to the end found by
        // get_next_end_period.
        const int end = get_next_end_period(employee_id, day, start, location_id, job_description_id);
        // A span equal to the open run adds one more staff member to it.
        if (run_open && start == run_start && end == run_end) {
            ++run_count;
            continue;
        }
        // A different span closes the open run before this employee starts a new one.
        if (run_open)
            store_run();
        run_open = true;
        run_start = start;
        run_end = end;
        run_count = 1;
    }
    // The last run is stored here; with no booked employee the loop opens no run and nothing is
    // inserted.
    if (run_open)
        store_run();
    guard.commit();
}

// Reads the loaded week's record, not the stored row.
int get_required_shift_start_period(int day, int index) {
    return loaded_shift(day, index).start_period;
}

int get_required_shift_end_period(int day, int index) {
    return loaded_shift(day, index).end_period;
}

void decrease_required_shift_start(int day, int index) {
    required_shift_record& shift = loaded_shift(day, index);
    // Period 1 is the first of the roster day, so a start already at 1 is refused with a message
    // and left unchanged.
    if (shift.start_period - 1 < 1) {
        message_box(
            QStringLiteral("You can't decrease the 'Required Shift Start Time' to before the start of the "
                           "current Roster Day."));
        return;
    }
    decrement(shift.start_period);
    // The start text is recomputed after each step so it matches the new period.
    shift.start_time24hr = convert_roster_period_to_24_hour_time(shift.start_period, 0);
}

void increase_required_shift_start(int day, int index) {
    required_shift_record& shift = loaded_shift(day, index);
    increment(shift.start_period);
    shift.start_time24hr = convert_roster_period_to_24_hour_time(shift.start_period, 0);
}

void decrease_required_shift_end(int day, int index, std::optional<int> new_end_period) {
    required_shift_record& shift = loaded_shift(day, index);
    // A given period becomes the end as it is and the function returns; only the single-step path
    // below tests the range and recomputes end_time24hr.
    if (new_end_period) {
        shift.end_period = *new_end_period;
        return;
    }
    // An end at period 1 cannot step down; the message shows and nothing changes.
    if (shift.end_period - 1 < 1) {
        message_box(
            QStringLiteral("You can't decrease the 'Required Shift End Time' to before the start of the "
                           "current Roster Day."));
        return;
    }
    decrement(shift.end_period);
    shift.end_time24hr = convert_roster_period_to_24_hour_time(shift.end_period, -1);
}

void increase_required_shift_end(int day, int index) {
    required_shift_record& shift = loaded_shift(day, index);
    // periods.per_day is the last period of the roster day, so an end already there is refused.
    if (shift.end_period + 1 > current_week().periods.per_day) {
        message_box(
            QStringLiteral("You can't increase the 'Required Shift End Time' past the end of the current "
                           "Roster Day."));
        return;
    }
    increment(shift.end_period);
    shift.end_time24hr = convert_roster_period_to_24_hour_time(shift.end_period, -1);
}

} // namespace corvane
