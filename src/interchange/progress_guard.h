#pragma once
// A progress window that is closed however the work ends, or earlier through close().
#include "platform/progress.h"

#include <memory>

namespace corvane {

class progress_guard {
public:
    explicit progress_guard(progress_kind kind) : window_(open_progress_window(kind)) {}
    ~progress_guard() { close(); }
    progress_guard(const progress_guard&) = delete;
    progress_guard& operator=(const progress_guard&) = delete;

    progress_window* operator->() { return window_.get(); }
    void close() {
        if (window_)
            window_->close();
        window_.reset();
    }

private:
    std::unique_ptr<progress_window> window_;
};

} // namespace corvane
