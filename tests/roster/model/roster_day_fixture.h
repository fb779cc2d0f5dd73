#pragma once
// Small hand-built roster days for the model tests: employees put straight into a day's records,
// cells booked by range, and the period globals set as the week editor sets them.
#include "app/preferences.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

#include <QDate>

#include <initializer_list>

namespace corvane::test {

// People of the sample organisation that the day tests put on the roster.
constexpr int margaret = 1; // Margaret Holloway: full time, a compulsory half-hour break after 5 hours
constexpr int aisha = 3;    // Aisha Rahman: part time, Pastry Cook at 2940 cents, available Monday to Friday
constexpr int grace = 7;    // Grace Whitfield: casual
constexpr int jack = 12;    // Jack Morrison: casual
constexpr int robert = 14;  // Robert Ashdown

// The period globals and the stored roster_period_count for 48 or 96 periods a day.
inline void use_periods_per_day(int periods_per_day) {
    update_user_preference(QStringLiteral("roster_period_count"), periods_per_day);
    current_week().periods.per_day = periods_per_day;
    current_week().periods.per_hour = periods_per_day / 24;
    current_week().periods.minutes = 1440 / periods_per_day;
}

// The period globals for 48 or 96 periods a day, and the roster day starting at that actual period.
inline void use_roster_day_scale(int periods_per_day, int roster_start) {
    use_periods_per_day(periods_per_day);
    update_user_preference(QStringLiteral("roster_start_time_as_actual_period"), roster_start);
}

// A fresh week with the globals back as the program starts.
inline void reset_roster_model() {
    current_week().data = roster_data_struct{};
    current_week().set_current_day(1);
    current_week().periods.per_hour = 4;
    current_week().periods.per_day = 96;
    current_week().periods.minutes = 15;
    current_week().periods.split_parameter_grid = 0;
    current_week().periods.include_breaks_in_total_hours = 0;
    current_week().last_visible_grid_row = 0;
    for (int d = roster_first_day; d <= roster_last_day; ++d)
        current_week().staff_tally[d].fill(0);
    initialise_roster_week();
}

// The same, for a week whose day 1 is week_start.
inline void reset_roster_model(const QDate& week_start) {
    reset_roster_model();
    current_week().data.week_start_date = week_start;
}

// Puts the employees on the day at positions 1, 2, ... as the day's only employees.
inline void put_employees(int day, std::initializer_list<int> employee_ids) {
    roster_day_record& d = current_week().data.days[day];
    d.employees = roster_list<roster_employee_record>::with_element_zero();
    for (int id : employee_ids) {
        roster_employee_record employee;
        employee.employee_Id = id;
        d.employees.append(employee);
    }
    d.employee_count = int(employee_ids.size());
    d.cells.redim_preserve_positions(d.employee_count);
}

// Books periods first..last of a position at a location and job description.
inline void book(int day, int position, int first, int last, int location_id, int job_description_id) {
    for (int p = first; p <= last; ++p) {
        roster_cell& cell = current_week().data.days[day].cells(p, position);
        cell.location_id = location_id;
        cell.job_description_id = job_description_id;
    }
}

// Marks periods first..last of a position as break cells (free, break -1).
inline void mark_break(int day, int position, int first, int last) {
    for (int p = first; p <= last; ++p) {
        roster_cell& cell = current_week().data.days[day].cells(p, position);
        cell.location_id = 0;
        cell.job_description_id = 0;
        cell.break_flag = -1;
    }
}

// Sets the requirement of periods first..last and whether it is met.
inline void require(int day, int first, int last, int required_staff, int met) {
    for (int p = first; p <= last; ++p) {
        current_week().data.days[day].periods[p].required_staff = required_staff;
        current_week().data.days[day].periods[p].requirement_met = met;
    }
}

} // namespace corvane::test
