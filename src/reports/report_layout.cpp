/*
 * Lays a report's rows out into pages of bands. layout_report expands the definition's texts,
 * builds a flat list of laid_band values through table_bands for plain and coloured reports or
 * timebar_bands for the time bar, and pages that list from top to bottom: a band starts a new page
 * when its group asks for a break or when it and the bands chained to it by keep_with_next do not
 * fit the body height. Column heads are either fixed for the whole report or taken from the latest
 * band that sets_repeat, and are placed at the top of each new page.
 */
#include "reports/report_layout.h"

#include "reports/report_format.h"
#include "reports/report_text_metrics.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace m = report_metrics;

namespace {

// One band on its way to a page, with what the paging must respect.
struct laid_band {
    report_band band;
    bool keep_with_next = false; // never the last band of a page
    // Passed to new_page, which leaves group heads off a page that opens with a new group, because
    // that group brings its own heads.
    bool starts_group = false;
    // Breaks the page before the band, unless the page holds nothing yet but repeated heads.
    bool page_break_before = false;
    bool sets_repeat = false; // repeated at the top of the next pages
};

report_band text_band(report_band_kind kind, double height, const QString& text) {
    report_band band;
    band.kind = kind;
    band.height = height;
    band.cells << text;
    return band;
}

// A cell's text broken into lines that fit its column, so nothing is cut when it is drawn.
QString fitted(const QString& text, const report_column& column, bool bold = false) {
    // The inset on both sides is taken from the width, so a 20 mm column leaves 18 mm for text in
    // body_font, bold for captions.
    return wrap_report_text(text, column.width - 2 * m::cell_inset, m::body_font, bold);
}

double row_height(const QStringList& cells) {
    // The cell with the most lines sets the height: two line breaks mean three lines, giving 3 ×
    // 4.2 + 0.8 = 13.4 mm.
    qsizetype lines = 1;
    for (const QString& cell : cells)
        lines = std::max(lines, cell.count(u'\n') + 1);
    return double(lines) * m::text_line + 0.8;
}

QString group_key(const report_rows& rows, int row, const report_group& group) {
    // Keys compare as their text form, so a group changes only where that text changes.
    return rows.value(row, group.key).toString();
}

// The totals row: the label in the first column, the sums in theirs.
report_band totals_band(report_band_kind kind, const QString& label, const QList<report_column>& columns,
                        const QStringList& summed, const QMap<QString, double>& sums) {
    report_band band;
    band.kind = kind;
    band.height = m::text_line + 1.5;
    for (int c = 0; c < columns.size(); ++c) {
        const report_column& column = columns[c];
        QString cell;
        // Sums are kept under lower-case names, so a total listed as "Hours" still finds the
        // column whose field is "hours".
        if (summed.contains(column.field, Qt::CaseInsensitive))
            cell = format_report_value(sums.value(column.field.toLower()), column.format);
        band.cells << cell;
    }
    // The label goes into the first column only when that column holds no sum; a summed first
    // column leaves the label out.
    if (!band.cells.isEmpty() && band.cells.first().isEmpty())
        band.cells.first() = label;
    return band;
}

void add_to_sums(QMap<QString, double>& sums, const QStringList& fields, const report_rows& rows, int row) {
    for (const QString& field : fields)
        sums[field.toLower()] += rows.value(row, field).toDouble();
}

report_band heads_band(const QList<report_column>& columns) {
    report_band band;
    band.kind = report_band_kind::column_heads;
    for (const report_column& column : columns)
        band.cells << fitted(column.caption, column, true);
    // At least heads_height, or the tallest wrapped caption plus 1 mm.
    band.height = std::max(m::heads_height, row_height(band.cells) + 1);
    return band;
}

// Rows of a plain or coloured report: group headers and footers around detail rows, then totals.
QList<laid_band> table_bands(const report_definition& d, const report_rows& rows,
                             const QList<report_column>& columns, report_text_context& texts) {
    QList<laid_band> out;
    // group_sums[g] gathers the totals of level g since its current group began, grand those of
    // the whole report, and keys the current key of each level.
    QList<QMap<QString, double>> group_sums(d.groups.size());
    QMap<QString, double> grand;
    QStringList keys(d.groups.size());

    // Closes levels from the innermost down to from, printing each footer from its gathered sums
    // and clearing them; the footer text reads the closing group's last row, and last_row -1
    // (before the first row) prints no footer.
    auto close_groups = [&](int from, int last_row) {
        for (int g = int(d.groups.size()) - 1; g >= from; --g) {
            const report_group& group = d.groups[g];
            if (!group.footer.isEmpty() && last_row >= 0) {
                laid_band footer;
                footer.band =
                    totals_band(report_band_kind::group_footer, texts.expand(group.footer, &rows, last_row),
                                columns, group.totals, group_sums[g]);
                out << footer;
            }
            group_sums[g].clear();
        }
    };

    for (int r = 0; r < rows.rows.size(); ++r) {
        // The outermost level whose key differs decides: it and every level inside it close and
        // reopen, and the first row opens all levels.
        int changed = -1;
        for (int g = 0; g < d.groups.size(); ++g)
            if (r == 0 || group_key(rows, r, d.groups[g]) != keys[g]) {
                changed = g;
                break;
            }
        if (changed >= 0) {
            close_groups(changed, r - 1);
            for (int g = changed; g < d.groups.size(); ++g) {
                keys[g] = group_key(rows, r, d.groups[g]);
                laid_band header;
                header.band = text_band(report_band_kind::group_header, m::group_header_height,
                                        texts.expand(d.groups[g].header, &rows, r));
                header.keep_with_next = true;
                header.starts_group = true;
                // r > 0 keeps the first group on the first page instead of breaking before it.
                header.page_break_before = d.groups[g].page_break && r > 0;
                out << header;
                if (d.groups[g].heads) {
                    // Captions are expanded again from d.columns, the unexpanded texts, against
                    // this row, so {column} placeholders show the group's values; indexes match
                    // because document.columns was built from d.columns in order.
                    QList<report_column> captioned = columns;
                    for (int c = 0; c < captioned.size(); ++c)
                        captioned[c].caption = texts.expand(d.columns[c].caption, &rows, r);
                    laid_band heads;
                    heads.band = heads_band(captioned);
                    heads.keep_with_next = true;
                    heads.sets_repeat = true;
                    out << heads;
                }
            }
        }
        laid_band detail;
        detail.band.kind = report_band_kind::row;
        for (const report_column& column : columns) {
            detail.band.cells << fitted(format_report_value(rows.value(r, column.field), column.format),
                                        column);
            QColor fill;
            // A cell is filled only when its column names a colour field and the cell prints
            // something; other cells keep an invalid colour, meaning no fill.
            if (!column.colour_field.isEmpty() && !detail.band.cells.last().isEmpty())
                fill = job_description_colour(rows.value(r, column.colour_field).toInt());
            detail.band.fills << fill;
        }
        // The definition's row_height is a floor for room to sign in; longer text still makes the
        // row taller.
        detail.band.height = std::max(row_height(detail.band.cells), d.row_height);
        out << detail;
        for (int g = 0; g < d.groups.size(); ++g)
            add_to_sums(group_sums[g], d.groups[g].totals, rows, r);
        add_to_sums(grand, d.totals, rows, r);
    }
    // After the last row every level closes, with the last row as the footers' source.
    close_groups(0, int(rows.rows.size()) - 1);
    if (!d.totals.isEmpty() && !rows.rows.isEmpty()) {
        laid_band totals;
        totals.band = totals_band(report_band_kind::totals, d.totals_label, columns, d.totals, grand);
        out << totals;
    }
    return out;
}

// Compares as integers, so a day stored as the text "3" still matches 3; -1 when no row matches.
int find_row(const report_rows& rows, const QString& column, const QVariant& key) {
    for (int r = 0; r < rows.rows.size(); ++r)
        if (rows.value(r, column).toInt() == key.toInt())
            return r;
    return -1;
}

report_band tally_band(const QString& label, const report_rows& tallies, int row, int label_columns) {
    report_band band;
    band.kind = report_band_kind::tally_row;
    band.height = m::text_line + 0.8;
    band.cells << label;
    for (int c = 1; c < label_columns; ++c)
        band.cells << QString();
    for (int k = 1; k <= 48; ++k)
        band.cells << (row < 0 ? QStringLiteral("0")
                               : format_report_value(tallies.value(row, QString::number(k)), {}));
    return band;
}

// The time bar: per day a header, the hour captions, one bar per employee and the two tallies.
QList<laid_band> timebar_bands(const report_definition& d, const report_rows& rows,
                               const report_document& document, const QMap<QString, report_rows>& extra,
                               report_text_context& texts) {
    const QList<report_column>& columns = document.columns;
    QList<laid_band> out;
    // Days are told apart by the first group's key, or by Day_Nr when the definition has no group.
    const QString day_key = d.groups.isEmpty() ? QStringLiteral("Day_Nr") : d.groups.first().key;
    const report_rows hours = extra.value(QStringLiteral("hours"));
    const report_rows on_duty = extra.value(QStringLiteral("on_duty"));
    const report_rows required = extra.value(QStringLiteral("required"));

    report_band hour_heads;
    hour_heads.kind = report_band_kind::hour_heads;
    hour_heads.height = m::heads_height;
    // Built once and copied under every day header: the label column captions, then the 24 hour
    // captions read from the first row of the "hours" query.
    for (const report_column& column : columns)
        hour_heads.cells << fitted(column.caption, column, true);
    hour_heads.height = std::max(m::heads_height, row_height(hour_heads.cells) + 1);
    QStringList captions;
    for (int h = 1; h <= 24; ++h)
        captions << format_report_value(hours.value(0, QString::number(h)), {});
    hour_heads.cells << captions;
    // One quarter hour's width; each hour caption gets four quarters less the insets, so 180 mm of
    // bars gives 1.875 mm per quarter and 5.5 mm per caption.
    const double quarter = report_bars_width(document) / 96;
    hour_heads.number_type =
        fitting_type_height(captions, 4 * quarter - 2 * m::cell_inset, m::bar_number_font, true);

    // Ends a day with its On duty and Required tallies found by the day's number; the first keeps
    // with the second so the pair never parts across pages.
    auto close_day = [&](const QVariant& day) {
        laid_band a;
        a.band = tally_band(QStringLiteral("On duty"), on_duty, find_row(on_duty, day_key, day),
                            int(columns.size()));
        a.keep_with_next = true;
        laid_band b;
        b.band = tally_band(QStringLiteral("Required"), required, find_row(required, day_key, day),
                            int(columns.size()));
        out << a << b;
    };

    QVariant day;
    for (int r = 0; r < rows.rows.size(); ++r) {
        const QVariant this_day = rows.value(r, day_key);
        // A day change is tested as integers between neighbouring rows, so each day prints once
        // only when rows come ordered by day.
        if (r == 0 || this_day.toInt() != day.toInt()) {
            if (r > 0)
                close_day(day);
            day = this_day;
            laid_band header;
            // Without groups the header is the text {roster_day:Day_Nr}, expanded against this
            // row.
            const QString text =
                d.groups.isEmpty() ? QStringLiteral("{roster_day:%1}").arg(day_key) : d.groups.first().header;
            header.band = text_band(report_band_kind::group_header, m::group_header_height,
                                    texts.expand(text, &rows, r));
            header.keep_with_next = true;
            header.starts_group = true;
            header.page_break_before = !d.groups.isEmpty() && d.groups.first().page_break && r > 0;
            laid_band heads;
            heads.band = hour_heads;
            heads.keep_with_next = true;
            heads.sets_repeat = true;
            out << header << heads;
        }
        laid_band bar;
        bar.band.kind = report_band_kind::bar_row;
        for (const report_column& column : columns)
            bar.band.cells << fitted(format_report_value(rows.value(r, column.field), column.format), column);
        bar.band.height = row_height(bar.band.cells);
        // Only a cell whose trimmed text is exactly "*" marks its quarter hour; blanks and any
        // other text leave a space.
        QString marks(96, u' ');
        for (int p = 1; p <= 96; ++p)
            if (rows.value(r, QString::number(p)).toString().trimmed() == QLatin1String("*"))
                marks[p - 1] = u'*';
        bar.band.marks = marks;
        out << bar;
    }
    if (!rows.rows.isEmpty())
        close_day(day);
    // One type for every tally of the report, small enough for the widest to print whole.
    QStringList tallies;
    // The tallies after the label columns are gathered from every day first, so one type height
    // serves them all; each number has two quarters less tally_gap.
    for (const laid_band& item : out)
        if (item.band.kind == report_band_kind::tally_row)
            tallies << item.band.cells.mid(columns.size());
    const double tally_type = fitting_type_height(tallies, 2 * quarter - m::tally_gap, m::bar_number_font);
    for (laid_band& item : out)
        if (item.band.kind == report_band_kind::tally_row)
            item.band.number_type = tally_type;
    return out;
}

} // namespace

