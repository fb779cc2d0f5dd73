/*
 * Reads and writes an employee's availability ranges in the preference_times table. Writers
 * insert, update and delete rows. They match an existing range by employee, weekday and trimmed
 * start and end time texts, and sometimes also by its date or defined shift. Each inserted row
 * also stores start and end date-times, worked out from its periods and the current week's periods
 * per day. Readers pick, for a roster day, the ranges that apply on its date, where dated rows
 * take precedence over weekly ones. Other readers take the first stored row of a weekday for one
 * employee.
 */
#include "roster/model/ztable_employee_availability_day.h"

#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// A range without a date stores none; it reads back as the weekly rows' 1 January 2005.
QVariant range_date(const QDate& date) {
    // An invalid date becomes a null value, so the row's date column stays empty.
    return date.isValid() ? QVariant(date) : QVariant();
}

struct first_row {
    bool found = false;
    QString start_time24hr;
    QString end_time24hr;
};

// Takes the row with the lowest rowid for the employee and weekday. found stays false, with empty
// times, when there is no such row.
first_row read_first_row(int employee_id, int weekday, const QString& source) {
    db::query q(
        QStringLiteral("SELECT start_time24hr, end_time24hr FROM preference_times "
                       "WHERE employee_id = :employee_id AND day_nr = :day_nr ORDER BY rowid LIMIT 1"),
        source);
    q.bind(QStringLiteral(":employee_id"), employee_id).bind(QStringLiteral(":day_nr"), weekday).exec();
    first_row row;
    if (q.next()) {
        row.found = true;
        row.start_time24hr = q.text(0);
        row.end_time24hr = q.text(1);
    }
    return row;
}

} // namespace

// --- writers ------------------------------------------------------------------------------------

void insert_availability_range(const preference_times_record& range) {
    // Works out the stored date-times before the statement, so the insert writes the periods and
    // both date-times in one step.
    const availability_range_times times = availability_range_date_times(range);
    db::execute(
        QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, "
                       "print_text_start, print_text_end, start_time24hr, end_time24hr, use_date, \"date\", "
                       "use_defined_shift, defined_shift_id, start_datetime, end_datetime) "
                       "VALUES (:employee_id, :day_nr, :start_period, :end_period, '', '', :start_time, "
                       ":end_time, :use_date, :date, :use_defined_shift, :defined_shift_id, :start_datetime, "
                       ":end_datetime)"),
        {{QStringLiteral(":employee_id"), range.employee_id},
         {QStringLiteral(":day_nr"), range.day_nr},
         {QStringLiteral(":start_period"), range.start_period},
         {QStringLiteral(":end_period"), range.end_period},
         {QStringLiteral(":start_time"), range.start_time24hr.trimmed()},
         {QStringLiteral(":end_time"), range.end_time24hr.trimmed()},
         {QStringLiteral(":use_date"), db::flag_to_db(range.use_date)},
         {QStringLiteral(":date"), range_date(range.date)},
         {QStringLiteral(":use_defined_shift"), db::flag_to_db(range.use_defined_shift)},
         {QStringLiteral(":defined_shift_id"), range.defined_shift_id},
         {QStringLiteral(":start_datetime"), times.start},
         {QStringLiteral(":end_datetime"), times.end}},
        QStringLiteral("insert_availability_range"));
}

availability_range_times availability_range_date_times(const preference_times_record& range) {
    // With a period below 1, or no periods per day, both date-times stay default rather than
    // dividing by zero or going before the day's start.
    if (range.start_period < 1 || range.end_period < 1 || current_week().periods.per_day < 1)
        return {};
    // With 96 periods per day this is 86400 / 96 = 900 seconds.
    const qint64 seconds_per_period = 24 * 60 * 60 / current_week().periods.per_day;
    // A weekly range, or a dated one without a valid date, is placed on 1 January 2005, the same
    // base the range_date comment gives for weekly rows.
    const QDateTime base =
        make_datetime(range.use_date != 0 && range.date.isValid() ? range.date : QDate(2005, 1, 1));
    // Period k starts at (k - 1) periods past midnight and ends k periods past it. With 900-second
    // periods, start_period 1 and end_period 4 give 00:00 and 01:00 of the base date.
    return {db::to_db_datetime(base.addSecs((range.start_period - 1) * seconds_per_period)),
            db::to_db_datetime(base.addSecs(range.end_period * seconds_per_period))};
}

