#pragma once
// The week's total hours of one employee as the strip of days under the grids shows it, and the
// widest total a week can give, which the strip's last box is made wide enough for.
#include <QString>

namespace corvane {

inline constexpr int hours_in_a_week = 7 * 24;

// The hours as a plain decimal number without trailing zeros, then " hrs": "37.75 hrs", "8 hrs".
QString week_total_caption(double hours);

// Hours count in quarter hours (whole hours and break periods), so the longest caption is that of
// the last quarter below the week's whole length.
QString widest_week_total_caption();

} // namespace corvane
