#include "shell/main_corvane_frm.h"

#include "app/database_backup.h"
#include "app/database_session.h"
#include "app/folders.h"
#include "app/log.h"
#include "app/main_container_frm.h"
#include "app/preferences.h"
#include "app/versions.h"
#include "platform/error_report.h"
#include "widgets/form_instance.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {

namespace {

void set_background(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

int screen_height(const QWidget* widget) {
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

} // namespace

main_corvane_frm::main_corvane_frm()
    : Picture1(new QWidget), html_help_browser_picture(new QWidget),
      close_html_page_button(new QPushButton(QStringLiteral("&Close"), html_help_browser_picture)),
      HelpBrowser(new QTextBrowser(html_help_browser_picture)), easy_guide_picture(new QWidget),
      easy_guide_picture_box(new QWidget(easy_guide_picture)) {
    setObjectName(QStringLiteral("main_corvane_frm"));
    setWindowTitle(QStringLiteral("Corvane"));
    // A child of the container, without caption buttons of its own.
    setWindowFlags(Qt::Widget);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    html_help_browser_picture->setObjectName(QStringLiteral("html_help_browser_picture"));
    close_html_page_button->setObjectName(QStringLiteral("close_html_page_button"));
    HelpBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    easy_guide_picture->setObjectName(QStringLiteral("easy_guide_picture"));
    easy_guide_picture_box->setObjectName(QStringLiteral("easy_guide_picture_box"));

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("main_corvane_frm_area"));
    set_background(central, QColor(0x00, 0x40, 0x40));
    auto* strips = new QVBoxLayout(central);
    strips->setContentsMargins(0, 0, 0, 0);
    strips->setSpacing(0);
    strips->addWidget(Picture1);
    strips->addWidget(html_help_browser_picture, 1);
    strips->addWidget(easy_guide_picture, 1);
    strips->addStretch(0);
    setCentralWidget(central);

    Picture1->hide();
    auto* pane = new QVBoxLayout(html_help_browser_picture);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addWidget(close_html_page_button, 0, Qt::AlignLeft);
    pane->addWidget(HelpBrowser, 1);
    HelpBrowser->setOpenExternalLinks(true);
    set_background(easy_guide_picture, QColor(0x00, 0x50, 0x60));
    set_background(easy_guide_picture_box, Qt::white);
    easy_guide_picture_box->setFixedSize(1033, 641);
    easy_guide_picture->hide();
    html_help_browser_picture->hide();

    mnu_Session = menuBar()->addMenu(QStringLiteral("&Session"));
    mnu_Session->setObjectName(QStringLiteral("mnu_Session"));
    End_Session = mnu_Session->addAction(QStringLiteral("&End Session"));
    End_Session->setObjectName(QStringLiteral("End_Session"));
    connect(End_Session, &QAction::triggered, this, [this] {
        try {
            End_Session_Click();
        } catch (const std::exception& error) {
            report_unexpected_error(error, QStringLiteral("main_corvane_frm"));
        }
    });

    form_load();
}

void main_corvane_frm::form_load() {
    try {
        main_form_loading_ = true;
        HelpBrowser->clear();
        write_log(QStringLiteral("Calling 'main_corvane_frm.setup_form'."));
        setup_form();
        position_easy_guide_picture();
        if (g_database_connection.connected) {
            g_database_connection.show_demo_database =
                get_user_preference(QStringLiteral("show_demo_database_combo")) != 0;
            main_form_loading_ = false;
        } else {
            // Only the start-up problems page and Session > End Session: the pane stays open
            // for the whole run, without its Close button.
            close_html_page_button->setEnabled(false);
            close_html_page_button->hide();
            g_database_connection.help_home_page =
                g_home_directory + g_html_help_folder + QStringLiteral("startup_problems.html");
            HelpBrowser->setSource(QUrl::fromLocalFile(g_database_connection.help_home_page));
            html_help_browser_picture->show();
            easy_guide_picture_box->hide();
        }
    } catch (const std::exception&) {
        write_log(QStringLiteral("Exiting Corvane Unsuccessfully."), QStringLiteral("main_corvane_frm"));
    }
}

void main_corvane_frm::setup_form() {
    HelpBrowser->setMaximumHeight(screen_height(this));
}

void main_corvane_frm::position_easy_guide_picture() {
    easy_guide_picture_box->move(easy_guide_picture->width() / 2 - easy_guide_picture_box->width() / 2, 56);
}

void main_corvane_frm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    position_easy_guide_picture();
}

void main_corvane_frm::End_Session_Click() {
    if (g_database_connection.connected)
        backup_database_on_close(g_required_database_version);
    if (is_loaded<main_container_frm>())
        form<main_container_frm>().close_timer()->start();
    unload_form<main_corvane_frm>();
}

} // namespace corvane
