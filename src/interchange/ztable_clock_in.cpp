#include "interchange/ztable_clock_in.h"

#include "platform/db/database.h"
#include "platform/message_box.h"

#include <QList>

namespace corvane {

namespace {

enum class punch_state { none, after_start, after_break, after_out };

} // namespace

void insert_clock_in(int employee_number, const QDateTime& date_time, int punch_code, int error_code) {
    db::execute(QStringLiteral("INSERT INTO Clock_In (Employee_Number, Date_Time, Punch_Code, Error_Code)"
                               " VALUES (:nr, :at, :code, :error)"),
                {{QStringLiteral(":nr"), employee_number},
                 {QStringLiteral(":at"), date_time},
                 {QStringLiteral(":code"), punch_code},
                 {QStringLiteral(":error"), error_code}},
                QStringLiteral("insert_clock_in"));
}

bool exists_clock_in(int employee_number, const QDateTime& date_time, int punch_code) {
    return db::scalar(
               QStringLiteral("SELECT COUNT(*) FROM Clock_In"
                              " WHERE Employee_Number = :nr AND Date_Time = :at AND Punch_Code = :code"),
               {{QStringLiteral(":nr"), employee_number},
                {QStringLiteral(":at"), date_time},
                {QStringLiteral(":code"), punch_code}},
               QStringLiteral("exists_clock_in"))
               .toInt() > 0;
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
        punch_state state = punch_state::none;
        while (punches.next()) {
            switch (punches.integer(0)) {
            case 1:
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
