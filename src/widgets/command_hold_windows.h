#pragma once
// The window side of the hold that a command working in a copy of the file keeps
// (platform/command_hold.h): while it holds, the input of every window that was open when it began
// is swallowed, as a modal window swallows it (mouse buttons, wheel, keys, shortcuts, context menus,
// the window manager's close), and a guarded slot of such a window, or of no window, that an event
// loop inside the command dispatches waits until the command has ended (guarded_slot.h). Windows the
// command opens itself (its boxes, its report's preview) and the windows kept free (the progress
// windows, whose Cancel must work) are not held. Calls of the command's own code (a button's
// click()) are no input and pass.
class QObject;
class QWidget;

namespace corvane {

// Installs the hold's window side into the command hold's hooks (the program does at start-up).
void install_command_hold();

// Keeps `window` free of the hold: its input and its slots go through while a command holds.
void keep_free_during_commands(QWidget* window);

// Shows a window kept free (a progress window) in front of the window the command was started from,
// as a window of that window (the window manager keeps it above it), and keeps it in front of every
// held window while the command holds: a held window that comes forward (a click on it, its title
// bar) sends the free windows forward again, and then the command's own windows (its boxes, its
// preview), so that what answers the planner stays in sight and above what does not.
void show_in_front_of_held_windows(QWidget* window);

// Shows a progress window (kept free) for a command that runs on without returning to the message
// loop, and holds the program from now until the command has ended, whether or not it works in a
// copy: the window is shown as show_in_front_of_held_windows shows it, and the command yields
// until the window system has put it on the screen and it has been drawn there (a window is drawn
// only once it has been exposed; a repaint before then draws nothing). What the planner does to the
// held windows meanwhile, and until the command ends, is swallowed.
void show_progress_holding_the_program(QWidget* window);

// While a command holds, lets the input that waits in the queue reach the hold, which swallows what
// is for the held windows. Called before the command shows a new window of its own (its preview, a
// box): the window manager keeps a window shown after input the program has not yet read behind the
// window that input went to, without the focus.
void take_input_given_during_command();

// Whether a slot that `sender` calls now must wait until the holding command has ended: while a
// command holds, inside an event loop of the command's, for a sender of a held window or of none.
bool slot_waits_for_command(const QObject* sender);

} // namespace corvane
