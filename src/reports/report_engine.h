#pragma once
// The report engine's one entry: a definition file of the reports folder, a selection formula and
// named parameters in; the laid-out report out, read from the open database.
#include "reports/report_document.h"

#include <QVariantMap>
#include <memory>

namespace corvane {

// Resolves the file inside the reports folder, reads the definition, runs its read-only query
// (and a drawn kind's further queries) and lays the pages out. Raises the engine's errors.
std::shared_ptr<report_document> open_report(const QString& report_file_name,
                                             const QString& selection_formula = {},
                                             const QVariantMap& parameters = {});

} // namespace corvane
