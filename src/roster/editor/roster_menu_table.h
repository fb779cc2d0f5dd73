#pragma once
// The week editor's menus as data: every entry in menu order with its parent, caption, shortcut
// and design state. The window builds its menu bar from this table; the pop-up menus are hidden
// entries of the bar that handlers show at the mouse.
#include <QString>
#include <vector>

namespace corvane {

enum roster_menu_flag : int {
    menu_submenu = 1,
    menu_hidden = 2,
    menu_disabled = 4,
    menu_checked = 8,
};

struct roster_menu_entry {
    QString name;    // empty for a separator
    QString caption; // "-" for a separator
    QString parent;  // empty: an entry of the menu bar itself
    QString shortcut;
    int flags = 0;
};

const std::vector<roster_menu_entry>& roster_menu_table();

} // namespace corvane
