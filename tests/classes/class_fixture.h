/*
 * Seeds the test database with three classes and the rows that hang off them, so that class tests
 * can check rate counts, overtime band numbering and shift templates against known data. Tests
 * call it right after creating a test_environment, and all of its statements go through run.
 */
#pragma once
#include "support/sql_helpers.h"

namespace corvane::test {

// Three classes: 1 "Cook" pays job descriptions 1 and 2 at 1000 cents and two employees hold
// that rate; 2 "Kitchen Hand" has overtime bands 1 to 3; 3 "Waiter" has the shift templates
// 30-40 and 34-40. Class 2 also pays job description 1, at 900.
inline void add_class_fixture() {
    // Cook's limits of 38/20 hours a week and 10/4 a day match the good boxes used by the field
    // rule tests.
    run(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Week, Min_Hrs_Week,"
                       " Max_Hrs_Day, Min_Hrs_Day) VALUES (1, 'Cook', 'CK', 38, 20, 10, 4),"
                       " (2, 'Kitchen Hand', 'KH', 38, 0, 8, 3), (3, 'Waiter', 'WT', 30, 0, 8, 3)"));
    // With no WHERE clause, every class gets the same penalties and the same preferred hours of 4
    // to 8 around 6.
    run(QStringLiteral(
        "UPDATE Class SET Saturday_Penalty = 150, Sunday_Penalty = 200, Public_Holiday_Penalty = 200,"
        " optimal_minimum_hours = 4, optimal_maximum_hours = 8, optimal_mean_hours = 6,"
        " standard_deviation = 1"));
    run(QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES"
                       " (1, 'Chef'), (2, 'Grill'), (3, 'Cleaner')"));
    // Class 2 also pays description 1, so rates for class 1 number two rows, not three.
    run(QStringLiteral(
        "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate) VALUES"
        " (1, 1, 1000), (1, 2, 1000), (2, 1, 900)"));
    run(QStringLiteral(
        "INSERT INTO Employee (Employee_Id, Employee_Name, Class_Id, Description_Id, Pay_Rate) VALUES"
        " (1, 'Ann', 1, 1, 1000), (2, 'Bob', 1, 2, 1000), (3, 'Cy', 2, 1, 900)"));
    run(QStringLiteral(
        "INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Job_Description)"
        " VALUES (1, 1, 'Chef'), (2, 2, 'Grill'), (2, 1, 'Chef')"));
    // Class 2's bands run 1 to 3 with codes built from its abbreviation, so a new band for it gets
    // number 4.
    run(QStringLiteral(
        "INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code) VALUES"
        " (2, 1, 2, 150, 'KH-OT1'), (2, 2, 2, 175, 'KH-OT2'), (2, 3, 4, 200, 'KH-OT3')"));
    // Both templates end at period 40 and differ only in their start.
    run(QStringLiteral(
        "INSERT INTO class_shift (class_id, start_period, start_time24hr, end_period, end_time24hr)"
        " VALUES (3, 30, '07.30', 40, '10.00'), (3, 34, '08.30', 40, '10.00')"));
}

} // namespace corvane::test
