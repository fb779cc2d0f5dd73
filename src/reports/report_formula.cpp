/*
 * Turns a selection formula into a SQL condition for the definition's query: the field name is
 * looked up in the definition's fields and replaced by its SQL expression in parentheses, while
 * the number is returned separately to be bound as :formula_value.
 */
#include "reports/report_formula.h"

#include "reports/report_errors.h"

#include <QRegularExpression>

namespace corvane {

report_selection parse_selection_formula(const QString& formula, const QMap<QString, QString>& fields) {
    report_selection selection;
    if (formula.trimmed().isEmpty()) {
        selection.condition = QStringLiteral("1 = 1");
        return selection;
    }
    // At most nine digits with an optional minus sign, so the value always fits a qlonglong;
    // anything after the number, or a second comparison, fails the match.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*\{([A-Za-z_][A-Za-z0-9_]*\.[A-Za-z_][A-Za-z0-9_]*)\}\s*(<>|<=|>=|=|<|>)\s*(-?\d{1,9})\s*$)"));
    const QRegularExpressionMatch match = form.match(formula);
    const auto rejected = [&formula] {
        raise_report_error(err_report_formula, QStringLiteral("formula rejected: %1").arg(formula));
    };
    if (!match.hasMatch())
        rejected();
    // Field names compare as the engine's formulas do: without regard to case.
    QString expression;
    // When several field names differ only by case, the last one in the map's key order wins.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (it.key().compare(match.captured(1), Qt::CaseInsensitive) == 0)
            expression = it.value();
    // An unknown field, or one mapped to an empty expression, raises the same error as a malformed
    // formula.
    if (expression.isEmpty())
        rejected();
    // {Shift.Day_Nr} >= 3 with that field mapped to s.day gives "(s.day) >= :formula_value" and
    // value 3.
    selection.condition = QStringLiteral("(%1) %2 :formula_value").arg(expression, match.captured(2));
    selection.has_value = true;
    selection.value = match.captured(3).toLongLong();
    return selection;
}

} // namespace corvane
