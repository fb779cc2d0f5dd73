#pragma once
// Positions and sizes of the designs are twips, 15 to a pixel.

namespace corvane {

inline constexpr int twips_per_pixel = 15;

// Whole pixels from twips: nearest, halves to even (as tw() of form_layout).
int twips_to_px(double twips);
// Twips from pixels, exact.
inline double px_to_twips(double pixels) {
    return pixels * twips_per_pixel;
}

} // namespace corvane
