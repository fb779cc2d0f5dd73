#pragma once
// Laying out a window from its design: positions and sizes in twips, the design's default font,
// and plain background and text colours.
#include <QRect>

class QColor;
class QFont;
class QWidget;

namespace corvane {

// 15 twips make a pixel.
int tw(int twips);
QRect tw_rect(int left, int top, int width, int height);

// The designs' window font: 8.25-point sans serif, bold or not.
QFont form_font(bool bold);

// Sets the widget's background (filled) and text colour; an invalid colour leaves that one as it is.
void set_colours(QWidget* widget, const QColor& background, const QColor& text);

} // namespace corvane
