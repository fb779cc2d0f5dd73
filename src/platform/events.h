#pragma once

namespace corvane {

// Lets pending window events run (repaints, a progress dialog's Cancel) inside a long loop.
// Does nothing where there is no event loop, as in logic tests.
void do_events();

// How many event loops are running inside one another on this thread: the program's own, a
// dialog's or a menu's (exec), and every do_events yield. Code that a loop dispatches runs one
// level deeper than the code that started the loop, so a handler run from a command's yield is
// told apart from the command's own statements.
int event_loop_nesting();

} // namespace corvane
