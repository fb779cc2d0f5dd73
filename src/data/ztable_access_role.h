#pragma once
#include <QString>

namespace corvane {

// One role (`access_role` row). Role 1 is the administrator.
struct role_record {
    int role_id = 0;
    QString role_name;
};

// The role's name; an empty text after a message when there is no such role.
QString get_role_name_by_id(int role_id);
// Whether a role has that name, whatever its letter case and surrounding blanks.
bool exists_role_name(const QString& role_name);
void insert_role(const role_record& role);
void update_role_name(int role_id, const QString& role_name);
void delete_role(int role_id);
// 1 when there are no roles, else the highest id + 1.
int get_next_role_id();

} // namespace corvane
