/*
 * Checks and corrects times and numbers typed into the program's boxes. is_valid_time tests a
 * whole time against a pattern. validate_and_correct_time_str corrects a masked time as it is
 * typed, choosing the fix by its length. The numeric checks test digit-only and decimal texts, and
 * the roster-period test reads the "roster_period_count" preference to choose half or quarter
 * hours.
 */
#include "app/time_text_checks.h"

#include "app/preferences.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"

#include <QRegularExpression>
#include <cmath>

namespace corvane {

namespace {

// The value of one character read as a number; anything but a digit is a type mismatch.
int digit_at(const QString& text, qsizetype index) {
    const QChar c = text.at(index);
    if (c < u'0' || c > u'9')
        throw run_time_error(err_type_mismatch, QStringLiteral("validate_and_correct_time_str"),
                             QStringLiteral("Type mismatch: '%1' is not a number.").arg(c));
    return c.unicode() - u'0';
}

bool is_digits(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

bool is_valid_time(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{1,2})[.:](\d{2})(?:[.:](\d{2}))?(?:\s*([AaPp])[Mm])?$)"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    if (minutes > 59 || seconds > 59)
        return false;
    if (match.captured(4).isEmpty())
        return hours <= 23;
    // With AM or PM the hour must be 1 to 12: "0:30 PM" and "13:00 AM" are refused, while "13:00"
    // alone passes.
    return hours >= 1 && hours <= 12;
}

QString validate_and_correct_time_str(const QString& text, int periods_per_day) {
    int step = 0;
    if (periods_per_day == 48)
        step = 30;
    else if (periods_per_day == 96)
        step = 15;
    else {
        message_box(QStringLiteral("Error: Called 'validate_and_correct_time_str' with invalid "
                                   "ai_roster_period_count: %1")
                        .arg(periods_per_day),
                    mb_ok_only);
        return QString();
    }

    const QChar stop = u'.';
    // The length shows how far "hh.mm" has been typed: one or two hour digits, the stop, then
    // minute digits.
    switch (text.size()) {
    case 1:
        if (text.at(0) == stop)
            return QString();
        // A first hour digit above 2 cannot start an hour: "3" gives an empty text.
        return digit_at(text, 0) <= 2 ? text : QString();
    case 2:
        if (text.at(0) == stop)
            return QString();
        if (text.at(1) == stop)
            return text.left(1);
        // Hours from 24 upward start over: "27" gives "00.00".
        if (digit_at(text, 0) == 2 && digit_at(text, 1) >= 4)
            return QStringLiteral("00.00");
        return text;
    case 3:
        // A third character other than the stop is replaced by it: "123" gives "12.".
        if (text.at(2) != stop)
            return text.left(2) + stop;
        return text;
    case 4:
        if (text.at(3) == stop)
            return text.left(3);
        // A first minute digit of 6 to 9 is capped at 5: "12.7" gives "12.5".
        if (digit_at(text, 3) >= 6)
            return text.left(3) + u'5';
        return text;
    case 5: {
        if (text.at(4) == stop)
            return text.left(4);
        const int minutes = digit_at(text, 3) * 10 + digit_at(text, 4);
        if (minutes % step == 0)
            return text;
        // Rounded down to the step: "12.47" with 96 periods has step 15, 47 / 15 * 15 = 45, giving
        // "12.45".
        return text.left(3) + QStringLiteral("%1").arg(minutes / step * step, 2, 10, QChar(u'0'));
    }
    default:
        return text.left(5);
    }
}

bool is_all_digits(const QVariant& value) {
    return is_digits(value.toString());
}

bool is_valid_number_text(const QVariant& value) {
    const QString text = value.toString();
    if (text.isEmpty())
        return false;
    if (is_digits(text))
        return true;
    // A decimal number: one full stop with digits on at least one side of it.
    const qsizetype stop = text.indexOf(u'.');
    // A lone "." and a text with a second stop are refused; "5." passes because an empty side
    // counts as digits.
    if (stop < 0 || text.indexOf(u'.', stop + 1) >= 0 || text.size() == 1)
        return false;
    return is_digits(text.left(stop)) && is_digits(text.mid(stop + 1));
}

bool is_whole_multiple(float a, float b) {
    if (b == 0.0f)
        return false;
    const float quotient = a / b;
    // A quotient that overflows to infinity, or a NaN from a NaN operand, cannot be whole.
    if (!std::isfinite(quotient))
        return false;
    // As numbers are written for display, to seven significant digits: a quotient a hair off a
    // whole number through single-precision rounding counts as whole.
    const double shown = QString::number(static_cast<double>(quotient), 'g', 7).toDouble();
    // 1.5 / 0.5 gives 3 and counts; 1.2 / 0.5 gives 2.4 and does not.
    return shown == std::floor(shown);
}

bool is_multiple_of_roster_period(float hours) {
    // Read on every call; inside a preference_read_scope only the first read asks the database.
    const int count = get_user_preference(QStringLiteral("roster_period_count"));
    if (count == 48)
        return is_whole_multiple(hours, 0.5f);
    if (count == 96)
        return is_whole_multiple(hours, 0.25f);
    return false;
}

float round_up_value(float value, int n) {
    if (n == 0)
        return std::ceil(value);
    // The step is 1 / (10 n): (1.23, 4) scales by 40 to 49.2, rises to 50 and gives 1.25; with n =
    // 0, 2.01 gives 3.
    const float m = 10.0f * static_cast<float>(n);
    const float scaled = value * m;
    return std::ceil(scaled) / m;
}

} // namespace corvane
