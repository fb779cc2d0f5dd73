#pragma once
// A small organisation for the employee picker and the employee list commands: two locations
// (each with a department of its own), two classes, two job descriptions and five employees, two
// of them named alike, one name with an apostrophe, one with Monday as a definite day off and one
// working only at the second location. The roster week starts on Monday 7 December 2026.
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"

#include <QDate>

namespace corvane::test {

inline const QDate picker_week_start(2026, 12, 7);

inline void add_picker_organisation() {
    run(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre) VALUES "
                       "(1, 'Quay Kitchen', 'QK', '1'), (2, 'Arcade Cafe', 'AC', '2')"));
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code) VALUES "
                       "(1, 'Floor', 'FL'), (2, 'Bar', 'BA')"));
    run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 1), (2, 2)"));
    run(QStringLiteral(
        "INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Week, Min_Hrs_Week) VALUES "
        "(1, 'Full Time', 'FT', 38, 20), (2, 'Casual', 'CA', 20, 0)"));
    run(QStringLiteral(
        "INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1), (1, 2), (2, 2)"));
    run(QStringLiteral(
        "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Waiter'), (2, 'Cook')"));
    run(QStringLiteral(
        "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate) VALUES "
        "(1, 1, 2500), (1, 2, 2800), (2, 1, 2400), (2, 2, 2600)"));
    run(QStringLiteral(
        "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, Class_Id, "
        "Description_Id, Pay_Rate, Definite_Day_Off_1) VALUES "
        "(1, 1, 'Sam O''Neil', '0001', 1, 1, 2500, 0), (2, 1, 'Alex Reed', '0002', 2, 1, 2400, 0), "
        "(3, 1, 'Alex Reed', '0003', 1, 2, 2800, 0), (4, 1, 'Blair Hunt', '0004', 2, 2, 2600, 1), "
        "(5, 2, 'Zoe Far', '0005', 2, 1, 2400, 0)"));
    // The cook Alex Reed (3) can also wait.
    run(QStringLiteral(
        "INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id, Job_Description) "
        "VALUES (3, 1, 'Waiter')"));
}

// A booking row: date 'yyyy-MM-dd', times 'HH:mm'.
inline void add_picker_booking(int employee_id, const QString& date, int location_id, int job_description_id,
                               bool actual, const QString& start, const QString& finish, int breaks = 0) {
    run(QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
            "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
            "(%1, '%2 00:00:00', %3, %4, %5, %6, '%7', '%8', '%2 %7:00', '%2 %8:00')")
            .arg(employee_id)
            .arg(date)
            .arg(location_id)
            .arg(job_description_id)
            .arg(actual ? 1 : 0)
            .arg(breaks)
            .arg(start, finish));
}

// A weekly availability range of the employee on the weekday (1 Monday .. 7 Sunday).
inline void add_picker_availability(int employee_id, int weekday, const QString& start, const QString& end) {
    run(QStringLiteral(
            "INSERT INTO preference_times (employee_id, day_nr, start_period, end_period, "
            "start_time24hr, end_time24hr, use_date, \"date\") VALUES (%1, %2, 0, 0, '%3', '%4', 0, "
            "'2005-01-01 00:00:00')")
            .arg(employee_id)
            .arg(weekday)
            .arg(start, end));
}

// The editor at location 1 with job description `job_description_id` chosen, on day `day` of the
// picker week (which starts on a Monday unless start_day says otherwise).
inline void open_picker_week(int job_description_id, int day = 1) {
    current_week().set_location_id(1);
    test::set_job_description_list({0, 1, 2}, job_description_id);
    current_week().data = roster_data_struct{};
    current_week().data.booking_view_mode = booking_view_scheduled;
    current_week().periods.per_hour = 4;
    current_week().periods.per_day = 96;
    set_roster_week_containing_date(picker_week_start);
    initialise_roster_week();
    current_week().set_current_day(day);
}

} // namespace corvane::test
