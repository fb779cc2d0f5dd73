#pragma once
#include "roster/model/roster_list.h"
#include "roster/model/workforce_requirement_record.h"

#include <QDate>

namespace corvane {

// The Parameter (workforce requirement) writes that work on requirement lists of the roster
// week. A row is stored from elements [0] location, [1] class, [2] job description and [4..99]
// periods 1 to 96; element [3] is never stored. Lists start at element 1. See also
// data/ztable_parameter.h.

// One row per element 1 to the last, dated `date`. One transaction.
void insert_parameters(const QDate& date, const roster_list<workforce_requirement_record>& requirements);

// One row per element of the day's workforce_requirements, dated with the day's date. One transaction.
void insert_parameters_for_day(int day);

// For each element of the day's workforce_requirements, the row of the day's date with the
// element's class, job description and location; rows of other pairs on the date stay.
void delete_parameters_for_day(int day);

} // namespace corvane
