/*
 * Tests the choices offered for the roster start time and the warning shown before changing it.
 * roster_start_hours returns one entry per hour from midnight to noon. Each entry pairs the label
 * shown with the first period of that hour, for the given number of periods a day.
 */
#include "roster/dialogs/roster_start_hours.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;

namespace test_roster_start_hours_file {
namespace {

class test_roster_start_hours : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hours_carry_their_first_period_data() {
        QTest::addColumn<int>("periods_per_day");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("period");
        // At 96 periods a day there are 4 an hour, so hour h begins at period h × 4 + 1: 6 gives
        // 25, 11 gives 45 and 12 gives 49.
        QTest::newRow("96: midnight") << 96 << 0 << " 0 am" << 1;
        QTest::newRow("96: 6 am") << 96 << 6 << " 6 am" << 25;
        QTest::newRow("96: 11 am") << 96 << 11 << " 11 am" << 45;
        QTest::newRow("96: noon") << 96 << 12 << " 12 pm" << 49;
        // At 48 periods a day there are 2 an hour: 6 gives 6 × 2 + 1 = 13, and 12 gives 25.
        QTest::newRow("48: midnight") << 48 << 0 << " 0 am" << 1;
        QTest::newRow("48: 6 am") << 48 << 6 << " 6 am" << 13;
        QTest::newRow("48: noon") << 48 << 12 << " 12 pm" << 25;
    }
    void hours_carry_their_first_period() {
        QFETCH(int, periods_per_day);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(int, period);
        const QList<roster_start_hour> hours = roster_start_hours(periods_per_day);
        QCOMPARE(hours.size(), 13); // midnight to noon: nothing after noon can be chosen
        QCOMPARE(hours[index].text, text);
        QCOMPARE(hours[index].period, period);
    }

    void the_warning_has_seven_paragraphs() {
        // The paragraphs are separated by a blank line written as two CRLF pairs.
        const QStringList paragraphs = roster_start_warning_text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), 7);
        QCOMPARE(
            paragraphs.first(),
            QStringLiteral(
                "Warning! Changing the 'Start Time' of the Roster Form will affect the following items"));
        QCOMPARE(paragraphs.last(),
                 QStringLiteral("Click on [OK] to continue, or click on [Cancel] to keep the "
                                "existing 'Roster Start Time'."));
        // The text has no trailing line break, so the last paragraph ends exactly with its closing
        // sentence.
        QVERIFY(!roster_start_warning_text().endsWith(u'\n'));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_start_hours)

} // namespace
} // namespace test_roster_start_hours_file

#include "test_roster_start_hours.moc"
