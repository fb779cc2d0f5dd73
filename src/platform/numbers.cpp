/*
 * Rounds doubles to int with a range check, and writes and recognises numbers independently of the
 * locale.
 */
#include "platform/numbers.h"

#include "platform/run_time_error.h"

#include <cmath>
#include <limits>

namespace corvane {

int round_half_even(double value) {
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour.
    const double rounded = std::nearbyint(value);
    // Converting a double outside int's range to int is undefined: refuse it first (NaN fails both
    // comparisons).
    if (!(rounded >= static_cast<double>(std::numeric_limits<int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<int>::max())))
        throw run_time_error(err_overflow, QStringLiteral("round_half_even"), QStringLiteral("Overflow"));
    return static_cast<int>(rounded);
}

QString number_text(double value) {
    // Ten fixed decimals with a full stop, then trailing zeros and a bare stop are cut: 7.5 gives
    // "7.5000000000", then "7.5"; magnitudes below half of the tenth decimal come out as zero.
    QString text = QString::number(value, 'f', 10);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A tiny negative value such as -1e-12 trims to "-0" and is shown as "0".
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

bool is_numeric_text(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

} // namespace corvane
