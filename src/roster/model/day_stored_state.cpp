/*
 * Keeps digests of each roster day's booking and requirement rows as this planner last read or
 * wrote them, and compares them with a fresh reading to spot changes made by others.
 * read_day_stored_state reads a date into that form. take_day_stored_state and
 * retake_employee_stored_state store it on the day, and saved_day_state builds the state after a
 * save from the written rows without reading again. day_rows_changed looks only at the groups a
 * save in the current view mode would replace. The mark functions reset a day's state and flag it
 * to be read before saving.
 */
#include "roster/model/day_stored_state.h"

#include "data/ztable_parameter.h"
#include "platform/db/database.h"
#include "roster/model/roster_booking_record.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "roster/model/ztable_roster_booking_day.h"

#include <QList>

namespace corvane {

// The scheduled view saves only planned rows, and the actual and adherence views only actual rows;
// any other mode saves both kinds.
QList<bool> saved_kinds(int view_mode) {
    if (view_mode == booking_view_scheduled)
        return {false};
    if (view_mode == booking_view_actual || view_mode == booking_view_adherence)
        return {true};
    return {false, true};
}

namespace {

// The date column is quoted as an identifier and put first, so a reading over several dates keys
// each group by its date as well.
QStringList with_date_first(const QString& date_column, const QStringList& columns, bool with_date) {
    return with_date ? QStringList{u'"' + date_column + u'"'} + columns : columns;
}

} // namespace

// The key columns are the employee and Actual, and the compared values are the seven placement and
// time columns; saved_day_state adds its values in this same order.
row_group_layout booking_groups(bool with_date) {
    return {QStringLiteral("Roster_Booking"),
            QStringLiteral("Date"),
            with_date_first(QStringLiteral("Date"), {QStringLiteral("Employee_Id"), QStringLiteral("Actual")},
                            with_date),
            {QStringLiteral("Location_Id"), QStringLiteral("Job_Description_Id"),
             QStringLiteral("break_period_count"), QStringLiteral("start_time"),
             QStringLiteral("finish_time"), QStringLiteral("start_datetime"),
             QStringLiteral("finish_datetime")}};
}

// The period columns come from parameter_period_columns split on ", ", so their order follows that
// text.
row_group_layout parameter_groups(bool with_date) {
    return {QStringLiteral("Parameter"), QStringLiteral("Date"),
            with_date_first(QStringLiteral("Date"),
                            {QStringLiteral("Location_Id"), QStringLiteral("Class_Id"),
                             QStringLiteral("Job_Description_Id")},
                            with_date),
            parameter_period_columns().split(QStringLiteral(", "))};
}

// Actual goes into the key as 1 or 0, so employee 7's actual rows key as {7, 1}.
QString booking_group_key(int employee_id, bool actual) {
    return row_group_key({employee_id, actual ? 1 : 0});
}

QString parameter_group_key(int location_id, int class_id, int job_description_id) {
    return row_group_key({location_id, class_id, job_description_id});
}

// taken is set even when the date has no rows, so an empty day still counts as read and is
// compared later.
day_stored_state read_day_stored_state(const QDate& date) {
    day_stored_state state;
    state.taken = true;
    state.date = date;
    state.bookings = read_row_groups(booking_groups(), date, date);
    state.parameters = read_row_groups(parameter_groups(), date, date);
    return state;
}

void mark_week_unread() {
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        mark_day_unread(day);
}

// Resetting the whole state drops the digests, taken and employees_read before the mark and the
// day's current date are set.
void mark_day_unread(int day) {
    day_stored_state& state = current_week().data.days[day].stored;
    state = day_stored_state{};
    state.read_before_saving = true;
    state.date = roster_day_date(day);
}

// The date check lets a mark lapse once the day shows another date, so a mark made on a dropped
// week does not apply to the days that replace it.
bool day_must_be_read_before_saving(int day) {
    const day_stored_state& state = current_week().data.days[day].stored;
    return state.read_before_saving && !state.taken && state.date == roster_day_date(day);
}

// Replacing the whole state also clears read_before_saving and employees_read.
void take_day_stored_state(int day) {
    current_week().data.days[day].stored = read_day_stored_state(roster_day_date(day));
}

void retake_employee_stored_state(int day, int employee_id) {
    day_stored_state& state = current_week().data.days[day].stored;
    const bool unread_day = day_must_be_read_before_saving(day);
    // There is nothing to refresh when the day was never taken and is not marked, or when the
    // state belongs to another date.
    if (!(state.taken || unread_day) || state.date != roster_day_date(day))
        return;
    // On a marked day the employee is recorded only once, however often they are read.
    if (unread_day && !state.employees_read.contains(employee_id))
        state.employees_read << employee_id;
    // Only the employee's rows: the rest of the date is as remembered.
    const row_groups now = read_row_groups(booking_groups(), state.date, state.date, QString(),
                                           row_group_filter{QStringLiteral("Employee_Id"), employee_id});
    // Both kinds are refreshed whatever the view. A kind with no rows now is removed rather than
    // left stale.
    for (bool actual : {false, true}) {
        const QString key = booking_group_key(employee_id, actual);
        state.bookings.remove(key);
        if (now.contains(key))
            state.bookings.insert(key, now.value(key));
    }
}

bool day_rows_changed(int day, const day_stored_state& now, bool requirement_rows) {
    const roster_day_record& d = current_week().data.days[day];
    const day_stored_state& then = d.stored;
    // Without a taken state for this date there is nothing to compare with, so no change is
    // reported.
    if (!then.taken || then.date != roster_day_date(day))
        return false;
    const QList<bool> kinds = saved_kinds(current_week().data.booking_view_mode);
    // Employees run from 1 to employee_count. Handed-off employees are checked as well, because
    // the save deletes their rows too.
    for (int e = 1; e <= d.employee_count; ++e)
        for (bool actual : kinds)
            if (row_group_differs(then.bookings, now.bookings,
                                  booking_group_key(d.employees[e].employee_Id, actual)))
                return true;
    for (int employee_id : d.handed_off_employee_ids)
        for (bool actual : kinds)
            if (row_group_differs(then.bookings, now.bookings, booking_group_key(employee_id, actual)))
                return true;
    // Requirement lines run from 1 to the upper bound. Each line's location, class and job
    // description name its parameter group.
    if (requirement_rows)
        for (int i = 1; i <= d.workforce_requirements.upper_bound(); ++i) {
            const workforce_requirement_record& row = d.workforce_requirements[i];
            if (row_group_differs(
                    then.parameters, now.parameters,
                    parameter_group_key(row[wr_location_id], row[wr_class_id], row[wr_job_description_id])))
                return true;
        }
    return false;
}

// `before` is taken by value, updated and returned, so the caller's copy is left untouched.
day_stored_state saved_day_state(int day, day_stored_state before,
                                 const QList<roster_booking_record>& written, bool requirement_rows) {
    const roster_day_record& d = current_week().data.days[day];
    // The save deleted every booking of these employees and kinds on the date, then wrote `written`.
    row_group_builder bookings;
    // Each saved employee and kind first gets an empty group. An employee whose rows were all
    // deleted and none written then replaces the old digest with an empty one.
    for (int e = 1; e <= d.employee_count; ++e)
        for (bool actual : saved_kinds(current_week().data.booking_view_mode))
            bookings.add_empty({d.employees[e].employee_Id, actual ? 1 : 0});
    // And those of the employees handed off the day.
    for (int employee_id : d.handed_off_employee_ids)
        for (bool actual : saved_kinds(current_week().data.booking_view_mode))
            bookings.add_empty({employee_id, actual ? 1 : 0});
    // The times go through stored_booking_time_text so that the digest matches the text a later
    // reading of the row would give.
    for (const roster_booking_record& b : written)
        // The columns of booking_groups(), as insert_roster_booking binds them.
        bookings.add({b.employee_id, db::flag_to_db(b.actual)},
                     {b.location_id, b.job_description_id, b.break_period_count,
                      stored_booking_time_text(b.start_time), stored_booking_time_text(b.finish_time),
                      b.start_datetime, b.finish_datetime});
    // Only the groups built here are replaced; the groups of other employees and kinds keep the
    // digests from `before`.
    bookings.replace_in(before.bookings);

    if (requirement_rows) {
        // Each requirement line's rows were deleted, then every line written again.
        row_group_builder parameters;
        for (int i = 1; i <= d.workforce_requirements.upper_bound(); ++i) {
            const workforce_requirement_record& row = d.workforce_requirements[i];
            const QVariantList key{row[wr_location_id], row[wr_class_id], row[wr_job_description_id]};
            QVariantList periods;
            // Collects the line's parameter_period_count period values in the order the line holds
            // them, starting after wr_period_offset.
            for (int k = 0; k < parameter_period_count; ++k)
                periods << row[1 + wr_period_offset + k];
            parameters.add(key, periods);
        }
        parameters.replace_in(before.parameters);
    }
    return before;
}

} // namespace corvane
