#pragma once
// The week editor's menus as data: every entry in menu order with its parent, caption, shortcut
// and design state. The window builds its menu bar from this table; the pop-up menus are hidden
// entries of the bar that handlers show at the mouse.
#include "app/menu_table.h"

#include <span>

namespace corvane {

std::span<const menu_entry> roster_menu_table();

} // namespace corvane
