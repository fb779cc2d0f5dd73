#pragma once
// The week check on screen: each finding of the editor's roster week in a message box as it is
// found, OK to go on, Cancel to stop and show the finding's day.

namespace corvane {

// Reads the days of the week other than the shown one afresh for the editor's location with every
// class and job description (the shown day is checked as the editor holds it), redraws the shown
// day and shows the findings day by day, then the week's and "AutoCheck Roster is Complete.".
// Cancel on a day's finding asks the editor for that day's button and ends the check. The actual
// flag plays no part: the loaded bookings follow the view mode.
void auto_check_roster_on_screen(bool& actual);

// The editor's "...on &Screen" command: saves the shown day in the kind on show, runs the check,
// then resets the week and reloads and redraws the current roster day.
void auto_check_roster_on_screen_command();

} // namespace corvane
