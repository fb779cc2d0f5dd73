#pragma once
// Report text as the painter sets it: its font, and its width on the page, which the layout
// needs to break a cell's text into lines that fit its column.
#include <QFont>
#include <QString>
#include <QStringList>

namespace corvane {

// The report face at a size in pixels. A letter spacing of exactly 100 % leaves every advance as
// it is but makes the shaper leave out the ligatures that are only cosmetic ("fi", "fl"): a PDF
// then holds the letters as typed, for searching and copying. Scripts whose shaping is more than
// cosmetic (Arabic joining, Indic clusters) are shaped as always.
QFont report_font(int pixel_size, bool bold = false, bool italic = false);

// The width in millimetres of one line of text set `height_mm` high.
double report_text_width(const QString& line, double height_mm, bool bold = false);

// The type height, at most `height_mm`, at which each of the texts fits `width_mm` on one line.
double fitting_type_height(const QStringList& texts, double width_mm, double height_mm, bool bold = false);

// The text with each of its lines broken at blanks into lines no wider than `width_mm`. A word,
// or a number written in groups of digits, wider than that stays whole on a line of its own.
QString wrap_report_text(const QString& text, double width_mm, double height_mm, bool bold = false);

} // namespace corvane
