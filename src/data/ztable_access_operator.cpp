/*
 * Reads and writes access_operator rows and answers the login and administrator questions. Reads
 * share one column list and one row-to-record copy. Writes pass the name through stored_name and
 * the password through stored_password_form before binding. Lookups by name take rows in
 * operator_id order, so the lowest id wins among operators that share a name. A lookup that finds
 * nothing shows a message_box and then leaves its output record unchanged or returns false.
 */
#include "data/ztable_access_operator.h"

#include "app/password_hash.h"
#include "app/session_operator.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {


namespace {

// Both the SELECTs and insert_operator's column list use this text, and the order here must match
// that INSERT's VALUES placeholders (id, update_password, name, password, role, is_employee,
// employee_id).
const QString operator_columns = QStringLiteral(
    "operator_id, update_password, operator_name, password, role_id, is_employee, employee_id");

// For example, "  ann " is stored as "ann", and a 90-character name keeps only its first 80
// characters.
QString stored_name(const QString& name) {
    return name.trimmed().left(operator_name_width);
}

// Columns are read by name, so the column order of the SELECT does not matter here; the two flag
// columns go through flag16.
void read_operator(const db::query& q, operator_record& op) {
    op.operator_id = q.integer(QStringLiteral("operator_id"));
    op.operator_name = q.text(QStringLiteral("operator_name"));
    op.role_id = q.integer(QStringLiteral("role_id"));
    op.password = q.text(QStringLiteral("password"));
    op.update_password = q.flag16(QStringLiteral("update_password"));
    op.is_employee = q.flag16(QStringLiteral("is_employee"));
    op.employee_id = q.integer(QStringLiteral("employee_id"));
}

} // namespace

bool check_operator_login(const QString& operator_name, const QString& password) {
    // find_operator_login answers 0 when nothing matches, so any other id means the name and
    // password matched.
    return find_operator_login(operator_name, password) != 0;
}

int find_operator_login(const QString& operator_name, const QString& password) {
    // Operator names need not be unique: the first operator of that name whose password matches.
    db::query q(QStringLiteral("SELECT operator_id, password FROM access_operator WHERE operator_name = :name"
                               " ORDER BY operator_id"),
                QStringLiteral("find_operator_login"));
    // Only the trimmed name goes into SQL. The typed password is compared row by row through
    // password_matches against the stored form.
    q.bind(QStringLiteral(":name"), operator_name.trimmed()).exec();
    // Every row with the name is tried in id order until a password matches, so two operators that
    // share a name and password both log in as the lower id.
    while (q.next()) {
        if (password_matches(password, q.text(1)))
            return q.integer(0);
    }
    return 0;
}

void get_operator_details_by_id(int operator_id, operator_record& op) {
    db::query q(
        QStringLiteral("SELECT %1 FROM access_operator WHERE operator_id = :id").arg(operator_columns),
        QStringLiteral("get_operator_details_by_id"));
    q.bind(QStringLiteral(":id"), operator_id).exec();
    // After the message the record keeps whatever it held before, so callers cannot tell a miss
    // from the record's contents alone.
    if (!q.next()) {
        message_box(
            QStringLiteral("Error: get_operator_details_by_id: No matching Operator for operator_id: %1")
                .arg(operator_id));
        return;
    }
    read_operator(q, op);
}

void get_operator_details_by_name(const QString& operator_name, operator_record& op) {
    db::query q(
        QStringLiteral("SELECT %1 FROM access_operator WHERE operator_name = :name ORDER BY operator_id")
            .arg(operator_columns),
        QStringLiteral("get_operator_details_by_name"));
    // Of several operators with the same name, only the first by operator_id is read.
    q.bind(QStringLiteral(":name"), operator_name.trimmed()).exec();
    if (!q.next()) {
        message_box(
            QStringLiteral("Error: get_operator_details_by_name: No matching Operator for operator_name: %1")
                .arg(operator_name));
        return;
    }
    read_operator(q, op);
}

