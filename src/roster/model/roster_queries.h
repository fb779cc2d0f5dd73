#pragma once
// Read-only questions over the loaded roster week current_week().data: where an employee stands on a
// day, what a cell holds, what a period requires and how far it is met, and where unmet or
// uncovered stretches begin and end. Nothing here changes the week.
//
// Days are 0 to 7, periods 1 to 96, positions 1 to employee_count. Unless a procedure says it
// traps them, an index outside the day's arrays raises run_time_error err_subscript_out_of_range.
#include <QDate>

namespace corvane {

// --- employees and positions of a day ---

// The lowest position holding the employee; employee_count + 1 (where an added employee would go)
// when absent.
int get_employee_position(int employee_id, int day);
// The lowest position holding the employee; 0 when absent.
int find_employee_position(int employee_id, int day);
bool is_employee_on_day(int day, int employee_id);
int get_day_employee_count(int day);
// Roster days 1 to 7 (not day 0) on which the employee holds a position.
int count_days_with_employee(int employee_id);
// The employee at the position. A position outside the day's list shows
// "Error: Tried to return employee for position <n>" and gives 0.
int get_employee_id_at_position(int day, int position);
// Whether the employee's first position has a booked cell in periods 1..current_week().periods.per_day.
bool is_employee_booked_on_day(int day, int employee_id);
// Whether the employee's first position has a cell at the location in
// periods 1..current_week().periods.per_day.
bool is_employee_booked_at_location(int employee_id, int location_id, int day);
// The highest position whose employee is booked on the day; 0 when none.
int get_last_booked_employee_position(int day);
// The job description of the employee's first booked cell; 0 when none. An employee not on the
// day shows "Error: Tried to view Employee not in list" and gives 0.
int get_first_booked_job_description_id(int employee_id, int day);

// --- cells of a day; a period above current_week().periods.per_day is read as current_week().periods.per_day
// ---

// The cell's location (0 = free). A day, period or position outside the day's cells shows
// "Error: No Employee at day: d, period: p, Employee Position: e" and gives 0.
int get_cell_location_id(int day, int period, int position);
// The cell's job description; 0 for a position above employee_count.
int get_cell_job_description_id(int day, int period, int position);
// The cell's time texts; outside the day's cells the message above and an empty text.
QString get_cell_start_time_text(int day, int period, int position);
QString get_cell_finish_time_text(int day, int period, int position);
bool is_cell_break(int day, int period, int position);

// --- periods of a day ---

// by_row 0: the period's required_staff. Otherwise the period's value in the last requirement
// row of the day with that class and job description; 0 when no row matches.
int get_period_requirement(int day, int period, int by_row, int class_id, int job_description_id);
// Staff-periods required over periods 1 to 96.
int get_total_requirement_day(int day);
int get_period_staff_allocated(int day, int period);
int get_period_required_shift_staff(int day, int period);
// First and last period with a requirement above 0; 0 when none.
int get_first_requirement_period(int day);
int get_last_requirement_period(int day);
// The period with the highest requirement (the earliest on a tie); 0 when none is above 0.
int get_peak_requirement_period(int day);

// --- unmet and uncovered stretches ---
// Unmet: required_staff > 0 and requirement_met 0. Met: required_staff > 0 and
// requirement_met -1. Uncovered: required_staff > 0 and shift_cover_met 0.

// The first unmet period from p down to 1; p when none (or when p < 1).
int find_previous_unmet_period(int day, int period);
// The first unmet period from p up to 96; p when none (or when p > 96).
int find_next_unmet_period(int day, int period);
// Inclusive bounds around the unmet stretch at p: the nearest met period before (after) it, else
// the farthest unmet period reached, else p. Periods without a requirement are passed over.
int find_unmet_range_start(int day, int period);
int find_unmet_range_end(int day, int period);
// The last unmet period; 0 when none.
int get_last_unmet_period(int day);
// last unmet - first unmet + 1, counting first as 0 and last as 97 when there is none (so a day
// without unmet periods gives 98).
int get_unmet_span(int day);
// The first uncovered period from p up to 96; p when none (or when p > 96).
int find_next_uncovered_period(int day, int period);
// Where a new required shift that begins at `start` should end: the first period at least
// minimum_length after the start whose requirement falls below the previous period's, stays
// under required_shift_staff + margin and is not covered; `last` when none (or start > last).
int find_required_shift_end_period(int day, int start, int last, int minimum_length, int margin);

// --- required shifts of a day ---

int count_day_required_shifts(int day);
// The latest start period among the day's required shifts, at least 1.
int get_latest_required_shift_start_period(int day);

// --- the week and the database ---

QDate get_roster_week_start_date();
// Whether Roster_Booking holds any row (planned or actual) of the employee on the day's date.
bool exists_roster_booking_by_employee_day(int day, int employee_id);

} // namespace corvane
