/*
 * Adds leave rows for an employee, checks that a leave period's last day is not before its first,
 * and reads the three name lists of the leave diary with their headings. Every insert goes through
 * insert_leave, which writes a Leave row with alternate_day_off 0. The diary reader calls
 * read_diary_list once per list with the same three bound days; the lists differ only in their
 * WHERE condition. Dates are written and compared as database datetime texts made from the day at
 * midnight.
 */
#include "maintenance/employee_leave.h"

#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

#include <QLocale>

namespace corvane {

namespace {

// The source name passed with every query in this file.
const QString employee_leave_source = QStringLiteral("employee_leave");

// English month abbreviations keep headings and messages the same under any system locale. A day
// renders as a two-digit day, a three-letter month and a four-digit year.
QString day_text(const QDate& day) {
    return QLocale(QLocale::English).toString(day, QStringLiteral("dd MMM yyyy"));
}

// Null first and last values leave both dates empty, so the row matches none of the diary's date
// comparisons.
void insert_leave(int employee_id, const QVariant& first, const QVariant& last, const QString& rationale) {
    db::execute(QStringLiteral("INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, "
                               "alternate_day_off) VALUES (:employee_id, :first, :last, :rationale, 0)"),
                {{QStringLiteral(":employee_id"), employee_id},
                 {QStringLiteral(":first"), first},
                 {QStringLiteral(":last"), last},
                 {QStringLiteral(":rationale"), rationale}},
                employee_leave_source);
}

// The condition is spliced into the query as text, while the days are bound. All three days are
// bound whatever the condition uses. An employee with two matching rows appears twice, one entry
// per row in rowid order.
QList<id_text> read_diary_list(const QString& condition, const QDate& week_start, const QDate& shown_day) {
    db::query q(QStringLiteral("SELECT Emp.Employee_Id, Emp.Employee_Name FROM Employee AS Emp, Leave AS Lv "
                               "WHERE Lv.Employee_Id = Emp.Employee_Id AND (%1) "
                               "ORDER BY Emp.Employee_Name, Lv.rowid")
                    .arg(condition),
                employee_leave_source);
    // Stored dates are midnight texts, so they compare as texts.
    q.bind(QStringLiteral(":week_start"), db::to_db_datetime(make_datetime(week_start)));
    // The roster week spans seven days, so its last day is W + 6.
    q.bind(QStringLiteral(":week_end"), db::to_db_datetime(make_datetime(week_start.addDays(6))));
    q.bind(QStringLiteral(":shown_day"), db::to_db_datetime(make_datetime(shown_day)));
    q.exec();
    QList<id_text> items;
    while (q.next())
        items.append({q.integer(0), q.text(1)});
    return items;
}

} // namespace

void add_leave_allocation(int employee_id) {
    db::transaction guard;
    // The commit is reached only after the insert has returned.
    insert_leave(employee_id, QVariant(), QVariant(), QStringLiteral("<New Leave Allocation>"));
    guard.commit();
}

void add_day_off(int employee_id, const QDate& date) {
    // A Day Off covers one day, so the same text is stored as both its first and last date.
    const QString day = db::to_db_datetime(make_datetime(date));
    insert_leave(employee_id, day, day, QStringLiteral("Day Off"));
}

QString leave_item_statement_text(int employee_id) {
    return QStringLiteral("INSERT INTO Leave VALUES (%1, NULL, NULL, '<New Leave Item>', FALSE)")
        .arg(employee_id);
}

bool add_leave_item(int employee_id) {
    // An id that counts zero employees is refused before anything is written.
    if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Employee_Id = :id"),
                   {{QStringLiteral(":id"), employee_id}}, employee_leave_source)
            .toInt() == 0) {
        message_box(
            QStringLiteral("There is no employee with the id %1: no leave item was added.").arg(employee_id),
            mb_exclamation);
        return false;
    }
    insert_leave(employee_id, QVariant(), QVariant(), QStringLiteral("<New Leave Item>"));
    return true;
}

QString check_leave_period(const QDate& first_day, const QDate& last_day) {
    // Only a last day strictly before the first day is refused. An equal day is a one-day leave,
    // and an empty day on either side skips the check.
    if (first_day.isValid() && last_day.isValid() && last_day < first_day)
        return QStringLiteral("The last day of the leave (%1) lies before its first day (%2).")
            .arg(day_text(last_day), day_text(first_day));
    return QString();
}

leave_diary read_leave_diary(const QDate& week_start, const QDate& shown_day) {
    // A leave covers the whole week when it starts on or before W and ends on or after W + 6. For
    // example, a leave from W - 1 to W + 8 matches, while one from W + 1 to W + 8 does not.
    const QString whole_week = QStringLiteral("Lv.From_Date <= :week_start AND Lv.To_Date >= :week_end");
    leave_diary diary;
    diary.day_off = read_diary_list(QStringLiteral("Lv.From_Date = Lv.To_Date AND Lv.From_Date = :shown_day"),
                                    week_start, shown_day);
    diary.whole_week = read_diary_list(whole_week, week_start, shown_day);
    // Whole-week rows are left out, so no row is in both of those lists. A one-day leave on D does
    // meet this condition, so it appears here as well as in day_off.
    diary.includes_day =
        read_diary_list(QStringLiteral("Lv.From_Date <= :shown_day AND Lv.To_Date >= :shown_day AND NOT (") +
                            whole_week + u')',
                        week_start, shown_day);
    return diary;
}

QString leave_day_off_heading(const QDate& shown_day) {
    return QStringLiteral("Leave 'Day Off' for ") + day_text(shown_day);
}

QString leave_includes_day_heading(const QDate& shown_day) {
    return QStringLiteral("Leave includes ") + day_text(shown_day);
}

} // namespace corvane
