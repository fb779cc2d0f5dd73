#pragma once
#include <QHash>
#include <QList>
#include "roster/model/preference_times_record.h"
#include "roster/model/roster_list.h"

#include <QDate>
#include <QVariant>
#include <optional>

namespace corvane {

// The preference_times (availability range) procedures that take a range record or convert
// between time texts and periods. Periods of a range are actual periods, counted from midnight
// and not wrapped past it: a roster day that starts at actual period s runs from s to s + N - 1.
// See also data/ztable_employee_availability.h.

// --- writers ---

// Adds the range (its texts trimmed; the two report texts empty; a range without a date gets none),
// with its start and finish as date-times (availability_range_date_times).
void insert_availability_range(const preference_times_record& range);
// The range's start and finish as stored date-times: on its date (a weekly range on 1 January
// 2005), the finish after the start, on the next date for a range that runs past midnight. Null
// when the range has no periods.
struct availability_range_times {
    QVariant start;
    QVariant end;
};
availability_range_times availability_range_date_times(const preference_times_record& range);
// Seven weekly ranges, Monday to Sunday, for a new employee: the whole roster day, from the start
// of roster period 1 to the end of its last period (actual periods, not wrapped), dated 1 January
// 2005. One transaction.
void insert_default_availability_ranges(int employee_id);
// Every row of the employee and weekday, weekly and dated alike, takes the range's periods and texts.
void update_availability_ranges_by_employee_day(const preference_times_record& range);
// Moves the rows of old_range's employee, weekday and texts to new_range's periods and texts; only
// the dated rows of new_range's date when new_range is dated, only the rows of its defined shift
// when it is a defined-shift range.
void update_availability_range(const preference_times_record& old_range,
                               const preference_times_record& new_range);
// The rows (of every kind) of the range's employee and weekday with the range's texts.
void delete_availability_range(const preference_times_record& range);
// The same, limited to the plain dated rows of the date.
void delete_dated_availability_range(const preference_times_record& range, const QDate& date);
// The same, limited to the dated rows of the date copied from the defined shift.
void delete_dated_defined_shift_availability_range(const preference_times_record& range, const QDate& date,
                                                   int defined_shift_id);

// --- readers ---

// Fills `ranges` with the employee's ranges that apply on roster day `day` (weekday `weekday`,
// date week start + day - 1): the dated defined-shift rows of the date; else the plain dated rows
// of the date; else the weekly rows of the weekday. Only start_period and end_period of elements
// 1..n are set, earliest range first; with none the list holds element 0 alone (upper bound 0).
// With start_period given only ranges covering start_period to end_period (start_period when
// end_period is not given) count.
void load_preferred_periods_by_employee_day(int employee_id, int day, int weekday,
                                            roster_list<preference_times_record>& ranges,
                                            std::optional<int> start_period = std::nullopt,
                                            std::optional<int> end_period = std::nullopt);
// The same ranges, in one query, for every employee with a booking of any kind on the date of
// roster day `day`: by employee id, each list in the order above.
QHash<int, QList<preference_times_record>> load_preferred_periods_of_booked_employees(int day, int weekday);
// The same for every employee.
QHash<int, QList<preference_times_record>> load_preferred_periods_of_every_employee(int day, int weekday);

// The actual period of the earliest start time among the employee's plain dated rows of the date;
// the roster start period when there is none, or none has a start time. A failing query shows
// "Error: get_minimum_preferred_start_period_by_employee_date: SQL Error Returned" and gives 0; a
// file another planner keeps past the wait is raised.
int get_minimum_preferred_start_period_by_employee_date(int employee_id, const QDate& date);

// How many other stored ranges of the same employee, weekday and kind (dated rows: of the same
// date) contain the range's start or end period or lie inside it: the stored count minus 1, the
// range itself being taken as stored. Below 1 means no other range overlaps.
int count_overlapping_availability_ranges(const preference_times_record& range);

// The actual period of the start (start form) / end (end form) text of the employee's first row on
// the weekday; 0 when there is none.
int get_preferred_start_period_by_employee_day(int employee_id, int weekday);
int get_preferred_end_period_by_employee_day(int employee_id, int weekday);

// Fills employee_id and day_nr from the arguments and the periods and texts from the employee's
// first row on the weekday; without a row both periods are 1 and both texts "00:00". The other
// fields keep their values.
void get_availability_range_details_by_employee_day(int employee_id, int weekday,
                                                    preference_times_record& range);

} // namespace corvane
