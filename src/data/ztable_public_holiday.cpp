#include "data/ztable_public_holiday.h"

#include "platform/clock.h"
#include "platform/db/database.h"

namespace corvane {

bool is_public_holiday(const QDate& date) {
    // A range over the day finds a stored Date at any time of that day and keeps to the index.
    const QVariant count = db::scalar(
        QStringLiteral("SELECT COUNT(*) FROM Public_Holiday "
                       "WHERE \"Date\" >= :day_start AND \"Date\" < :next_day_start"),
        {{QStringLiteral(":day_start"), date}, {QStringLiteral(":next_day_start"), date.addDays(1)}},
        QStringLiteral("is_public_holiday"));
    return count.toInt() > 0;
}

void roll_public_holidays_forward() {
    // SQLite's '+1 year' turns 29 February into 1 March; stepping back a day first gives 28 February.
    db::execute(QStringLiteral("UPDATE Public_Holiday "
                               "SET \"Date\" = CASE WHEN substr(\"Date\", 6, 5) = '02-29' "
                               "                    THEN datetime(\"Date\", '-1 day', '+1 year') "
                               "                    ELSE datetime(\"Date\", '+1 year') END "
                               "WHERE \"Date\" < :today"),
                {{QStringLiteral(":today"), clock_today()}}, QStringLiteral("roll_public_holidays_forward"));
}

} // namespace corvane
