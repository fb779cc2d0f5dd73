#include "roster/auto/scheduling_limits.h"

#include "app/day_numbers.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_employee_availability_day.h"

namespace corvane {

namespace {

QDateTime roster_period_start(int day, int period) {
    const int minutes = 60 / (g_periods_per_hour > 0 ? g_periods_per_hour : 4);
    const int actual = convert_roster_period_to_actual_period(period);
    return make_datetime(roster_day_date(day)).addSecs(qint64(actual - 1) * minutes * 60);
}

} // namespace

bool is_range_within_day_availability(int employee_id, int day, int first_period, int last_period) {
    roster_list<preference_times_record> ranges;
    load_preferred_periods_by_employee_day(employee_id, day, convert_roster_day_nr_to_weekday(day), ranges,
                                           convert_roster_period_to_actual_period(first_period),
                                           convert_roster_period_to_actual_period(last_period));
    return ranges.upper_bound() >= 1;
}

double get_week_hours_all_bookings(int employee_id, int count_breaks) {
    const QDate week_start = g_roster_data.week_start_date;
    db::query q(QStringLiteral(
                    "SELECT \"Date\", SUM(strftime('%s', finish_datetime) - strftime('%s', start_datetime))"
                    "  FROM Roster_Booking WHERE Employee_Id = :employee_id AND Actual = 0"
                    "   AND \"Date\" BETWEEN :week_first AND :week_last GROUP BY \"Date\""),
                QStringLiteral("get_week_hours_all_bookings"));
    q.bind(QStringLiteral(":employee_id"), employee_id)
        .bind(QStringLiteral(":week_first"), week_start)
        .bind(QStringLiteral(":week_last"), week_start.addDays(6))
        .exec();
    QHash<QDate, double> saved;
    while (q.next())
        saved.insert(db::date_from_db(q.value(0)), q.value(1).toDouble() / 3600.0);
    double hours = 0;
    for (int day = 1; day <= 7; ++day) {
        if (find_employee_position(employee_id, day) > 0)
            hours += get_hours_on_day_employee(day, employee_id, count_breaks);
        else
            hours += saved.value(roster_day_date(day), 0.0);
    }
    return hours;
}

bool is_rest_kept_for_range(int employee_id, int day, int first_period, int last_period,
                            double minimum_rest_hours) {
    const QDateTime start = roster_period_start(day, first_period);
    const QDateTime finish = roster_period_start(day, last_period + 1);
    db::query q(QStringLiteral("SELECT (SELECT MAX(finish_datetime) FROM Roster_Booking"
                               "          WHERE Employee_Id = :employee_id AND \"Date\" <> :date"
                               "            AND start_datetime < :start),"
                               "       (SELECT MIN(start_datetime) FROM Roster_Booking"
                               "          WHERE Employee_Id = :employee_id AND \"Date\" <> :date"
                               "            AND start_datetime >= :start)"),
                QStringLiteral("is_rest_kept_for_range"));
    q.bind(QStringLiteral(":employee_id"), employee_id)
        .bind(QStringLiteral(":date"), roster_day_date(day))
        .bind(QStringLiteral(":start"), start)
        .exec();
    if (!q.next())
        return true;
    const QDateTime before = db::datetime_from_db(q.value(0));
    const QDateTime after = db::datetime_from_db(q.value(1));
    const qint64 rest = qint64(minimum_rest_hours * 3600.0 + 0.5);
    if (before.isValid() && before.secsTo(start) < rest)
        return false;
    if (after.isValid() && finish.secsTo(after) < rest)
        return false;
    return true;
}

} // namespace corvane
