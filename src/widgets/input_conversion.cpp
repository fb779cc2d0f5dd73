/*
 * Maps Qt's key codes, modifiers and mouse buttons onto the program's own numeric codes. Letters,
 * digits and F1-F12 are mapped by their offset from the first key of each range, and other keys
 * one by one. Modifiers and held buttons become sums of bits.
 */
#include "widgets/input_conversion.h"

#include "widgets/input_codes.h"

#include <QKeyEvent>

namespace corvane {

int key_code_of(int qt_key) {
    // Qt's letter keys are contiguous, so Key_C maps to 65 + 2 = 67.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return key_a + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return key_0 + (qt_key - Qt::Key_0);
    // Key_F5 maps to 112 + 4 = 116.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
        return key_f1 + (qt_key - Qt::Key_F1);
    switch (qt_key) {
    case Qt::Key_Backspace:
        return key_backspace;
    case Qt::Key_Tab:
    // Backtab is Shift+Tab and gets the Tab code; the Shift shows up in shift_state.
    case Qt::Key_Backtab:
        return key_tab;
    case Qt::Key_Return:
    // The keypad Enter gets the same code as Return.
    case Qt::Key_Enter:
        return key_return;
    case Qt::Key_Shift:
        return key_shift;
    case Qt::Key_Control:
        return key_control;
    case Qt::Key_Alt:
        return key_menu;
    case Qt::Key_Escape:
        return key_escape;
    case Qt::Key_Space:
        return key_space;
    case Qt::Key_PageUp:
        return key_page_up;
    case Qt::Key_PageDown:
        return key_page_down;
    case Qt::Key_End:
        return key_end;
    case Qt::Key_Home:
        return key_home;
    case Qt::Key_Left:
        return key_left;
    case Qt::Key_Up:
        return key_up;
    case Qt::Key_Right:
        return key_right;
    case Qt::Key_Down:
        return key_down;
    case Qt::Key_Insert:
        return key_insert;
    case Qt::Key_Delete:
        return key_delete;
    default:
        // Every other key gives 0, so callers cannot tell unmapped keys apart.
        return 0;
    }
}

int key_code_of(const QKeyEvent& event) {
    return key_code_of(event.key());
}

int shift_state(Qt::KeyboardModifiers modifiers) {
    // Meta is ignored. Ctrl+Shift gives 1 | 2 = 3.
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= shift_mask;
    if (modifiers & Qt::ControlModifier)
        state |= ctrl_mask;
    if (modifiers & Qt::AltModifier)
        state |= alt_mask;
    return state;
}

int button_code(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return left_button;
    case Qt::RightButton:
        return right_button;
    case Qt::MiddleButton:
        return middle_button;
    default:
        // Back, forward and other extra buttons give 0.
        return 0;
    }
}

// Each held button adds its bit, so left and right together give 3.
int buttons_state(Qt::MouseButtons buttons) {
    int state = 0;
    if (buttons & Qt::LeftButton)
        state |= left_button;
    if (buttons & Qt::RightButton)
        state |= right_button;
    if (buttons & Qt::MiddleButton)
        state |= middle_button;
    return state;
}

} // namespace corvane
