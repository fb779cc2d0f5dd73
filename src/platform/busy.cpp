/*
 * Nested busy_guard scopes raise and lower one shared depth, so is_busy holds while any guard is
 * alive. Each wait_cursor calls the installed hook with true when created and false when
 * destroyed.
 */
#include "platform/busy.h"

namespace corvane {

namespace {
int g_busy_depth = 0;
wait_cursor_hook g_wait_cursor_hook = nullptr;
} // namespace

busy_guard::busy_guard() {
    ++g_busy_depth;
}
busy_guard::~busy_guard() {
    --g_busy_depth;
}
bool is_busy() {
    return g_busy_depth > 0;
}

wait_cursor::wait_cursor() {
    if (g_wait_cursor_hook)
        g_wait_cursor_hook(true);
}

wait_cursor::~wait_cursor() {
    if (g_wait_cursor_hook)
        g_wait_cursor_hook(false);
}

void set_wait_cursor_hook(wait_cursor_hook hook) {
    g_wait_cursor_hook = hook;
}

} // namespace corvane
