#pragma once
// Where an employee is booked: the lines of the where-is window, one per saved booking (planned
// and actual alike, never those of the all-locations id), from the database, not the editor.
#include <QDate>
#include <QList>
#include <QString>

namespace corvane {

struct named_entry {
    int id = 0;
    QString name;
};

QList<named_entry> where_is_departments();
QList<named_entry> where_is_employees(int department_id);

// "<start date-time>, <location name>" per booking of the employee, on the date when it is valid,
// else on every date; in the database's order.
QStringList where_is_booking_lines(int employee_id, const QDate& date);

// The message for a department without employees.
QString where_is_empty_department_message(const QString& department_name);

} // namespace corvane
