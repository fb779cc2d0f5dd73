/*
 * Keeps a report's settings, runs the engine on action(1) and hands the laid-out document and a
 * shared printer to an installed preview service; also builds the text of the report error box.
 */
#include "reports/report_control.h"

#include "reports/report_engine.h"
#include "reports/report_errors.h"

#include <QPrinter>

namespace corvane {

namespace {
// Not owned; set_report_preview_service swaps it and returns the previous one.
report_preview_service* g_preview_service = nullptr;
}

report_preview_service* set_report_preview_service(report_preview_service* service) {
    report_preview_service* previous = g_preview_service;
    g_preview_service = service;
    return previous;
}

report_preview_service* current_report_preview_service() {
    return g_preview_service;
}

report_control::report_control() = default;
report_control::~report_control() = default;

// Made on first use and then reused, so a printer chosen in the dialog stays for later previews.
QPrinter& report_control::printer() {
    if (!printer_)
        printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void report_control::action(int value) {
    // Any other value raises before anything runs, leaving the last document as it was.
    if (value != 1)
        raise_report_error(err_report_output, QStringLiteral("Only action 1 (run the report) is known."));
    // The last document is replaced before any preview; data_files, connect and settings are not
    // passed to the engine.
    last_ = open_report(report_file_name, selection_formula, parameters);
    if (g_preview_service) {
        // Makes sure printer_ exists before the shared pointer is handed over.
        printer();
        g_preview_service->show_preview(last_, printer_, preview_caption);
    }
}

bool report_control::select_printer() {
    // Without a service answers false and creates no printer.
    return g_preview_service && g_preview_service->select_printer(printer());
}

QString report_error_text(int number, const QString& description, const QStringList& further) {
    // Only a CR follows the number: number 5, "Bad" and {"db"} give "Error#: 5.\rBad\r\n\r\ndb".
    QString text = QStringLiteral("Error#: %1.\r%2").arg(number).arg(description);
    for (const QString& line : further)
        text += QStringLiteral("\r\n\r\n") + line;
    return text;
}

} // namespace corvane
