#pragma once
#include <QString>

namespace corvane {

// One operator (`access_operator` row): a person who logs in.
struct operator_record {
    int operator_id = 0;
    int update_password = 0; // -1: must choose a new password at the next login
    QString operator_name;   // as stored: trimmed, at most operator_name_width characters
    // The stored form of the password: an Argon2id hash, or empty when none is set. A window may
    // put a typed password here; insert_operator and update_operator hash it before writing.
    QString password;
    int role_id = 0;
    int is_employee = 0; // -1: the operator is also the employee employee_id
    int employee_id = 0;
};

inline constexpr int operator_name_width = 80;

// The operator the operator windows and the login work on.

// Whether an operator has that name and password; letter case and surrounding blanks count for
// neither.
bool check_operator_login(const QString& operator_name, const QString& password);
// The id of the first operator (lowest id) of that name whose password matches; 0 for none. The
// login keeps it as the session's operator id.
int find_operator_login(const QString& operator_name, const QString& password);

// Fill the record from the operator's row; when there is none, say so and leave it unchanged.
void get_operator_details_by_id(int operator_id, operator_record& op);
void get_operator_details_by_name(const QString& operator_name, operator_record& op);

// Adds the operator under the next free id (the record's own id is not used).
void insert_operator(const operator_record& op);
// Rewrites name, role, password, employee link and change-password flag of the record's operator.
void update_operator(const operator_record& op);
void delete_operator(int operator_id);
void delete_operators_by_role(int role_id);
// The next id (db::next_id): never one an operator had before.
int get_next_operator_id();

// Whether the operator of that name has role 1 (administrator); False after a message when no
// operator has the name.
bool is_current_user_administrator(const QString& operator_name);
// The same for one operator row (names need not be unique: rights go by the id). True for
// security_off_operator_id (logon security off); False after the "No matching Operator" message
// when no operator has the id.
bool is_operator_administrator(int operator_id);
// The same for the session's operator (app/session_operator.h), by its id.
bool is_session_operator_administrator();

} // namespace corvane
