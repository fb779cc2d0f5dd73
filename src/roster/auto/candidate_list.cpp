/*
 * Builds the list of employees who can fill a span of periods on one roster day for a location and
 * job description, and writes them to the employee_list work table. Rows come from an SQL query
 * or, when held facts exist for the job description and week, from the same rules applied in
 * memory; each row is one employee, one availability range and one skill level.
 * build_employee_list merges the rows per employee, shuffles them, adds the week's leave days to
 * the days off, writes the work table and returns the candidates. rank_candidates then orders such
 * a list.
 */
#include "roster/auto/candidate_list.h"

#include "app/day_numbers.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/db/positional_statement.h"
#include "platform/run_time_error.h"
#include "roster/auto/scheduling_held_facts.h"
#include "roster/model/roster_data.h"
#include "roster/model/ztable_employee_index.h"
#include "roster/model/roster_week.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// A booked minute count as hours the way the work table stores a single.
float as_single(double value) {
    return static_cast<float>(value);
}

// Used both to name the day-off column spliced into the query and, from build_employee_list, as
// the check that refuses a weekday outside 1 to 7 before anything is read.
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
    // The weekday's day-off column is put in as text because a column name cannot be bound.
    // total_hours counts the whole-hour marks each booking crosses plus its breaks in hours: 09:30
    // to 11:15 with 2 break periods at 4 per hour counts 2 + 0.5 = 2.5, while week_seconds and
    // day_seconds measure exact time. The two rest gaps look at every booking, actual or not, and
    // are null when there is none on that side.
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
    // Without include_booked, anyone with a booking that overlaps the range at all is dropped; a
    // booking that ends exactly at the range start touches it but does not overlap.
    if (!include_booked)
        sql += QStringLiteral(
            "   AND NOT EXISTS (SELECT 1 FROM Roster_Booking rb2 WHERE rb2.Employee_Id = emp.Employee_Id"
            "                    AND rb2.start_datetime < :range_finish"
            "                    AND rb2.finish_datetime > :range_start)");
    // Rows of one employee come together and by range start, so an employee's first row holds its
    // earliest-starting range.
    sql +=
        QStringLiteral(" ORDER BY emp.Employee_Id, preferred_time.start_period, preferred_time.end_period");
    return sql;
}

// One row of the candidate query: an employee with one availability range that holds the range.
struct candidate_row {
    int employee_id = 0;
    int description_id = 0;
    int total_definite_days_off = 0;
    int class_id = 0;
    double min_week = 0;
    double max_week = 0;
    double max_day = 0;
    int pay_rate = 0;
    int range_start = 0;
    int range_end = 0;
    bool retain = false;
    int skill_level = 0;
    bool require_rest = false;
    double minimum_between = 0;
    // Indexed by weekday 1 to 7; element 0 stays false and unused.
    bool day_off[8] = {};
    double total_hours = 0;
    double week_seconds = 0;
    double day_seconds = 0;
    // Gap from the latest finish before the range to the range start; empty with no earlier
    // booking, and negative when that booking runs into the range.
    std::optional<double> seconds_since_before;
    // Gap from the range finish to the earliest booking starting at or after the range start;
    // empty when there is none, and negative for a booking that starts inside the range.
    std::optional<double> seconds_until_after;
};

// Per employee: figures go to the work table and the returned list, index_element goes into the
// shuffled index, and definite_day_off feeds the leave-day count.
struct candidate_facts {
    scheduling_candidate figures;
    roster_employee_record index_element;
    bool definite_day_off[8] = {};
};

struct search {
    QDate week_start;
    QDate date;
    int weekday = 0;
    int location_id = 0;
    int job_description_id = 0;
    int first_period = 0;
    int last_period = 0;
    bool include_booked = false;
    // Date-times of the first period's start and the last period's end on the date; they pass
    // midnight when the periods do.
    QDateTime range_start;
    QDateTime range_finish;
};

