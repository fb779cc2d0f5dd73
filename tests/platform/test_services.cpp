/*
 * Tests the platform services: rounding half to even with an "Overflow" run-time error outside
 * int, number text with a full stop, settings saved under the test environment's home folder, a
 * fixed clock, scripted message boxes, nesting busy guards and default message box answers. Each
 * data-driven slot gets its rows from the matching _data slot through QFETCH.
 */
#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "platform/settings.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>
#include <limits>

using namespace corvane;
using corvane::test::database_kind;
using corvane::test::test_environment;

namespace test_services_file {
namespace {

class test_services : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Ties go to the even neighbour: 7.5 and 8.5 both give 8, and -2.5 gives -2. 2147483647.4
    // rounds down to the largest int. 2147483647.5 would go to the even 2147483648, one past int,
    // so it overflows.
    void round_half_even_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("overflow");
        QTest::newRow("7.5") << 7.5 << 8 << false;
        QTest::newRow("8.5") << 8.5 << 8 << false;
        QTest::newRow("-2.5") << -2.5 << -2 << false;
        QTest::newRow("2.4") << 2.4 << 2 << false;
        QTest::newRow("2.6") << 2.6 << 3 << false;
        QTest::newRow("largest int") << 2147483647.4 << 2147483647 << false;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
        QTest::newRow("smallest int") << -2147483648.0 << int(-2147483647 - 1) << false;
        // Beyond int the conversion would be undefined: the run time's "Overflow" instead.
        QTest::newRow("just past int") << 2147483647.5 << 0 << true;
        // Huge, infinite and NaN values have no int at all, so each must raise the error rather
        // than return a value.
        QTest::newRow("20 digits") << 12345678901234567890.0 << 0 << true;
        QTest::newRow("below int") << -3e9 << 0 << true;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << true;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << true;
    }
    void round_half_even() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QFETCH(bool, overflow);
        // Rows that overflow check the raised error instead of a result.
        if (!overflow) {
            QCOMPARE(corvane::round_half_even(value), expected);
            return;
        }
        try {
            // The result is discarded because only the throw matters; QFAIL is reached only if the
            // call returns.
            corvane::round_half_even(value);
            QFAIL("no overflow raised");
        } catch (const run_time_error& error) {
            QCOMPARE(error.number(), err_overflow);
            QCOMPARE(error.description(), QStringLiteral("Overflow"));
        }
    }

    void number_text_uses_full_stop() {
        QCOMPARE(number_text(7.5), QStringLiteral("7.5"));
        // A whole value prints without a trailing ".0".
        QCOMPARE(number_text(8.0), QStringLiteral("8"));
        QCOMPARE(number_text(-0.25), QStringLiteral("-0.25"));
        QVERIFY(is_numeric_text(QStringLiteral(" 12.5 ")));
        // A comma is not taken as a decimal separator. Spaces around the digits are accepted, and
        // empty text is not numeric.
        QVERIFY(!is_numeric_text(QStringLiteral("12,5")));
        QVERIFY(!is_numeric_text(QStringLiteral("")));
    }

    void settings_round_trip_in_the_test_folder() {
        test_environment env(database_kind::none);
        // In a fresh environment nothing is saved yet, so the default "none" comes back.
        QCOMPARE(get_setting(QStringLiteral("corvane_10.0514"), QStringLiteral("application"),
                             QStringLiteral("applicationlocation"), QStringLiteral("none")),
                 QStringLiteral("none"));
        save_setting(QStringLiteral("corvane_10.0514"), QStringLiteral("application"),
                     QStringLiteral("applicationlocation"), env.home());
        QCOMPARE(get_setting(QStringLiteral("corvane_10.0514"), QStringLiteral("application"),
                             QStringLiteral("applicationlocation")),
                 env.home());
        // The settings live under the test environment's home folder.
        QVERIFY(settings_folder().startsWith(env.home()));
    }

    void fixed_clock() {
        // The clock is fixed at one minute before midnight, so today stays 1 January.
        test_environment env(database_kind::none, make_datetime(2027, 1, 1, 23, 59));
        QCOMPARE(clock_today(), QDate(2027, 1, 1));
        QCOMPARE(clock_now().time(), QTime(23, 59));
    }

    void scripted_boxes_answer_in_order_and_catch_surprises() {
        test_environment env(database_kind::none);
        env.boxes().expect(QStringLiteral("first"), mb_no);
        env.boxes().expect(QStringLiteral("second"), mb_yes);
        // Answers are taken in the order they were expected. The expected text "first" is met by
        // the message "the first question".
        QCOMPARE(message_box(QStringLiteral("the first question"), mb_yes_no), int(mb_no));
        QCOMPARE(message_box(QStringLiteral("the second question"), mb_yes_no), int(mb_yes));
        QVERIFY(env.boxes().problems().isEmpty());
        QCOMPARE(env.boxes().shown().first().title, QStringLiteral("Corvane"));
        // An unexpected box is recorded as a problem rather than failing the test at once.
        message_box(QStringLiteral("nobody expected this"));
        QCOMPARE(env.boxes().problems().size(), 1);
    }

    void busy_guards_nest() {
        QVERIFY(!is_busy());
        {
            const busy_guard outer;
            {
                const busy_guard inner;
                QVERIFY(is_busy());
            }
            QVERIFY(is_busy());
        }
        QVERIFY(!is_busy());
    }

    void default_answers_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("answer");
        // With no default-button flag, the first button's answer is given.
        QTest::newRow("ok") << int(mb_ok_only) << int(mb_ok);
        QTest::newRow("yes/no") << int(mb_yes_no | mb_question) << int(mb_yes);
        // mb_default_button2 picks the second button, "no"; mb_default_button3 on yes/no/cancel
        // picks "cancel".
        QTest::newRow("yes/no default no") << int(mb_yes_no | mb_default_button2) << int(mb_no);
        QTest::newRow("retry/cancel") << int(mb_retry_cancel) << int(mb_retry);
        QTest::newRow("yes/no/cancel third") << int(mb_yes_no_cancel | mb_default_button3) << int(mb_cancel);
    }
    void default_answers() {
        QFETCH(int, style);
        QFETCH(int, answer);
        QCOMPARE(default_message_box_answer(style), answer);
    }
};

// The class uses Q_OBJECT, so the moc output is included at the end of the file.
CORVANE_TEST_GUILESS_MAIN(test_services)

} // namespace
} // namespace test_services_file

#include "test_services.moc"
