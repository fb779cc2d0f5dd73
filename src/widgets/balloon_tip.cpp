/*
 * Shows the title and text as a Qt tool tip at the control's bottom-left corner. close hides tool
 * tips only after a show by this object, and show does nothing once the guarded control is gone.
 */
#include "widgets/balloon_tip.h"

#include <QToolTip>
#include <QWidget>

namespace corvane {

balloon_tip::balloon_tip(QWidget* control, const QString& text, const QString& title)
    : control_(control), text_(text), title_(title) {}

void balloon_tip::show() {
    if (!control_)
        return;
    const QString shown = title_.isEmpty() ? text_ : title_ + u'\n' + text_;
    QToolTip::showText(control_->mapToGlobal(QPoint(0, control_->height())), shown, control_);
    shown_ = true;
}

void balloon_tip::close() {
    if (shown_)
        QToolTip::hideText();
    shown_ = false;
}

} // namespace corvane
