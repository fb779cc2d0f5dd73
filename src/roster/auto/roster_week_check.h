#pragma once
// Checking a loaded roster week against the employees' class limits, availability and days off:
// the findings of one employee on one roster day and of one employee over the week, and the
// texts the report and the on-screen check give them. Nothing here changes a booking.
#include "data/employee_record.h"

#include <QList>
#include <QString>

namespace corvane {

enum class day_finding {
    too_few_hours,
    too_many_hours,
    too_long_before_break,
    outside_availability,
    definite_day_off,
    preferred_day_off,
};

// The employee's findings on roster day `day`, in the order they are made. The availability test
// looks only at employees with hours on the day's calendar date when only_with_hours is set (the
// report), at every employee with a booked span otherwise.
QList<day_finding> find_day_findings(int employee_id, int day, bool only_with_hours);

// Whether the employee's booked span of the day lies within one of the availability ranges that
// apply on the day's date (dated ranges before the weekday's); an employee without a booked
// period is within.
bool is_booked_span_within_availability(int employee_id, int day);

// The week status (hours_status_below_week_minimum, hours_status_above_week_maximum or
// hours_status_within_week) of an employee on the week, with the hours of the viewed kind at
// every location: the employee's bookings of the week are loaded into memory first, so hours
// worked elsewhere count.
int find_week_status(int employee_id);

// The employee a finding is told about: its row (an empty record when it has none).
employee_record read_check_employee(int employee_id);
// Texts of a finding: the employee's trimmed name and the roster day's weekday name.
QString check_employee_name(const employee_record& employee);
QString check_day_name(int day);

// After a check the week in memory is dropped and the shown day is read again from the file with
// the selection given, and shown. When the read fails (another planner has shut the file), the week
// stays dropped with every day to be read before it is written (mark_week_unread), the shown day is
// shown as memory holds it, empty (show_dropped_day), and the failure passes on: the shown day holds
// nothing a save could write over the bookings in the file, and the screen shows nothing of it.
void read_week_again_after_check(int location_id, int class_id, int job_description_id);

} // namespace corvane
