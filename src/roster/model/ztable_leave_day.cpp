/*
 * Chooses the date for a roster-day leave test and hands it to the date-only overloads.
 */
#include "roster/model/ztable_leave_day.h"

#include "data/ztable_leave.h"
#include "roster/model/roster_data.h"

namespace corvane {

namespace {

QDate leave_date(int day, const QDate& date) {
    // A default, invalid date falls back to the date of roster day `day`.
    return date.isValid() ? date : roster_day_date(day);
}

} // namespace

bool exists_leave_covering_date(int employee_id, int day, const QDate& date) {
    return exists_leave_covering_date(employee_id, leave_date(day, date));
}

bool exists_single_day_leave(int employee_id, int day, const QDate& date) {
    return exists_single_day_leave(employee_id, leave_date(day, date));
}

} // namespace corvane
