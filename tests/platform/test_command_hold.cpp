// The hold of a command that works in a copy of the file: it lasts until the command has ended
// (the end of its outermost scope, or of the event it runs in), code run by a loop inside the
// command is told apart from the command's own, and what waits for the end runs after it, in order.
#include "platform/command_hold.h"
#include "platform/events.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QTest>

#include <optional>

using namespace corvane;

namespace test_command_hold_file {
namespace {

QStringList g_hook_calls;

class test_command_hold : public QObject {
    Q_OBJECT

private slots:
    void init() {
        g_hook_calls.clear();
        set_command_hold_hooks(
            {[] { g_hook_calls << QStringLiteral("begin"); }, [] { g_hook_calls << QStringLiteral("end"); }});
    }
    void cleanup() { set_command_hold_hooks({}); }

    void the_hold_lasts_until_the_command_has_ended_data() {
        QTest::addColumn<bool>("in_an_event");
        QTest::addColumn<bool>("nested");
        QTest::newRow("in no event") << false << false;
        QTest::newRow("in no event, scopes nested") << false << true;
        QTest::newRow("in an event") << true << false;
        QTest::newRow("in an event, scopes nested") << true << true;
    }
    void the_hold_lasts_until_the_command_has_ended() {
        QFETCH(bool, in_an_event);
        QFETCH(bool, nested);
        std::optional<event_dispatch_scope> event;
        if (in_an_event)
            event.emplace();
        QVERIFY(!copy_command_holds());
        {
            const copy_command_scope command;
            QVERIFY(copy_command_holds());
            if (nested) {
                const copy_command_scope inner;
                {
                    // An event the command handles itself ends inside the command.
                    const event_dispatch_scope handled_inside;
                }
                QVERIFY(copy_command_holds());
            }
            QVERIFY(copy_command_holds());
            QCOMPARE(g_hook_calls, QStringList{QStringLiteral("begin")});
        }
        // The command goes on after its copy, until the event it runs in has been handled.
        QCOMPARE(copy_command_holds(), in_an_event);
        event.reset();
        QVERIFY(!copy_command_holds());
        QCOMPARE(g_hook_calls, (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
    }

    // The input that waits in the queue when the command ends is taken while the hold lasts, so that
    // the hold swallows it; the events dispatched there end inside the command.
    void the_waiting_input_is_taken_before_the_hold_ends() {
        static bool held_while_taking = false;
        set_command_hold_hooks({[] { g_hook_calls << QStringLiteral("begin"); },
                                [] { g_hook_calls << QStringLiteral("end"); },
                                [] {
                                    g_hook_calls << QStringLiteral("take");
                                    held_while_taking = copy_command_holds();
                                    const event_dispatch_scope dispatched_there;
                                }});
        {
            const event_dispatch_scope event;
            const copy_command_scope command;
        }
        QVERIFY(held_while_taking);
        QVERIFY(!copy_command_holds());
        QCOMPARE(g_hook_calls,
                 (QStringList{QStringLiteral("begin"), QStringLiteral("take"), QStringLiteral("end")}));
    }

    void what_waits_for_the_command_runs_after_it() {
        QStringList order;
        bool queued_inside = false;
        bool own_inside = true;
        std::optional<event_dispatch_scope> event(std::in_place);
        {
            const copy_command_scope command;
            own_inside = inside_held_command_loop();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&] {
                    queued_inside = inside_held_command_loop();
                    run_after_copy_command([&] { order << QStringLiteral("first"); });
                },
                Qt::QueuedConnection);
            do_events();
            run_after_copy_command([&] { order << QStringLiteral("second"); });
            do_events();
        }
        do_events();
        QVERIFY(!own_inside);
        QVERIFY(queued_inside);
        QCOMPARE(order, QStringList{});
        event.reset();
        QVERIFY(!inside_held_command_loop());
        QCOMPARE(order, QStringList{});
        do_events();
        QCOMPARE(order, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    }
};

} // namespace
} // namespace test_command_hold_file

using test_command_hold_file::test_command_hold;
CORVANE_TEST_GUILESS_MAIN(test_command_hold)
#include "test_command_hold.moc"
