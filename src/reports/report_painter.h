#pragma once
// Drawing laid-out report pages with QPainter: onto a paged device (a PDF file or a printer) or
// into images for the preview. Text is set in DejaVu Sans.
#include "reports/report_document.h"

#include <QImage>
#include <QRectF>

class QPainter;
class QPagedPaintDevice;

namespace corvane {

// Draws page `page` (0-based) into `target`, a rectangle of the painter's device in pixels.
void paint_report_page(QPainter& painter, const report_document& document, int page, const QRectF& target);

// The page as an image of `dots_per_mm` pixels a millimetre, on white.
QImage render_report_page(const report_document& document, int page, double dots_per_mm);

// Every page onto the device (its page layout is set to the report's paper, without margins).
// Raises err_report_output when the device cannot be painted on.
void paint_report(QPagedPaintDevice& device, const report_document& document);

// Writes the report as a PDF file.
void write_report_pdf(const report_document& document, const QString& path);

} // namespace corvane
