/*
 * Draws a laid-out report document with QPainter, with every position given in millimetres of the
 * page and scaled onto the device by page_canvas. paint_report_page draws one page: the title and
 * header lines at the top with {page} and {pages} filled in, then that page's bands stacked
 * downwards, each drawn by draw_band according to its kind, then the footer with its page count.
 * render_report_page paints one page into a white image for the preview. paint_report sets an A4
 * layout without margins and paints every page onto a paged device, and write_report_pdf does that
 * into a PDF file at 300 dots per inch.
 */
#include "reports/report_painter.h"

#include "reports/report_errors.h"
#include "reports/report_text_metrics.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace corvane {

namespace m = report_metrics;

namespace {

// Millimetres of the page onto pixels of the device.
class page_canvas {
public:
    // The scale comes from the target's width alone and serves both axes, so the page is never
    // stretched out of shape. Example: a 210 mm wide page drawn into a 1050-pixel target gives 5
    // device units a millimetre.
    page_canvas(QPainter& painter, const QRectF& target, const report_document& document)
        : p(painter), origin(target.topLeft()), scale(target.width() / document.page_width) {}

    // Maps a rectangle in page millimetres onto device coordinates, offset by the target's
    // top-left corner.
    QRectF rect(double x, double y, double w, double h) const {
        return {origin.x() + x * scale, origin.y() + y * scale, w * scale, h * scale};
    }
    void use_font(double height_mm, bool bold = false, bool italic = false) {
        // The size is the type height times the scale, rounded to a whole number, so the type
        // grows and shrinks with the zoom.
        p.setFont(report_font(qRound(height_mm * scale), bold, italic));
    }
    // Each '\n'-separated line is elided on its own at the right, so one long line does not hide
    // the others. The text is centred vertically and not clipped, so lines taller than the box
    // spill past it.
    void text(double x, double y, double w, double h, const QString& text, int align,
              double inset = m::cell_inset) {
        // A box narrower than both insets gets zero width rather than a negative one.
        const QRectF r = rect(x + inset, y, std::max(0.0, w - 2 * inset), h);
        // The metrics are taken for the painter's device, so the elision matches what that device
        // actually draws.
        const QFontMetricsF metrics(p.font(), p.device());
        QStringList lines = text.split(u'\n');
        for (QString& line : lines)
            line = metrics.elidedText(line, Qt::ElideRight, r.width());
        p.drawText(r, align | Qt::AlignVCenter | Qt::TextDontClip, lines.join(u'\n'));
    }
    void line(double x1, double y1, double x2, double y2, double width_mm = 0.15) {
        QPen pen(Qt::black);
        // Pens are at least one device unit wide, so thin rules stay visible at small zooms.
        pen.setWidthF(std::max(1.0, width_mm * scale));
        p.setPen(pen);
        p.drawLine(QPointF(origin.x() + x1 * scale, origin.y() + y1 * scale),
                   QPointF(origin.x() + x2 * scale, origin.y() + y2 * scale));
        // The pen goes back to plain black, so later text is not drawn with this width.
        p.setPen(Qt::black);
    }
    void fill(double x, double y, double w, double h, const QColor& colour) {
        p.fillRect(rect(x, y, w, h), colour);
    }
    void frame(double x, double y, double w, double h, double width_mm = 0.2) {
        QPen pen(Qt::black);
        pen.setWidthF(std::max(1.0, width_mm * scale));
        p.setPen(pen);
        // No brush, so the outline does not paint over the cell's text.
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect(x, y, w, h));
        p.setPen(Qt::black);
    }

    QPainter& p;
    QPointF origin;
    double scale;
};

