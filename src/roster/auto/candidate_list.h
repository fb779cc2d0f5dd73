#pragma once
// The candidates for a period range of a roster day: the employees who may work the range at a
// location under a job description, with the figures by which the scheduler ranks them. Building
// the list shuffles a candidate index of its own and appends the candidates to the work table
// employee_list (the swap dialog reads it too); callers empty the table first.
//
// Periods here are actual periods (1 = the period from midnight), counted on past midnight for a
// roster day that starts late. Hours already booked count planned bookings only: attendance rows
// record the same work again.
#include "roster/auto/scheduling_held_facts.h"

#include <vector>

namespace corvane {

// One candidate as the ranking and the booking checks see it.
struct scheduling_candidate {
    int employee_id = 0;
    int class_id = 0;
    double minimum_hours_per_week = 0;
    double max_hrs_week = 0;
    double max_hrs_day = 0;
    float max_to_min_hours_per_week_ratio = 0;
    int preferred_start_period = 0;
    int preferred_end_period = 0;
    int pay_rate = 0;
    int skill_level = 0;
    int total_definite_days_off = 0; // with the leave days of the week added
    float total_allocated_hours = 0; // whole hour boundaries crossed by the week's planned bookings
    int require_minimum_hours_between_shifts = 0;
    float minimum_hours_between_shifts = 0;
    // Hours of rest between the range and the nearest booking before or after it; -1 when the
    // employee has no booking; negative when a booking overlaps. 0 when the class sets no rest.
    float hours_since_last_allocated_shift = 0;
    double week_planned_hours = 0; // exact hours of the week's planned bookings
    double day_planned_hours = 0;  // exact hours of the date's planned bookings
};

// Builds the candidates for roster day `day`, location, job description and the actual periods
// first..last. include_booked 0 leaves out employees on the day in memory and employees with a
// booking that overlaps the range; -1 keeps them. Without candidates nothing changes and the
// result is empty; otherwise employee_list has one row each and the result lists them in a
// shuffled order. The employee window's index is never touched. An employee
// with two availability ranges that contain the range is a candidate twice.
std::vector<scheduling_candidate> build_employee_list(int day, int location_id, int job_description_id,
                                                      int first_period, int last_period, int include_booked);

// The candidates in the scheduler's order: highest weekly minimum, widest maximum-to-minimum ratio,
// most days off, fewest hours booked, narrowest availability range, lowest pay rate (only when
// least_expensive_first), highest skill level. Equal candidates keep their order.
std::vector<scheduling_candidate> rank_candidates(std::vector<scheduling_candidate> candidates,
                                                  bool least_expensive_first);

} // namespace corvane