void insert_default_availability_ranges(int employee_id) {
    preference_times_record range;
    range.employee_id = employee_id;
    range.start_period = convert_roster_period_to_actual_period(1);
    // The whole roster day, first to last period: the stored periods agree with the texts, so no
    // period of the day looks free to the weekly add.
    range.end_period = convert_roster_period_to_actual_period(current_week().periods.per_day);
    range.start_time24hr = convert_roster_period_to_24_hour_time(1, 0);
    range.end_time24hr = convert_roster_period_to_24_hour_time(current_week().periods.per_day, -1);
    // Sets a date for the date-time base, but use_date stays at its default, so the rows are
    // stored as weekly ones.
    range.date = QDate(2005, 1, 1);
    // The seven weekday rows are written in one transaction, committed only after the seventh
    // insert.
    db::transaction guard;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        range.day_nr = weekday;
        insert_availability_range(range);
    }
    guard.commit();
}

// Updates every row of the employee and weekday at once, dated and defined-shift rows included,
// since the condition names neither.
void update_availability_ranges_by_employee_day(const preference_times_record& range) {
    db::execute(
        QStringLiteral("UPDATE preference_times SET start_period = :start_period, end_period = :end_period, "
                       "start_time24hr = :start_time, end_time24hr = :end_time "
                       "WHERE employee_id = :employee_id AND day_nr = :day_nr"),
        {{QStringLiteral(":start_period"), range.start_period},
         {QStringLiteral(":end_period"), range.end_period},
         {QStringLiteral(":start_time"), range.start_time24hr.trimmed()},
         {QStringLiteral(":end_time"), range.end_time24hr.trimmed()},
         {QStringLiteral(":employee_id"), range.employee_id},
         {QStringLiteral(":day_nr"), range.day_nr}},
        QStringLiteral("update_availability_ranges_by_employee_day"));
}

void update_availability_range(const preference_times_record& old_range,
                               const preference_times_record& new_range) {
    // Matches the row to change by its old weekday and old trimmed time texts, and sets new times
    // and periods.
    QString sql = QStringLiteral("UPDATE preference_times SET start_time24hr = :new_start_time, "
                                 "end_time24hr = :new_end_time, start_period = :new_start_period, "
                                 "end_period = :new_end_period "
                                 "WHERE employee_id = :employee_id AND day_nr = :day_nr "
                                 "AND start_time24hr = :old_start_time AND end_time24hr = :old_end_time");
    // The date and defined-shift conditions follow new_range's flags, not old_range's. A weekly
    // new_range therefore adds no condition on use_date.
    if (new_range.use_date != 0)
        sql += QStringLiteral(" AND use_date = 1 AND \"date\" = :date");
    if (new_range.use_defined_shift != 0)
        sql += QStringLiteral(" AND use_defined_shift = 1 AND defined_shift_id = :defined_shift_id");
    db::query q(sql, QStringLiteral("update_availability_range"));
    q.bind(QStringLiteral(":new_start_time"), new_range.start_time24hr.trimmed())
        .bind(QStringLiteral(":new_end_time"), new_range.end_time24hr.trimmed())
        .bind(QStringLiteral(":new_start_period"), new_range.start_period)
        .bind(QStringLiteral(":new_end_period"), new_range.end_period)
        .bind(QStringLiteral(":employee_id"), old_range.employee_id)
        .bind(QStringLiteral(":day_nr"), old_range.day_nr)
        .bind(QStringLiteral(":old_start_time"), old_range.start_time24hr.trimmed())
        .bind(QStringLiteral(":old_end_time"), old_range.end_time24hr.trimmed());
    // Each extra parameter is bound only when its condition was added to the statement above.
    if (new_range.use_date != 0)
        q.bind(QStringLiteral(":date"), new_range.date);
    if (new_range.use_defined_shift != 0)
        q.bind(QStringLiteral(":defined_shift_id"), new_range.defined_shift_id);
    q.exec();
}

