#include "roster/auto/roster_auto_preferred_days_off.h"

#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/ztable_class.h"
#include "data/ztable_employee.h"
#include "platform/beep.h"
#include "platform/busy.h"
#include "platform/db/database.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/run_time_error.h"
#include "roster/auto/pass_day_saves.h"
#include "roster/auto/pass_week_read.h"
#include "roster/auto/roster_auto_optimise.h"
#include "roster/auto/roster_hand_over.h"
#include "roster/auto/scheduling_limits.h"
#include "roster/model/hours_value.h"
#include "roster/model/roster_booked_runs.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_hours.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// One row per saved booking of the day's date whose employee prefers the day's weekday off; the
// planned rows of the employees handed off the day are left out, as its save deletes them.
QList<int> employees_booked_on_preferred_day_off(int day) {
    const int weekday = convert_roster_day_nr_to_weekday(day);
    db::query q(QStringLiteral("SELECT R_B.Employee_Id, R_B.Actual FROM Roster_Booking R_B, Employee Emp"
                               " WHERE R_B.\"Date\" = :date AND R_B.Employee_Id = Emp.Employee_Id"
                               " AND Emp.Preferred_Day_Off_%1 <> 0")
                    .arg(weekday),
                QStringLiteral("swap_preferred_days_off"));
    q.bind(QStringLiteral(":date"), roster_day_date(day));
    q.exec();
    const QList<int>& handed_off = current_week().data.days[day].handed_off_employee_ids;
    QList<int> ids;
    while (q.next())
        if (q.integer(1) != 0 || !handed_off.contains(q.integer(0)))
            ids << q.integer(0);
    return ids;
}

// What the pass asks of the employees and of the saved hours, held while it runs: each
// employee's definite and preferred days off and class daily minimum (the pass changes none of
// them), and the saved hours of each employee and date once asked, forgotten when the pass
// deletes the employee's planned bookings of that date.
class pass_facts {
public:
    pass_facts() {
        QStringList columns;
        for (int weekday = 1; weekday <= 7; ++weekday)
            columns << QStringLiteral("Definite_Day_Off_%1 = 1 OR Preferred_Day_Off_%1 = 1").arg(weekday);
        db::query q(QStringLiteral("SELECT Employee_Id, %1 FROM Employee").arg(columns.join(u',')),
                    QStringLiteral("swap_preferred_days_off"));
        q.exec();
        while (q.next()) {
            QList<bool>& off = days_off_[q.integer(0)];
            for (int weekday = 1; weekday <= 7; ++weekday)
                off << (q.integer(weekday) != 0);
        }
    }

    bool is_day_off(int employee_id, int weekday) const {
        return days_off_.value(employee_id).value(weekday - 1, false);
    }

    // Whether a day's saved hours meet the other employee's class daily minimum (none: any hours do).
    bool meets_daily_minimum_of(int employee_id, int day, int other_id) {
        auto minimum = minimums_.find(other_id);
        if (minimum == minimums_.end())
            minimum = minimums_.insert(other_id, hours_value(get_class_min_hrs_day_by_employee(other_id)));
        const QPair<int, int> key(employee_id, day);
        auto hours = saved_hours_.find(key);
        if (hours == saved_hours_.end()) {
            // An employee handed off the day keeps only its attendance rows there once it is saved.
            const int breaks = current_week().periods.include_breaks_in_total_hours;
            hours = saved_hours_.insert(
                key, current_week().data.days[day].handed_off_employee_ids.contains(employee_id)
                         ? get_attended_hours_on_day_employee_db(employee_id, day, breaks)
                         : get_hours_on_day_employee_db(employee_id, day, breaks));
        }
        return *hours >= *minimum;
    }

    void bookings_deleted(int employee_id, int day) { saved_hours_.remove(qMakePair(employee_id, day)); }

private:
    QHash<int, QList<bool>> days_off_;
    QHash<int, double> minimums_;
    QHash<QPair<int, int>, double> saved_hours_;
};

// Tries every other day and position for the employee on day `day`; true when an exchange was made,
// the two days joined for their saves.
bool exchange_day(pass_facts& facts, pass_day_saves& saves, int employee_id, int day, int location_id,
                  int job_description_id) {
    const int weekday = convert_roster_day_nr_to_weekday(day);
    for (int other = 1; other <= 7; ++other) {
        if (other == day)
            continue;
        if (facts.is_day_off(employee_id, convert_roster_day_nr_to_weekday(other)) ||
            is_employee_booked_at_location(employee_id, location_id, other))
            continue;
        for (int j = 1; j <= current_week().data.days[other].employee_count; ++j) {
            const int receiver = current_week().data.days[other].employees[j].employee_Id;
            if (receiver == employee_id)
                continue;
            if (facts.is_day_off(receiver, weekday) ||
                is_employee_booked_at_location(receiver, location_id, day))
                continue;
            if (!is_available_for_shift_of(employee_id, other, receiver) ||
                !is_available_for_shift_of(receiver, day, employee_id))
                continue;
            if (!facts.meets_daily_minimum_of(employee_id, day, receiver) ||
                !facts.meets_daily_minimum_of(receiver, other, employee_id))
                continue;
            const int position = get_employee_position(employee_id, day);
            if (try_hand_over({{day, position, receiver}, {other, j, employee_id}}, location_id,
                              job_description_id, true)) {
                facts.bookings_deleted(employee_id, day);
                facts.bookings_deleted(receiver, other);
                saves.join(day, other);
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool swap_preferred_days_off(bool shown_day_saved) {
    if (!is_scheduled_booking_view())
        return false;
    const busy_guard busy;
    const int location_id = get_current_location_id();
    if (!read_week_for_pass(QStringLiteral("no employees have been swapped off their preferred days off"),
                            nullptr, shown_day_saved))
        return false;

    const std::unique_ptr<progress_window> progress =
        open_progress_window(progress_kind::general_without_cancel);
    progress->set_label1(QStringLiteral(
        "Finding replacements for Employees with Prefered Days Off (within allocated staff) :"));
    progress->refresh();

    // Nothing in the pass changes the options or the classes.
    const preference_read_scope preferences;
    const class_read_scope classes;
    pass_facts facts;
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    pass_day_saves saves(QStringLiteral("Swap Days Off"), location_id, class_id, job_description_id);
    try {
        for (int day = 1; day <= 7; ++day) {
            for (int employee_id : employees_booked_on_preferred_day_off(day)) {
                // A row of an employee not on the day in memory (booked only elsewhere, or already
                // exchanged away by an earlier row) has no shift here to exchange.
                if (find_employee_position(employee_id, day) == 0)
                    continue;
                exchange_day(facts, saves, employee_id, day, location_id, job_description_id);
            }
            progress->set_value(round_half_even(day / 7.0 * 49));
            progress->refresh();
        }

        for (int day = 1; day <= 7 && saves.save(day); ++day) {
            progress->set_value(round_half_even(day / 7.0 * 49 + 49));
            progress->refresh();
        }
    } catch (const run_time_error& error) {
        // A read of the file failed (kept busy past the wait, or worse) with exchanges in memory:
        // the pass stops as at a failed save, dropping them.
        saves.stop_on_failure(error);
    }
    progress->close();
    // The planner has been told of a Cancel in the question; any other stop is told over the day
    // shown as the pass left it.
    saves.finish();
    if (saves.stopped())
        return true;
    for (int n = 0; n < 4; ++n)
        beep();
    return true;
}

} // namespace corvane
