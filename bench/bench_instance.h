#pragma once
// A seeded scheduling instance written into a copy of the shipped database: three sites with a
// department each and a relief department that works at all three, one job description, three
// classes (full time with a compulsory break and a hard work rule, part time with a preferred
// rule, casual), employees with weekly, split and dated availability, days off, leave and bookings
// in the week before, and a quarter-hour workforce requirement per site and day that the staff can
// cover. The same seed and size always give the same rows, and the same hash.
#include <QDate>
#include <QString>
#include <cstdint>

namespace corvane::bench {

inline const QDate bench_week_start(2026, 12, 7); // a Monday
inline constexpr int bench_locations = 3;
inline constexpr int bench_job_description = 1;

// Fills the open database; returns the instance hash (hex).
QString generate_instance(int employees, std::uint64_t seed);

} // namespace corvane::bench