// Deletes on employee, weekday and times alone, so weekly, dated and defined-shift rows with the
// same times are all removed.
void delete_availability_range(const preference_times_record& range) {
    db::execute(
        QStringLiteral("DELETE FROM preference_times WHERE employee_id = :employee_id AND day_nr = :day_nr "
                       "AND start_time24hr = :start_time AND end_time24hr = :end_time"),
        {{QStringLiteral(":employee_id"), range.employee_id},
         {QStringLiteral(":day_nr"), range.day_nr},
         {QStringLiteral(":start_time"), range.start_time24hr.trimmed()},
         {QStringLiteral(":end_time"), range.end_time24hr.trimmed()}},
        QStringLiteral("delete_availability_range"));
}

// Removes only plain dated rows of the given date, leaving weekly and defined-shift rows with the
// same times.
void delete_dated_availability_range(const preference_times_record& range, const QDate& date) {
    db::execute(
        QStringLiteral("DELETE FROM preference_times WHERE employee_id = :employee_id AND day_nr = :day_nr "
                       "AND start_time24hr = :start_time AND end_time24hr = :end_time "
                       "AND use_date = 1 AND \"date\" = :date AND use_defined_shift = 0"),
        {{QStringLiteral(":employee_id"), range.employee_id},
         {QStringLiteral(":day_nr"), range.day_nr},
         {QStringLiteral(":start_time"), range.start_time24hr.trimmed()},
         {QStringLiteral(":end_time"), range.end_time24hr.trimmed()},
         {QStringLiteral(":date"), date}},
        QStringLiteral("delete_dated_availability_range"));
}

// Removes only the dated row of the given date and defined shift, leaving plain dated and weekly
// rows in place.
void delete_dated_defined_shift_availability_range(const preference_times_record& range, const QDate& date,
                                                   int defined_shift_id) {
    db::execute(
        QStringLiteral("DELETE FROM preference_times WHERE employee_id = :employee_id AND day_nr = :day_nr "
                       "AND start_time24hr = :start_time AND end_time24hr = :end_time "
                       "AND use_date = 1 AND \"date\" = :date AND use_defined_shift = 1 "
                       "AND defined_shift_id = :defined_shift_id"),
        {{QStringLiteral(":employee_id"), range.employee_id},
         {QStringLiteral(":day_nr"), range.day_nr},
         {QStringLiteral(":start_time"), range.start_time24hr.trimmed()},
         {QStringLiteral(":end_time"), range.end_time24hr.trimmed()},
         {QStringLiteral(":date"), date},
         {QStringLiteral(":defined_shift_id"), defined_shift_id}},
        QStringLiteral("delete_dated_defined_shift_availability_range"));
}

// --- readers ------------------------------------------------------------------------------------

namespace {

// The ranges that apply on the date: dated defined-shift rows of the date hide its plain dated
// rows; any dated row of the date hides the weekly rows of the weekday. `employees` is the
// condition on preferred_time.employee_id.
QString preferred_periods_sql(const QString& employees, bool within_periods) {
    // employees is appended as it stands, so a caller's condition may name its own parameters,
    // such as :employee_id.
    QString sql = QStringLiteral("SELECT preferred_time.employee_id, start_period, end_period"
                                 " FROM preference_times preferred_time WHERE preferred_time.employee_id ") +
                  employees;
    // With the filter on, only ranges that cover the whole span are kept. A range from period 10
    // to 20 covers a start of 12 and an end of 15, but not a start of 8.
    if (within_periods)
        sql += QStringLiteral(" AND start_period <= :start_period AND end_period >= :end_period");
    // There are three kinds of row. A weekly row counts only when its employee has no dated row of
    // that weekday on the date. A plain dated row counts only when no defined-shift row is dated
    // the same day. A dated defined-shift row always counts.
    sql += QStringLiteral(" AND ((preferred_time.use_date = 0 AND preferred_time.day_nr = :weekday"
                          "       AND NOT EXISTS (SELECT 1 FROM preference_times pt WHERE pt.employee_id = "
                          "preferred_time.employee_id"
                          "                       AND pt.day_nr = preferred_time.day_nr AND pt.use_date = 1 "
                          "AND pt.\"date\" = :date))"
                          "   OR (preferred_time.use_date = 1 AND preferred_time.use_defined_shift = 0"
                          "       AND preferred_time.day_nr = :weekday AND preferred_time.\"date\" = :date"
                          "       AND NOT EXISTS (SELECT 1 FROM preference_times pt WHERE pt.employee_id = "
                          "preferred_time.employee_id"
                          "                       AND pt.day_nr = preferred_time.day_nr AND pt.use_date = 1 "
                          "AND pt.\"date\" = :date"
                          "                       AND pt.use_defined_shift = 1))"
                          "   OR (preferred_time.use_date = 1 AND preferred_time.use_defined_shift = 1"
                          "       AND preferred_time.day_nr = :weekday AND preferred_time.\"date\" = :date))"
                          " ORDER BY preferred_time.employee_id, start_period, end_period");
    return sql;
}

} // namespace

