#pragma once
// Corrections of recorded attendance in memory: the start or finish of one of an employee's
// attendance records (actual bookings) on a day, as the week editor's actual-times list makes them.
// A change reaches Roster_Booking with the next save of the day with the actual flag.
//
// Days 0 to 7, positions 1 to employee_count, booking numbers index actual_bookings (from 1).
#include <QString>

namespace corvane {

// The highest index of the position's attendance records: 0 when it has none (or the position is
// not on the day).
int actual_booking_upper(int day, int position);

// The booking number a text names, limited to upper: an empty or unreadable text reads 1, a
// number above upper reads upper, one below 1 reads 1 (0 when upper is 0: no record).
int actual_booking_number(const QString& text, int upper);

// A complete 24-hour time ("hh:nn", "h:nn" or "hhnn") as "hh:nn"; empty when the text is not one.
QString complete_actual_time_text(const QString& text);

enum class actual_time_result {
    changed, // the booking and the employee's cells hold the new time
    refused, // the new time would leave the booking without periods: nothing changed
    invalid, // no such booking, or not a complete time: nothing changed
};

// A new start for attendance record n of the position. Refused when its roster period comes after
// the booking's last period, so a start past midnight still inside the roster day is accepted.
// The employee's cells are rebuilt from its booking lists and the day is marked changed.
actual_time_result set_actual_booking_start(int day, int position, int n, const QString& time_text);

// A new finish for attendance record n. Refused when, read as times of day, it is not after the
// booking's start (a finish after midnight is therefore refused too).
actual_time_result set_actual_booking_finish(int day, int position, int n, const QString& time_text);

} // namespace corvane
