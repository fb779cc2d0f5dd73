/*
 * Stores time-and-attendance punches in Clock_In, reads back the keys of stored punches for a date
 * range, empties the timeclock staging table, and checks each employee's punch sequence. A punch
 * key turns a date-time into whole seconds, so punches read back from the database and punches
 * about to be imported compare equal when they share employee, second and code. The check first
 * collects every employee number that parses as a whole number. It then walks each employee's
 * punches separately through a small state machine, stopping at the first bad sequence.
 */
#include "interchange/ztable_clock_in.h"

#include "platform/db/database.h"
#include "platform/message_box.h"

#include <QList>

namespace corvane {

namespace {

// The last punch code seen for one employee. Only codes 1, 2 and 3 move it.
enum class punch_state { none, after_start, after_break, after_out };

} // namespace

namespace {
const QString insert_sql =
    QStringLiteral("INSERT INTO Clock_In (Employee_Number, Date_Time, Punch_Code, Error_Code)"
                   " VALUES (:nr, :at, :code, :error)");
} // namespace

void insert_clock_in(int employee_number, const QDateTime& date_time, int punch_code, int error_code) {
    clock_in_inserter().insert(employee_number, date_time, punch_code, error_code);
}

clock_in_key make_clock_in_key(int employee_number, const QDateTime& date_time, int punch_code) {
    // Milliseconds are dropped by the integer division. For example, Julian day 2460000 at
    // 08:30:15.700 gives 2460000 * 86400 + 30615 = 212544030615.
    const qint64 seconds =
        date_time.date().toJulianDay() * 86400 + date_time.time().msecsSinceStartOfDay() / 1000;
    return clock_in_key{employee_number, seconds, punch_code};
}

QSet<clock_in_key> clock_in_keys_between(const QDate& first, const QDate& last) {
    QSet<clock_in_key> keys;
    db::query stored(QStringLiteral("SELECT Employee_Number, Date_Time, Punch_Code FROM Clock_In"
                                    " WHERE Date_Time >= :first AND Date_Time < :after"),
                     QStringLiteral("clock_in_keys_between"));
    // The range is half-open and ends at the start of the day after `last`, so a punch at 23:59:59
    // on `last` is included and one at midnight the next day is not.
    stored.bind(QStringLiteral(":first"), first).bind(QStringLiteral(":after"), last.addDays(1)).exec();
    while (stored.next())
        keys.insert(
            make_clock_in_key(stored.integer(0), db::datetime_from_db(stored.value(1)), stored.integer(2)));
    return keys;
}

// The statement is prepared once here. Each insert() only rebinds the four values and runs it
// again.
clock_in_inserter::clock_in_inserter() : insert_(insert_sql, QStringLiteral("insert_clock_in")) {}

void clock_in_inserter::insert(int employee_number, const QDateTime& date_time, int punch_code,
                               int error_code) {
    insert_.bind(QStringLiteral(":nr"), employee_number)
        .bind(QStringLiteral(":at"), date_time)
        .bind(QStringLiteral(":code"), punch_code)
        .bind(QStringLiteral(":error"), error_code)
        .exec();
}

void clear_timeclock() {
    db::execute(QStringLiteral("DELETE FROM timeclock"), {}, QStringLiteral("clear_timeclock"));
}

QString check_clock_in_punches() {
    const QString source = QStringLiteral("process_clock_in_punches");
    QList<int> numbers;
    {
        db::query employees(QStringLiteral("SELECT Employee_Number FROM Employee ORDER BY Employee_Id"),
                            source);
        employees.exec();
        while (employees.next()) {
            bool whole = false;
            // Non-numeric numbers such as "A12" are skipped. "0042" becomes 42, which matches
            // punches stored under 42.
            const int number = employees.text(0).toInt(&whole);
            if (whole)
                numbers << number;
        }
    }
    for (const int number : numbers) {
        db::query punches(QStringLiteral("SELECT Punch_Code FROM Clock_In WHERE Employee_Number = :nr"
                                         " ORDER BY Date_Time, Punch_Code"),
                          source);
        punches.bind(QStringLiteral(":nr"), number).exec();
        // The state starts fresh for each employee, so sequences never run across employees.
        punch_state state = punch_state::none;
        while (punches.next()) {
            switch (punches.integer(0)) {
            case 1:
                // A start punch clears any pending break, so 1, 2, 1, 2 passes.
                state = punch_state::after_start;
                break;
            case 2:
                if (state == punch_state::after_break)
                    return consecutive_breaks_message;
                state = punch_state::after_break;
                break;
            case 3:
                if (state == punch_state::after_break)
                    return break_then_punch_out_message;
                state = punch_state::after_out;
                break;
            // Other codes leave the state as it was, so 2, 5, 2 still counts as consecutive
            // breaks.
            default:
                break;
            }
        }
    }
    return QString();
}

bool process_clock_in_punches() {
    const QString error = check_clock_in_punches();
    if (error.isEmpty())
        return true;
    message_box(error, mb_ok_only);
    return false;
}

} // namespace corvane
