#pragma once
#include <QString>

namespace corvane {

struct employee_record;

// What the add window holds between its controls and the new employee.
struct new_employee_choice {
    int current_class_id = 0;
    int primary_job_description_id = 0;
};

// The add window's rules in order, one box for each that fails; true when none failed. Names and
// numbers are compared in the form they are stored (trimmed and cut to their width).
bool check_new_employee_fields(const QString& name, const QString& number, const new_employee_choice& choice);

// A double-click on a class: it becomes the chosen class; a chosen job description without a pay
// rate in it is dropped.
void choose_class(new_employee_choice& choice, int class_id);
// A double-click on a job description: without a class, or without a pay rate in the chosen
// class, the user is told and nothing is chosen. Answers whether it was chosen.
bool choose_job_description(new_employee_choice& choice, int job_description_id);

// Starts the record afresh for the next employee of the department: no class, no job description,
// blank texts, no day off, blank reference fields, bookings not retained, no agent id.
void clear_new_employee(employee_record& employee);

// Fills the record from the window's entries. `definite` and `preferred` hold the ticked state
// of Monday to Sunday.
void fill_new_employee(employee_record& employee, int department_id, const QString& name,
                       const QString& number, const new_employee_choice& choice, const bool (&definite)[7],
                       const bool (&preferred)[7]);

// Adds the employee with its first skill and its seven whole-day weekly ranges, all or nothing.
void save_new_employee(employee_record& employee);

} // namespace corvane
