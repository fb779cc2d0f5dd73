/*
 * Supplies pictures by name. A picture registered earlier comes from a process-wide hash, and any
 * other name is drawn on first request from a built-in catalogue and then cached. Bar designs
 * become square images with a coloured band, each colour taking its percent of the band's pixels
 * in one of three orders. Other names give solid fills, a textured pale green, a hatched band or a
 * tick. An unknown name gives a null pixmap and is not cached, so it is looked up again on every
 * call.
 */
#include "widgets/picture_registry.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace corvane {

namespace {

// The standard sixteen colours the bar artwork is drawn in.
enum class pal {
    black,
    maroon,
    green,
    olive,
    navy,
    purple,
    teal,
    grey,
    red,
    lime,
    yellow,
    blue,
    fuchsia,
    aqua,
    white
};

// Maps each enumerator to its RGB colour.
QColor colour(pal p) {
    switch (p) {
    case pal::black:
        return QColor(0, 0, 0);
    case pal::maroon:
        return QColor(128, 0, 0);
    case pal::green:
        return QColor(0, 128, 0);
    case pal::olive:
        return QColor(128, 128, 0);
    case pal::navy:
        return QColor(0, 0, 128);
    case pal::purple:
        return QColor(128, 0, 128);
    case pal::teal:
        return QColor(0, 128, 128);
    case pal::grey:
        return QColor(128, 128, 128);
    case pal::red:
        return QColor(255, 0, 0);
    case pal::lime:
        return QColor(0, 255, 0);
    case pal::yellow:
        return QColor(255, 255, 0);
    case pal::blue:
        return QColor(0, 0, 255);
    case pal::fuchsia:
        return QColor(255, 0, 255);
    case pal::aqua:
        return QColor(0, 255, 255);
    case pal::white:
        return QColor(255, 255, 255);
    }
    // Reached only for a value outside the enumeration, which gives an invalid QColor.
    return {};
}

// One colour of a bar and the percent of the band's pixels it takes.
struct share {
    pal colour;
    int percent;
};

// Shares are handed out in order. Their percents need not add up to exactly 100 (BAR17 adds up to
// 99, BAR24 to 101), because the last share takes whatever pixels remain.
struct bar_design {
    const char* name;
    std::vector<share> shares;
};

// Built once, on the first call.
const std::vector<bar_design>& bar_designs() {
    using enum pal;
    static const std::vector<bar_design> designs = {
        {"BAR0", {{maroon, 57}, {black, 29}, {white, 14}}},
        {"BAR1", {{blue, 64}, {white, 36}}},
        {"BAR2", {{navy, 57}, {black, 29}, {white, 14}}},
        {"BAR3", {{lime, 57}, {black, 43}}},
        {"BAR4", {{green, 70}, {white, 30}}},
        {"BAR5", {{navy, 70}, {white, 30}}},
        {"BAR6", {{maroon, 63}, {white, 37}}},
        {"BAR7", {{blue, 57}, {black, 43}}},
        {"BAR8", {{blue, 57}, {black, 43}}},
        {"BAR9", {{lime, 73}, {red, 27}}},
        {"BAR10", {{aqua, 80}, {white, 20}}},
        {"BAR11", {{maroon, 57}, {black, 43}}},
        {"BAR12", {{aqua, 57}, {black, 43}}},
        {"BAR13", {{yellow, 57}, {black, 43}}},
        {"BAR14", {{black, 43}, {red, 29}, {yellow, 29}}},
        {"BAR15", {{fuchsia, 58}, {black, 42}}},
        {"BAR16", {{fuchsia, 66}, {maroon, 34}}},
        {"BAR17", {{olive, 47}, {black, 43}, {teal, 9}}},
        {"BAR18", {{maroon, 64}, {lime, 36}}},
        {"BAR19", {{lime, 100}}},
        {"BAR20", {{blue, 65}, {fuchsia, 35}}},
        {"BAR21", {{green, 67}, {fuchsia, 33}}},
        {"BAR22", {{fuchsia, 74}, {green, 26}}},
        {"BAR23", {{black, 43}, {red, 36}, {yellow, 22}}},
        {"BAR24", {{black, 43}, {yellow, 22}, {purple, 18}, {fuchsia, 18}}},
        {"BAR25", {{black, 43}, {purple, 18}, {fuchsia, 18}, {white, 11}}},
        {"BAR26", {{black, 45}, {yellow, 27}, {red, 17}, {blue, 10}}},
        {"BAR27", {{navy, 60}, {black, 27}, {yellow, 12}}},
        {"BAR28", {{black, 43}, {navy, 36}, {blue, 21}}},
        {"BAR29", {{navy, 65}, {fuchsia, 35}}},
        {"BAR30", {{purple, 65}, {fuchsia, 35}}},
        {"BAR-ADHERANCE", {{green, 86}, {white, 14}}},
        {"BAR-NOTSCHEDULED", {{maroon, 86}, {white, 14}}},
        {"BAR_REQUIRED_SHIFT", {{olive, 64}, {white, 36}}},
    };
    return designs;
}

// The order in which the band's pixels take their colours; the colours are handed out in their
// shares along it. Three orders give three looks: horizontal stripes, diagonal stripes and a
// dotted weave.
std::vector<QPoint> band_order(int pattern) {
    // Starts in row-major order over the band, which is bar_size wide and bar_band_height high.
    std::vector<QPoint> points;
    for (int y = 0; y < bar_band_height; ++y)
        for (int x = 0; x < bar_size; ++x)
            points.emplace_back(x, y);
    auto key = [pattern](const QPoint& p) {
        switch (pattern) {
        case 1:
            // Groups pixels by (x + 2y) mod 8, so each colour takes whole diagonals. Within a
            // group the order stays row-major.
            return ((p.x() + 2 * p.y()) % 8) * 1000 + p.y() * bar_size + p.x();
        case 2:
            // First splits the pixels into two checkerboard classes of 2-pixel-wide cells, then
            // orders each class by (x + y) mod 4. The multipliers keep the groups apart only while
            // y·bar_size + x stays below 1000.
            return ((p.x() / 2 + p.y()) % 2) * 100000 + ((p.x() + p.y()) % 4) * 1000 + p.y() * bar_size +
                   p.x();
        default:
            return p.y() * bar_size + p.x();
        }
    };
    std::stable_sort(points.begin(), points.end(),
                     [&key](const QPoint& a, const QPoint& b) { return key(a) < key(b); });
    return points;
}

QPixmap draw_bar(const bar_design& design, int pattern) {
    QImage image(bar_size, bar_size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const std::vector<QPoint> order = band_order(pattern);
    // The band's pixel count, which the percents are shares of.
    const int total = static_cast<int>(order.size());
    std::size_t next = 0;
    int given = 0;
    for (std::size_t i = 0; i < design.shares.size(); ++i) {
        const bool last = i + 1 == design.shares.size();
        // Rounds to the nearest pixel: 57 percent of a 250-pixel band gives (14250 + 50) / 100 =
        // 143. The last share gets the remainder.
        const int count = last ? total - given : (design.shares[i].percent * total + 50) / 100;
        const QRgb rgb = colour(design.shares[i].colour).rgba();
        // The bound on next stops early once earlier shares have used up the band. A negative
        // remainder for the last share runs no iterations.
        for (int k = 0; k < count && next < order.size(); ++k, ++next)
            image.setPixel(order[next].x(), bar_band_top + order[next].y(), rgb);
        given += count;
    }
    return QPixmap::fromImage(image);
}

QPixmap solid(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return QPixmap::fromImage(image);
}

QPixmap pale_green_bar() {
    QImage image(bar_size, bar_size, QImage::Format_ARGB32);
    image.fill(QColor(192, 220, 192));
    // A few lighter pixels, so it reads as a texture rather than a flat fill.
    for (int y = 2; y < bar_size; y += 8)
        for (int x = (y / 8) % 2 * 4 + 2; x < bar_size; x += 8)
            image.setPixel(x, y, QColor(216, 240, 216).rgb());
    return QPixmap::fromImage(image);
}

// The marker of a required person not yet booked: a hatched orange band where a bar would be.
QPixmap requirements_picture() {
    QImage image(bar_size, bar_size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = bar_band_top; y < bar_band_top + bar_band_height; ++y)
        for (int x = 0; x < bar_size; ++x)
            image.setPixel(x, y, ((x + y) % 4 < 2 ? QColor(255, 140, 0) : QColor(255, 255, 255)).rgb());
    return QPixmap::fromImage(image);
}

// A green tick mark on a transparent ground.
QPixmap tick_picture() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0, 128, 0));
    pen.setWidth(3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // A short stroke down to (6, 12), then a long one up to (13, 3).
    const QPoint points[] = {QPoint(3, 8), QPoint(6, 12), QPoint(13, 3)};
    painter.drawPolyline(points, 3);
    painter.end();
    return QPixmap::fromImage(image);
}

