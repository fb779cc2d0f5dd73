/*
 * Small text and number helpers: appending, defaults for missing values, one-character replacement
 * and 16-bit checked counting.
 */
#include "app/text_helpers.h"

#include "platform/run_time_error.h"

#include <limits>

namespace corvane {

namespace {

// The result arrives computed in 64 bits, so the check sees the true value: 32767 + 1 gives 32768,
// above the qint16 maximum, and raises err_overflow.
int checked_16bit(qint64 result, const QString& source) {
    if (result < std::numeric_limits<qint16>::min() || result > std::numeric_limits<qint16>::max())
        throw run_time_error(err_overflow, source, QStringLiteral("Overflow"));
    return static_cast<int>(result);
}

} // namespace

QString& append_text(QString& text, const QString& other) {
    text += other;
    return text;
}

QString& append_new_lines(QString& text, int count) {
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\r\n");
    return text;
}

QVariant nvl(const QVariant& value, const QVariant& default_value) {
    if (!value.isValid() || value.isNull())
        return default_value;
    // An empty text also counts as missing: nvl("", 5) gives 5, while 0 or false is kept.
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return default_value;
    return value;
}

QString& replace_all(QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty() || replacement.isEmpty())
        return text;
    const QChar with = replacement.at(0);
    qsizetype from = 0;
    // For "__.__", find "_" and replacement "0", the loop writes positions 0, 1, 3 and 4 in turn,
    // giving "00.00", then finds none and stops.
    for (qsizetype at = text.indexOf(find, from); at >= 0; at = text.indexOf(find, from)) {
        if (text.at(at) == with) {
            // Overwriting changes nothing here: look past this occurrence.
            from = at + 1;
            continue;
        }
        text[at] = with;
        // The new character may complete an occurrence further left: search from the start.
        from = 0;
    }
    return text;
}

int& increment(int& value, int n) {
    // Assigned only after checked_16bit returns, so an overflow leaves the variable as it was.
    value = checked_16bit(static_cast<qint64>(value) + n, QStringLiteral("increment"));
    return value;
}

int& decrement(int& value, int n) {
    value = checked_16bit(static_cast<qint64>(value) - n, QStringLiteral("decrement"));
    return value;
}

QString signed_number_text(int value) {
    // A non-negative value gets one leading blank (7 gives " 7"); a negative one already carries
    // its minus sign.
    return value >= 0 ? QStringLiteral(" %1").arg(value) : QString::number(value);
}

} // namespace corvane
