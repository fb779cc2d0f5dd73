#pragma once
// The small organisation the report tests print: two locations, two departments, six employees
// (one of them O'Neil, and a location and a job description with an apostrophe), a split shift,
// a day at two locations, a booking past midnight, one attendance row, control values and
// requirements, in the week of Monday 7 December 2026. The roster day starts at 06:00.
#include "platform/clock.h"
#include "platform/db/database.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_fixture.h"
#include "roster/model/roster_week.h"
#include "support/fake_roster_view.h"
#include "support/week_selection.h"
#include "support/sql_helpers.h"

#include <QDate>
#include <QTime>

namespace corvane::test::reports {

inline const QDate week_start(2026, 12, 7);
constexpr int harbour = 1; // "Harbour Street"
constexpr int market = 2;  // "O'Brien's Market"
constexpr int bakery = 1;
constexpr int front = 2;
constexpr int baker = 1;
constexpr int barista = 2;
constexpr int counter = 3; // "O'Hara's Counter"
constexpr int ann = 1;     // bakery: split shift on day 1
constexpr int ben = 2;     // bakery: 20:00 to 02:00 on day 3
constexpr int oneil = 3;   // front: two locations on day 1, harbour on day 2
constexpr int dana = 4;    // front: 08:00-12:00 planned on day 2, attended 08:00-11:00
constexpr int eve = 5;     // front: the market only, on day 5
constexpr int finn = 6;    // bakery: no booking in the week

inline void add_booking(int employee, int day, const QTime& start, int minutes, int location, int job,
                        int actual = 0) {
    const QDate date = week_start.addDays(day - 1);
    const QDateTime from = make_datetime(date, start);
    const QDateTime to = from.addSecs(60 * minutes);
    db::execute(
        QStringLiteral(
            "INSERT INTO Roster_Booking (Employee_Id, \"Date\", Location_Id, Job_Description_Id, Actual,"
            " break_period_count, start_time, finish_time, start_datetime, finish_datetime)"
            " VALUES (:e, :d, :l, :j, :a, 0, :st, :ft, :sdt, :fdt)"),
        {{QStringLiteral(":e"), employee},
         {QStringLiteral(":d"), date},
         {QStringLiteral(":l"), location},
         {QStringLiteral(":j"), job},
         {QStringLiteral(":a"), actual},
         {QStringLiteral(":st"), from.toString(QStringLiteral("HH:mm"))},
         {QStringLiteral(":ft"), to.toString(QStringLiteral("HH:mm"))},
         {QStringLiteral(":sdt"), from},
         {QStringLiteral(":fdt"), to}});
}

// Requirement of periods first..last (roster periods) of a day at the harbour for a job.
inline void add_requirement(int day, int job, const QList<QPair<int, int>>& period_values) {
    QStringList columns{QStringLiteral("\"Date\""), QStringLiteral("Class_Id"),
                        QStringLiteral("Job_Description_Id"), QStringLiteral("Location_Id")};
    QStringList values{QStringLiteral(":d"), QStringLiteral("0"), QStringLiteral(":j"), QStringLiteral(":l")};
    for (const auto& pv : period_values) {
        columns << QStringLiteral("Period_%1").arg(pv.first);
        values << QString::number(pv.second);
    }
    db::execute(
        QStringLiteral("INSERT INTO Parameter (%1) VALUES (%2)").arg(columns.join(u','), values.join(u',')),
        {{QStringLiteral(":d"), week_start.addDays(day - 1)},
         {QStringLiteral(":j"), job},
         {QStringLiteral(":l"), harbour}});
}

inline void add_control_values(int day, int first, int last, double value) {
    QStringList columns{QStringLiteral("\"Date\""), QStringLiteral("Location_Id")};
    QStringList values{QStringLiteral(":d"), QStringLiteral(":l")};
    for (int p = first; p <= last; ++p) {
        columns << QStringLiteral("Period_%1").arg(p);
        values << QString::number(value);
    }
    db::execute(
        QStringLiteral("INSERT INTO Control (%1) VALUES (%2)").arg(columns.join(u','), values.join(u',')),
        {{QStringLiteral(":d"), week_start.addDays(day - 1)}, {QStringLiteral(":l"), harbour}});
}

inline void add_organisation() {
    run(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name) VALUES (1, 'Harbour Street'), (2, "
                       "'O''Brien''s Market')"));
    run(QStringLiteral(
        "INSERT INTO Department (Department_Id, Department_Name) VALUES (1, 'Bakery'), (2, 'Front')"));
    run(QStringLiteral(
        "INSERT INTO Department_Location (Department_Id, Location_Id) VALUES (1, 1), (2, 1), (2, 2)"));
    run(QStringLiteral("INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (1, 1), (2, 1)"));
    run(QStringLiteral("INSERT INTO class_job_description_pay_rate (class_id, job_description_id, pay_rate)"
                       " VALUES (1, 1, 2000), (1, 2, 2500), (1, 3, 2500)"));
    run(QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES"
                       " (1, 'Baker'), (2, 'Barista'), (3, 'O''Hara''s Counter')"));
    run(QStringLiteral(
        "INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Week, Min_Hrs_Week, Max_Hrs_Day,"
        " Min_Hrs_Day, Saturday_Penalty, Sunday_Penalty, Public_Holiday_Penalty, Penalty_Override)"
        " VALUES (1, 'Full Time', 'FT', 40, 30, 10, 0, 150, 200, 250, 0)"));
    run(QStringLiteral(
        "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Class_Id, Description_Id, Pay_Rate)"
        " VALUES (1, 1, 'Ann Baker', 1, 1, 2000), (2, 1, 'Ben Night', 1, 1, 2000),"
        " (3, 2, 'Sean O''Neil', 1, 2, 2500), (4, 2, 'Dana Early', 1, 2, 2500),"
        " (5, 2, 'Eve Market', 1, 3, 2500), (6, 1, 'Finn Idle', 1, 1, 2000)"));
    add_booking(ann, 1, QTime(6, 0), 240, harbour, baker);
    add_booking(ann, 1, QTime(16, 0), 240, harbour, baker);
    add_booking(ben, 3, QTime(20, 0), 360, harbour, baker);
    add_booking(oneil, 1, QTime(8, 0), 240, harbour, barista);
    add_booking(oneil, 1, QTime(13, 0), 240, market, counter);
    add_booking(oneil, 2, QTime(9, 0), 480, harbour, barista);
    add_booking(dana, 2, QTime(8, 0), 240, harbour, barista);
    add_booking(dana, 2, QTime(8, 0), 180, harbour, barista, 1);
    add_booking(eve, 5, QTime(10, 0), 240, market, counter);
    // Roster periods 9 and 10 of day 1 (08:00 to 08:30): 1 and 2 baristas.
    add_requirement(1, barista, {{9, 1}, {10, 2}});
    // 16 control values of 2.5 on day 1: 40 summed, 20 halved.
    add_control_values(1, 1, 16, 2.5);
}

// The editor as the report commands find it: the harbour, the barista job description, class 0,
// day 1 shown and loaded, scheduled bookings on view.
struct editor_state {
    fake_roster_view view;
    scoped_roster_view installed{&view};

    editor_state() {
        current_week().set_location_id(harbour);
        test::set_job_description_list({0, barista}, 1);
        test::set_requirement_row(0, 0, barista);
    }
};

inline void set_up_week(int periods_per_day = 96, int start_hour = 6) {
    reset_roster_model(week_start);
    use_roster_day_scale(periods_per_day, start_hour * periods_per_day / 24 + 1);
    current_week().data.booking_view_mode = 100;
    current_week().set_current_day(1);
}

} // namespace corvane::test::reports
