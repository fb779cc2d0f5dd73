/*
 * Adds, renames and deletes roles, and reads and toggles each role's access level per facility.
 * Writes that touch several tables run inside one db::transaction that is committed at the end.
 * The administrator role, role 1, is never offered for deletion, and check_role_deletable also
 * refuses it. Access levels that are null are read as 0 both in the grid rows and in the text
 * shown for a level.
 */
#include "shell/role_maintenance.h"

#include "app/name_characters.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "data/ztable_access_role.h"
#include "data/ztable_access_role_facility.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

namespace {

const QString role_name_field = QStringLiteral("Role Name");

} // namespace

// All three checks run, so a name that is blank and also a duplicate can show two messages. The
// duplicate check is given the typed name, before trimming.
bool check_add_role_fields(const QString& typed_name) {
    bool ok = true;
    // A name of blanks would be stored as an empty name: it counts as none.
    if (typed_name.trimmed().isEmpty()) {
        message_box(QStringLiteral("You must enter a new 'Role Name'"));
        ok = false;
    }
    if (!check_name_characters(role_name_field, typed_name))
        ok = false;
    if (exists_role_name(typed_name)) {
        message_box(QStringLiteral("The 'Role Name' that you entered already exists. Please create a new "
                                   "'Role Name' before proceediing."));
        ok = false;
    }
    return ok;
}

// The id from insert_role is stored in the record before the grants, because
// grant_all_facilities_to_role is given that record.
int add_role(const QString& typed_name) {
    db::transaction guard;
    role_record role;
    role.role_name = typed_name.trimmed();
    role.role_id = insert_role(role);
    grant_all_facilities_to_role(role);
    guard.commit();
    return role.role_id;
}

// Unlike adding, an empty name stops at the first message, and the name is not checked against
// other roles.
bool rename_role(int role_id, const QString& typed_name) {
    const QString name = typed_name.trimmed();
    if (name.isEmpty()) {
        message_box(QStringLiteral("Please enter a 'Role Name' before saving."));
        return false;
    }
    if (!check_name_characters(role_name_field, typed_name,
                               [role_id] { return get_role_name_by_id(role_id); }))
        return false;
    // The trimmed name is what is stored.
    update_role_name(role_id, name);
    return true;
}

QList<pick_item> load_deletable_roles() {
    QList<pick_item> items;
    db::query q(
        QStringLiteral("SELECT role_name, role_id FROM access_role WHERE role_id <> 1 ORDER BY role_id"),
        QStringLiteral("delete_role_frm"));
    q.exec();
    while (q.next())
        items << pick_item{q.value(0).toString(), q.integer(1)};
    return items;
}

QString delete_role_question(const QString& role_name) {
    const QString name = role_name.trimmed();
    return QStringLiteral(
               "Are you sure that you want to delete the Role, '%1'\r\n\r\n"
               "Warning: If you delete the Role you will permanently remove all of the 'Operators' "
               "assigned to that role.\r\n"
               "This means that existing Operators of the Role,'%1', will not be able to access "
               "Corvane.")
        .arg(name);
}

// If the session operator has no row, own_role is invalid and only role 1 is refused. If the
// session operator has role 3, deleting role 3 is refused.
bool check_role_deletable(int role_id) {
    const QVariant own_role =
        db::scalar(QStringLiteral("SELECT role_id FROM access_operator WHERE operator_id = :id"),
                   {{QStringLiteral(":id"), g_operator_id}}, QStringLiteral("check_role_deletable"));
    if (role_id == 1 || (own_role.isValid() && own_role.toInt() == role_id)) {
        message_box(QStringLiteral("You cannot delete the Role of the Operator that you are logged on as."));
        return false;
    }
    return true;
}

void delete_role_with_operators(int role_id) {
    // Operators go first: a role's operators must never outlive its denials.
    db::transaction guard;
    delete_operators_by_role(role_id);
    delete_role_facilities(role_id);
    delete_role(role_id);
    guard.commit();
}

QString access_level_text(const QVariant& level) {
    // Null and invalid levels become 0 and then go through the same comparisons as any stored
    // level.
    const int value = level.isNull() || !level.isValid() ? 0 : level.toInt();
    if (value == access_level_allowed)
        return QStringLiteral("Read/Write");
    if (value == access_level_denied)
        return QStringLiteral("No Access");
    return QStringLiteral("Not Set");
}

int toggled_access_level(int level) {
    // Allowed becomes denied; every other level, "Not Set" included, becomes allowed.
    return level == access_level_allowed ? access_level_denied : access_level_allowed;
}

QList<role_facility_row> load_role_facilities(int role_id) {
    QList<role_facility_row> rows;
    // Facility rows with no matching access_facility entry are left out by the join. Rows that
    // share a facility name are kept in facility_id order.
    db::query q(QStringLiteral("SELECT arf.facility_id, af.facility_name, arf.access_level"
                               "  FROM access_role_facility arf"
                               "  JOIN access_facility af ON af.facility_id = arf.facility_id"
                               " WHERE arf.role_id = :role_id"
                               " ORDER BY af.facility_name, arf.facility_id"),
                QStringLiteral("edit_permissions_frm.set_fields"));
    q.bind(QStringLiteral(":role_id"), role_id).exec();
    while (q.next()) {
        role_facility_row row;
        row.facility_id = q.integer(0);
        row.facility_name = q.text(1);
        // A null level is read as 0, the same value access_level_text uses for null.
        row.access_level = q.value(2).isNull() ? 0 : q.integer(2);
        rows << row;
    }
    return rows;
}

} // namespace corvane
