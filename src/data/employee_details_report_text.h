#pragma once

namespace corvane {

// Before the employee details report runs: writes into preference_times, for every employee
// (of one department when department_id is not 0) and weekday, the texts the report prints:
// the preferred start and finish ("hh:nn:ss AM"), a dash on a definite day off, and
// "Available all day" (with an empty finish) for a range from midnight to midnight.
// Works under the general progress window, whose bar moves once per employee; the user may
// cancel. Returns 100 (dialog_cancelled) when the user cancelled, 0 when every employee was done.
// Each employee's texts are written together: after a cancel the employees already done carry
// fresh texts and the others their earlier ones; a database failure keeps the employees done
// before it, closes the progress window and raises run_time_error. A result left at 100 by an
// earlier cancel does not cancel the run.
int prepare_employee_details_report_text(int department_id);

} // namespace corvane
