#pragma once
// The week check as a report: the findings of the location's roster week written as lines into
// Report_Line (groups 1-7 the days, 8 the week's hours, 9 the location's staff without bookings,
// 10 the staff off the whole week) and the staff off the whole week into report_employee_id.

namespace corvane {

// Reloads the editor's roster week for the location with every class and job description and
// checks it, showing its progress. The week stays loaded that way afterwards.
void auto_check_roster_report(int& location_id);

// The editor's "...&Report" commands: save the shown day in the kind on show, check the week of
// `checked_location_id` (the editor's location for "By Current_Location"), run the check report
// through the editor's report control, then reload and redraw the shown day of the editor's own
// location, class and job description.
void auto_check_roster_report_command(int checked_location_id);

} // namespace corvane
