/*
 * Keeps the preview's page between the first and the last and its zoom between min_zoom and
 * max_zoom; both fit methods go through set_zoom, so they obey the same bounds.
 */
#include "reports/report_preview_state.h"

#include <algorithm>

namespace corvane {

void report_preview_state::go_to(int page) {
    // The constructor keeps page_count_ at 1 or more, so the upper bound is never below 0.
    page_ = std::clamp(page, 0, page_count_ - 1);
}

void report_preview_state::set_zoom(double zoom) {
    zoom_ = std::clamp(zoom, min_zoom, max_zoom);
}

void report_preview_state::fit_width(double page_width_mm, const QSize& area) {
    if (page_width_mm > 0 && area.width() > 0)
        set_zoom(area.width() / (page_width_mm * 96.0 / 25.4));
}

void report_preview_state::fit_page(double page_width_mm, double page_height_mm, const QSize& area) {
    if (page_width_mm <= 0 || page_height_mm <= 0 || area.width() <= 0 || area.height() <= 0)
        return;
    const double per_mm = 96.0 / 25.4;
    // A 210 by 297 mm page at 3.78 px/mm in an 800 by 600 area gives min(1.008, 0.535), so the
    // zoom is 0.535.
    set_zoom(std::min(area.width() / (page_width_mm * per_mm), area.height() / (page_height_mm * per_mm)));
}

} // namespace corvane
