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
    return day_nr.isValid() ? day_nr.toInt() : 0;
}

void update_days_day_name(bool relative) {
    const int start_day = relative ? get_user_preference(QStringLiteral("start_day")) : 1;
    const int first = start_day >= 1 && start_day <= 7 ? start_day : 1;
    db::transaction names;
    for (int day_nr = 1; day_nr <= 7; ++day_nr)
        db::execute(QStringLiteral("UPDATE Days SET Day_Name = :name WHERE Day_Nr = :day_nr"),
                    {{QStringLiteral(":name"), get_day_name((first - 1 + day_nr - 1) % 7 + 1)},
                     {QStringLiteral(":day_nr"), day_nr}},
                    QStringLiteral("update_days_day_name"));
    names.commit();
}

} // namespace corvane
