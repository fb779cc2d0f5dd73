/*
 * Gives the program's "now": a fixed value while tests set one, otherwise the system's local
 * wall-clock time relabelled as Qt::UTC.
 */
#include "platform/clock.h"

namespace corvane {

namespace {
QDateTime g_fixed_now;
}

QDateTime make_datetime(const QDate& date, const QTime& time) {
    return QDateTime(date, time, Qt::UTC);
}

QDateTime make_datetime(int year, int month, int day, int hour, int minute, int second) {
    return make_datetime(QDate(year, month, day), QTime(hour, minute, second));
}

QDateTime clock_now() {
    if (g_fixed_now.isValid())
        return g_fixed_now;
    // Rebuilding from date and time keeps the local reading but drops the zone.
    const QDateTime local = QDateTime::currentDateTime();
    return make_datetime(local.date(), local.time());
}

QDate clock_today() {
    return clock_now().date();
}

void set_fixed_clock(const QDateTime& now) {
    // An invalid value clears the fixed clock.
    g_fixed_now = now.isValid() ? make_datetime(now.date(), now.time()) : QDateTime();
}

} // namespace corvane
