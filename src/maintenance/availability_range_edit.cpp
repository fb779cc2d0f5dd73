/*
 * Runs the availability editor's commands on preference_times rows. place_new_range finds room for
 * a new weekly or dated range. insert_range then gives it its 24-hour texts and stores it. A step
 * moves one end of a range by a period once the roster-day bounds and overlaps are checked, then
 * rewrites the row by its rowid with periods, texts and date-times. Every comparison is made in
 * roster-day periods from period_in_roster_day, whose bounds follow the current week's periods per
 * day.
 */
#include "maintenance/availability_range_edit.h"

#include "data/ztable_defined_shift.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_time.h"
#include "roster/model/ztable_employee_availability_day.h"
#include "roster/model/roster_week.h"

#include <algorithm>

namespace corvane {

namespace {

const QString availability_range_edit_source = QStringLiteral("availability_range_edit");
// Every weekly range is stored under this one date; dated ranges carry their own.
const QDate weekly_date(2005, 1, 1);

// The row's periods and texts, and its start and finish as date-times, so that readers of the
// times see the range as its texts give it.
void write_range(qint64 rowid, const preference_times_record& range) {
    const availability_range_times times = availability_range_date_times(range);
    db::execute(
        QStringLiteral("UPDATE preference_times SET start_period = :start_period, end_period = :end_period, "
                       "start_time24hr = :start_text, end_time24hr = :end_text, "
                       "start_datetime = :start_datetime, end_datetime = :end_datetime WHERE rowid = :rowid"),
        {{QStringLiteral(":start_period"), range.start_period},
         {QStringLiteral(":end_period"), range.end_period},
         {QStringLiteral(":start_text"), range.start_time24hr},
         {QStringLiteral(":end_text"), range.end_time24hr},
         {QStringLiteral(":start_datetime"), times.start},
         {QStringLiteral(":end_datetime"), times.end},
         {QStringLiteral(":rowid"), rowid}},
        availability_range_edit_source);
}

void set_texts(preference_times_record& range) {
    // The start and the finish are converted with different second arguments: 0 for a start, -1
    // for an end. The same pairing is used when shift times become periods below.
    range.start_time24hr = convert_actual_period_to_24_hour_time(range.start_period, 0);
    range.end_time24hr = convert_actual_period_to_24_hour_time(range.end_period, -1);
}

// Taken by value, so the caller's record keeps its texts unset.
void insert_range(preference_times_record range) {
    set_texts(range);
    insert_availability_range(range);
}

// Where a new range goes among `ranges` (in roster-day periods): after the latest to the day's
// end, else from the day's start to before the earliest.
range_add_outcome place_new_range(const QList<availability_range>& ranges, preference_times_record& range) {
    // Only the latest end and the earliest start are looked at; a gap between two ranges is never
    // used.
    const roster_day_bounds day = availability_day_bounds();
    if (ranges.isEmpty()) {
        range.start_period = day.first;
        range.end_period = day.last;
        return range_add_outcome::added;
    }
    // The seeds lie just outside the day, so any range replaces them.
    int latest_end = day.first - 1;
    int earliest_start = day.last + 1;
    for (const availability_range& r : ranges) {
        latest_end = std::max(latest_end, period_in_roster_day(r.range.end_period));
        earliest_start = std::min(earliest_start, period_in_roster_day(r.range.start_period));
    }
    // Example with F = 1 and L = 96: a range 1-40 gives a new range 41-96, ranges reaching 96 but
    // starting at 50 give 1-49, and a range 1-96 gives no_room.
    if (latest_end < day.last) {
        range.start_period = latest_end + 1;
        range.end_period = day.last;
        return range_add_outcome::added;
    }
    if (latest_end > day.last)
        return range_add_outcome::no_change;
    if (earliest_start > day.first) {
        range.start_period = day.first;
        range.end_period = earliest_start - 1;
        return range_add_outcome::added;
    }
    return range_add_outcome::no_room;
}

} // namespace

// F is roster period 1 and L the last roster period of the day, both as actual periods.
roster_day_bounds availability_day_bounds() {
    return {convert_roster_period_to_actual_period(1),
            convert_roster_period_to_actual_period(current_week().periods.per_day)};
}

int period_in_roster_day(int actual_period) {
    // Maps roster period p to F + p - 1. With F = 29, roster period 70 becomes 98, above a
    // 96-period count, so later periods keep their order past midnight.
    return availability_day_bounds().first + convert_actual_period_to_roster_period(actual_period) - 1;
}

range_add_outcome add_weekly_availability_range(int employee_id, int weekday) {
    preference_times_record range;
    range.employee_id = employee_id;
    range.day_nr = weekday;
    range.date = weekly_date;
    const range_add_outcome outcome =
        place_new_range(read_availability_ranges(employee_id, weekly_ranges, weekday), range);
    if (outcome == range_add_outcome::added)
        insert_range(range);
    return outcome;
}

range_add_outcome add_dated_availability_range(int employee_id, const QDate& date) {
    preference_times_record range;
    range.employee_id = employee_id;
    range.day_nr = date.dayOfWeek();
    // Marked as dated; the weekday is still filled from the date.
    range.use_date = -1;
    range.date = date;
    const range_add_outcome outcome =
        place_new_range(read_availability_ranges(employee_id, dated_ranges, 0, date), range);
    if (outcome == range_add_outcome::added)
        insert_range(range);
    return outcome;
}

void add_defined_shift_availability_range(int employee_id, const QDate& date, int defined_shift_id) {
    defined_shift_record shift;
    get_defined_shift_details_by_id(defined_shift_id, shift);
    preference_times_record range;
    range.employee_id = employee_id;
    range.day_nr = date.dayOfWeek();
    // The shift's times go first to actual periods and then into roster-day periods, like every
    // other stored range.
    range.start_period =
        period_in_roster_day(convert_24_hour_time_to_actual_period(shift.start_time24hr, 0));
    range.end_period =
        period_in_roster_day(convert_24_hour_time_to_actual_period(shift.end_time24hr, -1));
    range.use_date = -1;
    range.date = date;
    range.use_defined_shift = -1;
    range.defined_shift_id = defined_shift_id;
    range.abbreviation = shift.abbreviation;
    insert_range(range);
}

QList<id_text> read_available_defined_shifts(int employee_id, const QDate& date) {
    db::query q(
        QStringLiteral("SELECT defined_shift_id, defined_shift_name FROM defined_shift "
                       "WHERE defined_shift_id NOT IN (SELECT pt.defined_shift_id FROM preference_times pt "
                       "WHERE pt.employee_id = :employee_id AND pt.use_date = 1 AND pt.\"date\" = :date "
                       "AND pt.defined_shift_id IS NOT NULL) ORDER BY defined_shift_name"),
        QStringLiteral("load_available_defined_shifts"));
    q.bind(QStringLiteral(":employee_id"), employee_id);
    // The date is bound in the database's date-time form, the form dated rows are compared in.
    q.bind(QStringLiteral(":date"), db::to_db_datetime(make_datetime(date)));
    q.exec();
    QList<id_text> items;
    while (q.next())
        items.append({q.integer(0), q.text(1)});
    return items;
}

void delete_availability_range_row(qint64 rowid) {
    db::execute(QStringLiteral("DELETE FROM preference_times WHERE rowid = :rowid"),
                {{QStringLiteral(":rowid"), rowid}}, availability_range_edit_source);
}

bool step_availability_range(QList<availability_range>& ranges, int index, range_side side, bool later) {
    // An index outside the list is refused without touching storage.
    if (index < 0 || index >= ranges.size())
        return false;
    const roster_day_bounds day = availability_day_bounds();
    int start = period_in_roster_day(ranges[index].range.start_period);
    int end = period_in_roster_day(ranges[index].range.end_period);
    if (side == range_side::start)
        start += later ? 1 : -1;
    else
        end += later ? 1 : -1;
    // For example, a range 10-10 whose finish is stepped down becomes 10-9 and is refused.
    if (start < day.first || end > day.last || start > end)
        return false;
    for (int i = 0; i < ranges.size(); ++i) {
        if (i == index)
            continue;
        const int other_start = period_in_roster_day(ranges[i].range.start_period);
        const int other_end = period_in_roster_day(ranges[i].range.end_period);
        // Ends are inclusive: with another range 20-30, 31-40 passes but 30-40 overlaps.
        if (other_start <= end && other_end >= start)
            return false;
    }
    preference_times_record& range = ranges[index].range;
    // The periods stay in roster-day form and may exceed the period count.
    range.start_period = start;
    range.end_period = end;
    set_texts(range);
    // The list element is updated first, so the window and the row agree once the write is made.
    write_range(ranges[index].rowid, range);
    return true;
}

} // namespace corvane
