/*
 * Builds the employee picker's lists from SQL that is assembled from shared fragments and bound to
 * the week, day and location shown in the editor. shared_conditions and planned_week_hours_select
 * are spliced into several queries, so every query using them must bind their placeholders
 * (:location_id, :day_date, and through bind_week the week ones). Rows that pass the SQL are
 * filtered again against the in-memory roster day. Placing an employee puts them on the day in
 * memory, and redraw_editor_after_placement then brings the editor up to date.
 */
#include "roster/dialogs/employee_picker_lists.h"

#include "app/day_numbers.h"
#include "data/employee_record.h"
#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/ztable_leave_day.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

const QString source_name = QStringLiteral("roster_select_employees_frm");

// The definite-day-off column of the shown day's weekday (1 Monday .. 7 Sunday).
QString day_off_column() {
    // qBound keeps the weekday within 1..7, so the column name always refers to one of the seven
    // Definite_Day_Off columns.
    const int weekday = qBound(1, convert_roster_day_nr_to_weekday(current_week().current_day()), 7);
    return QStringLiteral("Emp.Definite_Day_Off_%1").arg(weekday);
}

QDate shown_date() {
    // Roster day 1 is the week's start date, so day 3 is two days after it.
    return current_week().data.week_start_date.addDays(current_week().current_day() - 1);
}

// Conditions both lists share: a department at the location, no definite day off on the weekday,
// no leave on the date.
QString shared_conditions() {
    // Callers must bind :location_id and :day_date.
    return QStringLiteral(
               "Emp.Department_Id IN (SELECT Department_Id FROM Department_Location WHERE Location_Id = "
               ":location_id) AND ") +
           day_off_column() +
           QStringLiteral(" = 0 AND Emp.Employee_Id NOT IN (SELECT Employee_Id FROM Leave WHERE :day_date "
                          "BETWEEN From_Date AND To_Date)");
}

// Hour boundaries between a booking's start and finish (09:30 to 13:00 counts 4, 09:00 to 12:45
// counts 3), the way its hours have always been counted here.
QString hour_boundaries(const QString& alias) {
    return QStringLiteral(
               "(CAST(strftime('%s', substr(%1.finish_datetime, 1, 13) || ':00:00') AS INTEGER) - "
               "CAST(strftime('%s', substr(%1.start_datetime, 1, 13) || ':00:00') AS INTEGER)) / 3600")
        .arg(alias);
}

QString planned_week_hours_select() {
    // Hours are the hour boundaries plus break periods divided by periods per hour. For example, 4
    // boundaries and 2 breaks at 4 periods per hour give 4.5. The 1.0 forces real division, and
    // Actual = 0 keeps planned rows only.
    return QStringLiteral("SELECT Rb.Employee_Id, SUM(") + hour_boundaries(QStringLiteral("Rb")) +
           QStringLiteral(
               ") + SUM(Rb.break_period_count) * 1.0 / :periods_per_hour AS hours FROM Roster_Booking AS "
               "Rb WHERE Rb.\"Date\" BETWEEN :week_first AND :week_last AND Rb.Actual = 0 "
               "GROUP BY Rb.Employee_Id");
}

void bind_week(db::query& q) {
    q.bind(QStringLiteral(":week_first"), current_week().data.week_start_date);
    // The week runs from its start date through start + 6, seven days inclusive.
    q.bind(QStringLiteral(":week_last"), current_week().data.week_start_date.addDays(6));
    // Falls back to 4 when per_hour is not positive, so the break-period division never divides by
    // zero.
    q.bind(QStringLiteral(":periods_per_hour"),
           current_week().periods.per_hour > 0 ? current_week().periods.per_hour : 4);
}

} // namespace

