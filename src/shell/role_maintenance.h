#pragma once
#include "shell/operator_maintenance.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace corvane {

struct role_facility_record;

// The add role window's checks with their messages: a name (blanks only count as none) that no
// role has yet, whatever its capitals.
bool check_add_role_fields(const QString& typed_name);
// Adds the role with access to every facility, all in one transaction; returns its id.
int add_role(const QString& typed_name);
// Renames the role; false after the message when the name is empty.
bool rename_role(int role_id, const QString& typed_name);

// The roles the delete window offers: every role but the administrator role, in stored order.
QList<pick_item> load_deletable_roles();
// The delete question for the role name as shown.
QString delete_role_question(const QString& role_name);
// Whether the role may be deleted; refuses, with a message, the session operator's own role.
bool check_role_deletable(int role_id);
// Deletes the role, its operators and its access levels in one transaction.
void delete_role_with_operators(int role_id);

// The text an access level shows: "Read/Write", "No Access" (also for null), "Not Set".
QString access_level_text(const QVariant& level);
// The level a double-click turns a level into.
int toggled_access_level(int level);

// One row of the permissions grid.
struct role_facility_row {
    int facility_id = 0;
    QString facility_name;
    int access_level = 0; // null read as 0
};
// The role's access levels by facility name.
QList<role_facility_row> load_role_facilities(int role_id);

} // namespace corvane
