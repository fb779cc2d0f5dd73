// The main window's help pane: the program's HTML pages in the pane, the contents page and the
// learning-services page in the system's browser.
#include "app/configuration.h"
#include "app/folders.h"
#include "platform/message_box.h"
#include "shell/help_system.h"
#include "shell/main_corvane_frm.h"
#include "shell/master_data_checks.h"
#include "widgets/click_label.h"
#include "widgets/guarded_slot.h"
#include "widgets/twips.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QKeySequence>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace corvane {

namespace {

QUrl help_page(const char* page) {
    return QUrl::fromLocalFile(g_home_directory + g_html_help_folder + QLatin1String(page));
}

// The learning-services address comes from the configuration file; until one is set there, the
// placeholder of the support pages.
QString learning_services_address() {
    const QString configured = get_corvane_configuration(QStringLiteral("LearningServicesAddress")).trimmed();
    return configured.isEmpty() ? QStringLiteral("https://www.corvane.example/learning") : configured;
}

} // namespace

void main_corvane_frm::setup_html_help_browser(bool database_connection_exists) {
    if (database_connection_exists && first_steps_needed()) {
        html_help_browser_picture->show();
        HelpBrowser->setSource(help_page("corvane_first_steps.html"));
    } else {
        html_help_browser_picture->hide();
        easy_guide_picture->show();
    }
}

void main_corvane_frm::open_help_page(const QString& page) {
    easy_guide_picture_box->hide();
    HelpBrowser->setSource(QUrl::fromLocalFile(g_home_directory + g_html_help_folder + page));
    html_help_browser_picture->show();
    easy_guide_picture_box->hide();
    close_html_page_button->raise();
}

void main_corvane_frm::lay_out_help_pane() {
    // Close stands at the pane's top left with the page below it, so that it never covers the
    // page's first lines.
    close_html_page_button->setFixedSize(twips_to_px(1215), twips_to_px(375));
    auto* button_row = new QHBoxLayout;
    button_row->setContentsMargins(twips_to_px(240), twips_to_px(120), 0, 0);
    button_row->addWidget(close_html_page_button);
    button_row->addStretch(1);
    auto* pane = new QVBoxLayout(html_help_browser_picture);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    pane->addLayout(button_row);
    pane->addWidget(HelpBrowser, 1);
    // Close is the window's default and cancel button: Enter and Esc press it, but only while it
    // can be seen and pressed (a shortcut of a hidden or disabled button does not fire).
    close_html_page_button->setDefault(true);
    auto* keys = new QShortcut(close_html_page_button);
    keys->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)});
    keys->setContext(Qt::WindowShortcut);
    connect_guarded(keys, &QShortcut::activated, this, [this] { close_html_page_button->click(); });
}

QTextBrowser* main_corvane_frm::make_help_browser() {
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setOpenExternalLinks(true);
    // A page completes its download after the command that asked for it, as a browser's does:
    // << Back, hidden by the command that navigated home, comes back once the page is in.
    connect_guarded(
        browser, &QTextBrowser::sourceChanged, this,
        [this](const QUrl& page) { HelpBrowser_DownloadComplete(page); }, Qt::QueuedConnection);
    return browser;
}

void main_corvane_frm::blank_help_browser() {
    // A text browser ignores an empty address and keeps its page as its source and in its
    // history; a fresh browser in its place has neither.
    QTextBrowser* blank = make_help_browser();
    blank->setMaximumSize(HelpBrowser->maximumSize());
    delete html_help_browser_picture->layout()->replaceWidget(HelpBrowser, blank);
    HelpBrowser->hide();
    HelpBrowser->deleteLater();
    HelpBrowser = blank;
}

void main_corvane_frm::close_html_page_button_Click() {
    easy_guide_picture->show();
    html_help_browser_picture->hide();
    // The empty address: a blank pane without a page.
    blank_help_browser();
    if (basic_master_data_missing() &&
        message_box(
            QStringLiteral("Would you like go to the Corvane 'Getting Started Utility' for assistance now?"),
            mb_yes_no | mb_question) == mb_yes)
        open_registered_window(QStringLiteral("getting_started_frm"));
    show_pictorial_workflow();
}

void main_corvane_frm::mnuOption_HelpContents_Click() {
    // A missing contents page ends the command without a message.
    show_help_contents();
}

void main_corvane_frm::mnuOption_KasoLearningServices_Click() {
    easy_guide_picture_box->hide();
    if (message_box(
            QStringLiteral("Corvane needs to open a Web Browser to access the Internet to take you to the "
                           "'Learning Services' directory.\r\n\r\n"
                           "If you do not have Internet access from this machine, then click on [No]\r\n\r\n"
                           "Open 'Kaso Learning Services' on the Internet now?"),
            mb_yes_no) == mb_yes)
        QDesktopServices::openUrl(QUrl(learning_services_address()));
    show_pictorial_workflow();
}

void main_corvane_frm::connect_help_commands() {
    const auto page_command = [this](const char* page) {
        return [this, page] { open_help_page(QLatin1String(page)); };
    };
    add_command(menu_item(QStringLiteral("HTML_help_Option")), page_command("corvane_first_steps.html"));
    add_command(menu_item(QStringLiteral("mnuOption_ContactAndProfessionalServices")),
                page_command("contact.html"));
    add_command(menu_item(QStringLiteral("mnuOption_HelpContents")),
                [this] { mnuOption_HelpContents_Click(); });
    add_command(menu_item(QStringLiteral("mnuOption_KasoLearningServices")),
                [this] { mnuOption_KasoLearningServices_Click(); });
    connect_guarded(image_need_help, &click_label::clicked, this, [this, page_command] {
        run_panel_click(QStringLiteral("image_need_help"), page_command("contact.html"));
    });
    connect_guarded(image_feedback, &click_label::clicked, this, [this, page_command] {
        run_panel_click(QStringLiteral("image_feedback"), page_command("feedback.html"));
    });
    connect_guarded(close_html_page_button, &QPushButton::clicked, this, [this] {
        run_panel_click(QStringLiteral("close_html_page_button"), [this] { close_html_page_button_Click(); });
    });
}

} // namespace corvane
