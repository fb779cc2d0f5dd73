#pragma once
// Booking employees into a period range of a roster day in memory, the test whether an employee
// already on a day may take a further range, and the random shift length drawn from a class's
// optimal hours. Nothing here saves the day: the callers do.
//
// Periods are roster periods of the day (1 = the first period of the roster day).
#include <QString>
#include <optional>

namespace corvane {

struct roster_employee_record;

// Books up to n employees for periods first..last of the day at the location and job description,
// taking the ranked candidates (candidate_list.h) in order and passing over those who would break
// their class's work rules (preferred or not), their minimum rest between shifts, or their daily or
// weekly maximum hours. Each employee is booked once, with its other bookings of the date loaded
// first. The optional texts go into the first and last booked cell. Marks the day not loaded when
// candidates were found. Returns the number booked, 0 for an n of 0 or less.
int find_employees_for_period_range(int day, int location_id, int job_description_id, int first_period,
                                    int last_period, int n,
                                    const std::optional<QString>& start_text = std::nullopt,
                                    const std::optional<QString>& finish_text = std::nullopt);

// Whether the employee, already on the day, may take periods first..last: below the weekly maximum
// with room for the range and for one more day of the class minimum, no hours on the day yet,
// within the availability that applies on the date (when the run is strict with preference times,
// as the preference be_strict_with_preference_times stood when it started), within the class's work
// rules and its minimum rest between shifts.
bool can_employee_work_range(int day, int first_period, int last_period, const roster_employee_record& employee,
                             bool strict_with_preference_times);

// A random shift length in periods from the bell curve of a class's optimal hours (all in hours):
// about the optimal minimum to the optimal maximum, the longer side never below the day minimum.
// A standard deviation of 0 or 1 / 2.50663 raises run_time_error (division by zero), a negative one
// run_time_error (invalid argument).
int get_random_shift_duration(double min_hrs_day, double max_hrs_day, double optimal_minimum_hours,
                              double optimal_maximum_hours, double optimal_mean_hours,
                              double standard_deviation);

} // namespace corvane
