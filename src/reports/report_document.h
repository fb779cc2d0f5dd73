#pragma once
// A report laid out into pages: what the painter draws on paper, into a PDF or the preview. All
// measures are millimetres on the page; the layout is the same whatever device draws it.
#include "reports/report_definition.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

enum class report_band_kind {
    column_heads, // captions of the columns, repeated at the top of every page
    row,          // one detail row; a cell may hold several lines
    group_header,
    group_footer,
    totals,
    empty_text, // the definition's text for a report without rows
    hour_heads, // time bar: label captions, then 24 hour captions across the bars
    bar_row,    // time bar: label cells, then 96 quarter-hour marks
    tally_row,  // time bar: a label, then 48 half-hour numbers
};

struct report_band {
    report_band_kind kind = report_band_kind::row;
    double height = 0;
    QStringList cells;   // one text per column (a header's or an empty text's only cell)
    QList<QColor> fills; // coloured_slots: a fill per cell, invalid for none
    QString marks;       // bar_row: 96 characters, "*" for a marked quarter hour
    // hour_heads and tally_row: the type height of the hour captions or the tallies, which the
    // layout sets so that the widest of the report prints whole in its hour or half hour.
    double number_type = 0;
};

struct report_page {
    QList<report_band> bands;
};

struct report_document {
    QString file_name;
    QString title;
    report_kind kind = report_kind::table;
    double page_width = 210;
    double page_height = 297;
    QList<report_column> columns; // captions expanded
    QStringList header;           // expanded, {page} and {pages} still in place
    QStringList footer;
    QList<report_page> pages;
    int row_count = 0;

    int page_count() const { return int(pages.size()); }
};

// Page geometry and type sizes of every report.
namespace report_metrics {
inline constexpr double margin = 10;
inline constexpr double title_height = 9;
inline constexpr double header_line = 5;
inline constexpr double footer_height = 7;
inline constexpr double text_line = 4.2;
inline constexpr double heads_height = 5.5;
inline constexpr double group_header_height = 6.5;
inline constexpr double title_font = 5;
inline constexpr double header_font = 3.2;
inline constexpr double body_font = 2.7;
inline constexpr double bar_label_width_default = 40;
// Space between a cell's text and the sides of its column.
inline constexpr double cell_inset = 1.0;
// The time bar's hour captions and tallies: their type at most this high, and the least space
// between two tallies side by side.
inline constexpr double bar_number_font = body_font * 0.85;
inline constexpr double tally_gap = 1.2;
} // namespace report_metrics

// The height a page leaves for bands under its title and header lines and above its footer.
double report_body_height(const report_document& document);

// The time bar's quarter hours run from the right of the label columns to the right margin.
double report_bars_left(const report_document& document);
double report_bars_width(const report_document& document);

} // namespace corvane