QColor job_description_colour(int job_description_id) {
    // The leading colour of each bar picture of the editor, BAR0 to BAR29.
    static const std::array<QColor, 30> palette = {
        QColor(128, 0, 0),   QColor(0, 0, 255),   QColor(0, 0, 128),   QColor(0, 255, 0),
        QColor(0, 128, 0),   QColor(0, 0, 128),   QColor(128, 0, 0),   QColor(0, 0, 255),
        QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255), QColor(128, 0, 0),
        QColor(0, 255, 255), QColor(255, 255, 0), QColor(255, 0, 0),   QColor(255, 0, 255),
        QColor(255, 0, 255), QColor(128, 128, 0), QColor(128, 0, 0),   QColor(0, 255, 0),
        QColor(0, 0, 255),   QColor(0, 128, 0),   QColor(255, 0, 255), QColor(255, 0, 0),
        QColor(255, 255, 0), QColor(128, 0, 128), QColor(255, 255, 0), QColor(0, 0, 128),
        QColor(0, 0, 128),   QColor(0, 0, 128),
    };
    // The double modulo keeps negative ids within 0 to 29: -1 gives ((-1 % 30) + 30) % 30 = 29.
    const int n = ((job_description_id % 30) + 30) % 30;
    QColor colour = palette[std::size_t(n)];
    // Light enough to read black text on it.
    return QColor::fromRgbF(0.7f + 0.3f * colour.redF(), 0.7f + 0.3f * colour.greenF(),
                            0.7f + 0.3f * colour.blueF());
}