// Any alignment other than right or centre, including unknown values, is left.
int qt_alignment(report_alignment alignment) {
    switch (alignment) {
    case report_alignment::right:
        return Qt::AlignRight;
    case report_alignment::centre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// The text is taken by value, so the replacements work on a copy. Callers pass page + 1, so {page}
// is 1-based.
QString page_text(QString text, int page, int pages) {
    return text.replace(QLatin1String("{page}"), QString::number(page))
        .replace(QLatin1String("{pages}"), QString::number(pages));
}

// Positions in page millimetres. The label columns follow one another from the left margin without
// gaps.
struct column_geometry {
    QList<double> x;      // left edge of each label column
    QList<double> widths; // widths of the label columns
    double bars_left = 0; // time bar: where the quarter hours begin
    double bars_width = 0;
};

// Example: columns 30 and 20 mm wide with margin M give x = M and M + 30, with widths 30 and 20.
column_geometry geometry(const report_document& document) {
    column_geometry g;
    double x = m::margin;
    for (const report_column& column : document.columns) {
        g.x << x;
        g.widths << column.width;
        x += column.width;
    }
    g.bars_left = report_bars_left(document);
    g.bars_width = report_bars_width(document);
    return g;
}

// The type height the layout chose for a band's numbers, or the usual one.
double number_type(const report_band& band) {
    // A number_type of zero or less means the layout chose none.
    return band.number_type > 0 ? band.number_type : m::bar_number_font;
}

// Cells are drawn only while both a column and a cell exist. Further cells of a band (hour
// captions, tallies) are drawn by draw_band. Fills are inset 0.2 mm on every side so they do not
// cover neighbouring rules.
void draw_cells(page_canvas& c, const column_geometry& g, const report_document& document,
                const report_band& band, double y, bool bold) {
    c.use_font(m::body_font, bold);
    for (int i = 0; i < g.x.size() && i < band.cells.size(); ++i) {
        if (i < band.fills.size() && band.fills[i].isValid())
            c.fill(g.x[i] + 0.2, y + 0.2, g.widths[i] - 0.4, band.height - 0.4, band.fills[i]);
        c.text(g.x[i], y, g.widths[i], band.height, band.cells[i],
               qt_alignment(document.columns[i].alignment));
    }
}

void draw_band(page_canvas& c, const report_document& document, const column_geometry& g,
               const report_band& band, double y) {
    const double right = document.page_width - m::margin;
    // The day has 24 hours of 4 quarters, so 96 quarters. Example: bars 192 mm wide give 2 mm a
    // quarter and 8 mm an hour.
    const double quarter = g.bars_width / 96;
    switch (band.kind) {
    case report_band_kind::column_heads:
        c.fill(m::margin, y, right - m::margin, band.height, QColor(225, 225, 225));
        draw_cells(c, g, document, band, y, true);
        c.line(m::margin, y + band.height, right, y + band.height);
        break;
    case report_band_kind::row:
        draw_cells(c, g, document, band, y, false);
        // Columns marked box get an outline 0.8 mm inside the band's top and bottom and inside the
        // cell inset.
        for (int i = 0; i < g.x.size(); ++i)
            if (document.columns[i].box)
                c.frame(g.x[i] + m::cell_inset, y + 0.8, g.widths[i] - 2 * m::cell_inset, band.height - 1.6);
        break;
    case report_band_kind::group_header:
        c.use_font(m::header_font, true);
        c.text(m::margin, y, right - m::margin, band.height, band.cells.value(0), Qt::AlignLeft);
        c.line(m::margin, y + band.height - 0.3, right, y + band.height - 0.3, 0.1);
        break;
    case report_band_kind::group_footer:
    case report_band_kind::totals:
        // Totals get a heavier rule (0.3 mm) than group footers (0.15 mm). The cells are drawn 0.5
        // mm lower so they clear the rule.
        c.line(m::margin, y + 0.3, right, y + 0.3, band.kind == report_band_kind::totals ? 0.3 : 0.15);
        draw_cells(c, g, document, band, y + 0.5, true);
        break;
    case report_band_kind::empty_text:
        c.use_font(m::header_font, false, true);
        c.text(m::margin, y, right - m::margin, band.height, band.cells.value(0), Qt::AlignLeft);
        break;
    case report_band_kind::hour_heads:
        c.fill(m::margin, y, right - m::margin, band.height, QColor(225, 225, 225));
        draw_cells(c, g, document, band, y, true);
        c.use_font(number_type(band), true);
        // The hour captions follow the label columns, at cell index columns + h. With 3 columns,
        // hour 0 is cell 3 and hour 23 is cell 26. Each caption is left-aligned in its hour, next
        // to a thin rule at the hour's left edge.
        for (int h = 0; h < 24; ++h) {
            const double x = g.bars_left + h * 4 * quarter;
            c.text(x, y, 4 * quarter, band.height, band.cells.value(int(g.x.size()) + h), Qt::AlignLeft);
            c.line(x, y, x, y + band.height, 0.1);
        }
        c.line(m::margin, y + band.height, right, y + band.height);
        break;
    case report_band_kind::bar_row: {
        draw_cells(c, g, document, band, y, false);
        // 25 rules, h = 0 to 24, so the end of the day is closed as well.
        for (int h = 0; h <= 24; ++h)
            c.line(g.bars_left + h * 4 * quarter, y, g.bars_left + h * 4 * quarter, y + band.height, 0.05);
        // marks has one character per quarter hour. Each run of '*' becomes a single filled block,
        // so adjacent quarters join without seams. Example: marks "..**" fills from bars_left + 2
        // quarters to bars_left + 4 quarters.
        for (int p = 0; p < band.marks.size();) {
            if (band.marks[p] != u'*') {
                ++p;
                continue;
            }
            int end = p;
            while (end < band.marks.size() && band.marks[end] == u'*')
                ++end;
            c.fill(g.bars_left + p * quarter, y + 0.9, (end - p) * quarter, band.height - 1.8,
                   QColor(40, 70, 160));
            p = end;
        }
        break;
    }
    case report_band_kind::tally_row:
        c.use_font(m::bar_number_font, false);
        // Cell 0 is the tally's caption, set across the whole label area up to where the bars
        // begin.
        c.text(m::margin, y, g.bars_left - m::margin, band.height, band.cells.value(0), Qt::AlignLeft);
        c.use_font(number_type(band), false);
        // 48 half-hour cells, each 2 quarters wide, taken from cell columns + k. Each is inset by
        // half of tally_gap on both sides, so neighbouring numbers stay tally_gap apart.
        for (int k = 0; k < 48; ++k)
            c.text(g.bars_left + k * 2 * quarter, y, 2 * quarter, band.height,
                   band.cells.value(int(g.x.size()) + k), Qt::AlignHCenter, m::tally_gap / 2);
        break;
    }
}

} // namespace

void paint_report_page(QPainter& painter, const report_document& document, int page, const QRectF& target) {
    // Pages out of range draw nothing. The painter's state is saved and restored, so the caller
    // keeps its own pen and font.
    if (page < 0 || page >= document.page_count())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    page_canvas c(painter, target, document);
    const double right = document.page_width - m::margin;
    const int pages = document.page_count();
    painter.setPen(Qt::black);

    // y runs down the page in millimetres. Bands are stacked from where the header ends, with no
    // check here against the page height.
    double y = m::margin;
    c.use_font(m::title_font, true);
    c.text(m::margin, y, right - m::margin, m::title_height, page_text(document.title, page + 1, pages),
           Qt::AlignHCenter);
    y += m::title_height;
    c.use_font(m::header_font);
    for (const QString& line : document.header) {
        c.text(m::margin, y, right - m::margin, m::header_line, page_text(line, page + 1, pages),
               Qt::AlignHCenter);
        y += m::header_line;
    }

    const column_geometry g = geometry(document);
    for (const report_band& band : document.pages[page].bands) {
        draw_band(c, document, g, band, y);
        y += band.height;
    }

    // The footer takes footer_height above the bottom margin, with its rule 1 mm below the
    // footer's top. The footer text gets only 70 % of the width, so it is elided before it reaches
    // the right-aligned page count.
    const double foot = document.page_height - m::margin - m::footer_height;
    c.line(m::margin, foot + 1, right, foot + 1, 0.1);
    c.use_font(m::body_font);
    c.text(m::margin, foot + 1, (right - m::margin) * 0.7, m::footer_height - 1,
           page_text(document.footer.join(QStringLiteral("   ")), page + 1, pages), Qt::AlignLeft);
    c.text(m::margin, foot + 1, right - m::margin, m::footer_height - 1,
           QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages), Qt::AlignRight);
    painter.restore();
}

