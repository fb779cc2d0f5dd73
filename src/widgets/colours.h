#pragma once
// Colours as the designs write them: &H00BBGGRR, blue in the high byte and red in the low one.
// A value with the top bit set names a system colour (&H8000000F is the face of a button).
#include <QColor>
#include <cstdint>

class QWidget;

namespace corvane {

QColor bgr_color(std::uint32_t value);

// The colour of a control's text, whether the control draws it as an entry or as a button face.
void set_text_colour(QWidget* control, const QColor& colour);

} // namespace corvane
