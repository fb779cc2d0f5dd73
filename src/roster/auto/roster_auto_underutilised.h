#pragma once
// Finding hours for under-utilised staff: employees of the location's departments whose planned
// hours of the week fall short of their class's weekly minimum take shifts from employees whose
// hours are above theirs, by a swap on the same day, a swap with another day or a take-over.
#include <QString>

namespace corvane {

struct roster_employee_record;

// The pass over the editor's week at the location. Runs only in the scheduled view; shows its
// progress, draws the editor's day as it left it, then ends with a summary message over it (or,
// when a failure stopped it, with the stop's box, which counts what reached the file). shown_day_saved: the
// command saved the shown day's changes before it, as a busy file's box says. False when it did not run
// (another view, or a week the busy file kept from being read).
bool find_hours_for_underutilised_staff(int& location_id, bool shown_day_saved = false);

// The three ways of finding hours for employee `employee_id` (its daily minimum in `employee`) on
// roster day `day`; each adds the hours gained to hours_found and answers whether it succeeded.
bool find_hours_swap_same_day(int day, int location_id, int employee_id,
                              const roster_employee_record& employee, float& hours_found);
bool find_hours_swap_other_day(int day, int location_id, int employee_id,
                               const roster_employee_record& employee, float& hours_found);
bool find_hours_take_over_booking(int day, int location_id, int employee_id,
                                  const roster_employee_record& employee, float& hours_found);

// The lists, over the week's planned bookings (hours counted as the hour boundaries each booking
// crosses): employee_id, employee_name, min_hrs_day, min_hrs_week, class_name, sum_hours of the
// under-utilised, fewest hours among the largest weekly minimums first; employee_id,
// employee_name, min_hrs_day, min_hrs_week, sum_hours of the over-utilised, most hours first.
QString build_sql_underutilised_employees(int location_id);
QString build_sql_overutilised_employees(int location_id);

} // namespace corvane
