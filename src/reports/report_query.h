#pragma once
// Reading a report's rows: the definition's SELECT with the formula's condition and the named
// parameters bound, run only when SQLite itself marks the statement as one read-only query, on
// the report's own read-only connection (report_reader).
#include "reports/report_definition.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace corvane {

struct report_rows {
    QStringList columns;
    QList<QVariantList> rows;

    int column(const QString& name) const; // -1 when absent (case-insensitive)
    QVariant value(int row, const QString& name) const;
};

// Raises err_report_query when the text is not exactly one statement that SQLite marks read-only
// and that returns columns, or does something a report may not (report_reader).
void check_read_only_query(const QString& sql);

// Runs the definition's query: {selection} becomes the formula's condition, the ORDER BY terms
// follow, :name placeholders take the parameters of that name. A formula on a definition whose
// query has no {selection} is refused as "formula rejected".
report_rows read_report_rows(const report_definition& definition, const QString& selection_formula,
                             const QVariantMap& parameters = {});

// One further read-only SELECT (a drawn kind's captions and tallies), parameters bound.
report_rows read_report_query(const QString& sql, const QVariantMap& parameters = {});

} // namespace corvane
