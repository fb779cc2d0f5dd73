/*
 * Opens progress windows through an installed service; without one, a window that does nothing
 * with any call and never reports Cancel.
 */
#include "platform/progress.h"

namespace corvane {

namespace {
progress_service* g_progress_service = nullptr;

// Every call does nothing; set_label3 and update_percent_complete_bar keep the base class's empty
// defaults.
class silent_progress_window final : public progress_window {
public:
    void set_label1(const QString&) override {}
    void set_label2(const QString&) override {}
    void set_value(int) override {}
    void refresh() override {}
    bool cancelled() const override { return false; }
    void close() override {}
};
} // namespace

std::unique_ptr<progress_window> open_progress_window(progress_kind kind) {
    if (g_progress_service)
        return g_progress_service->open(kind);
    return std::make_unique<silent_progress_window>();
}

// Returns the previous service so the caller can restore it; the pointer is not owned.
progress_service* set_progress_service(progress_service* service) {
    auto* previous = g_progress_service;
    g_progress_service = service;
    return previous;
}

} // namespace corvane
