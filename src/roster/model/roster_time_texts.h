#pragma once
// Clock-time texts of an employee's day and shifts, quarter-hour steps of a time text, and the
// week editor's "add one row" helper.
//
// A shift is a maximal run of consecutive periods whose cells carry one and the same location;
// a free cell ends it, and a change of location ends one shift and starts the next. Shifts are
// numbered 1, 2, ... from the start of the roster day. Times are 24-hour texts ("09.00").
#include <QString>
#include <QStringList>

namespace corvane {

// The start of the employee's first booked period of the day (periods from 1 upward), or, when
// location_id is not 0, of the first period at that location. Empty when the employee is not on
// the day or no period qualifies.
QString get_start_time_text_on_day_employee(int employee_id, int day, int location_id);
// The end of the employee's last booked period of the day; empty when none or not on the day.
QString get_finish_time_text_on_day_employee(int employee_id, int day);
// The start of shift `shift_nr` (shifts at any location), trimmed; empty when the employee is not
// on the day or has fewer shifts.
QString get_shift_times_text_on_day_employee(int employee_id, int day, int shift_nr);
// The end of shift `shift_nr`, shifts formed at the location (any location when 0), trimmed;
// empty when the employee is not on the day or has fewer shifts.
QString get_shift_time_text_on_day_employee(int employee_id, int day, int shift_nr, int location_id);

// The time a quarter hour later / earlier, written hh<separator>nn. A one-digit hour ("9.30")
// is read as "09". Minutes other than 00, 15, 30 and 45 are left as they are ("10.10" stays).
// Past midnight the hour wraps (23.45 -> 00.00, 00.00 -> 23.45). A text whose hour is not a
// number comes back unchanged.
QString increment_time_text_quarter_hour(const QString& time_text,
                                         const QString& separator = QStringLiteral("."));
QString decrement_time_text_quarter_hour(const QString& time_text,
                                         const QString& separator = QStringLiteral("."));

// The 24 hour captions of a roster day starting at the actual period (period 1 begins at
// midnight), as the editor's hour grid and the time-bar report show them: "0", "100" .. "2300" in
// 24-hour style, "0am" .. "11am", "12pm", "1pm" .. "11pm" otherwise.
QStringList hour_labels(int start_period, int periods_per_hour, bool twenty_four_hour);

// Adds one row to the editor's allocation grid for the day: Grid gets one more row, Employee_List
// and Class_Abrev_Grid one more than Grid, the day's cells room for one more position; the
// Employee_List highlight goes off, Grid scrolls so its top row is its row count - 27 (0 when it
// has fewer rows), and the side grids follow (row_change). The day's employees are not changed.
void add_roster_grid_row(int day);

} // namespace corvane
