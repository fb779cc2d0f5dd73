#pragma once
// The selection formula a report command hands the engine: empty (every row) or one comparison
// "{Table.Column} op number" with op one of = <> < <= > >=. The name must be a field the
// definition declares; the number is bound, never written into the statement.
#include <QMap>
#include <QString>

namespace corvane {

struct report_selection {
    QString condition; // SQL with the bound value :formula_value; "1 = 1" for an empty formula
    bool has_value = false;
    qlonglong value = 0;
};

// Raises err_report_formula with "formula rejected" for anything but the forms above.
report_selection parse_selection_formula(const QString& formula, const QMap<QString, QString>& fields);

} // namespace corvane
