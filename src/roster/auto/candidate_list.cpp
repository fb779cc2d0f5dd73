#include "roster/auto/candidate_list.h"

#include "app/day_numbers.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/run_time_error.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_employee_index.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// A booked minute count as hours the way the work table stores a single.
float as_single(double value) {
    return static_cast<float>(value);
}

QString definite_day_off_column(int weekday) {
    if (weekday < 1 || weekday > 7)
        throw run_time_error(err_subscript_out_of_range, QStringLiteral("build_employee_list"),
                             QStringLiteral("Subscript out of range"));
    return QStringLiteral("Definite_Day_Off_%1").arg(weekday);
}

// One row per candidate and availability range of the day that contains the range. Dated
// defined-shift ranges of the date hide the plain dated ones; any dated range of the date hides the
// weekly ranges of the weekday.
QString candidate_sql(int weekday, bool include_booked) {
    QString sql =
        QStringLiteral(
            "SELECT emp.Employee_Id, emp.Description_Id, emp.Total_Definite_Days_Off, emp.Class_Id,"
            "       cl.Min_Hrs_Week, cl.Max_Hrs_Week, cl.Max_Hrs_Day, emp.Pay_Rate,"
            "       preferred_time.start_period, preferred_time.end_period,"
            "       emp.Retain_Bookings_On_Auto_Roster, e_j.Skill_Level,"
            "       cl.require_minimum_hours_between_shifts, cl.minimum_hours_between_shifts,"
            "       emp.Definite_Day_Off_1, emp.Definite_Day_Off_2, emp.Definite_Day_Off_3, "
            "emp.Definite_Day_Off_4,"
            "       emp.Definite_Day_Off_5, emp.Definite_Day_Off_6, emp.Definite_Day_Off_7,"
            "       (SELECT SUM(CAST(strftime('%s', r_b.finish_datetime) AS INTEGER) / 3600"
            "                 - CAST(strftime('%s', r_b.start_datetime) AS INTEGER) / 3600)"
            "             + SUM(r_b.break_period_count / CAST(:periods_per_hour AS REAL))"
            "          FROM Roster_Booking r_b WHERE r_b.Employee_Id = emp.Employee_Id AND r_b.Actual = 0"
            "           AND r_b.\"Date\" BETWEEN :week_first AND :week_last) AS total_hours,"
            "       (SELECT SUM(strftime('%s', r_b.finish_datetime) - strftime('%s', r_b.start_datetime))"
            "          FROM Roster_Booking r_b WHERE r_b.Employee_Id = emp.Employee_Id AND r_b.Actual = 0"
            "           AND r_b.\"Date\" BETWEEN :week_first AND :week_last) AS week_seconds,"
            "       (SELECT SUM(strftime('%s', r_b.finish_datetime) - strftime('%s', r_b.start_datetime))"
            "          FROM Roster_Booking r_b WHERE r_b.Employee_Id = emp.Employee_Id AND r_b.Actual = 0"
            "           AND r_b.\"Date\" = :date) AS day_seconds,"
            "       (SELECT strftime('%s', :range_start) - strftime('%s', MAX(r_b.finish_datetime))"
            "          FROM Roster_Booking r_b WHERE r_b.Employee_Id = emp.Employee_Id"
            "           AND r_b.start_datetime < :range_start) AS seconds_since_before,"
            "       (SELECT strftime('%s', MIN(r_b.start_datetime)) - strftime('%s', :range_finish)"
            "          FROM Roster_Booking r_b WHERE r_b.Employee_Id = emp.Employee_Id"
            "           AND r_b.start_datetime >= :range_start) AS seconds_until_after"
            "  FROM Employee emp"
            "  JOIN Class cl ON cl.Class_Id = emp.Class_Id"
            "  JOIN Employee_Job_Description e_j ON e_j.Employee_Id = emp.Employee_Id"
            "   AND e_j.Job_Description_Id = :job_description_id"
            "  JOIN preference_times preferred_time ON preferred_time.employee_id = emp.Employee_Id"
            " WHERE emp.%1 = 0"
            "   AND :period_count >= cl.Min_Hrs_Day * :periods_per_hour"
            "   AND NOT EXISTS (SELECT 1 FROM Leave lv WHERE lv.Employee_Id = emp.Employee_Id"
            "                    AND :date BETWEEN lv.From_Date AND lv.To_Date)"
            "   AND emp.Department_Id IN (SELECT Department_Id FROM Department_Location"
            "                              WHERE Location_Id = :location_id)"
            "   AND preferred_time.day_nr = :weekday"
            "   AND :first_period >= preferred_time.start_period AND :last_period <= "
            "preferred_time.end_period"
            "   AND ((preferred_time.use_date = 0"
            "         AND NOT EXISTS (SELECT 1 FROM preference_times pt WHERE pt.employee_id = "
            "preferred_time.employee_id"
            "                          AND pt.day_nr = preferred_time.day_nr AND pt.use_date = 1 AND "
            "pt.\"date\" = :date))"
            "     OR (preferred_time.use_date = 1 AND preferred_time.use_defined_shift = 0"
            "         AND preferred_time.\"date\" = :date"
            "         AND NOT EXISTS (SELECT 1 FROM preference_times pt WHERE pt.employee_id = "
            "preferred_time.employee_id"
            "                          AND pt.day_nr = preferred_time.day_nr AND pt.use_date = 1 AND "
            "pt.\"date\" = :date"
            "                          AND pt.use_defined_shift = 1))"
            "     OR (preferred_time.use_date = 1 AND preferred_time.use_defined_shift = 1"
            "         AND preferred_time.\"date\" = :date))")
            .arg(definite_day_off_column(weekday));
    if (!include_booked)
        sql += QStringLiteral(
            "   AND NOT EXISTS (SELECT 1 FROM Roster_Booking rb2 WHERE rb2.Employee_Id = emp.Employee_Id"
            "                    AND rb2.start_datetime < :range_finish"
            "                    AND rb2.finish_datetime > :range_start)");
    sql +=
        QStringLiteral(" ORDER BY emp.Employee_Id, preferred_time.start_period, preferred_time.end_period");
    return sql;
}

