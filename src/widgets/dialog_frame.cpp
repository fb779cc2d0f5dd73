/*
 * Helpers that turn a widget into a fixed-size dialog, place it on its screen (or on the primary
 * screen) and fill its background. Apply them after the form has set the dialog's size, because
 * that size is the one that gets frozen.
 */
#include "widgets/dialog_frame.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace corvane {

void set_fixed_dialog_frame(QWidget* dialog, bool close_box) {
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (close_box)
        flags |= Qt::WindowCloseButtonHint;
    // Qt hides a shown widget whose flags change, so this belongs before the dialog is shown.
    dialog->setWindowFlags(flags);
    dialog->setFixedSize(dialog->size());
}

void place_dialog(QWidget* dialog, double screen_fraction, double own_fraction) {
    // With no screen at all, the dialog is not moved.
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int left = area.left() + (area.width() - dialog->width()) / 2;
    const int top =
        area.top() + static_cast<int>(area.height() * screen_fraction - dialog->height() * own_fraction);
    dialog->move(left, top);
}

void set_dialog_back_colour(QWidget* dialog, const QColor& colour) {
    // Without auto-fill, the Window colour of the palette is not painted behind the widget.
    dialog->setAutoFillBackground(true);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, colour);
    dialog->setPalette(palette);
}

} // namespace corvane
