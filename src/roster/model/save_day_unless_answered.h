#pragma once
#include <optional>

namespace corvane {

// save_roster_day for a command that goes on after saving the day: false when the save was refused
// and the planner has answered its question about another planner's change (the command stops
// there, with nothing more to say); every other failure passes on.
bool save_roster_day_unless_answered(int day, int location_id, int class_id, int job_description_id,
                                     std::optional<bool> actual = std::nullopt);

} // namespace corvane
