/*
 * Keeps the session's locked flag in one file-local boolean, unlocked at start and changed only by
 * the two calls below.
 */
#include "app/session_gate.h"

namespace corvane {

namespace {
bool g_session_locked = false;
} // namespace

bool is_session_locked() {
    return g_session_locked;
}

void lock_session() {
    g_session_locked = true;
}

void unlock_session() {
    g_session_locked = false;
}

} // namespace corvane
