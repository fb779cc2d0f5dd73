#pragma once
// Scheduling a roster week by its required shifts: each day, in the order of
// Days.Schedule_Sequence_Nr, is saved, its requirement and required shifts are loaded, every
// required shift not yet fulfilled gets one search for its missing staff, and the day is saved
// again, all in one transaction. Shortfalls go into Report_Line, grouped by roster day, and the
// check report is run.
namespace corvane {

class progress_window;

// The editor's method for the location, class and job description given.
void automatically_generate_roster_by_required_shifts(int location_id, int class_id, int job_description_id);

// Fills the loaded required shifts of the day at the location and job description given, in
// sequence order, writing the progress to the window when there is one and the shortfalls (or the
// all-fulfilled line) to Report_Line. A shift with nobody left to find is passed over. Books into
// the day in memory; does not save.
void fill_required_shifts_day(int day, int location_id, int job_description_id,
                              progress_window* progress = nullptr);

} // namespace corvane
