#pragma once
// What the preview window shows, without the window: the page on view and the zoom. The window
// turns the zoom into an image size; fitting needs the size of the area the page is shown in.
#include <QSize>

namespace corvane {

class report_preview_state {
public:
    explicit report_preview_state(int page_count) : page_count_(page_count < 1 ? 1 : page_count) {}

    int page() const { return page_; } // 0-based
    int page_count() const { return page_count_; }
    // Moves to a page, kept within the first and the last.
    void go_to(int page);
    void first() { go_to(0); }
    void previous() { go_to(page_ - 1); }
    void next() { go_to(page_ + 1); }
    void last() { go_to(page_count_ - 1); }
    bool has_previous() const { return page_ > 0; }
    bool has_next() const { return page_ < page_count_ - 1; }

    // Pixels a millimetre of the page; 100 % shows a millimetre at 96 dots an inch.
    double dots_per_mm() const { return zoom_ * 96.0 / 25.4; }
    double zoom() const { return zoom_; }
    void set_zoom(double zoom);
    void zoom_in() { set_zoom(zoom_ * 1.25); }
    void zoom_out() { set_zoom(zoom_ / 1.25); }
    // The zoom at which a page of that size in millimetres fills the area's width (or all of it).
    void fit_width(double page_width_mm, const QSize& area);
    void fit_page(double page_width_mm, double page_height_mm, const QSize& area);

    static constexpr double min_zoom = 0.2;
    static constexpr double max_zoom = 5.0;

private:
    int page_count_;
    int page_ = 0;
    double zoom_ = 1.0;
};

} // namespace corvane
