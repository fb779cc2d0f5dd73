#pragma once
// Where an employee's runs of booked cells start and end on a loaded day. Periods are roster
// periods; the walks stop at current_week().periods.per_day. A position argument of 0 means "not given": the
// employee's position is then looked up (get_employee_position, employee_count + 1 for an employee
// who is not on the day). None of these raises to its caller on an employee who is not there: each
// shows its message and returns the value given below.

namespace corvane {

// Break cells of the position from `from_period` to `end_period`, which must be 48 or 96.
int get_break_period(int day, int position, int from_period, int end_period);
// The break cells of the position between a run ending at `last_period` and the position's next
// booked cell (of either kind, at any location); 0 when no booked cell follows on the day. A booked
// cell never counts, whatever its break flag says, and a break with no work after it is no break
// between bookings.
int get_breaks_before_next_booking(int day, int position, int last_period);
// The first booked period of the employee; 0 when none. When given, the out arguments receive
// the location and job description of that cell.
int get_first_start_period(int employee_id, int day, int position = 0, int* location_id = nullptr,
                           int* job_description_id = nullptr);
// The first period booked at that location and job description; -1 when none.
int get_first_start_period_by_location_job_description_id(int employee_id, int day, int location_id,
                                                          int job_description_id);
// The last booked period of the employee; 0 when none.
int get_last_end_period(int employee_id, int day);
// The last period of the run at the location and job description that starts at `from_period`;
// `from_period` itself when that cell does not match; current_week().periods.per_day when the employee is not
// on the day or from_period lies beyond the day.
int get_next_end_period(int employee_id, int day, int from_period, int location_id, int job_description_id,
                        int position = 0);
// As get_next_end_period for a position, optionally only over actual cells; from_period - 1 when
// that cell does not match; 0 when the position is not on the day or from_period lies beyond it.
int get_next_end_period_for_emp_pos(int position, int day, int from_period, int location_id,
                                    int job_description_id, bool actual_only = false);
// The first booked period at or after `from_period`; 0 when none.
int get_next_period_on(int employee_id, int day, int from_period);

} // namespace corvane
