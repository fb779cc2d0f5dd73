/*
 * Builds a laid-out report in one pass: the definition file is resolved inside the reports folder
 * and parsed, its main query runs with the selection formula and parameters, each extra query runs
 * with the parameters alone, and layout_report turns the rows into pages.
 */
#include "reports/report_engine.h"

#include "reports/report_files.h"
#include "reports/report_layout.h"
#include "reports/report_query.h"
#include "reports/report_reader.h"
#include "reports/report_texts.h"

namespace corvane {

std::shared_ptr<report_document> open_report(const QString& report_file_name,
                                             const QString& selection_formula,
                                             const QVariantMap& parameters) {
    const report_definition definition = load_report_definition(resolve_report_file(report_file_name));
    // Every query of the report, the headings' too, reads one copy of the file.
    const report_run run;
    const report_rows rows = read_report_rows(definition, selection_formula, parameters);
    // Keyed as the definition names them; the time bar's layout looks up "hours", "on_duty" and
    // "required", and a missing key gives it empty rows.
    QMap<QString, report_rows> extra;
    for (auto it = definition.extra_queries.begin(); it != definition.extra_queries.end(); ++it)
        extra.insert(it.key(), read_report_query(it.value(), parameters));
    report_text_context texts;
    return std::make_shared<report_document>(layout_report(definition, rows, extra, texts));
}

} // namespace corvane
