/*
 * Queries the employees of one department who have no Roster_Booking row on any of seven
 * consecutive dates, and formats the heading that names that week.
 */
#include "roster/dialogs/supernumerary_lookup.h"

#include "platform/db/database.h"

#include <QLocale>

namespace corvane {

QList<unbooked_employee> find_unbooked_employees(int department_id, const QDate& week_start) {
    db::query q(
        QStringLiteral("SELECT Employee_Id, Employee_Name FROM Employee WHERE Department_Id = :department_id"
                       " AND Employee_Id NOT IN (SELECT DISTINCT Employee_Id FROM Roster_Booking"
                       " WHERE \"Date\" IN (:d0, :d1, :d2, :d3, :d4, :d5, :d6))"),
        QStringLiteral("supernumery_frm"));
    q.bind(QStringLiteral(":department_id"), department_id);
    // Binds :d0 to :d6 to week_start and the six days after it.
    for (int i = 0; i < 7; ++i)
        q.bind(QStringLiteral(":d%1").arg(i), week_start.addDays(i));
    q.exec();
    QList<unbooked_employee> rows;
    while (q.next())
        rows << unbooked_employee{q.integer(0), q.text(1)};
    return rows;
}

QString supernumerary_heading(const QString& caption, const QDate& week_start) {
    // The C locale keeps the month abbreviations the same whatever the system locale; the second
    // date is six days after the first.
    const QLocale c = QLocale::c();
    return caption + QStringLiteral(" for period ") + c.toString(week_start, QStringLiteral("dd MMM yyyy")) +
           QStringLiteral(" to ") + c.toString(week_start.addDays(6), QStringLiteral("dd MMM yyyy"));
}

} // namespace corvane
