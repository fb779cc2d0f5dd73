#pragma once
#include <QString>
#include <functional>

namespace corvane {

class run_time_error;

// Where error reports are logged: the application installs its log writer at start-up.
using log_writer = std::function<void(const QString& source, const QString& text)>;
void set_error_log_writer(log_writer writer);

// Logs the text and shows nothing (where a box cannot safely be shown).
void log_error(const QString& text, const QString& source = QString());

// Shows a critical box with the text exactly as given ("Error: name: ...") and logs it.
void report_error(const QString& text, const QString& source = QString());

// For the catch-all at an event handler's boundary: shows and logs
// "Run-time error <n>: <description>" and lets the program go on.
void report_run_time_error(const run_time_error& error);
void report_unexpected_error(const std::exception& error, const QString& source);

} // namespace corvane
