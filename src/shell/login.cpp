#include "shell/login.h"

#include "app/password_hash.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "platform/db/database.h"

namespace corvane {

int find_login_operator_id(const QString& operator_name, const QString& password) {
    db::query q(QStringLiteral("SELECT operator_id, password FROM access_operator"
                               " WHERE operator_name = :name ORDER BY operator_id"),
                QStringLiteral("find_login_operator_id"));
    q.bind(QStringLiteral(":name"), operator_name.trimmed()).exec();
    while (q.next())
        if (password_matches(password.trimmed(), q.text(1)))
            return q.integer(0);
    return 0;
}

bool log_in_operator(const QString& operator_name, const QString& password) {
    const int operator_id = find_login_operator_id(operator_name, password);
    if (operator_id == 0)
        return false;
    set_session_operator(operator_id, operator_name.trimmed());
    get_operator_details_by_id(operator_id, g_operator);
    unlock_session();
    return true;
}

} // namespace corvane
