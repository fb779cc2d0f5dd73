#pragma once
// One day of a week without sample bookings, for the tests of a day's save: its date, the editor's
// location and job description, planned rows written straight into the file (by this planner or
// another), and the planned rows the file holds.
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

namespace corvane::test::day_save {

// Tuesday 5 January 2027, roster day 2 of a week without sample bookings.
inline const QDate week_start(2027, 1, 4);
constexpr int day = 2;
inline const QDate day_date(2027, 1, 5);
constexpr int location = 1;
constexpr int job = 3;

// A planned booking row of the day, hours from..to, written through `connection`.
inline void book_row(const QString& connection, int employee_id, int location_id, int from, int to) {
    const QTime start(from, 0);
    const QTime finish(to, 0);
    db::execute(QStringLiteral("INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id,"
                               " Job_Description_Id, Actual, break_period_count, start_time, finish_time,"
                               " start_datetime, finish_datetime) VALUES (:id, :date, :location, :job, 0,"
                               " 0, :start, :finish, :start_at, :finish_at)"),
                {{QStringLiteral(":id"), employee_id},
                 {QStringLiteral(":date"), day_date},
                 {QStringLiteral(":location"), location_id},
                 {QStringLiteral(":job"), job},
                 {QStringLiteral(":start"), start.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":finish"), finish.toString(QStringLiteral("HH:mm"))},
                 {QStringLiteral(":start_at"), QDateTime(day_date, start)},
                 {QStringLiteral(":finish_at"), QDateTime(day_date, finish)}},
                QStringLiteral("book_row"), connection);
}

// The planned rows of the day as "employee@location from-to", sorted.
inline QStringList planned_rows() {
    db::query q(QStringLiteral("SELECT Employee_Id, Location_Id, start_time, finish_time FROM Roster_Booking"
                               " WHERE \"Date\" = :date AND Actual = 0 ORDER BY 1, 2, 3"));
    q.bind(QStringLiteral(":date"), day_date);
    q.exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1@%2 %3-%4").arg(q.integer(0)).arg(q.integer(1)).arg(q.text(2), q.text(3));
    return rows;
}

} // namespace corvane::test::day_save
