#pragma once
// A loaded day's two statements of need, kept in step with its period figures: the workforce
// requirement rows (summed into each period's required_staff) and the required shifts (summed
// into each period's required_shift_staff), with the two "met" flags of every period.
//
// Days are 0 to 7; periods 1 to 96. Requirement slots follow the user preference
// workforce_requirements_by: with 24 slot k is periods 4k - 3 to 4k, with 48 periods 2k - 1 and
// 2k, with 96 period k alone.

namespace corvane {

struct required_shift_record;

// Periods 1 to 96: required_shift_staff 0; shift_cover_met -1 where nobody is required, else 0.
void reset_day_required_shift_staff(int day);
// The day's required shifts back to element 0 alone; the period figures stay (callers recalculate).
void clear_day_required_shifts(int day);
// Appends a copy of the shift and adds its staff to the periods it covers, setting their
// shift_cover_met (-1 when required_shift_staff reaches required_staff, else 0).
void add_day_required_shift(int day, const required_shift_record& shift);
// Exchanges shifts i and j and gives each its new place as schedule_sequence_nr.
void update_day_required_shift(int day, int i, int j);
// required_shift_staff of periods 1 to 96 recomputed from the day's shifts; shift_cover_met of the
// periods they cover set again (periods no shift covers keep theirs).
void recalculate_day_required_shift_staff(int day);

// Sets the requirement of one slot: the periods' required_staff (requirement_met 0) and the
// entries of the first requirement row of that class and job description, when there is one.
// A slot above the last (24 or 96) is lowered to it, in the caller's variable too. The day is
// marked as holding unsaved changes (mark_day_changed). With any other workforce_requirements_by
// nothing changes. The fourth argument is not used.
void set_requirement_for_slot(int day, int& slot, int value, int unused, int class_id,
                              int job_description_id);
// Adds `change` to the requirement of slots from_slot to to_slot, reading each slot's current value
// from the period of the same number. Nothing when from_slot > to_slot.
void set_requirements_for_slot_range(int day, int class_id, int job_description_id, int from_slot,
                                     int to_slot, int change);
// Makes the booked staff the day's requirement: one requirement row (row 1 kept, further rows
// dropped) and every period's required_staff = its staff_allocated; marks the day as holding
// unsaved changes.
void copy_period_tallies_to_requirements(int day);
// Employees on duty in half hour k: with half-hour periods the booked cells of period k; with
// quarter hours the booked cells of periods 2k - 1 and 2k halved (halves to even); otherwise 0.
int count_employees_on_duty_in_half_hour(int day, int half_hour_slot);

} // namespace corvane
