#pragma once

namespace corvane {

// While a long loop lets window events run (do_events), the user can still click: commands and
// timers that would change the roster week check is_busy() and do nothing meanwhile.
class busy_guard {
public:
    busy_guard();
    ~busy_guard();
    busy_guard(const busy_guard&) = delete;
    busy_guard& operator=(const busy_guard&) = delete;
};

bool is_busy();

// The hourglass pointer for work that does not yield; the window layer installs what shows it.
class wait_cursor {
public:
    wait_cursor();
    ~wait_cursor();
    wait_cursor(const wait_cursor&) = delete;
    wait_cursor& operator=(const wait_cursor&) = delete;
};

using wait_cursor_hook = void (*)(bool waiting);
void set_wait_cursor_hook(wait_cursor_hook hook);

} // namespace corvane
