#pragma once
#include <QDate>
#include <array>

namespace corvane {

// Control figures (Control): one row per date and location with the figure of each quarter hour
// of the day, Period_1 starting at midnight. The weighting import replaces a date's row of a
// location (delete, then insert, inside the caller's transaction); the day loader reads them.

// Removes the location's row(s) of the date.
void delete_control_row(int location_id, const QDate& date);

// Inserts the location's row of the date; values[p - 1] is the figure of period p (1 to 96).
void insert_control_row(int location_id, const QDate& date, const std::array<double, 96>& values);

} // namespace corvane
