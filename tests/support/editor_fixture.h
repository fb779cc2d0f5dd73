#pragma once
// A small organisation for the week editor's tests: three locations (the third without any
// department), one department working at the first two, one class with two job descriptions, four
// employees with bookings on Monday 7 December 2026 at the first location, and one requirement row;
// and Ava's Monday booking, taken off the day in memory and counted in the file. For the automatic
// week: Eli Fox, a fifth employee, Waiters free all Monday, the class's hours and the Waiters'
// requirement.
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "support/sql_helpers.h"

#include <initializer_list>

namespace corvane::test {

inline void add_editor_organisation() {
    run(QStringLiteral(
        "INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre) VALUES "
        "(1, 'Quay Kitchen', 'QK', '1'), (2, 'Arcade Cafe', 'AC', '2'), (30, 'Zeta Depot', 'ZD', '3')"));
    run(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code) VALUES (1, "
                       "'Floor', 'FL')"));
    run(QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 1), (1, 2)"));
    run(QStringLiteral(
        "INSERT INTO Class (Class_Id, Class_Name, Abbreviation) VALUES (1, 'Full Time', 'FT')"));
    run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1)"));
    run(QStringLiteral(
        "INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Waiter'), (2, 'Cook')"));
    run(QStringLiteral(
        "INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate) VALUES "
        "(1, 1, 2500), (1, 2, 2800)"));
    run(QStringLiteral(
        "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number, Class_Id, "
        "Description_Id, Pay_Rate) VALUES (1, 1, 'Ava Brook', '0001', 1, 1, 2500), "
        "(2, 1, 'Ben Cole', '0002', 1, 2, 2800), (3, 1, 'Cara Dunn', '0003', 1, 1, 2500), "
        "(4, 1, 'Dev Ellis', '0004', 1, 2, 2800)"));
    run(QStringLiteral(
        "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual, "
        "break_period_count, start_time, finish_time, start_datetime, finish_datetime) VALUES "
        "(1, '2026-12-07 00:00:00', 1, 1, 0, 0, '09:00', '13:00', '2026-12-07 09:00:00', '2026-12-07 "
        "13:00:00'), "
        "(2, '2026-12-07 00:00:00', 1, 2, 0, 0, '10:00', '15:00', '2026-12-07 10:00:00', '2026-12-07 "
        "15:00:00'), "
        "(3, '2026-12-07 00:00:00', 1, 1, 0, 0, '12:00', '16:00', '2026-12-07 12:00:00', '2026-12-07 "
        "16:00:00'), "
        "(4, '2026-12-07 00:00:00', 1, 2, 0, 0, '17:00', '21:00', '2026-12-07 17:00:00', '2026-12-07 "
        "21:00:00')"));
    run(QStringLiteral(
        "INSERT INTO Parameter (\"Date\", Class_Id, Job_Description_Id, Location_Id, Period_40, "
        "Period_41) VALUES ('2026-12-07 00:00:00', 0, 1, 1, 2, 2)"));
}

// Ava's Monday booking taken off the day in memory, as the mouse would.
inline void unbook_ava_on_monday() {
    roster_day_record& d = current_week().data.days[1];
    for (int e = 1; e <= d.employee_count; ++e)
        if (d.employees[e].employee_Id == 1)
            for (int p = 1; p <= current_week().periods.per_day; ++p)
                d.cells(p, e) = roster_cell{};
    mark_day_changed(1);
}

// The class's limits of hours that let a Waiter work a four-hour shift on any day of the week.
inline void limit_the_class_hours() {
    run(QStringLiteral("UPDATE Class SET Min_Hrs_Day = 2, Max_Hrs_Day = 8, Min_Hrs_Week = 0,"
                       " Max_Hrs_Week = 40 WHERE Class_Id = 1"));
}

// Eli Fox, a fifth employee of the organisation's class.
inline void add_eli() {
    run(QStringLiteral("INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number,"
                       " Class_Id, Description_Id, Pay_Rate) VALUES (5, 1, 'Eli Fox', '0005', 1, 1, 2500)"));
}

// The employees as Waiters free all Monday, and the class's limits of hours.
inline void free_waiters_on_monday(std::initializer_list<int> employee_ids) {
    for (int id : employee_ids) {
        db::execute(QStringLiteral("INSERT INTO Employee_Job_Description (Employee_Id, Job_Description_Id,"
                                   " Skill_Level) VALUES (:id, 1, 1)"),
                    {{QStringLiteral(":id"), id}});
        db::execute(
            QStringLiteral("INSERT INTO preference_times (employee_id, day_nr, start_period, end_period,"
                           " use_date, \"date\") VALUES (:id, 1, 1, 96, 0, '2005-01-01 00:00:00')"),
            {{QStringLiteral(":id"), id}});
    }
    limit_the_class_hours();
}

// The class's optimal hours, from which the automatic week draws its shift lengths.
inline void give_the_class_optimal_hours() {
    run(QStringLiteral("UPDATE Class SET optimal_minimum_hours = 2, optimal_maximum_hours = 5,"
                       " optimal_mean_hours = 4, standard_deviation = 30 WHERE Class_Id = 1"));
}

// The Waiters' requirement on Monday at the first location asks for at least `staff` in periods
// first..last (the organisation's row asks for two at 09:45-10:15).
inline void require_waiters(int first, int last, int staff) {
    for (int period = first; period <= last; ++period)
        run(QStringLiteral("UPDATE Parameter SET Period_%1 = MAX(Period_%1, %2) WHERE Job_Description_Id = 1")
                .arg(period)
                .arg(staff));
}

// Ava's Monday bookings in the file.
inline int avas_monday_bookings() {
    return count(QStringLiteral("SELECT COUNT(*) FROM Roster_Booking WHERE Employee_Id = 1"
                                " AND \"Date\" = '2026-12-07 00:00:00'"));
}

} // namespace corvane::test
