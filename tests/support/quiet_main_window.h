#pragma once
// The main window around a command run by a test: nothing to pick, nothing to show.
#include "shell/main_menu_handlers.h"

#include <QString>
#include <optional>

namespace corvane::test {

class quiet_main_window final : public main_window_actions {
public:
    void hide_workflow_panel() override {}
    void show_pictorial_workflow() override {}
    void close_help_pane() override {}
    std::optional<int> pick_employee_by_name() override { return std::nullopt; }
    void open_window(const QString&, const window_input&) override {}
    void open_record_window(const QString&, int) override {}
    std::optional<int> pick(const QString&, const QString&, const QString&, const QString&,
                            const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> pick_file(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

} // namespace corvane::test
