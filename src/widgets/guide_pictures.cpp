/*
 * Draws the guide's pictures and the employee pictures with QPainter and registers each one by
 * name in the picture registry. Each helper starts from a fresh white canvas. employee_picture
 * lays out a backdrop, draw_person's figure and an emblem disc, and default_employee paints a
 * headset over the result. register_guide_pictures checks for GUIDE-ROSTER to tell whether it has
 * already run, which works only because that picture is registered last.
 */
#include "widgets/guide_pictures.h"

#include "widgets/picture_registry.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corvane {

namespace {

// The white fill is needed because a new QPixmap's contents are undefined, and every picture here
// paints only part of its area.
QPixmap canvas(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(Qt::white);
    return picture;
}

// A person from the waist up at (x, y) of the given height, in the colour of their clothes.
void draw_person(QPainter& p, double x, double y, double height, const QColor& clothes) {
    // The head is 0.28 of the height, so at the employee height of 178 it is about 50 px across,
    // centred on x with its top at y.
    const double head = height * 0.28;
    p.setPen(QPen(QColor(90, 60, 40), 1));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(x - head / 2, y, head, head));
    QPainterPath body;
    // The shoulders run from the bottom left up to just below the head (1.1 head heights down) and
    // back to the bottom right, so they are 0.66 of the height wide.
    body.moveTo(x - height * 0.33, y + height);
    body.cubicTo(x - height * 0.33, y + head * 1.1, x + height * 0.33, y + head * 1.1, x + height * 0.33,
                 y + height);
    body.closeSubpath();
    p.setBrush(clothes);
    // The outline is a darker shade of the clothes, so white clothes still show an edge against a
    // pale backdrop.
    p.setPen(clothes.darker(140));
    p.drawPath(body);
}

// An employee picture: a person and an emblem of their industry.
QPixmap employee_picture(const QColor& backdrop, const QColor& clothes, const QString& emblem) {
    // A 283 by 220 canvas with the backdrop inset 8 px on each side, so the backdrop's bottom edge
    // is at 212.
    QPixmap picture = canvas(283, 220);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(backdrop);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 267, 204), 18, 18);
    // The figure is 178 high from y 34, so its base lands at 212, on the backdrop's bottom edge.
    draw_person(p, 110, 34, 178, clothes);
    p.setBrush(Qt::white);
    p.setPen(QPen(clothes.darker(150), 3));
    // The disc and the text below share one rectangle, so the emblem is centred in the disc.
    p.drawEllipse(QRectF(178, 26, 82, 82));
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(emblem.size() > 2 ? 20 : 36);
    font.setBold(true);
    p.setFont(font);
    p.setPen(clothes.darker(150));
    p.drawText(QRectF(178, 26, 82, 82), Qt::AlignCenter, emblem);
    return picture;
}

// The default employee: a person with a headset.
QPixmap default_employee() {
    // Uses the call-centre colours with an empty emblem, so the disc stays blank under the
    // headset.
    QPixmap picture = employee_picture(QColor(220, 232, 244), QColor(40, 90, 160), QString());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 5));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, so 0 to 180*16 is the upper half of a 56 px circle
    // centred at x 110, the same centre as the head.
    p.drawArc(QRectF(82, 28, 56, 56), 0, 180 * 16);
    // A short boom from near the arc's right end down to (128, 84).
    p.drawLine(QPointF(138, 58), QPointF(128, 84));
    return picture;
}

// A group of five: three smaller figures behind and two larger ones in front.
QPixmap department_picture() {
    QPixmap picture = canvas(161, 122);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(170, 60, 60), QColor(60, 130, 70), QColor(60, 80, 160),
                              QColor(200, 140, 40), QColor(120, 70, 150)};
    // The back row, 56 high, stands at x 32, 80 and 128.
    for (int i = 0; i < 3; ++i)
        draw_person(p, 32 + i * 48, 14, 56, colours[i]);
    // The front row, 66 high, stands at x 56 and 104, between the back figures. It is drawn second
    // so that it overlaps them.
    for (int i = 0; i < 2; ++i)
        draw_person(p, 56 + i * 48, 52, 66, colours[3 + i]);
    return picture;
}

