#pragma once
#include <cstdint>
#include <optional>

namespace corvane {

// The program's one uniform random sequence, with values in [0, 1). Scheduling reseeds it from the
// clock before each candidate shuffle; tests and measurements fix a seed instead, after which the
// clock reseeds are ignored and the sequence runs on from that seed.
double random_uniform();
// Seeds the sequence from the clock, unless a fixed seed is in force.
void randomize_from_clock();
// A fixed seed (restarts the sequence from it), or none to return to clock seeding.
void set_fixed_random_seed(std::optional<std::uint64_t> seed);

} // namespace corvane
