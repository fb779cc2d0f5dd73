/*
 * Counts every beep and calls the installed hook, if there is one. The count rises even when no
 * hook is set.
 */
#include "platform/beep.h"

namespace corvane {

namespace {
beep_hook g_beep_hook = nullptr;
int g_beep_count = 0;
} // namespace

void beep() {
    ++g_beep_count;
    if (g_beep_hook != nullptr)
        g_beep_hook();
}

int beep_count() {
    return g_beep_count;
}

void set_beep_hook(beep_hook hook) {
    g_beep_hook = hook;
}

} // namespace corvane
