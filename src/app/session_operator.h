#pragma once
#include <QString>

namespace corvane {

// The session's operator. The name is what the login window or the security set-up leaves
// ("Administrator" when logon security is off); the id is the operator row that logged in, 0
// while nobody has. Rights are looked up by the id: operator names need not be unique.
extern QString g_operator_name;
extern int g_operator_id;

// The id the session's operator has while logon security is off (the main window then sets
// set_session_operator(security_off_operator_id, "Administrator")): it names no operator row, and
// with it every right is allowed and the administrator test is true.
inline constexpr int security_off_operator_id = -1;

void set_session_operator(int operator_id, const QString& operator_name);
void clear_session_operator();

} // namespace corvane
