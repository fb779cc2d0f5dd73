#pragma once
#include "app/menu_table.h"

#include <QString>

#include <span>

namespace corvane {

// The main window's menu bar as data.
std::span<const menu_entry> main_menu_items();

// How a menu item's command is carried out once its window exists.
enum class command_kind {
    open_window, // opens the window modally, nothing more
    own_handler, // the main window runs its own steps around the window
    main_window, // a command of the main window itself (help pane, selector, reports)
};

struct menu_command_entry {
    const char* menu_item;
    // The window the command needs (empty: one that every build has); its item stays disabled
    // until the window is registered.
    const char* window;
    bool framed; // hides the workflow panel while the window is open
    command_kind kind;
    const char* also_needs = ""; // a second window the command needs, if any
};

// Every menu item whose command opens a window, with that window.
std::span<const menu_command_entry> main_menu_commands();
const menu_command_entry* find_main_menu_command(const QString& menu_item);

} // namespace corvane
