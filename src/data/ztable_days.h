#pragma once

namespace corvane {

// The seven weekdays (Days: Day_Nr 1 = Monday .. 7, Day_Name, Schedule_Sequence_Nr): the order in
// which automatic scheduling and the filling of required shifts take the days of a week.

// The weekday (1 = Monday) scheduled in position n (1 to 7). An n outside 1 to 7 shows
// "Error: Tried to retrieve AutoRoster:DaySequenceNr outside of range" and still looks it up.
// No row gives 0 without a message; a failing query raises run_time_error to the caller.
int get_day_nr_by_schedule_sequence_nr(int sequence_nr);

// Day_Name of Day_Nr 1 to 7: "Monday" to "Sunday", or with `from_start_day` the names shifted to
// begin at the weekday of the user preference start_day. One transaction.
void update_days_day_name(bool from_start_day);

} // namespace corvane
