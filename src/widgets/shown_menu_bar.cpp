#include "widgets/shown_menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcutEvent>

namespace corvane {

bool shown_menu_bar::event(QEvent* event) {
    // The bar registers an accelerator for every entry, shown or not; two entries with one letter
    // make it ambiguous, and the hidden one may be the one that answers. Choose among the shown.
    if (event->type() != QEvent::Shortcut)
        return QMenuBar::event(event);
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    QList<QAction*> shown;
    for (QAction* entry : actions())
        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator() &&
            QKeySequence::mnemonic(entry->text()) == key)
            shown << entry;
    if (shown.isEmpty())
        return true;
    QAction* next = shown[(shown.indexOf(activeAction()) + 1) % shown.size()];
    if (next->menu())
        setActiveAction(next);
    else
        next->activate(QAction::Trigger);
    return true;
}

} // namespace corvane
