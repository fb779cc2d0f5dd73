#pragma once

namespace corvane {

// The seven weekdays (Days: Day_Nr 1 = Monday .. 7, Day_Name, Schedule_Sequence_Nr): the order in
// which automatic scheduling and the filling of required shifts take the days of a week.

// The weekday (1 = Monday) scheduled in position n (1 to 7). An n outside 1 to 7 shows
// "Error: Tried to retrieve AutoRoster:DaySequenceNr outside of range" and still looks it up.
// No row gives 0 without a message; a failing query raises run_time_error to the caller.
int get_day_nr_by_schedule_sequence_nr(int sequence_nr);

// Names the seven Days rows: "Monday" to "Sunday" for Day_Nr 1 to 7, or, when relative, the
// weekday of each place in a roster week that begins on the user preference start_day. The
// seven updates run together.
void update_days_day_name(bool relative);

} // namespace corvane
