#pragma once
// Wages of the roster week, in dollars: pay rates are whole cents an hour.
//
// The wage of an employee on a roster day is rate x ordinary hours x day ratio, plus each
// overtime band's hours at the band's percent on top of the day ratio (or at the day ratio alone
// when the class's day penalties override overtime). Ordinary hours come from the saved
// Roster_Booking rows of the viewed kind (attended rows in the actual-attendance view, planned
// rows otherwise; at most the class's Max_Hrs_Day); band hours from the loaded day. Hours
// beyond the last band are not paid here. The day ratio is the class's Saturday, Sunday or
// public-holiday penalty percent / 100 (a public holiday wins over the weekday), else 1.
#include <QDate>

namespace corvane {

// The employee's wage on roster day `day` (1 to 7). An employee without an Employee row earns 0.
double get_wages_on_day_employee(int employee_id, int day);
// The sum over the employees at positions 1 to employee_count of the day; 0 without employees.
double get_total_wages_day(int day);
// The sum over roster days 1 to 7, whether or not the employee stands on each day.
double get_wages_on_week_employee(int employee_id);
// The sum of get_total_wages_day over roster days 1 to 7.
double get_total_wages_week();
// The class's day penalty percent for roster day `day` of the week starting week_start_date:
// Saturday_Penalty on a Saturday, Sunday_Penalty on a Sunday, else 100; Public_Holiday_Penalty on
// a public holiday, whatever the weekday. A class without a row gives 0 where it is read.
int get_day_penalty(int day, const QDate& week_start_date, int class_id);

} // namespace corvane
