#pragma once
#include <QDate>

namespace corvane {

// required_shift: shifts the business wants staffed on a date at a location, for a class and a
// job description. The shifts of one date, location, class and job description form a list
// numbered by schedule_sequence_nr from 1. The procedures that take a required_shift_record or
// work on the roster week live beside the roster week model (ztable_roster_shift_day.h).

// The number of shifts in the list of the date, location, class and job description.
int count_required_shifts(const QDate& date, int location_id, int class_id, int job_description_id);

// Shift number n of the list; the later ones keep their numbers (close_gap_in_required_shift_sequence).
void delete_required_shift(const QDate& date, int location_id, int class_id, int job_description_id,
                           int schedule_sequence_nr);
// The whole list.
void delete_required_shifts(const QDate& date, int location_id, int class_id, int job_description_id);
// Every list of the date (every location, class and job description).
void delete_required_shifts_by_date(const QDate& date);

// Frees number n + 1: every shift numbered above n moves up by one (one statement, so a list with a
// gap keeps its order and no two shifts share a number). Nothing happens when none is above n.
void make_room_in_required_shift_sequence(const QDate& date, int location_id, int class_id,
                                          int job_description_id, int schedule_sequence_nr);
// Every shift numbered above n moves down by one.
void close_gap_in_required_shift_sequence(const QDate& date, int location_id, int class_id,
                                          int job_description_id, int schedule_sequence_nr);

} // namespace corvane