// Three buildings of different heights standing on a ground line at y 140, each with a grid of lit
// windows.
QPixmap location_picture() {
    QPixmap picture = canvas(209, 145);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    const struct {
        double x, width, height;
        QColor colour;
    } buildings[] = {{10, 50, 90, QColor(150, 160, 175)},
                     {66, 64, 135, QColor(110, 130, 160)},
                     {136, 62, 110, QColor(170, 150, 120)}};
    for (const auto& b : buildings) {
        p.setBrush(b.colour);
        // The top is 140 minus the height, so every building ends on the same ground line.
        p.drawRect(QRectF(b.x, 140 - b.height, b.width, b.height));
        p.setBrush(QColor(250, 240, 170));
        // Windows start 10 px below the roof and repeat every 16 px down and every 14 px across.
        // For the first building (x 10, width 50, height 90) that gives rows at 60, 76, 92, 108
        // and 124 and columns at 17, 31 and 45.
        for (double wy = 150 - b.height; wy < 130; wy += 16)
            for (double wx = b.x + 7; wx < b.x + b.width - 10; wx += 14)
                p.drawRect(QRectF(wx, wy, 7, 9));
    }
    return picture;
}

// A ruled page on the left, partly covered by a dark rounded panel with a green strip and a 4 by 3
// grid of small light rectangles.
QPixmap class_picture() {
    QPixmap picture = canvas(207, 144);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(252, 252, 240));
    // The page spans x 14 to 124 and the panel starts at 120, so the panel, drawn later, overlaps
    // the page's right edge.
    p.drawRect(QRectF(14, 10, 110, 126));
    p.setPen(QColor(80, 110, 170));
    // Rules every 12 px from 28 give nine lines, from 28 to 124.
    for (int y = 28; y < 128; y += 12)
        p.drawLine(22, y, 116, y);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(120, 30, 76, 106), 8, 8);
    p.setBrush(QColor(190, 220, 190));
    p.drawRect(QRectF(130, 40, 56, 20));
    p.setBrush(QColor(220, 220, 220));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(130 + column * 20, 68 + row * 16, 14, 11));
    return picture;
}

// A framed grid with a dark header strip and seven rows of coloured bars, each row with a short
// grey label line at its left.
QPixmap roster_picture() {
    QPixmap picture = canvas(256, 180);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 6, 244, 168));
    p.setBrush(QColor(0, 80, 96));
    p.drawRect(QRectF(6, 6, 244, 22));
    const QColor bars[] = {QColor(0, 160, 0), QColor(255, 160, 0), QColor(80, 120, 220), QColor(200, 60, 60)};
    for (int row = 0; row < 7; ++row) {
        p.setBrush(bars[row % 4]);
        p.setPen(Qt::NoPen);
        // The start and width vary by row so the bars do not line up. Row 3 starts at 60 + 69 =
        // 129 and row 4 at 60 + 92 % 70 = 82, while widths cycle through 90, 110 and 130. Each bar
        // fills y 36 + 19·row to 11 px below that.
        p.drawRect(QRectF(60 + (row * 23) % 70, 36 + row * 19, 90 + (row % 3) * 20, 11));
        p.setPen(QColor(150, 150, 150));
        // The label line sits at 48 + 19·row, just under its bar.
        p.drawLine(12, 48 + row * 19, 50, 48 + row * 19);
    }
    return picture;
}

// A right-pointing arrow: a shaft from y 8 to 16 and a head from x 40 to its tip at (58, 12).
QPixmap arrow_right() {
    QPixmap picture = canvas(60, 24);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 80, 96));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(40, 8), QPointF(40, 1), QPointF(58, 12), QPointF(40, 23),
                             QPointF(40, 16), QPointF(2, 16)}));
    return picture;
}

// A diagonal line with an arrowhead at each end, lower left and upper right.
QPixmap arrow_both() {
    QPixmap picture = canvas(42, 42);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 80, 96), 4));
    p.drawLine(QPointF(8, 34), QPointF(34, 8));
    p.setBrush(QColor(0, 80, 96));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(2, 40), QPointF(4, 24), QPointF(18, 38)}));
    p.drawPolygon(QPolygonF({QPointF(40, 2), QPointF(38, 18), QPointF(24, 4)}));
    return picture;
}

