#pragma once
#include <QString>

namespace corvane {

// What get_access_level asks about.
inline constexpr int access_kind_menu = 1;
inline constexpr int access_kind_function = 2;

// The operator's access to a menu item (kind 1) or function (kind 2) of a window: 0 denied,
// -1 allowed. -1 also when nothing matches (an item nobody entered as a facility, an operator
// name without a row), so such items stay usable. Names match whatever their letter case and
// surrounding blanks. With any other kind, the first facility of the window decides.
int get_access_level(const QString& operator_name, int kind, const QString& form_name,
                     const QString& menu_name, const QString& function_name);

// The same question for one operator row. Names need not be unique, so a right must be looked up
// by the operator who logged in, never by a name another operator may share. The id
// security_off_operator_id (logon security off) is allowed everything; an id without a row
// answers -1 as an unknown name does.
int get_access_level_by_operator_id(int operator_id, int kind, const QString& form_name,
                                    const QString& menu_name, const QString& function_name);

// The same question for the session's operator (app/session_operator.h), by its id.
int get_session_access_level(int kind, const QString& form_name, const QString& menu_name,
                             const QString& function_name);

} // namespace corvane
