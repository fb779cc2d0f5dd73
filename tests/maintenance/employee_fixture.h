/*
 * Seeds the tables that the employee maintenance tests read, using plain INSERT and UPDATE
 * statements passed to the support helper run(). Every row gets an explicit id, so tests can name
 * employee 2, defined shift 1 or job description 1 directly. Employee 2, Bob, carries most of the
 * cases: two skills, weekly and dated Wednesday ranges, a dated defined-shift row, leave, and an
 * alternate-day-off rule whose next date matches one of the leave rows.
 */
#pragma once
// A small organisation for the employee windows: two departments, two classes (class B pays
// nothing for "Porter"), four employees with skills, ranges, leave and one alternate-day-off rule.
#include "support/sql_helpers.h"

namespace corvane::test {

inline void fill_employee_fixture() {
    run(QStringLiteral(
        "INSERT INTO Department (Department_Id, Department_Name) VALUES (1, 'Kitchen'), (2, 'Front')"));
    run(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name) VALUES (1, 'Class A'), (2, 'Class B')"));
    run(QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) "
                       "VALUES (1, 'Cook'), (2, 'Porter'), (3, 'Waiter')"));
    // Four rates; each Employee.Pay_Rate below repeats the matching rate, e.g. Ann, class 1 as
    // Cook, gets 2500 and Di, class 2 as Cook, gets 2700.
    run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate) "
                       "VALUES (1, 1, 2500), (1, 2, 1800), (2, 1, 2700), (2, 3, 1900)"));
    run(QStringLiteral(
        "INSERT INTO Employee (Employee_Id, Department_Id, Class_Id, Description_Id, Pay_Rate, "
        "Employee_Name, Employee_Number) VALUES "
        "(1, 1, 1, 1, 2500, 'Ann Able', 'E1'), (2, 1, 1, 2, 1800, 'Bob Baker', 'E2'), "
        "(3, 2, 2, 3, 1900, 'Cy Cole', 'E3'), (4, 2, 2, 1, 2700, 'Di Dunn', 'E4')"));
    // Bob (2) holds two skills, Porter at level 1 and Cook at level 2; the other three hold one
    // each.
    run(QStringLiteral(
        "INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Job_Description, "
        "Skill_Level) VALUES (1, 1, 'Cook', 1), (2, 2, 'Porter', 1), (2, 1, 'Cook', 2), "
        "(3, 3, 'Waiter', 1), (4, 1, 'Cook', 1)"));
    // Bob's Wednesday (day_nr 3) range 08.00-16.00 appears twice: as a weekly row (use_date 0) and
    // as a row dated 2026-12-09. With 96 periods a day starting at period 1, that is periods 33 to
    // 64.
    run(QStringLiteral(
        "INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, "
        "start_time24hr, end_time24hr, use_date, \"date\", use_defined_shift, defined_shift_id) "
        "VALUES (2, 3, 33, 64, '08.00', '16.00', 0, '2005-01-01 00:00:00', 0, 0), "
        "(2, 3, 33, 64, '08.00', '16.00', 1, '2026-12-09 00:00:00', 0, 0)"));
    // Leave on that same Wednesday, plus 2026-12-16 flagged alternate_day_off 1, the date the rule
    // at the end stores as next_date.
    run(QStringLiteral(
        "INSERT INTO Leave (Employee_Id, From_Date, To_Date, Rationale, alternate_day_off) VALUES "
        "(2, '2026-12-09 00:00:00', '2026-12-09 00:00:00', 'Day Off', 0), "
        "(2, '2026-12-16 00:00:00', '2026-12-16 00:00:00', 'Alternate Day Off', 1)"));
    // Early covers periods 25 to 48, 06.00 to 12.00; the dated row below refers to it by id 1.
    run(QStringLiteral(
        "INSERT INTO defined_shift (defined_shift_id, defined_shift_name, abbreviation, start_period, "
        "start_time24hr, end_period, end_time24hr) VALUES (1, 'Early', 'E', 25, '06.00', 48, '12.00')"));
    // A dated 2026-12-09 row that uses defined shift 1, and a second weekly Wednesday range of
    // 17.00-20.00, so the weekly day holds 33-64 and 69-80.
    run(QStringLiteral(
        "INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, "
        "start_time24hr, end_time24hr, use_date, \"date\", use_defined_shift, defined_shift_id) "
        "VALUES (2, 3, 25, 48, '06.00', '12.00', 1, '2026-12-09 00:00:00', 1, 1), "
        "(2, 3, 69, 80, '17.00', '20.00', 0, '2005-01-01 00:00:00', 0, 0)"));
    // Department 2 uses reference slots 1 and 3, both required; slot 3 takes five characters.
    run(QStringLiteral(
        "INSERT INTO reference_field (reference_table_id, reference_field_Id, reference_field_Label, "
        "reference_data_type_Id, Cardinality, Required) VALUES (0, 11, 'Phone', 1, 0, 1), "
        "(0, 12, 'Badge', 1, 5, 1)"));
    // Columns 1 and 3 of Front's type row name reference fields 11 and 12.
    run(QStringLiteral("INSERT INTO Department_Type (Department_Id, reference_data_type_id_1, "
                       "reference_data_type_id_3) VALUES (2, 11, 12)"));
    // Front (2) admits both classes; Kitchen admits only class 1.
    run(QStringLiteral(
        "INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1), (2, 1), (2, 2)"));
    // Cy works in Front, so these fill its required slots 1 and 3; 'B7' is within the
    // five-character limit of slot 3.
    run(QStringLiteral("UPDATE Employee SET General_1 = '555 1234', General_3 = 'B7' WHERE Employee_Id = 3"));
    // Every second Wednesday from 2026-12-02; two weeks on gives 2026-12-16, the stored next_date.
    run(QStringLiteral(
        "INSERT INTO alternate_day_off (employee_id, day_nr, every_nth_week, start_date, next_date) "
        "VALUES (2, 3, 2, '2026-12-02 00:00:00', '2026-12-16 00:00:00')"));
}

} // namespace corvane::test
