#pragma once
// A small organisation for the organisation windows' tests:
// - departments 1 Kitchen (K1, two employees) and 2 Front (F1, none), each with its type row;
//   Kitchen's slot 1 holds reference field 2;
// - locations 1 Harbour, 2 Mall and 3 Airport; Airport (the highest id) has bookings (planned and
//   actual), a requirement, a control and a required-shift row, links to both departments and
//   weightings; Harbour is linked to Kitchen;
// - classes 1 Casual (Kitchen) and 2 Full Time (Front); job descriptions 1 Cook and 3 Cleaner paid
//   in Casual, 2 Waiter in Full Time;
// - reference fields 2 Shirt Size (in Kitchen's type) and 3 Licence, both of table 1.
#include "support/sql_helpers.h"

namespace corvane::test {

inline void load_organisation_fixture() {
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                       " VALUES (1, 'Kitchen', 'K1'), (2, 'Front', 'F1')"));
    run(QStringLiteral(
        "INSERT INTO Department_Type (Department_Id, reference_data_type_id_1) VALUES (1, 2), (2, 0)"));
    run(QStringLiteral(
        "INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre)"
        " VALUES (1, 'Harbour', 'H1', 'C1'), (2, 'Mall', 'M1', 'C2'), (3, 'Airport', 'A1', 'C3')"));
    run(QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation) VALUES (1, 'Casual', 'CAS'),"
                       " (2, 'Full Time', 'FT')"));
    run(QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description)"
                       " VALUES (1, 'Cook'), (2, 'Waiter'), (3, 'Cleaner')"));
    run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                       " VALUES (1, 1, 2000), (1, 3, 1800), (2, 2, 2500)"));
    run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1), (2, 2)"));
    run(QStringLiteral(
        "INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 3), (2, 3), (1, 1)"));
    run(QStringLiteral(
        "INSERT INTO Weighting (location_id, class_id, job_description_id, control_value, weighting,"
        " minimum) VALUES (3, 1, 1, 5, 2.5, 2), (3, 0, 1, 1, 1, 1), (3, 2, 2, 4, 1.5, 1),"
        " (1, 0, 1, 1, 1, 1)"));
    run(QStringLiteral(
        "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, Class_Id,"
        " Description_Id, Pay_Rate, General_1, General_2, General_3, General_4)"
        " VALUES (1, 1, 'Ann', '1', 1, 1, 2000, 'S', 'a2', 'a3', 'a4'),"
        " (2, 1, 'Bob', '2', 1, 3, 1800, 'M', 'b2', 'b3', 'b4')"));
    run(QStringLiteral(
        "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual,"
        " start_time, finish_time, start_datetime, finish_datetime)"
        " VALUES (1, '2026-12-07 00:00:00', 3, 1, 0, '09:00', '12:00', '2026-12-07 09:00:00',"
        " '2026-12-07 12:00:00'),"
        " (1, '2026-12-07 00:00:00', 3, 1, 1, '09:00', '12:00', '2026-12-07 09:00:00',"
        " '2026-12-07 12:00:00'),"
        " (2, '2026-12-07 00:00:00', 1, 3, 0, '09:00', '12:00', '2026-12-07 09:00:00',"
        " '2026-12-07 12:00:00')"));
    run(QStringLiteral("INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, Period_1)"
                       " VALUES ('2026-12-07 00:00:00', 1, 1, 3, 2)"));
    run(QStringLiteral(
        "INSERT INTO Control (\"Date\", Location_Id, Period_1) VALUES ('2026-12-07 00:00:00', 3, 10)"));
    run(QStringLiteral(
        "INSERT INTO required_shift (\"date\", location_id, class_id, job_description_id,"
        " schedule_sequence_nr, required_staff_count, start_period, start_time24hr, end_period,"
        " end_time24hr) VALUES ('2026-12-07 00:00:00', 3, 1, 1, 1, 1, 37, '09.00', 48, '12.00')"));
    run(QStringLiteral(
        "INSERT INTO reference_field (reference_table_id, reference_field_Id, reference_field_Label,"
        " reference_data_type_Id, Cardinality, Required, system)"
        " VALUES (1, 2, 'Shirt Size', 1, 3, 0, 0), (1, 3, 'Licence', 1, 20, 1, 0)"));
}

} // namespace corvane::test
