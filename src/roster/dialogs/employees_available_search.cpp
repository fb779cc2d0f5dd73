/*
 * Runs the employees-available look-up against the database and keeps the dialog's span inside the
 * roster day. find_available_employees builds one SQL text from the query, appending each
 * condition after "WHERE 1 = 1", and binds only the placeholders that text contains. The span
 * helpers read the roster start and the roster_period_count preference on every call. A changed
 * preference therefore takes effect at the next step, and nothing is cached here.
 */
#include "roster/dialogs/employees_available_search.h"

#include "roster/dialogs/location_list.h"

#include "app/preferences.h"
#include "data/ztable_department.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/ztable_employee_index.h"

#include <algorithm>

namespace corvane {

QList<named_entry> load_available_locations() {
    // "All" with id 0 comes first because find_available_employees reads a location id of 0 as no
    // location filter.
    return QList<named_entry>{{0, QStringLiteral("All")}} + load_all_locations();
}

QList<named_entry> find_available_employees(const available_employees_query& query) {
    // Clamping keeps the %1 column suffix within Definite_Day_Off_1 to Definite_Day_Off_7, so a
    // weekday of 9 reads as 7.
    const int weekday = std::clamp(query.weekday, 1, 7);
    // The weekday's column name is built from a number 1..7, never from input.
    QString sql =
        query.available
            ? QStringLiteral("SELECT emp.Employee_Id, emp.Employee_Name FROM Employee emp,"
                             " preference_times preferred_time WHERE 1 = 1")
            : QStringLiteral("SELECT emp.Employee_Id, emp.Employee_Name FROM Employee emp WHERE 1 = 1");
    if (query.location_id > 0)
        sql +=
            QStringLiteral(" AND emp.Department_Id IN (SELECT dep_loc.Department_Id FROM Department_Location"
                           " dep_loc WHERE dep_loc.Location_Id = :location_id)");
    // The day-off search joins no preference_times, so below it binds no :weekday, span or date.
    if (!query.available) {
        sql += QStringLiteral(" AND emp.Definite_Day_Off_%1 = 1").arg(weekday);
    } else {
        sql += QStringLiteral(
                   " AND emp.Definite_Day_Off_%1 = 0"
                   " AND emp.Employee_Id = preferred_time.employee_id AND preferred_time.day_nr = :weekday"
                   " AND preferred_time.start_period <= :start_period"
                   " AND preferred_time.end_period >= :end_period")
                   .arg(weekday);
        // Without a date, only weekday ranges count. With a date, a range qualifies in three
        // cases. A weekday range counts when the employee has no dated range for that date. A
        // dated range without a defined shift counts when there is no dated defined-shift range
        // for that date. A dated defined-shift range always counts. So a dated entry takes the
        // place of the weekday's ranges, and a defined shift takes the place of the other dated
        // ranges.
        if (!query.by_date)
            sql += QStringLiteral(" AND preferred_time.use_date = 0");
        else
            sql += QStringLiteral(
                " AND ((preferred_time.use_date = 0 AND NOT EXISTS (SELECT * FROM preference_times pt"
                "        WHERE pt.employee_id = preferred_time.employee_id AND pt.day_nr = "
                "preferred_time.day_nr"
                "        AND pt.use_date = 1 AND pt.\"date\" = :date))"
                "   OR (preferred_time.use_date = 1 AND preferred_time.use_defined_shift = 0"
                "       AND preferred_time.\"date\" = :date AND NOT EXISTS (SELECT * FROM preference_times pt"
                "        WHERE pt.employee_id = preferred_time.employee_id AND pt.day_nr = "
                "preferred_time.day_nr"
                "        AND pt.use_date = 1 AND pt.\"date\" = :date AND pt.use_defined_shift = 1))"
                "   OR (preferred_time.use_date = 1 AND preferred_time.use_defined_shift = 1"
                "       AND preferred_time.\"date\" = :date))");
    }
    db::query q(sql, QStringLiteral("search_button_Click"));
    if (query.location_id > 0)
        q.bind(QStringLiteral(":location_id"), query.location_id);
    // The binds follow the same conditions as the appends above, so each bound name appears in the
    // SQL text.
    if (query.available) {
        q.bind(QStringLiteral(":weekday"), weekday);
        q.bind(QStringLiteral(":start_period"), query.start_period);
        q.bind(QStringLiteral(":end_period"), query.end_period);
        if (query.by_date)
            q.bind(QStringLiteral(":date"), query.date);
    }
    q.exec();
    QList<named_entry> rows;
    while (q.next())
        rows << named_entry{q.integer(0), q.text(1)};
    return rows;
}

int roster_day_first_actual_period() {
    return get_roster_start_time_as_actual_period();
}

int roster_day_last_actual_period() {
    // With roster start S = 29 and 96 periods, the last period is 29 + 96 - 1 = 124.
    return get_roster_start_time_as_actual_period() +
           get_user_preference(QStringLiteral("roster_period_count")) - 1;
}

void set_availability_span_to_roster_day(preference_times_record& span) {
    span.start_period = roster_day_first_actual_period();
    // The start text uses form 0 and the end text form -1, the same pair of forms that
    // required_shift_entry uses for a start and an end.
    span.start_time24hr =
        convert_actual_period_to_24_hour_time(span.start_period, 0, QStringLiteral(":"));
    span.end_period = roster_day_last_actual_period();
    span.end_time24hr =
        convert_actual_period_to_24_hour_time(span.end_period, -1, QStringLiteral(":"));
}

void increment_availability_range_start_period(preference_times_record& span) {
    // The guard lets the start reach the end but not pass it: with start 40 and end 40, nothing
    // changes.
    if (span.start_period < span.end_period)
        span.start_period =
            std::min(span.start_period + 1, roster_day_last_actual_period());
}

void decrement_availability_range_start_period(preference_times_record& span) {
    span.start_period =
        std::max(span.start_period - 1, roster_day_first_actual_period());
}

void increment_availability_range_end_period(preference_times_record& span) {
    span.end_period =
        std::min(span.end_period + 1, roster_day_last_actual_period());
}

void decrement_availability_range_end_period(preference_times_record& span) {
    // The same guard applies to the end: with start 40 and end 41, one decrement gives 40 and a
    // second does nothing.
    if (span.start_period < span.end_period)
        span.end_period =
            std::max(span.end_period - 1, roster_day_first_actual_period());
}

QStringList roster_day_hour_labels() {
    // max(1, …) keeps the division below defined when fewer than 24 periods are set.
    const int periods_per_hour = std::max(1, get_user_preference(QStringLiteral("roster_period_count")) / 24);
    // Example: 96 periods give 4 per hour, and S = 29 gives a first hour of (29 - 1) / 4 = 7. The
    // labels then run "07" to "23", then "00" to "06".
    const int first_hour = (roster_day_first_actual_period() - 1) / periods_per_hour;
    QStringList labels;
    for (int c = 0; c < 24; ++c)
        labels << QStringLiteral("%1").arg((first_hour + c) % 24, 2, 10, QLatin1Char('0'));
    return labels;
}

employee_window_input prepare_employee_window(int employee_id) {
    return employee_window_input_for(employee_id);
}

} // namespace corvane
