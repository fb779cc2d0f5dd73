#pragma once
// While a command works in a copy of the database file (a report filling its work tables in its
// work copy, the automatic week in its private tables), whatever else the program started would
// write into that copy and be lost with it, while being told as saved. So while such a command
// runs, no other command starts: the window layer holds the input of every window that was open
// when it began, as a modal window would, and a slot that an event loop inside the command (a
// do_events yield, a box's exec) would run waits until the command has ended.
//
// The hold begins with the outermost copy_command_scope, which every kind of copy takes itself, and
// lasts until the command has ended: until the event it runs in has been handled (the application
// object marks each with an event_dispatch_scope), or at the end of the scope when it runs in none.
// A long command that shows a progress window holds the program the same way from the showing of
// that window, whether or not it works in a copy: what the planner does to the other windows
// meanwhile waits in the queue and must never be acted on after the command. Before the hold ends,
// the input still waiting is taken while it holds, so that it is swallowed too.
#include <functional>

namespace corvane {

class copy_command_scope {
public:
    copy_command_scope();
    ~copy_command_scope();
    copy_command_scope(const copy_command_scope&) = delete;
    copy_command_scope& operator=(const copy_command_scope&) = delete;
};

// Whether a command that works in a copy holds the program now.
bool copy_command_holds();

// Whether the code running now was dispatched by an event loop running inside the holding
// command (one of its yields, a box's exec), rather than being the command's own.
bool inside_held_command_loop();

// Runs `call` once the hold has ended: posted to the event loop then, after the calls posted before
// it. Without a hold it is posted at once.
void run_after_copy_command(std::function<void()> call);

// The window layer's part of the hold: `begin` as it begins, `end` once it has ended.
struct command_hold_hooks {
    void (*begin)() = nullptr;
    void (*end)() = nullptr;
    // Just before the end, still holding: takes the input that waits in the queue.
    void (*take_waiting_input)() = nullptr;
};
// Installs `hooks`; answers the ones installed before.
command_hold_hooks set_command_hold_hooks(command_hold_hooks hooks);

// Whether an event is being handled now: the code running is the handler of an event, a command
// the planner started, rather than set-up code run before the program's loop.
bool handling_an_event();

// While one lives, an event is being handled (the application object's dispatch of it).
class event_dispatch_scope {
public:
    event_dispatch_scope();
    ~event_dispatch_scope();
    event_dispatch_scope(const event_dispatch_scope&) = delete;
    event_dispatch_scope& operator=(const event_dispatch_scope&) = delete;
};

} // namespace corvane
