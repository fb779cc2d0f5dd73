#pragma once
#include "data/ztable_access_operator.h"

#include <QString>

#include <optional>

namespace corvane {

// The login's OK: when an operator matches, makes that operator the session's operator (the name
// as typed, trimmed), lifts the session lock and answers the operator's row. Otherwise changes
// nothing and answers none.
std::optional<operator_record> log_in_operator(const QString& operator_name, const QString& password);

} // namespace corvane
