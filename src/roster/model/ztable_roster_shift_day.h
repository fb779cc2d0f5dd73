#pragma once
#include "roster/model/required_shift_record.h"

#include <QDate>
#include <optional>

namespace corvane {

// The required_shift procedures that take a required shift record or work on the roster week:
// inserts, updates, fulfilment, copies of the editor's current selection, shifts made from a
// day's bookings, and the moves of a loaded shift's start and end. See also data/ztable_roster_shift.h.

// The number of shifts of roster day `day` of the loaded week at the location, class and job description.
int count_required_shifts_for_day(int day, int location_id, int class_id, int job_description_id);

// Adds the shift as given (texts trimmed).
void insert_required_shift(const required_shift_record& shift);

// Rewrites staff count, periods and texts of the shift addressed by the record's date, location,
// class, job description and schedule_sequence_nr; fulfilment is not touched. The first argument
// plays no part.
void update_required_shift(int schedule_sequence_nr, const required_shift_record& shift);

// Sets every shift of the record's date, location, class and job description to not fulfilled
// with a count of 0.
void reset_required_shift_fulfilment(const required_shift_record& shift);

// Counts one booking from start_period to end_period against the record's list: among its shifts
// with exactly that span the open one with the lowest number takes it, and is flagged fulfilled
// when its count reaches required_staff_count. A span that matches no open shift changes nothing.
// One transaction.
void mark_required_shift_fulfilled(const required_shift_record& shift);

// Replaces the target date's list of the editor's current location, class and job description by
// copies of the source date's (numbers and fulfilment as they are). One transaction; copying a date
// onto itself changes nothing.
void copy_required_shifts_to_date(const QDate& source, const QDate& target);

// Adds shifts that mirror the bookings of roster day `day` at the editor's current location, class
// and job description: the first run of each booked employee, in list order; neighbours with the
// same span make one shift whose staff count is their number. Shifts are numbered from 1 in order.
// The list is neither emptied first nor reloaded: the caller does both.
void create_required_shifts_from_bookings(int day);

// --- a loaded shift: element `index` of roster day `day`'s required_shifts ---

int get_required_shift_start_period(int day, int index);
int get_required_shift_end_period(int day, int index);
// One period earlier; refused with "You can't decrease the 'Required Shift Start Time' to before
// the start of the current Roster Day." at period 1.
void decrease_required_shift_start(int day, int index);
// One period later; no bound of its own.
void increase_required_shift_start(int day, int index);
// With new_end_period: the end takes that value and keeps its text. Without: one period earlier,
// refused with "You can't decrease the 'Required Shift End Time' to before the start of the current
// Roster Day." at period 1.
void decrease_required_shift_end(int day, int index, std::optional<int> new_end_period = std::nullopt);
// One period later; refused with "You can't increase the 'Required Shift End Time' past the end of
// the current Roster Day." at the last period of the day (current_week().periods.per_day).
void increase_required_shift_end(int day, int index);

} // namespace corvane
