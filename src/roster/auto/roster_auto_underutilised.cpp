/*
 * Runs the under-utilised pass over the editor's week. Day by day, each employee on the
 * under-utilised list tries a same-day swap, then a swap with another day, or a take-over of an
 * over-utilised employee's booking. Every exchange goes through hand_over_telling_lists, which
 * keeps the pass's utilisation lists in step with the bookings it deletes. The global g_pass, set
 * by pass_scope for the pass's lifetime, shares those lists, the held day-off and leave answers,
 * and the day saver with the helpers; without it, they read afresh and save plainly. Each day is
 * saved after its employees, and a save that stops the pass throws pass_stopped.
 */
#include "roster/auto/roster_auto_underutilised.h"

#include "app/bag.h"
#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "data/ztable_job_description.h"
#include "data/ztable_location.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "roster/auto/pass_day_saves.h"
#include "roster/auto/pass_week_read.h"
#include "roster/auto/roster_auto_optimise.h"
#include "roster/auto/roster_hand_over.h"
#include "roster/auto/scheduling_limits.h"
#include "roster/auto/utilisation_lists.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/ztable_leave_day.h"
#include "roster/model/roster_week.h"

#include <optional>

namespace corvane {

namespace {

// The seven week placeholders for the queries' IN lists; the under-utilised query also uses :d0
// and :d6 as the span a leave must cover to exclude someone.
QString week_dates() {
    return QStringLiteral(":d0, :d1, :d2, :d3, :d4, :d5, :d6");
}

// Hours found for one employee by one hand-over, and the days it changed that are not saved yet:
// a pass that stops counts only what is in the file.
struct pass_finding {
    int employee_id = 0;
    float hours = 0;
    // Starts as the hand-over's days and loses each one as save_pass_day's written callback
    // reports it; empty means every changed day reached the file.
    QList<int> unsaved_days;
};

// What the running pass holds: the lists, and the definite days off and leave it has asked about,
// which nothing in the pass changes. None outside a pass.
struct pass_state {
    utilisation_lists lists;
    QHash<QPair<int, int>, bool> definite_days_off; // by employee and weekday
    QHash<QPair<int, int>, bool> leave;             // by employee and roster day
    // Null makes save_pass_day fall back to save_roster_day even inside a pass.
    pass_day_saves* saves = nullptr;
    // Replaced only by a successful hand-over, then copied into the finding for that employee.
    QList<int> last_hand_over_days; // the days the last hand-over changed
    QList<pass_finding> findings;
};

// The planner stopped the pass at a question about a day's save, or the file stayed busy.
struct pass_stopped {};
// Null outside a pass; every helper below checks it before using the shared state.
pass_state* g_pass = nullptr;

// Makes the state the running pass's for its lifetime.
class pass_scope {
public:
    // The destructor sets g_pass to null rather than to any earlier value, so a scope opened
    // inside another leaves no pass held when it ends.
    explicit pass_scope(pass_state& state) { g_pass = &state; }
    ~pass_scope() { g_pass = nullptr; }
    pass_scope(const pass_scope&) = delete;
    pass_scope& operator=(const pass_scope&) = delete;
};

// Asks once per (employee, n) key and keeps the answer; with held null it asks every time. For
// example, two checks of employee 12 on weekday 3 within one pass call is_definite_day_off once.
template <typename Ask>
bool held_answer(QHash<QPair<int, int>, bool>* held, int employee_id, int n, Ask ask) {
    if (!held)
        return ask();
    const QPair<int, int> key(employee_id, n);
    auto found = held->find(key);
    if (found == held->end())
        found = held->insert(key, ask());
    return *found;
}

// Keyed by weekday, while has_leave_on is keyed by roster day; each has its own map, so the two
// key spaces never mix.
bool has_definite_day_off(int employee_id, int weekday) {
    return held_answer(g_pass ? &g_pass->definite_days_off : nullptr, employee_id, weekday,
                       [&] { return is_definite_day_off(employee_id, weekday); });
}

bool has_leave_on(int employee_id, int day) {
    return held_answer(g_pass ? &g_pass->leave : nullptr, employee_id, day,
                       [&] { return exists_leave_covering_date(employee_id, day); });
}

// The over-utilised list as the saved bookings stand now: from the pass's lists while it runs, else
// read afresh.
QList<utilisation_row> overutilised_now(int location_id) {
    // These lists are kept current by planned_bookings_deleted and date_written, not re-read from
    // the database on each call.
    if (g_pass)
        return g_pass->lists.overutilised();
    return utilisation_lists(location_id, current_week().data.week_start_date).overutilised();
}

// try_hand_over, telling the pass's lists of the givers' planned bookings it deletes.
bool hand_over_telling_lists(const QList<position_hand_over>& moves, int location_id,
                             bool delete_givers_bookings) {
    // Givers are read before try_hand_over changes the positions; a position outside
    // 1..employee_count adds no giver.
    QList<QPair<int, QDate>> givers;
    for (const position_hand_over& move : moves)
        if (move.position >= 1 && move.position <= current_week().data.days[move.day].employee_count)
            givers << qMakePair(current_week().data.days[move.day].employees[move.position].employee_Id,
                                roster_day_date(move.day));
    // On failure the lists are not told anything, and last_hand_over_days keeps the previous
    // exchange's days.
    if (!try_hand_over(moves, location_id, get_current_job_description_id(), delete_givers_bookings))
        return false;
    if (delete_givers_bookings && g_pass)
        for (const auto& [employee_id, date] : givers)
            g_pass->lists.planned_bookings_deleted(employee_id, date);
    // Joins every move's day to the first move's day for the saver; an other-day swap on days 2
    // and 5 joins 5 to 2, and a same-day swap joins the day to itself.
    if (g_pass && g_pass->saves)
        for (const position_hand_over& move : moves)
            g_pass->saves->join(moves.first().day, move.day);
    // Distinct days in move order: a same-day swap on day 3 gives [3], an other-day swap on days 3
    // and 6 gives [3, 6].
    if (g_pass) {
        g_pass->last_hand_over_days.clear();
        for (const position_hand_over& move : moves)
            if (!g_pass->last_hand_over_days.contains(move.day))
                g_pass->last_hand_over_days << move.day;
    }
    return true;
}

// Saves the day with the editor's class and job description (and the days an exchange joins it
// to); the pass's lists read the dates written again. Outside a pass, save_roster_day as it is.
void save_pass_day(int day, int location_id) {
    if (!g_pass || !g_pass->saves) {
        save_roster_day(day, location_id, get_current_class_id(0), get_current_job_description_id());
        return;
    }
    // Called for each day the saver writes: the lists re-read that date, and every finding drops
    // the day from its unsaved days.
    const auto written = [](int written_day) {
        g_pass->lists.date_written(roster_day_date(written_day));
        for (pass_finding& finding : g_pass->findings)
            finding.unsaved_days.removeAll(written_day);
    };
    // A false answer means the pass stopped; the throw unwinds through find_hours_over_week to the
    // catch in find_hours_for_underutilised_staff.
    if (!g_pass->saves->save(day, written))
        throw pass_stopped{};
}

double day_hours(int employee_id, int day) {
    return get_hours_on_day_employee(day, employee_id, current_week().periods.include_breaks_in_total_hours);
}

double week_hours(int employee_id) {
    return get_hours_on_week_employee(employee_id, current_week().periods.include_breaks_in_total_hours);
}

// The swap's hour tests: the candidate keeps its weekly and daily minimums with the employee's
// shift, and the employee gains hours.
bool swap_keeps_minimums(const utilisation_row& candidate, double o, double u, double m) {
    // o is the candidate's hours on the traded shift, u the employee's, m the employee's daily
    // minimum. Example: w=45, weekly minimum 38, o=8, u=4, daily minimums 4 give 45-8+4=41≥38,
    // 4≥4, 8≥4, 4<8, so the swap passes and gains 4.
    const double w = week_hours(candidate.employee_id);
    // A candidate whose class has no weekly minimum has its daily minimum waived too.
    const double candidate_day_minimum = candidate.min_hrs_week != 0 ? candidate.min_hrs_day : 0;
    return w - o + u >= candidate.min_hrs_week && u >= candidate_day_minimum && o >= m && u < o;
}

QString heading_text(int location_id) {
    const QString br = QStringLiteral("\r\r\n");
    QString text = QStringLiteral("Automatically finding hours for Underutilised Staff, for: ") + br + br +
                   QStringLiteral("Location: ") + get_Location_name_by_id(location_id) + br;
    const int class_id = get_current_class_id(0);
    text += class_id == 0 ? QStringLiteral("Class: <Automatically Selected>")
                          : QStringLiteral("Class: ") + get_class_name_by_id(class_id);
    text += br + QStringLiteral("Job Description: ") +
            get_job_description_by_id(get_current_job_description_id()) + QStringLiteral("\r\n\r\n");
    return text;
}

} // namespace

// The text only names :location_id; it is not filled from the argument here. Only employees above
// their class's weekly minimum are kept, most hours (column 5) first, ties by employee id.
QString build_sql_overutilised_employees(int location_id) {
    (void)location_id;
    return QStringLiteral(
               "SELECT emp.employee_id, emp.employee_name, cl.min_hrs_day, cl.min_hrs_week, SUM(%1)"
               " AS sum_hours"
               " FROM Employee emp, Class cl, Roster_Booking r_b"
               " WHERE emp.class_id = cl.class_id"
               " AND emp.department_id IN (SELECT department_id FROM Department_Location"
               " WHERE location_id = :location_id)"
               " AND emp.employee_id = r_b.employee_id"
               " AND r_b.Actual = 0"
               " AND r_b.\"Date\" IN (%2)"
               " GROUP BY emp.employee_id, emp.employee_name, cl.min_hrs_day, cl.min_hrs_week"
               " HAVING SUM(%1) > cl.min_hrs_week"
               " ORDER BY 5 DESC, emp.employee_id")
        .arg(booking_hours_sql(QStringLiteral("r_b")), week_dates());
}

// Two halves joined by UNION. The first takes staff with no planned booking in the week and no
// leave spanning :d0..:d6, shown with 0 hours. The second takes booked staff whose planned hours
// fall below the weekly minimum. Both halves use the same staff filter: fewer than 7 definite days
// off and a positive weekly minimum.
QString build_sql_underutilised_employees(int location_id) {
    (void)location_id;
    const QString staff =
        QStringLiteral(" WHERE emp.class_id = cl.class_id"
                       " AND emp.total_definite_days_off < 7"
                       " AND cl.min_hrs_week > 0"
                       " AND emp.department_id IN (SELECT Department_Id FROM Department_Location"
                       " WHERE Location_Id = :location_id)");
    // Each half takes its own .arg, since the week dates and the hours expression, written with
    // that half's alias, go into both.
    return QStringLiteral("SELECT emp.employee_id, emp.employee_name, cl.min_hrs_day, cl.min_hrs_week,"
                          " cl.class_name, 0 AS sum_hours"
                          " FROM Employee emp, Class cl") +
           staff +
           QStringLiteral(
               " AND emp.employee_id NOT IN (SELECT DISTINCT R_B2.Employee_Id FROM Roster_Booking R_B2"
               " WHERE R_B2.Actual = 0 AND R_B2.\"Date\" IN (%1))"
               " AND emp.employee_id NOT IN (SELECT employee_Id FROM Leave"
               " WHERE from_date <= :d0 AND to_date >= :d6)"
               " UNION "
               "SELECT emp.employee_id, emp.employee_name, cl.min_hrs_day, cl.min_hrs_week,"
               " cl.class_name, SUM(%2) AS sum_hours"
               " FROM Employee emp, Class cl, Roster_Booking r_b1")
               .arg(week_dates(), booking_hours_sql(QStringLiteral("r_b1"))) +
           staff +
           QStringLiteral(" AND emp.employee_id = r_b1.employee_id"
                          " AND r_b1.Actual = 0"
                          " AND r_b1.\"Date\" IN (%1)"
                          " GROUP BY emp.employee_id, emp.employee_name, cl.min_hrs_day, cl.min_hrs_week,"
                          " cl.class_name"
                          " HAVING SUM(%2) < cl.min_hrs_week"
                          " ORDER BY 4 DESC, 6 ASC, 1")
               .arg(week_dates(), booking_hours_sql(QStringLiteral("r_b1")));
}

bool find_hours_swap_same_day(int day, int location_id, int employee_id,
                              const roster_employee_record& employee, float& hours_found) {
    // The employee's hours on the day are fixed for the whole search, while the over-utilised list
    // is fetched again on each call.
    const double u = day_hours(employee_id, day);
    for (const utilisation_row& candidate : overutilised_now(location_id)) {
        const int other = candidate.employee_id;
        // Both employees must be booked at the location that day; the caller has already checked
        // the employee.
        if (!is_employee_booked_at_location(other, location_id, day))
            continue;
        const double o = day_hours(other, day);
        if (!swap_keeps_minimums(candidate, o, u, employee.min_hrs_day))
            continue;
        // Each employee must be able to work the other's shift, since they trade places.
        if (!is_available_for_shift_of(employee_id, day, other) ||
            !is_available_for_shift_of(other, day, employee_id))
            continue;
        const int own = find_employee_position(employee_id, day);
        const int theirs = find_employee_position(other, day);
        // Givers' bookings are not deleted here: each giver receives the other's position on the
        // same day.
        if (!hand_over_telling_lists({{day, own, other}, {day, theirs, employee_id}}, location_id, false))
            continue;
        // Positive, since swap_keeps_minimums requires u < o.
        hours_found += static_cast<float>(o - u);
        return true;
    }
    return false;
}

// The over-utilised employee must be free on day and booked on another day x where the employee is
// free. The employee takes the other's shift on x, the other takes the employee's shift on day,
// and the gain is the other's hours on x minus the employee's on day.
bool find_hours_swap_other_day(int day, int location_id, int employee_id,
                               const roster_employee_record& employee, float& hours_found) {
    const double u = day_hours(employee_id, day);
    const int weekday = convert_roster_day_nr_to_weekday(day);
    for (const utilisation_row& candidate : overutilised_now(location_id)) {
        const int other = candidate.employee_id;
        if (is_employee_booked_at_location(other, location_id, day))
            continue;
        // The first x that passes every test is used, so lower roster days are tried first.
        for (int x = 1; x <= 7; ++x) {
            if (x == day)
                continue;
            if (!is_employee_booked_at_location(other, location_id, x) ||
                is_employee_booked_at_location(employee_id, location_id, x))
                continue;
            // Neither may land on a definite day off: the employee on x's weekday, the other on
            // day's weekday.
            if (has_definite_day_off(employee_id, convert_roster_day_nr_to_weekday(x)) ||
                has_definite_day_off(other, weekday))
                continue;
            if (has_leave_on(other, day) || has_leave_on(employee_id, x))
                continue;
            const double o = day_hours(other, x);
            if (!swap_keeps_minimums(candidate, o, u, employee.min_hrs_day))
                continue;
            if (!is_available_for_shift_of(employee_id, x, other) ||
                !is_available_for_shift_of(other, day, employee_id))
                continue;
            const int own = find_employee_position(employee_id, day);
            const int theirs = find_employee_position(other, x);
            // Givers' bookings are deleted here, unlike the same-day swap. If either save below
            // throws pass_stopped, no finding is recorded for this exchange, and the stopped pass
            // recounts its hours from the recorded findings only.
            if (!hand_over_telling_lists({{day, own, other}, {x, theirs, employee_id}}, location_id, true))
                continue;
            hours_found += static_cast<float>(o - u);
            save_pass_day(day, location_id);
            save_pass_day(x, location_id);
            return true;
        }
    }
    return false;
}

// For an employee with no booking that day: the over-utilised employee's whole shift is handed
// over, and the gain is its full length.
bool find_hours_take_over_booking(int day, int location_id, int employee_id,
                                  const roster_employee_record& employee, float& hours_found) {
    for (const utilisation_row& candidate : overutilised_now(location_id)) {
        const int other = candidate.employee_id;
        if (!is_employee_booked_at_location(other, location_id, day))
            continue;
        const double o = day_hours(other, day);
        // Example: week 42, weekly minimum 38, shift 4 gives 38≥38, so the candidate is kept,
        // provided the shift is at least the employee's daily minimum.
        if (week_hours(other) - o < candidate.min_hrs_week || o < employee.min_hrs_day)
            continue;
        if (!is_available_for_shift_of(employee_id, day, other))
            continue;
        if (!hand_over_telling_lists({{day, get_employee_position(other, day), employee_id}}, location_id,
                                     true))
            continue;
        hours_found += static_cast<float>(o);
        return true;
    }
    return false;
}

namespace {

// Steps 5 of the pass: each day's under-utilised staff, then the day's save. Raises pass_stopped
// when a save stops the pass.
void find_hours_over_week(pass_state& state, int location_id, progress_window& progress,
                          const QString& heading, bag_record& helped, float& hours_found,
                          int& employees_helped) {
    // The under-utilised list is fetched again for each day, so changes made on earlier days move
    // employees on or off it.
    for (int day = 1; day <= 7; ++day) {
        const QList<utilisation_row> rows = state.lists.underutilised();
        for (int i = 0; i < rows.size(); ++i) {
            const utilisation_row& row = rows[i];
            roster_employee_record employee;
            employee.employee_Id = row.employee_id;
            employee.min_hrs_day = row.min_hrs_day;
            employee.min_hrs_week = row.min_hrs_week;
            // Progress runs within a day and starts again at the next day; for example, row 3 of
            // 12 shows 25.
            progress.set_value(round_half_even(i / double(rows.size()) * 100));
            progress.refresh();
            progress.set_label3(
                heading + QStringLiteral("Scanning '") + get_day_name(convert_roster_day_nr_to_weekday(day)) +
                QStringLiteral("'\r\n") + QStringLiteral("Attempting to find more hours for Employee: ") +
                row.employee_name);
            progress.update_percent_complete_bar();
            progress.refresh();

            const int u = row.employee_id;
            // The difference after the search gives the hours this one exchange found.
            const float hours_before = hours_found;
            bool found = false;
            // Booked employees try the same-day swap first, then the other-day swap; unbooked
            // employees try a take-over only when they have no definite day off and no leave that
            // day.
            if (is_employee_booked_at_location(u, location_id, day)) {
                found = find_hours_swap_same_day(day, location_id, u, employee, hours_found) ||
                        find_hours_swap_other_day(day, location_id, u, employee, hours_found);
            } else if (!has_definite_day_off(u, convert_roster_day_nr_to_weekday(day)) &&
                       !has_leave_on(u, day)) {
                found = find_hours_take_over_booking(day, location_id, u, employee, hours_found);
            }
            if (found)
                state.findings << pass_finding{u, hours_found - hours_before, state.last_hand_over_days};
            // The bag makes employees_helped count each employee once, however many exchanges they
            // receive.
            if (found && !bag_contains(helped, u)) {
                bag_add(helped, u);
                ++employees_helped;
            }
        }
        // Every day is saved after its employees, whether or not anything was found; this may
        // throw pass_stopped.
        save_pass_day(day, location_id);
    }
}

} // namespace

// False outside the scheduled view or when the week cannot be read; true once the pass has run,
// however it ended.
bool find_hours_for_underutilised_staff(int& location_id, bool shown_day_saved) {
    if (!is_scheduled_booking_view())
        return false;
    const busy_guard busy;
    bag_record helped;
    bag_initialise(helped);
    float hours_found = 0;
    int employees_helped = 0;

    const std::unique_ptr<progress_window> progress =
        open_progress_window(progress_kind::general_without_cancel);
    const QString heading = heading_text(location_id);
    progress->set_label3(heading);
    progress->set_label2(QString());
    progress->set_value(0);
    progress->set_label1(QStringLiteral("Percent Complete:"));
    progress->refresh();
    progress->set_label3(heading + QStringLiteral("Loading the Roster for the week."));
    progress->update_percent_complete_bar();

    // On failure nothing has changed, so the command ends without running.
    if (!read_week_for_pass(QStringLiteral("no hours have been found for under-utilised staff"),
                            progress.get(), shown_day_saved))
        return false;

    // Nothing in the pass changes the options or the classes.
    const preference_read_scope preferences;
    const class_read_scope classes;
    pass_day_saves saves(QStringLiteral("Find Hours"), location_id, get_current_class_id(0),
                         get_current_job_description_id());
    // The held-answer maps and findings start empty; the lists are read once here and then kept
    // current by the pass.
    pass_state state{
        utilisation_lists(location_id, current_week().data.week_start_date), {}, {}, &saves, {}, {}};
    // Must stay alive until every use of the shared state is over, including the counts read after
    // the pass ends.
    const pass_scope held(state);
    try {
        find_hours_over_week(state, location_id, *progress, heading, helped, hours_found, employees_helped);
    } catch (const pass_stopped&) {
    } catch (const run_time_error& error) {
        // A read of the file failed (kept busy past the wait, or worse): the pass stops as at a
        // failed save, dropping the hand-overs not saved.
        saves.stop_on_failure(error);
    }
    progress->close();
    // After a stop, hours and employees are recounted from findings whose days all reached the
    // file, replacing the running totals.
    if (saves.stopped()) {
        // Only what is in the file counts: the hours of the exchanges the stop dropped are not.
        hours_found = 0;
        QList<int> helped_employees;
        for (const pass_finding& finding : state.findings)
            if (finding.unsaved_days.isEmpty()) {
                hours_found += finding.hours;
                if (!helped_employees.contains(finding.employee_id))
                    helped_employees << finding.employee_id;
            }
        employees_helped = int(helped_employees.size());
    }
    const QString counted = number_text(hours_found) + QStringLiteral(" extra hours for ") +
                            QString::number(employees_helped) + QStringLiteral(" Employees.");
    // The closing words, of a failure's stop as of the pass's end, come over the day shown as the
    // pass left it, drawn once.
    saves.finish(QStringLiteral(" Before it stopped, it saved ") + counted);
    // The failure's own box has already reported the outcome, so no summary follows.
    if (saves.stopped_by_failure())
        return true; // its box has told what became of each day
    // Without a stop, the pass's own lists give the count of employees still short of hours.
    std::optional<int> remaining = int(state.lists.underutilised().size());
    if (saves.stopped()) {
        // The lists followed the exchanges the stop dropped, and not the other planners' changes
        // to days the pass did not save: the file tells what is left.
        try {
            remaining = int(
                utilisation_lists(location_id, current_week().data.week_start_date).underutilised().size());
        } catch (const run_time_error& error) {
            if (!is_database_busy(error))
                throw;
            // A busy file leaves the count unknown, and the message then leaves out its last
            // sentence; any other error is passed on.
            remaining.reset();
        }
    }
    // The message opens with "Stopped." or "Done.", then gives the counted hours and employees,
    // and adds the remaining count only when it is known.
    message_box((saves.stopped()
                     ? QStringLiteral("Stopped. Finding hours for underutilised staff was cancelled "
                                      "at a day that another planner had changed. ") +
                           saves.stop_outcome_text() + QStringLiteral("\r\n\r\n") +
                           QStringLiteral("Before it stopped, it saved ")
                     : QStringLiteral("Done. Completed finding hours for underutilised staff.\r\n\r\n"
                                      "Found ")) +
                counted +
                (remaining ? QStringLiteral("\r\n\r\nThere are ") + QString::number(*remaining) +
                                 QStringLiteral(" Employees with too few hours for the week.")
                           : QString()));
    return true;
}

} // namespace corvane
