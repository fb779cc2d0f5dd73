#pragma once
// While a command runs, whatever else the program started in the middle of it would act on the
// command's half-done work (a report's work copy, the automatic week's private tables, the week
// being read, checked or saved) and could be lost with it while being told as done. So a command
// that lets an event loop run holds the program: no other command starts meanwhile. The window
// layer holds the input of every window that was open when the hold began, as a modal window
// would, and a slot that an event loop inside the command (a do_events yield, a box's exec) would
// run waits until the command has ended.
//
// The hold begins with the outermost copy_command_scope and lasts until the command has ended:
// until the event it runs in has been handled (the application object marks each with an
// event_dispatch_scope, and every command of the program runs inside one), or at the end of the
// scope when it runs in none (a test's own steps). Every kind of copy takes a scope itself; so does
// the showing of a progress window, and every yield of a command (do_events): a command is held
// from its first yield, whether or not it works in a copy or shows a progress window. Before the hold ends,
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

// Whether a command holds the program now (it works in a copy, has shown a progress window or has
// yielded).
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

// Whether an event is being handled now. In the program, every command runs inside an event (the
// start-up too, from the loop's first timer): outside one runs only code before the loop starts
// (the program's set-up, which yields nothing) and a test's own steps, whose yield holds nothing.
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
