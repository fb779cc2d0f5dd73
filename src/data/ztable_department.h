#pragma once
#include <QString>

namespace corvane {

// Departments (`Department`): the groups employees belong to. Names may repeat; codes are unique
// through the windows' check. Texts are stored trimmed and match whatever their letter case.

int count_departments();
// 1 on an empty table, else the highest id + 1.
int get_next_department_id();
// Adds the department under the next id, together with its department type row (no general
// employee fields defined yet).
void insert_department(const QString& department_name, const QString& department_code);
void update_department(int department_id, const QString& department_name, const QString& department_code);
void delete_department(int department_id);

// The getters show "ERROR: No department exists ..." when there is no such row and give an empty
// text or 0.
QString get_department_name_by_id(int department_id);
QString get_department_code_by_id(int department_id);
int get_department_id_by_code(const QString& department_code);

// Whether a department other than department_id has the code (0: any department).
bool exists_department_code_other_id(int department_id, const QString& department_code);
int count_department_employees(int department_id);

} // namespace corvane
