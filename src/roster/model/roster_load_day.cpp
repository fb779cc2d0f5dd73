#include "roster/model/roster_load_day.h"

#include "platform/busy.h"

#include "app/id_stack.h"
#include "app/preferences.h"
#include "data/ztable_parameter.h"
#include "data/ztable_public_holiday.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/events.h"
#include "roster/model/day_stored_state.h"
#include "roster/model/roster_breaks.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_day_prefetch.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_view.h"
#include "roster/model/run_booking.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"

#include <vector>

namespace corvane {

namespace {

// The condition on Actual that selects the viewed kind of booking; none in the adherence view.
QString view_filter() {
    switch (current_week().data.booking_view_mode) {
    case booking_view_scheduled:
        return QStringLiteral(" AND Actual = 0");
    case booking_view_actual:
        return QStringLiteral(" AND Actual = 1");
    default:
        return QString();
    }
}

QString hours_minutes(const QDateTime& value) {
    return value.time().toString(QStringLiteral("HH:mm"));
}

// The editor's name list, grid and class list take their rows for all the day's new employees at
// once: adding them one by one would grow each list a row at a time, to the same final size.
void make_room_for_employees(int day, const QList<int>& employee_ids) {
    const roster_day_record& d = current_week().data.days[day];
    int stack_count = current_week().ids.count;
    for (const int employee_id : employee_ids)
        if (get_employee_position(employee_id, day) > d.employee_count)
            ++stack_count;
    roster_view& view = current_roster_view();
    if (stack_count >= view.employee_list_rows()) {
        view.set_employee_list_rows(stack_count + 1);
        view.set_grid_rows(stack_count);
        view.set_class_abrev_grid_rows(stack_count + 1);
    }
}

QString control_period_columns() {
    QStringList columns;
    for (int k = 1; k <= roster_period_slots; ++k)
        columns << QStringLiteral("Period_%1").arg(k);
    return columns.join(QStringLiteral(", "));
}

} // namespace

QString booking_view_filter() {
    return view_filter();
}

// The gaps between runs give no break after a run whose gap is longer than the class's break,
// while a save stores with each run the break cells between it and the next booked cell. Each
// row's stored count is made good with break cells on the free periods right after its run, within
// that gap, so that saving the day without an edit writes every row back as it was. A count larger
// than its gap, or a count after the day's last run, marks no more than the gap holds: those cells
// are no breaks between bookings, and the next save writes the count the cells give.
void mark_stored_breaks(int day, int position, const std::vector<stored_break>& rows) {
    roster_day_record& d = current_week().data.days[day];
    const int per_day = current_week().periods.per_day;
    for (const stored_break& row : rows) {
        if (row.count <= 0 || row.end_period < 1 || row.end_period >= per_day)
            continue;
        int next_booked = row.end_period + 1;
        while (next_booked <= per_day && d.cells(next_booked, position).location_id <= 0)
            ++next_booked;
        if (next_booked > per_day)
            continue;
        int marked = 0;
        for (int p = row.end_period + 1; p < next_booked; ++p)
            if (d.cells(p, position).break_flag == -1)
                ++marked;
        for (int p = row.end_period + 1; p < next_booked && marked < row.count; ++p) {
            roster_cell& cell = d.cells(p, position);
            if (cell.break_flag != -1) {
                cell.break_flag = -1;
                ++marked;
            }
        }
    }
}

void load_roster_day(int day, int location_id, int mode, int class_id, int job_description_id) {
    const wait_cursor hourglass;
    roster_day_record& d = current_week().data.days[day];
    if (d.loaded == -1)
        return;
    // The period conversions ask for the same options for every cell of every employee.
    const preference_read_scope preferences;
    d.date = roster_day_date(day);
    const int period_count = get_user_preference(QStringLiteral("roster_period_count"));
    const int minutes = period_count == 96 ? 15 : period_count == 48 ? 30 : 0;
    d.roster_start_datetime = make_datetime(d.date).addSecs(
        static_cast<qint64>(current_week().data.roster_start_period - 1) * minutes * 60);
    d.public_holiday = is_public_holiday(d.date) ? -1 : 0;
    // Taken before the rows are read: a change by another planner in between then shows as a
    // change at the next save rather than slipping by.
    take_day_stored_state(day);
    load_day_requirements(day, location_id, class_id, job_description_id, mode);
    load_day_control_values(day, location_id);
    if (get_user_preference(QStringLiteral("use_required_shifts")) != 0)
        load_day_required_shifts(day, location_id, class_id, job_description_id);
    load_day_bookings(day, location_id, job_description_id);
    d.loaded = -1;
    // What was just read is what the database holds.
    d.unsaved_changes = 0;
}

void load_day_bookings(int day, int location_id, int job_description_id) {
    const wait_cursor hourglass;
    initialise_stack();
    QString sql =
        QStringLiteral("SELECT Employee_Id, MIN(start_datetime), MAX(finish_datetime)"
                       " FROM Roster_Booking WHERE \"Date\" = :date") +
        view_filter() +
        QStringLiteral(" AND Employee_Id IN (SELECT Employee_Id FROM Roster_Booking WHERE \"Date\" = :date");
    // 0 and the editor's "All Locations" entry leave the location open.
    const bool by_location = location_id != 0 && location_id != all_locations_id;
    if (by_location)
        sql += QStringLiteral(" AND Location_Id = :location_id");
    if (job_description_id != 0)
        sql += QStringLiteral(" AND Job_Description_Id = :job_description_id");
    sql += QStringLiteral(") GROUP BY Employee_Id"
                          " ORDER BY MIN(start_datetime), MAX(finish_datetime), Employee_Id");
    db::query q(sql, QStringLiteral("load_day_bookings"));
    q.bind(QStringLiteral(":date"), roster_day_date(day));
    if (by_location)
        q.bind(QStringLiteral(":location_id"), location_id);
    if (job_description_id != 0)
        q.bind(QStringLiteral(":job_description_id"), job_description_id);
    q.exec();
    QList<int> employee_ids;
    while (q.next())
        employee_ids << q.integer(0);
    if (employee_ids.isEmpty())
        return;
    make_room_for_employees(day, employee_ids);
    // Their details, classes, ranges and bookings in a few statements rather than a few each.
    const day_prefetch prefetch(day, view_filter());
    for (int employee_id : employee_ids)
        load_employee_day_bookings(day, employee_id);
}

void load_employee_day_bookings(int day, int employee_id) {
    roster_day_record& d = current_week().data.days[day];
    int position = get_employee_position(employee_id, day);
    if (position > d.employee_count) {
        position = add_employee_to_day(employee_id, day, 0);
        d.loaded = 0;
    }
    // An employee handed off the day gave its work of the kinds the view saves with its position,
    // and the day's next save deletes those rows: read again, they would be the same shift twice.
    // What is remembered of them stays as read, for that save to compare with the file.
    const bool handed_off = d.handed_off_employee_ids.contains(employee_id);
    QList<prefetched_booking> rows;
    if (const day_prefetch* prefetch = day_prefetch::of_day(day)) {
        rows = prefetch->bookings(employee_id);
    } else {
        // The employee's rows are read now, after the day's load: what is remembered of them too.
        if (!handed_off)
            retake_employee_stored_state(day, employee_id);
        db::query q(
            QStringLiteral("SELECT ") + prefetched_booking_columns +
                QStringLiteral(" FROM Roster_Booking WHERE \"Date\" = :date AND Employee_Id = :employee_id") +
                view_filter() + QStringLiteral(" ORDER BY rowid"),
            QStringLiteral("load_employee_day_bookings"));
        q.bind(QStringLiteral(":date"), roster_day_date(day));
        q.bind(QStringLiteral(":employee_id"), employee_id);
        q.exec();
        while (q.next())
            rows << read_prefetched_booking(q);
    }
    if (handed_off) {
        const QList<bool> given = saved_kinds(current_week().data.booking_view_mode);
        rows.removeIf([&given](const prefetched_booking& row) { return given.contains(row.actual != 0); });
    }
    const QString date_text = booking_date_text(day);
    std::vector<stored_break> stored_breaks;
    for (const prefetched_booking& row : rows) {
        roster_booking_record b;
        b.employee_id = employee_id;
        b.date = date_text;
        b.location_id = row.location_id;
        b.job_description_id = row.job_description_id;
        b.start_time = row.start_time;
        b.finish_time = row.finish_time;
        b.start_datetime = row.start_datetime;
        b.finish_datetime = row.finish_datetime;
        b.actual = row.actual;
        b.break_period_count = row.break_period_count;
        b.start_period = convert_24_hour_time_to_roster_period(hours_minutes(b.start_datetime), 0);
        b.end_period = convert_24_hour_time_to_roster_period(hours_minutes(b.finish_datetime), -1);
        b.scheduled = b.actual != 0 ? 0 : -1;
        stored_breaks.push_back({b.end_period, b.break_period_count});
        add_day_roster_employee_roster_booking(day, employee_id, b, b.actual, position);
        for (int p = b.start_period; p <= b.end_period; ++p) {
            roster_cell& cell = d.cells(p, position);
            // A planned period that was also attended keeps the attendance values (view 102 saves
            // these cells as the attendance rows), marked scheduled as well.
            if (b.actual == 0 && cell.actual != 0) {
                cell.scheduled = -1;
                continue;
            }
            cell.location_id = b.location_id;
            cell.job_description_id = b.job_description_id;
            cell.start_time = b.start_time;
            cell.finish_time = b.finish_time;
            if (b.actual != 0)
                cell.actual = -1;
            else
                cell.scheduled = -1;
        }
    }
    assign_employee_breaks(day, position, 0);
    mark_stored_breaks(day, position, stored_breaks);
}

void load_day_requirements(int day, int location_id, int class_id, int job_description_id, int mode) {
    roster_day_record& d = current_week().data.days[day];
    const int by = get_user_preference(QStringLiteral("workforce_requirements_by"));

    // The pairs whose pay rates exist for the classes of the departments working at the location;
    // per job description alone (mode 0) every pair carries class 0.
    QString sql = mode != 0 ? QStringLiteral("SELECT DISTINCT J_D.class_id, J_D.job_description_id")
                            : QStringLiteral("SELECT DISTINCT 0 AS class_id, J_D.job_description_id");
    sql += QStringLiteral(
        " FROM class_job_description_pay_rate J_D"
        " WHERE J_D.class_id IN (SELECT DISTINCT Dep_Cl.Class_Id FROM Department_Class Dep_Cl"
        " WHERE Dep_Cl.Department_Id IN (SELECT DISTINCT Department_Id FROM Department_Location"
        " WHERE Location_Id = :location_id))");
    // The class narrows the pairs only together with a job description.
    if (job_description_id != 0) {
        sql += QStringLiteral(" AND J_D.job_description_id = :job_description_id");
        if (class_id != 0)
            sql += QStringLiteral(" AND J_D.class_id = :class_id");
    }
    sql += QStringLiteral(" ORDER BY 1, 2");
    db::query pairs(sql, QStringLiteral("load_day_requirements"));
    pairs.bind(QStringLiteral(":location_id"), location_id);
    if (job_description_id != 0) {
        pairs.bind(QStringLiteral(":job_description_id"), job_description_id);
        if (class_id != 0)
            pairs.bind(QStringLiteral(":class_id"), class_id);
    }
    pairs.exec();
    QList<std::pair<int, int>> found;
    while (pairs.next())
        found << std::pair{pairs.integer(0), pairs.integer(1)};

    d.workforce_requirements = roster_list<workforce_requirement_record>::with_element_zero();
    d.workforce_requirements.redim_preserve(static_cast<int>(found.size()));

    const QString row_sql =
        QStringLiteral("SELECT ") + parameter_period_columns() +
        QStringLiteral(" FROM Parameter WHERE \"Date\" = :date AND Location_Id = :location_id"
                       " AND Class_Id = :class_id AND Job_Description_Id = :job_description_id"
                       " ORDER BY rowid");
    for (int i = 1; i <= found.size(); ++i) {
        workforce_requirement_record& element = d.workforce_requirements[i];
        element.fill(0);
        element[wr_location_id] = location_id;
        element[wr_class_id] = found[i - 1].first;
        element[wr_job_description_id] = found[i - 1].second;

        db::query rows(row_sql, QStringLiteral("load_day_requirements"));
        rows.bind(QStringLiteral(":date"), roster_day_date(day));
        rows.bind(QStringLiteral(":location_id"), location_id);
        rows.bind(QStringLiteral(":class_id"), element[wr_class_id]);
        rows.bind(QStringLiteral(":job_description_id"), element[wr_job_description_id]);
        rows.exec();
        while (rows.next()) {
            // Writes one period; its value is the row's value of period `source`.
            auto write = [&](int period, int source) {
                const int value = rows.integer(source - 1); // a Null value reads as 0
                d.periods[period].required_staff = value;
                element[period + wr_period_offset] = value;
                if (value > 0) {
                    d.periods[period].requirement_met = 0;
                    d.periods[period].shift_cover_met = 0;
                } else {
                    d.periods[period].requirement_met = -1;
                }
            };
            if (by == 96 || by == 48) {
                for (int k = 1; k <= by; ++k)
                    write(k, k);
            } else if (by == 24) {
                // The hour's value is read from its first quarter.
                for (int k = 1; k <= 93; k += 4)
                    for (int p = k; p <= k + 3; ++p)
                        write(p, k);
            }
        }
    }
}

void load_day_control_values(int day, int location_id) {
    roster_day_record& d = current_week().data.days[day];
    db::query q(QStringLiteral("SELECT ") + control_period_columns() +
                    QStringLiteral(
                        " FROM Control WHERE \"Date\" = :date AND Location_Id = :location_id ORDER BY rowid"),
                QStringLiteral("load_day_control_values"));
    q.bind(QStringLiteral(":date"), roster_day_date(day));
    q.bind(QStringLiteral(":location_id"), location_id);
    q.exec();
    while (q.next()) {
        auto value = [&](int period) { return static_cast<float>(q.value(period - 1).toDouble()); };
        switch (get_user_preference(QStringLiteral("workforce_requirements_by"))) {
        case 96:
            for (int k = 1; k <= 96; ++k)
                d.periods[k].control_value = value(k);
            break;
        case 48:
            for (int k = 1; k <= 95; k += 2)
                d.periods[k].control_value = d.periods[k + 1].control_value = value(k);
            break;
        case 24:
            for (int k = 1; k <= 93; k += 4)
                for (int p = k; p <= k + 3; ++p)
                    d.periods[p].control_value = value(k);
            break;
        default:
            break;
        }
    }
}

void load_day_required_shifts(int day, int location_id, int class_id, int job_description_id) {
    reset_day_required_shift_staff(day);
    clear_day_required_shifts(day);
    db::query q(
        QStringLiteral("SELECT schedule_sequence_nr, start_period, start_time24hr, end_period, end_time24hr,"
                       " required_staff_count, fulfilled_staff_count, fulfilled"
                       " FROM required_shift WHERE \"date\" = :date AND location_id = :location_id"
                       " AND class_id = :class_id AND job_description_id = :job_description_id"
                       " ORDER BY schedule_sequence_nr"),
        QStringLiteral("load_day_required_shifts"));
    q.bind(QStringLiteral(":date"), roster_day_date(day));
    q.bind(QStringLiteral(":location_id"), location_id);
    q.bind(QStringLiteral(":class_id"), class_id);
    q.bind(QStringLiteral(":job_description_id"), job_description_id);
    q.exec();
    while (q.next()) {
        required_shift_record shift;
        shift.date = roster_day_date(day);
        shift.location_id = location_id;
        shift.class_id = class_id;
        shift.job_description_id = job_description_id;
        shift.schedule_sequence_nr = q.integer(QStringLiteral("schedule_sequence_nr"));
        shift.required_staff_count = q.integer(QStringLiteral("required_staff_count"));
        shift.start_period = q.integer(QStringLiteral("start_period"));
        shift.end_period = q.integer(QStringLiteral("end_period"));
        shift.start_time24hr = q.is_null(QStringLiteral("start_time24hr"))
                                   ? QStringLiteral("00.00")
                                   : q.text(QStringLiteral("start_time24hr"));
        shift.end_time24hr = q.is_null(QStringLiteral("end_time24hr"))
                                 ? QStringLiteral("00.00")
                                 : q.text(QStringLiteral("end_time24hr"));
        shift.fulfilled_staff_count = q.integer(QStringLiteral("fulfilled_staff_count"));
        shift.fulfilled = q.flag16(QStringLiteral("fulfilled"));
        add_day_required_shift(day, shift);
    }
}

void load_unloaded_days() {
    // It yields after each day: editor commands and timers must leave the week alone meanwhile.
    const busy_guard busy;
    // A day reset and then not read would hold nothing of the file, nor what the planner had on it
    // (a save would write it so): when another planner keeps the file, the week goes back to what
    // it held, the days read so far too, and the failure passes on.
    read_or_restore_week(
        [] {
            for (int day = roster_first_day; day <= roster_last_day; ++day) {
                // A day that holds changes no save has written is used as memory holds it.
                if (current_week().data.days[day].loaded != -1 && !day_has_unsaved_changes(day)) {
                    initialise_day(day);
                    // Read from the editor in this order, anew for each day.
                    const int location_id = get_current_location_id();
                    const int mode = is_class_job_description_mode();
                    const int class_id = get_current_class_id(0);
                    const int job_description_id = get_current_job_description_id();
                    load_roster_day(day, location_id, mode, class_id, job_description_id);
                }
                do_events();
            }
        },
        pass_busy_failure_on);
}

void load_unloaded_days_for_location(int location_id, int job_description_id) {
    for (int day = roster_first_day; day <= roster_last_day; ++day) {
        if (current_week().data.days[day].loaded != -1 && !day_has_unsaved_changes(day)) {
            initialise_day(day);
            load_roster_day(day, location_id, 0, 0, job_description_id);
        }
    }
}

void load_employee_week_bookings(int employee_id) {
    for (int day = roster_first_day; day <= roster_last_day; ++day) {
        // Reading the employee's rows is no edit of the day: a day the planner has not changed must
        // not be written, over what another planner saved since, nor named as holding changes.
        roster_day_record& d = current_week().data.days[day];
        const int unsaved = d.unsaved_changes;
        load_employee_day_bookings(day, employee_id);
        d.unsaved_changes = unsaved;
    }
}

void load_week_all_locations() {
    initialise_roster_week();
    for (int day = roster_first_day; day <= roster_last_day; ++day)
        load_roster_day(day, all_locations_id, 0, 0, 0);
}

} // namespace corvane
