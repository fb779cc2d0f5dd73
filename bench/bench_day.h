#pragma once
// The shown day in the week editor: loading one day of `employees` booked staff from the database
// into the roster week, and redrawing it in the editor offscreen. Prints
//   bench op=day_load employees=<n> seconds=<median> statements=<per load> shown=<rows>
//   bench op=day_redraw employees=<n> seconds=<median> statements=<per redraw>
// Needs a QApplication. Returns false when a step failed.
#include <QString>

namespace corvane::bench {

bool run_day_bench(int employees, int runs, const QString& shipped);

} // namespace corvane::bench
