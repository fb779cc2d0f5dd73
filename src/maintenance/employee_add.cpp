/*
 * Keeps the add-employee window's rules and record handling apart from its widgets. A
 * new_employee_choice carries the chosen class and primary job description. choose_class and
 * choose_job_description update it so that a job description is only held while the chosen class
 * has a pay rate for it. check_new_employee_fields tests the choice with the typed name and
 * number. clear_new_employee resets the record, and fill_new_employee copies the entries and the
 * pair's pay rate into it. save_new_employee then inserts the employee and its default
 * availability inside one transaction.
 */
#include "maintenance/employee_add.h"

#include "app/name_characters.h"
#include "data/employee_record.h"
#include "data/ztable_class_job_description_pay_rate.h"
#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/model/ztable_employee_availability_day.h"

namespace corvane {

// Every rule runs even after an earlier one fails, so the user sees one box per problem and `ok`
// only records that some rule failed.
bool check_new_employee_fields(const QString& name, const QString& number,
                               const new_employee_choice& choice) {
    bool ok = true;
    const QString trimmed_name = name.trimmed();
    if (trimmed_name.isEmpty()) {
        message_box(QStringLiteral("You must enter an Employee's name before saving"));
        ok = false;
    }
    // The character check gets the name as typed, while the emptiness and uniqueness checks use
    // the trimmed form.
    if (!check_name_characters(QStringLiteral("Employee Name"), name))
        ok = false;
    if (exists_employee_name_other_id(0, trimmed_name)) {
        message_box(QStringLiteral("This Employee Name is already used by another Employee.\r\n"
                                   "Enter another Employee Name before saving."));
        ok = false;
    }
    if (exists_employee_number_other_id(0, number.trimmed())) {
        message_box(QStringLiteral("This Employee Number is already used by another Employee.\r\n"
                                   "Enter another Employee Number before saving."));
        ok = false;
    }
    if (choice.current_class_id == 0) {
        message_box(QStringLiteral("You must select a Class name before saving"));
        ok = false;
    }
    if (choice.primary_job_description_id == 0) {
        message_box(QStringLiteral("You must select a Job Description before saving"));
        ok = false;
    }
    return ok;
}

// The class is always taken; a job description picked earlier survives only when the new class has
// a rate for it. Example: job description 4 chosen under class 1, then class 2 without a rate for
// 4, gives primary_job_description_id 0, so the next save check asks for a job description again.
// A primary of 0 stays 0 either way.
void choose_class(new_employee_choice& choice, int class_id) {
    choice.current_class_id = class_id;
    if (!exists_class_job_description_pay_rate(class_id, choice.primary_job_description_id))
        choice.primary_job_description_id = 0;
}

bool choose_job_description(new_employee_choice& choice, int job_description_id) {
    if (choice.current_class_id == 0) {
        message_box(
            QStringLiteral("Please select a 'Class' for the Employee before selecting the job description."));
        return false;
    }
    // The look-up tells the user when the class pays nothing for it; an employee is never saved
    // with a job description its class has no rate for.
    if (!exists_class_job_description_pay_rate(choice.current_class_id, job_description_id)) {
        get_class_job_description_pay_rate(choice.current_class_id, job_description_id);
        return false;
    }
    // Reached only with a class and a rate for the pair, so while the choice changes only through
    // these two functions, fill_new_employee's pay-rate look-up is made for a pair that has a
    // rate.
    choice.primary_job_description_id = job_description_id;
    return true;
}

// Pay_Rate is left as it is here; fill_new_employee sets it from the class and job description.
void clear_new_employee(employee_record& employee) {
    employee.Department_Id = 0;
    employee.Class_Id = 0;
    employee.Description_Id = 0;
    employee.Employee_Name.clear();
    employee.Employee_Number.clear();
    employee.Preferred_Day_Off.fill(0);
    employee.Definite_Day_Off.fill(0);
    employee.Total_Definite_Days_Off = 0;
    // The loop starts at 1, so General[0] keeps its value and every later slot becomes a single
    // space.
    for (std::size_t i = 1; i < employee.General.size(); ++i)
        employee.General[i] = QStringLiteral(" ");
    employee.Retain_Bookings_On_Auto_Roster = 0;
    employee.cti_agent_id.clear();
    for (alternate_day_off_record& rule : employee.alternate_day_off)
        rule = alternate_day_off_record{};
}

// Example: name "  Ann Lee " is stored as "Ann Lee", cut to employee_name_width characters; the
// number is handled the same way with employee_number_width.
void fill_new_employee(employee_record& employee, int department_id, const QString& name,
                       const QString& number, const new_employee_choice& choice, const bool (&definite)[7],
                       const bool (&preferred)[7]) {
    employee.Department_Id = department_id;
    employee.Employee_Name = name.trimmed().left(employee_name_width);
    employee.Employee_Number = number.trimmed().left(employee_number_width);
    employee.Class_Id = choice.current_class_id;
    employee.Description_Id = choice.primary_job_description_id;
    employee.Pay_Rate =
        get_class_job_description_pay_rate(choice.current_class_id, choice.primary_job_description_id);
    // The total is recounted from zero, so it always equals the number of ticked definite days,
    // whatever the record held before.
    employee.Total_Definite_Days_Off = 0;
    // The record's day arrays are indexed 1 to 7 while the window's arrays are 0 to 6, so both day
    // arrays must hold at least 8 slots. Example: Monday and Sunday ticked as definite give
    // Definite_Day_Off[1] and [7] set to -1 and a total of 2.
    for (std::size_t day = 1; day <= 7; ++day) {
        employee.Definite_Day_Off[day] = definite[day - 1] ? -1 : 0;
        employee.Preferred_Day_Off[day] = preferred[day - 1] ? -1 : 0;
        if (definite[day - 1])
            ++employee.Total_Definite_Days_Off;
    }
}

// Only the copy is written, so if an insert throws before commit the caller's record is untouched
// and the transaction is left uncommitted. The copy's Employee_Id, as it stands after
// insert_employee, keys the default availability ranges. The copy is handed back only after the
// commit.
void save_new_employee(employee_record& employee) {
    db::transaction guard;
    employee_record added = employee;
    insert_employee(added);
    insert_default_availability_ranges(added.Employee_Id);
    guard.commit();
    employee = added;
}

} // namespace corvane
