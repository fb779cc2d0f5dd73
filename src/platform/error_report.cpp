#include "platform/error_report.h"

#include "platform/message_box.h"
#include "platform/run_time_error.h"

namespace corvane {

namespace {
log_writer g_log_writer;
}

void set_error_log_writer(log_writer writer) {
    g_log_writer = std::move(writer);
}

void log_error(const QString& text, const QString& source) {
    if (g_log_writer)
        g_log_writer(source, text);
}

void report_error(const QString& text, const QString& source) {
    log_error(text, source);
    message_box(text, mb_critical);
}

void report_run_time_error(const run_time_error& error) {
    report_error(QStringLiteral("Run-time error %1: %2").arg(error.number()).arg(error.description()),
                 error.source());
}

void report_unexpected_error(const std::exception& error, const QString& source) {
    if (const auto* rte = dynamic_cast<const run_time_error*>(&error)) {
        report_run_time_error(*rte);
        return;
    }
    report_error(QStringLiteral("Run-time error: %1").arg(QString::fromLocal8Bit(error.what())), source);
}

} // namespace corvane
