// The windows' error boundary: an error raised in a slot is reported there and the dispatch goes
// on (the signal's other slots run, its arguments reach the slot as Qt gives them), a timer whose
// tick raised keeps ticking, and what still escapes an event handler is logged by the application.
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "support/test_environment.h"
#include "support/test_registry.h"
#include "widgets/guarded_application.h"
#include "widgets/guarded_slot.h"
#include "widgets/refresh_timer.h"

#include <QEvent>
#include <QTest>
#include <stdexcept>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_guarded_slot_file {
namespace {

const run_time_error refused(err_database, QStringLiteral("update_employee"),
                             QStringLiteral("attempt to write a readonly database"));

class sender_object : public QObject {
    Q_OBJECT
public:
    sender_object() { setObjectName(QStringLiteral("Command1")); }
Q_SIGNALS:
    void clicked();
    void key_press(int& key, const QString& text);
};

class receiver_object : public QObject {
    Q_OBJECT
public:
    int calls = 0;
    void click() {
        ++calls;
        throw std::runtime_error("out of range");
    }
};

// An object whose event handler raises, as a window's handler can.
class raising_object : public QObject {
public:
    raising_object() { setObjectName(QStringLiteral("edit_employee_frm")); }
    bool event(QEvent*) override { throw refused; }
};

class test_guarded_slot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void an_error_in_a_slot_is_reported_and_the_next_slot_runs() {
        test_environment env(database_kind::none);
        sender_object sender;
        int later_slot = 0;
        connect_guarded(&sender, &sender_object::clicked, &sender, [] { throw refused; });
        connect_guarded(&sender, &sender_object::clicked, &sender, [&] { ++later_slot; });
        env.boxes().expect(QStringLiteral("Run-time error 3001: attempt to write a readonly database"));

        Q_EMIT sender.clicked();

        QCOMPARE(later_slot, 1);
        QCOMPARE(env.boxes().shown().first().style, int(mb_critical));
        CORVANE_VERIFY_BOXES(env);
    }

    void a_member_slot_is_guarded_and_named_after_its_sender() {
        test_environment env(database_kind::none);
        sender_object sender;
        receiver_object receiver;
        connect_guarded(&sender, &sender_object::clicked, &receiver, &receiver_object::click);
        env.boxes().expect(QStringLiteral("Run-time error: out of range"));
        QStringList logged;
        set_error_log_writer([&](const QString& source, const QString&) { logged << source; });

        Q_EMIT sender.clicked();

        set_error_log_writer(nullptr);
        QCOMPARE(receiver.calls, 1);
        QCOMPARE(logged, QStringList{QStringLiteral("Command1")});
        CORVANE_VERIFY_BOXES(env);
    }

    // As with connect: a slot takes the leading arguments it wants, and a reference argument is
    // the signal's own (a key handler that swallows the key sets it to 0).
    void the_signal_arguments_reach_the_slot() {
        test_environment env(database_kind::none);
        sender_object sender;
        QString text_seen;
        int bare_calls = 0;
        connect_guarded(&sender, &sender_object::key_press, &sender, [](int& key) { key = 0; });
        connect_guarded(&sender, &sender_object::key_press, &sender,
                        [&](int& key, const QString& text) { text_seen = text + QString::number(key); });
        connect_guarded(&sender, &sender_object::key_press, &sender, [&] { ++bare_calls; });
        int key = 65;

        Q_EMIT sender.key_press(key, QStringLiteral("A"));

        QCOMPARE(key, 0);
        QCOMPARE(text_seen, QStringLiteral("A0"));
        QCOMPARE(bare_calls, 1);
        CORVANE_VERIFY_BOXES(env);
    }

    void a_timer_tick_that_raised_does_not_stop_the_next() {
        test_environment env(database_kind::none);
        int ticks = 0;
        refresh_timer timer(0, [&] {
            if (++ticks == 1)
                throw refused;
        });
        env.boxes().expect(QStringLiteral("attempt to write a readonly database"));

        run_guarded("Timer1", [&] { timer.fire(); });
        timer.fire();

        QCOMPARE(ticks, 2);
        CORVANE_VERIFY_BOXES(env);
    }

    // The last resort: logged, no box (the dispatch is already broken), the event not handled.
    void what_escapes_an_event_handler_is_logged() {
        test_environment env(database_kind::none);
        QVERIFY(dynamic_cast<guarded_application*>(QCoreApplication::instance()));
        QStringList logged;
        set_error_log_writer(
            [&](const QString& source, const QString& text) { logged << source + u' ' + text; });
        raising_object raising;
        QEvent event(QEvent::User);

        QVERIFY(!QCoreApplication::sendEvent(&raising, &event));

        set_error_log_writer(nullptr);
        QCOMPARE(logged,
                 QStringList{QStringLiteral("notify An error escaped an event handler of edit_employee_frm "
                                            "(event type 1000): Run-time error 3001: attempt to write a "
                                            "readonly database")});
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_RUNNER(test_guarded_slot) {
    guarded_application app(argc, argv);
    test_guarded_slot test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace
} // namespace test_guarded_slot_file

#include "test_guarded_slot.moc"
