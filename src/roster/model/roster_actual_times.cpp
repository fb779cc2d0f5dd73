/*
 * Edits the recorded start and finish times of one actual booking of an employee on a day of the
 * current week. Each setter first normalises the typed time. It then places the time on a date
 * relative to the roster start and rounds it to a period boundary. Finally it converts the time to
 * a roster period, rebuilds the employee's cells and marks the day changed. Bookings are addressed
 * by day, 1-based position and 1-based booking number, bounded by actual_booking_upper.
 */
#include "roster/model/roster_actual_times.h"

#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"

#include <QRegularExpression>
#include <QTime>

namespace corvane {

namespace {

roster_booking_record* actual_booking(int day, int position, int n) {
    // n is 1-based. A bad position or a day without bookings gives an upper bound of 0, so every n
    // is refused.
    if (n < 1 || n > actual_booking_upper(day, position))
        return nullptr;
    return &current_week().data.days[day].employees[position].actual_bookings[n];
}

// The recorded time on the shown day, moved to its period boundary. A time before the roster start
// belongs to the small hours at the end of the roster day, on the next date.
QDateTime rounded_datetime(int day, const QString& time_text) {
    const roster_day_record& d = current_week().data.days[day];
    // Example: with a roster start of 06:00, 02:00 moves to the next date while 07:00 stays on the
    // shown day's date.
    QDateTime at(roster_day_date(day), QTime::fromString(time_text, QStringLiteral("HH:mm")));
    if (d.roster_start_datetime.isValid() && at < d.roster_start_datetime)
        at = at.addDays(1);
    return round_ta_datetime_to_period(at);
}

void rebuild_cells(int day, int position) {
    // Cells are cleared and filled again from all of the employee's bookings, so one edited
    // booking shows without touching the others.
    clear_employee_cells(day, position, 0);
    apply_employee_bookings_to_cells(day, position);
    mark_day_changed(day);
}

} // namespace

int actual_booking_upper(int day, int position) {
    const roster_day_record& d = current_week().data.days[day];
    if (position < 1 || position > d.employee_count)
        return 0;
    // A negative upper bound counts as no bookings.
    return std::max(0, d.employees[position].actual_bookings.upper_bound());
}

int actual_booking_number(const QString& text, int upper) {
    bool ok = false;
    // Example: "0" or "x" become 1, and "7" with upper 3 becomes 3; with upper 0 the result is 0.
    int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1)
        n = 1;
    return std::min(n, upper);
}

QString complete_actual_time_text(const QString& text) {
    // One or two hour digits, an optional colon and two minute digits: "930", "9:30" and "09:30"
    // all give "09:30".
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2}):?(\\d{2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
    // QTime rejects out-of-range parts, so "25:00" or "9:75" give an empty text.
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

actual_time_result set_actual_booking_start(int day, int position, int n, const QString& time_text) {
    roster_booking_record* b = actual_booking(day, position, n);
    const QString t = complete_actual_time_text(time_text);
    if (b == nullptr || t.isEmpty())
        return actual_time_result::invalid;
    const QDateTime start = rounded_datetime(day, t);
    const int start_period =
        convert_24_hour_time_to_roster_period(start.time().toString(QStringLiteral("HH:mm")), 0);
    // A start after the last period would leave the record without cells, and the next save would
    // drop it from Roster_Booking.
    if (start_period < 1 || start_period > b->end_period)
        return actual_time_result::refused;
    // start_time keeps the normalised typed time, while start_datetime and start_period hold the
    // rounded moment.
    b->start_time = t;
    b->start_datetime = start;
    b->start_period = start_period;
    rebuild_cells(day, position);
    return actual_time_result::changed;
}

actual_time_result set_actual_booking_finish(int day, int position, int n, const QString& time_text) {
    roster_booking_record* b = actual_booking(day, position, n);
    const QString t = complete_actual_time_text(time_text);
    if (b == nullptr || t.isEmpty())
        return actual_time_result::invalid;
    const QTime start = QTime::fromString(complete_actual_time_text(b->start_time), QStringLiteral("HH:mm"));
    const QTime finish = QTime::fromString(t, QStringLiteral("HH:mm"));
    // The finish must be later on the clock than the stored start; an equal or earlier clock time
    // is refused and nothing changes.
    if (!start.isValid() || start.secsTo(finish) <= 0)
        return actual_time_result::refused;
    b->finish_time = t;
    b->finish_datetime = rounded_datetime(day, t);
    b->end_period = convert_24_hour_time_to_roster_period(
        b->finish_datetime.time().toString(QStringLiteral("HH:mm")), -1);
    rebuild_cells(day, position);
    return actual_time_result::changed;
}

} // namespace corvane
