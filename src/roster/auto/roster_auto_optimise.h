#pragma once
// Reworking a scheduled day in memory so that the staff booked at a location and job description
// come closer to the requirement: shifts cut back at their ends and starts where more staff are
// booked than required, and extended by the periods next to them where fewer are. Only cells of
// employees already on the day change; nothing is saved except by optimise_roster_day.
//
// staff_allocated counts the employees booked at the location and job description being worked;
// callers make it current (recount_day_staff_allocated_for_location_job) first.
namespace corvane {

// requirement_met of periods 1 to 96: 0 where the requirement is above the staff booked, else -1.
void mark_requirement_met(int day);

// staff_allocated of each period = the positions booked at the location and job description.
void recount_day_staff_allocated_for_location_job(int day, int location_id, int job_description_id);

// Frees, from the last position to the first, the employee's last and then first booked cell of
// the day in over-staffed periods while the employee's day stays above its class minimum, and only
// where that cell is at the location and job description: a shift loses periods at its ends, never
// inside, and another location's or job description's cells stay. Breaks are not marked again.
void cut_back_shifts_to_requirements(int day, int location_id, int job_description_id);

// Books the free cell next to a shift in under-staffed periods for the location and job
// description: backward from the later positions, then forward from the earlier ones, within the
// employee's break window, daily and weekly maximum (over all the week's bookings), availability
// and rest between shifts. Backward steps mark the employee's breaks again. No step leaves a
// stretch of work longer than the class allows before its break, except within a stretch that was
// already that long when the extension began.
void extend_shifts_to_requirements(int day, int location_id, int job_description_id);

// Whether the week is shown as scheduled bookings: commands that save the day as scheduled
// bookings run only then (their menu items are disabled in the other views).
bool is_scheduled_booking_view();

// In the scheduled view and for one job description only: saves the planner's changes to the day
// first (the question names Optimise Roster) or reads the unedited day again as the file holds it,
// then recounts, marks and extends. When that changed the day it saves it, resets the week, reloads
// and redraws the day; when it changed nothing, nothing is written and the day read is redrawn.
// Returns whether it ran.
bool optimise_roster_day(int day, int location_id, int job_description_id);

} // namespace corvane
