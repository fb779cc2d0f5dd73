#pragma once
// The punch import of a time-and-attendance clock file: a file of about `megabytes` MB (one header,
// lines of ten punch records) for the generated staff of `employees`, each working a day of four
// punches on as many days of the year as the size needs. Each run imports the file into a fresh
// copy; prints
//   bench op=punch_import employees=<n> punches=<p> file_mb=<f> seconds=<median> peak_mb=<m>
// peak_mb is the process's high-water mark. Returns false when an import failed.
#include <QString>

namespace corvane::bench {

bool run_punch_import_bench(int employees, int runs, const QString& shipped, double megabytes = 5.0);

} // namespace corvane::bench
