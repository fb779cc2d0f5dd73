/*
 * Picks the processor behind the QuickBooks exchange. When a processor is installed, the
 * file-level pointer names it; otherwise a built-in one is used, which reports itself unavailable
 * and raises run_time_error from every exchange call. set_quickbooks_processor swaps the pointer
 * and returns the one it replaced, so a caller can put it back.
 */
#include "interchange/quickbooks_processor.h"

#include "platform/run_time_error.h"

namespace corvane {

namespace {

class unavailable_processor final : public quickbooks_request_processor {
public:
    bool is_available() override { return false; }
    void open_connection(const QString&, const QString&) override { fail(); }
    QString begin_session(const QString&, int) override { fail(); }
    QString process_request(const QString&, const QString&) override { fail(); }
    void end_session(const QString&) override { fail(); }
    void close_connection() override { fail(); }

private:
    // Being noreturn lets the QString-returning overrides above end on fail() with no return
    // statement.
    [[noreturn]] static void fail() {
        throw run_time_error(err_invalid_argument, QStringLiteral("quickbooks_request_processor"),
                             QStringLiteral("The QuickBooks SDK is not installed."));
    }
};

unavailable_processor default_processor;
quickbooks_request_processor* installed = nullptr;

} // namespace

quickbooks_request_processor& current_quickbooks_processor() {
    return installed ? *installed : default_processor;
}

quickbooks_request_processor* set_quickbooks_processor(quickbooks_request_processor* processor) {
    quickbooks_request_processor* previous = installed;
    installed = processor;
    return previous;
}

} // namespace corvane
