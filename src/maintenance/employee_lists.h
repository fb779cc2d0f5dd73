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
// The class's job descriptions (those it pays a rate for) that the employee does not hold as a
// skill: the skills tab's "Available Job Descriptions".
QList<id_text> read_job_descriptions_for_skills(int class_id, int employee_id);

} // namespace corvane
