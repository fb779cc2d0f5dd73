#pragma once
// Break marking of a loaded day: the two procedures the roster week model itself needs (loading
// a day re-derives the break flags from the gaps between runs; booking a range opens the class's
// compulsory break). The rest of break marking belongs to automatic scheduling
// (roster/auto/roster_auto_breaks.h).
//
// A break is a free cell (location_id 0, job_description_id 0) whose break flag is -1. Class rules
// in periods: H = Hrs_Before_Break and B = Length_Of_Compulsory_Break of the position's class,
// each times current_week().periods.per_hour rounded half to even (0 for a class without a row).
// "Marking the grid" sets the editor's Grid selection to the break's cells and writes "b" in them.

namespace corvane {

struct employee_record;

// Flags as breaks the gaps between two booked runs of the position (0: every position of the day)
// that are no longer than B periods. Only positions whose hours on the day are above 0 are
// looked at; periods 1 to 95 are scanned. Never clears a flag; changes nothing else.
void assign_employee_breaks(int day, int position, int display_breaks);

// Opens the compulsory break in every run of the position at least H periods long: the B periods
// from H after the run's start become break cells (location and job description 0), and
// staff_allocated of each such period that was booked drops by 1. Periods 1 to 95 are scanned; a
// run still open at the end of the scan gets no break; a break is cut at the day's last period.
// The employee record is not consulted (callers pass the employee's, read from its row).
void reposition_employee_breaks(const employee_record& employee, int day, int position, int display_breaks);

// Makes periods first..first + length - 1 of the position break cells (location and job
// description 0, break flag -1), cut at the day's last period; staff_allocated of each such period
// that was booked drops by 1, and its requirement is no longer met when that takes it below. Marks
// the grid when display_breaks is not 0. Answers the break's last period (below first when
// nothing was opened).
int open_break(int day, int position, int first, int length, int display_breaks);

// Writes "b" over columns first_col..last_col of the editor's grid row, selecting them first.
void mark_grid_breaks(int row, int first_col, int last_col);

} // namespace corvane
