/*
 * Tests a candidate booking against an employee's limits for the auto scheduler: availability
 * ranges, hours in the editor's week, the class work rules, and the minimum rest between shifts.
 * Hours and rest combine the editor's loaded day cells with the saved planned bookings. A loaded
 * day that holds the employee stands in for its saved rows, and a day they were handed off from
 * counts none of them. The work-rule checks take the held answer from scheduling_held_facts when
 * one exists and otherwise query the database. The rest checks first gather neighbour_bookings,
 * the previous finish and next start, and then compare them with the period start times of the
 * shift.
 */
#include "roster/auto/scheduling_limits.h"

#include "app/day_numbers.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/auto/scheduling_held_facts.h"
#include "roster/model/class_work_rules.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/roster_week.h"

#include <algorithm>

namespace corvane {

namespace {

QDateTime roster_period_start(int day, int period) {
    // A non-positive periods-per-hour falls back to 4, giving 15-minute periods: actual period 9
    // then starts 8 × 15 = 120 minutes after make_datetime of the day's date.
    const int minutes = 60 / (current_week().periods.per_hour > 0 ? current_week().periods.per_hour : 4);
    const int actual = convert_roster_period_to_actual_period(period);
    return make_datetime(roster_day_date(day)).addSecs(qint64(actual - 1) * minutes * 60);
}

} // namespace

bool is_range_within_day_availability(int employee_id, int day, int first_period, int last_period) {
    roster_list<preference_times_record> ranges;
    // The roster periods are converted to actual periods before loading; the answer is true when
    // the loaded list's upper_bound() is at least 1.
    load_preferred_periods_by_employee_day(employee_id, day, convert_roster_day_nr_to_weekday(day), ranges,
                                           convert_roster_period_to_actual_period(first_period),
                                           convert_roster_period_to_actual_period(last_period));
    return ranges.upper_bound() >= 1;
}

bool is_any_window_full(const QList<QDate>& worked, const QDate& date, int for_duration, int maximum_days) {
    // Slides every for_duration-day window that contains `date`: for_duration 3 and a Wednesday
    // test Mon–Wed, Tue–Thu and Wed–Fri. A window is full when it already holds maximum_days of
    // `worked`. A for_duration below 1 runs no window and returns false.
    for (int offset = 1 - for_duration; offset <= 0; ++offset) {
        const QDate first = date.addDays(offset);
        const QDate last = first.addDays(for_duration - 1);
        const auto in_window = std::count_if(worked.cbegin(), worked.cend(),
                                             [&](const QDate& d) { return first <= d && d <= last; });
        if (in_window >= maximum_days)
            return true;
    }
    return false;
}

bool is_available_for_shift_of(int employee_id, int day, int other_id) {
    // Asks whether the employee's ranges on that day cover the span from the other employee's
    // first start period to their last end period.
    return is_range_within_day_availability(employee_id, day, get_first_start_period(other_id, day),
                                            get_last_end_period(other_id, day));
}

namespace {

// Whether the employee was handed off the day by this planner: the day's next save deletes their
// planned rows of its date, which the week's hours and rest therefore leave out.
bool handed_off(int employee_id, int day) {
    return current_week().data.days[day].handed_off_employee_ids.contains(employee_id);
}

QHash<QDate, double> saved_week_hours(int employee_id) {
    const QDate week_start = current_week().data.week_start_date;
    // SQLite's strftime('%s') gives Unix seconds, so each date's planned bookings sum to seconds:
    // 09:00–17:30 gives 30600 s, stored as 8.5 hours.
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
    return saved;
}

// skipped_day 0 matches no day, so get_week_hours_all_bookings counts all seven.
double week_hours(int employee_id, int skipped_day, int count_breaks) {
    const QHash<QDate, double> saved = saved_week_hours(employee_id);
    double hours = 0;
    for (int day = 1; day <= 7; ++day) {
        if (day == skipped_day)
            continue;
        // A loaded day holding the employee counts its cells instead of the saved rows it replaces
        // on save; otherwise the saved hours count unless the employee was handed off, whose saved
        // rows that save deletes.
        if (find_employee_position(employee_id, day) > 0)
            hours += get_hours_on_day_employee(day, employee_id, count_breaks);
        else if (!handed_off(employee_id, day))
            hours += saved.value(roster_day_date(day), 0.0);
    }
    return hours;
}

} // namespace

double get_week_hours_all_bookings(int employee_id, int count_breaks) {
    return week_hours(employee_id, 0, count_breaks);
}

double get_week_hours_outside_day(int employee_id, int day, int count_breaks) {
    return week_hours(employee_id, day, count_breaks);
}

bool is_date_within_class_work_rules(int employee_id, const QDate& date, bool preferred) {
    // The held answer is used whenever one exists; only an empty optional falls through to the
    // queries below.
    if (const std::optional<bool> held = held_date_within_class_work_rules(employee_id, date, preferred))
        return *held;
    struct rule {
        int maximum_days;
        int for_duration;
    };
    QList<rule> rules;
    {
        db::query q(
            QStringLiteral("SELECT w_r.Maximum_Days, w_r.For_Duration FROM Employee emp"
                           "  JOIN Work_Rules w_r ON w_r.Class_Id = emp.Class_Id"
                           " WHERE emp.Employee_Id = :employee_id AND w_r.Preference_Work_Rule = :preferred"),
            QStringLiteral("is_date_within_class_work_rules"));
        q.bind(QStringLiteral(":employee_id"), employee_id)
            .bind(QStringLiteral(":preferred"), preferred)
            .exec();
        while (q.next())
            rules << rule{q.integer(0), q.integer(1)};
    }
    for (const rule& r : rules) {
        // Rules with no duration test nothing, as is_any_window_full would return false for them
        // anyway.
        if (r.for_duration < 1)
            continue;
        db::query q(
            QStringLiteral("SELECT DISTINCT \"Date\" FROM Roster_Booking WHERE Employee_Id = :employee_id"
                           "   AND Actual = 0 AND \"Date\" BETWEEN :first AND :last AND \"Date\" <> :date"),
            QStringLiteral("is_date_within_class_work_rules"));
        // Planned dates within for_duration-1 days on either side, the date itself excluded so the
        // check asks whether adding it would fill a window.
        q.bind(QStringLiteral(":employee_id"), employee_id)
            .bind(QStringLiteral(":first"), date.addDays(1 - r.for_duration))
            .bind(QStringLiteral(":last"), date.addDays(r.for_duration - 1))
            .bind(QStringLiteral(":date"), date)
            .exec();
        QList<QDate> worked;
        while (q.next()) {
            const QDate worked_date = db::date_from_db(q.value(0));
            // A date of the week the employee was handed off holds none of their planned rows
            // once its day is saved.
            const qint64 day = current_week().data.week_start_date.daysTo(worked_date) + 1;
            if (day >= roster_first_day && day <= roster_last_day &&
                handed_off(employee_id, static_cast<int>(day)))
                continue;
            worked << worked_date;
        }
        if (is_any_window_full(worked, date, r.for_duration, r.maximum_days))
            return false;
    }
    return true;
}

bool is_within_work_rules(const roster_employee_record& employee, const QDate& date, bool preferred) {
    // Falls back to is_employee_within_work_rules when the held facts cannot answer.
    if (const std::optional<bool> held = held_within_work_rules(employee.employee_Id, date, preferred))
        return *held;
    return is_employee_within_work_rules(employee, date, preferred);
}

class_rest_rule read_class_rest_rule(int employee_id) {
    db::query q(
        QStringLiteral("SELECT cl.require_minimum_hours_between_shifts, cl.minimum_hours_between_shifts"
                       "  FROM Employee emp JOIN Class cl ON cl.Class_Id = emp.Class_Id"
                       " WHERE emp.Employee_Id = :employee_id"),
        QStringLiteral("read_class_rest_rule"));
    q.bind(QStringLiteral(":employee_id"), employee_id).exec();
    // With no row (unknown employee, or no class to join) the rule keeps its default values.
    class_rest_rule rule;
    if (q.next()) {
        rule.required = q.integer(0) != 0;
        rule.hours = q.real(QStringLiteral("minimum_hours_between_shifts"));
    }
    return rule;
}

neighbour_bookings read_neighbour_bookings(int employee_id, int day) {
    // Bookings of any kind, strictly before and after the date, give the latest earlier finish and
    // the earliest later start; is_rest_kept ignores a side whose date-time is not valid.
    db::query q(QStringLiteral("SELECT (SELECT MAX(finish_datetime) FROM Roster_Booking"
                               "          WHERE Employee_Id = :employee_id AND \"Date\" < :date),"
                               "       (SELECT MIN(start_datetime) FROM Roster_Booking"
                               "          WHERE Employee_Id = :employee_id AND \"Date\" > :date)"),
                QStringLiteral("read_neighbour_bookings"));
    q.bind(QStringLiteral(":employee_id"), employee_id)
        .bind(QStringLiteral(":date"), roster_day_date(day))
        .exec();
    neighbour_bookings result;
    if (q.next()) {
        result.previous_finish = db::datetime_from_db(q.value(0));
        result.next_start = db::datetime_from_db(q.value(1));
    }
    return result;
}

bool is_rest_kept(const neighbour_bookings& neighbours, int day, int first_period, int last_period,
                  double minimum_rest_hours) {
    const QDateTime start = roster_period_start(day, first_period);
    // The shift ends where the period after last_period starts.
    const QDateTime finish = roster_period_start(day, last_period + 1);
    // Rest is rounded to whole seconds: 10 hours gives 36000, so a previous finish at 22:00 and a
    // start at 07:00 (32400 s) fail.
    const qint64 rest = qint64(minimum_rest_hours * 3600.0 + 0.5);
    if (neighbours.previous_finish.isValid() && neighbours.previous_finish.secsTo(start) < rest)
        return false;
    if (neighbours.next_start.isValid() && finish.secsTo(neighbours.next_start) < rest)
        return false;
    return true;
}

namespace {

// The shift of the position that takes roster period `period`: the stretch of booked cells around
// it joined across break cells, the period counted as booked.
struct shift_span {
    int first = 0;
    int last = 0;
};

bool is_cell_booked(const roster_day_record& d, int position, int period, int q) {
    // The candidate period counts as booked even though its cell may still be empty.
    return q == period || d.cells(q, position).location_id > 0;
}

shift_span shift_around(const roster_day_record& d, int position, int period) {
    const auto joined = [&](int q) {
        // Break cells (break_flag -1) bridge booked cells, but the span ends at booked cells only:
        // booked 10–12, break 13, booked 14–16 and candidate 17 give span 10..17.
        return is_cell_booked(d, position, period, q) || d.cells(q, position).break_flag == -1;
    };
    shift_span span{period, period};
    for (int q = period - 1; q >= 1 && joined(q); --q)
        if (is_cell_booked(d, position, period, q))
            span.first = q;
    for (int q = period + 1; q <= current_week().periods.per_day && joined(q); ++q)
        if (is_cell_booked(d, position, period, q))
            span.last = q;
    return span;
}

} // namespace

bool is_rest_kept_for_shift(const neighbour_bookings& neighbours, int day, int position, int period,
                            double minimum_rest_hours) {
    const roster_day_record& d = current_week().data.days[day];
    const shift_span shift = shift_around(d, position, period);
    // Booked cells of the same day outside the shift are extra neighbours, since is_rest_kept
    // compares only against neighbours: the nearest earlier cell can move previous_finish later
    // and the nearest later one can move next_start earlier.
    neighbour_bookings around = neighbours;
    for (int q = shift.first - 1; q >= 1; --q)
        if (is_cell_booked(d, position, period, q)) {
            const QDateTime finish = roster_period_start(day, q + 1);
            if (!around.previous_finish.isValid() || around.previous_finish < finish)
                around.previous_finish = finish;
            break;
        }
    for (int q = shift.last + 1; q <= current_week().periods.per_day; ++q)
        if (is_cell_booked(d, position, period, q)) {
            const QDateTime start = roster_period_start(day, q);
            if (!around.next_start.isValid() || start < around.next_start)
                around.next_start = start;
            break;
        }
    return is_rest_kept(around, day, shift.first, shift.last, minimum_rest_hours);
}

bool is_rest_kept_for_position(const neighbour_bookings& neighbours, int day, int position,
                               double minimum_rest_hours) {
    const roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        if (d.cells(p, position).location_id <= 0)
            continue;
        if (!is_rest_kept_for_shift(neighbours, day, position, p, minimum_rest_hours))
            return false;
        // Jumping to the shift's last period tests each shift of the position once.
        p = shift_around(d, position, p).last;
    }
    return true;
}

