#pragma once

namespace corvane {

// Before the employee details report runs: writes into preference_times, for every employee
// (of one department when department_id is not 0) and weekday, the texts the report prints:
// the preferred start and finish ("hh:nn:ss AM"), a dash on a definite day off, and
// "Available all day" (with an empty finish) for a range from midnight to midnight.
// Works under the general progress window, whose bar moves once per employee; the user may
// cancel. Returns 100 (dialog_cancelled) when the user cancelled, 0 when every employee was done.
// The texts are written all together or not at all: a cancel or a failure leaves the texts of the
// previous preparation. A database failure closes the progress window and raises run_time_error.
int prepare_employee_details_report_text(int department_id);

} // namespace corvane
