#pragma once
// The report control a window holds: the settings a report command gives it, and action(1),
// which runs the report and opens its preview. Settings keep their values between runs.
#include "reports/report_document.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>

class QPrinter;

namespace corvane {

// Who shows previews and printer choices: the window layer in the program; tests install a
// recording one. Without one, action(1) only keeps the laid-out report.
class report_preview_service {
public:
    virtual ~report_preview_service() = default;
    // A modeless preview of the report, printing on `printer` (shared: the preview may outlive
    // the window whose control ran it); caption empty: the report's title.
    virtual void show_preview(std::shared_ptr<const report_document> document,
                              std::shared_ptr<QPrinter> printer, const QString& caption) = 0;
    // The printer-choice dialog on `printer`; false when the user cancels.
    virtual bool select_printer(QPrinter& printer) = 0;
};

report_preview_service* set_report_preview_service(report_preview_service* service);
report_preview_service* current_report_preview_service();

class report_control {
public:
    report_control();
    ~report_control();
    report_control(const report_control&) = delete;
    report_control& operator=(const report_control&) = delete;

    // DataFiles(i): the database each table of the report reads. Our engine reads the open
    // database; the names are kept as given.
    QMap<int, QString> data_files;
    QString report_file_name;
    QString selection_formula;
    QString connect;
    QMap<int, QVariant> settings; // the numbered display and output settings, kept as values
    QVariantMap parameters;       // named parameters the definition's query binds

    // 1: run the report now and show it in a modeless preview. Raises the engine's errors.
    void action(int value);
    // "Select Printer for Corvane Reporting": the printer-choice dialog on this control's printer.
    bool select_printer();
    QPrinter& printer();

    // The report of the last run (tests and the viewer read it).
    std::shared_ptr<const report_document> last_document() const { return last_; }
    // The caption the next preview shows instead of the report's title (the "Report Viewer").
    QString preview_caption;

private:
    std::shared_ptr<QPrinter> printer_;
    std::shared_ptr<const report_document> last_;
};

// The text of the report commands' error box: "Error#: ", number, ".", CR, description, then each
// further line after two CR LF pairs (the database and the report file).
QString report_error_text(int number, const QString& description, const QStringList& further = {});

} // namespace corvane