// The candidate query answered from the held facts, row for row.
QList<candidate_row> held_candidate_rows(held_facts& h, const search& s) {
    // Range bounds in epoch seconds, compared directly with the held bookings' start and finish.
    const qint64 start = s.range_start.toSecsSinceEpoch();
    const qint64 finish = s.range_finish.toSecsSinceEpoch();
    // Inclusive count: periods 37 to 40 make 4.
    const int period_count = s.last_period - s.first_period + 1;
    const QSet<int> departments = h.location_departments.value(s.location_id);
    const QDate week_last = s.week_start.addDays(6);

    QList<candidate_row> rows;
    for (const held_employee& e : h.employees) {
        if (e.day_off[s.weekday])
            continue;
        // Without a daily minimum the employee is skipped, as a NULL minimum fails the query's
        // comparison. With 4 periods per hour, a 3-hour minimum needs a range of at least 12
        // periods.
        if (!e.has_min_day || !(period_count >= e.min_day * current_week().periods.per_hour))
            continue;
        if (!e.has_department || !departments.contains(e.department_id))
            continue;
        const auto on_leave = [&] {
            for (const auto& span : h.leave.value(e.id))
                if (span.first <= s.date && s.date <= span.second)
                    return true;
            return false;
        };
        if (on_leave())
            continue;
        // The non-const operator[] adds an empty list for an employee without bookings, so the
        // loops below simply see none.
        const QList<held_booking>& bookings = h.bookings[e.id];
        if (!s.include_booked) {
            bool overlaps = false;
            // Every booking counts here, actual or planned, as in the query's NOT EXISTS.
            for (const held_booking& b : bookings)
                if (b.start < finish && b.finish > start)
                    overlaps = true;
            if (overlaps)
                continue;
        }
        // The ranges that apply on the date: dated defined-shift ones hide the dated ones, any dated
        // one hides the weekly ones.
        const QList<held_range>& all = h.ranges[e.id];
        // dated_any looks at every dated range on the date, whether or not it holds the periods,
        // just as the query's NOT EXISTS ignores periods.
        bool dated_any = false;
        bool dated_defined = false;
        for (const held_range& r : all)
            if (r.dated && r.day_nr == s.weekday && r.date == s.date) {
                dated_any = true;
                dated_defined = dated_defined || r.defined_shift;
            }
        QList<const held_range*> matching;
        for (const held_range& r : all) {
            if (r.day_nr != s.weekday || !(s.first_period >= r.start && s.last_period <= r.end))
                continue;
            // Example: with a weekly 1-40 range and a plain dated 5-20 range on the date, the
            // weekly one is hidden and the dated one applies if it holds the periods. If a dated
            // defined-shift range is added as well, only that one applies.
            const bool applies =
                r.dated ? (r.date == s.date && (r.defined_shift || !dated_defined)) : !dated_any;
            if (applies)
                matching << &r;
        }
        if (matching.isEmpty())
            continue;

        candidate_row base;
        base.employee_id = e.id;
        base.description_id = e.description_id;
        base.total_definite_days_off = e.total_definite_days_off;
        base.class_id = e.class_id;
        base.min_week = e.min_week;
        base.max_week = e.max_week;
        base.max_day = e.max_day;
        base.pay_rate = e.pay_rate;
        base.retain = e.retain;
        base.require_rest = e.require_rest;
        base.minimum_between = e.minimum_between;
        for (int w = 1; w <= 7; ++w)
            base.day_off[w] = e.day_off[w];
        // Like the query's integer division: a booking from 34200 to 40500 seconds counts 11 - 9 =
        // 2, not 1.75.
        qint64 hour_boundaries = 0;
        double break_hours = 0;
        std::optional<qint64> latest_finish;
        std::optional<qint64> earliest_start;
        // Seeded from the held facts' stored values; the bookings below can only raise
        // latest_finish and lower earliest_start.
        if (h.finish_before_window.contains(e.id))
            latest_finish = h.finish_before_window.value(e.id);
        if (h.start_after_window.contains(e.id))
            earliest_start = h.start_after_window.value(e.id);
        for (const held_booking& b : bookings) {
            // Only planned bookings dated inside the week feed the hour totals; the rest gaps
            // below look at every booking.
            if (!b.actual && b.date >= s.week_start && b.date <= week_last) {
                hour_boundaries += b.finish / 3600 - b.start / 3600;
                break_hours += b.breaks / double(current_week().periods.per_hour);
                base.week_seconds += double(b.finish - b.start);
                if (b.date == s.date)
                    base.day_seconds += double(b.finish - b.start);
            }
            // A booking starting before the range counts toward the gap before and any other
            // toward the gap after, matching the query's split at the range start.
            if (b.start < start)
                latest_finish = latest_finish ? std::max(*latest_finish, b.finish) : b.finish;
            else
                earliest_start = earliest_start ? std::min(*earliest_start, b.start) : b.start;
        }
        base.total_hours = double(hour_boundaries) + break_hours;
        if (latest_finish)
            base.seconds_since_before = double(start - *latest_finish);
        if (earliest_start)
            base.seconds_until_after = double(*earliest_start - finish);
        // One row per applying range and skill level, the same cross product the query's joins
        // give; an employee with no skill level gives no row.
        for (const held_range* r : matching)
            for (const int skill : e.skill_levels) {
                candidate_row row = base;
                row.range_start = r->start;
                row.range_end = r->end;
                row.skill_level = skill;
                rows << row;
            }
    }
    return rows;
}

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
    // A set per employee, so a day covered by two overlapping leave spans counts once.
    QHash<int, QSet<int>> leave_days;
    while (q.next()) {
        // Leave of employees who are not candidates is skipped.
        const auto found = facts.find(q.integer(0));
        if (found == facts.end())
            continue;
        // Offsets are clamped to the week: a span from offset -3 to 2 gives days 0, 1 and 2.
        for (int offset = std::max(0, q.integer(1)); offset <= std::min(6, q.integer(2)); ++offset)
            if (!found->definite_day_off[week_start.addDays(offset).dayOfWeek()])
                leave_days[q.integer(0)].insert(offset);
    }
    // Only the figures grow; the index elements keep the count from the row.
    for (auto it = leave_days.cbegin(); it != leave_days.cend(); ++it)
        facts[it.key()].figures.total_definite_days_off += int(it->size());
}

