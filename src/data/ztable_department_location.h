#pragma once

namespace corvane {

// Which departments may work at which location (`Department_Location`): the employees offered
// for a location are those whose department is linked to it.

// Links the department to the location (a pair already linked stays one link) and gives the
// location its default weightings.
void insert_department_location(int department_id, int location_id);
void delete_department_location(int department_id, int location_id);
void delete_department_locations_by_department(int department_id);
void delete_department_locations_by_location(int location_id);
int count_department_locations();
// Whether some employee's department is linked to the location.
bool exists_employees_for_location(int location_id);

} // namespace corvane
