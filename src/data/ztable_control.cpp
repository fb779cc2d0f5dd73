/*
 * Writes Control rows, one per location and date, with ninety-six period columns Period_1 to
 * Period_96. The insert builds the column list and the placeholder list in the same loop, so
 * position p of each list refers to period p.
 */
#include "data/ztable_control.h"

#include "platform/db/database.h"

#include <QStringList>

namespace corvane {

void delete_control_row(int location_id, const QDate& date) {
    db::execute(QStringLiteral("DELETE FROM Control WHERE Location_Id = :location_id AND \"Date\" = :date"),
                {{QStringLiteral(":location_id"), location_id}, {QStringLiteral(":date"), date}},
                QStringLiteral("delete_control_row"));
}

void insert_control_row(int location_id, const QDate& date, const std::array<double, 96>& values) {
    QStringList columns;
    QStringList placeholders;
    for (int p = 1; p <= 96; ++p) {
        columns << QStringLiteral("Period_%1").arg(p);
        placeholders << QStringLiteral(":p%1").arg(p);
    }
    db::query q(
        QStringLiteral("INSERT INTO Control (\"Date\", Location_Id, %1) VALUES (:date, :location_id, %2)")
            .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        QStringLiteral("insert_control_row"));
    q.bind(QStringLiteral(":date"), date).bind(QStringLiteral(":location_id"), location_id);
    for (int p = 1; p <= 96; ++p)
        q.bind(QStringLiteral(":p%1").arg(p), values[static_cast<std::size_t>(p - 1)]);
    q.exec();
}

} // namespace corvane
