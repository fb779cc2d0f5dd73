#pragma once
#include "widgets/window_registry.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace corvane {

// What the main window's commands ask of the windows around them. The main window carries them
// out; tests record them.
class main_window_actions {
public:
    virtual ~main_window_actions() = default;
    // The guide panel and the help pane of the main window.
    virtual void hide_workflow_panel() = 0;
    virtual void show_pictorial_workflow() = 0;
    virtual void close_help_pane() = 0;
    // The employee picker by name (select_employee_frm): the employee picked, or nothing.
    virtual std::optional<int> pick_employee_by_name() = 0;
    // Shows the registered window of that name modally, on the input it takes (window_registry.h).
    virtual void open_window(const QString& window_name, const window_input& input = {}) = 0;
    // Shows the registered window of that name modally for the record `id` (a department, a role...).
    virtual void open_record_window(const QString& window_name, int id) = 0;
    // The generic select dialog: the picked row's id, or std::nullopt when it was cancelled.
    virtual std::optional<int> pick(const QString& caption, const QString& table, const QString& label_field,
                                    const QString& id_field, const QString& where) = 0;
    // The file picker: the chosen path, or std::nullopt when it was cancelled.
    virtual std::optional<QString> pick_file(const QString& caption, const QString& frame_caption,
                                             const QString& button_caption) = 0;
};

// A main-menu command with steps of its own around its window.
struct menu_handler {
    const char* menu_item;
    void (*run)(main_window_actions& window);
};

std::span<const menu_handler> main_menu_handlers();
const menu_handler* find_main_menu_handler(const QString& menu_item);

} // namespace corvane
