#pragma once
#include <QString>

#include <functional>

namespace corvane {

// The windows that menu commands open, by window name. A command whose window is not registered
// is not offered: its menu item stays disabled. A window's opener shows it (modally, unless the
// window is the week editor) and returns when the command may go on.
using window_opener = std::function<void()>;

void register_window(const QString& window_name, window_opener opener);
void unregister_window(const QString& window_name);
bool is_window_registered(const QString& window_name);
// Runs the window's opener; false when no window of that name is registered.
bool open_registered_window(const QString& window_name);

} // namespace corvane