// A picture button: its words on a rounded face.
QPixmap button_picture(int width, const QString& words, const QColor& face) {
    // Buttons are always 37 px high, and only the width varies.
    QPixmap picture(width, 37);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(face);
    p.setPen(face.darker(130));
    // The face is inset 1 px so that its darker outline is not clipped.
    p.drawRoundedRect(QRectF(1, 1, width - 2, 35), 8, 8);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The words are centred over the whole picture, not over the inset face.
    p.drawText(QRectF(0, 0, width, 37), Qt::AlignCenter, words);
    return picture;
}

} // namespace

// Registers the default employee, the guide's arrows, buttons and scene pictures, the sixteen
// employee pictures and finally the roster picture.
void register_guide_pictures() {
    // GUIDE-ROSTER is not in the registry's drawn catalogue, so named_picture gives a null pixmap
    // for it until the registration below has run.
    if (!named_picture(QStringLiteral("GUIDE-ROSTER")).isNull())
        return;
    register_picture(QStringLiteral("EMPLOYEE-DEFAULT"), default_employee());
    register_picture(QStringLiteral("GUIDE-DEPARTMENT"), department_picture());
    register_picture(QStringLiteral("GUIDE-LOCATION"), location_picture());
    register_picture(QStringLiteral("GUIDE-CLASS"), class_picture());
    register_picture(QStringLiteral("GUIDE-ARROW-RIGHT"), arrow_right());
    register_picture(QStringLiteral("GUIDE-ARROW-BOTH"), arrow_both());
    register_picture(QStringLiteral("GUIDE-NEED-HELP"),
                     button_picture(257, QStringLiteral("Need Help? Click Here."), QColor(0, 120, 140)));
    register_picture(QStringLiteral("GUIDE-FEEDBACK"),
                     button_picture(139, QStringLiteral("Feedback"), QColor(200, 120, 0)));
    // One row per employee picture: its name, backdrop and clothes colours, and emblem text.
    const struct {
        const char* name;
        QColor backdrop;
        QColor clothes;
        const char* emblem;
    } employees[] = {
        {"EMPLOYEE-CALLCENTRE", QColor(220, 232, 244), QColor(40, 90, 160), "\u260E"},
        {"EMPLOYEE-CHEF", QColor(244, 236, 220), QColor(245, 245, 245), "\u2668"},
        {"EMPLOYEE-AIRLINE", QColor(214, 230, 250), QColor(20, 40, 100), "\u2708"},
        {"EMPLOYEE-AIRLINE-STAFF", QColor(230, 224, 250), QColor(150, 30, 60), "\u2708"},
        {"EMPLOYEE-AIRPORT", QColor(226, 236, 226), QColor(230, 160, 20), "\u2691"},
        {"EMPLOYEE-DOCTOR", QColor(226, 244, 240), QColor(240, 250, 250), "\u271A"},
        {"EMPLOYEE-DENTIST", QColor(232, 246, 250), QColor(120, 190, 210), "\u2727"},
        {"EMPLOYEE-FACTORY", QColor(236, 236, 226), QColor(60, 90, 140), "\u2699"},
        {"EMPLOYEE-NURSING", QColor(250, 232, 236), QColor(90, 160, 200), "\u271A"},
        {"EMPLOYEE-RETAIL", QColor(246, 236, 226), QColor(180, 50, 50), "$"},
        {"EMPLOYEE-GROCERYRETAIL", QColor(232, 246, 226), QColor(60, 140, 60), "\u2618"},
        {"EMPLOYEE-HOSPITALITY", QColor(246, 240, 226), QColor(90, 40, 30), "\u2615"},
        {"EMPLOYEE-COMMUNITYSERVICE", QColor(238, 232, 246), QColor(110, 80, 160), "\u2665"},
        {"EMPLOYEE-LABORATORY", QColor(230, 240, 246), QColor(235, 240, 245), "\u2697"},
        {"EMPLOYEE-FIREMAN", QColor(250, 230, 220), QColor(200, 50, 20), "\u2632"},
        {"EMPLOYEE-LIFESAVING", QColor(226, 240, 250), QColor(230, 40, 40), "\u2693"},
    };
    // Each emblem is a narrow literal decoded as UTF-8.
    for (const auto& employee : employees)
        register_picture(QLatin1String(employee.name), employee_picture(employee.backdrop, employee.clothes,
                                                                        QString::fromUtf8(employee.emblem)));
    // Registered last, so that the check at the top finds it only once every other picture is in
    // place.
    register_picture(QStringLiteral("GUIDE-ROSTER"), roster_picture());
}

} // namespace corvane
