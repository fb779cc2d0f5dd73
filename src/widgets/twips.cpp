/*
 * Rounds twips to whole pixels: 7.5 twips is 0.5 px, which rounds to 0.
 */
#include "widgets/twips.h"

#include "platform/numbers.h"

namespace corvane {

int twips_to_px(double twips) {
    return round_half_even(twips / twips_per_pixel);
}

} // namespace corvane
