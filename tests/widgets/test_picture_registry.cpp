/*
 * Checks the named pictures that the registry hands out for schedule bars and cells. Every bar
 * name from all_bar_names must give a square whose opaque pixels fill exactly one horizontal band.
 * shares_of turns an image into per-colour percentages, so tests can check each bar's colour mix
 * without fixing its pattern. Further tests cover fixed bitmaps, names that resolve to no picture,
 * and a picture a window registers at run time and reads back through the same named_picture
 * lookup.
 */
#include "support/test_registry.h"
#include "widgets/colours.h"
#include "widgets/picture_registry.h"

#include <QImage>
#include <QMap>
#include <QTest>

using namespace corvane;

namespace test_picture_registry_file {
namespace {

QString bar_name(int n) {
    return QStringLiteral("BAR%1").arg(n);
}

// Yields 34 names: BAR0 through BAR30 inclusive, then three named bars. BAR31 lies just outside
// the range and is expected to have no picture.
QStringList all_bar_names() {
    QStringList names;
    for (int n = 0; n <= 30; ++n)
        names << bar_name(n);
    names << QStringLiteral("BAR-ADHERANCE") << QStringLiteral("BAR-NOTSCHEDULED")
          << QStringLiteral("BAR_REQUIRED_SHIFT");
    return names;
}

// Share in percent of each colour among the opaque pixels.
QMap<QRgb, double> shares_of(const QImage& image) {
    // Pixels with any transparency are skipped, so the area outside a bar's band never dilutes the
    // shares.
    QMap<QRgb, double> counts;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                // Keys carry full alpha so they match the QColor::rgb() values the tests look up.
                counts[image.pixel(x, y) | 0xFF000000u] += 1;
                ++opaque;
            }
    // With no opaque pixel the map stays empty, so this loop never divides by zero. Example: 14
    // maroon pixels among 28 opaque ones give 50.
    for (auto it = counts.begin(); it != counts.end(); ++it)
        *it = *it * 100.0 / opaque;
    return counts;
}

class test_picture_registry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_bar_is_a_band_across_the_top_of_a_32_pixel_square() {
        for (const QString& name : all_bar_names()) {
            const QImage image = named_picture(name).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(name));
            QCOMPARE(image.size(), QSize(bar_size, bar_size));
            for (int y = 0; y < bar_size; ++y) {
                // A row is in the band when bar_band_top <= y < bar_band_top + bar_band_height.
                // Every pixel there must be fully opaque, and no pixel elsewhere may be.
                const bool in_band = y >= bar_band_top && y < bar_band_top + bar_band_height;
                for (int x = 0; x < bar_size; ++x)
                    QVERIFY2((qAlpha(image.pixel(x, y)) == 255) == in_band,
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
            }
        }
    }

