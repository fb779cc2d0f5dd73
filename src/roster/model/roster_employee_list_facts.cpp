/*
 * Builds the employee column's facts for one roster day. It collects the day's employee ids from
 * the loaded week and reads them with one SELECT per slice of at most 500 ids, each joining
 * Employee to Class. read_chunk inserts one entry per returned row into the shared hash, so an id
 * without an Employee row gets no entry.
 */
#include "roster/model/roster_employee_list_facts.h"

#include "platform/db/database.h"
#include "platform/numbers.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

#include <QStringList>
#include <algorithm>

namespace corvane {

namespace {

// Employees per statement: their ids are bound one value each.
constexpr int ids_per_statement = 500;

void read_chunk(const QList<int>& ids, QHash<int, employee_list_facts>& facts) {
    QStringList marks;
    for (qsizetype i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    db::query q(QStringLiteral("SELECT emp.Employee_Id, emp.Employee_Name, cl.Min_Hrs_Day, cl.Max_Hrs_Day,"
                               " cl.has_compulsory_break = 1, cl.Hrs_Before_Break, cl.Abbreviation"
                               " FROM Employee emp LEFT JOIN Class cl ON cl.Class_Id = emp.Class_Id"
                               " WHERE emp.Employee_Id IN (") +
                    marks.join(QStringLiteral(", ")) + u')',
                QStringLiteral("read_employee_list_facts"));
    for (qsizetype i = 0; i < ids.size(); ++i)
        q.raw().bindValue(int(i), ids[i]);
    q.exec();
    while (q.next()) {
        employee_list_facts f;
        f.name = q.text(1);
        f.limits.min_day = q.value(2).toDouble();
        // Max_Hrs_Day goes through round_half_even, so it is kept in whole hours, as
        // hours_status_limits records it.
        f.limits.max_day = round_half_even(q.value(3).toDouble());
        f.limits.compulsory_break = q.integer(4) != 0;
        f.limits.before_break = q.value(5).toDouble();
        f.class_abbreviation = q.text(6);
        facts.insert(q.integer(0), f);
    }
}

} // namespace

QHash<int, employee_list_facts> read_employee_list_facts(int day) {
    const roster_day_record& d = current_week().data.days[day];
    QList<int> ids;
    for (int e = 1; e <= d.employee_count; ++e)
        ids << d.employees[e].employee_Id;
    QHash<int, employee_list_facts> facts;
    // With 1200 ids, slices start at 0, 500 and 1000, and the last one takes min(500, 200) = 200
    // ids.
    for (qsizetype first = 0; first < ids.size(); first += ids_per_statement)
        read_chunk(ids.mid(first, std::min<qsizetype>(ids_per_statement, ids.size() - first)), facts);
    return facts;
}

} // namespace corvane
