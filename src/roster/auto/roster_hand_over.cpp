#include "roster/auto/roster_hand_over.h"

#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "data/ztable_roster_booking.h"
#include "platform/db/database.h"
#include "roster/model/day_stored_state.h"
#include "roster/auto/candidate_list.h"
#include "roster/auto/scheduling_limits.h"
#include "roster/model/hours_value.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_leave_day.h"
#include "roster/model/roster_week.h"

#include <algorithm>
#include <vector>

namespace corvane {

namespace {

struct saved_position {
    int day;
    int position;
    int employee_id;
    std::vector<roster_cell> cells;
};

saved_position save_position(int day, int position) {
    roster_day_record& d = current_week().data.days[day];
    saved_position saved{day, position, d.employees[position].employee_Id, {}};
    for (int p = 1; p <= roster_period_slots; ++p)
        saved.cells.push_back(d.cells(p, position));
    return saved;
}

void restore_position(const saved_position& saved) {
    roster_day_record& d = current_week().data.days[saved.day];
    d.employees[saved.position].employee_Id = saved.employee_id;
    for (int p = 1; p <= roster_period_slots; ++p)
        d.cells(p, saved.position) = saved.cells[static_cast<std::size_t>(p - 1)];
}

// Whether every booked cell of the position is work the planner was shown: at the location, and of
// the job description when one is shown. The day holds all of a giver's rows of the date; the others
// stay with the giver only when the position holds none of them.
bool holds_only_shown_work(int day, int position, int location_id, int job_description_id) {
    const roster_day_record& d = current_week().data.days[day];
    for (int p = 1; p <= roster_period_slots; ++p) {
        const roster_cell& cell = d.cells(p, position);
        if (cell.location_id == 0)
            continue;
        if (cell.location_id != location_id ||
            (job_description_id != 0 && cell.job_description_id != job_description_id))
            return false;
    }
    return true;
}

int count_positions(int day, int employee_id) {
    const roster_day_record& d = current_week().data.days[day];
    int n = 0;
    for (int position = 1; position <= d.employee_count; ++position)
        if (d.employees[position].employee_Id == employee_id)
            ++n;
    return n;
}

QString hours_minutes(const QDateTime& value) {
    return value.time().toString(QStringLiteral("HH:mm"));
}

// Whether the employee already works the day's date (planned, at any location), so that taking a
// shift there adds no working day for the class's work rules. An employee handed off the day has
// no planned rows left there once the day is saved.
bool works_date(int employee_id, int day) {
    if (find_employee_position(employee_id, day) != 0)
        return true;
    if (current_week().data.days[day].handed_off_employee_ids.contains(employee_id))
        return false;
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = :employee_id"
                                     " AND \"Date\" = :date AND Actual = 0"),
                      {{QStringLiteral(":employee_id"), employee_id},
                       {QStringLiteral(":date"), roster_day_date(day)}},
                      QStringLiteral("try_hand_over"))
               .toInt() > 0;
}

// Takes the receiver's saved planned bookings of the date into the position; false when one overlaps
// a booked cell. The day holds none of them when the receiver was not on it, every one when it was
// (they are in the position it gives in the same hand-over, or it would hold two). A receiver handed
// off the day earlier has none left once it is saved.
bool take_in_receivers_bookings(const position_hand_over& move, bool was_on_day) {
    if (was_on_day || current_week().data.days[move.day].handed_off_employee_ids.contains(move.receiver_id))
        return true;
    return take_in_saved_bookings(move.day, move.position, move.receiver_id, false);
}

// The longest run of consecutive booked cells of the position, in hours.
double longest_run_hours(int day, int position) {
    const roster_day_record& d = current_week().data.days[day];
    int longest = 0;
    int run = 0;
    for (int p = 1; p <= current_week().periods.per_day; ++p) {
        run = d.cells(p, position).location_id != 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest / double(current_week().periods.per_hour);
}

bool keeps_limits(const position_hand_over& move, bool new_date) {
    const int employee_id = move.receiver_id;
    if (exists_leave_covering_date(employee_id, move.day))
        return false;
    const int class_id = get_employee_class_id_by_id(employee_id);
    if (does_class_have_compulsory_break(class_id) &&
        longest_run_hours(move.day, move.position) > hours_value(get_class_hrs_before_break_by_id(class_id)))
        return false;
    if (new_date && (!is_date_within_class_work_rules(employee_id, roster_day_date(move.day), false) ||
                     !is_date_within_class_work_rules(employee_id, roster_day_date(move.day), true)))
        return false;
    const double day_maximum = hours_value(get_class_max_hrs_day_by_employee(employee_id));
    if (day_maximum > 0 &&
        get_hours_on_day_employee(move.day, employee_id,
                                  current_week().periods.include_breaks_in_total_hours) > day_maximum)
        return false;
    const int week_maximum = get_class_max_hrs_week_by_id(class_id);
    if (week_maximum > 0 &&
        get_week_hours_all_bookings(employee_id, current_week().periods.include_breaks_in_total_hours) >
            week_maximum)
        return false;
    // Every shift of the receiver's day, the taken one and those it works elsewhere that date,
    // keeps the rest from the others and from the bookings of the dates around it as the week in
    // memory holds them: the exchanges made earlier in a pass are saved only when it ends.
    const class_rest_rule rest = read_class_rest_rule(employee_id);
    if (rest.required && !is_rest_kept_for_position(read_neighbour_bookings_in_week(employee_id, move.day),
                                                    move.day, move.position, rest.hours))
        return false;
    return true;
}

} // namespace

