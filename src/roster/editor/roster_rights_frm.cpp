#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_rights.h"

#include <QAction>

namespace corvane {

void roster_frm::setup_security_permissions() {
    corvane::setup_security_permissions([this](const QString& item_name) {
        if (QAction* item = menu_item(item_name)) {
            item->setEnabled(false);
            item->setVisible(false);
        }
    });
}

} // namespace corvane
