/*
 * Holds one process-wide set of scheduling facts while a scheduling_run_scope lives, and answers
 * the work-rule checks from it instead of the database. hold_static_facts reads the employees of
 * one job description with their availability ranges, leave and location departments.
 * hold_work_rules reads every class's rules once, and hold_bookings reads the bookings in a window
 * around a week. The change functions keep the held set current by dropping the bookings,
 * rereading one date or forcing the employee facts to be read again. Every query function returns
 * nullptr or an empty optional when no run holds facts or the held window is too short, and the
 * caller then asks the database.
 */
#include "roster/auto/scheduling_held_facts.h"

#include "app/preferences.h"
#include "platform/db/database.h"
#include "roster/auto/scheduling_limits.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

#include <algorithm>

namespace corvane {

namespace {

// The only held set; non-null from the first scope's construction until that scope is destroyed.
held_facts* g_held = nullptr;

qint64 epoch_seconds(const QVariant& stored) {
    return db::datetime_from_db(stored).toSecsSinceEpoch();
}

// Replaces the employee-side facts wholesale and records the job description they were read for,
// which held_facts_for_search compares against to decide whether to call this again.
void hold_static_facts(held_facts& h, int job_description_id) {
    h.employees.clear();
    h.ranges.clear();
    h.leave.clear();
    h.location_departments.clear();
    h.job_description_id = job_description_id;
    {
        db::query q(
            QStringLiteral(
                "SELECT emp.Employee_Id, emp.Description_Id, emp.Total_Definite_Days_Off, emp.Class_Id,"
                " cl.Min_Hrs_Week, cl.Max_Hrs_Week, cl.Max_Hrs_Day, cl.Min_Hrs_Day, emp.Pay_Rate,"
                " emp.Retain_Bookings_On_Auto_Roster, cl.require_minimum_hours_between_shifts,"
                " cl.minimum_hours_between_shifts, emp.Department_Id, e_j.Skill_Level,"
                " emp.Definite_Day_Off_1, emp.Definite_Day_Off_2, emp.Definite_Day_Off_3,"
                " emp.Definite_Day_Off_4, emp.Definite_Day_Off_5, emp.Definite_Day_Off_6,"
                " emp.Definite_Day_Off_7"
                " FROM Employee emp JOIN Class cl ON cl.Class_Id = emp.Class_Id"
                " JOIN Employee_Job_Description e_j ON e_j.Employee_Id = emp.Employee_Id"
                "  AND e_j.Job_Description_Id = :job_description_id"
                " ORDER BY emp.Employee_Id, e_j.rowid"),
            QStringLiteral("build_employee_list"));
        q.bind(QStringLiteral(":job_description_id"), job_description_id).exec();
        while (q.next()) {
            const int id = q.integer(0);
            // Rows come ordered by employee, one per Employee_Job_Description row, so an
            // employee's rows are adjacent: the first row creates the entry and every row, the
            // first included, adds its skill level (two rows for employee 5 give one entry with
            // two skill levels).
            if (h.employees.empty() || h.employees.back().id != id) {
                held_employee e;
                e.id = id;
                e.description_id = q.integer(1);
                e.total_definite_days_off = q.integer(2);
                e.class_id = q.integer(3);
                e.min_week = q.value(4).toDouble();
                e.max_week = q.value(5).toDouble();
                e.max_day = q.value(6).toDouble();
                e.has_min_day = !q.value(7).isNull();
                e.min_day = q.value(7).toDouble();
                e.pay_rate = q.integer(8);
                e.retain = q.integer(9) != 0;
                e.require_rest = q.integer(10) != 0;
                e.minimum_between = q.value(11).toDouble();
                e.has_department = !q.value(12).isNull();
                e.department_id = q.integer(12);
                // Indexes 1..7 take the Definite_Day_Off columns 14..20; index 0 stays false.
                for (int w = 1; w <= 7; ++w)
                    e.day_off[w] = q.integer(13 + w) != 0;
                h.employees.push_back(e);
            }
            h.employees.back().skill_levels << q.integer(13);
        }
    }
    {
        // Every employee's preference ranges, not only this job description's, grouped by employee
        // and kept in start/end order within each.
        db::query q(
            QStringLiteral(
                "SELECT employee_id, day_nr, start_period, end_period, use_date, use_defined_shift,"
                " \"date\" FROM preference_times ORDER BY employee_id, start_period, end_period, rowid"),
            QStringLiteral("build_employee_list"));
        q.exec();
        while (q.next())
            h.ranges[q.integer(0)] << held_range{q.integer(1),      q.integer(2),
                                                 q.integer(3),      q.integer(4) != 0,
                                                 q.integer(5) != 0, db::date_from_db(q.value(6))};
    }
    {
        // All leave periods of all employees, each as a from/to pair of dates, in no particular
        // order.
        db::query q(QStringLiteral("SELECT Employee_Id, From_Date, To_Date FROM Leave"),
                    QStringLiteral("build_employee_list"));
        q.exec();
        while (q.next())
            h.leave[q.integer(0)] << qMakePair(db::date_from_db(q.value(1)), db::date_from_db(q.value(2)));
    }
    {
        // Location to its set of departments; a repeated pair collapses in the QSet.
        db::query q(QStringLiteral("SELECT Location_Id, Department_Id FROM Department_Location"),
                    QStringLiteral("build_employee_list"));
        q.exec();
        while (q.next())
            h.location_departments[q.integer(0)].insert(q.integer(1));
    }
}

// Reads a row in booking_columns order: 1 date, 2 Actual, 3 break_period_count, 4 start, 5 finish
// (column 0, the employee, is the caller's key).
held_booking booking_of(const db::query& q) {
    return held_booking{db::date_from_db(q.value(1)), epoch_seconds(q.value(4)), epoch_seconds(q.value(5)),
                        q.integer(2) != 0, q.integer(3)};
}

const QString booking_columns =
    QStringLiteral("SELECT Employee_Id, \"Date\", Actual, break_period_count, start_datetime, finish_datetime"
                   " FROM Roster_Booking");

// Every employee's class and every class's work rules: what the work-rule checks join for each
// candidate.
void hold_work_rules(held_facts& h) {
    h.employee_class.clear();
    h.work_rules[0].clear();
    h.work_rules[1].clear();
    h.longest_rule_days = 0;
    {
        db::query q(QStringLiteral("SELECT Employee_Id, Class_Id FROM Employee"),
                    QStringLiteral("is_employee_within_work_rules"));
        q.exec();
        // An employee with a null Class_Id gets no entry, so rules_of returns no rules for them.
        while (q.next())
            if (!q.value(1).isNull())
                h.employee_class.insert(q.integer(0), q.integer(1));
    }
    {
        db::query q(QStringLiteral("SELECT Class_Id, Maximum_Days, For_Duration, Preference_Work_Rule"
                                   " FROM Work_Rules ORDER BY rowid"),
                    QStringLiteral("is_employee_within_work_rules"));
        q.exec();
        while (q.next()) {
            // The checks ask for Preference_Work_Rule 0 or 1; a rule stored otherwise is never asked for.
            const int kind = q.integer(3);
            // Rows with a null class or kind are skipped too, so rules_of only sees rules that
            // have both.
            if ((kind != 0 && kind != 1) || q.value(0).isNull() || q.value(3).isNull())
                continue;
            const held_work_rule rule{q.integer(1), q.integer(2)};
            h.work_rules[kind][q.integer(0)] << rule;
            // The longest For_Duration decides how far hold_bookings reaches around the week.
            h.longest_rule_days = std::max(h.longest_rule_days, rule.for_duration);
        }
    }
    h.work_rules_loaded = true;
}

// The bookings of the weeks around the run's week (at least one week on either side, and as far as
// the longest work rule reaches), with the nearest ones beyond them.
void hold_bookings(held_facts& h, const QDate& week_start) {
    // Work rules are needed first because their longest duration sets the window.
    if (!h.work_rules_loaded)
        hold_work_rules(h);
    // At least a week on either side: with the longest rule at 14 days and week_start D, low is
    // D-14 and high is D+6+14 = D+20; with no rule longer than 7, low is D-7 and high D+13.
    const int reach = std::max(7, h.longest_rule_days);
    const QDate low = week_start.addDays(-reach);
    const QDate high = week_start.addDays(6 + reach);
    h.bookings.clear();
    h.finish_before_window.clear();
    h.start_after_window.clear();
    {
        db::query q(booking_columns + QStringLiteral(" WHERE \"Date\" BETWEEN :low AND :high"),
                    QStringLiteral("build_employee_list"));
        q.bind(QStringLiteral(":low"), low).bind(QStringLiteral(":high"), high).exec();
        while (q.next())
            h.bookings[q.integer(0)] << booking_of(q);
    }
    {
        // For each employee, the latest finish among bookings dated before the window; employees
        // with none get no entry.
        db::query q(QStringLiteral("SELECT Employee_Id, MAX(finish_datetime) FROM Roster_Booking"
                                   " WHERE \"Date\" < :low GROUP BY Employee_Id"),
                    QStringLiteral("build_employee_list"));
        q.bind(QStringLiteral(":low"), low).exec();
        while (q.next())
            if (!q.value(1).isNull())
                h.finish_before_window.insert(q.integer(0), epoch_seconds(q.value(1)));
    }
    {
        db::query q(QStringLiteral("SELECT Employee_Id, MIN(start_datetime) FROM Roster_Booking"
                                   " WHERE \"Date\" > :high GROUP BY Employee_Id"),
                    QStringLiteral("build_employee_list"));
        q.bind(QStringLiteral(":high"), high).exec();
        while (q.next())
            if (!q.value(1).isNull())
                h.start_after_window.insert(q.integer(0), epoch_seconds(q.value(1)));
    }
    // Set only after all three reads, and holds_dates tests requested ranges against these
    // inclusive bounds.
    h.first_held = low;
    h.last_held = high;
    h.bookings_week = week_start;
    h.bookings_loaded = true;
}

// The held facts with the bookings of the editor's week; nullptr outside a run.
held_facts* held_bookings_of_week() {
    if (!g_held)
        return nullptr;
    const QDate week_start = current_week().data.week_start_date;
    // Rereads when the editor's week differs from the held week or a change notice dropped the
    // bookings.
    if (!g_held->bookings_loaded || g_held->bookings_week != week_start)
        hold_bookings(*g_held, week_start);
    return g_held;
}

bool holds_dates(const held_facts& h, const QDate& first, const QDate& last) {
    return h.first_held <= first && last <= h.last_held;
}

// The distinct dates of the employee's held bookings within first..last: of every kind, or planned
// only.
QList<QDate> held_booked_dates(const held_facts& h, int employee_id, const QDate& first, const QDate& last,
                               bool planned_only) {
    QList<QDate> dates;
    // value() yields an empty list for an employee with no bookings; contains() keeps each date
    // once even when several bookings share it.
    for (const held_booking& b : h.bookings.value(employee_id))
        if (first <= b.date && b.date <= last && !(planned_only && b.actual) && !dates.contains(b.date))
            dates << b.date;
    return dates;
}

const QList<held_work_rule>& rules_of(const held_facts& h, int employee_id, bool preferred) {
    // A static empty list lets the function return a reference for an employee without a class or
    // a class without rules of this kind.
    static const QList<held_work_rule> none;
    const auto found = h.employee_class.constFind(employee_id);
    if (found == h.employee_class.cend())
        return none;
    const auto rules = h.work_rules[preferred ? 1 : 0].constFind(*found);
    return rules == h.work_rules[preferred ? 1 : 0].cend() ? none : *rules;
}

} // namespace

// Only the outermost scope allocates and owns the set; a nested scope sees g_held already set and
// shares it.
scheduling_run_scope::scheduling_run_scope() : owner_(g_held == nullptr) {
    if (owner_)
        g_held = new held_facts();
}

scheduling_run_scope::~scheduling_run_scope() {
    if (owner_) {
        delete g_held;
        g_held = nullptr;
    }
}

void scheduling_facts_changed() {
    if (g_held)
        g_held->bookings_loaded = false;
}

// Keeps the held window current after a day is saved without rereading the whole window.
void scheduling_bookings_changed_on(const QDate& date) {
    if (!g_held || !g_held->bookings_loaded)
        return;
    held_facts& h = *g_held;
    // A date outside the window cannot be patched in, so all bookings are dropped and the next
    // question rereads them.
    if (!holds_dates(h, date, date)) {
        h.bookings_loaded = false;
        return;
    }
    // Removes that date's bookings from every employee before the reread, so a booking deleted by
    // the save disappears; finish_before_window and start_after_window cover dates outside the
    // window and stay valid.
    for (QList<held_booking>& bookings : h.bookings)
        bookings.removeIf([&](const held_booking& b) { return b.date == date; });
    db::query q(booking_columns + QStringLiteral(" WHERE \"Date\" >= :date AND \"Date\" < :next"),
                QStringLiteral("build_employee_list"));
    // Binds date..date+1 as a half-open range, which selects the bookings of exactly that date.
    q.bind(QStringLiteral(":date"), date).bind(QStringLiteral(":next"), date.addDays(1)).exec();
    while (q.next())
        h.bookings[q.integer(0)] << booking_of(q);
}

void scheduling_days_off_changed() {
    // -1 no longer matches the job description of the next held_facts_for_search call, so that
    // call rereads the employee facts.
    if (g_held)
        g_held->job_description_id = -1;
}

held_facts* held_facts_for_search(int job_description_id, const QDate& week_start) {
    if (!g_held)
        return nullptr;
    held_facts& h = *g_held;
    // Employee facts are reread when the job description changes, bookings when the week changes
    // or were dropped; work rules load once through hold_bookings.
    if (h.job_description_id != job_description_id)
        hold_static_facts(h, job_description_id);
    if (!h.bookings_loaded || h.bookings_week != week_start)
        hold_bookings(h, week_start);
    return g_held;
}

std::optional<bool> held_within_work_rules(int employee_id, const QDate& date, bool preferred) {
    held_facts* h = held_bookings_of_week();
    if (!h)
        return std::nullopt;
    const QList<held_work_rule>& rules = rules_of(*h, employee_id, preferred);
    // An employee with no rules of this kind is within them.
    if (rules.isEmpty())
        return true;
    if (!h->use_current_week)
        h->use_current_week = get_user_preference(QStringLiteral("use_current_week_for_work_rules")) != 0;
    // Each rule counts the days worked, at any site and of any kind, over its days up to the date
    // (or over the editor's week).
    struct window {
        QDate first;
        int n;
        int maximum_days;
    };
    QList<window> windows;
    for (const held_work_rule& r : rules) {
        // n is the window's last offset from first: with for_duration 5 and date a Friday, first
        // is the Monday and the window Monday..Friday; with the editor's week it is its seven
        // days; for_duration 0 gives n = -1 and an empty window.
        const int n = *h->use_current_week ? 6 : r.for_duration - 1;
        const QDate first = *h->use_current_week ? h->bookings_week : date.addDays(-n);
        // Every window is checked against the held dates before any is counted, so one window
        // outside them makes the whole answer empty and the caller asks the database.
        if (n >= 0 && !holds_dates(*h, first, first.addDays(n)))
            return std::nullopt;
        windows << window{first, n, r.maximum_days};
    }
    bool within = true;
    for (const window& w : windows) {
        const qsizetype worked =
            w.n < 0 ? 0 : held_booked_dates(*h, employee_id, w.first, w.first.addDays(w.n), false).size();
        // Bookings of any kind count, and a window already holding maximum_days dates leaves no
        // room for another: maximum_days 5 and 5 booked dates give false.
        if (worked >= w.maximum_days)
            within = false;
    }
    return within;
}

std::optional<bool> held_date_within_class_work_rules(int employee_id, const QDate& date, bool preferred) {
    held_facts* h = held_bookings_of_week();
    if (!h)
        return std::nullopt;
    const QList<held_work_rule>& rules = rules_of(*h, employee_id, preferred);
    // Each rule's span is date-(for_duration-1)..date+(for_duration-1), so every window containing
    // the date is held before any is tested.
    for (const held_work_rule& r : rules)
        if (r.for_duration >= 1 &&
            !holds_dates(*h, date.addDays(1 - r.for_duration), date.addDays(r.for_duration - 1)))
            return std::nullopt;
    for (const held_work_rule& r : rules) {
        if (r.for_duration < 1)
            continue;
        QList<QDate> worked = held_booked_dates(*h, employee_id, date.addDays(1 - r.for_duration),
                                                date.addDays(r.for_duration - 1), true);
        // Only planned dates count, and the date itself is removed so the test asks whether adding
        // it would fill a window.
        worked.removeAll(date);
        if (is_any_window_full(worked, date, r.for_duration, r.maximum_days))
            return false;
    }
    return true;
}

} // namespace corvane
