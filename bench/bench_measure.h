#pragma once
// What a scheduled instance holds, judged by the benchmark's own queries over its planned bookings:
// breaches of the hard limits by kind, and how the bookings at each site and job description cover
// the quarter-hour requirement.
#include <QList>
#include <QPair>
#include <QString>

namespace corvane::bench {

struct schedule_figures {
    QList<QPair<QString, int>> violations; // kind, count, in a fixed order
    int total_violations = 0;
    long long required = 0; // staff-quarter-hours
    long long covered = 0;
    long long under = 0;
    long long over = 0;
    int below_min_week = 0;  // employees booked under their class's weekly minimum
    QString bookings_digest; // hash of every planned booking of the week
};

schedule_figures measure_schedule();

} // namespace corvane::bench
