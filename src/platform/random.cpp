/*
 * One process-wide 64-bit Mersenne Twister, created on first use with a constant seed, so runs
 * repeat until something reseeds it.
 */
#include "platform/random.h"

#include "platform/clock.h"

#include <random>

namespace corvane {

namespace {

struct random_state {
    std::mt19937_64 generator{0x5eedu};
    bool fixed = false;
};

random_state& state() {
    static random_state s;
    return s;
}

} // namespace

// Keeps the top 53 of the 64 bits and scales them by their range, so the largest result is just
// below 1.
double random_uniform() {
    // 53 random bits make a double in [0, 1) that never rounds up to 1.
    return static_cast<double>(state().generator() >> 11) * (1.0 / 9007199254740992.0);
}

void randomize_from_clock() {
    random_state& s = state();
    // While a fixed seed is in force, clock reseeds are skipped and the sequence runs on.
    if (s.fixed)
        return;
    // The random_device value varies the seed between reseeds that read the same millisecond.
    s.generator.seed(static_cast<std::uint64_t>(clock_now().toMSecsSinceEpoch()) ^
                     static_cast<std::uint64_t>(std::random_device{}()));
}

void set_fixed_random_seed(std::optional<std::uint64_t> seed) {
    random_state& s = state();
    s.fixed = seed.has_value();
    // Passing no seed only clears the flag; the generator keeps its position until the next clock
    // reseed.
    if (seed)
        s.generator.seed(*seed);
}

} // namespace corvane
