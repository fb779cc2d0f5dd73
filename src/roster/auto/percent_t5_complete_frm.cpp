#include "roster/auto/percent_t5_complete_frm.h"

#include "roster/auto/percent_complete_frm.h"
#include "widgets/command_hold_windows.h"
#include "widgets/form_layout.h"
#include "widgets/guarded_slot.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>

namespace corvane {

percent_t5_complete_frm::percent_t5_complete_frm() {
    setObjectName(QStringLiteral("percent_t5_complete_frm"));
    // A caption but no control box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Corvane"));
    // It shows the progress of the command that holds the program.
    keep_free_during_commands(this);
    setFont(form_font(true));
    setFixedSize(tw(4575), tw(1995));
    set_colours(this, QColor(128, 128, 255), QColor());

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(tw_rect(120, 120, 4335, 1695));

    Label1 = new QLabel(QStringLiteral("Percent of T5 File Completed :-"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(tw_rect(120, 240, 3975, 375));

    Picture1 = new percent_bar_picture(QColor(0, 255, 0), Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(tw_rect(240, 840, 3975, 375));

    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(tw_rect(240, 1320, 3975, 255));
    Label2->setAlignment(Qt::AlignCenter);

    // Below the client area: it holds the value and is never seen.
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(tw_rect(120, 2160, 4095, 255));
    HScroll1->setRange(0, 100);
    HScroll1->setVisible(false);
    connect_guarded(HScroll1, &QScrollBar::valueChanged, this,
                    [this](int value) { Picture1->draw_percent(value); });

    // Load: centred across, a third of the way down the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 3);
    }
}

void percent_t5_complete_frm::closeEvent(QCloseEvent* event) {
    // No control box: only the export that showed the window closes it.
    event->ignore();
}

} // namespace corvane