// Portrait A4 with two header lines leaves 297 − 20 − 9 − 10 − 7 = 251 mm.
double report_body_height(const report_document& document) {
    return document.page_height - 2 * m::margin - m::title_height -
           m::header_line * double(document.header.size()) - m::footer_height;
}

double report_bars_left(const report_document& document) {
    // The label columns start at the left margin, so the bars begin at the margin plus the widths
    // of all columns.
    double x = m::margin;
    for (const report_column& column : document.columns)
        x += column.width;
    return x;
}

double report_bars_width(const report_document& document) {
    // Never less than 10 mm, even when the label columns reach past the right margin.
    return std::max(10.0, document.page_width - m::margin - report_bars_left(document));
}

report_document layout_report(const report_definition& definition, const report_rows& rows,
                              const QMap<QString, report_rows>& extra, report_text_context& texts) {
    report_document document;
    document.file_name = definition.file_name;
    document.title = texts.expand(definition.title);
    document.kind = definition.kind;
    if (definition.landscape)
        std::swap(document.page_width, document.page_height);
    // Captions are expanded here without a row; group heads expand them again per group.
    for (report_column column : definition.columns) {
        column.caption = texts.expand(column.caption);
        document.columns << column;
    }
    for (const QString& line : definition.header)
        document.header << texts.expand(line);
    for (const QString& line : definition.footer)
        document.footer << texts.expand(line);
    document.row_count = int(rows.rows.size());

    QList<laid_band> bands;
    std::optional<report_band> repeat;
    // A report without rows gets one band; a blank empty text becomes a single space so the band
    // still prints at its height.
    if (rows.rows.isEmpty()) {
        laid_band empty;
        empty.band =
            text_band(report_band_kind::empty_text, m::group_header_height,
                      texts.expand(definition.empty.isEmpty() ? QStringLiteral(" ") : definition.empty));
        bands << empty;
    } else if (definition.kind == report_kind::timebar) {
        bands = timebar_bands(definition, rows, document, extra, texts);
    } else {
        bands = table_bands(definition, rows, document.columns, texts);
    }
    // Heads open the report and every page, unless they follow the headers of their groups (the
    // time bar's days, or a group that has heads of its own): then the group's heads are repeated.
    const bool group_heads = std::any_of(definition.groups.cbegin(), definition.groups.cend(),
                                         [](const report_group& group) { return group.heads; });
    // Fixed heads serve plain and coloured reports without group heads; otherwise repeat starts
    // empty and takes each heads band that sets_repeat as it is placed.
    const bool table_heads = definition.kind != report_kind::timebar && !group_heads;
    if (table_heads)
        repeat = heads_band(document.columns);

    const double body = report_body_height(document);
    document.pages.append(report_page{});
    double y = 0;
    bool content = false; // the page holds more than its repeated heads
    auto new_page = [&](bool before_group) {
        document.pages.append(report_page{});
        y = 0;
        content = false;
        // A page opened for a new group skips group heads, since the group's own heads follow its
        // header; fixed heads are always placed.
        if (repeat && (table_heads || !before_group)) {
            document.pages.last().bands << *repeat;
            y += repeat->height;
        }
    };
    // The first page opens with the fixed heads; group heads arrive with their bands.
    if (repeat) {
        document.pages.last().bands << *repeat;
        y += repeat->height;
    }
    for (int i = 0; i < bands.size(); ++i) {
        const laid_band& item = bands[i];
        // A header and what must follow it travel together.
        double need = item.band.height;
        // need adds the chain of keep_with_next bands after this one: a 6.5 mm group header, 5.5
        // mm heads and a 5.0 mm row need 17 mm.
        for (int j = i; j + 1 < bands.size() && bands[j].keep_with_next; ++j)
            need += bands[j + 1].band.height;
        // A chain taller than the body is counted as the body, so it starts a fresh page once and
        // then flows; while the page holds only repeated heads nothing moves, which keeps an
        // oversized band from adding empty pages.
        if (content && (item.page_break_before || y + std::min(need, body) > body + 1e-6))
            new_page(item.starts_group);
        document.pages.last().bands << item.band;
        y += item.band.height;
        content = true;
        // Heads placed after a group header become the heads repeated on later pages until another
        // group's heads replace them.
        if (item.sets_repeat)
            repeat = item.band;
    }
    return document;
}

} // namespace corvane