void load_preferred_periods_by_employee_day(int employee_id, int day, int weekday,
                                            roster_list<preference_times_record>& ranges,
                                            std::optional<int> start_period, std::optional<int> end_period) {
    const QDate date = roster_day_date(day);
    // The list is reset before the query, so a day with no matching range leaves only the list's
    // starting element.
    ranges = roster_list<preference_times_record>::with_element_zero();
    db::query q(preferred_periods_sql(QStringLiteral("= :employee_id"), start_period.has_value()),
                QStringLiteral("load_preferred_periods_by_employee_day"));
    q.bind(QStringLiteral(":employee_id"), employee_id)
        .bind(QStringLiteral(":weekday"), weekday)
        .bind(QStringLiteral(":date"), date);
    if (start_period) {
        q.bind(QStringLiteral(":start_period"), *start_period);
        // With only a start period, the end defaults to it, so the ranges returned cover that
        // single period.
        q.bind(QStringLiteral(":end_period"), end_period.value_or(*start_period));
    }
    q.exec();
    while (q.next()) {
        preference_times_record range;
        // Only the periods are filled. The employee, weekday and times of each appended record
        // keep their defaults.
        range.start_period = q.integer(1);
        range.end_period = q.integer(2);
        ranges.append(range);
    }
}

namespace {

QHash<int, QList<preference_times_record>> preferred_periods_of(const QString& employees, int day,
                                                                int weekday, const QString& source) {
    QHash<int, QList<preference_times_record>> ranges;
    db::query q(preferred_periods_sql(employees, false), source);
    q.bind(QStringLiteral(":weekday"), weekday).bind(QStringLiteral(":date"), roster_day_date(day));
    q.exec();
    while (q.next()) {
        preference_times_record range;
        range.start_period = q.integer(1);
        range.end_period = q.integer(2);
        // Groups the rows by employee id in the query's order. An employee with no applying range
        // has no key in the hash.
        ranges[q.integer(0)].append(range);
    }
    return ranges;
}

} // namespace

QHash<int, QList<preference_times_record>> load_preferred_periods_of_booked_employees(int day, int weekday) {
    return preferred_periods_of(
        QStringLiteral("IN (SELECT Employee_Id FROM Roster_Booking WHERE \"Date\" = :date)"), day, weekday,
        QStringLiteral("load_preferred_periods_of_booked_employees"));
}

QHash<int, QList<preference_times_record>> load_preferred_periods_of_every_employee(int day, int weekday) {
    return preferred_periods_of(QStringLiteral("IN (SELECT Employee_Id FROM Employee)"), day, weekday,
                                QStringLiteral("load_preferred_periods_of_every_employee"));
}

