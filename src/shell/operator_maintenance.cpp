/*
 * Checks and stores the operator records edited in the add, edit and delete operator windows. Each
 * check shows its own message and keeps going, so one press of OK can report several problems; the
 * callers clear the password boxes when clear_passwords comes back set. Role 1 is treated as the
 * administrator role: the last operator holding it cannot lose it or be deleted, and operator 1 is
 * never offered for deletion. The edit check and the edit save both work out the session
 * operator's rights from the stored record, so they agree on what may change.
 */
#include "shell/operator_maintenance.h"

#include "app/name_characters.h"
#include "app/password_hash.h"
#include "app/session_operator.h"
#include "data/ztable_access_operator.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

namespace {

const QString operator_name_field = QStringLiteral("Operator Name");
const QString name_missing = QStringLiteral("You must enter an 'Operator Name' before saving.");
const QString confirmation_differs =
    QStringLiteral("The 'Confirmation Password' does not match the 'Password'. Please reenter the "
                   "'Password' and 'Confirm Password' field values.");
const QString role_missing = QStringLiteral("You must select a 'Role' before saving.");
const QString employee_missing = QStringLiteral("You must select an 'Employee' before saving.");
const QString last_administrator =
    QStringLiteral("The 'Administrator' role must keep at least one Operator.");

// Column 0 gives the shown text and column 1 gives the id, in the order the query returns the
// rows.
QList<pick_item> read_items(const QString& sql, const QString& source) {
    QList<pick_item> items;
    db::query q(sql, source);
    q.exec();
    while (q.next())
        items << pick_item{q.text(0), q.integer(1)};
    return items;
}

// Whether another operator than this one has the administrator role.
bool other_administrator_exists(int operator_id) {
    // The count leaves out the operator itself. With operators 1 and 4 in role 1, the count for id
    // 4 is 1, so another administrator exists; for a lone administrator the count is 0.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM access_operator"
                                     " WHERE role_id = 1 AND operator_id <> :id"),
                      {{QStringLiteral(":id"), operator_id}}, QStringLiteral("other_administrator_exists"))
               .toInt() > 0;
}

// Both checks run, so a missing role and a missing employee give two messages. The employee is
// required only when the entry is marked as an employee.
bool check_selections(const operator_entry& entry) {
    bool ok = true;
    if (entry.role_id < 0) {
        message_box(role_missing);
        ok = false;
    }
    if (entry.is_employee && entry.employee_id < 0) {
        message_box(employee_missing);
        ok = false;
    }
    return ok;
}

// Boxes that hold only blanks count as empty.
bool passwords_left_empty(const operator_entry& entry) {
    return entry.password.trimmed().isEmpty() && entry.confirmation.trimmed().isEmpty();
}

} // namespace

// When no role exists, the message is shown and the empty list is still returned.
QList<pick_item> load_role_items() {
    QList<pick_item> items =
        read_items(QStringLiteral("SELECT role_name, role_id FROM access_role ORDER BY role_name, role_id"),
                   QStringLiteral("load_roles"));
    if (items.isEmpty())
        message_box(QStringLiteral("ERROR: No Roles exists."));
    return items;
}

QList<pick_item> load_employee_items() {
    return read_items(QStringLiteral("SELECT Employee_Name, Employee_Id FROM Employee"
                                     " ORDER BY Employee_Name, Employee_Id"),
                      QStringLiteral("load_employees"));
}

// Returns the first match; a list holding the same id twice gives the lower position.
int find_pick_item(const QList<pick_item>& items, int id) {
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).id == id)
            return i;
    return -1;
}

// Take a non-administrator viewing their own record while update_password is -1: show_update_flag
// comes out false, because they are being made to change it, and password_editable comes out true.
// Viewing anyone else, both come out false.
edit_operator_access edit_operator_access_for(const operator_record& shown) {
    edit_operator_access access;
    access.administrator = is_session_operator_administrator();
    const bool own = shown.operator_id == g_operator_id;
    access.show_update_flag = access.administrator || shown.update_password == 0;
    access.password_editable = access.administrator || own;
    return access;
}

