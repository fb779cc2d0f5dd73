#pragma once
// Break marking of automatic scheduling over one loaded day of current_week().data. The two marking
// procedures the roster week model uses itself (assign_employee_breaks and
// reposition_employee_breaks) come from roster/model/roster_breaks.h; this module adds booking a
// range with its breaks, the break window after the first booked period, and the whole day.
//
// H and B are the class's Hrs_Before_Break and Length_Of_Compulsory_Break in periods (times the
// periods-per-hour factor, rounded half to even); F is the position's first booked period (0 when
// none). Nothing here saves the day or marks it as changed; callers do that.
#include "roster/model/roster_breaks.h"

namespace corvane {

// Books periods first..last for the position at the location and job description (a period past
// current_week().periods.per_day is not booked), with the clock texts of the range's start and end in its
// first and last cell, raises staff_allocated (requirement_met -1 once it reaches required_staff), opens
// the compulsory break when the class has one and flags the short gaps.
void allocate_employee_periods_with_breaks(int day, int location_id, int job_description_id, int position,
                                           int first_period, int last_period, int display_breaks,
                                           int actual = 0);

// Flags the position's short gaps, then books at the location and job description every flagged
// cell of periods F + H + 1 to F + H + B + 1 (the flag stays, staff_allocated does not change).
// The employee record is not consulted.
void set_employee_break_cells(const employee_record& employee, int day, int position, int periods_per_hour,
                              int location_id, int job_description_id);

// Whether F + H <= period <= F + H + B - 1.
bool is_period_within_break_window(int day, int position, int period, int periods_per_hour);

// For every position whose employee's hours on the day exceed the class's Hrs_Before_Break (in
// hours), opens the compulsory breaks. An employee without a row is measured against class 0.
void assign_all_employee_breaks(int day, int display_breaks);

} // namespace corvane