// The same from the held leave spans.
void add_held_leave_days_of_week(const held_facts& h, QHash<int, candidate_facts>& facts,
                                 const QDate& week_start) {
    for (auto it = facts.begin(); it != facts.end(); ++it) {
        int days = 0;
        // Each day of the week is counted at most once, however many spans cover it, because of
        // the break.
        for (int offset = 0; offset < 7; ++offset) {
            const QDate date = week_start.addDays(offset);
            if (it->definite_day_off[date.dayOfWeek()])
                continue;
            for (const auto& span : h.leave.value(it.key()))
                if (span.first <= date && date <= span.second) {
                    ++days;
                    break;
                }
        }
        // Covers every employee in facts; those without leave add 0.
        it->figures.total_definite_days_off += days;
    }
}

// Rows of the work table written by one statement: 12 values each stay inside SQLite's smallest
// limit on bound values (999).
constexpr std::size_t work_table_rows_per_statement = 83;

// The statement for `rows` rows, built once for each number of rows.
const QString& work_table_insert_sql(std::size_t rows) {
    // Cached per row count for the life of the program, so a full chunk and each distinct
    // remainder are built only once.
    static QHash<std::size_t, QString> texts;
    auto found = texts.find(rows);
    if (found == texts.end()) {
        QString sql =
            QStringLiteral("INSERT INTO employee_list (employee_id, minimum_hours_per_week, "
                           "max_to_min_hours_per_week_ratio, preferred_start_period, preferred_end_period, "
                           "pay_rate, skill_level, total_definite_days_off, total_allocated_hours, "
                           "unused_value, require_minimum_hours_between_shifts, "
                           "minimum_hours_between_shifts, hours_since_last_allocated_shift) VALUES ");
        // unused_value is written as a literal 0, so each row has 13 columns but only 12
        // parameters.
        for (std::size_t r = 0; r < rows; ++r)
            sql += r > 0 ? QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)")
                         : QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)");
        found = texts.insert(rows, sql);
    }
    return *found;
}

