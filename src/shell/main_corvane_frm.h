#pragma once
#include <QMainWindow>

class QAction;
class QMenu;
class QPushButton;
class QTextBrowser;
class QWidget;

namespace corvane {

// The main window, the container's only child. Its load decides once, by whether the database
// session is connected, between the working mode and the no-database mode, which shows only the
// start-up problems page and Session > End Session.
class main_corvane_frm : public QMainWindow {
    Q_OBJECT
public:
    main_corvane_frm();

    // Strips, from the top.
    QWidget* Picture1;                  // never shown: holds the non-visual parts
    QWidget* html_help_browser_picture; // the help pane
    QPushButton* close_html_page_button;
    QTextBrowser* HelpBrowser;
    QWidget* easy_guide_picture;
    QWidget* easy_guide_picture_box;

    QMenu* mnu_Session;
    QAction* End_Session;

    bool main_form_loading() const { return main_form_loading_; }

    void setup_form();
    void position_easy_guide_picture();

    void End_Session_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void form_load();
    bool main_form_loading_ = false;
};

} // namespace corvane
