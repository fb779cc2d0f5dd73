#pragma once
#include <QString>

#include <any>
#include <functional>

namespace corvane {

// The windows that menu commands open, by window name. A command whose window is not registered
// is not offered: its menu item stays disabled. A window's opener shows it (modally, unless the
// window is the week editor) and returns when the command may go on.
using window_opener = std::function<void()>;
// What a window opens on, for the windows that edit something the command chose: the record it
// edits, the department it adds to. Empty for the others, which ignore it.
using window_input = std::any;
using window_input_opener = std::function<void(const window_input&)>;

void register_window(const QString& window_name, window_opener opener);
void register_window_with_input(const QString& window_name, window_input_opener opener);
void unregister_window(const QString& window_name);
bool is_window_registered(const QString& window_name);
// Runs the window's opener with the input; false when no window of that name is registered.
bool open_registered_window(const QString& window_name, const window_input& input = {});

// The input as the window's own type; a default T when it holds no T.
template <class T> T window_input_as(const window_input& input) {
    if (const T* value = std::any_cast<T>(&input))
        return *value;
    return T{};
}

} // namespace corvane
