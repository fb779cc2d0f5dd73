#pragma once
#include <chrono>
#include <functional>

namespace corvane {

// Lets pending window events run (repaints, a progress dialog's Cancel) inside a long loop.
// Does nothing where there is no event loop, as in logic tests.
void do_events();

// Yields as do_events does, again and again, until `done` answers true or `longest` has passed:
// for a command that does not otherwise yield and needs one thing of the window system first (a
// window it has just shown drawn on the screen). Waits without spinning between events. Does
// nothing where there is no event loop.
void do_events_until(const std::function<bool()>& done, std::chrono::milliseconds longest);

// How many event loops are running inside one another on this thread: the program's own, a
// dialog's or a menu's (exec), and every do_events yield. Code that a loop dispatches runs one
// level deeper than the code that started the loop, so a handler run from a command's yield is
// told apart from the command's own statements.
int event_loop_nesting();

} // namespace corvane
