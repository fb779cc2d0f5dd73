#pragma once
// A window's menu bar as data: the window builds its bar from a table of entries in menu order (a
// parent before its items), and the permission pass, the window registry and the tests find the
// items by these names.

namespace corvane {

enum menu_flag : int {
    menu_plain = 0,
    menu_submenu = 1,   // holds the entries that name it as parent
    menu_hidden = 2,    // out of sight when the window is created
    menu_disabled = 4,  // disabled when the window is created
    menu_checkable = 8, // can carry a check mark
    menu_checked = 16,  // checkable, and checked when the window is created
};

struct menu_entry {
    const char* name;    // objectName; empty for a separator
    const char* caption; // "-" for a separator
    const char* parent;  // empty: an entry of the menu bar itself
    int flags = menu_plain;
    const char* shortcut = ""; // a key sequence as text ("Ctrl+V"); empty for none
};

} // namespace corvane
