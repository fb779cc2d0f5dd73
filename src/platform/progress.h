#pragma once
#include <QString>
#include <memory>

namespace corvane {

// A progress window as the logic sees it: two caption lines, a value from 0 to 100, and a Cancel
// that the user may press while the work yields (do_events). Closing it hides and unloads it.
class progress_window {
public:
    virtual ~progress_window() = default;
    virtual void set_label1(const QString& text) = 0;
    virtual void set_label2(const QString& text) = 0;
    virtual void set_value(int percent) = 0;
    // The free text above the heading (the general window's Label3); other windows have none.
    virtual void set_label3(const QString& text) { (void)text; }
    // Redraws the bar picture from the value now held.
    virtual void update_percent_complete_bar() {}
    virtual void refresh() = 0;
    virtual bool cancelled() const = 0;
    virtual void close() = 0;
};

enum class progress_kind {
    general, // the scheduler's progress window, with Cancel
    // The same window for a command that neither polls its Cancel nor can go on without its
    // window (it lets the loop run only to have the windows drawn): Cancel is shown as not
    // available.
    general_without_cancel,
    t5_export, // the small file-export progress window, without Cancel
};

// Opens progress windows: real windows in the program, recording ones in tests.
class progress_service {
public:
    virtual ~progress_service() = default;
    virtual std::unique_ptr<progress_window> open(progress_kind kind) = 0;
};

// Opens a progress window through the installed service; without one, a silent window that
// remembers its state.
std::unique_ptr<progress_window> open_progress_window(progress_kind kind);
progress_service* set_progress_service(progress_service* service);

} // namespace corvane
