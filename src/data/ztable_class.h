#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

namespace corvane {

// Pay and work-rule categories of employees (Class). Names (up to 25 characters) and
// abbreviations (up to 4) are stored trimmed and found by their trimmed text regardless of case.
// Flags held as 16-bit values are -1 (set) or 0 in memory, 1 or 0 in the database.
struct class_record {
    int Class_Id = 0;
    QString Class_Name;   // trimmed, at most 25 characters
    QString Abbreviation; // trimmed, at most 4 characters
    double Max_Hrs_Week = 0;
    double Min_Hrs_Week = 0;
    double Max_Hrs_Day = 0;
    double Min_Hrs_Day = 0;
    int Saturday_Penalty = 0; // percent; 100 is ordinary pay
    int Sunday_Penalty = 0;
    int Public_Holiday_Penalty = 0;
    int Overtime_Penalty = 0;
    double Hrs_Before_Break = 0;
    double Length_Of_Compulsory_Break = 0;
    int Penalty_Override = 0; // -1: day penalties override the overtime bands
    double Hours_Between_Shifts = 0;
    int has_compulsory_break = 0; // -1 or 0
    double optimal_minimum_hours = 0;
    double optimal_maximum_hours = 0;
    double optimal_mean_hours = 0;
    double standard_deviation = 0;
    int require_minimum_hours_between_shifts = 0; // -1 or 0
    double minimum_hours_between_shifts = 0;
};

inline constexpr int class_name_width = 25;
inline constexpr int class_abbreviation_width = 4;

// Resets the record: everything to 0, False or empty, except Overtime_Penalty and
// has_compulsory_break, which keep what they held.
void clear_class_record(class_record& record);

// Reads the class into the record. Without a row: the box "Error: get_class_details_by_id: No
// matching Class for Class_Id: <id>" and the record unchanged. Hours_Between_Shifts is not read.
void get_class_details_by_id(int class_id, class_record& record);

// Writes the record as a new row under its own Class_Id (General_Penalty 100): the id the add
// window reserved when it opened. A class row with that id already there (another user added one
// meanwhile) raises run_time_error and writes nothing.
void insert_class(const class_record& record);
// Rewrites every column of the record's class (General_Penalty back to 100).
void update_class(const class_record& record);
void delete_class(int class_id);

// The next id (db::next_id): never one a class had before (its pay rates, overtime types and
// other rows outlive it).
int get_next_class_id();
int count_classes();
bool exists_employees_in_class(int class_id);

// The class with the name. Without one: the box "There is no Class for the Class_Name - '<name>'.
// Error in Function - get_class_id_by_name." and 0.
int get_class_id_by_name(const QString& class_name);

// The average optimal maximum hours of all classes. With no classes: the box
// "Error:get_average_optimum_maximum_hours: no rows returned" and 0.
double get_average_optimum_maximum_hours();

// The shortest shift in periods: the class's Min_Hrs_Day (class id not 0), or the smallest among
// the classes paid for the job description and linked to a department of the location (class id
// 0), times the periods per hour, rounded half to even. None: the box "Error: no result:
// get_minimum_min_periods_per_day_by_class_job_description" and 0.
int get_minimum_min_periods_per_day_by_class_job_description(int location_id, int class_id,
                                                             int job_description_id, int periods_per_hour);

// The distinct dates among start, start + 1, ..., start + n on which the employee has any
// booking, planned or actual, at any location. (The work-rule check over the roster week lives
// with the roster model: roster/model/class_work_rules.h.)
int count_days_worked_from_date(int employee_id, const QDate& start, int n);

// ---- one value of a class ----

// While one of these lives, each column of a class read by id below comes from the database once
// and is answered again from memory: a scheduling run asks a class's break rule for every booking
// it marks. Writing a class forgets the remembered values. Scopes nest.
class class_read_scope {
public:
    class_read_scope();
    ~class_read_scope();
    class_read_scope(const class_read_scope&) = delete;
    class_read_scope& operator=(const class_read_scope&) = delete;
};

// The name; "Error Reading Class Name" when there is no such class (no message).
QString get_class_name_by_id(int class_id);
// Trimmed; empty when there is no such class.
QString get_class_abbreviation_by_id(int class_id);
// The abbreviation of the employee's class; empty when there is none.
QString get_class_abbreviation_by_employee(int employee_id);

// Rounded half to even; 0 when there is no such class.
int get_class_max_hrs_week_by_id(int class_id);
int get_class_max_hrs_day_by_id(int class_id);
// As stored; an invalid QVariant when there is no such class (or the value is empty).
QVariant get_class_min_hrs_week_by_id(int class_id);
QVariant get_class_min_hrs_day_by_id(int class_id);
QVariant get_class_max_hrs_day_by_employee(int employee_id);
QVariant get_class_min_hrs_day_by_employee(int employee_id);
QVariant get_class_hrs_before_break_by_id(int class_id);

// Hours times periods per hour (2 or 4), rounded half to even; 0 when there is no such class.
int get_class_hrs_before_break_periods_by_id(int class_id, int periods_per_hour);
int get_class_length_of_compulsory_break_periods_by_id(int class_id, int periods_per_hour);

// False when there is no such class. A failing statement shows "Error:
// does_class_have_compulsory_break: class_id :<id>" and gives False; a file another planner keeps
// past the wait is raised.
bool does_class_have_compulsory_break(int class_id);

// Percent; 0 when there is no such class.
int get_class_saturday_penalty_by_id(int class_id);
int get_class_sunday_penalty_by_id(int class_id);
int get_class_public_holiday_penalty_by_id(int class_id);
int get_class_overtime_penalty_by_id(int class_id);
// -1 when set, 0 when clear or when there is no such class.
int get_class_penalty_override_by_id(int class_id);

} // namespace corvane
