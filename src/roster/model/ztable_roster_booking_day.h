#pragma once
#include <QDate>
#include <QString>

namespace corvane {

struct roster_booking_record;

// The Roster_Booking procedures that work with the roster week or its booking records. See also
// data/ztable_roster_booking.h.

// Whether any booking (either kind) lies on the date of roster day `day` of the loaded week at
// the location and job description.
bool exists_roster_bookings_on_day(int day, int location_id, int job_description_id);

// Writes one booking row from the record: the date column from its date text ("dd mmm yyyy"),
// the location, job description, actual flag, break count, time texts (as
// stored_booking_time_text gives them) and date-times. A date text that is not a date raises
// run_time_error (type mismatch) and writes nothing.
void insert_roster_booking(const roster_booking_record& booking);

// A booking's start or finish text as its row keeps it: trimmed, and the empty text where the
// record holds none (a cell booked without a text, as a shift grown past its first or last cell),
// so that no booking is written with a NULL time text.
QString stored_booking_time_text(const QString& text);

// Deletes the planned bookings on the date at the location and job description that run exactly
// from the start of roster period start_period to the end of roster period end_period, with their
// date-times worked out as a saved day stores them (so a run past midnight ends on the next date).
void delete_roster_bookings_by_periods(const QDate& date, int location_id, int job_description_id,
                                       int start_period, int end_period);

} // namespace corvane
