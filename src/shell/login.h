#pragma once
#include <QString>

namespace corvane {

// The id of the first operator (by id) with that name whose password matches, 0 when none does.
// Name and password count without surrounding blanks; letter case counts for neither.
int find_login_operator_id(const QString& operator_name, const QString& password);

// The login's OK: when an operator matches, makes that operator the session's operator (the name
// as typed, trimmed), fills g_operator with its row, lifts the session lock and answers true.
// Otherwise changes nothing and answers false.
bool log_in_operator(const QString& operator_name, const QString& password);

} // namespace corvane
