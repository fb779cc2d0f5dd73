#pragma once
// The punches of the time-and-attendance imports (Clock_In, kept across imports) and the staging
// table timeclock (emptied before every import). Employee numbers are numbers here: "0042" in
// Employee matches the punches of 42.
#include "platform/db/database.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QSet>
#include <QString>

namespace corvane {

inline const QString consecutive_breaks_message =
    QStringLiteral("Error reading IC Record. Consecutive '02' (Break) Records Found.\r\n\r\n"
                   "Contact your support line and report error.");
inline const QString break_then_punch_out_message = QStringLiteral(
    "Error reading IC Record. '02' (Break) Record followed by a '03' (Punch Out) Record Found.\r\n\r\n"
    "Contact your support line and report error.");

// Stores one punch; an import of many goes through clock_in_inserter.
void insert_clock_in(int employee_number, const QDateTime& date_time, int punch_code, int error_code);

// What makes a punch the same punch: employee number, date-time (to the second) and code.
struct clock_in_key {
    int employee_number = 0;
    qint64 seconds = 0; // from the start of the Julian day count, wall clock
    int punch_code = 0;
    friend bool operator==(const clock_in_key&, const clock_in_key&) = default;
};
inline size_t qHash(const clock_in_key& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.employee_number, key.seconds, key.punch_code);
}
clock_in_key make_clock_in_key(int employee_number, const QDateTime& date_time, int punch_code);
// The keys of every punch stored from the start of `first` to the end of `last`, in one query.
QSet<clock_in_key> clock_in_keys_between(const QDate& first, const QDate& last);

// Stores many punches through one prepared statement.
class clock_in_inserter {
public:
    clock_in_inserter();
    void insert(int employee_number, const QDateTime& date_time, int punch_code, int error_code);

private:
    db::query insert_;
};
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
