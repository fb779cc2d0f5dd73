#pragma once
// What the benchmark's cases share: the middle of their timings and the empty week they start from.
#include <vector>

namespace corvane::bench {

// The median of the timings (the mean of the middle two for an even count); none is empty here.
double median(std::vector<double> values);

// The process's peak memory so far (its high-water mark), in MB; 0 where the system does not say.
double peak_megabytes();

// An empty week of quarter-hour periods from the instance's Monday, its first day shown, the
// scheduled bookings in view.
void prepare_week();

} // namespace corvane::bench
