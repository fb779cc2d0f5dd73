#pragma once
#include <QDate>
#include <QString>

namespace corvane {

// One availability range of an employee in memory (a preference_times row). Unlike cells, its
// periods are actual periods: counted from midnight at the resolution of roster_period_count.
struct preference_times_record {
    int employee_id = 0;
    int day_nr = 0;       // weekday 1 (Monday) to 7 (Sunday); a dated row carries its date's weekday
    int start_period = 0; // actual period in which the range starts
    int end_period = 0;   // actual period in which the range ends, inclusive
    QString start_time24hr;
    QString end_time24hr;
    int use_date = 0; // -1: a dated row
    QDate date;       // the dated row's date; weekly rows carry 1 January 2005, which means nothing
    int use_defined_shift = 0;
    int defined_shift_id = 0; // 0 when none
    QString abbreviation;     // the defined shift's abbreviation, for display only, never stored
};

} // namespace corvane
