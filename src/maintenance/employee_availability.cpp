/*
 * Reads an employee's availability ranges from the preference_times table and turns periods into
 * the texts and cells the availability editor draws. read_availability_ranges builds one query
 * whose day and filters depend on the grid kind. It converts each row's time texts into periods
 * and, for defined-shift rows, adds the shift's abbreviation. The other functions turn periods
 * into time texts, ruler labels and drag-bar columns. The ruler follows the current week's periods
 * per day and the roster start time.
 */
#include "maintenance/employee_availability.h"

#include "data/ztable_defined_shift.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <QLocale>

namespace corvane {

QList<availability_range> read_availability_ranges(int employee_id, availability_grid grid, int weekday,
                                                   const QDate& date) {
    // Weekly ranges use the weekday passed in; dated ranges use the date's own weekday (Qt counts
    // Monday as 1 to Sunday as 7), and the weekday argument is then not used. Example: a Wednesday
    // date gives day_nr 3.
    const int day = grid == weekly_ranges ? weekday : date.dayOfWeek();
    QString sql = QStringLiteral("SELECT rowid, * FROM preference_times WHERE employee_id = :employee_id "
                                 "AND day_nr = :day_nr");
    // use_date 0 marks a weekly range; dated rows must also match the date, and use_defined_shift
    // splits them between the plain and the defined-shift grid. The %1 is filled from one of two
    // fixed texts only.
    if (grid == weekly_ranges)
        sql += QStringLiteral(" AND use_date = 0");
    else
        sql += QStringLiteral(" AND use_date <> 0 AND \"date\" = :date AND use_defined_shift %1")
                   .arg(grid == defined_shift_ranges ? QStringLiteral("<> 0") : QStringLiteral("= 0"));
    // The rowid tie-break gives ranges with equal start times a stable order, so a grid row keeps
    // pointing at the same range between reads.
    sql += QStringLiteral(" ORDER BY start_time24hr, rowid");
    db::query q(sql, QStringLiteral("load_availability_ranges"));
    q.bind(QStringLiteral(":employee_id"), employee_id).bind(QStringLiteral(":day_nr"), day);
    if (grid != weekly_ranges)
        q.bind(QStringLiteral(":date"), date.startOfDay());
    q.exec();
    QList<availability_range> ranges;
    while (q.next()) {
        availability_range item;
        // Column 0 is the rowid selected ahead of the other columns; the delete commands act on
        // it.
        item.rowid = q.value(0).toLongLong();
        preference_times_record& r = item.range;
        r.employee_id = employee_id;
        r.day_nr = day;
        r.start_time24hr = q.text(QStringLiteral("start_time24hr"));
        r.end_time24hr = q.text(QStringLiteral("end_time24hr"));
        // Starts convert with 0 and ends with -1; availability_range_time_texts uses the same
        // pairs to turn the periods back into texts.
        r.start_period = convert_24_hour_time_to_actual_period(r.start_time24hr, 0);
        r.end_period = convert_24_hour_time_to_actual_period(r.end_time24hr, -1);
        r.use_date = q.flag16(QStringLiteral("use_date"));
        r.date = q.is_null(QStringLiteral("date")) ? QDate(2005, 1, 1) : q.date(QStringLiteral("date"));
        r.use_defined_shift = q.flag16(QStringLiteral("use_defined_shift"));
        r.defined_shift_id = q.integer(QStringLiteral("defined_shift_id"));
        // Only defined-shift ranges look up an abbreviation; other ranges keep the record's
        // default.
        if (r.use_defined_shift != 0) {
            defined_shift_record shift;
            get_defined_shift_details_by_id(r.defined_shift_id, shift);
            r.abbreviation = shift.abbreviation;
        }
        ranges.append(item);
    }
    return ranges;
}

// Example: preference 1 gives the two times in 24-hour form; 0 or 3 gives two empty texts, which
// the key handler takes as "leave the cell as it is".
QStringList availability_range_time_texts(const preference_times_record& range, int hour_preference) {
    if (hour_preference == 1)
        return {convert_actual_period_to_24_hour_time(range.start_period, 0),
                convert_actual_period_to_24_hour_time(range.end_period, -1)};
    if (hour_preference == 2)
        return {convert_actual_period_to_12_hour_time(range.start_period, 0),
                convert_actual_period_to_12_hour_time(range.end_period, -1)};
    return {QString(), QString()};
}

QString long_date_text(const QDate& date) {
    return QLocale(QLocale::English).toString(date, QStringLiteral("dddd, d MMMM yyyy"));
}

QStringList hour_ruler_texts() {
    // Example: 96 periods per day gives 4 per hour; a roster start at period 29 gives (29 - 1) / 4
    // = 7, so the ruler reads 07, 08 … 23, 00 … 06, wrapping by the % 24.
    const int periods_per_hour = current_week().periods.per_day / 24;
    const int first_hour = (get_roster_start_time_as_actual_period() - 1) / periods_per_hour;
    QStringList texts;
    for (int c = 0; c < 24; ++c)
        texts << QStringLiteral("%1").arg((first_hour + c) % 24, 2, 10, QLatin1Char('0'));
    return texts;
}

int drag_bar_column_width(int period_count) {
    // Example: 96 periods (quarter hours) give 284 / 4 = 71 pixels a column; any other count, such
    // as 48, gives 284 / 2 = 142.
    return period_count == 96 ? hour_ruler_column_width / 4 : hour_ruler_column_width / 2;
}

// Roster periods count from 1 and the columns from 0. Example: a range over roster periods 5 to 8
// shades columns 4 to 7.
drag_bar_cells drag_bar_cells_of(const preference_times_record& range) {
    return {convert_actual_period_to_roster_period(range.start_period) - 1,
            convert_actual_period_to_roster_period(range.end_period) - 1};
}

} // namespace corvane
