/*
 * Checks an operator's name and password; an id of 0 means no match. On a match it records the
 * operator for the session, loads the operator's row and unlocks the session.
 */
#include "shell/login.h"

#include "app/session_gate.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"

namespace corvane {

std::optional<operator_record> log_in_operator(const QString& operator_name, const QString& password) {
    const int operator_id = find_operator_login(operator_name, password);
    if (operator_id == 0)
        return std::nullopt;
    set_session_operator(operator_id, operator_name.trimmed());
    operator_record logged_in;
    get_operator_details_by_id(operator_id, logged_in);
    unlock_session();
    return logged_in;
}

} // namespace corvane
