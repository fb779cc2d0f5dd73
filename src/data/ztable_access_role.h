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
// Adds the role under the next id (the record's own id is not used); returns that id.
int insert_role(const role_record& role);
void update_role_name(int role_id, const QString& role_name);
void delete_role(int role_id);
// The next id (db::next_id): never one a role had before.
int get_next_role_id();

} // namespace corvane
