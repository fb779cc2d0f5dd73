/*
 * Emits clicked when a left-button press is followed by a left-button release inside the label;
 * the cursor shows a pointing hand.
 */
#include "widgets/click_label.h"

#include <QMouseEvent>

namespace corvane {

click_label::click_label(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void click_label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void click_label::mouseReleaseEvent(QMouseEvent* event) {
    // A release dragged off the label cancels the click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace corvane
