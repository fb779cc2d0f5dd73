#pragma once
// Generating a whole roster week of the editor's current location and job description from the
// workforce requirements of its days, day by day in the order of Days.Schedule_Sequence_Nr, under
// the general progress window. Every generated day is scheduled, saved, reloaded, cut back and
// extended to its requirement and saved again; the week's planned bookings of the location and job
// description are cleared first (retained employees' bookings and attendance rows stay).

namespace corvane {

// The editor's command: refuses with the split requirement grid or without a job description, asks
// for confirmation, saves the shown day and generates the week. A save of the shown day that cannot
// be made (the file busy, a refusal, a cancelled question) stops the command with the day on screen
// as it was, its message shown once. removal_asked: the user chose to remove the week's bookings
// before scheduling; they are removed, and the week in memory reset, when the command refuses or is
// answered No, and by the run itself (within its private copy) when the week is generated.
void automatically_generate_roster_by_workforce_requirements(bool removal_asked = false);

// Generates the week. The user preference use_bidirectional_auto_scheduling chooses the scheduler
// for every day; the one-ended scheduler gets the day loaded from the database first (the retained
// employees) and the shortest class minimum of the job description at the location as its span.
// Pending events run once per generated day while the application is marked busy. The run works
// on a private copy of the tables it writes (scheduling_copy.h), so other planners can save while
// it runs; its changes reach the database in one short transaction at the end. When another
// planner has changed any of the same rows meanwhile, nothing is written and
// week_changed_by_others_text() says so; when anything fails (the file staying locked past the
// wait, a full disk), nothing of the run is written and the failure is shown
// (scheduling_publish.h). Whichever way the run ends, the week in memory is dropped and the shown day
// read again as the database holds it.
void auto_create_roster_week();

} // namespace corvane
