#pragma once
#include "data/ztable_access_operator.h"

#include <QList>
#include <QString>

namespace corvane {

// One item of a pick list: the text shown and the id it stands for.
struct pick_item {
    QString text;
    int id = 0;
};

// Every role by name (role 1 included); "ERROR: No Roles exists." and an empty list when there
// is none.
QList<pick_item> load_role_items();
// Every employee by name.
QList<pick_item> load_employee_items();
// The position of the item with that id; -1 when none has it.
int find_pick_item(const QList<pick_item>& items, int id);

// What the edit operator window lets the session's operator change for the operator it shows.
struct edit_operator_access {
    bool administrator = false;     // the session's operator is an administrator
    bool show_update_flag = false;  // the change-at-next-login box and its label are shown
    bool password_editable = false; // the password boxes and OK are enabled
};
// Administrators edit everything of every operator. Anyone else changes only their own password
// (and the change-at-next-login box, unless they are being made to change it).
edit_operator_access edit_operator_access_for(const operator_record& shown);

// The typed fields of the add and edit operator windows.
struct operator_entry {
    QString name;
    QString password;
    QString confirmation;
    int role_id = -1; // -1: no role selected
    bool is_employee = false;
    int employee_id = -1; // -1: no employee selected
    bool update_password = false;
};

// The add window's checks, each with its message; clear_passwords is set when both password
// boxes must be emptied.
bool check_add_operator_fields(const operator_entry& entry, bool& clear_passwords);
// The edit window's checks against the stored operator. Both password boxes empty keep the
// stored password; an operator who must change the password cannot keep it.
bool check_edit_operator_fields(const operator_entry& entry, const operator_record& stored,
                                bool& clear_passwords);

// Adds the operator and answers its row as stored. A new operator is not asked to change the
// password.
operator_record add_operator(const operator_entry& entry);
// Writes the entry over the stored operator and keeps the stored password when
// both password boxes were left empty.
void save_edited_operator(const operator_entry& entry, operator_record& stored);

// The operators the delete window offers: every operator but operator 1, in stored order.
QList<pick_item> load_deletable_operators();
// Whether the operator may be deleted; refuses, with a message, the session's own operator and
// the last administrator.
bool check_operator_deletable(int operator_id);

} // namespace corvane
