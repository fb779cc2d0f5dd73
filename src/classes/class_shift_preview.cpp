/*
 * Turns the class window's shift-length boxes into preview points by drawing random shift lengths
 * in quarter hours. read_shift_preview_inputs parses the boxes into floats and marks whether all
 * of them were numbers. shift_length_preview_points takes that result and sets the shared week's
 * periods per hour to 4 for its duration through periods_per_hour_scope. It then runs two
 * clock-seeded passes of get_random_shift_duration: the first only counts lengths to find the
 * tallest column, and the second places one point per draw scaled by that height.
 */
#include "classes/class_shift_preview.h"

#include "classes/class_fields.h"
#include "platform/random.h"
#include "platform/run_time_error.h"
#include "roster/auto/roster_auto_booking.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

#include <cmath>
#include <map>

namespace corvane {

namespace {

constexpr int preview_periods_per_hour = 4;

// Any finite number passes, fractions included. ok is false for empty or non-numeric text, and
// infinities are refused by isfinite.
bool read_whole(const QString& text, float& value) {
    bool ok = false;
    value = text.trimmed().toFloat(&ok);
    return ok && std::isfinite(value);
}

// Restores the week editor's periods per hour whatever happens during the draws.
class periods_per_hour_scope {
public:
    // The destructor restores the saved value, so an exception or early return in
    // shift_length_preview_points still leaves the week editor's setting as it was.
    periods_per_hour_scope() : saved_(current_week().periods.per_hour) {
        current_week().periods.per_hour = preview_periods_per_hour;
    }
    ~periods_per_hour_scope() { current_week().periods.per_hour = saved_; }
    periods_per_hour_scope(const periods_per_hour_scope&) = delete;
    periods_per_hour_scope& operator=(const periods_per_hour_scope&) = delete;

private:
    int saved_;
};

int draw_length(const shift_preview_inputs& in) {
    return get_random_shift_duration(in.min_hrs_day, in.max_hrs_day, in.optimal_minimum_hours,
                                     in.optimal_maximum_hours, in.optimal_mean_hours, in.standard_deviation);
}

} // namespace

shift_preview_inputs read_shift_preview_inputs(class_window window, const class_boxes& boxes) {
    shift_preview_inputs in;
    // Only the add window reads an empty optimal box as 0. The edit window needs a number in each
    // optimal box, and both windows need numbers for the limits and the deviation.
    const auto optimal = [window](const QString& text, float& value) {
        if (window == class_window::add && text.isEmpty()) {
            value = 0;
            return true;
        }
        return read_whole(text, value);
    };
    // && stops at the first unreadable box, leaving the later fields at 0 and readable false.
    in.readable = read_whole(boxes.field4, in.min_hrs_day) && read_whole(boxes.field3, in.max_hrs_day) &&
                  optimal(boxes.optimal_min_hrs_text, in.optimal_minimum_hours) &&
                  optimal(boxes.optimal_max_hrs_text, in.optimal_maximum_hours) &&
                  optimal(boxes.optimal_mean_hrs_text, in.optimal_mean_hours) &&
                  read_whole(boxes.standard_deviation_text, in.standard_deviation);
    return in;
}

QList<QPointF> shift_length_preview_points(const shift_preview_inputs& in) {
    QList<QPointF> points;
    // The bell curve's base is deviation * sqrt(2 pi); at 1 (a deviation near 0.4) it gives no
    // usable lengths.
    const double base = static_cast<double>(in.standard_deviation) * std::sqrt(2 * M_PI);
    if (!in.readable || in.max_hrs_day <= 0 || in.standard_deviation <= 0 || std::fabs(base - 1) < 1e-3)
        return points;
    const periods_per_hour_scope quarter_hours;
    try {
        randomize_from_clock();
        std::map<int, int> counts;
        // top is the largest count of any single length. If all 10000 draws came out as 32, top
        // would be 10000.
        int top = 0;
        for (int n = 0; n < shift_preview_draws; ++n) {
            const int length = draw_length(in);
            if (length < 0)
                continue;
            top = std::max(top, ++counts[length]);
        }
        // Every draw was negative, so there is no height to scale by.
        if (top == 0)
            return points;
        randomize_from_clock();
        counts.clear();
        // width is the daily maximum in quarter hours. With a maximum of 8 hours it is 32, so a
        // 16-period draw lands at x 0.5.
        const double width = preview_periods_per_hour * static_cast<double>(in.max_hrs_day);
        for (int n = 0; n < shift_preview_draws; ++n) {
            const int length = draw_length(in);
            if (length < 0)
                continue;
            const int count = ++counts[length];
            // The first draw of a length sits near the bottom, for example count 1 of top 500
            // gives y 0.998. The tallest column reaches the top at y 0.
            points << QPointF(length / width, 1.0 - static_cast<double>(count) / top);
        }
    } catch (const run_time_error&) {
        // A throwing draw discards every point gathered so far, so the preview shows nothing
        // rather than a partial picture.
        points.clear();
    }
    return points;
}

} // namespace corvane
