#pragma once
#include <QStringList>

namespace corvane {

// The main window's name in the permission tables.
inline const QString main_window_permission_name = QStringLiteral("main_corvane_frm");

// The menu items the session's operator may not use, in the order the keys are checked: each
// key whose access level is exactly 0 gives its item. One query per key; a failing query raises
// run_time_error to the caller.
QStringList denied_main_menu_items();

// What the menu bar loses when there is no database: everything but Session > End Session.
QStringList no_database_hidden_menu_items();

// Whether logon security is on: the user preference use_security_permissions is -1.
bool security_permissions_on();

} // namespace corvane