// Reads the saved neighbours with the week's loaded view applied: saved planned rows of left-out
// dates are excluded, and the loaded cells of held days are then merged in.
neighbour_bookings read_neighbour_bookings_in_week(int employee_id, int day) {
    // The loaded days that hold the employee: their cells stand for the saved planned bookings of
    // their dates, which the days' next saves replace.
    QList<int> held_days;
    // And those it was handed off: their saves delete its planned bookings of their dates.
    QList<int> left_out_days;
    for (int other = 1; other <= 7; ++other) {
        if (other == day)
            continue;
        if (find_employee_position(employee_id, other) > 0)
            held_days << other;
        // Every held day is also left out, since its cells replace its saved planned rows.
        if (find_employee_position(employee_id, other) > 0 || handed_off(employee_id, other))
            left_out_days << other;
    }
    QStringList placeholders;
    for (int i = 0; i < left_out_days.size(); ++i)
        placeholders << QStringLiteral(":held%1").arg(i);
    const QString not_held =
        left_out_days.isEmpty()
            ? QString()
            : QStringLiteral(" AND NOT (Actual = 0 AND \"Date\" IN (%1))").arg(placeholders.join(u','));
    db::query q(QStringLiteral("SELECT (SELECT MAX(finish_datetime) FROM Roster_Booking"
                               "          WHERE Employee_Id = :employee_id AND \"Date\" < :date%1),"
                               "       (SELECT MIN(start_datetime) FROM Roster_Booking"
                               "          WHERE Employee_Id = :employee_id AND \"Date\" > :date%1)")
                    .arg(not_held),
                QStringLiteral("read_neighbour_bookings_in_week"));
    q.bind(QStringLiteral(":employee_id"), employee_id).bind(QStringLiteral(":date"), roster_day_date(day));
    for (int i = 0; i < left_out_days.size(); ++i)
        q.bind(placeholders[i], roster_day_date(left_out_days[i]));
    q.exec();
    neighbour_bookings result;
    if (q.next()) {
        result.previous_finish = db::datetime_from_db(q.value(0));
        result.next_start = db::datetime_from_db(q.value(1));
    }
    // Each booked cell of an earlier held day can move previous_finish later, and each of a later
    // held day can move next_start earlier.
    for (const int other : held_days) {
        const roster_day_record& d = current_week().data.days[other];
        const int position = find_employee_position(employee_id, other);
        for (int p = 1; p <= current_week().periods.per_day; ++p) {
            if (d.cells(p, position).location_id <= 0)
                continue;
            const QDateTime start = roster_period_start(other, p);
            const QDateTime finish = roster_period_start(other, p + 1);
            if (other < day && (!result.previous_finish.isValid() || result.previous_finish < finish))
                result.previous_finish = finish;
            if (other > day && (!result.next_start.isValid() || start < result.next_start))
                result.next_start = start;
        }
    }
    return result;
}

bool is_rest_kept_for_range(int employee_id, int day, int first_period, int last_period,
                            double minimum_rest_hours) {
    // Uses the saved bookings only, without the week's loaded cells or handed-off days.
    return is_rest_kept(read_neighbour_bookings(employee_id, day), day, first_period, last_period,
                        minimum_rest_hours);
}

} // namespace corvane
