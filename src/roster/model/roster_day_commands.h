#pragma once
// The commands that change one day of the roster week in memory: putting an employee on the day
// and refreshing the employee's details, booking a range of periods, clearing cells, and keeping
// the day's two forms of bookings in step (the per-employee booking lists and the cell grid).
// Nothing is written to the database here: the day reaches Roster_Booking when it is saved.
//
// Days are 0 to 7, periods roster periods, positions 1 to employee_count.
#include <QString>
#include <optional>

namespace corvane {

struct roster_booking_record;

// The employee's position on the day. With `append` 0 an employee already on the day keeps its
// position; otherwise (or when absent) the employee is appended: a new position with free cells,
// its id pushed on the employee-id stack, its employee, class and (on days 1 to 7) availability
// details filled, its booking lists emptied. Then the editor's employee grids grow when the stack
// holds as many ids as Employee_List has rows.
int add_employee_to_day(int employee_id, int day, int append);

// Refills the employee's details on the day from the database (employee, class, availability),
// leaving its bookings and cells. An employee not on the day shows
// "Error: update_roster_employee_details: Employee not allocated to RosterDay".
void update_roster_employee_details(int employee_id, int day);

// Appends a copy of the booking to the position's actual_bookings (actual non-zero) or
// scheduled_bookings.
void add_day_roster_employee_roster_booking(int day, int employee_id, const roster_booking_record& booking,
                                            int actual, int position);

// Rebuilds both booking lists of the position from its cells: one booking per run of cells with
// one location and job description (actual runs only over actual cells), with the break cells
// that follow it when the run is followed by a break. Start and finish date-times are those a save
// writes: counted from the roster start on the day's date, past midnight into the next date.
void rebuild_employee_bookings_from_cells(int day, int position);

// Writes the position's booking lists into its cells, the actual bookings first, then the
// scheduled ones over them. Break flags and period counts are not touched.
void apply_employee_bookings_to_cells(int day, int position);

// Books periods from..to for the position at the location and job description (the start text in
// the first cell and the finish text in the last when given), raising staff_allocated
// (requirement_met -1 once it reaches required_staff). When the class has a compulsory break and
// the day's hours now exceed hrs_before_break, re-marks the employee's breaks (marking the
// editor's grid too when `paint` is set).
void allocate_employee_periods(int position, int day, int location_id, int job_description_id,
                               int from_period, int to_period, int paint,
                               const std::optional<QString>& start_time = std::nullopt,
                               const std::optional<QString>& finish_time = std::nullopt);
// The booking of allocate_employee_periods without its re-marking of breaks, for a caller that
// places the breaks itself.
void book_employee_periods(int position, int day, int location_id, int job_description_id, int from_period,
                           int to_period, const std::optional<QString>& start_time = std::nullopt,
                           const std::optional<QString>& finish_time = std::nullopt);

// Every cell of the position, periods 1..current_week().periods.per_day, becomes free. The flag is not used
// (callers pass 0). Period counts are not touched.
void clear_employee_cells(int day, int position, int flag);

// The editor's clear command: while its allocation grid has a selection, unbooks the selected cells
// of the current day in rows that name an employee, marks the day not loaded, recounts the current
// location's staff and repaints the tallies and the employee list.
void clear_selected_cells();

} // namespace corvane
