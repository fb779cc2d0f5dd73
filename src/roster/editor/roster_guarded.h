#pragma once
// The editor's error boundary for its event handlers.
#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include <QString>
#include <exception>
#include <utility>

namespace corvane {

// Runs a handler as a slot: what it raises is reported, named by `source` where it is no run-time
// error of our own, and the editor goes on.
template <class F> void run_guarded(const char* source, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const run_time_error& error) {
        report_run_time_error(error);
    } catch (const std::exception& error) {
        report_unexpected_error(error, QString::fromLatin1(source));
    }
}

} // namespace corvane
