/*
 * Queries and deletes an employee's Leave rows. Two tests check whether leave covers a date or
 * exactly fills it. Two deletions are limited to rows generated from alternate-day-off rules
 * (alternate_day_off nonzero). Each procedure is one bound statement run through the db helpers,
 * so hand-entered leave (alternate_day_off 0) is never removed here.
 */
#include "data/ztable_leave.h"

#include "data/ztable_employee.h"
#include "platform/db/database.h"

namespace corvane {

bool exists_leave_covering_date(int employee_id, const QDate& date) {
    const QVariant count =
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = :employee_id "
                                  "AND :date BETWEEN From_Date AND To_Date"),
                   {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":date"), date}},
                   QStringLiteral("exists_leave_covering_date"));
    return count.toInt() > 0;
}

// Both ends must equal the date, so a longer span that merely includes it does not count.
bool exists_single_day_leave(int employee_id, const QDate& date) {
    const QVariant count =
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM Leave WHERE Employee_Id = :employee_id "
                                  "AND From_Date = :date AND To_Date = :date"),
                   {{QStringLiteral(":employee_id"), employee_id}, {QStringLiteral(":date"), date}},
                   QStringLiteral("exists_single_day_leave"));
    return count.toInt() > 0;
}

void delete_alternate_day_off_leave_by_employee(const employee_record& employee) {
    db::execute(
        QStringLiteral("DELETE FROM Leave WHERE Employee_Id = :employee_id AND alternate_day_off = 1"),
        {{QStringLiteral(":employee_id"), employee.Employee_Id}},
        QStringLiteral("delete_alternate_day_off_leave_by_employee"));
}

// weekday % 7 maps the Monday-to-Sunday numbering 1 to 7 onto strftime's: Monday 1 stays 1, and
// Sunday 7 becomes 0. The lower bound is the start of `from` as a database date-time, so rows on
// that date are included.
void delete_alternate_day_off_leave_from(int employee_id, int weekday, const QDate& from) {
    // strftime's %w counts Sunday as 0.
    db::execute(
        QStringLiteral("DELETE FROM Leave WHERE Employee_Id = :employee_id AND alternate_day_off <> 0 "
                       "AND From_Date >= :from AND CAST(strftime('%w', From_Date) AS INTEGER) = :weekday"),
        {{QStringLiteral(":employee_id"), employee_id},
         {QStringLiteral(":from"), db::to_db_datetime(from.startOfDay())},
         {QStringLiteral(":weekday"), weekday % 7}},
        QStringLiteral("delete_alternate_day_off_leave_from"));
}

} // namespace corvane
