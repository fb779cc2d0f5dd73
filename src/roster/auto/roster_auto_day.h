#pragma once
// Scheduling one roster day in memory from its unmet workforce requirement. The caller loads the
// day's requirement first and saves the day afterwards.
namespace corvane {

// Books new employees into the day from several ends of the unmet requirement at once: forward from
// the first requirement period and from just before the peak, backward from just behind the peak
// and from the last unmet period, each attempt one ranked candidate for a shift of random length
// (2 to 5 hours). A cycle that books nobody ends the cycles for that period.
void auto_schedule_day_bidirectional(int day, int location_id, int job_description_id, bool unused = true);

// Books the employees already on the day, from the front of their list for shifts starting at the
// current unmet period and from the back for shifts ending at the last unmet period, each tried
// once, while the unmet span is at least minimum_span periods. Strict with preference times, an
// employee is booked only within the availability that applies on the date.
void auto_schedule_day_unidirectional(int day, int location_id, int job_description_id, bool unused,
                                      int minimum_span, bool strict_with_preference_times);

} // namespace corvane