std::vector<employee_picker_row> get_normal_employees_available_list(int job_description_id,
                                                                     employee_picker_sort sort) {
    const wait_cursor cursor;
    QString order;
    switch (sort) {
    case employee_picker_sort::abbreviation:
        order = QStringLiteral("Cl.Abbreviation, Emp.Employee_Name");
        break;
    case employee_picker_sort::description:
        order = QStringLiteral("Job_Desc.Description, Emp.Employee_Name");
        break;
    case employee_picker_sort::employee_name:
        order = QStringLiteral("Emp.Employee_Name");
        break;
    }
    const int selected_job_description = job_description_id;
    QString sql = QStringLiteral(
        "SELECT Cl.Abbreviation, Emp.Employee_Name, Job_Desc.Description, Emp.Employee_Id FROM Employee AS "
        "Emp, "
        "Class AS Cl, Job_Description AS Job_Desc WHERE Emp.Class_Id = Cl.Class_Id AND Emp.Description_Id = "
        "Job_Desc.Job_Description_Id AND ");
    // Without a job description (0) the clause is left out and every job description qualifies.
    if (selected_job_description != 0)
        sql += QStringLiteral(
            "(Emp.Description_Id = :selected_job_description OR Emp.Employee_Id IN (SELECT Employee_Id FROM "
            "Employee_Job_Description WHERE Job_Description_Id = :current_job_description)) AND ");
    // Employee_Id is the last sort key, so employees with equal sort values keep a fixed order.
    sql += shared_conditions() + QStringLiteral(" ORDER BY ") + order + QStringLiteral(", Emp.Employee_Id");
    db::query q(sql, source_name);
    q.bind(QStringLiteral(":location_id"), get_current_location_id());
    q.bind(QStringLiteral(":day_date"), shown_date());
    // These two are bound only when the clause was added, in step with the condition above.
    if (selected_job_description != 0) {
        q.bind(QStringLiteral(":selected_job_description"), selected_job_description);
        q.bind(QStringLiteral(":current_job_description"), get_current_job_description_id());
    }
    q.exec();
    std::vector<employee_picker_row> rows;
    while (q.next()) {
        employee_picker_row row;
        row.employee_id = q.integer(3);
        // The in-memory roster is checked as well as the SQL, so employees already on the day, or
        // with leave covering it, are dropped. The columns read here by index must follow the
        // SELECT order: 0 abbreviation, 1 name, 2 description, 3 id.
        if (is_employee_on_day(current_week().current_day(), row.employee_id) ||
            exists_leave_covering_date(row.employee_id, current_week().current_day()))
            continue;
        row.abbreviation = q.text(0);
        row.employee_name = q.text(1);
        row.description = q.text(2);
        rows.push_back(row);
    }
    return rows;
}

std::vector<employee_picker_row> get_underutilised_employee_list() {
    const wait_cursor cursor;
    // The inner join to preference_times drops employees with no range on the weekday and gives
    // one row per range. The LEFT JOIN plus COALESCE gives 0 hours to employees with no planned
    // booking. ORDER BY 2 sorts by Allocated_Hours, ascending.
    const QString sql =
        QStringLiteral(
            "SELECT DISTINCT Emp.Employee_Id, COALESCE(Week.hours, 0) AS Allocated_Hours, "
            "Emp.Employee_Name, Cl.Abbreviation, Job_Desc.Description, Cl.Max_Hrs_Week, "
            "Cl.Min_Hrs_Week, Pref_Tim.start_time24hr, Pref_Tim.end_time24hr FROM Employee AS Emp "
            "JOIN Class AS Cl ON Emp.Class_Id = Cl.Class_Id JOIN Job_Description AS Job_Desc ON "
            "Emp.Description_Id = Job_Desc.Job_Description_Id JOIN preference_times AS Pref_Tim ON "
            "Pref_Tim.employee_id = Emp.Employee_Id AND Pref_Tim.day_nr = :weekday LEFT JOIN (") +
        planned_week_hours_select() +
        QStringLiteral(") AS Week ON Week.Employee_Id = Emp.Employee_Id WHERE ") + shared_conditions() +
        QStringLiteral(" ORDER BY 2, Cl.Max_Hrs_Week DESC, Cl.Min_Hrs_Week DESC, Pref_Tim.start_time24hr, "
                       "Emp.Employee_Name, Emp.Employee_Id");
    db::query q(sql, source_name);
    q.bind(QStringLiteral(":weekday"), convert_roster_day_nr_to_weekday(current_week().current_day()));
    q.bind(QStringLiteral(":location_id"), get_current_location_id());
    q.bind(QStringLiteral(":day_date"), shown_date());
    bind_week(q);
    q.exec();
    std::vector<employee_picker_row> rows;
    while (q.next()) {
        employee_picker_row row;
        // Columns are read by name here, so reordering the SELECT does not affect this loop.
        row.employee_id = q.integer(QStringLiteral("Employee_Id"));
        if (is_employee_on_day(current_week().current_day(), row.employee_id))
            continue;
        // A missing maximum fails the test: nobody is under a limit that is not set.
        if (q.is_null(QStringLiteral("Max_Hrs_Week")))
            continue;
        row.allocated_hours = q.real(QStringLiteral("Allocated_Hours"));
        row.max_hrs_week = q.real(QStringLiteral("Max_Hrs_Week"));
        // The test is strict: 40 planned hours against a maximum of 40 leaves the employee out.
        if (!(row.allocated_hours < row.max_hrs_week))
            continue;
        row.min_hrs_week = q.real(QStringLiteral("Min_Hrs_Week"));
        row.employee_name = q.text(QStringLiteral("Employee_Name"));
        row.abbreviation = q.text(QStringLiteral("Abbreviation"));
        row.description = q.text(QStringLiteral("Description"));
        row.start_time24hr = q.text(QStringLiteral("start_time24hr"));
        row.end_time24hr = q.text(QStringLiteral("end_time24hr"));
        rows.push_back(row);
    }
    return rows;
}

