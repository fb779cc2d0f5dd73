/*
 * Tests the two progress windows, the roster one and the T5 export one, both as forms on their own
 * and as driven through the handle that open_progress_window returns. Before each test, init
 * installs these windows as the progress service. After each test, cleanup unloads both forms,
 * clears the service and flushes deferred deletes, so form<> in the next test starts from the
 * design. Form tests set the scroll bar's value and read back what the bar picture drew. Service
 * tests check visibility, loaded state and the cancelled flag. Some tests also hold an
 * event_dispatch_scope to check copy_command_holds and how refresh paces drawing.
 */
#include "platform/command_hold.h"
#include "platform/dialog_protocol.h"
#include "platform/events.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "roster/auto/percent_complete_frm.h"
#include "roster/auto/percent_t5_complete_frm.h"
#include "support/paint_counter.h"
#include "support/test_registry.h"
#include "widgets/form_instance.h"
#include "widgets/qt_services.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <optional>

using namespace corvane;
using corvane::test::paint_counter;

namespace test_progress_windows_file {
namespace {

class test_progress_windows : public QObject {
    Q_OBJECT

private slots:
    // Installing the windows before each test makes every open_progress_window call below build
    // the real forms rather than go to some other service.
    void init() { install_progress_windows(); }
    void cleanup() {
        // Both forms are unloaded before the service is cleared, so no handle still points at a
        // form once the service is gone.
        unload_form<percent_complete_frm>();
        unload_form<percent_t5_complete_frm>();
        set_progress_service(nullptr);
        // Deferred deletions are delivered here because the test runner may not run an event loop
        // between test functions; without this, a form unloaded by deleteLater could still exist
        // when the next test asks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every value checked here comes straight from the form's design, before any service or value
    // change has touched it.
    void general_window_starts_with_its_design() {
        percent_complete_frm& f = form<percent_complete_frm>();
        QCOMPARE(f.Label1->text(), QStringLiteral("Percent of Roster Completed :"));
        QCOMPARE(f.Command1->text(), QStringLiteral("&Cancel"));
        QVERIFY(f.Command1->isDefault());
        QCOMPARE(f.HScroll1->minimum(), 0);
        QCOMPARE(f.HScroll1->maximum(), 100);
        QCOMPARE(f.HScroll1->value(), 0);
        QVERIFY(f.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Nothing is drawn before the first change of the value.
        QCOMPARE(f.Picture1->drawn_value(), -1);
        // QVERIFY2 passes the control's name as the failure message, so a missing control is
        // reported by name.
        for (const char* name :
             {"Frame3D1", "Label1", "Label2", "Label3", "Picture1", "Command1", "HScroll1"})
            QVERIFY2(f.findChild<QWidget*>(QString::fromLatin1(name)), name);
    }

    void general_window_sits_in_the_middle_of_the_screen() {
        percent_complete_frm& f = form<percent_complete_frm>();
        const QRect area = QGuiApplication::primaryScreen()->geometry();
        // Integer division centres the form: on a 1920 x 1080 screen, a 400 x 150 form is placed
        // at (760, 465) plus the screen's top-left corner.
        QCOMPARE(f.pos(), QPoint(area.left() + (area.width() - f.width()) / 2,
                                 area.top() + (area.height() - f.height()) / 2));
    }

    void export_window_sits_a_third_down() {
        percent_t5_complete_frm& f = form<percent_t5_complete_frm>();
        const QRect area = QGuiApplication::primaryScreen()->geometry();
        // Dividing the height by 3 instead of 2 places the form a third of the free height down:
        // on a 1080-high screen, a 150-high form sits 310 below the top.
        QCOMPARE(f.pos(), QPoint(area.left() + (area.width() - f.width()) / 2,
                                 area.top() + (area.height() - f.height()) / 3));
        QCOMPARE(f.windowTitle(), QStringLiteral("Corvane"));
        QCOMPARE(f.Label1->text(), QStringLiteral("Percent of T5 File Completed :-"));
        QVERIFY(f.Label2->text().isEmpty());
        // No control box and nothing to press.
        QVERIFY(!f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(f.findChildren<QPushButton*>().isEmpty());
    }

    void value_draws_its_share_of_the_bar_data() {
        // The rows cover both forms, and each text starts with a space; 1 and 100 are the ends of
        // the scroll bar's range.
        QTest::addColumn<bool>("export_window");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("general 1") << false << 1 << QStringLiteral(" 1%");
        QTest::newRow("general 37") << false << 37 << QStringLiteral(" 37%");
        QTest::newRow("general 50") << false << 50 << QStringLiteral(" 50%");
        QTest::newRow("general 100") << false << 100 << QStringLiteral(" 100%");
        QTest::newRow("export 25") << true << 25 << QStringLiteral(" 25%");
        QTest::newRow("export 100") << true << 100 << QStringLiteral(" 100%");
    }
    void value_draws_its_share_of_the_bar() {
        QFETCH(bool, export_window);
        QFETCH(int, value);
        QFETCH(QString, text);
        QScrollBar* scroll =
            export_window ? form<percent_t5_complete_frm>().HScroll1 : form<percent_complete_frm>().HScroll1;
        percent_bar_picture* picture =
            export_window ? form<percent_t5_complete_frm>().Picture1 : form<percent_complete_frm>().Picture1;
        // Each row's value differs from the fresh form's 0, so setValue always changes the value
        // and triggers a draw.
        scroll->setValue(value);
        QCOMPARE(picture->drawn_value(), value);
        const int inner = picture->inner_rect().width();
        QVERIFY(inner > 0);
        // The bar width is the inner width scaled by the percentage and rounded half to even. With
        // an inner width of 200 and a value of 37, the result is 74. With an inner width of 250
        // and a value of 1, the exact 2.5 rounds to 2.
        QCOMPARE(picture->bar_width(), round_half_even(inner / 100.0 * value));
        QCOMPARE(picture->bar_text(), text);
        // At 100 the bar must cover the whole inner rectangle, with no gap left by rounding.
        if (value == 100)
            QCOMPARE(picture->bar_width(), inner);
    }

    void value_zero_draws_an_empty_bar() {
        percent_complete_frm& f = form<percent_complete_frm>();
        // Going to 40 first makes the later 0 a real change; the scroll bar already starts at 0,
        // and setting an unchanged value draws nothing.
        f.HScroll1->setValue(40);
        f.HScroll1->setValue(0);
        QCOMPARE(f.Picture1->drawn_value(), 0);
        QCOMPARE(f.Picture1->bar_width(), 0);
        QCOMPARE(f.Picture1->bar_text(), QStringLiteral(" 0%"));
    }

    void same_value_draws_nothing_new_but_the_public_redraw_does() {
        percent_complete_frm& f = form<percent_complete_frm>();
        f.HScroll1->setValue(30);
        const int draws = f.Picture1->draw_count();
        // QAbstractSlider::setValue emits no valueChanged when the value is unchanged, so the
        // picture is not asked to draw again.
        f.HScroll1->setValue(30);
        QCOMPARE(f.Picture1->draw_count(), draws);
        // update_percent_complete_bar redraws whatever the value is, so the draw count goes up by
        // one and the drawn value stays 30.
        f.update_percent_complete_bar();
        QCOMPARE(f.Picture1->draw_count(), draws + 1);
        QCOMPARE(f.Picture1->drawn_value(), 30);
        QCOMPARE(f.HScroll1->value(), 30);
    }

    void cancel_answers_cancelled_and_unloads_data() {
        // The values mean: 0 clicks the Cancel button, 1 presses Return (Cancel is the default
        // button) and 2 presses Escape.
        QTest::addColumn<int>("how");
        QTest::newRow("button") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
    }
    void cancel_answers_cancelled_and_unloads() {
        QFETCH(int, how);
        std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general);
        QVERIFY(is_loaded<percent_complete_frm>());
        percent_complete_frm& f = form<percent_complete_frm>();
        QVERIFY(f.isVisible());
        QVERIFY(!progress->cancelled());
        if (how == 0)
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        else
            QTest::keyClick(&f, how == 1 ? Qt::Key_Return : Qt::Key_Escape);
        // Cancelling unloads the form rather than only hiding it.
        QVERIFY(!is_loaded<percent_complete_frm>());
        QVERIFY(progress->cancelled());
        // A caller that does not poll goes on: its updates must not bring the window back.
        progress->set_label2(QStringLiteral("Tuesday"));
        progress->set_value(60);
        progress->refresh();
        QVERIFY(!is_loaded<percent_complete_frm>());
        // Closing a handle whose window was already cancelled away must leave the form unloaded,
        // not load it again.
        progress->close();
        QVERIFY(!is_loaded<percent_complete_frm>());
    }

    void service_drives_the_general_window() {
        std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general);
        percent_complete_frm& f = form<percent_complete_frm>();
        QVERIFY(f.isVisible());
        // An empty label1 is applied as given, not skipped, so a caller can blank the first label.
        progress->set_label1(QString());
        progress->set_label2(QStringLiteral("Wednesday"));
        progress->set_value(45);
        progress->refresh();
        QCOMPARE(f.Label1->text(), QString());
        QCOMPARE(f.Label2->text(), QStringLiteral("Wednesday"));
        QCOMPARE(f.HScroll1->value(), 45);
        QCOMPARE(f.Picture1->drawn_value(), 45);
        progress->close();
        QVERIFY(!is_loaded<percent_complete_frm>());
        // A second close after the window is gone is harmless.
        progress->close();
    }

    // The inner block destroys the handle after close, and the deferred-delete flush removes the
    // old form, so the second open builds a new one.
    void reopening_starts_from_the_design() {
        {
            std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general);
            progress->set_label1(QStringLiteral("Scheduling"));
            progress->set_value(80);
            progress->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::unique_ptr<progress_window> again = open_progress_window(progress_kind::general);
        percent_complete_frm& f = form<percent_complete_frm>();
        // Neither the label text nor the value set on the first window carries over to the second.
        QCOMPARE(f.Label1->text(), QStringLiteral("Percent of Roster Completed :"));
        QCOMPARE(f.HScroll1->value(), 0);
        QVERIFY(!again->cancelled());
    }

    void service_drives_the_export_window_which_cannot_be_cancelled() {
        std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::t5_export);
        percent_t5_complete_frm& f = form<percent_t5_complete_frm>();
        QVERIFY(f.isVisible());
        // 3/7 of 100 is 42.857..., which rounds to 43, the value the bar and its text must show.
        progress->set_value(round_half_even(3 / 7.0 * 100));
        progress->refresh();
        QCOMPARE(f.HScroll1->value(), 43);
        QCOMPARE(f.Picture1->bar_text(), QStringLiteral(" 43%"));
        // The export window ignores Escape, and close() returns false, so neither the user nor a
        // stray close can remove it; only the handle's close unloads it.
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QVERIFY(!f.close());
        QVERIFY(is_loaded<percent_t5_complete_frm>());
        QVERIFY(!progress->cancelled());
        progress->close();
        QVERIFY(!is_loaded<percent_t5_complete_frm>());
    }

