#pragma once
#include "classes/class_window_kind.h"

#include <QList>
#include <QPointF>

namespace corvane {

struct class_boxes;

// What the shift-length preview is drawn from: the daily limits and the preferred durations as
// the boxes hold them, each box read as one whole number.
struct shift_preview_inputs {
    float min_hrs_day = 0;
    float max_hrs_day = 0;
    float optimal_minimum_hours = 0;
    float optimal_maximum_hours = 0;
    float optimal_mean_hours = 0;
    float standard_deviation = 0;
    bool readable = false; // every box held a number
};

// The add window reads an empty optimal box as 0; otherwise a box that is not one number makes
// the inputs unreadable.
shift_preview_inputs read_shift_preview_inputs(class_window window, const class_boxes& boxes);

inline constexpr int shift_preview_draws = 10000;

// The preview's points as fractions of the picture: x from a length of 0 at the left edge to the
// daily maximum at the right, y from the top (0) to the bottom (1). Two passes of random lengths
// in quarter hours, each re-seeded: the first finds the highest count, the second gives one
// point per draw, stacked in its length's column. Nothing is drawn from unreadable inputs, a
// daily maximum of 0, or a deviation that the random length cannot use; lengths below 0 are
// left out. The shared periods per hour are back as they were afterwards.
QList<QPointF> shift_length_preview_points(const shift_preview_inputs& inputs);

} // namespace corvane