void insert_operator(const operator_record& op) {
    // Hashing is slow on purpose: done before the table is locked for the new id.
    const QString password = stored_password_form(op.password);
    // The transaction spans both taking the next id and inserting it, so no other writer can take
    // the same id between the two steps.
    db::transaction guard;
    // The id comes from the table, and op.operator_id is ignored.
    const int id = get_next_operator_id();
    db::execute(QStringLiteral(
                    "INSERT INTO access_operator (%1)"
                    " VALUES (:id, :update_password, :name, :password, :role_id, :is_employee, :employee_id)")
                    .arg(operator_columns),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":update_password"), db::flag_to_db(op.update_password)},
                 {QStringLiteral(":name"), stored_name(op.operator_name)},
                 {QStringLiteral(":password"), password},
                 {QStringLiteral(":role_id"), op.role_id},
                 {QStringLiteral(":is_employee"), db::flag_to_db(op.is_employee)},
                 {QStringLiteral(":employee_id"), op.employee_id}},
                QStringLiteral("insert_operator"));
    guard.commit();
}

void update_operator(const operator_record& op) {
    // All six columns are rewritten from the record, the password again through
    // stored_password_form. Fields the caller did not fill are written with the record's defaults,
    // and an id with no row changes nothing.
    db::execute(
        QStringLiteral("UPDATE access_operator SET operator_name = :name, role_id = :role_id,"
                       " password = :password, is_employee = :is_employee, employee_id = :employee_id,"
                       " update_password = :update_password"
                       " WHERE operator_id = :id"),
        {{QStringLiteral(":name"), stored_name(op.operator_name)},
         {QStringLiteral(":role_id"), op.role_id},
         {QStringLiteral(":password"), stored_password_form(op.password)},
         {QStringLiteral(":is_employee"), db::flag_to_db(op.is_employee)},
         {QStringLiteral(":employee_id"), op.employee_id},
         {QStringLiteral(":update_password"), db::flag_to_db(op.update_password)},
         {QStringLiteral(":id"), op.operator_id}},
        QStringLiteral("update_operator"));
}

void delete_operator(int operator_id) {
    db::execute(QStringLiteral("DELETE FROM access_operator WHERE operator_id = :id"),
                {{QStringLiteral(":id"), operator_id}}, QStringLiteral("delete_operator"));
}

// Deletes every operator that holds the role in one statement; the role's facility rows are not
// touched here.
void delete_operators_by_role(int role_id) {
    db::execute(QStringLiteral("DELETE FROM access_operator WHERE role_id = :role_id"),
                {{QStringLiteral(":role_id"), role_id}}, QStringLiteral("delete_operators_by_role"));
}

// insert_operator calls this inside its transaction, which keeps the id it returns unused until
// the insert.
int get_next_operator_id() {
    return db::next_id(QStringLiteral("access_operator"), QStringLiteral("operator_id"));
}

bool is_current_user_administrator(const QString& operator_name) {
    db::query q(QStringLiteral(
                    "SELECT role_id FROM access_operator WHERE operator_name = :name ORDER BY operator_id"),
                QStringLiteral("is_current_user_administrator"));
    // Only the first row by operator_id decides, even when several operators share the name.
    q.bind(QStringLiteral(":name"), operator_name.trimmed()).exec();
    if (!q.next()) {
        message_box(
            QStringLiteral("Error: is_current_user_administrator: No matching Operator for operator_name: %1")
                .arg(operator_name));
        return false;
    }
    // Role id 1 is the administrator.
    return q.integer(0) == 1;
}

bool is_operator_administrator(int operator_id) {
    // With logon security off, this id counts as an administrator without a query.
    if (operator_id == security_off_operator_id)
        return true;
    const QVariant role =
        db::scalar(QStringLiteral("SELECT role_id FROM access_operator WHERE operator_id = :id"),
                   {{QStringLiteral(":id"), operator_id}}, QStringLiteral("is_operator_administrator"));
    // db::scalar gives an invalid QVariant when no row has the id.
    if (!role.isValid()) {
        message_box(
            QStringLiteral("Error: is_current_user_administrator: No matching Operator for operator_name: %1")
                .arg(g_operator_id == operator_id ? g_operator_name : QString::number(operator_id)));
        return false;
    }
    return role.toInt() == 1;
}

bool is_session_operator_administrator() {
    return is_operator_administrator(g_operator_id);
}

} // namespace corvane
