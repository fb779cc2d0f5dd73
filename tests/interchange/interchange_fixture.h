#pragma once
// A small organisation for the interchange tests: one department and two locations, a class of
// 8 hours a day with its penalties, employees with numbers and pay rates, and the roster week of
// Monday 7 December 2026 in memory.
#include "platform/db/database.h"
#include "roster/model/roster_day_fixture.h"
#include "roster/model/roster_week.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

namespace corvane::test {

const QDate week_monday(2026, 12, 7); // roster days 1 (Mon 7 Dec) to 7 (Sun 13 Dec)
constexpr int kitchen = 1;            // department "KIT"
constexpr int front = 1;              // location, cost centre "FRT"
constexpr int cellar = 2;             // location, cost centre "CEL"
constexpr int cook = 1;               // job description
constexpr int award = 1;              // class: 8 h a day, Saturday 150 %, Sunday 200 %, holiday 250 %

inline void add_class(int class_id, double max_hrs_day, int penalty_override = 0,
                      int overtime_penalty = 150) {
    db::execute(
        QStringLiteral("INSERT INTO Class (Class_Id, Class_Name, Abbreviation, Max_Hrs_Day, Min_Hrs_Day,"
                       " Saturday_Penalty, Sunday_Penalty, Public_Holiday_Penalty, Overtime_Penalty,"
                       " Penalty_Override) VALUES (:id, :name, 'AW', :max, 0, 150, 200, 250, :ot, :po)"),
        {{QStringLiteral(":id"), class_id},
         {QStringLiteral(":name"), QStringLiteral("Award %1").arg(class_id)},
         {QStringLiteral(":max"), max_hrs_day},
         {QStringLiteral(":ot"), overtime_penalty},
         {QStringLiteral(":po"), penalty_override}});
}

inline void add_band(int class_id, int sequence_nr, double duration, int penalty, const QString& code) {
    db::execute(
        QStringLiteral("INSERT INTO Overtime_Type (Class_Id, Sequence_Nr, Duration, Penalty, Overtime_Code)"
                       " VALUES (:c, :s, :d, :p, :code)"),
        {{QStringLiteral(":c"), class_id},
         {QStringLiteral(":s"), sequence_nr},
         {QStringLiteral(":d"), duration},
         {QStringLiteral(":p"), penalty},
         {QStringLiteral(":code"), code}});
}

inline void add_employee(int id, const QString& name, const QString& number, int pay_rate,
                         int class_id = award, int department_id = kitchen) {
    db::execute(QStringLiteral(
                    "INSERT INTO Employee (Employee_Id, Department_Id, Employee_Name, Employee_Number,"
                    " Class_Id, Description_Id, Pay_Rate) VALUES (:id, :dep, :name, :nr, :class, 1, :rate)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":dep"), department_id},
                 {QStringLiteral(":name"), name},
                 {QStringLiteral(":nr"), number},
                 {QStringLiteral(":class"), class_id},
                 {QStringLiteral(":rate"), pay_rate}});
}

inline void add_public_holiday(const QDate& date) {
    db::execute(QStringLiteral("INSERT INTO Public_Holiday (Holiday_Name, \"Date\") VALUES ('Holiday', :d)"),
                {{QStringLiteral(":d"), date}});
}

// The department, the two locations, the cook's job description and the 8-hour class with one
// 2-hour overtime band "OT15" at 150 %.
inline void add_organisation() {
    db::execute(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                               " VALUES (1, 'Kitchen', 'KITCHEN')"));
    db::execute(QStringLiteral("INSERT INTO Location (Location_Id, Location_Name, Location_Code, Cost_Centre)"
                               " VALUES (1, 'Front', 'F', 'FRT100'), (2, 'Cellar', 'C', 'CEL200')"));
    db::execute(
        QStringLiteral("INSERT INTO Job_Description (Job_Description_Id, Description) VALUES (1, 'Cook')"));
    add_class(award, 8);
    add_band(award, 1, 2, 150, QStringLiteral("OT15"));
}

// The week of Monday 7 December 2026 in memory, with each day's date set as a load sets it.
inline void start_week() {
    reset_roster_model(week_monday);
    for (int d = roster_first_day; d <= roster_last_day; ++d)
        current_week().data.days[d].date = week_monday.addDays(d - 1);
}

// Quarter-hour roster periods of a clock time when the roster day starts at midnight.
constexpr int period_at(int hour, int minute = 0) {
    return hour * 4 + minute / 15 + 1;
}

inline QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A file of tests/data/files (golden files and sample inputs).
inline QString test_file(const QString& name) {
    return QFINDTESTDATA("../data/files") + u'/' + name;
}

} // namespace corvane::test
