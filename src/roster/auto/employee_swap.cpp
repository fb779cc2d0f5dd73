#include "roster/auto/employee_swap.h"

#include "app/day_numbers.h"
#include "data/ztable_employee.h"
#include "data/ztable_employee_list.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/auto/candidate_list.h"
#include "roster/auto/roster_hand_over.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <vector>

namespace corvane {

namespace {

struct saved_cells {
    int employee_id = 0;
    std::vector<roster_cell> cells;
};

saved_cells keep_position(int day, int position) {
    const roster_day_record& d = current_week().data.days[day];
    saved_cells saved{d.employees[position].employee_Id, {}};
    for (int p = 1; p <= roster_period_slots; ++p)
        saved.cells.push_back(d.cells(p, position));
    return saved;
}

void put_back_position(int day, int position, const saved_cells& saved) {
    roster_day_record& d = current_week().data.days[day];
    d.employees[position].employee_Id = saved.employee_id;
    for (int p = 1; p <= roster_period_slots; ++p)
        d.cells(p, position) = saved.cells[static_cast<std::size_t>(p - 1)];
}

// The booking view saves planned rows in the scheduled view and actual rows in the others.
bool view_saves_actual_rows() {
    return current_week().data.booking_view_mode != booking_view_scheduled;
}

// Whether the cells the employee's own saved bookings filled when a hand-over gave it the position
// are still as they were filled: then the file holds them under the employee as the position does.
bool holds_own_work_as_taken_in(int day, int position, int employee_id) {
    const roster_day_record& d = current_week().data.days[day];
    const auto found = d.taken_in_cells.constFind(employee_id);
    if (found == d.taken_in_cells.cend())
        return false;
    for (const taken_in_cell& cell : *found)
        if (!(d.cells(cell.period, position) == cell.taken))
            return false;
    return true;
}

// The cells of the position that differ from `before`, with what they were.
QList<taken_in_cell> cells_changed_since(int day, int position, const saved_cells& before) {
    const roster_day_record& d = current_week().data.days[day];
    QList<taken_in_cell> changed;
    for (int p = 1; p <= roster_period_slots; ++p) {
        const roster_cell& was = before.cells[static_cast<std::size_t>(p - 1)];
        if (!(d.cells(p, position) == was))
            changed << taken_in_cell{p, was, d.cells(p, position)};
    }
    return changed;
}

QString employee_name(int employee_id) {
    return get_employee_name_by_id(employee_id).value_or(QString());
}

} // namespace

QList<swap_candidate> find_swap_candidates(int first_employee_id, int day, const swap_filters& filters) {
    const int location_id = get_current_location_id();
    const int job_description_id = get_current_job_description_id();
    const int weekday = convert_roster_day_nr_to_weekday(day);
    const QDate date = roster_day_date(day);
    const int span_start =
        convert_roster_period_to_actual_period(get_first_start_period(first_employee_id, day));
    const int span_end = convert_roster_period_to_actual_period(get_last_end_period(first_employee_id, day));

    if (filters.underutilised) {
        delete_all_employee_list();
        build_employee_list(day, location_id, job_description_id, span_start, span_end,
                            filters.already_allocated ? -1 : 0);
    }

    // The weekday's column name is built from a number 1..7, never from input.
    QString sql = QStringLiteral("SELECT DISTINCT emp.Employee_Id, emp.Employee_Name FROM Employee AS emp, "
                                 "preference_times AS pref_tim"
                                 " WHERE emp.Employee_Id <> :first_employee_id"
                                 " AND emp.Department_Id IN (SELECT Department_Id FROM Department_Location "
                                 "WHERE Location_Id = :location_id)"
                                 " AND emp.Employee_Id = pref_tim.employee_id");
    if (filters.available_for_day)
        sql += QStringLiteral(" AND emp.Definite_Day_Off_%1 = 0"
                              " AND emp.Employee_Id NOT IN (SELECT Employee_Id FROM Leave"
                              " WHERE :date BETWEEN From_Date AND To_Date)")
                   .arg(weekday);
    if (filters.within_preference_times)
        sql += QStringLiteral(
            " AND pref_tim.day_nr = :weekday"
            " AND :span_start >= pref_tim.start_period AND :span_end <= pref_tim.end_period"
            " AND ((pref_tim.use_date = 0"
            "       AND NOT EXISTS (SELECT 1 FROM preference_times pt WHERE pt.employee_id = "
            "pref_tim.employee_id"
            "                       AND pt.day_nr = pref_tim.day_nr AND pt.use_date = 1 AND pt.\"date\" = "
            ":date))"
            "   OR (pref_tim.use_date = 1 AND pref_tim.use_defined_shift = 0 AND pref_tim.\"date\" = :date"
            "       AND NOT EXISTS (SELECT 1 FROM preference_times pt WHERE pt.employee_id = "
            "pref_tim.employee_id"
            "                       AND pt.day_nr = pref_tim.day_nr AND pt.use_date = 1 AND pt.\"date\" = "
            ":date"
            "                       AND pt.use_defined_shift = 1))"
            "   OR (pref_tim.use_date = 1 AND pref_tim.use_defined_shift = 1 AND pref_tim.\"date\" = "
            ":date))");
    if (filters.underutilised)
        sql += QStringLiteral(" AND emp.Employee_Id IN (SELECT employee_id FROM employee_list"
                              " WHERE total_allocated_hours < minimum_hours_per_week)");

    db::query q(sql, QStringLiteral("find_employees"));
    q.bind(QStringLiteral(":first_employee_id"), first_employee_id);
    q.bind(QStringLiteral(":location_id"), location_id);
    if (filters.available_for_day || filters.within_preference_times)
        q.bind(QStringLiteral(":date"), date);
    if (filters.within_preference_times) {
        q.bind(QStringLiteral(":weekday"), weekday);
        q.bind(QStringLiteral(":span_start"), span_start);
        q.bind(QStringLiteral(":span_end"), span_end);
    }
    q.exec();
    QList<swap_candidate> rows;
    while (q.next())
        rows << swap_candidate{q.integer(0), q.text(1)};

    QList<swap_candidate> taken;
    for (const swap_candidate& row : rows)
        if (is_employee_booked_at_location(row.employee_id, location_id, day) == filters.already_allocated)
            taken << row;
    return taken;
}

QString swap_partner_week_hours_text(int employee_id) {
    // Attendance rows record the same work as the planned ones: only planned rows count.
    QString sql = QStringLiteral("SELECT SUM(CAST(strftime('%s', finish_datetime) AS INTEGER) / 3600"
                                 " - CAST(strftime('%s', start_datetime) AS INTEGER) / 3600)");
    if (current_week().periods.include_breaks_in_total_hours != 0)
        sql += QStringLiteral(" + SUM(break_period_count / CAST(:periods_per_hour AS REAL))");
    sql += QStringLiteral(" FROM Roster_Booking WHERE Employee_Id = :employee_id AND Actual = 0"
                          " AND \"Date\" BETWEEN :first AND :last");
    db::query q(sql, QStringLiteral("swap_partner_week_hours_text"));
    q.bind(QStringLiteral(":employee_id"), employee_id);
    if (current_week().periods.include_breaks_in_total_hours != 0)
        q.bind(QStringLiteral(":periods_per_hour"), current_week().periods.per_hour);
    q.bind(QStringLiteral(":first"), current_week().data.week_start_date);
    q.bind(QStringLiteral(":last"), current_week().data.week_start_date.addDays(6));
    q.exec();
    const double hours = q.next() ? q.value(0).toDouble() : 0.0;
    return QString::number(hours) + QStringLiteral(" hrs already allocated to week.");
}

bool swap_employees_on_day(int first_employee_id, int partner_id, int day) {
    roster_day_record& d = current_week().data.days[day];
    const int q_position = find_employee_position(first_employee_id, day);
    if (q_position == 0 || partner_id == 0 || partner_id == first_employee_id)
        return false;

    const int p_position = find_employee_position(partner_id, day);
    if (p_position != 0) {
        d.employees[q_position].employee_Id = partner_id;
        d.employees[p_position].employee_Id = first_employee_id;
        mark_day_changed(day);
        return true;
    }

    const bool actual = view_saves_actual_rows();
    const saved_cells before = keep_position(day, q_position);
    // A first employee that an earlier hand-over of this unsaved day brought onto the day keeps
    // its own bookings that came into the place with it (at another location, say): the file
    // still holds them under it, and nothing else of its own, so it leaves the day without a
    // deletion and its bookings stay as they are.
    const bool gives_back_own_work = holds_own_work_as_taken_in(day, q_position, first_employee_id);
    if (gives_back_own_work)
        for (const taken_in_cell& cell : d.taken_in_cells.value(first_employee_id))
            d.cells(cell.period, q_position) = cell.before;
    const saved_cells handed = keep_position(day, q_position);
    d.employees[q_position].employee_Id = partner_id;
    // A partner handed off the day earlier has no rows left there once the day is saved: its rows
    // of the date are in the position it gave.
    const bool partner_handed_off = d.handed_off_employee_ids.contains(partner_id);
    if (!partner_handed_off && !take_in_saved_bookings(day, q_position, partner_id, actual)) {
        put_back_position(day, q_position, before);
        message_box(employee_name(partner_id) +
                    QStringLiteral(" already has bookings on this day that overlap the shift of ") +
                    employee_name(first_employee_id) +
                    QStringLiteral(".\r\n\r\nChoose another Employee, or move those bookings first."));
        return false;
    }
    if (!partner_handed_off)
        d.taken_in_cells.insert(partner_id, cells_changed_since(day, q_position, handed));
    d.taken_in_cells.remove(first_employee_id);
    // Otherwise the first employee's rows go with the day's next save, in the transaction that
    // writes the partner's shift and first compares them with what was read: until then the file
    // keeps the shift under the first employee, never under nobody.
    if (!gives_back_own_work && !d.handed_off_employee_ids.contains(first_employee_id))
        d.handed_off_employee_ids << first_employee_id;
    mark_day_changed(day);
    return true;
}

} // namespace corvane
