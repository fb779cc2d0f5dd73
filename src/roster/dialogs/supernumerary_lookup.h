#pragma once
// The employees of a department with no saved booking of any kind, at any location, on the seven
// dates of the week starting on a date.
#include <QDate>
#include <QList>
#include <QString>

namespace corvane {

struct unbooked_employee {
    int employee_id = 0;
    QString employee_name;
};

QList<unbooked_employee> find_unbooked_employees(int department_id, const QDate& week_start);

// "Employees without hours by Department for period dd MMM yyyy to dd MMM yyyy".
QString supernumerary_heading(const QString& caption, const QDate& week_start);

} // namespace corvane
