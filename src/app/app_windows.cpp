#include "app/app_windows.h"

namespace corvane {

namespace {

// Used when no windows are installed: nothing to show, and nobody can pick a file.
class no_windows final : public app_window_service {
public:
    void minimise_container() override {}
    void maximise_container() override {}
    void unload_container() override {}
    void show_splash() override {}
    void show_main_window() override {}
    std::optional<QString> pick_file(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

no_windows g_no_windows;
app_window_service* g_service = nullptr;

} // namespace

app_window_service* app_windows() {
    return g_service ? g_service : &g_no_windows;
}

app_window_service* set_app_window_service(app_window_service* service) {
    auto* previous = g_service;
    g_service = service;
    return previous;
}

} // namespace corvane
