#pragma once
// The hours status of an employee's day (get_hours_status_on_day_employee) against class figures
// the caller has read, so that a list of many employees reads its classes once.

namespace corvane {

// The class figures the status compares with, as the class getters give them: missing values
// count as 0, Max_Hrs_Day in whole hours.
struct hours_status_limits {
    double min_day = 0;
    double max_day = 0;
    bool compulsory_break = false;
    double before_break = 0;
};

// The figures of the class, read by the class getters.
hours_status_limits read_hours_status_limits(int class_id);

// 1, 2, 3 or 6 (hours_status_* in roster_hours.h), as get_hours_status_on_day_employee gives it,
// with the class figures already read.
int hours_status_on_day(int employee_id, int day, const hours_status_limits& limits);

} // namespace corvane
