#pragma once
// Drop-down lists and captions narrower than their fonts need: the designed point sizes assume
// fonts that are narrower than those many systems substitute.
#include <QStringList>

class QComboBox;
class QFont;
class QLabel;

namespace corvane {

// The width in pixels the face leaves for the chosen entry's text.
int face_text_width(const QComboBox& box);

// Sets the box's font to the largest size from `point_size` down to `smallest_point_size`, in half
// points, at which each of the texts fits the face, at the font's own width or else semi-condensed or
// condensed. Returns whether they fit; if not, the font is the smallest and narrowest tried.
bool fit_face_font(QComboBox& box, const QStringList& texts, double point_size, double smallest_point_size);

// The width in pixels the box needs to show each of the texts whole on its face in `font`, at that
// font's own width or else with the narrowest letters `fit_face_font` tries.
int face_width_showing(const QComboBox& box, const QStringList& texts, const QFont& font);

// The width in pixels a one-line label leaves for its text at the given font: its contents less
// its margins and the indent a framed label keeps.
int caption_text_width(const QLabel& label, const QFont& font);

// Gives a one-line label the font it inherits, or the largest smaller one (down to
// `smallest_point_size`, narrower letters first, as above) at which its text fits. Returns whether
// it fits.
bool fit_caption_font(QLabel& label, double smallest_point_size);

} // namespace corvane