    void bars_mix_their_colours_in_their_shares_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<QList<double>>("percents");
        // Each row lists its colours with their percents at the same index, and the test function
        // reads the columns back by these names.
        const QColor maroon(128, 0, 0), black(0, 0, 0), white(255, 255, 255), lime(0, 255, 0),
            green(0, 128, 0), navy(0, 0, 128), red(255, 0, 0), yellow(255, 255, 0), blue(0, 0, 255),
            olive(128, 128, 0), teal(0, 128, 128), purple(128, 0, 128), fuchsia(255, 0, 255);
        QTest::newRow("BAR0") << "BAR0" << QList<QColor>{maroon, black, white} << QList<double>{57, 29, 14};
        QTest::newRow("BAR3") << "BAR3" << QList<QColor>{lime, black} << QList<double>{57, 43};
        QTest::newRow("BAR14") << "BAR14" << QList<QColor>{black, red, yellow} << QList<double>{43, 29, 29};
        QTest::newRow("BAR17") << "BAR17" << QList<QColor>{olive, black, teal} << QList<double>{47, 43, 9};
        QTest::newRow("BAR19") << "BAR19" << QList<QColor>{lime} << QList<double>{100};
        QTest::newRow("BAR26") << "BAR26" << QList<QColor>{black, yellow, red, blue}
                               << QList<double>{45, 27, 17, 10};
        QTest::newRow("BAR24") << "BAR24" << QList<QColor>{black, yellow, purple, fuchsia}
                               << QList<double>{43, 22, 18, 18};
        QTest::newRow("BAR-ADHERANCE")
            << "BAR-ADHERANCE" << QList<QColor>{green, white} << QList<double>{86, 14};
        QTest::newRow("BAR-NOTSCHEDULED")
            << "BAR-NOTSCHEDULED" << QList<QColor>{maroon, white} << QList<double>{86, 14};
        QTest::newRow("BAR_REQUIRED_SHIFT")
            << "BAR_REQUIRED_SHIFT" << QList<QColor>{olive, white} << QList<double>{64, 36};
        QTest::newRow("BAR2") << "BAR2" << QList<QColor>{navy, black, white} << QList<double>{57, 29, 14};
    }
    void bars_mix_their_colours_in_their_shares() {
        QFETCH(QString, name);
        QFETCH(QList<QColor>, colours);
        QFETCH(QList<double>, percents);
        const QMap<QRgb, double> shares =
            shares_of(named_picture(name).toImage().convertToFormat(QImage::Format_ARGB32));
        // Equal sizes mean the bar holds no colour beyond those listed.
        QCOMPARE(shares.size(), colours.size());
        for (int i = 0; i < colours.size(); ++i) {
            QVERIFY2(shares.contains(colours[i].rgb()), qPrintable(colours[i].name()));
            // The tolerance is 1.5 points, so BAR0's maroon passes anywhere from 55.5 to 58.5.
            QVERIFY2(qAbs(shares.value(colours[i].rgb()) - percents[i]) <= 1.5,
                     qPrintable(QStringLiteral("%1: %2 is %3 %")
                                    .arg(name, colours[i].name())
                                    .arg(shares.value(colours[i].rgb()))));
        }
    }

    void bars_of_the_same_colours_differ_in_pattern() {
        // The two bars mix the same colours in the same shares but lay them out differently, so
        // their images differ while their shares match.
        QVERIFY(named_picture(QStringLiteral("BAR7")).toImage() !=
                named_picture(QStringLiteral("BAR8")).toImage());
        QCOMPARE(
            shares_of(named_picture(QStringLiteral("BAR7")).toImage().convertToFormat(QImage::Format_ARGB32)),
            shares_of(
                named_picture(QStringLiteral("BAR8")).toImage().convertToFormat(QImage::Format_ARGB32)));
    }

    void bitmaps_fill_their_cell() {
        const QImage pale = named_picture(QStringLiteral("PALEGREENBAR")).toImage();
        QCOMPARE(pale.size(), QSize(32, 32));
        const QMap<QRgb, double> shares = shares_of(pale.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(shares.value(QColor(192, 220, 192).rgb()) > 90); // one pale green, a few lighter pixels
        // Exactly two colours: the pale green and one lighter shade.
        QCOMPARE(shares.size(), 2);
        for (const char* name : {"YELLOWBAR", "GREENBAR", "REDBAR", "ORANGEBAR", "RequirementsPicture"})
            QVERIFY2(!named_picture(QLatin1String(name)).isNull(), name);
        const QImage grey = named_picture(QStringLiteral("GreyBar")).toImage();
        QVERIFY(grey.width() >= 39 && grey.height() >= 17); // covers an hour-wide requirement cell
        // An interior pixel is sampled, so the check holds whatever size above the minimum the
        // bitmap has.
        QCOMPARE(QColor(grey.pixel(20, 10)), bgr_color(0x00C0E0FF));
    }

    void unknown_and_empty_names_have_no_picture() {
        QVERIFY(named_picture(QString()).isNull());
        QVERIFY(named_picture(QStringLiteral("BAR31")).isNull());
        // Lookup is case-sensitive: bar3 finds nothing although BAR3 exists.
        QVERIFY(named_picture(QStringLiteral("bar3")).isNull());
    }

    void a_window_can_register_its_own_picture() {
        QPixmap drag(10, 10);
        drag.fill(Qt::blue);
        register_picture(QStringLiteral("drag_bar_picture"), drag);
        // The lookup returns the registered pixmap's image, compared pixel for pixel.
        QCOMPARE(named_picture(QStringLiteral("drag_bar_picture")).toImage(), drag.toImage());
    }
};

CORVANE_TEST_MAIN(test_picture_registry)

} // namespace
} // namespace test_picture_registry_file

#include "test_picture_registry.moc"
