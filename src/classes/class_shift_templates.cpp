/*
 * Reads, creates and steps the shift templates in the class_shift table. load_class_shifts returns
 * every class's rows in rowid order, and add_class_shift inserts one at the roster day's starting
 * period. step_class_shift_time moves one time text by a quarter hour, recomputes both periods
 * from the two texts and writes the row by its rowid. A loaded row's rowid must still name the
 * same table row when it is stepped.
 */
#include "classes/class_shift_templates.h"

#include "platform/db/database.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_time_texts.h"

namespace corvane {

QList<class_shift_row> load_class_shifts() {
    QList<class_shift_row> rows;
    db::query q(
        QStringLiteral("SELECT rowid, class_id, start_period, start_time24hr, end_period, end_time24hr "
                       "FROM class_shift ORDER BY rowid"),
        QStringLiteral("load_class_shifts"));
    q.exec();
    while (q.next()) {
        class_shift_row row;
        row.rowid = q.value(0).toLongLong();
        row.shift = {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString(), q.value(4).toInt(),
                     q.value(5).toString()};
        rows << row;
    }
    return rows;
}

void add_class_shift(int class_id) {
    class_shift_record shift;
    shift.class_id = class_id;
    // Start and end get the same period. Each time text is formatted with its own form, start or
    // end.
    shift.start_period = convert_actual_period_to_roster_period(get_roster_start_time_as_actual_period());
    shift.start_time24hr = convert_roster_period_to_24_hour_time(shift.start_period, period_start_form);
    shift.end_period = shift.start_period;
    shift.end_time24hr = convert_roster_period_to_24_hour_time(shift.end_period, period_end_form);
    insert_class_shift(shift);
}

bool step_class_shift_time(class_shift_row& row, int column, int step) {
    // The step works on a copy, so row keeps its old values when the step is refused.
    class_shift_record shift = row.shift;
    QString& text = column == shift_end_time ? shift.end_time24hr : shift.start_time24hr;
    if (step > 0)
        text = increment_time_text_quarter_hour(text);
    else if (step < 0)
        text = decrement_time_text_quarter_hour(text);
    // Both periods are recomputed from the trimmed texts, even though only one text changed.
    shift.start_period = convert_24_hour_time_to_roster_period(shift.start_time24hr.trimmed(), period_start_form);
    shift.end_period = convert_24_hour_time_to_roster_period(shift.end_time24hr.trimmed(), period_end_form);
    // Equal periods pass, so a one-period template like those add_class_shift creates can still be
    // stepped.
    if (shift.end_period < shift.start_period)
        return false;
    db::execute(
        QStringLiteral("UPDATE class_shift SET start_period = :start_period, start_time24hr = :start_time, "
                       "end_period = :end_period, end_time24hr = :end_time WHERE rowid = :rowid"),
        {{QStringLiteral(":start_period"), shift.start_period},
         {QStringLiteral(":start_time"), shift.start_time24hr},
         {QStringLiteral(":end_period"), shift.end_period},
         {QStringLiteral(":end_time"), shift.end_time24hr},
         {QStringLiteral(":rowid"), row.rowid}},
        QStringLiteral("step_class_shift_time"));
    // The row takes the new values only after the update has run.
    row.shift = shift;
    return true;
}

} // namespace corvane