// Created on first use and shared by every lookup and registration.
QHash<QString, QPixmap>& registry() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

QPixmap draw_named(const QString& name) {
    const auto& designs = bar_designs();
    for (std::size_t i = 0; i < designs.size(); ++i)
        if (name == QLatin1String(designs[i].name))
            return draw_bar(designs[i], static_cast<int>(i % 3));
    if (name == QLatin1String("PALEGREENBAR"))
        return pale_green_bar();
    if (name == QLatin1String("YELLOWBAR"))
        return solid(bar_size, bar_size, QColor(255, 255, 0));
    if (name == QLatin1String("GREENBAR"))
        return solid(bar_size, bar_size, QColor(0, 200, 0));
    if (name == QLatin1String("REDBAR"))
        return solid(bar_size, bar_size, QColor(255, 0, 0));
    if (name == QLatin1String("ORANGEBAR"))
        return solid(bar_size, bar_size, QColor(255, 165, 0));
    // The hidden box's back colour &H00C0E0FF; large enough to cover the widest requirement column.
    if (name == QLatin1String("GreyBar"))
        return solid(64, 64, QColor(255, 224, 192));
    if (name == QLatin1String("RequirementsPicture"))
        return requirements_picture();
    if (name == QLatin1String("TICK"))
        return tick_picture();
    // An unknown name gives a null pixmap.
    return {};
}

} // namespace

QPixmap named_picture(const QString& name) {
    // An empty name gives a null pixmap without touching the hash.
    if (name.isEmpty())
        return {};
    auto& pictures = registry();
    auto found = pictures.constFind(name);
    if (found != pictures.constEnd())
        return *found;
    QPixmap drawn = draw_named(name);
    // Only non-null pictures are cached, so a failed name is tried again on the next call.
    if (!drawn.isNull())
        pictures.insert(name, drawn);
    return drawn;
}

void register_picture(const QString& name, const QPixmap& picture) {
    // QHash::insert replaces an existing entry, so this overrides a drawn picture already cached
    // under the same name.
    registry().insert(name, picture);
}

} // namespace corvane
