#pragma once
#include <QDate>
#include <QString>

namespace corvane {

struct roster_employee_record;

// Whether the employee may be given work on the date under the rules of their class: every rule
// of the chosen kind (preferred work rules when `preferred`, else work rules) allows at most
// Maximum_Days days within For_Duration days, and holds while the employee has worked fewer than
// Maximum_Days days in its window. The window is the roster week in memory when the user
// preference use_current_week_for_work_rules is set, else the For_Duration days ending on the
// date. Only bookings saved to the database count. True for a class without such rules.
bool is_employee_within_work_rules(const roster_employee_record& employee, const QDate& date, bool preferred);

// The record forms of the class table's employee look-ups: they use its employee id.
int count_days_worked_from_date(const roster_employee_record& employee, const QDate& start, int n);
QString get_class_abbreviation_by_employee(const roster_employee_record& employee);

} // namespace corvane
