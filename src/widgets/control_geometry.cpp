/*
 * Reads and sets a widget's place and size in twips, converting through px_to_twips and
 * twips_to_px. The getters read frameGeometry, so a window's values include its frame. The width
 * and height setters subtract what the frame adds, because resize takes the client size.
 * move_to_a_third_down and z_order work in pixels and on stacking instead of twips.
 */
#include "widgets/control_geometry.h"

#include "widgets/twips.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace corvane {

namespace {

// What the frame adds to a window's client size (nothing for a child or a window not yet shown).
QSize frame_extra(const QWidget& widget) {
    if (!widget.isWindow())
        return QSize(0, 0);
    const QRect outer = widget.frameGeometry();
    return QSize(outer.width() - widget.width(), outer.height() - widget.height());
}

} // namespace

int left_twips(const QWidget& widget) {
    // The cast to int drops any fraction of the converted value.
    return static_cast<int>(px_to_twips(widget.frameGeometry().x()));
}
int top_twips(const QWidget& widget) {
    return static_cast<int>(px_to_twips(widget.frameGeometry().y()));
}
int width_twips(const QWidget& widget) {
    return static_cast<int>(px_to_twips(widget.frameGeometry().width()));
}
int height_twips(const QWidget& widget) {
    return static_cast<int>(px_to_twips(widget.frameGeometry().height()));
}

void set_left_twips(QWidget& widget, int twips) {
    // The frame's current y is kept, so only the left edge moves.
    widget.move(twips_to_px(twips), widget.frameGeometry().y());
}

void set_top_twips(QWidget& widget, int twips) {
    widget.move(widget.frameGeometry().x(), twips_to_px(twips));
}

void set_width_twips(QWidget& widget, int twips) {
    // If twips_to_px gives 200 and the frame adds 16 pixels, the client width becomes 184. The max
    // stops a size below the frame from going negative.
    widget.resize(std::max(0, twips_to_px(twips) - frame_extra(widget).width()), widget.height());
}

void set_height_twips(QWidget& widget, int twips) {
    widget.resize(widget.width(), std::max(0, twips_to_px(twips) - frame_extra(widget).height()));
}

void z_order(QWidget& widget, int position) {
    // Any position other than 0 lowers the widget.
    if (position == 0)
        widget.raise();
    else
        widget.lower();
}

void move_to_a_third_down(QWidget& window) {
    // A window with no screen stays where it is.
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        // This uses the client size, not the frame. On a free area of 0,0 by 1920x1080 with a
        // 600x300 window: x = 960 - 300 = 660 and y = 360 - 100 = 260.
        window.move(area.x() + area.width() / 2 - window.width() / 2,
                    area.y() + area.height() / 3 - window.height() / 3);
    }
}

} // namespace corvane