double get_picker_allocated_hours(int employee_id) {
    db::query q(QStringLiteral("SELECT Week.hours FROM (") + planned_week_hours_select() +
                    QStringLiteral(") AS Week WHERE Week.Employee_Id = :employee_id"),
                source_name);
    bind_week(q);
    q.bind(QStringLiteral(":employee_id"), employee_id);
    q.exec();
    // No booking row means 0.0 hours, matching the COALESCE in the under-utilised list.
    return q.next() ? q.real(QStringLiteral("hours")) : 0.0;
}

std::vector<picker_class_entry> load_classes_applicable_to_location(int location_id) {
    const wait_cursor cursor;
    // The leading entry with id 0 stands for every applicable class.
    std::vector<picker_class_entry> entries{{QStringLiteral("All Applicable Classes"), 0}};
    db::query q(QStringLiteral("SELECT DISTINCT Class_Id FROM Department_Class AS Dep_Cl WHERE "
                               "Dep_Cl.Department_Id IN (SELECT Department_Id FROM Department_Location WHERE "
                               "Location_Id = :location_id) ORDER BY Class_Id"),
                source_name);
    q.bind(QStringLiteral(":location_id"), location_id);
    q.exec();
    // All ids are read before any name is looked up, so the name lookups run only after this query
    // has been read through. Entries follow Class_Id order, not name order.
    std::vector<int> ids;
    while (q.next())
        ids.push_back(q.integer(0));
    for (const int class_id : ids)
        entries.push_back({get_class_name_by_id(class_id).trimmed(), class_id});
    return entries;
}

std::vector<employee_sort_order_row> load_employee_sort_order() {
    db::query q(
        QStringLiteral("SELECT sequence_nr, field_label, ordinal_direction FROM employee_select_order "
                       "ORDER BY sequence_nr"),
        source_name);
    q.exec();
    std::vector<employee_sort_order_row> rows;
    // sequence_nr is taken through value().toString() and kept as a string.
    while (q.next())
        rows.push_back({q.value(0).toString(), q.text(1), q.text(2)});
    return rows;
}

bool place_employee_on_day(int employee_id, bool append) {
    const int day = current_week().current_day();
    // Non-positive ids and employees already on the day are turned away before any database work.
    if (employee_id <= 0 || is_employee_on_day(day, employee_id))
        return false;
    // The COUNT confirms the id exists in Employee, so an id with no employee row places nothing.
    const QVariant found = db::scalar(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Id = :id"),
                                      {{QStringLiteral(":id"), employee_id}}, source_name);
    if (found.toInt() == 0)
        return false;
    // With append false the employee is not added here; only the date's bookings are loaded.
    if (append)
        add_employee_to_day(employee_id, day, 1);
    load_employee_day_bookings(day, employee_id);
    return true;
}

void redraw_editor_after_placement() {
    // The list is refilled before the rows are repainted and the staff counts recounted; the
    // editor is refreshed last so it shows all three.
    roster_view& view = current_roster_view();
    const int day = current_week().current_day();
    view.fill_employee_list(day, get_current_job_description_id());
    view.redraw_day_employee_rows(day);
    recount_day_staff_allocated_for_location(get_current_location_id(), day);
    view.refresh_editor();
}

} // namespace corvane
