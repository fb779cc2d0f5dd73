#pragma once
// The punches of the time-and-attendance imports (Clock_In, kept across imports) and the staging
// table timeclock (emptied before every import). Employee numbers are numbers here: "0042" in
// Employee matches the punches of 42.
#include <QDateTime>
#include <QString>

namespace corvane {

inline const QString consecutive_breaks_message =
    QStringLiteral("Error reading IC Record. Consecutive '02' (Break) Records Found.\r\n\r\n"
                   "Contact your support line and report error.");
inline const QString break_then_punch_out_message = QStringLiteral(
    "Error reading IC Record. '02' (Break) Record followed by a '03' (Punch Out) Record Found.\r\n\r\n"
    "Contact your support line and report error.");

void insert_clock_in(int employee_number, const QDateTime& date_time, int punch_code, int error_code);
// Whether the punch (employee number, date-time and code) is stored already.
bool exists_clock_in(int employee_number, const QDateTime& date_time, int punch_code);
// DELETE FROM timeclock.
void clear_timeclock();

// Walks every employee's stored punches in date-time and code order: a break (02) right after a
// break, or a punch out (03) right after a break, is an error. Employees whose Employee_Number is
// not a whole number have no punches. Returns the message of the first error, empty when every
// sequence passed. Shows nothing, so it may run inside a transaction.
QString check_clock_in_punches();
// The same, showing the error's message in an OK box; True when every sequence passed.
bool process_clock_in_punches();

} // namespace corvane
