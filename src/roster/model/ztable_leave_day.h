#pragma once
#include <QDate>

namespace corvane {

// The leave tests by roster day of the loaded week. The date is `date` when given, else the date
// of roster day `day` (week_start_date + day - 1). See also data/ztable_leave.h.

// Whether a leave row of the employee spans the date, both ends included.
bool exists_leave_covering_date(int employee_id, int day, const QDate& date = QDate());

// Whether the employee has a one-day leave row on exactly that date.
bool exists_single_day_leave(int employee_id, int day, const QDate& date = QDate());

} // namespace corvane
