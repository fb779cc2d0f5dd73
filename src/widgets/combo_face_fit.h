#pragma once
// Drop-down lists whose face is narrower than its fonts need: the designed point sizes assume
// fonts that are narrower than those many systems substitute.
#include <QStringList>

class QComboBox;

namespace corvane {

// The width in pixels the face leaves for the chosen entry's text.
int face_text_width(const QComboBox& box);

// Sets the box's font to `point_size`, then lowers it in half points, down to
// `smallest_point_size`, until each of the texts fits the face. Returns whether they fit.
bool fit_face_font(QComboBox& box, const QStringList& texts, double point_size, double smallest_point_size);

} // namespace corvane
