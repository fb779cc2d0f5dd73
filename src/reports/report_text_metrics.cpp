#include "reports/report_text_metrics.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace corvane {

namespace {

const QString font_family = QStringLiteral("DejaVu Sans");

// Widths are measured at a fine size; pages drawn at a coarser one round the type size to whole
// pixels, which may set a line a few per cent wider.
constexpr double measure_pixels_per_mm = 40;
constexpr double rounding_allowance = 1.06;

// The line's words, a number written in groups ("0412 555 901", "1 000") kept as one: a blank
// between a digit and a digit is no place to break a line.
QStringList unbroken_words(const QString& line) {
    QStringList words;
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
        if (!words.isEmpty() && words.last().back().isDigit() && word.front().isDigit())
            words.last() += u' ' + word;
        else
            words << word;
    }
    return words;
}

} // namespace

QFont report_font(int pixel_size, bool bold, bool italic) {
    QFont font(font_family);
    font.setPixelSize(std::max(1, pixel_size));
    font.setBold(bold);
    font.setItalic(italic);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

double report_text_width(const QString& line, double height_mm, bool bold) {
    const QFontMetricsF metrics(report_font(qRound(height_mm * measure_pixels_per_mm), bold));
    return metrics.horizontalAdvance(line) / measure_pixels_per_mm;
}

double fitting_type_height(const QStringList& texts, double width_mm, double height_mm, bool bold) {
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, report_text_width(text, height_mm, bold) * rounding_allowance);
    if (widest <= width_mm)
        return height_mm;
    // A line's width grows with its type height.
    return height_mm * width_mm / widest;
}

QString wrap_report_text(const QString& text, double width_mm, double height_mm, bool bold) {
    const auto fits = [&](const QString& line) {
        return report_text_width(line, height_mm, bold) * rounding_allowance <= width_mm;
    };
    QStringList out;
    for (const QString& line : text.split(u'\n')) {
        if (fits(line)) {
            out << line;
            continue;
        }
        QString current;
        for (const QString& word : unbroken_words(line)) {
            const QString longer = current.isEmpty() ? word : current + u' ' + word;
            if (current.isEmpty() || fits(longer)) {
                current = longer;
            } else {
                out << current;
                current = word;
            }
        }
        out << current;
    }
    return out.join(u'\n');
}

} // namespace corvane
