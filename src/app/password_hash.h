#pragma once
#include <QString>

namespace corvane {

// Operators' passwords are kept as salted Argon2id hashes, never as the typed text. A login
// ignores letter case and surrounding blanks, so the hash is taken of the trimmed, case-folded
// password. An empty stored value means that no password is set: only an empty (or blank)
// password matches it.

// How much work one hash costs. `interactive` is the program's setting; `minimum` exists so that
// tests that store many passwords stay fast, and must not be used for real databases.
enum class password_hash_cost { interactive, minimum };
void set_password_hash_cost(password_hash_cost cost);
password_hash_cost get_password_hash_cost();

// The stored form of a typed password: an Argon2id hash string with its own random salt, or an
// empty text when the trimmed password is empty. Raises a run_time_error when hashing fails.
QString hash_password(const QString& password);

// Whether a typed password matches a stored form made by hash_password. A stored value that is
// neither empty nor such a hash matches nothing.
bool password_matches(const QString& typed, const QString& stored);

// Whether a text is a stored form (empty, or an Argon2id hash string) rather than a typed
// password that still has to be hashed.
bool is_stored_password_form(const QString& text);

// A typed password made into its stored form; a text that already is one is returned unchanged.
QString stored_password_form(const QString& password_or_hash);

} // namespace corvane
