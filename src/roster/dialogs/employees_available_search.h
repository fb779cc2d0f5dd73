#pragma once
// The employees-available look-up: who may work a span of the roster day on a weekday or a date
// at a location (no definite day off, and one availability range covering the whole span), or who
// has that weekday as a definite day off. Bookings and leave are not consulted. The span is a
// preference_times_record (start_period, end_period and their time texts), in actual periods.
#include "roster/dialogs/where_is_lookup.h"
#include "roster/model/employee_window_input.h"
#include "roster/model/preference_times_record.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace corvane {

struct available_employees_query {
    bool available = true; // false: the employees with the weekday as a definite day off
    int location_id = 0;   // 0: every location
    int weekday = 1;       // 1 Monday to 7 Sunday
    bool by_date = false;  // ranges tied to `date` take the place of the weekday's ranges
    QDate date;
    int start_period = 0; // the span, actual periods
    int end_period = 0;
};

// "All" (id 0), then every location in the database's order.
QList<named_entry> load_available_locations();

// The employees the query finds, in the database's order.
QList<named_entry> find_available_employees(const available_employees_query& query);

// The roster day in actual periods: its first period S, its last S + N - 1.
int roster_day_first_actual_period();
int roster_day_last_actual_period();

// Sets the span to the whole roster day, with its start and end texts ("hh:mm").
void set_availability_span_to_roster_day(preference_times_record& span);
// Move one end of the span by one period, held within the roster day; the start never passes the
// end by these steps.
void increment_availability_range_start_period(preference_times_record& span);
void decrement_availability_range_start_period(preference_times_record& span);
void increment_availability_range_end_period(preference_times_record& span);
void decrement_availability_range_end_period(preference_times_record& span);

// The 24 two-digit hour labels of the roster day, from the hour it starts.
QStringList roster_day_hour_labels();

// What the employee window opens on for the employee: the index of every employee, the employee
// and its department.
employee_window_input prepare_employee_window(int employee_id);

} // namespace corvane
