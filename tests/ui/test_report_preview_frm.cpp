// The report preview window, offscreen: moving between pages, the page box, zoom and fitting,
// and saving the report as a PDF; and the preview service that report controls open it through.
#include "platform/db/database.h"
#include "reports/report_control.h"
#include "reports/report_definition.h"
#include "reports/report_layout.h"
#include "reports/report_preview_frm.h"
#include "reports/report_preview_state.h"
#include "reports/report_query.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;

namespace test_report_preview_frm_file {
namespace {

// A report of `rows` numbered lines.
std::shared_ptr<report_document> numbered_report(int rows) {
    // CREATE TABLE without IF NOT EXISTS lets this helper run only once per database, so each test
    // builds one report.
    db::execute(QStringLiteral("CREATE TABLE preview_rows (n INTEGER)"));
    // All rows are inserted in one transaction and committed together before the report reads
    // them.
    db::transaction work;
    for (int i = 1; i <= rows; ++i)
        db::execute(QStringLiteral("INSERT INTO preview_rows (n) VALUES (:n)"), {{QStringLiteral(":n"), i}});
    work.commit();
    // The title becomes the preview's window title when no caption is passed, and the file name
    // Numbered.rpt gives the PDF its suggested name, Numbered.pdf.
    const report_definition d = parse_report_definition(
        R"({"title": "Numbered lines", "query": "SELECT n, 'line ' || n AS line FROM preview_rows WHERE {selection}",
            "order": ["n"], "columns": [{"field": "line", "caption": "Line", "width": 60}]})",
        QStringLiteral("Numbered.rpt"));
    report_text_context texts;
    return std::make_shared<report_document>(layout_report(d, read_report_rows(d, QString()), {}, texts));
}

// A landscape report whose columns fill the page's width, money at the right-hand edge.
std::shared_ptr<report_document> landscape_report() {
    // Three columns whose widths add to 277 fill a landscape page, putting Wages at the right-hand
    // edge; fitting the page to its width must keep that column in view.
    const report_definition d = parse_report_definition(
        R"({"title": "Wide", "page": "landscape",
            "query": "SELECT 'Grace Whitfield' AS name, 7.5 AS hours, 123.45 AS wages WHERE {selection}",
            "columns": [{"field": "name", "caption": "Employee", "width": 200},
                        {"field": "hours", "caption": "Hours", "width": 37, "alignment": "right"},
                        {"field": "wages", "caption": "Wages", "width": 40, "alignment": "right"}]})",
        QStringLiteral("Wide.rpt"));
    report_text_context texts;
    return std::make_shared<report_document>(layout_report(d, read_report_rows(d, QString()), {}, texts));
}

