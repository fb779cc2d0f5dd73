#pragma once
// A run of booked cells as the booking it stands for. The editor rebuilding an employee's booking
// lists and the save writing Roster_Booking rows both turn runs into bookings this one way.
#include <QDateTime>
#include <QString>

namespace corvane {

struct roster_booking_record;

// The date column of a roster day's bookings: "05 Jan 2027".
QString booking_date_text(int day);

// The bookings of one roster day. The roster day begins on its date at the roster start time and
// its periods count on from there past midnight, so a run after midnight lies on the next date and
// a run that ends with the day's last period ends when the next roster day begins.
class run_bookings {
public:
    explicit run_bookings(int day);

    // Fills the booking of the position's run of periods first..last: the employee, the date text,
    // the location and job description of its first cell, the periods, the break periods between
    // it and the position's next booked period (get_breaks_before_next_booking), the time texts of
    // its first and last cells and the date-times it runs between.
    // actual and scheduled are left to the caller.
    void fill(roster_booking_record& booking, int position, int first, int last) const;

private:
    int day_;
    QString date_text_;
    int minutes_per_period_;
    QDateTime day_start_;
};

} // namespace corvane
