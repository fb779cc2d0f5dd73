#pragma once
#include "maintenance/employee_availability.h"
#include "maintenance/employee_lists.h"

#include <QDate>
#include <QList>

namespace corvane {

// The availability editor's commands without the window: adding a weekly, dated or defined-shift
// range, deleting one, and moving a start or a finish by one period. Every range is handled in
// the periods of the roster day, F (its first period) to L (its last, above the period count when
// the day starts after midnight), and each command acts on the one stored row it was read from.

struct roster_day_bounds {
    int first = 0; // F
    int last = 0;  // L
};
roster_day_bounds availability_day_bounds();
// An actual period as the period of the roster day it falls in (F to L).
int period_in_roster_day(int actual_period);

enum class range_add_outcome {
    added,
    no_room,  // the message "There is no room ..." is due
    no_change // the ranges already reach past the roster day: nothing to add
};
// After the latest weekly range of the weekday to the day's end or, when the ranges reach the
// end, from the day's start to just before the earliest.
range_add_outcome add_weekly_availability_range(int employee_id, int weekday);
// The same among the date's own dated ranges; the whole roster day when the date has none.
range_add_outcome add_dated_availability_range(int employee_id, const QDate& date);
// The defined shift's hours on the date, whatever else the date holds.
void add_defined_shift_availability_range(int employee_id, const QDate& date, int defined_shift_id);
// The defined shifts not yet used by a dated row of the employee on the date, by name.
QList<id_text> read_available_defined_shifts(int employee_id, const QDate& date);
inline constexpr const char* no_room_message =
    "There is no room to add another Availability Range for this Employee on this Day.";

// The stored row of the range, and no other row with the same times.
void delete_availability_range_row(qint64 rowid);

enum class range_side { start, finish };
// Shift+Up (`later`) or Shift+Down on the start or the finish of ranges[index]: the step is made
// and stored when the range stays within the roster day, its start does not pass its finish and
// no other range of the list would overlap it. True when it was made; the element then holds the
// new periods and texts.
bool step_availability_range(QList<availability_range>& ranges, int index, range_side side, bool later);

} // namespace corvane
