#pragma once
// The limits that every booking of automatic scheduling keeps, over all of an employee's bookings:
// the availability ranges that apply on the date, the hours of the whole week and the rest between
// shifts. The loaded roster week may hold only some days; the days it does not hold are read from
// the saved planned bookings.
#include <QDateTime>
#include <QList>

namespace corvane {

struct roster_employee_record;

// Whether roster periods first..last of the day lie within one of the employee's availability
// ranges that apply on the day's date (dated ranges of the date before the weekday's weekly ones).
bool is_range_within_day_availability(int employee_id, int day, int first_period, int last_period);
// Whether the employee is available for the periods the other employee works on the day, from the
// first start to the last end.
bool is_available_for_shift_of(int employee_id, int day, int other_id);

// Whether some window of for_duration days that holds `date` already has maximum_days of the
// worked dates (the date itself not among them): booking the date would break the rule.
bool is_any_window_full(const QList<QDate>& worked, const QDate& date, int for_duration, int maximum_days);

// Hours compared with a limit get a hair of slack, so that 7.75 + 0.25 counts as 8.
inline constexpr double hours_slack = 1e-6;

// The employee's hours over roster days 1 to 7: the cells of each day that holds the employee, the
// saved planned bookings of every other date of the week.
double get_week_hours_all_bookings(int employee_id, int count_breaks);

// The employee's hours over roster days 1 to 7 other than `day` (memory or saved, as above).
double get_week_hours_outside_day(int employee_id, int day, int count_breaks);

// Whether a new working date keeps every work rule of the employee's class (preferred rules when
// `preferred`, else the others) in every window of For_Duration days that holds the date, not only
// the one ending on it: a date booked before days already scheduled later must not break their
// windows. Counts the saved planned bookings of other dates.
bool is_date_within_class_work_rules(int employee_id, const QDate& date, bool preferred);

// is_employee_within_work_rules, answered from the facts a scheduling run holds while it runs.
bool is_within_work_rules(const roster_employee_record& employee, const QDate& date, bool preferred);

// The minimum rest between shifts of the employee's class.
struct class_rest_rule {
    bool required = false;
    double hours = 0;
};
class_rest_rule read_class_rest_rule(int employee_id);

// The employee's saved bookings nearest to a roster day on the dates before and after it.
struct neighbour_bookings {
    QDateTime previous_finish; // the latest finish of a booking dated before the day; invalid: none
    QDateTime next_start;      // the earliest start of a booking dated after the day; invalid: none
};
neighbour_bookings read_neighbour_bookings(int employee_id, int day);

// Whether roster periods first..last of the day leave at least `minimum_rest_hours` between them
// and the neighbouring bookings.
bool is_rest_kept(const neighbour_bookings& neighbours, int day, int first_period, int last_period,
                  double minimum_rest_hours);
bool is_rest_kept_for_range(int employee_id, int day, int first_period, int last_period,
                            double minimum_rest_hours);

// Whether the shift of the day's position that takes roster period `period` keeps the rest from
// every other booking of the employee: `neighbours` (the dates before and after) and the
// position's other shifts of the day, at any location. The shift is the stretch of booked cells
// around the period joined across break cells; the period counts as booked.
bool is_rest_kept_for_shift(const neighbour_bookings& neighbours, int day, int position, int period,
                            double minimum_rest_hours);

// Whether every shift of the day's position keeps the rest from every other booking of the
// employee, as is_rest_kept_for_shift tests each.
bool is_rest_kept_for_position(const neighbour_bookings& neighbours, int day, int position,
                               double minimum_rest_hours);

// read_neighbour_bookings as the week in memory stands: a day of the week whose position holds
// the employee gives that position's cells (the day's next save writes them in place of the
// employee's saved planned bookings of its date, which are left out), every other date its saved
// bookings.
neighbour_bookings read_neighbour_bookings_in_week(int employee_id, int day);

} // namespace corvane
