#pragma once
#include "platform/dialog_answer.h"

#include <QString>

#include <any>
#include <functional>
#include <optional>

namespace corvane {

// The windows that menu commands open, by window name. A command whose window is not registered
// is not offered: its menu item stays disabled. A window's opener shows it (modally, unless the
// window is the week editor) and returns when the command may go on.
using window_opener = std::function<void()>;
// What a window opens on, for the windows that edit something the command chose: the record it
// edits, the department it adds to. Empty for the others, which ignore it.
using window_input = std::any;
using window_input_opener = std::function<void(const window_input&)>;
// The opener of a window that shows one record (a department, a role, an employee): it takes the
// record's id.
using record_window_opener = std::function<void(int id)>;
// The opener of a window that answers the id of what the user picked in it, or std::nullopt when
// it was left without a pick.
using picker_window_opener = std::function<std::optional<int>()>;
// The opener of a window that shows one record and answers whether the user went through with it
// (the swap window: ok, or cancelled).
using record_dialog_opener = std::function<dialog_answer(int id)>;

void register_window(const QString& window_name, window_opener opener);
void register_window_with_input(const QString& window_name, window_input_opener opener);
void register_record_window(const QString& window_name, record_window_opener opener);
void register_picker_window(const QString& window_name, picker_window_opener opener);
void register_record_dialog(const QString& window_name, record_dialog_opener opener);
void unregister_window(const QString& window_name);
bool is_window_registered(const QString& window_name);
// Runs the window's opener with the input; false when no window of that name is registered.
bool open_registered_window(const QString& window_name, const window_input& input = {});
// The same for a record window: it gets the id (a record window opened without one gets 0).
bool open_registered_window(const QString& window_name, int id);
// Runs the window's opener and answers what was picked in it; std::nullopt also when no window of
// that name is registered or the window is not a picker.
std::optional<int> pick_with_registered_window(const QString& window_name);
// Runs the window's opener for the record and answers its answer; cancelled also when no window of
// that name is registered or the window gives no answer.
dialog_answer open_record_dialog(const QString& window_name, int id);

// The input as the window's own type; a default T when it holds no T.
template <class T> T window_input_as(const window_input& input) {
    if (const T* value = std::any_cast<T>(&input))
        return *value;
    return T{};
}

} // namespace corvane
