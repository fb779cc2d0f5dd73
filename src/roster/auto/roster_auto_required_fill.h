#pragma once
// Scheduling a roster week by its required shifts: each day, in the order of
// Days.Schedule_Sequence_Nr, is saved, its requirement and required shifts are loaded, every
// required shift not yet fulfilled gets one search for its missing staff, and the day is saved
// again. The week is worked out on a private copy of the tables it writes and published as a whole
// at the end (scheduling_publish.h). Shortfalls go into Report_Line, grouped by roster day, and the
// check report is run.
#include <QString>

namespace corvane {

class progress_window;

// A line for the report work table Report_Line, and the roster day that groups it.
struct report_line_entry {
    QString text;
    int week_day_nr = 0;
};

// The editor's method for the location, class and job description given. remove_week: the user
// chose to remove the week's bookings of the location and job description first (those of
// employees who retain theirs excepted); the run removes them within its copy.
//
// Before the copy, and before the week in memory is dropped: the loaded days with unsaved edits are
// saved (a save that cannot be made, the file busy or another planner's change refused or its
// question cancelled, stops here with its own message, shown once, and nothing removed or reset)
// and the employees' days-off totals are brought up to date, each in a short transaction of its
// own, the progress window saying when the totals wait for the file (a failure of the totals'
// write ends the run as any failure does, below). When
// the run is published, its shortfall lines replace Report_Line's and the check report runs; when
// another planner has changed any of the same rows meanwhile, or anything fails, nothing of the run
// is written, the user is told (scheduling_publish.h) and no report runs. Either way the week in
// memory is dropped and the shown day read again from the file.
void automatically_generate_roster_by_required_shifts(int location_id, int class_id, int job_description_id,
                                                      bool remove_week = false);

// Fills the loaded required shifts of the day at the location and job description given, in
// sequence order, writing the progress to the window when there is one and the shortfalls (or the
// all-fulfilled line) to Report_Line, after the days-off totals are brought up to date. A shift
// with nobody left to find is passed over. Books into the day in memory; does not save.
void fill_required_shifts_day(int day, int location_id, int job_description_id,
                              progress_window* progress = nullptr);

} // namespace corvane
