/*
 * Reads and writes class_shift rows through the db::query and db::execute helpers with named
 * placeholders. The lookup builds its SQL in pieces and adds the class filter only for a nonzero
 * class id. Its bind calls test the same condition, so every placeholder in the text gets a value.
 */
#include "data/ztable_class_shift.h"

#include "platform/db/database.h"

namespace corvane {

bool get_class_shift_details_by_end_period(int class_id, int end_period, class_shift_record& record) {
    QString sql = QStringLiteral("SELECT class_id, start_period, start_time24hr, end_period, end_time24hr"
                                 "  FROM class_shift WHERE end_period = :end_period");
    if (class_id != 0)
        sql += QStringLiteral(" AND class_id = :class_id");
    // start_period - end_period is most negative for the longest run, so ascending order puts that
    // run first, and rowid breaks ties in insertion order. For example, runs 10..40 and 30..40
    // give -30 and -10, so 10..40 is returned.
    sql += QStringLiteral(" ORDER BY (start_period - end_period), rowid");
    db::query q(sql, QStringLiteral("get_class_shift_details_by_end_period"));
    q.bind(QStringLiteral(":end_period"), end_period);
    if (class_id != 0)
        q.bind(QStringLiteral(":class_id"), class_id);
    q.exec();
    // Only the first row is read, and the record is written only once a row has been found.
    if (!q.next())
        return false;
    record.class_id = q.integer(0);
    record.start_period = q.integer(1);
    record.start_time24hr = q.text(2);
    record.end_period = q.integer(3);
    record.end_time24hr = q.text(4);
    return true;
}

void insert_class_shift(const class_shift_record& record) {
    db::execute(
        QStringLiteral(
            "INSERT INTO class_shift (class_id, start_period, start_time24hr, end_period, end_time24hr)"
            " VALUES (:class_id, :start_period, :start_time, :end_period, :end_time)"),
        {{QStringLiteral(":class_id"), record.class_id},
         {QStringLiteral(":start_period"), record.start_period},
         {QStringLiteral(":start_time"), record.start_time24hr},
         {QStringLiteral(":end_period"), record.end_period},
         {QStringLiteral(":end_time"), record.end_time24hr}},
        QStringLiteral("insert_class_shift"));
}

} // namespace corvane
