#pragma once
#include "shell/operator_maintenance.h"

class QComboBox;

namespace corvane {

// Fills a drop-down list with pick items (item data: the id) and selects the item at `selected`
// (-1: none).
void fill_pick_combo(QComboBox* combo, const QList<pick_item>& items, int selected);
// The id of the selected item; -1 when nothing is selected.
int selected_pick_id(const QComboBox* combo);

} // namespace corvane
