/*
 * Holds the session operator's id and name in two globals; setting trims the name, and clearing
 * returns to id 0 and an empty name.
 */
#include "app/session_operator.h"

namespace corvane {

QString g_operator_name;
int g_operator_id = 0;

void set_session_operator(int operator_id, const QString& operator_name) {
    g_operator_id = operator_id;
    g_operator_name = operator_name.trimmed();
}

void clear_session_operator() {
    g_operator_id = 0;
    g_operator_name.clear();
}

} // namespace corvane
