#pragma once
#include <QList>
#include <QString>

namespace corvane {

// One item of the employee windows' lists: the text shown and the id it carries.
struct id_text {
    int id = 0;
    QString text;
};

// Every class, in the order the table returns them.
QList<id_text> read_class_names();
// The job descriptions that have a pay rate in the class.
QList<id_text> read_job_descriptions_of_class(int class_id);
// Every employee by name (the delete window's list).
QList<id_text> read_employee_names();

} // namespace corvane
