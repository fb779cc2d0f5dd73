#pragma once
#include <QDate>
#include <QString>

namespace corvane {

// One required shift in memory (a required_shift row). Periods are roster periods.
struct required_shift_record {
    QDate date;
    int location_id = 0;
    int class_id = 0;
    int job_description_id = 0;
    int schedule_sequence_nr =
        0; // place among the shifts of the date, location, class and job description, from 1
    int required_staff_count = 0;
    int start_period = 0; // roster period in which the shift starts
    QString start_time24hr;
    int end_period = 0;   // roster period in which the shift ends, inclusive
    QString end_time24hr; // the end of end_period
    int fulfilled_staff_count = 0;
    int fulfilled = 0; // -1 once fulfilled_staff_count has reached required_staff_count
};

} // namespace corvane
