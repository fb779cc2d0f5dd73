// The main window as a user first sees it, in the container filling a screen of the common sizes:
// an open help pane fills what the window shows, the guide panel lies below it a scroll away, and
// nothing needs a scroll bar across.
#include "app/database_session.h"
#include "app/folders.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "app/versions.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "support/connected_session.h"
#include "support/help_pages.h"
#include "support/offscreen_screens.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_main_window_layout_file {
namespace {

void flush_unloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The container over the whole screen, as maximised, showing the main window.
main_corvane_frm& show_main_window_on(const test_environment& env, const QSize& screen_size) {
    test::use_connected_session(env);
    test::lay_out_help_pages(env.home());
    main_container_frm& container = form<main_container_frm>();
    QScreen* screen = test::screen_of(screen_size);
    container.setScreen(screen);
    container.setGeometry(screen->geometry());
    container.show();
    container.show_main_window();
    return form<main_corvane_frm>();
}

// Where a control stands in the part of the window that shows.
QRect within(const QWidget* control, const QWidget* visible) {
    return QRect(control->mapTo(visible, QPoint(0, 0)), control->size());
}

class test_main_window_layout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        clear_session_operator();
        unlock_session();
    }
    void cleanup() {
        unload_form<main_corvane_frm>();
        unload_form<main_container_frm>();
        flush_unloads();
    }

    void the_help_pane_fills_the_window_and_the_guide_lies_below_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("first_steps");
        // The shipped database has no organisation yet: the first-steps page opens at start-up.
        QTest::newRow("first steps at 1024 x 768") << QSize(1024, 768) << true;
        QTest::newRow("first steps at 1280 x 800") << QSize(1280, 800) << true;
        QTest::newRow("guide alone at 1024 x 768") << QSize(1024, 768) << false;
        QTest::newRow("guide alone at 1280 x 800") << QSize(1280, 800) << false;
    }
    void the_help_pane_fills_the_window_and_the_guide_lies_below() {
        QFETCH(QSize, screen);
        QFETCH(bool, first_steps);
        test_environment env(first_steps ? database_kind::empty : database_kind::sample);
        main_corvane_frm& main = show_main_window_on(env, screen);
        auto* area = main.findChild<QScrollArea*>(QStringLiteral("main_corvane_frm_scroller"));
        QVERIFY(area);
        QWidget* visible = area->viewport();
        QCOMPARE(main.html_help_browser_picture->isVisible(), first_steps);
        QVERIFY(main.easy_guide_picture_box->isVisible());

        // Nothing to scroll across: the guide panel and its "Database :" prompt stand whole in the
        // width the window shows.
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        const QRect panel = within(main.easy_guide_picture_box, visible);
        QVERIFY2(panel.left() >= 0 && panel.right() < visible->width(),
                 qPrintable(QStringLiteral("panel %1..%2 in %3")
                                .arg(panel.left())
                                .arg(panel.right())
                                .arg(visible->width())));
        auto* prompt = main.findChild<QLabel*>(QStringLiteral("labelprompt_database"));
        QVERIFY(prompt);
        QVERIFY(within(prompt, visible).left() >= 0);
        QVERIFY(prompt->fontMetrics().horizontalAdvance(prompt->text()) <= prompt->contentsRect().width());
        // Every picture of the panel stays on it.
        QVERIFY(main.easy_guide_picture_box->childrenRect().right() < main.easy_guide_picture_box->width());
        if (!first_steps)
            return;

        // The page takes the whole height the window shows...
        QVERIFY2(main.html_help_browser_picture->height() >= visible->height(),
                 qPrintable(QStringLiteral("pane %1 of %2 pixels")
                                .arg(main.html_help_browser_picture->height())
                                .arg(visible->height())));
        QVERIFY(main.HelpBrowser->height() >= visible->height() / 2);
        // ...and the guide lies below it, brought into sight with the window's scroll bar.
        QVERIFY(main.easy_guide_picture->y() >= main.html_help_browser_picture->geometry().bottom());
        QScrollBar* down = area->verticalScrollBar();
        QTRY_VERIFY(down->isVisible());
        down->setValue(down->maximum());
        const QRect scrolled = within(main.easy_guide_picture_box, visible);
        QVERIFY2(scrolled.top() >= 0 && scrolled.bottom() < visible->height(),
                 qPrintable(QStringLiteral("panel %1..%2 in %3")
                                .arg(scrolled.top())
                                .arg(scrolled.bottom())
                                .arg(visible->height())));
    }
};

// Two screens side by side, so that the window can be laid out on each size.
CORVANE_TEST_RUNNER(test_main_window_layout) {
    QTemporaryDir dir;
    test::use_offscreen_screens(dir, {{1024, 768}, {1280, 800}});
    QApplication app(argc, argv);
    test_main_window_layout test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace
} // namespace test_main_window_layout_file

#include "test_main_window_layout.moc"
