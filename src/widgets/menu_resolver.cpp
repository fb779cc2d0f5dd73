/*
 * Builds and changes menu-bar entries addressed by objectName. add_menu_entry finds a parent
 * through find_menu_action, so a parent must be added before its items. The two hiding helpers
 * differ in whether the action stays enabled and stays attached to its widgets.
 */
#include "widgets/menu_resolver.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace corvane {

QAction* find_menu_action(const QObject* root, const QString& name) {
    if (!root || name.isEmpty())
        return nullptr;
    // findChild searches recursively, so an item at any depth below root is found.
    return root->findChild<QAction*>(name);
}

QAction* add_menu_entry(QMenuBar* bar, const QString& name, const QString& caption, const QString& parent,
                        bool submenu) {
    QMenu* parent_menu = nullptr;
    if (!parent.isEmpty()) {
        QAction* parent_action = find_menu_action(bar, parent);
        // Only a parent that was added as a submenu has a menu(), so a plain item named as parent
        // fails.
        parent_menu = parent_action ? parent_action->menu() : nullptr;
        Q_ASSERT_X(parent_menu, "add_menu_entry", "a parent menu comes before its items");
        // Without assertions, a missing parent adds nothing and returns nullptr.
        if (!parent_menu)
            return nullptr;
    }
    if (caption == QStringLiteral("-"))
        return parent_menu ? parent_menu->addSeparator() : bar->addSeparator();
    QAction* action = nullptr;
    if (submenu) {
        QMenu* menu = parent_menu ? parent_menu->addMenu(caption) : bar->addMenu(caption);
        // Both the menu and its action carry the name, so the entry can be found as either object.
        menu->setObjectName(name);
        action = menu->menuAction();
    } else {
        action = parent_menu ? parent_menu->addAction(caption) : bar->addAction(caption);
    }
    action->setObjectName(name);
    return action;
}

void disable_and_hide(QAction* action) {
    if (!action)
        return;
    action->setEnabled(false);
    action->setVisible(false);
}

void take_out_of_sight(QAction* action) {
    if (!action)
        return;
    // Removing the action from every widget that shows it takes it out of its menus, while it
    // stays a child of the menu.
    for (QObject* holder : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(holder))
            widget->removeAction(action);
}

} // namespace corvane