void insert_work_table_statement(const std::vector<scheduling_candidate>& candidates, std::size_t first,
                                 std::size_t rows) {
    // Bound by position straight into SQLite: through the driver, by name, binding cost more than
    // the statement.
    db::positional_statement insert(work_table_insert_sql(rows), QStringLiteral("insert_employee_list"));
    // SQLite numbers positional parameters from 1, so the counter is pre-incremented. The binds
    // follow the column order of the statement text, 12 per row.
    int position = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        const scheduling_candidate& c = candidates[first + r];
        insert.bind(++position, c.employee_id);
        insert.bind(++position, c.minimum_hours_per_week);
        insert.bind(++position, static_cast<double>(c.max_to_min_hours_per_week_ratio));
        insert.bind(++position, c.preferred_start_period);
        insert.bind(++position, c.preferred_end_period);
        insert.bind(++position, c.pay_rate);
        insert.bind(++position, c.skill_level);
        insert.bind(++position, c.total_definite_days_off);
        insert.bind(++position, static_cast<double>(c.total_allocated_hours));
        // The flag is written in the database's flag form.
        insert.bind(++position, db::flag_to_db(c.require_minimum_hours_between_shifts));
        insert.bind(++position, static_cast<double>(c.minimum_hours_between_shifts));
        insert.bind(++position, static_cast<double>(c.hours_since_last_allocated_shift));
    }
    insert.exec();
}

// The candidates in as few multi-row statements as the limit on bound values allows rather than one
// statement each: the table is written for every search, and the statement runs dominated a run.
// One statement needs no transaction of its own (it would take the shared write lock).
void insert_work_table_rows(const std::vector<scheduling_candidate>& candidates) {
    // build_employee_list calls this only with at least one candidate. Up to 83 rows go in one
    // statement outside any transaction; 200 rows become statements of 83, 83 and 34 inside one
    // transaction.
    if (candidates.size() <= work_table_rows_per_statement) {
        insert_work_table_statement(candidates, 0, candidates.size());
        return;
    }
    db::transaction transaction;
    for (std::size_t first = 0; first < candidates.size(); first += work_table_rows_per_statement)
        insert_work_table_statement(candidates, first,
                                    std::min(work_table_rows_per_statement, candidates.size() - first));
    transaction.commit();
}

} // namespace

