#pragma once
#include <QString>

class QAction;
class QMenuBar;
class QObject;

namespace corvane {

// Menus are addressed by name: an item is a QAction with that objectName, a submenu the
// menuAction() of a QMenu of that name (the action carries the name too).

// The action of that name below root (a window or a menu bar); nullptr when there is none.
QAction* find_menu_action(const QObject* root, const QString& name);

// Adds one entry to a menu bar: a command, a submenu (submenu true) or, for a caption of "-", a
// separator. An empty parent puts it on the bar itself. Returns the entry's action.
QAction* add_menu_entry(QMenuBar* bar, const QString& name, const QString& caption, const QString& parent,
                        bool submenu);

// What every permission pass does to an item it takes away: disable, then hide. Nothing here
// ever shows or enables an item again.
void disable_and_hide(QAction* action);

// Hides an item but keeps it enabled with its command, for a hidden item whose command still runs. An
// action that is not visible counts as disabled, so the item leaves its menus instead (it stays
// a child of the menu, where find_menu_action finds it).
void take_out_of_sight(QAction* action);

} // namespace corvane
