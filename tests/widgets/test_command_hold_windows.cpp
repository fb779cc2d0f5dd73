// The window side of the hold of a command that works in a copy of the file: input to a window
// that was open when the command began is swallowed until it has ended, the windows kept free and
// those the command opens take theirs; a guarded slot that a yield of the command would run for a
// held window, or for none, runs once after the command, with the latest arguments, while the
// command's own calls run at once.
#include "platform/command_hold.h"
#include "platform/events.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/command_hold_windows.h"
#include "widgets/guarded_slot.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_command_hold_windows_file {
namespace {

enum class window_kind { none, open_before, kept_free, opened_during };

enum class input { click, space_key, close };

void post_click(QWidget* widget) {
    const QPointF at(5, 5);
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Whether the window took a close as the window manager sends it (a spontaneous close event that
// the window accepts, and is then closed).
bool takes_the_window_managers_close(QWidget* window) {
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    // As the platform delivers it: sendEvent would make it the program's own.
    QCoreApplication::instance()->notify(window, &close);
    return close.isAccepted();
}

void give(QWidget* widget, input what) {
    switch (what) {
    case input::click:
        post_click(widget);
        break;
    case input::space_key:
        QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
        break;
    case input::close:
        break;
    }
}

std::unique_ptr<QPushButton> shown_button(bool free) {
    auto button = std::make_unique<QPushButton>(QStringLiteral("OK"));
    button->setObjectName(QStringLiteral("Command1"));
    if (free)
        keep_free_during_commands(button.get());
    button->resize(80, 30);
    button->show();
    return button;
}

class test_command_hold_windows : public QObject {
    Q_OBJECT

private slots:
    void init() { install_command_hold(); }
    void cleanup() { set_command_hold_hooks({}); }

    void input_to_a_window_open_before_the_command_waits_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("what");
        QTest::addColumn<bool>("held");
        for (const auto& [what, name] :
             {std::pair{input::click, "click"}, std::pair{input::space_key, "Space"},
              std::pair{input::close, "close"}}) {
            QTest::addRow("open before, %s", name) << int(window_kind::open_before) << int(what) << true;
            QTest::addRow("kept free, %s", name) << int(window_kind::kept_free) << int(what) << false;
            QTest::addRow("opened during, %s", name) << int(window_kind::opened_during) << int(what) << false;
        }
    }
    void input_to_a_window_open_before_the_command_waits() {
        QFETCH(int, window);
        QFETCH(int, what);
        QFETCH(bool, held);
        std::unique_ptr<QPushButton> button;
        if (window != int(window_kind::opened_during))
            button = shown_button(window == int(window_kind::kept_free));
        int clicks = 0;
        const auto count_clicks = [&] {
            QObject::connect(button.get(), &QPushButton::clicked, [&] { ++clicks; });
        };
        {
            const copy_command_scope command;
            if (!button)
                button = shown_button(false);
            count_clicks();
            give(button.get(), input(what));
            do_events();
            if (input(what) == input::close)
                QCOMPARE(takes_the_window_managers_close(button.get()), !held);
            else
                QCOMPARE(clicks, held ? 0 : 1);
            // The command's own code is no input.
            button->click();
            QCOMPARE(clicks, input(what) == input::close || held ? 1 : 2);
        }
        // Once the command has ended the window takes its input again.
        clicks = 0;
        give(button.get(), input(what));
        do_events();
        if (input(what) == input::close)
            QVERIFY(takes_the_window_managers_close(button.get()));
        else
            QCOMPARE(clicks, 1);
    }

    void a_slot_run_in_a_yield_of_the_command_waits_for_its_end_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("waits");
        QTest::newRow("a timer of no window") << int(window_kind::none) << true;
        QTest::newRow("a timer of a window open before") << int(window_kind::open_before) << true;
        QTest::newRow("a timer of a window kept free") << int(window_kind::kept_free) << false;
        QTest::newRow("a timer of a window the command opened") << int(window_kind::opened_during) << false;
    }
    void a_slot_run_in_a_yield_of_the_command_waits_for_its_end() {
        QFETCH(int, window);
        QFETCH(bool, waits);
        test_environment env(database_kind::none);
        std::unique_ptr<QPushButton> owner;
        if (window == int(window_kind::open_before) || window == int(window_kind::kept_free))
            owner = shown_button(window == int(window_kind::kept_free));
        QStringList ticks;
        std::unique_ptr<QTimer> timer;
        {
            const copy_command_scope command;
            if (window == int(window_kind::opened_during))
                owner = shown_button(false);
            timer = std::make_unique<QTimer>(owner.get());
            timer->setSingleShot(true);
            connect_guarded(timer.get(), &QTimer::timeout, timer.get(), [&] {
                ticks << (copy_command_holds() ? QStringLiteral("during") : QStringLiteral("after"));
            });
            timer->start(0);
            for (int i = 0; i < 10; ++i)
                do_events();
            QCOMPARE(ticks, waits ? QStringList{} : QStringList{QStringLiteral("during")});
        }
        do_events();
        QCOMPARE(ticks, QStringList{waits ? QStringLiteral("after") : QStringLiteral("during")});
        CORVANE_VERIFY_BOXES(env);
    }

    // The window manager brings forward a held window that is clicked; the window that answers the
    // planner (the progress window, or a box the command opened over it) comes forward again and
    // takes the focus, so that Esc and Enter reach it. Once the command has ended, nothing is moved.
    void a_held_window_brought_forward_hands_the_focus_back_data() {
        QTest::addColumn<bool>("box_of_the_command");
        QTest::addColumn<bool>("command_ended");
        QTest::newRow("progress only") << false << false;
        QTest::newRow("with a box of the command") << true << false;
        QTest::newRow("after the command") << false << true;
    }
    void a_held_window_brought_forward_hands_the_focus_back() {
        QFETCH(bool, box_of_the_command);
        QFETCH(bool, command_ended);
        const std::unique_ptr<QPushButton> held = shown_button(false);
        const auto activate = [](QWidget* window) {
            window->activateWindow();
            for (int i = 0; i < 5 && QApplication::activeWindow() != window; ++i)
                do_events();
        };
        activate(held.get());
        QCOMPARE(QApplication::activeWindow(), held.get());
        QPushButton progress(QStringLiteral("Cancel"));
        keep_free_during_commands(&progress);
        std::unique_ptr<QPushButton> box;
        {
            const copy_command_scope command;
            show_in_front_of_held_windows(&progress);
            QCOMPARE(progress.windowHandle()->transientParent(), held->windowHandle());
            if (box_of_the_command)
                box = shown_button(false);
            QWidget* answering = box ? static_cast<QWidget*>(box.get()) : &progress;
            activate(answering);
            QCOMPARE(QApplication::activeWindow(), answering);
            if (!command_ended) {
                held->activateWindow();
                for (int i = 0; i < 5; ++i)
                    do_events();
                QCOMPARE(QApplication::activeWindow(), answering);
                return;
            }
        }
        do_events();
        activate(held.get());
        for (int i = 0; i < 5; ++i)
            do_events();
        QCOMPARE(QApplication::activeWindow(), held.get());
    }

    // Each change in a yield would have run the slot: it runs once, with the last value. A click
    // that the command's own code makes runs at once.
    void a_waiting_slot_runs_once_with_the_latest_arguments() {
        test_environment env(database_kind::none);
        QSpinBox box;
        box.setRange(0, 10);
        box.show();
        const std::unique_ptr<QPushButton> button = shown_button(false);
        QList<int> values;
        int clicks = 0;
        connect_guarded(&box, &QSpinBox::valueChanged, &box, [&](int value) { values << value; });
        connect_guarded(button.get(), &QPushButton::clicked, button.get(), [&] { ++clicks; });
        {
            const copy_command_scope command;
            for (const int value : {3, 5, 7})
                QMetaObject::invokeMethod(
                    &box, [&box, value] { box.setValue(value); }, Qt::QueuedConnection);
            do_events();
            QCOMPARE(box.value(), 7);
            QCOMPARE(values, QList<int>{});
            button->click();
            QCOMPARE(clicks, 1);
        }
        do_events();
        QCOMPARE(values, QList<int>{7});
        CORVANE_VERIFY_BOXES(env);
    }
};

} // namespace
} // namespace test_command_hold_windows_file

using test_command_hold_windows_file::test_command_hold_windows;
CORVANE_TEST_MAIN(test_command_hold_windows)
#include "test_command_hold_windows.moc"
