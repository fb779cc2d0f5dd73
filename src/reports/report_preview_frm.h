#pragma once
// The modeless preview of a report: page by page, with zoom, printing and saving as PDF. Each run
// of a report opens its own preview; closing it frees it.
#include "reports/report_document.h"
#include "reports/report_preview_state.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace corvane {

class report_preview_frm : public QWidget {
    Q_OBJECT
public:
    report_preview_frm(std::shared_ptr<const report_document> document, std::shared_ptr<QPrinter> printer,
                       const QString& caption, QWidget* parent = nullptr);
    ~report_preview_frm() override;

    const report_preview_state& state() const { return state_; }

    // The toolbar's commands. Fitting holds until a zoom button is pressed: the page is fitted
    // again whenever the window changes size.
    void show_page(int page);
    void print_report();
    void save_as_pdf();
    void fit_width();
    void fit_page();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class fit_mode { none, width, page };

    void redraw();
    void refit();

    QToolButton* first_page_button_;
    QToolButton* previous_page_button_;
    QSpinBox* page_box_;
    QLabel* page_count_label_;
    QToolButton* next_page_button_;
    QToolButton* last_page_button_;
    QToolButton* zoom_out_button_;
    QLabel* zoom_label_;
    QToolButton* zoom_in_button_;
    QToolButton* fit_width_button_;
    QToolButton* fit_page_button_;
    QPushButton* print_button_;
    QPushButton* save_pdf_button_;
    QScrollArea* page_area_;
    QLabel* page_view_;
    std::shared_ptr<const report_document> document_;
    std::shared_ptr<QPrinter> printer_;
    report_preview_state state_;
    // A preview opens fitted to its width, so a landscape page shows every column.
    fit_mode fit_ = fit_mode::width;
};

// Installs the preview windows and the printer-choice dialog as the report controls' service.
void install_report_preview_windows();

} // namespace corvane
