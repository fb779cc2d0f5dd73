#pragma once
#include <QDate>
#include <QList>
#include <optional>

namespace corvane {

// Roster_Booking: one row per booked run of one employee on one roster day at one location and
// job description, planned (Actual 0) or recorded attendance (Actual 1). Date is the roster day
// at midnight; start_datetime and finish_datetime may fall on the next calendar date when the
// roster day starts late. A booking has no id: the rows of one employee, date and kind are
// deleted and written together. The procedures that take a roster_booking_record or a roster
// day live beside the roster week model (ztable_roster_booking_day.h).

// Whether the employee has a booking of either kind on the date at that location and job
// description.
bool exists_roster_booking(int employee_id, const QDate& date, int location_id, int job_description_id);

// Every booking of the employee.
void delete_roster_bookings_by_employee(int employee_id);
// Every booking at the location.
void delete_roster_bookings_by_location(int location_id);

// Both kinds of booking on the date at the location; only those of the job description unless it
// is 0. With keep_retained, the bookings of employees whose Retain_Bookings_On_Auto_Roster is set
// stay.
void delete_roster_bookings_by_date_location(int location_id, const QDate& date, int job_description_id,
                                             bool keep_retained);

// The bookings on the date of the employees listed (every element is an employee id; an empty
// list deletes nothing). View mode 100 deletes planned rows only, 101 and 102 actual rows only,
// any other value both kinds.
void delete_roster_bookings_by_date_employees(const QDate& date, const QList<int>& employee_ids,
                                              int view_mode = 0);

// The bookings on the date, at every location, of one kind: 0 planned, any other value actual.
void delete_roster_bookings_by_date_actual(const QDate& date, int actual);

// The employee's bookings on the date; of one kind when `actual` is given, both kinds otherwise.
void delete_roster_bookings_by_employee_date(int employee_id, const QDate& date,
                                             std::optional<bool> actual = std::nullopt);

// Copies the planned bookings of the source date onto the target date: the target's planned
// bookings at every location are replaced, and the actual ones of both dates stay as they are.
// Copies keep their times of day; their date-times move with the date, so a booking that runs
// past midnight still ends on the day after the target. With copy_requirements the target's
// requirement rows are replaced by the source's too (copy_parameter_day). One transaction;
// copying a date onto itself changes nothing.
void copy_roster_day(const QDate& source, const QDate& target, bool copy_requirements);

// Replaces the target date's requirement rows (every location) by copies of the source date's.
// One transaction; copying a date onto itself changes nothing.
void copy_parameter_day(const QDate& source, const QDate& target);

// For the change from quarter-hour to half-hour periods: booking date-times and availability time
// texts at :15 or :45 move 15 minutes later onto the half-hour grid (09:15 -> 09:30,
// 23:45 -> 00:00, for bookings on the next date). The bookings' start_time and finish_time texts
// stay; availability texts keep their separator. One transaction.
void convert_times_to_half_hour_periods();

// The change from half-hour to quarter-hour periods needs no conversion of stored times.
void convert_times_to_quarter_hour_periods();

} // namespace corvane