struct candidate_facts {
    scheduling_candidate figures;
    roster_employee_record index_element;
    bool definite_day_off[8] = {};
};

// Each day of the week on which a candidate is on leave without a definite day off counts as one
// more day off. The spans come as whole days from the week's first date.
void add_leave_days_of_week(QHash<int, candidate_facts>& facts, const QDate& week_start) {
    db::query q(
        QStringLiteral("SELECT Employee_Id, CAST(julianday(From_Date) - julianday(:week_first) AS INTEGER),"
                       "       CAST(julianday(To_Date) - julianday(:week_first) AS INTEGER)"
                       "  FROM Leave WHERE From_Date <= :week_last AND To_Date >= :week_first"),
        QStringLiteral("build_employee_list"));
    q.bind(QStringLiteral(":week_first"), week_start)
        .bind(QStringLiteral(":week_last"), week_start.addDays(6))
        .exec();
    QHash<int, QSet<int>> leave_days;
    while (q.next()) {
        const auto found = facts.find(q.integer(0));
        if (found == facts.end())
            continue;
        for (int offset = std::max(0, q.integer(1)); offset <= std::min(6, q.integer(2)); ++offset)
            if (!found->definite_day_off[week_start.addDays(offset).dayOfWeek()])
                leave_days[q.integer(0)].insert(offset);
    }
    for (auto it = leave_days.cbegin(); it != leave_days.cend(); ++it)
        facts[it.key()].figures.total_definite_days_off += int(it->size());
}

