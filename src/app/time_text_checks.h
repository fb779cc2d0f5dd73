#pragma once
#include "platform/run_time_error.h"

#include <QString>
#include <QVariant>

namespace corvane {

// Whether a typed text is a time of day: hours and minutes (and optional seconds) separated by a
// full stop or a colon, 24-hour ("09.30", "9:30", "23:59:59") or 12-hour with AM/PM
// ("9:30 PM"). Blanks around the text are ignored.
bool is_valid_time(const QString& text);

// Corrects a time typed into a masked "hh.mm" box, by the length of the text: cuts a stray full
// stop, caps an hour of 24 or more at "00.00", rounds the minutes down to the period step (30 for
// 48 periods a day, 15 for 96). Any other periods-per-day value shows an error box and gives an
// empty text. A character read as a number that is not a digit raises run_time_error
// err_type_mismatch; callers test the text with is_valid_time first.
QString validate_and_correct_time_str(const QString& text, int periods_per_day);

// True when every character of the value's text is a decimal digit (also for an empty text).
bool is_all_digits(const QVariant& value);

// True for a non-negative decimal number as typed into a numeric box: digits, at most one full
// stop, and at least one digit ("12", "1.5", ".5", "5."). False for an empty text.
bool is_valid_number_text(const QVariant& value);

// True when a / b, in single precision and written as a display number (seven significant
// digits), is a whole number. False when b is 0.
bool is_whole_multiple(float a, float b);

// True when the hours are a whole number of roster periods: half hours when the user preference
// "roster_period_count" is 48, quarter hours when it is 96; False for any other count.
bool is_multiple_of_roster_period(float hours);

// n = 0: the smallest whole number not below the value. Otherwise the value rounded up to a
// multiple of 1 / (10 n), computed in single precision: (2.01, 1) gives 2.1, (2.01, 2) 2.05.
float round_up_value(float value, int n);

} // namespace corvane
