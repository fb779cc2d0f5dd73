#pragma once
// How a report prints a value: plain, or with one of the number and time patterns the reports use.
#include <QString>
#include <QVariant>

namespace corvane {

// "00.00": at least two integer digits and exactly two decimals (7.5 -> "07.50");
// "##0.0000": at least one integer digit and four decimals; "hh:nn": a time as hours and minutes
// ("08.30", "08:30" and a date-time give "08:30"; any other text stays as it is);
// "": numbers in their shortest decimal text, texts trimmed. A null value prints as nothing.
QString format_report_value(const QVariant& value, const QString& format);

// The number pattern "00.00" alone, as notices and report lines use it.
QString format_00_00(double value);

} // namespace corvane
