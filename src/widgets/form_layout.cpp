/*
 * Converts design measures in twips to pixels, and builds the design font and colours. tw rounds
 * each value separately, so tw_rect rounds left, top, width and height one by one.
 */
#include "widgets/form_layout.h"

#include "platform/numbers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace corvane {

int tw(int twips) {
    // For example, 100 twips gives 6.67, which rounds to 7 pixels, and 1455 twips gives exactly
    // 97.
    return round_half_even(twips / 15.0);
}

QRect tw_rect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

QFont form_font(bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

void set_colours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    // A default-constructed QColor is invalid, so passing one leaves that colour untouched.
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

} // namespace corvane
