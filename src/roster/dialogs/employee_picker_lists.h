#pragma once
// What the employee picker lists: the employees who could be put on the shown roster day, either
// those free on it for the editor's job description (the available list) or those free and
// available on it whose planned hours in the week stay below their class's maximum (the
// under-utilised list); the classes that the location's departments use; and putting a chosen
// employee on the day in memory. Every row carries its employee id, so that a choice never
// depends on names being unique.
#include <QString>
#include <QVariant>
#include <vector>

namespace corvane {

struct employee_picker_row {
    int employee_id = 0;
    QString abbreviation;
    QString employee_name;
    QString description; // the primary job description
    // The under-utilised list only.
    double allocated_hours = 0;
    QString start_time24hr;
    QString end_time24hr;
    double min_hrs_week = 0;
    double max_hrs_week = 0;
};

// The available list's orders (the picker's "Sort By" menu).
enum class employee_picker_sort { employee_name, abbreviation, description };

// Employees of a department at the editor's location, of the job description chosen in the
// editor (as their own, or as any further job description an employee can do; every job
// description when it is 0), without a definite day off on the shown day's weekday, not on leave
// on its date and not yet on the day.
std::vector<employee_picker_row>
get_normal_employees_available_list(int job_description_id,
                                    employee_picker_sort sort = employee_picker_sort::employee_name);

// Employees of a department at the location, of any job description, with an availability range
// on the shown day's weekday (one row per range), no definite day off on that weekday, not on
// leave on the date and not on the day, whose planned hours in the roster week are below their
// class's Max_Hrs_Week. Hours of a booking count the hour boundaries between its start and finish
// plus its break periods in hours; attendance rows record the same work and are not counted.
// Ordered by hours, the class maximum and minimum (largest first), preferred start and name.
std::vector<employee_picker_row> get_underutilised_employee_list();

// Planned hours of the employee in the roster week as the under-utilised list counts them.
double get_picker_allocated_hours(int employee_id);

struct picker_class_entry {
    QString text;
    int class_id = 0;
};
// "All Applicable Classes" (0), then each class the location's departments use, by its name.
std::vector<picker_class_entry> load_classes_applicable_to_location(int location_id);

struct employee_sort_order_row {
    QString sequence_nr;
    QString field_label;
    QString ordinal_direction;
};
// The rows of employee_select_order by sequence_nr.
std::vector<employee_sort_order_row> load_employee_sort_order();

// Puts the employee on the shown roster day in memory with its bookings of the date (of the kind
// the editor's view holds). An employee already on the day gets no
// second position and its bookings are not added twice. False when nothing was placed (no such
// employee, or already on the day).
bool place_employee_on_day(int employee_id, bool append);

// The editor after a placement: its employee list refilled, the employees' rows repainted and the
// location's staff per period recounted.
void redraw_editor_after_placement();

} // namespace corvane
