#pragma once
#include <QDateTime>
#include <QString>

namespace corvane {

// One booking of an employee: the in-memory form of a Roster_Booking row. Periods are roster
// periods; flags hold -1 (true) and 0 (false).
struct roster_booking_record {
    int employee_id = 0;
    QString date; // "dd mmm yyyy" when built from cells
    int location_id = 0;
    int job_description_id = 0;
    int start_period = 0; // first roster period of the booking
    int end_period = 0;   // last roster period of the booking
    QString start_time;
    QString finish_time;
    QDateTime start_datetime;
    QDateTime finish_datetime;
    int actual = 0;    // -1: a time-and-attendance booking
    int scheduled = 0; // -1: a scheduled booking
    int break_period_count = 0;
};

} // namespace corvane
