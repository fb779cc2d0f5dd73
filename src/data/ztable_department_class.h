#pragma once

namespace corvane {

// Department-class links (Department_Class): employees of the class may belong to the department.

// Links the pair and gives the class its default weightings, in one transaction. Does not test
// whether the pair is linked already.
void insert_department_class(int department_id, int class_id);
bool exists_department_class(int department_id, int class_id);
// Unlinks the pair; weightings stay.
void delete_department_class(int department_id, int class_id);
void delete_department_classes_by_department(int department_id);
void delete_department_classes_by_class(int class_id);

int count_department_classes();
int count_department_classes_by_department(int department_id);
// The (department-location, department-class) pairs of the location: above 0 when some class can
// work there.
int count_department_classes_by_location(int location_id);

} // namespace corvane