namespace {

QList<candidate_row> queried_candidate_rows(const search& s) {
    db::query q(candidate_sql(s.weekday, s.include_booked), QStringLiteral("build_sql_candidate_employees"));
    // Every named parameter of candidate_sql is bound here; the weekday's column is already in the
    // text.
    q.bind(QStringLiteral(":periods_per_hour"), current_week().periods.per_hour)
        .bind(QStringLiteral(":week_first"), s.week_start)
        .bind(QStringLiteral(":week_last"), s.week_start.addDays(6))
        .bind(QStringLiteral(":date"), s.date)
        .bind(QStringLiteral(":range_start"), s.range_start)
        .bind(QStringLiteral(":range_finish"), s.range_finish)
        .bind(QStringLiteral(":job_description_id"), s.job_description_id)
        .bind(QStringLiteral(":period_count"), s.last_period - s.first_period + 1)
        .bind(QStringLiteral(":location_id"), s.location_id)
        .bind(QStringLiteral(":weekday"), s.weekday)
        .bind(QStringLiteral(":first_period"), s.first_period)
        .bind(QStringLiteral(":last_period"), s.last_period);
    q.exec();
    QList<candidate_row> rows;
    // Columns are read by their position in the SELECT: 0 to 13 hold the employee, class and
    // range, 14 to 20 the seven day-off flags, and 21 to 25 the booked time.
    while (q.next()) {
        candidate_row r;
        r.employee_id = q.integer(0);
        r.description_id = q.integer(1);
        r.total_definite_days_off = q.integer(2);
        r.class_id = q.integer(3);
        r.min_week = q.value(4).toDouble();
        r.max_week = q.value(5).toDouble();
        r.max_day = q.value(6).toDouble();
        r.pay_rate = q.integer(7);
        r.range_start = q.integer(8);
        r.range_end = q.integer(9);
        r.retain = q.integer(10) != 0;
        r.skill_level = q.integer(11);
        r.require_rest = q.integer(12) != 0;
        r.minimum_between = q.value(13).toDouble();
        for (int w = 1; w <= 7; ++w)
            r.day_off[w] = q.integer(13 + w) != 0;
        // A null sum, when there are no bookings, reads as 0.
        r.total_hours = q.value(21).toDouble();
        r.week_seconds = q.value(22).toDouble();
        r.day_seconds = q.value(23).toDouble();
        // Kept empty on null, so no booking on that side stays distinct from a gap of zero.
        if (!q.value(24).isNull())
            r.seconds_since_before = q.value(24).toDouble();
        if (!q.value(25).isNull())
            r.seconds_until_after = q.value(25).toDouble();
        rows << r;
    }
    return rows;
}

// Builds both views of one employee from its first row; later rows of the same employee add only
// their ranges. True flags are stored as -1 and false as 0.
candidate_facts facts_of(const candidate_row& r) {
    candidate_facts f;
    scheduling_candidate& c = f.figures;
    roster_employee_record& e = f.index_element;
    c.employee_id = e.employee_Id = r.employee_id;
    e.description_id = r.description_id;
    c.total_definite_days_off = e.total_definite_days_off = r.total_definite_days_off;
    c.class_id = r.class_id;
    c.minimum_hours_per_week = e.min_hrs_week = r.min_week;
    c.max_hrs_week = e.max_hrs_week = r.max_week;
    c.max_hrs_day = r.max_day;
    c.pay_rate = e.pay_rate = r.pay_rate;
    // The ranges start with element zero, so appended ranges are read from position 1.
    e.preference_times = roster_list<preference_times_record>::with_element_zero();
    c.preferred_start_period = r.range_start;
    c.preferred_end_period = r.range_end;
    e.retain_bookings_on_auto_roster = r.retain ? -1 : 0;
    c.skill_level = e.skill_level = r.skill_level;
    // Example: 40 maximum and 20 minimum hours give 2; a zero minimum gives 0 rather than a
    // division.
    c.max_to_min_hours_per_week_ratio = e.max_to_min_hours_ratio =
        c.minimum_hours_per_week > 0 ? as_single(c.max_hrs_week / c.minimum_hours_per_week) : 0.0f;
    c.total_allocated_hours = e.total_hours = as_single(r.total_hours);
    c.require_minimum_hours_between_shifts = e.require_minimum_hours_between_shifts = r.require_rest ? -1 : 0;
    // The rest fields are filled only for classes that require rest; otherwise they keep their
    // defaults.
    if (r.require_rest) {
        c.minimum_hours_between_shifts = e.minimum_hours_between_shifts = as_single(r.minimum_between);
        std::optional<double> rest;
        if (r.seconds_since_before)
            rest = *r.seconds_since_before / 3600.0;
        // The smaller gap wins: 8 hours before and 12 after give 8.
        if (r.seconds_until_after) {
            const double hours_after = *r.seconds_until_after / 3600.0;
            rest = rest ? std::min(*rest, hours_after) : hours_after;
        }
        // -1 means "never booked": an overlap of exactly one hour must not read as that.
        double value = rest.value_or(-1.0);
        // A booking that overlaps the range by exactly an hour gives a gap of -1, which becomes
        // about -1.0167, one minute less.
        if (rest && value == -1.0)
            value = -1.0 - 1.0 / 60.0;
        c.hours_since_last_allocated_shift = e.hours_since_last_shift = as_single(value);
    }
    // Exact planned hours, unlike total_allocated_hours, which counts hour marks.
    c.week_planned_hours = r.week_seconds / 3600.0;
    c.day_planned_hours = r.day_seconds / 3600.0;
    for (int w = 1; w <= 7; ++w)
        f.definite_day_off[w] = r.day_off[w];
    return f;
}

} // namespace

