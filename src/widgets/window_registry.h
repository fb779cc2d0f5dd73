#pragma once
#include "platform/dialog_answer.h"

#include <QString>

#include <functional>

class QWidget;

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

// A window opened for one record (an employee, ...) given by its id, over a parent window; it
// answers ok or cancelled. Registering one registers its name as well, so that the commands
// that open it are offered; opened by name alone it shows no record.
using record_window_opener = std::function<dialog_answer(QWidget* parent, int id)>;
void register_record_window(const QString& window_name, record_window_opener opener);
// Runs the window's opener for the record; cancelled when no such window is registered.
dialog_answer open_record_window(const QString& window_name, QWidget* parent, int id);

} // namespace corvane
