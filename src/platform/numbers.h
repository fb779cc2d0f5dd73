#pragma once
#include <QString>

namespace corvane {

// A fractional value stored into a whole number rounds to the nearest, halves to the even
// neighbour (7.5 -> 8, 8.5 -> 8). A value that gives no int (out of range, not a number) raises
// the run_time_error "Overflow" (err_overflow).
int round_half_even(double value);

// Decimal text with a full stop whatever the user's regional settings; no exponent, no trailing
// zeros ("7.5", "8", "-0.25").
QString number_text(double value);

// Whether a text is a number as a user would type it (blanks around allowed, a full stop as
// decimal separator, an optional sign).
bool is_numeric_text(const QString& text);

} // namespace corvane
