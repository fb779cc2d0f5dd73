/*
 * Fills drop-down lists with pick items, keeping each id as the item's data so it can be read
 * back.
 */
#include "shell/pick_combo_frm.h"

#include <QComboBox>

namespace corvane {

void fill_pick_combo(QComboBox* combo, const QList<pick_item>& items, int selected) {
    combo->clear();
    for (const pick_item& item : items)
        combo->addItem(item.text, item.id);
    combo->setCurrentIndex(selected);
}

int selected_pick_id(const QComboBox* combo) {
    // With no selection the answer is -1, not the 0 that invalid item data would convert to.
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

} // namespace corvane
