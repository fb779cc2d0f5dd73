/*
 * Reads the id-and-text lists that fill the employee windows: classes, a class's job descriptions,
 * the job descriptions still open to an employee's skills, and the employees by name. Each query
 * selects the id first and the text second. read_pairs turns the rows into id_text items in the
 * order the query returns them.
 */
#include "maintenance/employee_lists.h"

#include "platform/db/database.h"

#include <algorithm>

namespace corvane {

namespace {

// Executes the prepared query. Column 0 must be an integer id and column 1 the text.
QList<id_text> read_pairs(db::query& q) {
    QList<id_text> items;
    q.exec();
    while (q.next())
        items.append({q.integer(0), q.text(1)});
    return items;
}

} // namespace

QList<id_text> read_class_names() {
    db::query q(QStringLiteral("SELECT Class_Id, Class_Name FROM Class ORDER BY rowid"),
                QStringLiteral("load_class_names"));
    return read_pairs(q);
}

QList<id_text> read_job_descriptions_of_class(int class_id) {
    db::query q(QStringLiteral("SELECT Job_Description_Id, Description FROM Job_Description "
                               "WHERE Job_Description_Id IN (SELECT job_description_id "
                               "FROM class_job_description_pay_rate WHERE class_id = :class_id) "
                               "ORDER BY rowid"),
                QStringLiteral("load_job_descriptions"));
    q.bind(QStringLiteral(":class_id"), class_id);
    return read_pairs(q);
}

// The IS NOT NULL matters: under NOT IN, a single null in the employee's list would make the test
// fail for every description, leaving the list empty.
QList<id_text> read_job_descriptions_for_skills(int class_id, int employee_id) {
    db::query q(QStringLiteral("SELECT Job_Description_Id, Description FROM Job_Description "
                               "WHERE Job_Description_Id IN (SELECT job_description_id "
                               "FROM class_job_description_pay_rate WHERE class_id = :class_id) "
                               "AND Job_Description_Id NOT IN (SELECT Job_Description_Id "
                               "FROM Employee_Job_Description WHERE Employee_Id = :employee_id "
                               "AND Job_Description_Id IS NOT NULL) ORDER BY rowid"),
                QStringLiteral("load_job_descriptions_for_skills"));
    q.bind(QStringLiteral(":class_id"), class_id);
    q.bind(QStringLiteral(":employee_id"), employee_id);
    return read_pairs(q);
}

QList<id_text> read_employee_names() {
    db::query q(QStringLiteral("SELECT Employee_Id, Employee_Name FROM Employee ORDER BY rowid"),
                QStringLiteral("delete_employee_frm"));
    QList<id_text> items = read_pairs(q);
    // Rows arrive in rowid order, and the stable sort keeps that order among names that are equal
    // ignoring case. So "Lee" and "lee" stay in the order they are stored.
    std::stable_sort(items.begin(), items.end(), [](const id_text& a, const id_text& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return items;
}

} // namespace corvane
