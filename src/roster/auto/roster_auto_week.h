#pragma once
// Generating a whole roster week of the editor's current location and job description from the
// workforce requirements of its days, day by day in the order of Days.Schedule_Sequence_Nr, under
// the general progress window. Every generated day is scheduled, saved, reloaded, cut back and
// extended to its requirement and saved again; the week's planned bookings of the location and job
// description are cleared first (retained employees' bookings and attendance rows stay).
namespace corvane {

// The editor's command: refuses with the split requirement grid or without a job description, asks
// for confirmation, saves the shown day and generates the week.
void automatically_generate_roster_by_workforce_requirements();

// Generates the week. The user preference use_bidirectional_auto_scheduling chooses the scheduler
// for every day; the one-ended scheduler gets the day loaded from the database first (the retained
// employees) and the shortest class minimum of the job description at the location as its span.
// Pending events run once per generated day while the application is marked busy. The week's
// writes form one transaction.
void auto_create_roster_week();

} // namespace corvane
