#include "shell/title_frm.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_title_frm_file {
namespace {

class test_title_frm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { unload_form<title_frm>(); }

    void its_design() {
        title_frm& splash = form<title_frm>();
        QCOMPARE(splash.Timer1->interval(), 3500);
        QVERIFY(splash.Timer1->isActive()); // enabled from the load
        QCOMPARE(splash.Label4->text(), QStringLiteral("Corvane"));
        QVERIFY(splash.Label4->font().bold());
        QVERIFY(splash.Label4->font().italic());
        QCOMPARE(splash.Label4->font().pointSize(), 48);
        QVERIFY(!splash.Picture1->pixmap().isNull());
        QVERIFY(!splash.Image1->pixmap().isNull());
        // No caption buttons: it cannot be closed by the user.
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void it_centres_itself_on_the_screen() {
        title_frm& splash = form<title_frm>();
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        const QRect screen = splash.screen()->geometry();
        QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
    }

    void the_user_cannot_close_it() {
        title_frm& splash = form<title_frm>();
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::keyClick(&splash, Qt::Key_Escape);
        QVERIFY(!splash.close());
        QVERIFY(splash.isVisible());
        QVERIFY(is_loaded<title_frm>());
    }

    void shown_modally_it_unloads_itself_after_its_timer() {
        test_environment env(database_kind::none);
        QPointer<title_frm> splash = &form<title_frm>();
        // How long it stays up is its timer: 3500 ms, once, running from the load.
        QCOMPARE(splash->Timer1->interval(), 3500);
        QVERIFY(splash->Timer1->isSingleShot());
        QVERIFY(splash->Timer1->isActive());
        // The run need not sit through the real wait: the same timer, shortened, closes it.
        splash->Timer1->setInterval(50);
        bool up_while_waiting = false;
        QTimer::singleShot(10, [&] {
            // One read of the guarded pointer: testing it and then reading it again lets an
            // optimised build see a possible null between the two.
            const title_frm* shown = splash.data();
            up_while_waiting = shown != nullptr && shown->isVisible() && is_loaded<title_frm>();
        });
        QElapsedTimer clock;
        clock.start();
        splash->exec(); // returns only when the timer has hidden it
        const qint64 waited = clock.elapsed();
        QVERIFY(up_while_waiting);
        QVERIFY2(waited >= 40, qPrintable(QString::number(waited)));
        QVERIFY2(waited < 3000, qPrintable(QString::number(waited)));
        QVERIFY(!is_loaded<title_frm>());
        QTRY_VERIFY(splash.isNull()); // deleted once back in the event loop
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_MAIN(test_title_frm)

} // namespace
} // namespace test_title_frm_file

#include "test_title_frm.moc"
