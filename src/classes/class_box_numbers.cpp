/*
 * Converts between the class windows' box texts and single-precision hours. leading_number reads a
 * text's numeric prefix, leading_whole_number rounds that prefix for per-cent boxes,
 * box_number_text writes the shortest fixed text back, and half_way_step derives a rounded half
 * span.
 */
#include "classes/class_box_numbers.h"

#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace corvane {

float leading_number(const QString& text) {
    QString number;
    bool seen_point = false;
    for (const QChar c : text) {
        // Only ASCII digits count. A minus sign, a second point or any other character ends the
        // number, so "-2" reads as an empty prefix.
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
        } else if (c == u'.' && !seen_point) {
            seen_point = true;
            number += c;
        } else {
            break;
        }
    }
    bool ok = false;
    // An empty prefix fails to read and gives 0, as does a value that is not finite.
    const float value = number.toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

int leading_whole_number(const QString& text) {
    const double value = leading_number(text);
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return round_half_even(value);
}

QString box_number_text(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

float half_way_step(float minimum, float maximum) {
    // Minimum 4 and maximum 9 give 2.5, rounded to 2. Minimum 4 and maximum 11 give 3.5, rounded
    // to 4.
    return static_cast<float>(round_half_even(static_cast<double>(maximum - minimum) / 2.0));
}

} // namespace corvane
