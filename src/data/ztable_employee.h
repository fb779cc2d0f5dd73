#pragma once
#include "data/employee_record.h"

#include <QString>
#include <optional>

namespace corvane {

struct department_type_record;

// Employee (one row per employee) and Employee_Job_Description (the job descriptions an employee
// can do, with a skill level). The employee index, whose elements are roster
// employee records, lives beside the roster week model (ztable_employee_index.h).

// --- reading ---

int count_employees();
// Employees of the department; department 0 counts them all.
int count_employees_by_department(int department_id);
// The ids of the department's employees (department 0: of all), in id order.
QList<int> get_employee_ids_by_department(int department_id);
// Employees whose Employee_Number is empty (tested before the payroll file is written).
int count_employees_without_number();
// 1 on an empty table, else the highest Employee_Id + 1.
int get_next_employee_id();
// Whether an employee has that number (compared trimmed, ignoring letter case).
bool exists_employee_number(const QString& employee_number);
// Whether an employee other than employee_id has that name (callers pass 0 to test them all).
// A failing query shows "<error number>,<description>" and raises the error again.
bool exists_employee_name_other_id(int employee_id, const QString& employee_name);
bool exists_employee_number_other_id(int employee_id, const QString& employee_number);
// The employee with that number; 0 when none.
int get_employee_id_by_number(const QString& employee_number);
// 0 when the employee has no row.
int get_employee_class_id_by_id(int employee_id);
int get_employee_job_description_id_by_id(int employee_id);
// No value when the employee has no row.
std::optional<int> get_employee_pay_rate_by_id(int employee_id);
std::optional<QString> get_employee_name_by_id(int employee_id);
// An empty text when the employee has no row.
QString get_employee_number_by_id(int employee_id);
// Whether the weekday (1 Monday .. 7 Sunday) is a definite / preferred day off of the employee.
// A weekday outside 1 to 7 raises run_time_error.
bool is_definite_day_off(int employee_id, int weekday);
bool is_preferred_day_off(int employee_id, int weekday);
bool exists_employee_job_description(int employee_id, int job_description_id);

// Fill the record from the employee's row, with the employee's alternate-day-off rules (a weekday
// without a rule gets enabled 0 and keeps its other fields). Without a row the record is left as it
// was. Total_Definite_Days_Off is not read.
void get_employee_details_by_id(int employee_id, employee_record& employee);
void get_employee_details_by_name(const QString& employee_name, employee_record& employee);

// --- writing ---

// Adds the employee under a new id (written into the record) and the skill row of its primary
// job description (skill level 1 unless one is given). One transaction.
void insert_employee(employee_record& employee, std::optional<int> skill_level = std::nullopt);
// What an update found.
enum class employee_write { written, changed_by_others, deleted };
// Rewrites the employee's row from the record, adds the skill row of the primary job description
// when missing, and rewrites the employee's alternate-day-off rules: each enabled weekday first
// loses every generated leave row of the employee, then gets its rule and that rule's leave row;
// a weekday that is not enabled loses its rule. One transaction, which first reads the row: an
// employee whose row is gone gets nothing written (deleted). With `loaded`, the employee as the
// caller read it, nothing is written either when a column the update writes no longer holds what
// the caller read (changed_by_others; the total of definite days off, which the loads do not read,
// is not compared); without it the row is written whatever it holds.
employee_write update_employee(const employee_record& employee, const employee_record* loaded = nullptr);
// The Employee row only.
void delete_employee(int employee_id);
// Sets the definite day off of the weekday (1 to 7).
void set_definite_day_off(int employee_id, int weekday);
// Recounts Total_Definite_Days_Off of every employee from the seven flags.
void update_total_definite_days_off();
// Adds the skill row unless the employee already has that job description, whatever the skill
// level given. The row carries the job description's text and skill level 1 unless one is given.
void insert_employee_job_description(int employee_id, int job_description_id,
                                     std::optional<int> skill_level = std::nullopt);
void delete_employee_job_description(int employee_id, int job_description_id);
// Moves every skill row of the old job description to the new one (except for employees who have
// the new one already) and every employee whose primary job description is the old one to the
// new one, of every class. One transaction.
void replace_job_description_for_employees(int old_job_description_id, int new_job_description_id);
// The employees of the class paid the old rate get the new one.
void replace_employee_pay_rate_for_class(int class_id, int old_pay_rate, int new_pay_rate);
// Empties General_n of the department's employees for every slot n (1 to 10) whose changed flag
// is set in the department type record. Nothing happens when no flag is set.
void clear_department_general_fields(const department_type_record& department_type);
void delete_all_report_employee_id();

} // namespace corvane
