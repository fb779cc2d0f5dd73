#pragma once

class QColor;
class QWidget;

namespace corvane {

// A fixed dialog border with a caption and, when asked for, a close box; no minimise or maximise
// button. The dialog keeps the size its form gives it.
void set_fixed_dialog_frame(QWidget* dialog, bool close_box);

// Places a window horizontally centred on its screen, its top at screen_fraction of the screen
// height less own_fraction of its own height.
void place_dialog(QWidget* dialog, double screen_fraction, double own_fraction);

// Fills the window's background with one colour.
void set_dialog_back_colour(QWidget* dialog, const QColor& colour);

} // namespace corvane