QImage render_report_page(const report_document& document, int page, double dots_per_mm) {
    // The size is rounded to whole pixels and is at least 1 by 1, so even a zero-sized page makes
    // a valid image. Example: 210 mm at 4 dots a millimetre gives 840 pixels.
    QImage image(std::max(1, qRound(document.page_width * dots_per_mm)),
                 std::max(1, qRound(document.page_height * dots_per_mm)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dots_per_mm * 1000));
    image.setDotsPerMeterY(qRound(dots_per_mm * 1000));
    // An image in Format_RGB32 starts with undefined contents, so it is filled white before
    // painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint_report_page(painter, document, page, QRectF(0, 0, image.width(), image.height()));
    return image;
}

void paint_report(QPagedPaintDevice& device, const report_document& document) {
    // The orientation follows the document's shape, but the paper is always A4.
    const bool landscape = document.page_width > document.page_height;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    // The painter is begun once for all pages. newPage moves to the next sheet before every page
    // after the first.
    if (!painter.begin(&device))
        raise_report_error(err_report_output, QStringLiteral("The report cannot be drawn on this device."));
    for (int page = 0; page < document.page_count(); ++page) {
        if (page > 0)
            device.newPage();
        // The whole paper in device pixels at the device's logical resolution, since the layout
        // has no margins; the page is scaled to its width.
        const QRect paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
        paint_report_page(painter, document, page, QRectF(QPointF(0, 0), QSizeF(paper.size())));
    }
    painter.end();
}

void write_report_pdf(const report_document& document, const QString& path) {
    QPdfWriter writer(path);
    // 300 dots per inch fixes how many device units a millimetre of the page becomes.
    writer.setResolution(300);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Corvane"));
    paint_report(writer, document);
}

} // namespace corvane
