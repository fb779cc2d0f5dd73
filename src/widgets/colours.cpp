/*
 * Turns the designs' colour numbers into QColors, taking a system colour from the application's
 * current palette, and gives a control's text one colour in both its entry and button-face roles.
 */
#include "widgets/colours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace corvane {

namespace {

QColor system_color(std::uint32_t index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5:
        return palette.color(QPalette::Base); // window background
    case 8:
        return palette.color(QPalette::Text); // window text
    case 13:
        return palette.color(QPalette::Highlight); // selected items
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Button); // button face
    case 18:
        return palette.color(QPalette::ButtonText);
    default:
        // Any index not listed takes the window colour.
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor bgr_color(std::uint32_t value) {
    // E.g. 0x8000000F keeps its low byte, 15, and gives the button face.
    if (value & 0x80000000u)
        return system_color(value & 0xFFu);
    // Red is the low byte: 0x0000FF00 gives pure green.
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

void set_text_colour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

} // namespace corvane
