/*
 * Checks the week-total caption: the hours with trailing zeros dropped and " hrs" appended, plus a
 * widest caption that no quarter-hour total in a week can exceed.
 */
#include "roster/editor/week_total_caption.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;

namespace test_week_total_caption_file {
namespace {

class test_week_total_caption : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Decimals appear only as needed: 7.5 keeps one place, 37.75 two, and whole numbers none.
    void captions_data() {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("caption");
        QTest::newRow("nothing booked") << 0.0 << "0 hrs";
        QTest::newRow("whole hours") << 38.0 << "38 hrs";
        QTest::newRow("a half") << 7.5 << "7.5 hrs";
        QTest::newRow("quarters") << 37.75 << "37.75 hrs";
        QTest::newRow("the whole week") << 168.0 << "168 hrs";
    }
    void captions() {
        QFETCH(double, hours);
        QFETCH(QString, caption);
        QCOMPARE(week_total_caption(hours), caption);
    }

    // No quarter hour of a week gives a longer caption than the one the strip's box is sized for.
    void the_widest_caption_is_the_longest_a_week_gives() {
        const QString widest = widest_week_total_caption();
        QCOMPARE(widest, QStringLiteral("167.75 hrs"));
        // Walks every quarter from 0 through the whole week inclusive; dividing by 4.0 keeps the
        // fractions.
        for (int quarters = 0; quarters <= 4 * hours_in_a_week; ++quarters) {
            const QString caption = week_total_caption(quarters / 4.0);
            QVERIFY2(caption.size() <= widest.size(), qPrintable(caption));
        }
    }
};

CORVANE_TEST_GUILESS_MAIN(test_week_total_caption)

} // namespace
} // namespace test_week_total_caption_file

#include "test_week_total_caption.moc"
