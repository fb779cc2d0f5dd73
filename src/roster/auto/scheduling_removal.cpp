/*
 * Deletes the planned bookings of one location's seven-day week in a single transaction. The
 * delete is narrowed to a job description when one is given, and it spares employees whose
 * bookings are kept on automatic scheduling.
 */
#include "roster/auto/scheduling_removal.h"

#include "platform/db/database.h"

namespace corvane {

void delete_scheduled_week_bookings(int location_id, const QDate& week_start, int job_description_id) {
    QString sql = QStringLiteral("DELETE FROM Roster_Booking WHERE \"Date\" BETWEEN :first AND :last"
                                 "   AND Location_Id = :location_id AND Actual = 0"
                                 "   AND Employee_Id NOT IN (SELECT Employee_Id FROM Employee"
                                 "                            WHERE Retain_Bookings_On_Auto_Roster = 1)");
    // A job description of 0 adds no condition, so every job description at the location is
    // cleared. The bind below makes the same test, so the statement and its bound parameters
    // always match.
    if (job_description_id != 0)
        sql += QStringLiteral(" AND Job_Description_Id = :job_description_id");
    db::transaction transaction;
    db::query q(sql, QStringLiteral("delete_scheduled_week_bookings"));
    q.bind(QStringLiteral(":first"), week_start)
        .bind(QStringLiteral(":last"), week_start.addDays(6))
        .bind(QStringLiteral(":location_id"), location_id);
    if (job_description_id != 0)
        q.bind(QStringLiteral(":job_description_id"), job_description_id);
    q.exec();
    transaction.commit();
}

} // namespace corvane
