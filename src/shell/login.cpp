#include "shell/login.h"

#include "app/session_gate.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"

namespace corvane {

bool log_in_operator(const QString& operator_name, const QString& password) {
    const int operator_id = find_operator_login(operator_name, password);
    if (operator_id == 0)
        return false;
    set_session_operator(operator_id, operator_name.trimmed());
    get_operator_details_by_id(operator_id, g_operator);
    unlock_session();
    return true;
}

} // namespace corvane
