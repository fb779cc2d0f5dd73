#pragma once
// Pictures by name: the program's bar icons and bitmaps ("BAR0".."BAR30", "BAR-ADHERANCE",
// "BAR-NOTSCHEDULED", "BAR_REQUIRED_SHIFT", "PALEGREENBAR", "YELLOWBAR", "GREENBAR", "REDBAR",
// "ORANGEBAR", "TICK"), drawn in code on first use, and the pictures of the hidden picture boxes
// ("GreyBar", "RequirementsPicture"). Grid cells hold these names.
#include <QPixmap>
#include <QString>

namespace corvane {

// The picture of the name; a null pixmap for an empty or unknown name.
QPixmap named_picture(const QString& name);
// Adds or replaces a picture under a name.
void register_picture(const QString& name, const QPixmap& picture);

// Where the opaque band of a bar icon lies: rows band_top .. band_top + band_height - 1.
inline constexpr int bar_size = 32;
inline constexpr int bar_band_top = 4;
inline constexpr int bar_band_height = 7;

} // namespace corvane
