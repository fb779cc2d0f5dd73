#pragma once

namespace corvane {

struct role_record;

// Stored access levels: -1 allowed (read/write), 0 denied; any other stored value also allows.
inline constexpr int access_level_allowed = -1;
inline constexpr int access_level_denied = 0;

// One role's access to one facility (menu item or function of a window).
struct role_facility_record {
    int role_id = 0;
    int facility_id = 0;
    int access_level = 0;
};

// Gives the role access to every facility (one row per facility), as a new role gets.
void grant_all_facilities_to_role(const role_record& role);
void delete_role_facilities(int role_id);
// Stores the record's access level for its role and facility.
void update_role_facility_access_level(const role_facility_record& role_facility);

} // namespace corvane
