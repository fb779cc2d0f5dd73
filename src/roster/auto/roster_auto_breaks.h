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
#include "roster/model/roster_data.h"

#include <vector>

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

// Work of another location or job description than the one being scheduled: the scheduler never
// writes or frees such a cell, and counts it as work when it places breaks.
bool is_other_work(const roster_cell& cell, int location_id, int job_description_id);

// Opens the compulsory break in every run of the position at least H periods long, as
// reposition_employee_breaks does, but never on a cell of other work: where the B periods from H
// after the run's start hold such a cell, the break takes the latest B periods before them that hold
// none (after the run's first period), so that the work before it stays within H; the part of the
// run after a break placed so is looked at again. A run with no such place is left as it is.
void open_breaks_keeping_other_work(int day, int position, int location_id, int job_description_id,
                                    int display_breaks);

// A position's stretches of work longer than its class allows before the compulsory break (runs of
// booked cells, at any location and job description, longer than H periods) as they were when
// taken, to tell whether the position's day has grown one since. A class without a compulsory
// break sets no limit: nothing is past it.
class stretches_past_break_limit {
public:
    stretches_past_break_limit(int day, int position);

    // Whether each stretch past the limit that the position has now lies within one it had when
    // taken: none is new, and none has grown.
    bool none_new_or_longer() const;

private:
    struct period_run {
        int first = 0;
        int last = 0;
    };
    std::vector<period_run> read() const;

    int day_;
    int position_;
    int before_break_; // H; 0 when the class keeps no break
    std::vector<period_run> taken_;
};

// One step of the scheduler on one position (a booking, a period added to a shift), which it takes
// back when the step did not keep the position's other work: the cells and the day's period figures
// as they were when the step began.
class position_step {
public:
    position_step(int day, int position);

    // Whether no cell of other work changed since the step began, and, for an employee whose class
    // has a compulsory break, no run of booked cells that holds other work and a cell the step
    // changed is longer than H periods.
    bool keeps_other_work(int location_id, int job_description_id) const;
    // The position's cells and the day's period figures as they were.
    void take_back() const;
    // The position's cell of period p as it was.
    const roster_cell& cell_before(int p) const { return column_[static_cast<std::size_t>(p)]; }

private:
    int day_;
    int position_;
    std::vector<roster_cell> column_; // by period, index 0 unused
    bounded_array<roster_period_record, 1, roster_period_slots> figures_;
};

} // namespace corvane
