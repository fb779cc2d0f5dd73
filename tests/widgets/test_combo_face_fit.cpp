#include "support/test_registry.h"
#include "widgets/combo_face_fit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QTest>

using namespace corvane;

namespace test_combo_face_fit_file {
namespace {

class test_combo_face_fit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The width a face needs is the least at which its texts fit at that size: the layout widens
    // a column to it and then lets the face choose its letters there.
    void the_width_showing_the_texts_is_the_least_that_fits_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<double>("point_size");
        QTest::newRow("one short entry") << QStringList{QStringLiteral("Cook")} << 9.0;
        QTest::newRow("the widest of two decides")
            << QStringList{QStringLiteral("Job Description"), QStringLiteral("Class / Job Description")}
            << 9.0;
        QTest::newRow("a larger size") << QStringList{QStringLiteral("All Class / Job Descriptions")} << 12.0;
    }
    void the_width_showing_the_texts_is_the_least_that_fits() {
        QFETCH(QStringList, texts);
        QFETCH(double, point_size);
        QComboBox box;
        box.resize(60, 17);
        QFont font = box.font();
        font.setPointSizeF(point_size);
        const int needed = face_width_showing(box, texts, font);
        box.resize(needed, 17);
        QVERIFY(fit_face_font(box, texts, point_size, point_size));
        QCOMPARE(box.font().pointSizeF(), point_size);
        for (const QString& text : texts)
            QVERIFY(QFontMetrics(box.font()).horizontalAdvance(text) <= face_text_width(box));
        box.resize(needed - 1, 17);
        QVERIFY(!fit_face_font(box, texts, point_size, point_size));
    }
};

CORVANE_TEST_MAIN(test_combo_face_fit)

} // namespace
} // namespace test_combo_face_fit_file

#include "test_combo_face_fit.moc"
