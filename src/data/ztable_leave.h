#pragma once
#include <QDate>

namespace corvane {

struct employee_record;

// Leave: spans of days on which an employee is away (Employee_Id, From_Date, To_Date, Rationale,
// alternate_day_off). Rows entered in the leave windows have alternate_day_off 0; rows generated
// from alternate-day-off rules (ztable_alternate_day_off.h) are one-day rows at midnight with the
// rationale "Alternate Day Off" and alternate_day_off 1. The forms that take a roster day number
// of the loaded week live beside the roster week model (ztable_leave_day.h).

// Whether a leave row of the employee spans the date, both ends included.
bool exists_leave_covering_date(int employee_id, const QDate& date);

// Whether the employee has a one-day leave row on exactly that date (From_Date = To_Date = date).
bool exists_single_day_leave(int employee_id, const QDate& date);

// Every generated leave row of the employee, whatever its date; rows entered by hand stay.
void delete_alternate_day_off_leave_by_employee(const employee_record& employee);

// The generated leave rows of the employee on the weekday (1 Monday to 7 Sunday) dated on or after
// `from`: the days off a removed rule would still give. Days already taken stay.
void delete_alternate_day_off_leave_from(int employee_id, int weekday, const QDate& from);

} // namespace corvane