bool check_add_operator_fields(const operator_entry& entry, bool& clear_passwords) {
    bool ok = true;
    clear_passwords = false;
    if (entry.name.trimmed().isEmpty()) {
        message_box(name_missing);
        ok = false;
    }
    if (!check_name_characters(operator_name_field, entry.name))
        ok = false;
    // Here the two passwords are compared as typed, including any blanks.
    if (entry.confirmation != entry.password) {
        message_box(confirmation_differs);
        clear_passwords = true;
        ok = false;
    }
    // check_selections is called first in this expression, so its messages appear even when
    // earlier checks failed.
    return check_selections(entry) && ok;
}

bool check_edit_operator_fields(const operator_entry& entry, const operator_record& stored,
                                bool& clear_passwords) {
    clear_passwords = false;
    const edit_operator_access access = edit_operator_access_for(stored);
    // Without edit rights the check fails without showing a message.
    if (!access.password_editable)
        return false;
    bool ok = true;
    if (entry.name.trimmed().isEmpty()) {
        message_box(name_missing);
        ok = false;
    }
    if (!check_name_characters(operator_name_field, entry.name, stored.operator_name))
        ok = false;
    bool passwords_cleared = false;
    // Here both passwords are trimmed before they are compared, so " abc" matches "abc".
    if (entry.confirmation.trimmed() != entry.password.trimmed()) {
        message_box(confirmation_differs);
        clear_passwords = passwords_cleared = true;
        ok = false;
    }
    // Emptied boxes mean "unchanged", which an operator who must choose a new password may not keep.
    const bool unchanged =
        passwords_cleared || passwords_left_empty(entry) || password_matches(entry.password, stored.password);
    if (stored.update_password != 0 && unchanged) {
        message_box(QStringLiteral("You must change your password to something new."));
        ok = false;
    }
    // Non-administrators skip the role and employee checks, since save_edited_operator does not
    // write those fields for them.
    if (access.administrator) {
        if (!check_selections(entry))
            ok = false;
        else if (stored.role_id == 1 && entry.role_id != 1 &&
                 !other_administrator_exists(stored.operator_id)) {
            message_box(last_administrator);
            ok = false;
        }
    }
    return ok;
}

operator_record add_operator(const operator_entry& entry) {
    operator_record added;
    added.operator_name = entry.name.trimmed();
    added.role_id = entry.role_id;
    added.password = entry.password;
    // The stored flag is -1 for an employee and 0 otherwise; a non-employee gets employee 0,
    // whatever was picked.
    added.is_employee = entry.is_employee ? -1 : 0;
    added.employee_id = entry.is_employee ? entry.employee_id : 0;
    added.update_password = 0;
    insert_operator(added);
    // The typed password is not kept in memory once it is stored.
    added.password = stored_password_form(added.password);
    return added;
}

void save_edited_operator(const operator_entry& entry, operator_record& stored) {
    const edit_operator_access access = edit_operator_access_for(stored);
    if (access.administrator) {
        stored.operator_name = entry.name.trimmed();
        stored.role_id = entry.role_id;
        stored.is_employee = entry.is_employee ? -1 : 0;
        stored.employee_id = entry.is_employee ? entry.employee_id : 0;
    }
    // When the box is hidden, the flag is written as 0. A non-administrator who had to change the
    // password (update_password -1) therefore saves 0, which lifts the requirement.
    stored.update_password = access.show_update_flag && entry.update_password ? -1 : 0;
    // The password is hashed only when something other than blanks was typed; otherwise the stored
    // hash is kept.
    if (!passwords_left_empty(entry))
        stored.password = hash_password(entry.password);
    update_operator(stored);
}

QList<pick_item> load_deletable_operators() {
    return read_items(QStringLiteral("SELECT operator_name, operator_id FROM access_operator"
                                     " WHERE operator_id <> 1 ORDER BY operator_id"),
                      QStringLiteral("delete_operator_frm"));
}

bool check_operator_deletable(int operator_id) {
    // The session's own operator is refused before any query is run.
    if (operator_id == g_operator_id) {
        message_box(QStringLiteral("You cannot delete the Operator that you are logged on as."));
        return false;
    }
    const int role_id =
        db::scalar(QStringLiteral("SELECT role_id FROM access_operator WHERE operator_id = :id"),
                   {{QStringLiteral(":id"), operator_id}}, QStringLiteral("delete_operator"))
            .toInt();
    // Deleting an operator with role 1 is refused unless another operator also has role 1.
    if (role_id == 1 && !other_administrator_exists(operator_id)) {
        message_box(last_administrator);
        return false;
    }
    return true;
}

} // namespace corvane
