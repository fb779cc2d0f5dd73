#pragma once
// Required shifts of the shown day made from its workforce requirement curve or from its bookings.
// The curve is cut into rising and falling runs at its peaks and valleys; every step of a run
// becomes a required shift, and consecutive shifts then merge while they stay within the classes'
// average optimal maximum hours. The shifts' staff add up to the requirement in every period.
#include "roster/model/roster_list.h"

namespace corvane {

struct required_shift_record;

// One boundary of the split curve: the period where a run begins and the run's direction (1
// rising, 2 falling, 0 level). The last boundary carries only its period.
struct curve_boundary {
    int period = 0;
    int kind = 0;
};

inline constexpr int curve_level = 0;
inline constexpr int curve_rising = 1;
inline constexpr int curve_falling = 2;

// Fills the list (from element 1) with the runs of the day's requirement between its first and last
// requirement period.
void split_requirement_curve(int day, roster_list<curve_boundary>& boundaries);

// Inserts the shifts of a rising run first..last: each rise starts a shift that runs to `last`.
void create_required_shifts_rising(int day, int location_id, int class_id, int job_description_id, int first,
                                   int last);

// Inserts the shifts of a falling run: each drop ends a shift that starts after `first` (at `first`
// when the run opens the curve), or where the class's longest template ending there starts.
void create_required_shifts_falling(int day, int location_id, int class_id, int job_description_id, int first,
                                    int last, bool opens_curve = false);

// Rewrites the day's rows numbered 1, 2, ... by start period, shortest first, with the clock texts
// of their own periods and no fulfilment.
void renumber_required_shifts(int day, int location_id, int class_id, int job_description_id);

// The shortest stored shift of the day starting at period + 1, into the record; false when none.
bool get_required_shift_details_by_start_period(int day, int location_id, int class_id,
                                                int job_description_id, int period,
                                                required_shift_record& record);

// Merges one pair of consecutive shifts whose span stays within the merge limit; true when it did.
bool merge_consecutive_required_shifts(int day, int location_id, int class_id, int job_description_id);

// Splits the curve, creates the shifts of every run, renumbers and reloads them, then merges pairs
// until none qualifies. Under the hourglass; one transaction.
void create_required_shifts_from_requirements(int day, int location_id, int class_id, int job_description_id);

// The command "... for current Location / Job Description" on the shown day: refuses when the day
// already has required shifts or has no requirement, otherwise creates them and redraws.
void auto_create_required_shifts_for_location_job_description();

// The command "... from Roster Bookings for current Location / Job Description" on the shown day, in
// the scheduled view only: saves the planner's changes to the day (a day without any is read again
// as the file holds it, not written) and replaces its required shifts by those its bookings form, in
// one transaction. A day left unread is read first (run_transaction_saving_day): a booking
// of the planner's that cannot go beside the file's is told and nothing is done. Returns whether it
// ran.
bool create_required_shifts_from_roster_bookings();

} // namespace corvane