    // A command that opens a progress window holds the program from then until its event has been
    // handled, and the window is on the screen and drawn by the time the command goes on.
    void opening_draws_the_window_and_holds_the_program_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("general") << int(progress_kind::general);
        QTest::newRow("general, without Cancel") << int(progress_kind::general_without_cancel);
        QTest::newRow("export") << int(progress_kind::t5_export);
    }
    void opening_draws_the_window_and_holds_the_program() {
        QFETCH(int, kind);
        // Both general kinds use percent_complete_frm, so only the export kind needs the other
        // form.
        const bool general = kind != int(progress_kind::t5_export);
        QWidget* window = general ? static_cast<QWidget*>(&form<percent_complete_frm>())
                                  : static_cast<QWidget*>(&form<percent_t5_complete_frm>());
        // The paint counter is installed before the window opens, so the paints made while opening
        // are counted.
        paint_counter paints;
        window->installEventFilter(&paints);
        // The scope is held in an optional so it can be ended part-way through the test with
        // reset.
        std::optional<event_dispatch_scope> event(std::in_place);

        std::unique_ptr<progress_window> progress = open_progress_window(progress_kind(kind));
        QVERIFY(window->isVisible());
        // Visible alone is not enough: the native window must be exposed, and painted at least
        // once, by the time open_progress_window returns.
        QVERIFY(window->windowHandle() && window->windowHandle()->isExposed());
        QVERIFY(paints.count > 0);
        QVERIFY(copy_command_holds());
        progress->close();
        // The hold outlasts the progress window's close; it lasts as long as the event scope does.
        QVERIFY(copy_command_holds());
        event.reset();
        QVERIFY(!copy_command_holds());
    }

