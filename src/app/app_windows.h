#pragma once
#include <QString>

#include <optional>

namespace corvane {

// The windows that start-up and the database session show, as the logic sees them. The program
// installs the real windows; tests install a recording stand-in. Without one, nothing is shown
// and the file picker answers as if cancelled.
class app_window_service {
public:
    virtual ~app_window_service() = default;

    // The container window main_container_frm.
    virtual void minimise_container() = 0;
    virtual void maximise_container() = 0;
    // Hides and unloads the container; the program ends with it.
    virtual void unload_container() = 0;

    // The splash title_frm, shown modally: returns when it has closed itself.
    virtual void show_splash() = 0;

    // The main window main_corvane_frm as the container's child, shown without waiting.
    virtual void show_main_window() = 0;

    // The file picker generic_import_frm with these captions, shown modally: the chosen path, or
    // std::nullopt when it was cancelled or closed.
    virtual std::optional<QString> pick_file(const QString& caption, const QString& frame_caption,
                                             const QString& button_caption) = 0;
};

app_window_service* app_windows();
// Installs the service; returns the previous one.
app_window_service* set_app_window_service(app_window_service* service);

} // namespace corvane
