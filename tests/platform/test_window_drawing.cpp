// A long command lets its windows be drawn now and then: it yields, held, when the program has
// not yielded for a while, and never where a yield would let anything act in its place (no command
// holds the program, the code is one of the command's own yields) or would keep other planners
// waiting (a transaction holds the file's write lock, whoever asks for the yield). A transaction
// on a private copy or on a copy in memory holds no lock of the file.
#include "platform/command_hold.h"
#include "platform/db/database.h"
#include "platform/db/work_copy.h"
#include "platform/events.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <optional>

using namespace corvane;
using namespace corvane::test;

namespace test_window_drawing_file {
namespace {

enum class place {
    no_command,
    command,
    command_that_just_yielded,
    yield_of_the_command,
    statement_of_a_command,
    statement_in_a_file_write,
    chance_in_a_file_write,
    statement_in_a_private_copy_write,
    statement_in_a_file_write_from_a_private_copy,
    statement_in_a_file_write_nested_in_a_private_copy_write,
    statement_in_a_work_copy_fill,
    statement_after_a_file_write,
};

// Whether the loop ran: a call queued now has run.
class loop_watch {
public:
    loop_watch() {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [ran = ran_] { *ran = true; }, Qt::QueuedConnection);
    }
    bool ran() const { return *ran_; }

private:
    std::shared_ptr<bool> ran_ = std::make_shared<bool>(false);
};

class test_window_drawing : public QObject {
    Q_OBJECT

private slots:
    void the_windows_are_drawn_now_and_then_within_a_command_data() {
        QTest::addColumn<int>("where");
        QTest::addColumn<bool>("yields");
        QTest::newRow("no command holds the program") << int(place::no_command) << false;
        QTest::newRow("a command") << int(place::command) << true;
        QTest::newRow("a command that has just yielded") << int(place::command_that_just_yielded) << false;
        QTest::newRow("code that a yield of the command runs") << int(place::yield_of_the_command) << false;
        QTest::newRow("a statement of a command") << int(place::statement_of_a_command) << true;
        QTest::newRow("a statement while the file's write lock is held")
            << int(place::statement_in_a_file_write) << false;
        QTest::newRow("a chance to draw (a progress window's refresh) while the file's write lock is held")
            << int(place::chance_in_a_file_write) << false;
        QTest::newRow("a statement of a write to a private copy")
            << int(place::statement_in_a_private_copy_write) << true;
        QTest::newRow("a statement of a write to the file while a private copy is open")
            << int(place::statement_in_a_file_write_from_a_private_copy) << false;
        QTest::newRow("a statement of a write to the file nested in a private copy's write")
            << int(place::statement_in_a_file_write_nested_in_a_private_copy_write) << false;
        QTest::newRow("a statement of a fill of a copy in memory")
            << int(place::statement_in_a_work_copy_fill) << true;
        QTest::newRow("a statement after the file's write")
            << int(place::statement_after_a_file_write) << true;
    }
    void the_windows_are_drawn_now_and_then_within_a_command() {
        QFETCH(int, where);
        QFETCH(bool, yields);
        test_environment env;
        std::optional<window_drawing_interval_scope> interval(std::in_place, std::chrono::milliseconds(0));
        const event_dispatch_scope event;
        std::optional<copy_command_scope> command;
        if (place(where) != place::no_command)
            command.emplace();
        const auto select_one = [] { db::scalar(QStringLiteral("SELECT 1")); };
        // Runs `step` and answers whether the loop ran meanwhile.
        const auto loop_ran_in = [](const std::function<void()>& step) {
            const loop_watch watch;
            step();
            return watch.ran();
        };

        bool ran = false;
        switch (place(where)) {
        case place::no_command:
        case place::command:
            ran = loop_ran_in(draw_windows_now_and_then);
            break;
        case place::command_that_just_yielded:
            interval.emplace(std::chrono::hours(1));
            do_events();
            ran = loop_ran_in(draw_windows_now_and_then);
            break;
        case place::yield_of_the_command:
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { ran = loop_ran_in(draw_windows_now_and_then); },
                Qt::QueuedConnection);
            do_events();
            break;
        case place::statement_of_a_command:
            ran = loop_ran_in(select_one);
            break;
        case place::statement_in_a_file_write: {
            db::transaction write;
            ran = loop_ran_in(select_one);
            write.commit();
            break;
        }
        case place::chance_in_a_file_write: {
            db::transaction write;
            ran = loop_ran_in(draw_windows_now_and_then);
            write.commit();
            break;
        }
        case place::statement_in_a_private_copy_write: {
            // The automatic week's transactions write the connection's own tables alone.
            const db::private_copy_scope private_writes;
            db::transaction work;
            ran = loop_ran_in(select_one);
            work.commit();
            break;
        }
        case place::statement_in_a_file_write_from_a_private_copy: {
            // As the automatic week publishes what it worked out.
            const db::private_copy_scope private_writes;
            db::transaction publish(db::main_connection, db::transaction::writes::shared_file);
            ran = loop_ran_in(select_one);
            publish.commit();
            break;
        }
        case place::statement_in_a_file_write_nested_in_a_private_copy_write: {
            const db::private_copy_scope private_writes;
            db::transaction work;
            db::transaction publish(db::main_connection, db::transaction::writes::shared_file);
            db::execute(QStringLiteral("CREATE TABLE IF NOT EXISTS drawn (n INTEGER)"));
            ran = loop_ran_in(select_one);
            publish.commit();
            work.commit();
            break;
        }
        case place::statement_in_a_work_copy_fill: {
            const db::work_copy copy;
            const db::work_copy_fill fill;
            db::transaction work;
            ran = loop_ran_in(select_one);
            work.commit();
            break;
        }
        case place::statement_after_a_file_write: {
            {
                db::transaction write;
                select_one();
                write.commit();
            }
            {
                // Rolled back.
                db::transaction write;
                select_one();
            }
            ran = loop_ran_in(select_one);
            break;
        }
        }
        QCOMPARE(ran, yields);
        CORVANE_VERIFY_BOXES(env);
    }

    // A command's yield holds the program until the command has ended, also where nothing else
    // holds it; a yield of code run before the program's loop (no event is being handled) is no
    // command's and holds nothing.
    void a_commands_yield_holds_the_program_until_the_command_ends() {
        {
            do_events();
            QVERIFY(!copy_command_holds());
        }
        std::optional<event_dispatch_scope> event(std::in_place);
        QVERIFY(!copy_command_holds());
        do_events();
        QVERIFY(copy_command_holds());
        event.reset();
        QVERIFY(!copy_command_holds());
    }
};

} // namespace
} // namespace test_window_drawing_file

using test_window_drawing_file::test_window_drawing;
CORVANE_TEST_GUILESS_MAIN(test_window_drawing)
#include "test_window_drawing.moc"
