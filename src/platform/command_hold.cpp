#include "platform/command_hold.h"

#include "platform/events.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <algorithm>
#include <utility>

namespace corvane {

namespace {

int g_scopes = 0;
bool g_holding = false;
// Where the hold began: the events being handled then, and the event loops running.
int g_began_in_dispatch = 0;
int g_began_at_nesting = 0;
int g_dispatch_depth = 0;
bool g_taking_waiting_input = false;
command_hold_hooks g_hooks;
QList<std::function<void()>> g_waiting;

void post_call(std::function<void()> call) {
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
    else
        call();
}

bool ended() {
    return g_scopes == 0 && g_dispatch_depth < std::max(g_began_in_dispatch, 1);
}

// The hold ends once no scope is open and the event the command ran in has been handled.
void release_when_ended() {
    if (!g_holding || g_taking_waiting_input || !ended())
        return;
    if (g_hooks.take_waiting_input) {
        // The events it dispatches end there too: they do not end the hold again. It runs in
        // destructors and raises nothing.
        g_taking_waiting_input = true;
        g_hooks.take_waiting_input();
        g_taking_waiting_input = false;
    }
    g_holding = false;
    if (g_hooks.end)
        g_hooks.end();
    for (std::function<void()>& call : std::exchange(g_waiting, {}))
        post_call(std::move(call));
}

} // namespace

copy_command_scope::copy_command_scope() {
    if (!g_holding) {
        g_holding = true;
        g_began_in_dispatch = g_dispatch_depth;
        g_began_at_nesting = event_loop_nesting();
        if (g_hooks.begin)
            g_hooks.begin();
    }
    ++g_scopes;
}

copy_command_scope::~copy_command_scope() {
    --g_scopes;
    release_when_ended();
}

bool copy_command_holds() {
    return g_holding;
}

bool inside_held_command_loop() {
    return g_holding && event_loop_nesting() > g_began_at_nesting;
}

void run_after_copy_command(std::function<void()> call) {
    if (g_holding)
        g_waiting.append(std::move(call));
    else
        post_call(std::move(call));
}

command_hold_hooks set_command_hold_hooks(command_hold_hooks hooks) {
    return std::exchange(g_hooks, hooks);
}

bool handling_an_event() {
    return g_dispatch_depth > 0;
}

event_dispatch_scope::event_dispatch_scope() {
    ++g_dispatch_depth;
}

event_dispatch_scope::~event_dispatch_scope() {
    --g_dispatch_depth;
    release_when_ended();
}

} // namespace corvane
