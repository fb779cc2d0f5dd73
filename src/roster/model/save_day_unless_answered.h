#pragma once
#include <optional>

namespace corvane {

// save_roster_day for a command that has just changed the day itself (a cut back, a swap, tallies
// copied into the requirement) and saves its own work before it goes on: the day is written even
// where the command found nothing to change. A command that saves the planner's changes before it
// reads or writes over the day uses the week's rule instead (week_changes.h), which never writes an
// unedited day. False when the save was refused and the planner has answered its question about
// another planner's change (the command stops there, with nothing more to say); every other
// failure passes on.
bool save_roster_day_unless_answered(int day, int location_id, int class_id, int job_description_id,
                                     std::optional<bool> actual = std::nullopt);

} // namespace corvane
