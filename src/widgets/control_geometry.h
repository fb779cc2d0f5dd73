#pragma once
// A control's place and size in twips, as the layout code of the windows computes them. A window's
// width and height are its outer size, frame and caption included; a child's are its own.

class QWidget;

namespace corvane {

int left_twips(const QWidget& widget);
int top_twips(const QWidget& widget);
int width_twips(const QWidget& widget);
int height_twips(const QWidget& widget);
void set_left_twips(QWidget& widget, int twips);
void set_top_twips(QWidget& widget, int twips);
void set_width_twips(QWidget& widget, int twips);
void set_height_twips(QWidget& widget, int twips);

// 0 brings the control in front of its siblings, 1 puts it behind them.
void z_order(QWidget& widget, int position = 0);

// Places a window centred across its screen's free area, a third of its own height above the
// area's third line (the place the import and export dialogs open at).
void move_to_a_third_down(QWidget& window);

} // namespace corvane
