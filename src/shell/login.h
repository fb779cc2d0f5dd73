#pragma once
#include <QString>

namespace corvane {

// The login's OK: when an operator matches, makes that operator the session's operator (the name
// as typed, trimmed), fills g_operator with its row, lifts the session lock and answers true.
// Otherwise changes nothing and answers false.
bool log_in_operator(const QString& operator_name, const QString& password);

} // namespace corvane
