/*
 * Turns query values into printed text under one of the report patterns. fixed rounds and
 * zero-pads numbers for the two number patterns, the time pattern normalises hours and minutes,
 * and is_number decides whether a value without a pattern prints as a number or as trimmed text.
 */
#include "reports/report_format.h"

#include "platform/numbers.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace corvane {

namespace {

QString fixed(double value, int decimals, int min_integer_digits) {
    // The minus sign is kept only if the value still differs from zero after rounding, so
    // fixed(-0.001, 2, 2) prints "00.00", not "-00.00".
    const bool negative = value < 0 && std::round(std::fabs(value) * std::pow(10, decimals)) != 0;
    QString text = QString::number(std::fabs(value), 'f', decimals);
    // The digits before the point are counted and padded with leading zeros: 7.5 with two decimals
    // gives "7.50", then "07.50".
    const int integer_digits = int(text.indexOf(u'.'));
    if (integer_digits < min_integer_digits)
        text.prepend(QString(min_integer_digits - integer_digits, u'0'));
    return negative ? QLatin1Char('-') + text : text;
}

bool is_number(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

QString format_00_00(double value) {
    return fixed(value, 2, 2);
}

QString format_report_value(const QVariant& value, const QString& format) {
    if (value.isNull() || !value.isValid())
        return {};
    if (format == QLatin1String("00.00") || format == QLatin1String("##0.0000")) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // A value that does not convert to a number under a number pattern prints as its trimmed
        // text.
        if (!ok)
            return value.toString().trimmed();
        return format == QLatin1String("00.00") ? fixed(number, 2, 2) : fixed(number, 4, 1);
    }
    if (format == QLatin1String("hh:nn")) {
        const QString text = value.toString().trimmed();
        // One or two hour digits, a point or colon, two minute digits; the hour is padded and the
        // minutes kept, so "8.30" gives "08:30".
        static const QRegularExpression time(QStringLiteral(R"(^(\d{1,2})[.:](\d{2})$)"));
        const QRegularExpressionMatch m = time.match(text);
        if (m.hasMatch())
            return QStringLiteral("%1:%2")
                .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
                .arg(m.captured(2));
        const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (when.isValid())
            return when.toString(QStringLiteral("HH:mm"));
        return text;
    }
    // Only values whose type is numeric go to number_text; a string that holds digits still prints
    // as text.
    if (is_number(value))
        return number_text(value.toDouble());
    return value.toString().trimmed();
}

} // namespace corvane
