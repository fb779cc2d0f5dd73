#pragma once
// Qt's keys, modifiers and mouse buttons as the window handlers receive them (input_codes.h).
#include <Qt>

class QKeyEvent;

namespace corvane {

// The key code of a key event: arrows 37-40, Home 36, End 35, letters 65-90 whatever the case,
// digits 48-57, F1-F12 112-123, bare Shift/Ctrl/Alt 16/17/18; 0 for a key without a code.
int key_code_of(const QKeyEvent& event);
int key_code_of(int qt_key);
// Shift 1, Ctrl 2, Alt 4, added up.
int shift_state(Qt::KeyboardModifiers modifiers);
// The button of a press or release: left 1, right 2, middle 4; 0 for others.
int button_code(Qt::MouseButton button);
// The buttons held during a move, as the same bits added up.
int buttons_state(Qt::MouseButtons buttons);

} // namespace corvane
