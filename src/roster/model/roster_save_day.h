#pragma once
// Saving one day of the roster week: the day's employees' bookings of the kind on show are
// replaced by one row per run of booked cells, the requirement rows are rewritten when the editor
// shows one job description or a split requirement grid, and the required shifts' fulfilment is
// counted again from the shifts at the location and job description saved (a shift split by its
// break counting as one). The whole save is one transaction: when a statement fails, nothing of it stays
// in the database, the day keeps its in-memory state and the run-time error goes to the caller.
#include <optional>

namespace corvane {

// location, class and job description: the editor's current selection; they name the requirement
// rows and required shifts to rewrite, not the bookings. actual: which cells are saved (absent or
// false the planned ones, true the actual ones). Afterwards the day is loaded (-1) and the
// editor's Undo item is disabled.
void save_roster_day(int day, int location_id, int class_id, int job_description_id,
                     std::optional<bool> actual = std::nullopt);

// Counts the day's shifts at the editor's current location and job description, planned and actual
// alike, against the required shifts of that location, class and job description again, without saving any
// booking. When the user preference use_required_shifts is off it shows "Error:
// update_required_shift_fulfilled_values: Called when not using RequiredShifts" and does nothing.
void update_required_shift_fulfilled_values(int day);

} // namespace corvane
