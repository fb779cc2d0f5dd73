#pragma once
#include <chrono>
#include <functional>

namespace corvane {

// Lets pending window events run (repaints, a progress dialog's Cancel) inside a long loop.
// Does nothing where there is no event loop, as in logic tests.
//
// A yield inside a command (code run while an event is handled) must never let what the planner
// does meanwhile act in the middle of it: the yield holds the program (copy_command_scope) from its
// start until the command has ended, if nothing holds it yet. So the hold begins no later than a
// command's first yield, also where the command shows no progress window. Its callers yield
// between the transactions of the shared file, never inside one (db::file_write_lock_held): the
// other planners' saves would wait meanwhile.
void do_events();

// Yields as do_events does, once and then again and again, until `done` answers true or `longest`
// has passed: for a command that does not otherwise yield and needs one thing of the window system
// first (a window it has just shown drawn on the screen). Waits without spinning between events.
// Does nothing where there is no event loop.
void do_events_until(const std::function<bool()>& done, std::chrono::milliseconds longest);

// Inside a command that holds the program: yields as do_events does when the program has not
// yielded for a while (a tenth of a second), so that the windows are drawn again whenever the
// window system asks (a window restored or uncovered, a progress window gone), while the hold
// swallows the planner's input. Otherwise it returns at once: it is cheap enough to be called for
// every statement and row of a long command (the database layer does, and so does a progress
// window's refresh). It never yields outside a hold (nothing would hold the input then), in code
// that one of the command's yields runs, nor while a transaction of the program's connection holds
// the shared file's write lock (db::file_write_lock_held: the other planners would wait meanwhile).
void draw_windows_now_and_then();

// How long a holding command may run without letting the windows be drawn, a tenth of a second,
// changed while one of these lives (a test lets every chance yield); they nest.
class window_drawing_interval_scope {
public:
    explicit window_drawing_interval_scope(std::chrono::milliseconds interval);
    ~window_drawing_interval_scope();
    window_drawing_interval_scope(const window_drawing_interval_scope&) = delete;
    window_drawing_interval_scope& operator=(const window_drawing_interval_scope&) = delete;

private:
    std::chrono::milliseconds previous_;
};

// How many event loops are running inside one another on this thread: the program's own, a
// dialog's or a menu's (exec), and every do_events yield. Code that a loop dispatches runs one
// level deeper than the code that started the loop, so a handler run from a command's yield is
// told apart from the command's own statements.
int event_loop_nesting();

} // namespace corvane
