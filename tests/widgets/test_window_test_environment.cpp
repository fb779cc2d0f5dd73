// A test with windows runs with the program's hold of a command that works in a copy of the file:
// while its test environment lives, a click on a window open when such a command began is
// swallowed, as the program swallows it; once the environment has ended, nothing holds the window.
#include "platform/command_hold.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QPushButton>
#include <QTest>

using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_window_test_environment_file {
namespace {

// How many clicks the button took of one click given while a command works in a copy.
int clicks_taken_during_a_command(QPushButton& button) {
    int clicks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    {
        const corvane::copy_command_scope command;
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    QObject::disconnect(counting);
    return clicks;
}

class test_window_test_environment : public QObject {
    Q_OBJECT

private slots:
    void the_environment_holds_the_windows_during_a_command() {
        QPushButton button(QStringLiteral("OK"));
        button.resize(80, 30);
        button.show();
        {
            const test_environment env(database_kind::none);
            QCOMPARE(clicks_taken_during_a_command(button), 0);
        }
        QCOMPARE(clicks_taken_during_a_command(button), 1);
    }
};

} // namespace
} // namespace test_window_test_environment_file

using test_window_test_environment_file::test_window_test_environment;
CORVANE_TEST_MAIN(test_window_test_environment)
#include "test_window_test_environment.moc"