    // A caller refreshes after every row of its work. A refresh lets the windows be drawn when the
    // program has not yielded for a while: then a changed text is drawn, and so is whatever else
    // the window system asked to draw (the window under a cancelled progress window); in between it
    // draws nothing. A new value draws the bar at once by itself.
    void refresh_lets_the_windows_be_drawn_now_and_then() {
        // A plain window under the progress window stands in for whatever the window system must
        // redraw once the progress window is gone.
        QWidget under;
        under.resize(200, 100);
        under.show();
        QVERIFY(QTest::qWaitForWindowExposed(&under));
        paint_counter under_paints;
        under.installEventFilter(&under_paints);
        std::optional<event_dispatch_scope> command(std::in_place);
        std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::general);
        percent_complete_frm& f = form<percent_complete_frm>();
        paint_counter window_paints;
        f.installEventFilter(&window_paints);
        {
            // With an interval of an hour, no refresh in this block is due to draw. The new value
            // still reaches the bar at once, but neither the changed label nor the invalidated
            // window under it is painted.
            const window_drawing_interval_scope not_yet(std::chrono::hours(1));
            progress->set_value(10);
            progress->refresh();
            QCOMPARE(f.Picture1->drawn_value(), 10);
            progress->set_label2(QStringLiteral("Tuesday"));
            under.update();
            progress->refresh();
            QCOMPARE(window_paints.count, 0);
            QCOMPARE(under_paints.count, 0);
        }
        {
            // A zero interval makes every refresh due, so this one draws the label change and the
            // pending update of the window under it, once each.
            const window_drawing_interval_scope now(std::chrono::milliseconds(0));
            progress->refresh();
            QCOMPARE(window_paints.count, 1);
            QCOMPARE(under_paints.count, 1);
            // Cancelled, the window is gone: what lay under it is drawn again at the next chance.
            QTest::keyClick(&f, Qt::Key_Escape);
            QVERIFY(progress->cancelled());
            under.update();
            // The caller goes on after cancelling; the refresh still lets the uncovered window be
            // drawn, though the progress window is gone.
            progress->set_label2(QStringLiteral("Wednesday"));
            progress->refresh();
            QCOMPARE(under_paints.count, 2);
        }
        progress->close();
        // Ending the command's scope is what releases the hold; closing the window did not.
        command.reset();
        QVERIFY(!copy_command_holds());
    }

