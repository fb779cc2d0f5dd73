/*
 * Holds the database reads behind the where-is window. Departments and employees come back as id
 * and name pairs, ordered by name. The booking lines leave out the all-locations id and are
 * limited to one date when a valid date is given. The file also builds the text of the message for
 * an empty department.
 */
#include "roster/dialogs/where_is_lookup.h"

#include "data/ztable_location.h"
#include "platform/db/database.h"
#include "roster/model/roster_load_day.h"

#include <QLocale>

namespace corvane {

namespace {

// The query runs here, and each result row gives column 0 as the id and column 1 as the name, in
// the query's order.
QList<named_entry> read_entries(db::query& q) {
    q.exec();
    QList<named_entry> rows;
    while (q.next())
        rows << named_entry{q.integer(0), q.text(1)};
    return rows;
}

} // namespace

QList<named_entry> where_is_departments() {
    db::query q(
        QStringLiteral("SELECT Department_Id, Department_Name FROM Department ORDER BY Department_Name"),
        QStringLiteral("where_is_frm"));
    return read_entries(q);
}

QList<named_entry> where_is_employees(int department_id) {
    db::query q(
        QStringLiteral("SELECT Employee_Id, Employee_Name FROM Employee WHERE Department_Id = :department_id"
                       " ORDER BY Employee_Name"),
        QStringLiteral("where_is_frm"));
    q.bind(QStringLiteral(":department_id"), department_id);
    return read_entries(q);
}

QStringList where_is_booking_lines(int employee_id, const QDate& date) {
    // Under SQL's three-valued logic, NOT (NULL = x) is not true, so a booking with a null
    // Location_Id is left out as well.
    QString sql = QStringLiteral("SELECT start_datetime, Location_Id FROM Roster_Booking"
                                 " WHERE Employee_Id = :employee_id AND NOT (Location_Id = :all_locations)");
    // The date clause and its bind must stay in step: both happen only for a valid date. "Date" is
    // quoted because DATE is an SQL keyword.
    if (date.isValid())
        sql += QStringLiteral(" AND \"Date\" = :date");
    db::query q(sql, QStringLiteral("where_is_frm"));
    q.bind(QStringLiteral(":employee_id"), employee_id);
    q.bind(QStringLiteral(":all_locations"), all_locations_id);
    if (date.isValid())
        q.bind(QStringLiteral(":date"), date);
    q.exec();
    // All rows are read before any location name is looked up, so the name lookups run only after
    // this result has been read.
    QList<QPair<QDateTime, int>> rows;
    while (q.next())
        rows << qMakePair(q.datetime(QStringLiteral("start_datetime")), q.integer(1));
    QStringList lines;
    for (const auto& [start, location_id] : rows)
        lines << QLocale::system().toString(start, QLocale::ShortFormat) + QStringLiteral(", ") +
                     get_Location_name_by_id(location_id);
    return lines;
}

QString where_is_empty_department_message(const QString& department_name) {
    // The trimmed name appears twice, and each \r\n\r\n puts a blank line into the message.
    const QString name = department_name.trimmed();
    return QStringLiteral("There are no Employees (or Roster Bookings) within the '") + name +
           QStringLiteral(
               "' Department.\r\n\r\nPlease select another Department or add Employees/Roster Bookings "
               "to the '") +
           name + QStringLiteral("' Department before searching for Roster Bookings.");
}

} // namespace corvane
