#include "data/ztable_days.h"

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
    return day_nr.isValid() ? day_nr.toInt() : 0;
}

} // namespace corvane
