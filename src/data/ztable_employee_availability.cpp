/*
 * Reads and deletes an employee's availability rows in preference_times, and combines them with
 * Employee day-off flags and Leave spans to decide whether, and for how long, someone can work.
 * Each public procedure runs its own bound query through the db helpers. The two preferred-time
 * getters share one helper that formats the time of the first matching row. The weekly hours total
 * runs the per-day availability check before adding each day's hours. The period getters rethrow a
 * busy-database error and turn any other failure into a reported message and a fallback value.
 */
#include "data/ztable_employee_availability.h"

#include "app/day_numbers.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include <QLocale>

namespace corvane {

namespace {

// Gives the time of day of `column` in the employee's lowest-rowid row for the weekday. It gives
// an empty text when no row matches or when the stored value does not read as a valid date-time.
// The column name is pasted into the SQL, while the ids are bound.
QString first_row_time_text(int employee_id, int weekday, const QString& column, const QString& source) {
    // The column name comes from our own code only.
    db::query q(QStringLiteral("SELECT %1 FROM preference_times WHERE employee_id = :employee_id "
                               "AND day_nr = :day_nr ORDER BY rowid LIMIT 1")
                    .arg(column),
                source);
    q.bind(QStringLiteral(":employee_id"), employee_id).bind(QStringLiteral(":day_nr"), weekday).exec();
    if (!q.next())
        return QString();
    const QDateTime value = q.datetime(column);
    if (!value.isValid())
        return QString();
    // QLocale::c keeps the AM/PM marker in English whatever the user's locale, so 14:05:30 gives
    // "02:05:30 PM".
    return QLocale::c().toString(value.time(), QStringLiteral("hh:mm:ss AP"));
}

} // namespace

void delete_dated_availability_ranges_by_defined_shift(int defined_shift_id) {
    // Only dated rows (use_date 1) of the defined shift go; rows whose use_date is anything else
    // stay, even when they carry that defined_shift_id.
    db::execute(
        QStringLiteral(
            "DELETE FROM preference_times WHERE use_date = 1 AND defined_shift_id = :defined_shift_id"),
        {{QStringLiteral(":defined_shift_id"), defined_shift_id}},
        QStringLiteral("delete_dated_availability_ranges_by_defined_shift"));
}

void delete_availability_ranges_by_employee(int employee_id) {
    db::execute(QStringLiteral("DELETE FROM preference_times WHERE employee_id = :employee_id"),
                {{QStringLiteral(":employee_id"), employee_id}},
                QStringLiteral("delete_availability_ranges_by_employee"));
}

bool exists_dated_availability_range(int employee_id, const QDate& date) {
    // Counts, for that exact date, the dated rows that are not copied from a defined shift
    // (use_defined_shift 0); any count above zero means true.
    const QVariant count =
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM preference_times "
                                  "WHERE employee_id = :employee_id AND use_date = 1 "
                                  "AND \"date\" = :date AND use_defined_shift = 0"),
                   {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":date"), date}},
                   QStringLiteral("exists_dated_availability_range"));
    return count.toInt() != 0;
}

int get_maximum_end_period_by_day(int employee_id, int weekday) {
    const QString source = QStringLiteral("get_maximum_end_period_by_day");
    try {
        const QVariant maximum = db::scalar(
            QStringLiteral("SELECT MAX(end_period) FROM preference_times "
                           "WHERE employee_id = :employee_id AND day_nr = :day_nr"),
            {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":day_nr"), weekday}}, source);
        // MAX over no matching rows is null, which gives 1 rather than 0, so an employee without
        // ranges on the weekday is not treated as a failure here.
        return maximum.isNull() ? 1 : maximum.toInt();
    } catch (const run_time_error& error) {
        // A file another planner keeps is not an employee without a range.
        if (is_database_busy(error))
            throw;
        // Any other query failure is reported under this procedure's name and yields 0, which sets
        // it apart from the 1 of an empty result.
        report_error(
            QStringLiteral("Error: get_maximum_end_period_by_day: No record for EmployeeId, Day: %1,%2")
                .arg(employee_id)
                .arg(weekday),
            source);
        return 0;
    }
}

