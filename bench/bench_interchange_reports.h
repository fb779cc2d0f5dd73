#pragma once
// The week editor's reports, the T5 payroll file and the archive of old bookings on a generated
// week of `employees` staff (scheduled by workforce requirements at every site). Prints
//   bench op=report employees=<n> report=<file> seconds=<median> fill_seconds=<f> render_seconds=<r>
//       pages=<p> other_save_wait_ms=<w> other_save_failures=<n>   (one line per editor report; the
//       longest wait of another planner's save during the command, median over the runs)
//   bench op=t5_export employees=<n> seconds=<median> lines=<n>
//   bench op=archive employees=<n> bookings=<n> seconds=<median>  (a year of such weeks)
// Returns false when a step failed.
#include <QString>

class QTemporaryDir;

namespace corvane::bench {

// with_year: a year of such weeks is added before the generated one first (as the archive has it);
// only_report: only the reports whose file name holds it.
bool run_report_bench(int employees, int runs, const QString& shipped, bool with_year = false,
                      const QString& only_report = QString());
bool run_t5_export_bench(int employees, int runs, const QString& shipped);
bool run_archive_bench(int employees, int runs, const QString& shipped);

// A copy of the shipped database in `dir`, opened, with the instance of `employees` staff generated
// and its week scheduled at every site (through the roster view installed); false when the copy
// failed.
bool scheduled_week(const QTemporaryDir& dir, int employees, const QString& shipped);

} // namespace corvane::bench
