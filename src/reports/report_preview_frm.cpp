/*
 * A top-level preview window for one laid-out report, together with the service that opens such
 * windows and lets the user choose a printer. The window keeps a report_preview_state with the
 * current page and zoom. Every toolbar command changes that state and calls redraw, which renders
 * the current page as an image at the state's dots per millimetre and updates the spin box, the
 * page buttons and the zoom label. Fitting to width or page is kept in fit_ and applied again on
 * each resize until a zoom button clears it. Printing and PDF export paint the whole document, and
 * any run_time_error they raise is shown in a message box.
 */
#include "reports/report_preview_frm.h"

#include "platform/error_report.h"
#include "platform/file_pick.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "reports/report_control.h"
#include "reports/report_painter.h"
#include "widgets/command_hold_windows.h"
#include "widgets/guarded_slot.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

namespace corvane {

namespace {

// Widgets are made as children of parent, so Qt deletes them with the window.
template <class W> W* named(const char* name, QWidget* parent) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QToolButton* tool(const char* name, const QString& text, const QString& tip, QWidget* parent) {
    auto* button = named<QToolButton>(name, parent);
    button->setText(text);
    button->setToolTip(tip);
    return button;
}

} // namespace

// state_ is built from document_->page_count(). This works because document_ is declared, and so
// initialised, before state_.
report_preview_frm::report_preview_frm(std::shared_ptr<const report_document> document,
                                       std::shared_ptr<QPrinter> printer, const QString& caption,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      first_page_button_(tool("first_page_button", QStringLiteral("|<"), QStringLiteral("First page"), this)),
      previous_page_button_(
          tool("previous_page_button", QStringLiteral("<"), QStringLiteral("Previous page"), this)),
      page_box_(named<QSpinBox>("page_box", this)),
      page_count_label_(named<QLabel>("page_count_label", this)),
      next_page_button_(tool("next_page_button", QStringLiteral(">"), QStringLiteral("Next page"), this)),
      last_page_button_(tool("last_page_button", QStringLiteral(">|"), QStringLiteral("Last page"), this)),
      zoom_out_button_(tool("zoom_out_button", QStringLiteral("-"), QStringLiteral("Zoom out"), this)),
      zoom_label_(named<QLabel>("zoom_label", this)),
      zoom_in_button_(tool("zoom_in_button", QStringLiteral("+"), QStringLiteral("Zoom in"), this)),
      fit_width_button_(
          tool("fit_width_button", QStringLiteral("Fit &Width"), QStringLiteral("Fit the width"), this)),
      fit_page_button_(
          tool("fit_page_button", QStringLiteral("Fit &Page"), QStringLiteral("Fit the whole page"), this)),
      print_button_(named<QPushButton>("print_button", this)),
      save_pdf_button_(named<QPushButton>("save_pdf_button", this)),
      page_area_(named<QScrollArea>("page_area", this)), page_view_(named<QLabel>("page_view", this)),
      document_(std::move(document)), printer_(std::move(printer)), state_(document_->page_count()) {
    setObjectName(QStringLiteral("report_preview_frm"));
    resize(900, 700);
    print_button_->setText(QStringLiteral("&Print..."));
    save_pdf_button_->setText(QStringLiteral("Save as P&DF..."));
    page_box_->setMinimum(1);
    // setWidget gives page_view_ to the scroll area, which then scrolls it once it is larger than
    // the viewport.
    page_area_->setWidget(page_view_);
    page_area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* tools = new QHBoxLayout;
    tools->addWidget(first_page_button_);
    tools->addWidget(previous_page_button_);
    tools->addWidget(page_box_);
    tools->addWidget(page_count_label_);
    tools->addWidget(next_page_button_);
    tools->addWidget(last_page_button_);
    tools->addSpacing(16);
    tools->addWidget(zoom_out_button_);
    tools->addWidget(zoom_label_);
    tools->addWidget(zoom_in_button_);
    tools->addWidget(fit_width_button_);
    tools->addWidget(fit_page_button_);
    tools->addStretch();
    tools->addWidget(print_button_);
    tools->addWidget(save_pdf_button_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(tools);
    layout->addWidget(page_area_);
    // The window deletes itself on close, and with it goes its share of the document and the
    // printer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption.isEmpty() ? document_->title : caption);
    // The spin box is 1-based: page n of the state shows as n + 1.
    page_box_->setMaximum(state_.page_count());
    page_count_label_->setText(QStringLiteral("of %1").arg(state_.page_count()));
    page_area_->setBackgroundRole(QPalette::Dark);

    // At the first and last page these buttons are disabled by redraw.
    connect_guarded(first_page_button_, &QToolButton::clicked, this, [this] { show_page(0); });
    connect_guarded(previous_page_button_, &QToolButton::clicked, this,
                    [this] { show_page(state_.page() - 1); });
    connect_guarded(next_page_button_, &QToolButton::clicked, this, [this] { show_page(state_.page() + 1); });
    connect_guarded(last_page_button_, &QToolButton::clicked, this,
                    [this] { show_page(state_.page_count() - 1); });
    // The check skips values that already show the current page. redraw blocks the box's signals
    // while it sets the value, so its own changes never come back here.
    connect_guarded(page_box_, &QSpinBox::valueChanged, this, [this](int value) {
        if (value - 1 != state_.page())
            show_page(value - 1);
    });
    // Zooming by hand ends fitting, so a later resize keeps the chosen zoom.
    connect_guarded(zoom_in_button_, &QToolButton::clicked, this, [this] {
        fit_ = fit_mode::none;
        state_.zoom_in();
        redraw();
    });
    connect_guarded(zoom_out_button_, &QToolButton::clicked, this, [this] {
        fit_ = fit_mode::none;
        state_.zoom_out();
        redraw();
    });
    connect_guarded(fit_width_button_, &QToolButton::clicked, this, &report_preview_frm::fit_width);
    connect_guarded(fit_page_button_, &QToolButton::clicked, this, &report_preview_frm::fit_page);
    connect_guarded(print_button_, &QPushButton::clicked, this, &report_preview_frm::print_report);
    connect_guarded(save_pdf_button_, &QPushButton::clicked, this, &report_preview_frm::save_as_pdf);
    // This first draw uses the state's starting zoom. fit_ starts as width, so the resize that
    // follows fits the page.
    redraw();
}

report_preview_frm::~report_preview_frm() = default;

void report_preview_frm::show_page(int page) {
    state_.go_to(page);
    redraw();
}

void report_preview_frm::fit_width() {
    fit_ = fit_mode::width;
    refit();
}

void report_preview_frm::fit_page() {
    fit_ = fit_mode::page;
    refit();
}

void report_preview_frm::refit() {
    // The area without scroll bars: known as soon as the window has its size, before the area has
    // laid out its viewport.
    const QSize area = page_area_->maximumViewportSize();
    if (fit_ == fit_mode::width) {
        // Fitting the width leaves room for a vertical scroll bar plus 4 pixels. Fitting the page
        // takes 4 pixels off each way.
        const int scroll = page_area_->verticalScrollBar()->sizeHint().width();
        state_.fit_width(document_->page_width, area - QSize(scroll + 4, 0));
    } else if (fit_ == fit_mode::page) {
        state_.fit_page(document_->page_width, document_->page_height, area - QSize(4, 4));
    }
    redraw();
}

void report_preview_frm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Refits only while a fit mode holds, running refit through run_guarded as the connected
    // commands run through connect_guarded.
    if (fit_ != fit_mode::none)
        run_guarded("report_preview_frm", [this] { refit(); });
}

void report_preview_frm::redraw() {
    // Every page change or zoom renders the whole page again. The label is resized to the image so
    // the scroll area knows how far to scroll.
    const QImage image = render_report_page(*document_, state_.page(), state_.dots_per_mm());
    page_view_->setPixmap(QPixmap::fromImage(image));
    page_view_->resize(image.size());
    // Without this blocker, setting the value would fire valueChanged and call show_page again.
    const QSignalBlocker block(page_box_);
    page_box_->setValue(state_.page() + 1);
    first_page_button_->setEnabled(state_.has_previous());
    previous_page_button_->setEnabled(state_.has_previous());
    next_page_button_->setEnabled(state_.has_next());
    last_page_button_->setEnabled(state_.has_next());
    // zoom() is a fraction shown as a percentage: 1.25 shows as 125 %.
    zoom_label_->setText(QStringLiteral("%1 %").arg(qRound(state_.zoom() * 100)));
}

void report_preview_frm::print_report() {
    // With no printer the command does nothing.
    if (!printer_)
        return;
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        // Full page, so the printer paints on the whole paper, matching the margin-free layout
        // that paint_report sets.
        printer_->setFullPage(true);
        paint_report(*printer_, *document_);
    } catch (const run_time_error& error) {
        message_box(report_error_text(error.number(), error.description()), mb_ok_only,
                    QStringLiteral("Error"));
    }
}

void report_preview_frm::save_as_pdf() {
    file_pick_request request;
    request.title = QStringLiteral("Save as PDF");
    request.filter = QStringLiteral("PDF files (*.pdf)");
    // The suggested name swaps .rpt for .pdf, ignoring case. For example, rota.RPT becomes
    // rota.pdf.
    request.file_name = QString(document_->file_name)
                            .replace(QLatin1String(".rpt"), QLatin1String(".pdf"), Qt::CaseInsensitive);
    request.default_suffix = QStringLiteral("pdf");
    const QString path = pick_file_to_save(request);
    // An empty path ends the command without writing anything.
    if (path.isEmpty())
        return;
    try {
        write_report_pdf(*document_, path);
    } catch (const run_time_error& error) {
        message_box(report_error_text(error.number(), error.description()), mb_ok_only,
                    QStringLiteral("Error"));
    }
}

namespace {

// The report controls' service. Previews open as parentless windows, and each deletes itself when
// closed.
class preview_windows final : public report_preview_service {
public:
    void show_preview(std::shared_ptr<const report_document> document, std::shared_ptr<QPrinter> printer,
                      const QString& caption) override {
        // What the planner clicked on the held windows while the report was made is taken (and
        // swallowed) first: the window manager then sees the preview open after it, and gives it
        // the front and the focus.
        take_input_given_during_command();
        auto* window = new report_preview_frm(std::move(document), std::move(printer), caption);
        // As large as the screen allows, the page fitted to the width.
        window->showMaximized();
        window->raise();
        window->activateWindow();
    }
    bool select_printer(QPrinter& printer) override {
        // The dialog works on the caller's printer, which holds the chosen settings once the
        // dialog is accepted.
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("Select Printer for Corvane Reporting"));
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

void install_report_preview_windows() {
    // A function-local static, so the service lives until the program exits, and installing it
    // again sets the same object.
    static preview_windows windows;
    set_report_preview_service(&windows);
}

} // namespace corvane
