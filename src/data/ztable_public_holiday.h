#pragma once
#include <QDate>

namespace corvane {

// Public holidays (Public_Holiday: Holiday_Name, Date). The public holidays window edits the rows
// in its grid; the day loader and the wage computation ask whether a date is a holiday.

// Whether a holiday falls on the date; the time of day of the stored Date plays no part.
bool is_public_holiday(const QDate& date);

// Moves every holiday dated before today (clock_today() at midnight) exactly one year on, once
// per call: a holiday two years back is still in the past afterwards; one dated today stays.
// Day and month are kept, except that 29 February becomes 28 February.
void roll_public_holidays_forward();

} // namespace corvane