    // Where Cancel could not stop the command, it is shown disabled, and Enter and Esc leave the
    // window and the command alone.
    void cancel_of_a_command_it_cannot_stop_is_not_offered() {
        std::unique_ptr<progress_window> progress =
            open_progress_window(progress_kind::general_without_cancel);
        percent_complete_frm& f = form<percent_complete_frm>();
        QVERIFY(!f.Command1->isEnabled());
        QTest::keyClick(&f, Qt::Key_Return);
        QTest::keyClick(&f, Qt::Key_Escape);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(is_loaded<percent_complete_frm>());
        QVERIFY(f.isVisible());
        QVERIFY(!progress->cancelled());
        progress->close();
        QVERIFY(!is_loaded<percent_complete_frm>());
        // The flush removes the form built without Cancel, so the next open builds a fresh one
        // instead of keeping the disabled button.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next command that Cancel can stop offers it again.
        std::unique_ptr<progress_window> yielding = open_progress_window(progress_kind::general);
        QVERIFY(form<percent_complete_frm>().Command1->isEnabled());
    }

    // Boxes quote files and the database: a field holding markup is shown as the text it is.
    void message_boxes_show_their_text_as_plain_text() {
        // The Qt-backed services make message_box show a real QMessageBox, which the timer below
        // can find and answer.
        install_qt_services();
        const QString text =
            QStringLiteral("Employee Name -'<img src=x><b>Ann</b>' already exists in the database.");
        QMessageBox* seen = nullptr;
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        // message_box blocks in a modal loop, so the check runs from a zero-delay timer inside
        // that loop. It finds the visible box, records its format and text, and clicks OK to end
        // the loop.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    seen = box;
                    format = box->textFormat();
                    shown = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
        });
        // Clicking OK makes message_box return mb_ok.
        QCOMPARE(message_box(text), int(mb_ok));
        // The message box service is cleared so later tests do not get real, blocking boxes.
        set_message_box_service(nullptr);
        QVERIFY(seen);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }

    void dropping_the_window_unloads_it() {
        // The handle is a temporary, so it is destroyed at the end of this statement, and
        // destroying it unloads the form without a call to close.
        open_progress_window(progress_kind::general)->set_value(10);
        QVERIFY(!is_loaded<percent_complete_frm>());
    }
};

CORVANE_TEST_MAIN(test_progress_windows)

} // namespace
} // namespace test_progress_windows_file

#include "test_progress_windows.moc"
