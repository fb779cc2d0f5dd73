// The alternate-day-off grid's key steps on one weekday's rule, and the dates they work from.
#include "data/alternate_day_off_record.h"
#include "maintenance/alternate_days_off.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using corvane::test::test_environment;

namespace test_alternate_days_off_file {
namespace {

const QDate wednesday(2026, 12, 9);

QString shown(const alternate_day_off_record& slot) {
    return alternate_day_off_row_texts(slot).join(u' ');
}

class test_alternate_days_off : public QObject {
    Q_OBJECT
private slots:
    void dates_a_step_works_from() {
        // Start day Sunday on a Wednesday: the reference is the coming Sunday.
        QCOMPARE(alternate_day_off_reference_date(wednesday, 7), QDate(2026, 12, 13));
        QCOMPARE(alternate_day_off_reference_date(wednesday, 1), QDate(2026, 12, 7));
        QCOMPARE(alternate_day_off_reference_date(wednesday, 3), wednesday);
        // A new rule starts on the weekday's next occurrence, today included.
        QCOMPARE(default_alternate_day_off_start(wednesday, 3), wednesday);
        QCOMPARE(default_alternate_day_off_start(wednesday, 5), QDate(2026, 12, 11));
        QCOMPARE(default_alternate_day_off_start(wednesday, 1), QDate(2026, 12, 14));
    }

    void a_rule_grows_shrinks_and_ends() {
        test_environment env;
        alternate_day_off_record slot;
        // Leftovers of an employee shown before start no rule of their own.
        slot.every_nth_week = 5;
        slot.start_date = QDate(2007, 1, 1);
        QVERIFY(step_alternate_day_off(slot, 3, 1, true, wednesday, 7));
        QCOMPARE(shown(slot), QStringLiteral("2 09/12/2026 23/12/2026"));
        QVERIFY(slot.enabled != 0);
        QVERIFY(step_alternate_day_off(slot, 3, 1, true, wednesday, 7));
        QVERIFY(step_alternate_day_off(slot, 3, 1, true, wednesday, 7));
        QCOMPARE(shown(slot), QStringLiteral("4 09/12/2026 06/01/2027"));
        // Shrinking restarts from the next occurrence.
        slot.start_date = QDate(2007, 1, 3);
        QVERIFY(step_alternate_day_off(slot, 3, 1, false, wednesday, 1));
        QCOMPARE(shown(slot), QStringLiteral("3 09/12/2026 09/12/2026"));
        QVERIFY(step_alternate_day_off(slot, 3, 1, false, wednesday, 1));
        QVERIFY(step_alternate_day_off(slot, 3, 1, false, wednesday, 1));
        QCOMPARE(slot.enabled, 0);
        QCOMPARE(shown(slot), QStringLiteral(". . ."));
        // Nothing more to shrink.
        QVERIFY(!step_alternate_day_off(slot, 3, 1, false, wednesday, 1));
    }

    void the_start_moves_a_week_at_a_time() {
        test_environment env;
        alternate_day_off_record slot;
        // Without a rule there is no cycle: the start stays.
        slot.start_date = QDate(2026, 12, 4);
        QVERIFY(!step_alternate_day_off(slot, 5, 2, true, wednesday, 1));
        QCOMPARE(slot.start_date, QDate(2026, 12, 4));
        slot.enabled = -1;
        slot.every_nth_week = 2;
        QVERIFY(step_alternate_day_off(slot, 5, 2, true, wednesday, 1));
        QCOMPARE(shown(slot), QStringLiteral("2 11/12/2026 11/12/2026"));
        QVERIFY(step_alternate_day_off(slot, 5, 2, false, wednesday, 1));
        QVERIFY(step_alternate_day_off(slot, 5, 2, false, wednesday, 1));
        QCOMPARE(shown(slot), QStringLiteral("2 27/11/2026 11/12/2026"));
        // Far ahead, the next day off lies before the start.
        for (int i = 0; i < 4; ++i)
            QVERIFY(step_alternate_day_off(slot, 5, 2, true, wednesday, 1));
        QCOMPARE(shown(slot), QStringLiteral("2 25/12/2026 11/12/2026"));
        // Other columns take no step.
        QVERIFY(!step_alternate_day_off(slot, 5, 3, true, wednesday, 1));
    }

    void help_follows_the_column() {
        QVERIFY(alternate_day_off_help_text(1).startsWith(
            QStringLiteral("[Shift] + [^] - Keys to increase 'Every nth Week' value.\r\n")));
        QVERIFY(alternate_day_off_help_text(2).contains(
            QStringLiteral("[<], [^] or [v] keys to navigate.\r\n\r\nNB")));
        QVERIFY(alternate_day_off_help_text(0).isEmpty());
        QVERIFY(alternate_day_off_help_text(3).isEmpty());
    }
};

CORVANE_TEST_MAIN(test_alternate_days_off)

} // namespace
} // namespace test_alternate_days_off_file

#include "test_alternate_days_off.moc"
