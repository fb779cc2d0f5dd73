#pragma once
// Key codes, shift bits and mouse buttons as the window handlers receive them.

namespace corvane {

inline constexpr int key_backspace = 8;
inline constexpr int key_tab = 9;
inline constexpr int key_return = 13;
inline constexpr int key_shift = 16;
inline constexpr int key_control = 17;
inline constexpr int key_menu = 18; // Alt
inline constexpr int key_escape = 27;
inline constexpr int key_space = 32;
inline constexpr int key_page_up = 33;
inline constexpr int key_page_down = 34;
inline constexpr int key_end = 35;
inline constexpr int key_home = 36;
inline constexpr int key_left = 37;
inline constexpr int key_up = 38;
inline constexpr int key_right = 39;
inline constexpr int key_down = 40;
inline constexpr int key_insert = 45;
inline constexpr int key_delete = 46;
inline constexpr int key_0 = 48;   // digits 48-57
inline constexpr int key_a = 65;   // letters 65-90, whatever the case typed
inline constexpr int key_f1 = 112; // F1-F12 112-123

// Shift state bits, compared as a whole by the handlers.
inline constexpr int shift_mask = 1;
inline constexpr int ctrl_mask = 2;
inline constexpr int alt_mask = 4;

// Mouse buttons (and held buttons as bits).
inline constexpr int left_button = 1;
inline constexpr int right_button = 2;
inline constexpr int middle_button = 4;

} // namespace corvane
