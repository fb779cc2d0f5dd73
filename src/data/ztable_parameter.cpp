/*
 * Writes and deletes rows of the Parameter requirement table, and builds the period column list
 * used by the insert here and by statements that copy rows. The insert statement and the column
 * list are each built once and then reused. Both take their length from parameter_period_count.
 */
#include "data/ztable_parameter.h"

#include "platform/db/database.h"
#include "platform/run_time_error.h"

#include <QStringList>

namespace corvane {

QString parameter_period_columns() {
    // Built on the first call only. The text depends on nothing but parameter_period_count, so
    // every later call returns the same string.
    static const QString columns = [] {
        QStringList names;
        for (int k = 1; k <= parameter_period_count; ++k)
            names << QStringLiteral("Period_%1").arg(k);
        return names.join(QStringLiteral(", "));
    }();
    return columns;
}

void delete_parameters_by_date(const QDate& date) {
    db::execute(QStringLiteral("DELETE FROM Parameter WHERE \"Date\" = :date"),
                {{QStringLiteral(":date"), date}}, QStringLiteral("delete_parameters_by_date"));
}

void delete_parameters_by_location_job_description(const QDate& date, int location_id,
                                                   int job_description_id) {
    db::execute(QStringLiteral("DELETE FROM Parameter WHERE \"Date\" = :date AND Location_Id = :location_id "
                               "AND Job_Description_Id = :job_description_id"),
                {{QStringLiteral(":date"), date},
                 {QStringLiteral(":location_id"), location_id},
                 {QStringLiteral(":job_description_id"), job_description_id}},
                QStringLiteral("delete_parameters_by_location_job_description"));
}

void insert_parameter_row(const QDate& date, int class_id, int job_description_id, int location_id,
                          std::span<const int> periods) {
    // This check runs before any statement is prepared, so a span of 97 values throws and writes
    // nothing.
    if (periods.size() > static_cast<std::size_t>(parameter_period_count))
        throw run_time_error(err_invalid_argument, QStringLiteral("insert_parameter_row"),
                             QStringLiteral("%1 period values for a day of %2 periods")
                                 .arg(periods.size())
                                 .arg(parameter_period_count));
    // The statement names all 96 period columns with placeholders :p1 to :p96, so every period is
    // bound on each call, whatever the span's length.
    static const QString sql = [] {
        QStringList values;
        for (int k = 1; k <= parameter_period_count; ++k)
            values << QStringLiteral(":p%1").arg(k);
        return QStringLiteral(
                   "INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, %1) "
                   "VALUES (:date, :class_id, :job_description_id, :location_id, %2)")
            .arg(parameter_period_columns(), values.join(QStringLiteral(", ")));
    }();
    db::query q(sql, QStringLiteral("insert_parameters"));
    q.bind(QStringLiteral(":date"), date)
        .bind(QStringLiteral(":class_id"), class_id)
        .bind(QStringLiteral(":job_description_id"), job_description_id)
        .bind(QStringLiteral(":location_id"), location_id);
    // Period k takes element k - 1. Past the span's end it gets 0, so a span of 48 values stores
    // periods 49 to 96 as 0.
    for (int k = 1; k <= parameter_period_count; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        q.bind(QStringLiteral(":p%1").arg(k), i < periods.size() ? periods[i] : 0);
    }
    q.exec();
}

} // namespace corvane
