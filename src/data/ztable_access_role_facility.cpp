/*
 * Maintains access_role_facility, the level per role and facility that the access-level query
 * reads. The functions here grant every facility to a role, drop all of a role's rows, or set the
 * level of one row.
 */
#include "data/ztable_access_role_facility.h"

#include "data/ztable_access_role.h"
#include "platform/db/database.h"

namespace corvane {

void grant_all_facilities_to_role(const role_record& role) {
    // DISTINCT yields one row per facility id even if access_facility lists an id more than once.
    // role.role_id must already be the role's stored id, such as the one insert_role returns.
    db::execute(
        QStringLiteral("INSERT INTO access_role_facility (role_id, facility_id, access_level)"
                       " SELECT DISTINCT :role_id, facility_id, :allowed FROM access_facility"),
        {{QStringLiteral(":role_id"), role.role_id}, {QStringLiteral(":allowed"), access_level_allowed}},
        QStringLiteral("grant_all_facilities_to_role"));
}

void delete_role_facilities(int role_id) {
    db::execute(QStringLiteral("DELETE FROM access_role_facility WHERE role_id = :role_id"),
                {{QStringLiteral(":role_id"), role_id}}, QStringLiteral("delete_role_facilities"));
}

void update_role_facility_access_level(const role_facility_record& role_facility) {
    // The UPDATE changes only an existing row; a role and facility pair without a row stays
    // without one, and the access query then answers allowed.
    db::execute(QStringLiteral("UPDATE access_role_facility SET access_level = :level"
                               " WHERE role_id = :role_id AND facility_id = :facility_id"),
                {{QStringLiteral(":level"), role_facility.access_level},
                 {QStringLiteral(":role_id"), role_facility.role_id},
                 {QStringLiteral(":facility_id"), role_facility.facility_id}},
                QStringLiteral("update_role_facility_access_level"));
}

} // namespace corvane