bool try_hand_over(const QList<position_hand_over>& moves, int location_id, int job_description_id,
                   bool delete_givers_bookings) {
    for (const position_hand_over& move : moves) {
        if (move.position < 1 || move.position > current_week().data.days[move.day].employee_count)
            return false;
        if (!holds_only_shown_work(move.day, move.position, location_id, job_description_id))
            return false;
    }
    std::vector<saved_position> saved;
    QList<bool> new_date;
    QList<bool> was_on_day;
    for (const position_hand_over& move : moves) {
        saved.push_back(save_position(move.day, move.position));
        new_date << !works_date(move.receiver_id, move.day);
        was_on_day << (find_employee_position(move.receiver_id, move.day) != 0);
    }

    // The givers' rows go with the next save of their day, in the transaction that writes the
    // receivers' shifts, which compares them with what was read as it does the day's own rows.
    // They are handed off before the checks: a giver that receives another of the moves (an
    // exchange) is checked without the shift it gives, as the file will hold it.
    QList<QPair<int, int>> newly_handed_off; // day, employee
    if (delete_givers_bookings)
        for (const saved_position& giver : saved) {
            QList<int>& handed_off = current_week().data.days[giver.day].handed_off_employee_ids;
            if (!handed_off.contains(giver.employee_id)) {
                handed_off << giver.employee_id;
                newly_handed_off << qMakePair(giver.day, giver.employee_id);
            }
        }
    const auto undo = [&] {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            restore_position(*it);
        for (const auto& [day, employee_id] : newly_handed_off)
            current_week().data.days[day].handed_off_employee_ids.removeOne(employee_id);
    };
    bool made = true;
    try {
        for (const position_hand_over& move : moves)
            current_week().data.days[move.day].employees[move.position].employee_Id = move.receiver_id;
        for (int i = 0; i < moves.size(); ++i)
            made = made && count_positions(moves[i].day, moves[i].receiver_id) == 1 &&
                   take_in_receivers_bookings(moves[i], was_on_day[i]);
        for (int i = 0; i < moves.size(); ++i)
            made = made && keeps_limits(moves[i], new_date[i]);
    } catch (...) {
        // A check that could not read the file leaves the days as they were, not half handed over
        // and unmarked.
        undo();
        throw;
    }
    if (!made) {
        undo();
        return false;
    }
    for (const position_hand_over& move : moves)
        mark_day_changed(move.day);
    scheduling_facts_changed();
    return true;
}

bool take_in_saved_bookings(int day, int position, int employee_id, bool actual) {
    roster_day_record& d = current_week().data.days[day];
    db::query q(QStringLiteral("SELECT Location_Id, Job_Description_Id, break_period_count, start_time,"
                               " finish_time, start_datetime, finish_datetime FROM Roster_Booking"
                               " WHERE Employee_Id = :employee_id AND \"Date\" = :date AND Actual = :actual"
                               " ORDER BY start_datetime"),
                QStringLiteral("take_in_saved_bookings"));
    q.bind(QStringLiteral(":employee_id"), employee_id);
    q.bind(QStringLiteral(":date"), roster_day_date(day));
    q.bind(QStringLiteral(":actual"), actual ? 1 : 0);
    q.exec();
    std::vector<stored_break> breaks;
    while (q.next()) {
        const int first = convert_24_hour_time_to_roster_period(
            hours_minutes(q.datetime(QStringLiteral("start_datetime"))), 0);
        const int last = convert_24_hour_time_to_roster_period(
            hours_minutes(q.datetime(QStringLiteral("finish_datetime"))), -1);
        for (int p = first; p <= last && p <= roster_period_slots; ++p) {
            if (p < 1)
                continue;
            roster_cell& cell = d.cells(p, position);
            if (cell.location_id != 0)
                return false;
            cell.location_id = q.integer(QStringLiteral("Location_Id"));
            cell.job_description_id = q.integer(QStringLiteral("Job_Description_Id"));
            cell.start_time = q.text(QStringLiteral("start_time"));
            cell.finish_time = q.text(QStringLiteral("finish_time"));
            cell.break_flag = 0;
            cell.actual = actual ? -1 : 0;
            cell.scheduled = actual ? 0 : -1;
        }
        breaks.push_back({last, q.integer(QStringLiteral("break_period_count"))});
    }
    // Once every row is in: a row's breaks lie between it and the next booked cell.
    mark_stored_breaks(day, position, breaks);
    return true;
}

} // namespace corvane
