/*
 * Writes one candidate's row into the employee_list work table in a single statement. Its
 * single-precision figures go through single_value, so the stored doubles carry their decimal
 * values.
 */
#include "roster/model/ztable_employee_list_candidate.h"

#include "platform/db/database.h"
#include "roster/model/roster_data.h"

namespace corvane {

namespace {

// A single-precision figure as the decimal it was meant to be (0.1f is stored as 0.1, not as
// 0.100000001490116).
double single_value(float value) {
    // Seven significant digits is about what a float holds, so printing with 'g' and 7 drops the
    // binary tail: 0.1f becomes the text 0.1 and then the double 0.1.
    return QString::number(static_cast<double>(value), 'g', 7).toDouble();
}

} // namespace

void insert_employee_list(const roster_employee_record& candidate) {
    // Only the first range's periods are stored; later elements of preference_times are not
    // written.
    const preference_times_record& first_range = candidate.preference_times[1];
    // The ratio, allocated hours, minimum hours between shifts and hours since the last shift go
    // through single_value. The other numbers bind as they are, the flag goes through flag_to_db,
    // and reserved_value fills the unused_value column.
    db::execute(
        QStringLiteral("INSERT INTO employee_list (employee_id, minimum_hours_per_week, "
                       "max_to_min_hours_per_week_ratio, preferred_start_period, preferred_end_period, "
                       "pay_rate, skill_level, total_definite_days_off, total_allocated_hours, unused_value, "
                       "require_minimum_hours_between_shifts, minimum_hours_between_shifts, "
                       "hours_since_last_allocated_shift) "
                       "VALUES (:employee_id, :minimum_hours, :ratio, :start_period, :end_period, :pay_rate, "
                       ":skill_level, :days_off, :allocated_hours, :reserved, :require_minimum, "
                       ":minimum_between, :since_last)"),
        {{QStringLiteral(":employee_id"), candidate.employee_Id},
         {QStringLiteral(":minimum_hours"), candidate.min_hrs_week},
         {QStringLiteral(":ratio"), single_value(candidate.max_to_min_hours_ratio)},
         {QStringLiteral(":start_period"), first_range.start_period},
         {QStringLiteral(":end_period"), first_range.end_period},
         {QStringLiteral(":pay_rate"), candidate.pay_rate},
         {QStringLiteral(":skill_level"), candidate.skill_level},
         {QStringLiteral(":days_off"), candidate.total_definite_days_off},
         {QStringLiteral(":allocated_hours"), single_value(candidate.total_hours)},
         {QStringLiteral(":reserved"), candidate.reserved_value},
         {QStringLiteral(":require_minimum"), db::flag_to_db(candidate.require_minimum_hours_between_shifts)},
         {QStringLiteral(":minimum_between"), single_value(candidate.minimum_hours_between_shifts)},
         {QStringLiteral(":since_last"), single_value(candidate.hours_since_last_shift)}},
        QStringLiteral("insert_employee_list"));
}

} // namespace corvane