int get_minimum_start_period_by_day(int employee_id, int weekday) {
    const QString source = QStringLiteral("get_minimum_start_period_by_day");
    QVariant minimum;
    try {
        minimum = db::scalar(
            QStringLiteral("SELECT MIN(start_period) FROM preference_times "
                           "WHERE employee_id = :employee_id AND day_nr = :day_nr"),
            {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":day_nr"), weekday}}, source);
    } catch (const run_time_error& error) {
        if (is_database_busy(error))
            throw;
        // A failed query is turned into the same null as an empty result, so both end up in the
        // one report below.
        minimum = QVariant();
    }
    if (minimum.isNull()) {
        report_error(
            QStringLiteral("Error: get_minimum_start_period_by_day: No record for EmployeeId, Day: %1,%2")
                .arg(employee_id)
                .arg(weekday),
            source);
        return 0;
    }
    return minimum.toInt();
}

QString get_preferred_start_time_text_by_employee_day(int employee_id, int weekday) {
    return first_row_time_text(employee_id, weekday, QStringLiteral("start_datetime"),
                               QStringLiteral("get_preferred_start_time_text_by_employee_day"));
}

QString get_preferred_end_time_text_by_employee_day(int employee_id, int weekday) {
    return first_row_time_text(employee_id, weekday, QStringLiteral("end_datetime"),
                               QStringLiteral("get_preferred_end_time_text_by_employee_day"));
}

bool is_employee_available_on_roster_day(int employee_id, int day, const QDate& week_start) {
    const QString source = QStringLiteral("is_employee_available_on_roster_day");
    // The weekday is pasted into a column name below (Definite_Day_Off_1 to Definite_Day_Off_7),
    // so anything outside 1 to 7 is refused with err_invalid_argument before the query is built.
    const int weekday = convert_roster_day_nr_to_weekday(day);
    if (weekday < 1 || weekday > 7)
        throw run_time_error(err_invalid_argument, source,
                             QStringLiteral("Weekday %1 is not 1 to 7").arg(weekday));
    // Counts at most the employee's own row. The row survives only if the weekday's day-off flag
    // is 0 and none of the employee's Leave spans includes the date week_start + day - 1, so
    // roster day 1 is week_start itself. A missing employee row also gives false.
    const QVariant count = db::scalar(
        QStringLiteral("SELECT COUNT(*) FROM Employee emp WHERE emp.Employee_Id = :employee_id "
                       "AND emp.Definite_Day_Off_%1 = 0 "
                       "AND NOT EXISTS (SELECT 1 FROM Leave lv WHERE lv.Employee_Id = emp.Employee_Id "
                       "AND :date BETWEEN lv.From_Date AND lv.To_Date)")
            .arg(weekday),
        {{QStringLiteral(":employee_id"), employee_id},
         {QStringLiteral(":date"), week_start.addDays(day - 1)}},
        source);
    return count.toInt() > 0;
}

float get_available_hours_by_employee_day(int employee_id, int day) {
    const int weekday = convert_roster_day_nr_to_weekday(day);
    db::query q(QStringLiteral("SELECT start_datetime, end_datetime FROM preference_times "
                               "WHERE employee_id = :employee_id AND day_nr = :day_nr"),
                QStringLiteral("get_available_hours_by_employee_day"));
    q.bind(QStringLiteral(":employee_id"), employee_id).bind(QStringLiteral(":day_nr"), weekday).exec();
    // Seconds are summed over every row of the weekday, whether weekly, dated or defined-shift, so
    // overlapping rows add up.
    qint64 seconds = 0;
    while (q.next()) {
        const QDateTime start = q.datetime(QStringLiteral("start_datetime"));
        const QDateTime end = q.datetime(QStringLiteral("end_datetime"));
        // A row lacking a valid start or end adds nothing.
        if (!start.isValid() || !end.isValid())
            continue;
        qint64 span = start.secsTo(end);
        // An end earlier than the start is taken as running past midnight: 22:00 to 06:00 on the
        // same date gives -57600 + 86400 = 28800 seconds, that is 8 hours.
        if (span < 0)
            span += 24 * 60 * 60;
        seconds += span;
    }
    // Leftover seconds are dropped before converting: 5430 seconds become 90 whole minutes,
    // returned as 1.5.
    const qint64 minutes = seconds / 60;
    return static_cast<float>(minutes) / 60.0f;
}

float get_available_hours_by_employee_week(int employee_id, const QDate& week_start) {
    float hours = 0;
    // Each roster day from 1 to 7 is first checked for day-off flags and leave; a day that fails
    // adds nothing, even if it has availability rows.
    for (int day = 1; day <= 7; ++day) {
        if (is_employee_available_on_roster_day(employee_id, day, week_start))
            hours += get_available_hours_by_employee_day(employee_id, day);
    }
    return hours;
}

} // namespace corvane
