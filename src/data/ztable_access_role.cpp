/*
 * Reads and writes access_role rows: a name lookup, a check that a name exists, an insert under a
 * fresh id, a rename and a delete. Names are trimmed before they are written or compared. A name
 * lookup that finds no role shows a message and returns an empty text.
 */
#include "data/ztable_access_role.h"

#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

QString get_role_name_by_id(int role_id) {
    db::query q(QStringLiteral("SELECT role_name FROM access_role WHERE role_id = :id"),
                QStringLiteral("get_role_name_by_id"));
    q.bind(QStringLiteral(":id"), role_id).exec();
    // After the message the caller gets an empty text, which is the only sign that the role is
    // missing.
    if (!q.next()) {
        message_box(QStringLiteral("ERROR: No Role exists for the Role_Id :  %1. Error in function call "
                                   "'get_role_name_by_id'")
                        .arg(role_id));
        return QString();
    }
    return q.text(0);
}

bool exists_role_name(const QString& role_name) {
    // The count is taken over the trimmed name, and any count above zero answers true, duplicates
    // included.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM access_role WHERE role_name = :name"),
                      {{QStringLiteral(":name"), role_name.trimmed()}}, QStringLiteral("exists_role_name"))
               .toInt() > 0;
}

int insert_role(const role_record& role) {
    // The id is taken inside the writing transaction: two users adding roles at once get two ids.
    db::transaction guard;
    // role.role_id is ignored. The id written is the one returned, so callers must take the new
    // role's id from the return value.
    const int id = get_next_role_id();
    db::execute(QStringLiteral("INSERT INTO access_role (role_id, role_name) VALUES (:id, :name)"),
                {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), role.role_name.trimmed()}},
                QStringLiteral("insert_role"));
    guard.commit();
    return id;
}

void update_role_name(int role_id, const QString& role_name) {
    db::execute(QStringLiteral("UPDATE access_role SET role_name = :name WHERE role_id = :id"),
                {{QStringLiteral(":name"), role_name.trimmed()}, {QStringLiteral(":id"), role_id}},
                QStringLiteral("update_role_name"));
}

void delete_role(int role_id) {
    // Only the role row goes; its operators and facility rows are removed by
    // delete_operators_by_role and delete_role_facilities, which this does not call.
    db::execute(QStringLiteral("DELETE FROM access_role WHERE role_id = :id"),
                {{QStringLiteral(":id"), role_id}}, QStringLiteral("delete_role"));
}

// insert_role calls this inside its transaction so that the id stays unused until the row is
// written.
int get_next_role_id() {
    return db::next_id(QStringLiteral("access_role"), QStringLiteral("role_id"));
}

} // namespace corvane