// qFatal stops the whole run, so a misspelt control name fails at once instead of crashing later
// on a null pointer.
template <class W> W* child(QWidget& window, const char* name) {
    W* widget = window.findChild<W*>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

class test_report_preview_frm : public QObject {
    Q_OBJECT

private slots:
    void pages_and_page_box();
    void zoom_and_fit();
    void save_as_pdf();
    void preview_state_limits();
    void the_service_opens_a_modeless_window();
    void a_preview_opens_maximised_at_the_page_width();
};

void test_report_preview_frm::pages_and_page_box() {
    test_environment env;
    const auto document = numbered_report(150);
    // 150 lines give at least three pages, so first, previous, next and last can each be told
    // apart.
    QVERIFY(document->page_count() >= 3);
    report_preview_frm window(document, nullptr, QString());
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Numbered lines"));
    const int pages = document->page_count();
    QCOMPARE(child<QLabel>(window, "page_count_label")->text(), QStringLiteral("of %1").arg(pages));
    // On the first page there is nothing to go back to, so the previous-page button is disabled.
    QVERIFY(!child<QToolButton>(window, "previous_page_button")->isEnabled());

    QTest::mouseClick(child<QToolButton>(window, "next_page_button"), Qt::LeftButton);
    // The state counts pages from 0 while the page box counts from 1, so state page 1 shows as 2
    // in the box.
    QCOMPARE(window.state().page(), 1);
    QCOMPARE(child<QSpinBox>(window, "page_box")->value(), 2);
    QTest::mouseClick(child<QToolButton>(window, "last_page_button"), Qt::LeftButton);
    QCOMPARE(window.state().page(), pages - 1);
    QVERIFY(!child<QToolButton>(window, "next_page_button")->isEnabled());
    QTest::mouseClick(child<QToolButton>(window, "previous_page_button"), Qt::LeftButton);
    QCOMPARE(window.state().page(), pages - 2);
    QTest::mouseClick(child<QToolButton>(window, "first_page_button"), Qt::LeftButton);
    QCOMPARE(window.state().page(), 0);

    QSpinBox* box = child<QSpinBox>(window, "page_box");
    // The box's maximum is the page count, the last page in its 1-based numbering.
    QCOMPARE(box->maximum(), pages);
    // Typing 3 into the box goes to page 2 in the state's 0-based numbering.
    box->setValue(3);
    QCOMPARE(window.state().page(), 2);
    CORVANE_VERIFY_BOXES(env);
}

void test_report_preview_frm::zoom_and_fit() {
    test_environment env;
    report_preview_frm window(numbered_report(10), nullptr, QStringLiteral("Report Viewer"));
    window.resize(800, 600);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Report Viewer"));
    QLabel* view = child<QLabel>(window, "page_view");
    const int width = view->width();
    const double opened_at = window.state().zoom();
    QTest::mouseClick(child<QToolButton>(window, "zoom_in_button"), Qt::LeftButton);
    QVERIFY(view->width() > width);
    QCOMPARE(child<QLabel>(window, "zoom_label")->text(),
             QStringLiteral("%1 %").arg(qRound(opened_at * 125)));
    // A zoom of one's own holds when the window changes size.
    const double zoomed = window.state().zoom();
    window.resize(700, 500);
    QCOMPARE(window.state().zoom(), zoomed);
    QTest::mouseClick(child<QToolButton>(window, "zoom_out_button"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(window, "zoom_out_button"), Qt::LeftButton);
    // Two steps out from the zoomed-in size leave the page narrower than it was when the window
    // opened.
    QVERIFY(view->width() < width);
    QTest::mouseClick(child<QToolButton>(window, "fit_page_button"), Qt::LeftButton);
    QWidget* area = window.findChild<QWidget*>(QStringLiteral("page_area"));
    // Fitting the page makes the whole page's height fit inside the page area.
    QVERIFY(view->height() <= area->height());
    QTest::mouseClick(child<QToolButton>(window, "fit_width_button"), Qt::LeftButton);
    QVERIFY(view->width() <= area->width());
    // Fitting the width keeps the page no wider than the area, but more than half as wide, so the
    // fit does not shrink it needlessly.
    QVERIFY(view->width() > area->width() / 2);
}

void test_report_preview_frm::save_as_pdf() {
    test_environment env;
    report_preview_frm window(numbered_report(5), nullptr, QString());
    window.show();
    const QString pdf = env.home() + QStringLiteral("saved.pdf");
    // The environment answers the next file dialog with this path instead of showing a dialog.
    env.file_picks().answer(pdf);
    QTest::mouseClick(child<QPushButton>(window, "save_pdf_button"), Qt::LeftButton);
    // The suggested name comes from the definition's file name, Numbered.rpt, with the extension
    // changed to .pdf.
    QCOMPARE(env.file_picks().requests().value(0).file_name, QStringLiteral("Numbered.pdf"));
    QVERIFY(QFile::exists(pdf));
    QProcess text;
    // pdftotext with "-" writes the PDF's text to standard output, which is then searched for the
    // title and the last line; the wait is capped at 30 seconds.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(out.contains(QLatin1String("Numbered lines")) && out.contains(QLatin1String("line 5")),
             qPrintable(out));
    // Cancelled: nothing written, no message.
    QTest::mouseClick(child<QPushButton>(window, "save_pdf_button"), Qt::LeftButton);
    CORVANE_VERIFY_BOXES(env);
}

void test_report_preview_frm::preview_state_limits() {
    report_preview_state state(3);
    // On page 0, going back stays at 0, and going to 7 of 3 pages stops at the last page, 2.
    state.previous();
    QCOMPARE(state.page(), 0);
    state.go_to(7);
    QCOMPARE(state.page(), 2);
    report_preview_state empty(0);
    // A document with no pages still counts as one page, so a preview always has a page to show.
    QCOMPARE(empty.page_count(), 1);
    // The zoom is clamped to the state's limits: 100 is cut down to max_zoom and 0 is raised to
    // min_zoom.
    state.set_zoom(100);
    QCOMPARE(state.zoom(), report_preview_state::max_zoom);
    state.set_zoom(0);
    QCOMPARE(state.zoom(), report_preview_state::min_zoom);
    state.fit_width(210, QSize(794, 500)); // 210 mm at 96 dpi is 793.7 pixels
    QVERIFY(qAbs(state.zoom() - 1.0) < 0.01);
    // At 96 dpi, 297 mm is about 1122.5 pixels, so the height allows a zoom of about 561/1122.5 =
    // 0.5, while the width would allow about 2000/793.7 = 2.5; the smaller zoom wins.
    state.fit_page(210, 297, QSize(2000, 561)); // the height decides
    QVERIFY(qAbs(state.zoom() - 0.5) < 0.01);
}

void test_report_preview_frm::the_service_opens_a_modeless_window() {
    test_environment env;
    install_report_preview_windows();
    const auto document = numbered_report(3);
    report_control control;
    current_report_preview_service()->show_preview(document, std::make_shared<QPrinter>(), QString());
    report_preview_frm* shown = nullptr;
    // The service returns no window, so the test finds it by looking for a visible
    // report_preview_frm among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<report_preview_frm*>(w); preview && preview->isVisible())
            shown = preview;
    QVERIFY(shown);
    QVERIFY(!shown->isModal());
    shown->close(); // frees itself
    // The preview service is cleared so later tests do not open real preview windows.
    set_report_preview_service(nullptr);
}

// A preview asks to open maximised, with the page fitted to the width it gets, so the right-hand
// columns of a landscape report are in view; it stays fitted when the window changes size. (How
// large a maximised window becomes is the platform's: the offscreen one here may not maximise.)
void test_report_preview_frm::a_preview_opens_maximised_at_the_page_width() {
    test_environment env;
    install_report_preview_windows();
    current_report_preview_service()->show_preview(landscape_report(), nullptr, QString());
    report_preview_frm* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<report_preview_frm*>(w); preview && preview->isVisible())
            shown = preview;
    QVERIFY(shown);
    // Only the request to maximise is checked, since the offscreen platform decides how large the
    // window actually becomes.
    QVERIFY(shown->windowState() & Qt::WindowMaximized);
    auto* area = shown->findChild<QScrollArea*>(QStringLiteral("page_area"));
    QLabel* view = child<QLabel>(*shown, "page_view");
    // A fitted page is no wider than the viewport and more than 90 percent of its width.
    const auto fitted = [&] {
        return view->width() <= area->viewport()->width() &&
               view->width() > area->viewport()->width() * 9 / 10;
    };
    // QTRY_VERIFY2 keeps processing events until the fit that follows the window's resizing has
    // been applied.
    QTRY_VERIFY2(
        fitted(),
        qPrintable(QStringLiteral("page %1, area %2").arg(view->width()).arg(area->viewport()->width())));
    // A horizontal scroll bar whose maximum is 0 means that no part of the page lies off to the
    // right.
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    for (const QSize size : {QSize(700, 500), QSize(1400, 800)}) {
        // The window is restored to normal first, so the resize is not overridden by the maximised
        // state.
        shown->showNormal();
        shown->resize(size);
        QTRY_VERIFY2(fitted(), qPrintable(QStringLiteral("%1 x %2: page %3, area %4")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(view->width())
                                              .arg(area->viewport()->width())));
    }
    shown->close();
    set_report_preview_service(nullptr);
}

CORVANE_TEST_MAIN(test_report_preview_frm)

} // namespace
} // namespace test_report_preview_frm_file

#include "test_report_preview_frm.moc"
