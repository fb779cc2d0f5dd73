#pragma once
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include "shell/main_menu_handlers.h"

#include <functional>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QTextBrowser;
class QTimer;
class QUrl;
class QWidget;

namespace corvane {

struct menu_command_entry;

// The main window, the container's first child. Its load decides once, by whether the database
// session is connected, between the working mode (login when security is on, menu permissions,
// the guide panel) and the no-database mode, which shows only the start-up problems page and
// Session > End Session.
class main_corvane_frm : public QMainWindow, private main_window_actions {
    Q_OBJECT
public:
    main_corvane_frm();

    // Strips, from the top.
    QWidget* Picture1;                  // never shown: holds the non-visual parts
    QTimer* Timer;                      // the database-version check's timer
    QWidget* html_help_browser_picture; // the help pane
    QPushButton* close_html_page_button;
    QTextBrowser* HelpBrowser;
    QWidget* easy_guide_picture;
    QCheckBox* Check2;
    QWidget* easy_guide_picture_box;

    QMenu* mnu_Session;
    QAction* mnuOption_Login;
    QAction* End_Session;
    QAction* MnuOption_pictorial_workflow;
    QAction* mnuOption_HTMLBrowserBack;

    // The menu item (a submenu's action) of that name; nullptr when there is none.
    QAction* menu_item(const QString& name) const;
    // Whether choosing the item runs a command.
    bool has_command(const QString& name) const;

    bool main_form_loading() const { return main_form_loading_; }

    void setup_form();
    void initialise_main_form(bool database_connection_exists);
    void position_easy_guide_picture();
    void setup_security_permissions(bool database_connection_exists);
    void setup_user_permissions(const QString& user_name, bool database_connection_exists);

    void End_Session_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    void connect_commands();
    void add_command(QAction* item, std::function<void()> command, bool also_when_locked = false);
    void run_window_command(const menu_command_entry& command);
    void form_load();
    bool command_available(const menu_command_entry& command) const;

    // What the commands ask of the windows.
    void hide_workflow_panel() override;
    void show_pictorial_workflow() override;
    void close_help_pane() override;
    void open_window(const QString& window_name) override;
    void pick(const QString& caption, const QString& table, const QString& label_field,
              const QString& id_field, const QString& where) override;
    void pick_file(const QString& caption, const QString& frame_caption,
                   const QString& button_caption) override;

    void close_menus_for_locked_session();
    void open_menus_after_login();

    void view_corvane_Click();
    void mnuOption_Login_Click();
    void MnuOption_pictorial_workflow_Click();
    void Check2_Click();
    void mnuOption_HTMLBrowserBack_Click();
    void HelpBrowser_DownloadComplete(const QUrl& page);

    bool main_form_loading_ = false;
    QSet<QString> commands_;
    // Top-level menus that the session lock disabled, to be enabled again by a login.
    QList<QPointer<QAction>> locked_menus_;
};

// Shows the guide panel when Help > Pictorial Workflow is checked and hides it otherwise, with the
// check box to match. Commands call it when the window they opened has closed.
void show_pictorial_workflow();

} // namespace corvane