// One short statement prepared once per search and run for each candidate: a statement of many
// rows would cost more to bind than it saves.
void insert_work_table_rows(const std::vector<scheduling_candidate>& candidates) {
    db::transaction transaction;
    db::query insert(
        QStringLiteral("INSERT INTO employee_list (employee_id, minimum_hours_per_week, "
                       "max_to_min_hours_per_week_ratio, preferred_start_period, preferred_end_period, "
                       "pay_rate, skill_level, total_definite_days_off, total_allocated_hours, "
                       "unused_value, require_minimum_hours_between_shifts, "
                       "minimum_hours_between_shifts, hours_since_last_allocated_shift) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
        QStringLiteral("insert_employee_list"));
    QSqlQuery& raw = insert.raw();
    for (const scheduling_candidate& c : candidates) {
        raw.bindValue(0, c.employee_id);
        raw.bindValue(1, c.minimum_hours_per_week);
        raw.bindValue(2, static_cast<double>(c.max_to_min_hours_per_week_ratio));
        raw.bindValue(3, c.preferred_start_period);
        raw.bindValue(4, c.preferred_end_period);
        raw.bindValue(5, c.pay_rate);
        raw.bindValue(6, c.skill_level);
        raw.bindValue(7, c.total_definite_days_off);
        raw.bindValue(8, static_cast<double>(c.total_allocated_hours));
        raw.bindValue(9, db::flag_to_db(c.require_minimum_hours_between_shifts));
        raw.bindValue(10, static_cast<double>(c.minimum_hours_between_shifts));
        raw.bindValue(11, static_cast<double>(c.hours_since_last_allocated_shift));
        insert.exec();
    }
    transaction.commit();
}

} // namespace

std::vector<scheduling_candidate> build_employee_list(int day, int location_id, int job_description_id,
                                                      int first_period, int last_period, int include_booked) {
    const QDate week_start = g_roster_data.week_start_date;
    const QDate date = roster_day_date(day);
    const int weekday = convert_roster_day_nr_to_weekday(day);
    const int minutes = 60 / (g_periods_per_hour > 0 ? g_periods_per_hour : 4);
    // Periods count on past midnight, so the range's date-times do too.
    const QDateTime range_start = make_datetime(date).addSecs(qint64(first_period - 1) * minutes * 60);
    const QDateTime range_finish = make_datetime(date).addSecs(qint64(last_period) * minutes * 60);

    db::query q(candidate_sql(weekday, include_booked != 0), QStringLiteral("build_sql_candidate_employees"));
    q.bind(QStringLiteral(":periods_per_hour"), g_periods_per_hour)
        .bind(QStringLiteral(":week_first"), week_start)
        .bind(QStringLiteral(":week_last"), week_start.addDays(6))
        .bind(QStringLiteral(":date"), date)
        .bind(QStringLiteral(":range_start"), range_start)
        .bind(QStringLiteral(":job_description_id"), job_description_id)
        .bind(QStringLiteral(":period_count"), last_period - first_period + 1)
        .bind(QStringLiteral(":location_id"), location_id)
        .bind(QStringLiteral(":weekday"), weekday)
        .bind(QStringLiteral(":first_period"), first_period)
        .bind(QStringLiteral(":last_period"), last_period);
    q.bind(QStringLiteral(":range_finish"), range_finish);
    q.exec();

    QList<int> row_employees; // one entry per row, in the order returned
    QHash<int, candidate_facts> facts;
    const QString on_day = get_day_employee_id_list(day);
    QSet<int> day_employees;
    if (include_booked == 0 && on_day != QStringLiteral("9999"))
        for (const QString& id : on_day.split(u','))
            day_employees.insert(id.toInt());

    while (q.next()) {
        const int employee_id = q.integer(0);
        if (day_employees.contains(employee_id))
            continue;
        row_employees << employee_id;
        auto found = facts.find(employee_id);
        if (found == facts.end()) {
            candidate_facts f;
            scheduling_candidate& c = f.figures;
            roster_employee_record& e = f.index_element;
            c.employee_id = e.employee_Id = employee_id;
            e.description_id = q.integer(1);
            c.total_definite_days_off = e.total_definite_days_off = q.integer(2);
            c.class_id = q.integer(3);
            c.minimum_hours_per_week = e.min_hrs_week = q.value(4).toDouble();
            c.max_hrs_week = e.max_hrs_week = q.value(5).toDouble();
            c.max_hrs_day = q.value(6).toDouble();
            c.pay_rate = e.pay_rate = q.integer(7);
            e.preference_times = roster_list<preference_times_record>::with_element_zero();
            c.preferred_start_period = q.integer(8);
            c.preferred_end_period = q.integer(9);
            e.retain_bookings_on_auto_roster = (q.integer(10) != 0 ? -1 : 0);
            c.skill_level = e.skill_level = q.integer(11);
            c.max_to_min_hours_per_week_ratio = e.max_to_min_hours_ratio =
                c.minimum_hours_per_week > 0 ? as_single(c.max_hrs_week / c.minimum_hours_per_week) : 0.0f;
            c.total_allocated_hours = e.total_hours = as_single(q.value(21).toDouble());
            c.require_minimum_hours_between_shifts = e.require_minimum_hours_between_shifts =
                (q.integer(12) != 0 ? -1 : 0);
            if (c.require_minimum_hours_between_shifts != 0) {
                c.minimum_hours_between_shifts = e.minimum_hours_between_shifts =
                    as_single(q.value(13).toDouble());
                const QVariant before = q.value(24);
                const QVariant after = q.value(25);
                std::optional<double> rest;
                if (!before.isNull())
                    rest = before.toDouble() / 3600.0;
                if (!after.isNull()) {
                    const double hours_after = after.toDouble() / 3600.0;
                    rest = rest ? std::min(*rest, hours_after) : hours_after;
                }
                // -1 means "never booked": an overlap of exactly one hour must not read as that.
                double value = rest.value_or(-1.0);
                if (rest && value == -1.0)
                    value = -1.0 - 1.0 / 60.0;
                c.hours_since_last_allocated_shift = e.hours_since_last_shift = as_single(value);
            }
            c.week_planned_hours = q.value(22).toDouble() / 3600.0;
            c.day_planned_hours = q.value(23).toDouble() / 3600.0;
            for (int w = 1; w <= 7; ++w)
                f.definite_day_off[w] = (q.integer(13 + w) != 0);
            found = facts.insert(employee_id, f);
        }
        preference_times_record range;
        range.start_period = q.integer(8);
        range.end_period = q.integer(9);
        found->index_element.preference_times.append(range);
        found->index_element.preference_times_count += 1;
    }
    if (row_employees.isEmpty())
        return {};

    g_file_Index = roster_list<roster_employee_record>::with_element_zero();
    for (const int employee_id : row_employees)
        g_file_Index.append(facts.value(employee_id).index_element);
    g_file_Index_position = 1;
    jumble_employee_index();

    add_leave_days_of_week(facts, week_start);

    std::vector<scheduling_candidate> candidates;
    candidates.reserve(static_cast<std::size_t>(g_file_Index.upper_bound()));
    for (int i = 1; i <= g_file_Index.upper_bound(); ++i) {
        const candidate_facts& f = facts[g_file_Index[i].employee_Id];
        scheduling_candidate c = f.figures;
        c.preferred_start_period = g_file_Index[i].preference_times[1].start_period;
        c.preferred_end_period = g_file_Index[i].preference_times[1].end_period;
        candidates.push_back(c);
    }
    insert_work_table_rows(candidates);
    return candidates;
}

