/*
 * Manages Department_Location links between departments and locations, counts them, and checks
 * whether any employee belongs to a department at a location. Linking writes the pair only when it
 * is absent, then always recreates the location's default weightings, both under one transaction.
 * Deleting links leaves the weightings untouched.
 */
#include "data/ztable_department_location.h"

#include "data/ztable_weighting.h"
#include "platform/db/database.h"

namespace corvane {

void insert_department_location(int department_id, int location_id) {
    // The relationship editor links every pair shown as linked on each save; a pair already
    // there is not written twice, but the location's default weightings are made again.
    db::transaction guard;
    // The same placeholders appear in the select list and in the NOT EXISTS test, so both refer to
    // the one pair.
    db::execute(
        QStringLiteral("INSERT INTO Department_Location (Department_Id, Location_Id)"
                       " SELECT :department_id, :location_id"
                       "  WHERE NOT EXISTS (SELECT 1 FROM Department_Location"
                       "                     WHERE Department_Id = :department_id"
                       "                       AND Location_Id = :location_id)"),
        {{QStringLiteral(":department_id"), department_id}, {QStringLiteral(":location_id"), location_id}},
        QStringLiteral("insert_department_location"));
    create_default_weightings_for_location(location_id);
    guard.commit();
}

// Weightings created by insert_department_location stay.
void delete_department_location(int department_id, int location_id) {
    db::execute(
        QStringLiteral("DELETE FROM Department_Location WHERE Department_Id = :department_id"
                       " AND Location_Id = :location_id"),
        {{QStringLiteral(":department_id"), department_id}, {QStringLiteral(":location_id"), location_id}},
        QStringLiteral("delete_department_location"));
}

// Removes every location link of the department in one statement.
void delete_department_locations_by_department(int department_id) {
    db::execute(QStringLiteral("DELETE FROM Department_Location WHERE Department_Id = :department_id"),
                {{QStringLiteral(":department_id"), department_id}},
                QStringLiteral("delete_department_locations_by_department"));
}

void delete_department_locations_by_location(int location_id) {
    db::execute(QStringLiteral("DELETE FROM Department_Location WHERE Location_Id = :location_id"),
                {{QStringLiteral(":location_id"), location_id}},
                QStringLiteral("delete_department_locations_by_location"));
}

int count_department_locations() {
    const int count = db::scalar(QStringLiteral("SELECT COUNT(*) FROM Department_Location"), {},
                                 QStringLiteral("count_department_locations"))
                          .toInt();
    // Any value below 1 becomes 0, matching the clamp used for the Department_Class counts.
    return count > 0 ? count : 0;
}

// Counts employees in every department linked to the location, and only whether the count is above
// 0 is returned. For example, a location linked to departments holding 3 and 0 employees gives 3
// and so true.
bool exists_employees_for_location(int location_id) {
    return db::scalar(QStringLiteral("SELECT COUNT(*)"
                                     "  FROM Department_Location AS DL, Employee"
                                     " WHERE DL.Department_Id = Employee.Department_Id"
                                     "   AND DL.Location_Id = :location_id"),
                      {{QStringLiteral(":location_id"), location_id}},
                      QStringLiteral("exists_employees_for_location"))
               .toInt() > 0;
}

} // namespace corvane
