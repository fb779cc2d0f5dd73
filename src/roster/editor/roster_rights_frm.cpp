/*
 * Lets the shared permission set-up take away this editor's denied menu items by disabling and
 * then hiding them.
 */
#include "roster/editor/roster_frm.h"
#include "roster/editor/roster_rights.h"

#include "widgets/menu_resolver.h"

namespace corvane {

void roster_frm::setup_security_permissions() {
    corvane::setup_security_permissions(
        [this](const QString& item_name) { disable_and_hide(menu_item(item_name)); });
}

} // namespace corvane
