#pragma once
// What the week editor's employee column shows of each employee of a day, read for all of them in
// one statement rather than a few per row: the name, the class's abbreviation and the class
// figures of the hours status. The values are those of the single look-ups.
#include "roster/model/roster_hours_status.h"

#include <QHash>
#include <QString>

namespace corvane {

struct employee_list_facts {
    QString name;               // trimmed
    QString class_abbreviation; // trimmed; empty without a class row
    hours_status_limits limits; // all 0 without a class row
};

// The employees of roster day `day` that have an Employee row, by id.
QHash<int, employee_list_facts> read_employee_list_facts(int day);

} // namespace corvane
