#pragma once
// Loading one day record of the roster week from the database: its date and start date-time, the
// public-holiday flag, the workforce requirement rows and per-period requirement, the control
// values, the required shifts, and the employees booked on the date with their bookings and
// booked cells. Loading never writes to the database and never clears what the day holds:
// callers reset the day (initialise_day) or the week (initialise_roster_week) first.
//
// Which bookings a day holds follows current_week().data.booking_view_mode: 100 planned, 101 actual,
// 102 both kinds. Location id 999 stands for all locations.

#include <QString>
#include <vector>

namespace corvane {

// The editor's "All Locations" entry.
inline constexpr int all_locations_id = 999;

// Loads the day unless its loaded flag is -1. mode: 1 when the editor works per class and job
// description, 0 per job description alone.
void load_roster_day(int day, int location_id, int mode, int class_id, int job_description_id);
// Adds the employees who have a booking of any kind on the date at the location (any location for
// 0 or 999) and job description (any for 0) and a booking of the viewed kind on the date, in the
// order of their earliest start, latest finish and id, each with all its bookings of the date.
void load_day_bookings(int day, int location_id, int job_description_id);
// Adds the employee when absent (the day is then marked not loaded) and every booking of the
// viewed kind the employee has on the date, into its booking lists and cells; then flags the short
// gaps between its runs as breaks.
void load_employee_day_bookings(int day, int employee_id);
// A row read onto a day: its last period and the break periods it was stored with.
struct stored_break {
    int end_period = 0;
    int count = 0;
};
// Marks the breaks stored with the rows read into the position as break cells after their runs, so
// that the day's next save writes each row's break count back as it was (as far as its gap holds).
void mark_stored_breaks(int day, int position, const std::vector<stored_break>& rows);
// The condition on Actual (" AND Actual = 0" and the like) that selects the viewed kind of booking;
// empty when both kinds are viewed.
QString booking_view_filter();
// Rebuilds the day's requirement rows, one per class and job description the location's
// departments can staff (class 0 for every row in mode 0), and the periods' requirement fields.
void load_day_requirements(int day, int location_id, int class_id, int job_description_id, int mode);
// Fills the periods' control values from the location's Control row of the date.
void load_day_control_values(int day, int location_id);
// Rebuilds the day's required shifts of the location, class and job description.
void load_day_required_shifts(int day, int location_id, int class_id, int job_description_id);

// Every day 0 to 7 that is not loaded and holds no unsaved change (a day that holds one is used as
// memory holds it): reset and loaded with the editor's current selection, read anew for each day; pending
// events run after each day visited. When another planner keeps the file past the wait, the week in memory
// goes back to what it held before the call (days, their marks and unsaved changes) and the failure passes
// on.
void load_unloaded_days();
// Every day 0 to 7 that is not loaded and holds no unsaved change: reset and loaded for the
// location and the job description (0: every job description), with mode and class 0.
void load_unloaded_days_for_location(int location_id, int job_description_id = 0);
// load_employee_day_bookings for days 0 to 7, loaded or not, without resetting anything; each day
// keeps its unsaved mark as it was.
void load_employee_week_bookings(int employee_id);
// Resets the week and loads days 0 to 7 for all locations.
void load_week_all_locations();

} // namespace corvane
