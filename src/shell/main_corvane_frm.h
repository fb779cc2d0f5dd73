#pragma once
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include "shell/main_menu_handlers.h"

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTextBrowser;
class QTimer;
class QUrl;
class QWidget;

namespace corvane {

struct menu_command_entry;
class click_label;
class report_control;

// The main window, the container's first child. Its load decides once, by whether the database
// session is connected, between the working mode (login when security is on, menu permissions,
// the guide panel) and the no-database mode, which shows only the start-up problems page and
// Session > End Session.
class main_corvane_frm : public QMainWindow, private main_window_actions {
    Q_OBJECT
public:
    main_corvane_frm();
    ~main_corvane_frm() override;

    // Strips, from the top.
    QWidget* Picture1;                  // never shown: holds the non-visual parts
    QTimer* Timer;                      // the database-version check's timer
    QWidget* html_help_browser_picture; // the help pane
    QPushButton* close_html_page_button;
    QTextBrowser* HelpBrowser;
    QWidget* easy_guide_picture;
    QCheckBox* Check2;
    QWidget* easy_guide_picture_box;

    // The guide panel's workflow pictures and captions.
    QLabel* Employee_Image;
    QLabel* employee_label;
    QLabel* Image6;
    QLabel* Department_Image;
    QLabel* department_label;
    QLabel* Location_Image;
    QLabel* location_label;
    QLabel* Image1;
    QLabel* department_location_label;
    QLabel* Image2;
    QLabel* department_class_label;
    QLabel* Class_Image;
    QLabel* class_label;
    QFrame* Line1;
    QLabel* Image5;
    QLabel* Roster_Image;
    QLabel* roster_label;
    click_label* image_need_help;
    click_label* image_feedback;
    // The sample-database selector.
    QLabel* labelprompt_database;
    QComboBox* combobox_demonstration_database;
    click_label* label_hide_this;
    // The employee picture's prompts.
    click_label* labelprompt_change_employee_image;
    click_label* label_hide_this_change_employee_image;

    // The report control of the window's report commands.
    report_control& CrystalReport1() { return *report_control_; }

    QMenu* mnu_Session;
    QAction* mnuOption_Login;
    QAction* End_Session;
    QAction* MnuOption_pictorial_workflow;
    QAction* mnuOption_HTMLBrowserBack;
    QAction* mnuOption_AllowUseOfEvaluationDatabase;

    // The menu item (a submenu's action) of that name; nullptr when there is none.
    QAction* menu_item(const QString& name) const;
    // Whether choosing the item runs a command.
    bool has_command(const QString& name) const;

    bool main_form_loading() const { return main_form_loading_; }

    void setup_form();
    void initialise_main_form(bool database_connection_exists);
    void position_easy_guide_picture();
    // The guide strip's smallest size: the panel's while it shows, none while it is hidden.
    void fit_guide_strip_to_panel();
    // The strips against the window's visible area: an open help pane as high as it, the guide
    // panel no wider than it while its pictures keep their room.
    void fit_strips_to_visible_area();
    void setup_security_permissions(bool database_connection_exists);
    void setup_user_permissions(const QString& user_name, bool database_connection_exists);

    void End_Session_Click();

    void setup_html_help_browser(bool database_connection_exists);
    void setup_employee_image();
    void show_demonstration_database_selector(bool flag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filter_event(QObject* watched, QEvent* event); // eventFilter's own work, inside its guard
    void build_guide_panel();
    void run_panel_click(const QString& control, const std::function<void()>& handler);
    void build_selector_and_prompts();
    void connect_guide_commands();
    void connect_help_commands();
    void connect_selector_commands();
    void connect_report_commands();
    bool guide_event(QObject* watched, QEvent* event);
    void guide_shortcut(QObject* control, Qt::MouseButton button);
    void highlight_caption(QObject* control);
    void reset_captions();
    void open_help_page(const QString& page);
    void lay_out_help_pane();
    QTextBrowser* make_help_browser();
    void blank_help_browser();
    void close_html_page_button_Click();
    void mnuOption_HelpContents_Click();
    void mnuOption_KasoLearningServices_Click();
    void combobox_demonstration_database_Click();
    void label_hide_this_Click();
    void mnuOption_AllowUseOfEvaluationDatabase_Click();
    void label_hide_this_change_employee_image_Click();
    void show_image_chooser();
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
    std::optional<int> pick_employee_by_name() override;
    void open_window(const QString& window_name, const window_input& input) override;
    void open_record_window(const QString& window_name, int id) override;
    std::optional<int> pick(const QString& caption, const QString& table, const QString& label_field,
                            const QString& id_field, const QString& where) override;
    std::optional<QString> pick_file(const QString& caption, const QString& frame_caption,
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
    std::unique_ptr<report_control> report_control_;
    QSet<QString> commands_;
    // Top-level menus that the session lock disabled, to be enabled again by a login.
    QList<QPointer<QAction>> locked_menus_;
};

// Shows the guide panel when Help > Pictorial Workflow is checked and hides it otherwise, with the
// check box to match. Commands call it when the window they opened has closed.
void show_pictorial_workflow();

} // namespace corvane
