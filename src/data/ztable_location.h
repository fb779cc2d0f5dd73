#pragma once
#include <QString>

namespace corvane {

// Locations (`Location`): the places roster weeks are drawn up for. Names and codes are unique
// through the windows' checks. Texts are stored trimmed and match whatever their letter case.

int count_locations();
// 1 on an empty table, else the highest id + 1.
int get_next_location_id();
void insert_location(const QString& location_name, const QString& location_code, const QString& cost_centre);
void update_location(int location_id, const QString& location_name, const QString& location_code,
                     const QString& cost_centre);
void delete_location(int location_id);

// The getters show "ERROR: No Location exists ..." when there is no such row and give an empty
// text or 0.
QString get_Location_name_by_id(int location_id);
QString get_location_code_by_id(int location_id);
QString get_location_cost_centre_by_id(int location_id);
int get_Location_Id_by_Code(const QString& location_code);

// Whether a location other than location_id has the code / name (0: any location).
bool exists_location_code_other_id(int location_id, const QString& location_code);
bool exists_location_name_other_id(int location_id, const QString& location_name);

} // namespace corvane
