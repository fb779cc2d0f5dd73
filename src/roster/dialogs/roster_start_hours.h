#pragma once
#include <QList>
#include <QString>

namespace corvane {

// One choice of the roster day's start: its text (" 6 am") and the first actual period of that
// hour at the current period count.
struct roster_start_hour {
    QString text;
    int period = 0;
};

// The thirteen hours from midnight to noon for a day of periods_per_day periods (48 or 96).
QList<roster_start_hour> roster_start_hours(int periods_per_day);

// The warning shown before the start is changed.
QString roster_start_warning_text();

} // namespace corvane
