#pragma once

namespace corvane {

class main_corvane_frm;

// Runs one tick of the database-version check against the main window: its guide panel, its
// Timer, the location and upgrade windows, and the program's end.
void main_window_version_check_tick(main_corvane_frm& main);

} // namespace corvane
