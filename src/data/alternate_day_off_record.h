#pragma once
#include <QDate>

namespace corvane {

// One alternate-day-off rule in memory: a day off on the weekday day_nr every n weeks, counted
// from start_date (an alternate_day_off row, plus the enabled flag that has no column).
struct alternate_day_off_record {
    int employee_id = 0;
    int day_nr = 0;         // weekday 1 (Monday) to 7 (Sunday)
    int enabled = 0;        // -1 when the employee has a rule for this weekday
    int every_nth_week = 0; // the cycle in weeks, 2 or more while enabled
    QDate start_date;       // the first day off; the cycle counts from it
    QDate next_date;        // the next day off, kept current by the weekly generation
};

} // namespace corvane
