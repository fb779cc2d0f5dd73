#pragma once
// What the database held of a day's rows when this planner last read or wrote them, so that a save
// can tell whether another planner has changed them since: the bookings of each employee and kind
// on the date, and the requirement rows of each location, class and job description on the date,
// each group kept as a digest of its rows (row_group_digests.h).
#include "roster/model/row_group_digests.h"

#include <QDate>
#include <QList>

namespace corvane {

struct roster_booking_record;

struct day_stored_state {
    bool taken = false; // false: the day was never read from the database, nothing to compare
    // Set while the day is left unread from a week dropped with rows in the database that this
    // planner has never seen (mark_week_unread): a save reads the day before it writes. `bookings`
    // then holds what this planner read of single employees' rows meanwhile (`employees_read`).
    bool read_before_saving = false;
    QDate date;
    row_groups bookings;   // by booking_group_key
    row_groups parameters; // by parameter_group_key
    QList<int> employees_read;
};

// How Roster_Booking and Parameter rows group for the comparison: bookings by employee and kind,
// requirement rows by location, class and job description; with the date first when
// `with_date` is set (a reading of several dates).
row_group_layout booking_groups(bool with_date = false);
row_group_layout parameter_groups(bool with_date = false);
QString booking_group_key(int employee_id, bool actual);
QString parameter_group_key(int location_id, int class_id, int job_description_id);

// The digests of every booking and requirement row of the date as the database holds them now.
day_stored_state read_day_stored_state(const QDate& date);

// The week in memory has just been dropped while the database holds rows of it that this planner
// has not read (a saved automatic week that the busy file kept from being read back): every day is
// marked to be read before it is written. Reading the day (load_roster_day) takes the mark away;
// resetting it (initialise_day) does not. The whole week reset (initialise_roster_week) starts the
// week afresh, as the automatic week builds it: a command that drops the week and then cannot read
// it marks it again.
void mark_week_unread();
// The same for one day, dropped by a command that wrote to the file before it could read the day
// back.
void mark_day_unread(int day);
bool day_must_be_read_before_saving(int day);

// The kinds of booking (Actual: false, true) that a save of a day in the view mode deletes and
// writes.
QList<bool> saved_kinds(int view_mode);

// Remembers what the database holds now for the day's date (after a load, and after this planner's
// own writes to the day's rows).
void take_day_stored_state(int day);
// Takes the remembered digests of one employee's bookings on the day's date again, after this
// planner's own write to them or a reading of them; a day whose state was never taken stays so,
// except a day to be read before saving, which remembers the employee as read.
void retake_employee_stored_state(int day, int employee_id);

// Whether another planner has changed the rows a save of the day would replace since the day's state
// was taken, `now` being what the database holds (read_day_stored_state): the bookings of the day's
// employees, and of the employees handed off it, of the kind the view mode saves, and, when
// `requirement_rows` is set, the requirement rows of the day's requirement lines. False when the
// state was never taken.
bool day_rows_changed(int day, const day_stored_state& now, bool requirement_rows);

// What the database holds after a save of the day: `before` (read in the save's
// transaction before it wrote) with the groups the save replaced made from the rows it wrote (the
// day's employees' bookings of the kinds the view mode saves, and, with `requirement_rows`, the
// day's requirement lines). The same as a reading after the save, without reading the date again.
day_stored_state saved_day_state(int day, day_stored_state before,
                                 const QList<roster_booking_record>& written, bool requirement_rows);

} // namespace corvane
