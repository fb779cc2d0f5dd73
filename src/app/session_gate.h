#pragma once

namespace corvane {

// With logon security on, a session has no operator until a login succeeds. While it has none the
// session is locked: the windows offer nothing but logging in and ending the session, and no
// right is granted, whatever the permission tables would answer for an unknown operator. The lock
// is separate from the permission pass, which only ever takes rights away.
bool is_session_locked();
void lock_session();
void unlock_session();

} // namespace corvane
