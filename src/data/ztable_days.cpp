/*
 * Maps schedule positions to weekdays and rewrites the weekday names stored in Days.
 */
#include "data/ztable_days.h"

#include "app/day_numbers.h"
#include "app/preferences.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

namespace corvane {

int get_day_nr_by_schedule_sequence_nr(int sequence_nr) {
    if (sequence_nr < 1 || sequence_nr > 7)
        report_error(QStringLiteral("Error: Tried to retrieve AutoRoster:DaySequenceNr outside of range"),
                     QStringLiteral("get_day_nr_by_schedule_sequence_nr"));
    // A failing query is not "no such day": it goes to the caller, which reports it and stops,
    // rather than scheduling weekday 0.
    const QVariant day_nr = db::scalar(
        QStringLiteral("SELECT Day_Nr FROM Days WHERE Schedule_Sequence_Nr = :n"),
        {{QStringLiteral(":n"), sequence_nr}}, QStringLiteral("get_day_nr_by_schedule_sequence_nr"));
    // A missing row yields an invalid variant and so 0, which callers must read as no day.
    return day_nr.isValid() ? day_nr.toInt() : 0;
}

void update_days_day_name(bool from_start_day) {
    int start_day = from_start_day ? get_user_preference(QStringLiteral("start_day")) : 1;
    // A preference outside 1 to 7 falls back to 1, which leaves the names unshifted.
    if (start_day < 1 || start_day > 7)
        start_day = 1;
    db::transaction transaction;
    for (int day_nr = 1; day_nr <= 7; ++day_nr) {
        // Rotates day numbers by start_day. With start_day 3, Day_Nr 1 gets weekday (1+3-2)%7+1 =
        // 3, and Day_Nr 6 gets (6+3-2)%7+1 = 1, wrapping back to the first weekday.
        const int weekday = (day_nr + start_day - 2) % 7 + 1;
        db::execute(QStringLiteral("UPDATE Days SET Day_Name = :name WHERE Day_Nr = :day_nr"),
                    {{QStringLiteral(":name"), get_day_name(weekday)}, {QStringLiteral(":day_nr"), day_nr}},
                    QStringLiteral("update_days_day_name"));
    }
    transaction.commit();
}

} // namespace corvane