std::vector<scheduling_candidate> rank_candidates(std::vector<scheduling_candidate> candidates,
                                                  bool least_expensive_first) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [least_expensive_first](const scheduling_candidate& a, const scheduling_candidate& b) {
                         if (a.minimum_hours_per_week != b.minimum_hours_per_week)
                             return a.minimum_hours_per_week > b.minimum_hours_per_week;
                         if (a.max_to_min_hours_per_week_ratio != b.max_to_min_hours_per_week_ratio)
                             return a.max_to_min_hours_per_week_ratio > b.max_to_min_hours_per_week_ratio;
                         if (a.total_definite_days_off != b.total_definite_days_off)
                             return a.total_definite_days_off > b.total_definite_days_off;
                         if (a.total_allocated_hours != b.total_allocated_hours)
                             return a.total_allocated_hours < b.total_allocated_hours;
                         const int width_a = a.preferred_end_period - a.preferred_start_period;
                         const int width_b = b.preferred_end_period - b.preferred_start_period;
                         if (width_a != width_b)
                             return width_a < width_b;
                         if (least_expensive_first && a.pay_rate != b.pay_rate)
                             return a.pay_rate < b.pay_rate;
                         return a.skill_level > b.skill_level;
                     });
    return candidates;
}

} // namespace corvane
