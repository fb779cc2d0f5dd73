/*
 * Manages Department rows: counts, id allocation, insert, update, delete, lookups by id or code,
 * and a code-clash check. Inserting writes the department and its department type row under one
 * transaction guard. Lookups that find no row show a message box and return an empty text or 0, so
 * callers always receive a value. Names and codes are trimmed on write, and code lookups trim
 * their argument.
 */
#include "data/ztable_department.h"

#include "app/text_helpers.h"
#include "data/ztable_department_type.h"
#include "platform/db/database.h"
#include "platform/message_box.h"

namespace corvane {

namespace {

// Shared message for a missing department; the id goes through signed_number_text, and the calling
// procedure's name appears in the text.
void no_department(const QString& column, int department_id, const QString& procedure) {
    message_box(QStringLiteral("ERROR: No department exists for the %1 : %2. Error in function call '%3'")
                    .arg(column, signed_number_text(department_id), procedure));
}

} // namespace

int count_departments() {
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department"), {},
                      QStringLiteral("count_departments"))
        .toInt();
}

int get_next_department_id() {
    return db::next_id(QStringLiteral("Department"), QStringLiteral("Department_Id"));
}

void insert_department(const QString& department_name, const QString& department_code) {
    // Every department has its department type row from the start: both rows or neither.
    db::transaction guard;
    // The id is computed inside the transaction and reused for the department type row, so both
    // rows carry the same Department_Id.
    const int id = get_next_department_id();
    db::execute(QStringLiteral("INSERT INTO Department (Department_Id, Department_Name, Department_Code)"
                               " VALUES (:id, :name, :code)"),
                {{QStringLiteral(":id"), id},
                 {QStringLiteral(":name"), department_name.trimmed()},
                 {QStringLiteral(":code"), department_code.trimmed()}},
                QStringLiteral("insert_department"));
    // Only department_id is set; the other fields of the department type keep their defaults.
    department_type_record department_type;
    department_type.department_id = id;
    insert_department_type(department_type);
    guard.commit();
}

void update_department(int department_id, const QString& department_name, const QString& department_code) {
    db::execute(QStringLiteral("UPDATE Department SET Department_Name = :name, Department_Code = :code"
                               " WHERE Department_Id = :id"),
                {{QStringLiteral(":name"), department_name.trimmed()},
                 {QStringLiteral(":code"), department_code.trimmed()},
                 {QStringLiteral(":id"), department_id}},
                QStringLiteral("update_department"));
}

// Deletes only the Department row; its Department_Class and Department_Location links and its
// department type row are not touched here.
void delete_department(int department_id) {
    db::execute(QStringLiteral("DELETE FROM Department WHERE Department_Id = :id"),
                {{QStringLiteral(":id"), department_id}}, QStringLiteral("delete_department"));
}

QString get_department_name_by_id(int department_id) {
    db::query q(QStringLiteral("SELECT Department_Name FROM Department WHERE Department_Id = :id"),
                QStringLiteral("get_department_name_by_id"));
    q.bind(QStringLiteral(":id"), department_id).exec();
    if (!q.next()) {
        no_department(QStringLiteral("Department_Id"), department_id,
                      QStringLiteral("get_department_name_by_id"));
        return QString();
    }
    return q.text(0);
}

QString get_department_code_by_id(int department_id) {
    db::query q(QStringLiteral("SELECT Department_Code FROM Department WHERE Department_Id = :id"),
                QStringLiteral("get_department_code_by_id"));
    q.bind(QStringLiteral(":id"), department_id).exec();
    if (!q.next()) {
        no_department(QStringLiteral("department_Id"), department_id,
                      QStringLiteral("get_department_code_by_id"));
        return QString();
    }
    return q.text(0);
}

int get_department_id_by_code(const QString& department_code) {
    // ORDER BY Department_Id makes the lowest id win when several departments share the code.
    db::query q(QStringLiteral("SELECT Department_Id FROM Department WHERE Department_Code = :code"
                               " ORDER BY Department_Id"),
                QStringLiteral("get_department_id_by_code"));
    q.bind(QStringLiteral(":code"), department_code.trimmed()).exec();
    if (!q.next()) {
        message_box(
            QStringLiteral("ERROR: No department exists for the department_code : %1. Error in function call "
                           "'get_department_id_by_code'")
                .arg(message_field(department_code)));
        return 0;
    }
    return q.integer(0);
}

// Passing 0 matches every department, since ids start at 1. For example, checking a code for
// department 4 gives false when only department 4 holds it, and true when another department also
// does.
bool exists_department_code_other_id(int department_id, const QString& department_code) {
    return db::scalar(
               QStringLiteral("SELECT COUNT(*) FROM Department"
                              " WHERE Department_Code = :code AND Department_Id <> :id"),
               {{QStringLiteral(":code"), department_code.trimmed()}, {QStringLiteral(":id"), department_id}},
               QStringLiteral("exists_department_code_other_id"))
               .toInt() > 0;
}

// The join counts only employees whose Department_Id matches an existing Department row; an id
// without such a row gives 0.
int count_department_employees(int department_id) {
    return db::scalar(QStringLiteral("SELECT COUNT(EMP.Employee_Id)"
                                     "  FROM Department AS DEPT, Employee AS EMP"
                                     " WHERE DEPT.Department_Id = EMP.Department_Id"
                                     "   AND DEPT.Department_Id = :id"),
                      {{QStringLiteral(":id"), department_id}}, QStringLiteral("count_department_employees"))
        .toInt();
}

} // namespace corvane
