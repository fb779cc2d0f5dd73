/*
 * Runs the week editor's copy and delete commands against the database inside db::transaction
 * objects; commit is reached only when no call before it threw. The week forms call the day form,
 * or the day helper, once for each of seven consecutive dates from each start.
 */
#include "roster/model/roster_copy_days.h"

#include "data/ztable_roster_booking.h"
#include "platform/db/database.h"
#include "roster/model/ztable_roster_shift_day.h"

namespace corvane {

void copy_roster_day_with_options(const QDate& source, const QDate& target,
                                  const copy_roster_options_record& options) {
    db::transaction transaction;
    if (options.copy_workforce_requirements != 0)
        copy_parameter_day(source, target);
    if (options.copy_required_shifts != 0)
        copy_required_shifts_to_date(source, target);
    if (options.copy_roster_bookings != 0)
        copy_roster_day(source, target, false);
    transaction.commit();
}

void copy_roster_week_with_options(const QDate& source_start, const QDate& target_start,
                                   const copy_roster_options_record& options) {
    db::transaction transaction;
    // Day i of the source goes onto day i of the target; dates are counted with addDays, so the
    // two starts need not fall on the same weekday.
    for (int i = 0; i < 7; ++i)
        copy_roster_day_with_options(source_start.addDays(i), target_start.addDays(i), options);
    transaction.commit();
}

void copy_roster_week(const QDate& source_start, const QDate& target_start) {
    db::transaction transaction;
    for (int i = 0; i < 7; ++i)
        copy_roster_day(source_start.addDays(i), target_start.addDays(i), true);
    transaction.commit();
}

void delete_week_bookings_at_location(int location_id, const QDate& week_start, int job_description_id) {
    db::transaction transaction;
    for (int i = 0; i < 7; ++i)
        delete_roster_bookings_by_date_location(location_id, week_start.addDays(i), job_description_id, true);
    transaction.commit();
}

} // namespace corvane