// day is a roster day number, turned into the date and weekday. A nonzero include_booked keeps
// employees already booked in the range or listed on the day.
std::vector<scheduling_candidate> build_employee_list(int day, int location_id, int job_description_id,
                                                      int first_period, int last_period, int include_booked) {
    search s;
    s.week_start = current_week().data.week_start_date;
    s.date = roster_day_date(day);
    s.weekday = convert_roster_day_nr_to_weekday(day);
    s.location_id = location_id;
    s.job_description_id = job_description_id;
    s.first_period = first_period;
    s.last_period = last_period;
    s.include_booked = include_booked != 0;
    definite_day_off_column(s.weekday); // a weekday outside 1 to 7 is refused
    // Minutes per period, falling back to 15 when periods per hour is not positive; 4 per hour
    // also gives 15 minutes.
    const int minutes = 60 / (current_week().periods.per_hour > 0 ? current_week().periods.per_hour : 4);
    // Periods count on past midnight, so the range's date-times do too.
    s.range_start = make_datetime(s.date).addSecs(qint64(first_period - 1) * minutes * 60);
    // Periods 37 to 40 at 15 minutes give 09:00 to 10:00: the start is taken before the first
    // period and the finish after the last.
    s.range_finish = make_datetime(s.date).addSecs(qint64(last_period) * minutes * 60);

    // Held facts, when kept for this job description and week, answer the same rules without a
    // query.
    held_facts* held = held_facts_for_search(s.job_description_id, s.week_start);
    const QList<candidate_row> rows = held ? held_candidate_rows(*held, s) : queried_candidate_rows(s);

    QList<int> row_employees; // one entry per row, in the order returned
    QHash<int, candidate_facts> facts;
    // Employees listed for the day are skipped unless booked ones are asked for; a list that is
    // exactly 9999 excludes nobody.
    const QString on_day = get_day_employee_id_list(day);
    QSet<int> day_employees;
    if (include_booked == 0 && on_day != QStringLiteral("9999"))
        for (const QString& id : on_day.split(u','))
            day_employees.insert(id.toInt());

    for (const candidate_row& r : rows) {
        if (day_employees.contains(r.employee_id))
            continue;
        // An employee with several rows is entered once per row, so it can occur in the index more
        // than once.
        row_employees << r.employee_id;
        auto found = facts.find(r.employee_id);
        // Only the first row builds the facts; later rows just append their ranges.
        if (found == facts.end())
            found = facts.insert(r.employee_id, facts_of(r));
        preference_times_record range;
        range.start_period = r.range_start;
        range.end_period = r.range_end;
        found->index_element.preference_times.append(range);
        found->index_element.preference_times_count += 1;
    }
    if (row_employees.isEmpty())
        return {};

    // The candidate index of this building, in its shuffled order.
    roster_list<roster_employee_record> index = roster_list<roster_employee_record>::with_element_zero();
    for (const int employee_id : row_employees)
        index.append(facts.value(employee_id).index_element);
    // The shuffle sets the order among candidates that rank equal, since rank_candidates sorts
    // stably.
    jumble_employee_index(index);

    // Added after the index is copied, so only the figures, not the index entries, include leave
    // days.
    if (held)
        add_held_leave_days_of_week(*held, facts, s.week_start);
    else
        add_leave_days_of_week(facts, s.week_start);

    std::vector<scheduling_candidate> candidates;
    // The index is 1-based with element zero, so upper_bound is the entry count.
    candidates.reserve(static_cast<std::size_t>(index.upper_bound()));
    for (int i = 1; i <= index.upper_bound(); ++i) {
        const candidate_facts& f = facts[index[i].employee_Id];
        scheduling_candidate c = f.figures;
        // Each entry takes its employee's first range, so repeated entries of one employee all
        // carry that same range.
        c.preferred_start_period = index[i].preference_times[1].start_period;
        c.preferred_end_period = index[i].preference_times[1].end_period;
        candidates.push_back(c);
    }
    // The work table gets the candidates in shuffled order before they are returned.
    insert_work_table_rows(candidates);
    return candidates;
}

// Stable sort, highest priority first: higher weekly minimum, higher max-to-min ratio, more days
// off, fewer allocated hours, narrower preferred range, lower pay when least_expensive_first, then
// higher skill. Full ties keep the incoming order. Example: with all else equal, 2 allocated hours
// comes before 5.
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
                         // Width is end minus start, so a 10-20 range (10) ranks before a 10-30
                         // range (20).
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
