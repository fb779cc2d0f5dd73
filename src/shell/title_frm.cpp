/*
 * Builds a frameless splash dialog: a white boxed frame holding the title, a small bare grid
 * emblem and a large barred one. It centres itself on its screen when shown and ends through a
 * single-shot timer. Every close request before then is refused, because reject does nothing and
 * closeEvent ignores closes until Timer1_Timer sets closing_.
 */
#include "shell/title_frm.h"

#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor teal(0x00, 0x40, 0x40);
const QColor light_teal(0x00, 0x98, 0xD5);

// A week of shifts drawn as bars on a grid: the program's emblem, small and large.
QPixmap week_picture(int width, int height, bool with_bars) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(1, 1, width - 2, height - 2);
    p.setPen(QPen(teal, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 4, 4);
    const int rows = 7;
    // A 2 px margin at the top and bottom leaves height - 4; for 180 px that is 176 / 7, about
    // 25.1 px a row.
    const qreal row_height = (height - 4.0) / rows;
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    // Only the six lines between rows are drawn; the frame gives the outer edges.
    for (int r = 1; r < rows; ++r)
        p.drawLine(QPointF(3, 2 + r * row_height), QPointF(width - 3, 2 + r * row_height));
    if (!with_bars)
        return pixmap;
    // Staggered bars, one a day, like a filled roster.
    const qreal starts[rows] = {0.10, 0.25, 0.05, 0.35, 0.15, 0.45, 0.30};
    const qreal lengths[rows] = {0.45, 0.50, 0.40, 0.45, 0.60, 0.35, 0.40};
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r) {
        // Even rows are teal and odd rows light_teal.
        p.setBrush(r % 2 ? light_teal : teal);
        // A bar's start and length are fractions of the width less 8 px, offset by 4. For width
        // 360, row 0 starts at 4 + 0.10 × 352 = 39.2 and is 0.45 × 352 = 158.4 long. Its height is
        // 60% of the row, set 20% down.
        const QRectF bar(4 + starts[r] * (width - 8), 2 + r * row_height + row_height * 0.2,
                         lengths[r] * (width - 8), row_height * 0.6);
        p.drawRoundedRect(bar, 2, 2);
    }
    return pixmap;
}

} // namespace

title_frm::title_frm()
    : Frame3D1(new QFrame(this)), Label4(new QLabel(QStringLiteral("Corvane"), Frame3D1)),
      Picture1(new QLabel(Frame3D1)), Image1(new QLabel(Frame3D1)), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("title_frm"));
    // Fixed single border, no caption buttons.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    Frame3D1->setFrameShape(QFrame::Box);
    Frame3D1->setLineWidth(1);
    Frame3D1->setAutoFillBackground(true);
    // autoFillBackground with this palette paints the frame white and draws its text and box in
    // teal.
    QPalette white = Frame3D1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, teal);
    Frame3D1->setPalette(white);

    QFont title(QStringLiteral("Times New Roman"), 48);
    title.setBold(true);
    title.setItalic(true);
    Label4->setFont(title);
    Label4->setAlignment(Qt::AlignCenter);
    // The title label is translucent so the frame's white shows behind it.
    Label4->setAttribute(Qt::WA_TranslucentBackground);

    Picture1->setPixmap(week_picture(48, 40, false));
    Image1->setPixmap(week_picture(360, 180, true));
    Image1->setAlignment(Qt::AlignCenter);

    auto* inner = new QGridLayout(Frame3D1);
    inner->setContentsMargins(16, 16, 16, 24);
    inner->addWidget(Picture1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    inner->addWidget(Label4, 1, 0, 1, 3);
    inner->addWidget(Image1, 2, 0, 1, 3, Qt::AlignCenter);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Frame3D1);
    // The fixed 520 × 380 size is what showEvent uses to centre the window.
    setFixedSize(520, 380);

    // The timer starts in the constructor, so the 3500 ms run from construction rather than from
    // the moment the window is shown.
    Timer1->setInterval(3500);
    Timer1->setSingleShot(true);
    connect_guarded(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void title_frm::showEvent(QShowEvent* event) {
    // Centres on the screen's full geometry. On a 1920 × 1080 screen at the origin this gives 960
    // − 260 = 700 and 540 − 190 = 350.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    }
    QDialog::showEvent(event);
    // Drawn at once: start-up works on without events until the splash has gone.
    repaint();
}

void title_frm::Timer1_Timer() {
    // closing_ is set first so that any close event from here on is accepted by closeEvent.
    closing_ = true;
    unload_form<title_frm>();
}

void title_frm::reject() {}

void title_frm::closeEvent(QCloseEvent* event) {
    // Until the timer has fired, every close request, such as one from the window system, is
    // ignored and the splash stays up.
    if (closing_)
        event->accept();
    else
        event->ignore();
}

} // namespace corvane