int get_minimum_preferred_start_period_by_employee_date(int employee_id, const QDate& date) {
    const QString source = QStringLiteral("get_minimum_preferred_start_period_by_employee_date");
    QVariant earliest;
    try {
        // Looks only at plain dated rows of the date. The minimum is null when the employee has
        // none.
        earliest = db::scalar(
            QStringLiteral("SELECT MIN(start_datetime) FROM preference_times "
                           "WHERE employee_id = :employee_id AND use_date = 1 AND \"date\" = :date "
                           "AND use_defined_shift = 0"),
            {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":date"), date}}, source);
    } catch (const run_time_error& error) {
        // A file another planner keeps is not an employee without a dated range.
        if (is_database_busy(error))
            throw;
        // Any other failure is reported in a box and answered with 0, not with the roster start.
        report_error(
            QStringLiteral("Error: get_minimum_preferred_start_period_by_employee_date: SQL Error Returned"),
            source);
        return 0;
    }
    const QDateTime start = db::datetime_from_db(earliest);
    // With no dated row the null minimum gives an invalid date-time, and the answer falls back to
    // the roster's start period.
    if (!start.isValid())
        return get_roster_start_time_as_actual_period();
    // Turns the earliest start into an HH:mm text and then converts it to a period.
    return convert_24_hour_time_to_actual_period(start.time().toString(QStringLiteral("HH:mm")), 0);
}

int count_overlapping_availability_ranges(const preference_times_record& range) {
    // The three tests catch a stored range that holds the new start, one that holds the new end,
    // and one that lies wholly inside the new span.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM preference_times WHERE employee_id = :employee_id "
                                 "AND day_nr = :day_nr "
                                 "AND ((end_period >= :start_period AND start_period <= :start_period) "
                                 "  OR (end_period >= :end_period AND start_period <= :end_period) "
                                 "  OR (end_period <= :end_period AND start_period >= :start_period))");
    // A dated range is compared only with plain dated rows of its own date, and a weekly range
    // only with weekly rows.
    if (range.use_date != 0)
        sql += QStringLiteral(" AND use_date = 1 AND \"date\" = :date AND use_defined_shift = 0");
    else
        sql += QStringLiteral(" AND use_date = 0");
    db::query q(sql, QStringLiteral("count_overlapping_availability_ranges"));
    q.bind(QStringLiteral(":employee_id"), range.employee_id)
        .bind(QStringLiteral(":day_nr"), range.day_nr)
        .bind(QStringLiteral(":start_period"), range.start_period)
        .bind(QStringLiteral(":end_period"), range.end_period);
    if (range.use_date != 0)
        q.bind(QStringLiteral(":date"), range.date);
    q.exec();
    q.next();
    // Returns the count less one. Three overlapping rows give 2, one gives 0, and none gives -1.
    return q.integer(0) - 1;
}

int get_preferred_start_period_by_employee_day(int employee_id, int weekday) {
    const first_row row =
        read_first_row(employee_id, weekday, QStringLiteral("get_preferred_start_period_by_employee_day"));
    // Returns 0 when the employee has no row on the weekday, and otherwise the first row's start
    // time as a period.
    return row.found ? convert_24_hour_time_to_actual_period(row.start_time24hr, 0) : 0;
}

int get_preferred_end_period_by_employee_day(int employee_id, int weekday) {
    const first_row row =
        read_first_row(employee_id, weekday, QStringLiteral("get_preferred_end_period_by_employee_day"));
    // Uses -1 where the start uses 0 when converting, and returns 0 when no row exists.
    return row.found ? convert_24_hour_time_to_actual_period(row.end_time24hr, -1) : 0;
}

void get_availability_range_details_by_employee_day(int employee_id, int weekday,
                                                    preference_times_record& range) {
    const first_row row = read_first_row(employee_id, weekday,
                                         QStringLiteral("get_availability_range_details_by_employee_day"));
    range.employee_id = employee_id;
    range.day_nr = weekday;
    // With a row, the periods are worked out again from its time texts, not read from its stored
    // period columns.
    if (row.found) {
        range.start_period = convert_24_hour_time_to_actual_period(row.start_time24hr, 0);
        range.end_period = convert_24_hour_time_to_actual_period(row.end_time24hr, -1);
        range.start_time24hr = row.start_time24hr;
        range.end_time24hr = row.end_time24hr;
    } else {
        // With no row, the range is set to period 1 and "00:00" for both ends.
        range.start_period = 1;
        range.end_period = 1;
        range.start_time24hr = QStringLiteral("00:00");
        range.end_time24hr = QStringLiteral("00:00");
    }
}

} // namespace corvane
