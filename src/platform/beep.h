#pragma once
// The system beep. The window layer installs what sounds it; without that nothing is heard, and
// the beeps are still counted so that logic below the windows can be checked.

namespace corvane {

void beep();
// Beeps sounded since the program started.
int beep_count();

using beep_hook = void (*)();
void set_beep_hook(beep_hook hook);

} // namespace corvane
