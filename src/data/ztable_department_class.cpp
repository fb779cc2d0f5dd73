/*
 * Manages Department_Class links between departments and classes, and counts them. Linking also
 * creates the class's default weightings inside the same transaction, so the link and the
 * weightings are committed together. Unlinking leaves the weightings in place. The counts are
 * clamped at 0.
 */
#include "data/ztable_department_class.h"

#include "data/ztable_weighting.h"
#include "platform/db/database.h"

namespace corvane {

void insert_department_class(int department_id, int class_id) {
    db::transaction guard;
    db::execute(
        QStringLiteral(
            "INSERT INTO Department_Class (Department_Id, Class_Id) VALUES (:department_id, :class_id)"),
        {{QStringLiteral(":department_id"), department_id}, {QStringLiteral(":class_id"), class_id}},
        QStringLiteral("insert_department_class"));
    // Runs inside the guard, so the weightings belong to the same commit as the link.
    create_default_weightings_for_class(class_id);
    guard.commit();
}

// Duplicate rows for a pair, which insert_department_class does not prevent, still read as true.
bool exists_department_class(int department_id, int class_id) {
    return db::scalar(
               QStringLiteral("SELECT COUNT(*) FROM Department_Class"
                              " WHERE Department_Id = :department_id AND Class_Id = :class_id"),
               {{QStringLiteral(":department_id"), department_id}, {QStringLiteral(":class_id"), class_id}},
               QStringLiteral("exists_department_class"))
               .toInt() > 0;
}

// Removes every row of the pair, duplicates included.
void delete_department_class(int department_id, int class_id) {
    db::execute(
        QStringLiteral(
            "DELETE FROM Department_Class WHERE Department_Id = :department_id AND Class_Id = :class_id"),
        {{QStringLiteral(":department_id"), department_id}, {QStringLiteral(":class_id"), class_id}},
        QStringLiteral("delete_department_class"));
}

void delete_department_classes_by_department(int department_id) {
    db::execute(QStringLiteral("DELETE FROM Department_Class WHERE Department_Id = :id"),
                {{QStringLiteral(":id"), department_id}},
                QStringLiteral("delete_department_classes_by_department"));
}

void delete_department_classes_by_class(int class_id) {
    db::execute(QStringLiteral("DELETE FROM Department_Class WHERE Class_Id = :id"),
                {{QStringLiteral(":id"), class_id}}, QStringLiteral("delete_department_classes_by_class"));
}

int count_department_classes() {
    // qMax(0, ...) keeps the result non-negative; an invalid result already converts to 0.
    return qMax(0, db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department_Class"), {},
                              QStringLiteral("count_department_classes"))
                       .toInt());
}

int count_department_classes_by_department(int department_id) {
    return qMax(0,
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department_Class WHERE Department_Id = :id"),
                           {{QStringLiteral(":id"), department_id}},
                           QStringLiteral("count_department_classes_by_department"))
                    .toInt());
}

// The join yields one row per department-class pair of each department at the location. A location
// with two departments holding three and one classes gives 4, and one whose departments have no
// classes gives 0. A class linked to two departments that are both at the location counts twice.
int count_department_classes_by_location(int location_id) {
    return qMax(0,
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department_Location dl"
                                          "  JOIN Department_Class dc ON dc.Department_Id = dl.Department_Id"
                                          " WHERE dl.Location_Id = :id"),
                           {{QStringLiteral(":id"), location_id}},
                           QStringLiteral("count_department_classes_by_location"))
                    .toInt());
}

} // namespace corvane
