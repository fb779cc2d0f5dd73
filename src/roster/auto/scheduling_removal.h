#pragma once
// Clearing a roster week of a location and job description before it is scheduled again. Scheduling
// replaces plans, never the record of attendance: only planned bookings are deleted, and those of
// employees who keep their bookings on automatic scheduling stay.
#include <QDate>

namespace corvane {

// The planned bookings of the seven dates from week_start at the location (and job description
// unless it is 0), except those of employees marked Retain_Bookings_On_Auto_Roster. One transaction.
void delete_scheduled_week_bookings(int location_id, const QDate& week_start, int job_description_id);

} // namespace corvane
