#pragma once
// The request processor that exchanges qbXML with the QuickBooks company file that is open. The
// live processor is the vendor's Windows SDK component, which this program does not carry; the
// default processor says so, and tests install a fake. Failures raise run_time_error.
#include <QString>

namespace corvane {

class quickbooks_request_processor {
public:
    virtual ~quickbooks_request_processor() = default;
    // False when no live exchange can run here: the export then stops after writing its request.
    virtual bool is_available() = 0;
    virtual void open_connection(const QString& application_id, const QString& application_name) = 0;
    // The session ticket. company_file empty: the file open in QuickBooks; file_mode 2: either mode.
    virtual QString begin_session(const QString& company_file, int file_mode) = 0;
    // The response text of the request.
    virtual QString process_request(const QString& ticket, const QString& request) = 0;
    virtual void end_session(const QString& ticket) = 0;
    virtual void close_connection() = 0;
};

// The installed processor, or the default one that is never available.
quickbooks_request_processor& current_quickbooks_processor();
// Installs a processor (nullptr: the default); returns the previous one (nullptr for the default).
quickbooks_request_processor* set_quickbooks_processor(quickbooks_request_processor* processor);

} // namespace corvane
