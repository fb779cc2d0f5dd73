#pragma once
// The week editor's rights: which of its menus an operator may use and the ten rights of the
// roster week that its commands consult, from the role-based access tables when security is on.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace corvane {

inline const QString roster_frm_form_name = QStringLiteral("roster_frm");

// One menu key of the access tables and the menu items it takes away.
struct roster_menu_key {
    QString key;
    QStringList items;
};
const std::vector<roster_menu_key>& roster_menu_keys();

// Called for each menu item that the operator may not use: disable it, then hide it.
using deny_menu_item = std::function<void(const QString& item_name)>;

// With use_security_permissions -1, the session operator's rights; otherwise all ten rights are
// granted and no menu is touched.
void setup_security_permissions(const deny_menu_item& deny);
// Takes away every menu item whose key the session's operator (named user_name) is denied; nothing
// is given back. Then sets the ten rights: granted unless the function key is denied.
void setup_user_permissions(const QString& user_name, const deny_menu_item& deny);

} // namespace corvane
