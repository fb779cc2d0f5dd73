#pragma once
// The week check report as the planner runs it from the week editor, offscreen in this process, on
// a generated week of `employees` staff scheduled at every site: the first check of the session,
// which puts the site's staff on the days in memory and so grows the editor's lists, and a second
// one, whose lists are already long enough. Prints
//   bench op=check_editor employees=<n> first_seconds=<s> first_cpu_seconds=<c>
//       second_seconds=<s> second_cpu_seconds=<c> list_rows=<rows after the first check>
// Needs a QApplication with the program's hold of a command installed (install_command_hold, as
// corvane_bench's main installs it), so that the editor's timers wait while the check runs, as they
// do in the program. Returns false when a step failed or a box came up.
#include <QString>

namespace corvane::bench {

bool run_check_editor_bench(int employees, const QString& shipped);

} // namespace corvane::bench
