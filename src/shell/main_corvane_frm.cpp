/*
 * The main window shown inside the container. It is a scroll area over three strips: a hidden
 * Picture1, the help pane and the guide strip that holds the fixed-size guide panel. Construction
 * lays out the strips, registers windows by name and builds the menus from the menu table. It then
 * wires each item through add_command, which refuses most commands while the session is locked,
 * and runs form_load. With a database, form_load reads preferences, sets permissions (possibly
 * locking the session behind the login) and starts the version-check timer. Without one, it shows
 * the start-up problems page for the whole run.
 */
#include "shell/main_corvane_frm.h"

#include "app/database_backup.h"
#include "app/database_session.h"
#include "app/app_windows.h"
#include "app/folders.h"
#include "app/log.h"
#include "app/preferences.h"
#include "app/session_gate.h"
#include "app/session_operator.h"
#include "app/versions.h"
#include "classes/add_class_frm.h"
#include "classes/delete_class_frm.h"
#include "classes/edit_class_frm.h"
#include "interchange/archive_roster_bookings_frm.h"
#include "interchange/attache_t5_preference_frm.h"
#include "interchange/create_attache_t5_file_frm.h"
#include "interchange/import_export_preferences_frm.h"
#include "maintenance/employee_windows_frm.h"
#include "maintenance/defined_shift_windows_frm.h"
#include "maintenance/organisation_windows_frm.h"
#include "maintenance/public_holiday_frm.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "reports/report_control.h"
#include "reports/run_report_frm.h"
#include "roster/dialogs/select_employee_frm.h"
#include "shell/about_frm.h"
#include "shell/configuration_image_choser_frm.h"
#include "dialogs/generic_select_frm.h"
#include "shell/getting_started_frm.h"
#include "shell/login_frm.h"
#include "shell/main_container_frm.h"
#include "shell/main_menu.h"
#include "shell/main_report_runs.h"
#include "shell/master_data_checks.h"
#include "shell/database_version_check_frm.h"
#include "shell/settings_windows_frm.h"
#include "shell/menu_permissions.h"
#include "widgets/form_instance.h"
#include "widgets/guarded_slot.h"
#include "widgets/menu_resolver.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

// Without auto-fill, the palette's Window colour would not be painted behind a plain QWidget.
void set_background(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// The guide panel's design width (15495 twips).
constexpr int guide_panel_width = 1033;

// The part of the window the scroll area shows.
QWidget* visible_area(const QMainWindow& window) {
    // Null when the central widget is not a scroll area; callers then do nothing.
    const auto* scroller = qobject_cast<const QScrollArea*>(window.centralWidget());
    return scroller ? scroller->viewport() : nullptr;
}

QSize screen_size(const QWidget* widget) {
    // Falls back to the primary screen when the widget has no screen yet, and to 1024×768 when
    // there is no screen at all.
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

// The windows of this part of the program that the menu commands open.
void register_shell_windows() {
    // Each name registered here is checked first, so building the window a second time does not
    // register it twice.
    if (!is_window_registered(QStringLiteral("public_holiday_frm")))
        register_window(QStringLiteral("public_holiday_frm"), [] { show_public_holidays(); });
    if (!is_window_registered(QStringLiteral("about_frm")))
        register_window(QStringLiteral("about_frm"), [] { show_about(); });
    if (!is_window_registered(QStringLiteral("add_class_frm")))
        register_window(QStringLiteral("add_class_frm"), [] { show_add_class(); });
    if (!is_window_registered(QStringLiteral("edit_class_frm")))
        register_window_with_input(QStringLiteral("edit_class_frm"), [](const window_input& input) {
            show_edit_class(window_input_as<class_record>(input));
        });
    if (!is_window_registered(QStringLiteral("delete_class_frm")))
        register_window(QStringLiteral("delete_class_frm"), [] { show_delete_class(); });
    if (!is_window_registered(QStringLiteral("run_report_frm")))
        register_window(QStringLiteral("run_report_frm"), [] {
            // A fresh modal dialog on the stack for each opening.
            run_report_frm dialog;
            dialog.exec();
        });
    register_employee_windows();
    if (!is_window_registered(QStringLiteral("attache_t5_preference_frm")))
        register_window(QStringLiteral("attache_t5_preference_frm"), [] {
            attache_t5_preference_frm dialog;
            dialog.exec();
        });
    if (!is_window_registered(QStringLiteral("import_export_preferences_frm")))
        register_window(QStringLiteral("import_export_preferences_frm"), [] {
            import_export_preferences_frm dialog;
            dialog.exec();
        });
    if (!is_window_registered(QStringLiteral("archive_roster_bookings_frm")))
        register_window(QStringLiteral("archive_roster_bookings_frm"),
                        [] { show_archive_roster_bookings(); });
    // Opened modeless by the week editor's export command.
    if (!is_window_registered(QStringLiteral("create_attache_t5_file_frm")))
        register_window(QStringLiteral("create_attache_t5_file_frm"), [] { show_create_attache_t5_file(); });
    register_organisation_windows();
    register_defined_shift_windows();
    if (!is_window_registered(QStringLiteral("getting_started_frm")))
        register_window(QStringLiteral("getting_started_frm"), [] { show_getting_started(); });
    if (!is_window_registered(QStringLiteral("configuration_image_choser_frm")))
        register_window(QStringLiteral("configuration_image_choser_frm"),
                        [] { show_image_chooser_window(); });
    register_settings_windows();
}

} // namespace

// Does nothing unless the main window is loaded. The menu check mark decides, and the panel and
// the check box follow it.
void show_pictorial_workflow() {
    if (!is_loaded<main_corvane_frm>())
        return;
    main_corvane_frm& main = form<main_corvane_frm>();
    const bool on = main.MnuOption_pictorial_workflow->isChecked();
    main.easy_guide_picture_box->setVisible(on);
    // The check box follows the check mark without running its own click.
    const QSignalBlocker quiet(main.Check2);
    main.Check2->setChecked(on);
}

// Picture1 owns the version-check timer, and the buttons and panel are parented to their strips.
main_corvane_frm::main_corvane_frm()
    : Picture1(new QWidget), Timer(new QTimer(Picture1)), html_help_browser_picture(new QWidget),
      close_html_page_button(new QPushButton(QStringLiteral("&Close"), html_help_browser_picture)),
      HelpBrowser(make_help_browser()), easy_guide_picture(new QWidget),
      Check2(new QCheckBox(QStringLiteral("Show Pictorial Workflow"), easy_guide_picture)),
      easy_guide_picture_box(new QWidget(easy_guide_picture)),
      report_control_(std::make_unique<report_control>()) {
    setObjectName(QStringLiteral("main_corvane_frm"));
    setWindowTitle(QStringLiteral("Corvane"));
    // A child of the container, without caption buttons of its own.
    setWindowFlags(Qt::Widget);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Timer->setObjectName(QStringLiteral("Timer"));
    html_help_browser_picture->setObjectName(QStringLiteral("html_help_browser_picture"));
    close_html_page_button->setObjectName(QStringLiteral("close_html_page_button"));
    easy_guide_picture->setObjectName(QStringLiteral("easy_guide_picture"));
    Check2->setObjectName(QStringLiteral("Check2"));
    easy_guide_picture_box->setObjectName(QStringLiteral("easy_guide_picture_box"));

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("main_corvane_frm_area"));
    set_background(central, QColor(0x00, 0x40, 0x40));
    auto* strips = new QVBoxLayout(central);
    strips->setContentsMargins(0, 0, 0, 0);
    strips->setSpacing(0);
    strips->addWidget(Picture1);
    // The help pane and the guide strip each take stretch 1, so they share the spare height.
    strips->addWidget(html_help_browser_picture, 1);
    strips->addWidget(easy_guide_picture, 1);
    strips->addStretch(0);
    // The guide panel keeps its size: a window too small for it (or for it below the help pane)
    // scrolls rather than cutting it.
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("main_corvane_frm_scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // A resizable widget lets the strips fill the viewport; scroll bars appear only when the
    // viewport is smaller than the strips' minimum sizes.
    scroller->setWidgetResizable(true);
    scroller->setWidget(central);
    setCentralWidget(scroller);
    // Viewport resizes drive fit_strips_to_visible_area through the filter.
    scroller->viewport()->installEventFilter(this);

    Picture1->hide();
    // The database-version check runs on this timer's ticks.
    Timer->setInterval(1500);
    connect_guarded(Timer, &QTimer::timeout, this, [this] { main_window_version_check_tick(*this); });
    lay_out_help_pane();
    set_background(easy_guide_picture, QColor(0x00, 0x50, 0x60));
    // The check box sits at the top of the strip; the panel sits below it at y 56.
    Check2->move(24, 24);
    Check2->setPalette([this] {
        QPalette palette = Check2->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x80));
        return palette;
    }());
    set_background(easy_guide_picture_box, Qt::white);
    // 1033×641 by design; fit_strips_to_visible_area may narrow the width later.
    easy_guide_picture_box->setFixedSize(guide_panel_width, 641);
    easy_guide_picture_box->move(0, 56);
    // The panel is not yet hidden, so the strip's minimum becomes 1033×697 (56 + 641).
    fit_guide_strip_to_panel();
    // The strip stays hidden until initialise_main_form finds the preference set.
    easy_guide_picture->hide();
    // Strip resizes re-centre the panel, and panel show/hide resets the strip's minimum.
    easy_guide_picture->installEventFilter(this);
    easy_guide_picture_box->installEventFilter(this);
    html_help_browser_picture->hide();

    build_guide_panel();
    // Windows must be registered before connect_commands, because command_available checks the
    // registry.
    register_shell_windows();
    // Menus must exist before connect_commands looks the items up by name.
    build_menus();
    connect_commands();
    connect_guarded(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });

    // Runs last, so every item and command exists when permissions disable items and the login
    // appears.
    form_load();
}

main_corvane_frm::~main_corvane_frm() = default;

QAction* main_corvane_frm::menu_item(const QString& name) const {
    return find_menu_action(menuBar(), name);
}

bool main_corvane_frm::has_command(const QString& name) const {
    // commands_ holds the object names of items given a command; items not in it end disabled.
    return commands_.contains(name);
}

void main_corvane_frm::build_menus() {
    for (const menu_entry& item : main_menu_items()) {
        // Each entry is added under its parent by name, as a submenu when flagged.
        QAction* action = add_menu_entry(menuBar(), QLatin1String(item.name), QLatin1String(item.caption),
                                         QLatin1String(item.parent), (item.flags & menu_submenu) != 0);
        if (item.flags & menu_checkable)
            action->setCheckable(true);
    }
    // These names must be in the menu table; mnu_Session is taken as its menu, not its action.
    mnu_Session = menu_item(QStringLiteral("mnu_Session"))->menu();
    mnuOption_Login = menu_item(QStringLiteral("mnuOption_Login"));
    End_Session = menu_item(QStringLiteral("End_Session"));
    MnuOption_pictorial_workflow = menu_item(QStringLiteral("MnuOption_pictorial_workflow"));
    mnuOption_HTMLBrowserBack = menu_item(QStringLiteral("mnuOption_HTMLBrowserBack"));
    mnuOption_AllowUseOfEvaluationDatabase =
        menu_item(QStringLiteral("mnuOption_AllowUseOfEvaluationDatabase"));
}

// Records the item's name as having a command, then wires triggered to run the command, itself
// stored in the connection.
void main_corvane_frm::add_command(QAction* item, std::function<void()> command, bool also_when_locked) {
    commands_.insert(item->objectName());
    connect_guarded(item, &QAction::triggered, this, [item, command, also_when_locked] {
        // A locked session offers nothing but logging in and ending the session; a check mark the
        // item flipped by itself goes back.
        if (is_session_locked() && !also_when_locked) {
            if (item->isCheckable())
                item->setChecked(!item->isChecked());
            return;
        }
        // Errors are labelled with the item's name, e.g. "main_corvane_frm.End_Session".
        run_guarded(QStringLiteral("main_corvane_frm.") + item->objectName(), command);
    });
}

void main_corvane_frm::connect_commands() {
    // Login, End Session and help Back pass true, so they stay usable while locked; every other
    // command waits for a login.
    add_command(
        mnuOption_Login, [this] { mnuOption_Login_Click(); }, true);
    add_command(
        End_Session, [this] { End_Session_Click(); }, true);
    add_command(menu_item(QStringLiteral("view_corvane")), [this] { view_corvane_Click(); });
    add_command(MnuOption_pictorial_workflow, [this] { MnuOption_pictorial_workflow_Click(); });
    add_command(
        mnuOption_HTMLBrowserBack, [this] { mnuOption_HTMLBrowserBack_Click(); }, true);
    connect_guide_commands();
    connect_help_commands();
    connect_selector_commands();
    connect_report_commands();

    // A command whose window does not exist yet is not offered; one that needs steps of its own
    // around its window waits for those steps as well.
    for (const menu_command_entry& command : main_menu_commands()) {
        // An entry that is not available gets no command here, and the loop further down disables
        // its item.
        if (command.kind == command_kind::main_window || !command_available(command))
            continue;
        QAction* item = menu_item(QLatin1String(command.menu_item));
        if (command.kind == command_kind::open_window)
            add_command(item, [this, &command] { run_window_command(command); });
        else
            add_command(item, [this, run = find_main_menu_handler(item->objectName())->run] { run(*this); });
    }
    // Nothing is offered that does nothing.
    for (QAction* item : menuBar()->findChildren<QAction*>())
        if (!item->menu() && !item->isSeparator() && !has_command(item->objectName()))
            item->setEnabled(false);

    // Items the menu table marks hidden stay out of sight from the start.
    for (const menu_entry& entry : main_menu_items()) {
        // Only entries flagged hidden are touched; the disabled flag chooses between the two
        // helpers.
        if (!(entry.flags & menu_hidden))
            continue;
        if (entry.flags & menu_disabled)
            disable_and_hide(menu_item(QLatin1String(entry.name)));
        else
            take_out_of_sight(menu_item(QLatin1String(entry.name)));
    }
}

bool main_corvane_frm::command_available(const menu_command_entry& command) const {
    const auto present = [](const char* window) {
        // An empty window name counts as present, so an entry that names no window depends on the
        // other name alone.
        return QLatin1String(window).isEmpty() || is_window_registered(QLatin1String(window));
    };
    // An own_handler entry also needs a handler under its menu item name.
    if (command.kind == command_kind::own_handler &&
        !find_main_menu_handler(QLatin1String(command.menu_item)))
        return false;
    return present(command.window) && present(command.also_needs);
}

void main_corvane_frm::hide_workflow_panel() {
    // Only the panel hides; the strip's minimum shrinks through the HideToParent filter.
    easy_guide_picture_box->hide();
}

void main_corvane_frm::show_pictorial_workflow() {
    // Delegates to the free function, which reaches the window through form<main_corvane_frm>().
    corvane::show_pictorial_workflow();
}

void main_corvane_frm::close_help_pane() {
    // Disabled as well as hidden.
    html_help_browser_picture->setEnabled(false);
    html_help_browser_picture->hide();
}

std::optional<int> main_corvane_frm::pick_employee_by_name() {
    return pick_employee(this);
}

void main_corvane_frm::open_window(const QString& window_name, const window_input& input) {
    open_registered_window(window_name, input);
}

void main_corvane_frm::open_record_window(const QString& window_name, int id) {
    open_registered_window(window_name, id);
}

std::optional<int> main_corvane_frm::pick(const QString& caption, const QString& table,
                                          const QString& label_field, const QString& id_field,
                                          const QString& where) {
    return pick_from_list(this, {caption, table, label_field, id_field, where, {}});
}

std::optional<QString> main_corvane_frm::pick_file(const QString& caption, const QString& frame_caption,
                                                   const QString& button_caption) {
    // Goes through app_windows(), the container while it is the service.
    return app_windows()->pick_file(caption, frame_caption, button_caption);
}

void main_corvane_frm::connect_report_commands() {
    using report_command = void (*)(main_window_actions&, report_control&);
    const std::pair<const char*, report_command> commands[] = {
        {"Sorted_by_Department_Employee_Name", Sorted_by_Department_Employee_Name},
        {"Sorted_by_Department_Class_Name", Sorted_by_Department_Class_Name},
        {"Emp_List_For_Department", Emp_List_For_Department},
        {"Employee_Details_All_Employees", Employee_Details_All_Employees},
        {"Employee_Details_For_Department", Employee_Details_For_Department},
        {"List_Class_Details", List_Class_Details},
    };
    for (const auto& [name, run] : commands)
        add_command(menu_item(QLatin1String(name)), [this, run] { run(*this, *report_control_); });
    add_command(menu_item(QStringLiteral("List_Locations")), [this] { List_Locations(*report_control_); });
}

void main_corvane_frm::run_window_command(const menu_command_entry& command) {
    // A framed command hides the panel while its window opens, and then the panel is set back to
    // what the check mark says.
    if (command.framed)
        easy_guide_picture_box->hide();
    open_registered_window(QLatin1String(command.window));
    if (command.framed)
        show_pictorial_workflow();
}

void main_corvane_frm::form_load() {
    try {
        // Stops Check2_Click from reacting to the box changes made during loading; it is cleared
        // only on the connected path.
        main_form_loading_ = true;
        HelpBrowser->setSource(QUrl());
        write_log(QStringLiteral("Calling 'main_corvane_frm.setup_form'."));
        setup_form();
        if (g_database_connection.connected) {
            // Any nonzero preference value counts as on.
            g_database_connection.show_demo_database =
                get_user_preference(QStringLiteral("show_demo_database_combo")) != 0;
            write_log(QStringLiteral("Calling 'setup security permissions'."));
            // May lock the session and show the login before the window is initialised.
            setup_security_permissions(true);
            write_log(QStringLiteral("Successfully setup security permissions."));
            write_log(QStringLiteral("Calling 'initialise_main_frm'."));
            initialise_main_form(true);
            write_log(QStringLiteral("Returned 'initialise_main_frm'."));
            // The version-check ticks start only after a connected load.
            Timer->start();
            main_form_loading_ = false;
        } else {
            // Without a database, permissions run after initialisation and only hide the
            // no-database items.
            initialise_main_form(false);
            setup_security_permissions(false);
            // The pane stays open for the whole run, without its Close button.
            close_html_page_button->setEnabled(false);
            close_html_page_button->hide();
            // Remembered as the help home page, which the Back command returns to.
            g_database_connection.help_home_page =
                g_home_directory + g_html_help_folder + QStringLiteral("startup_problems.html");
            HelpBrowser->setSource(QUrl::fromLocalFile(g_database_connection.help_home_page));
            html_help_browser_picture->show();
            easy_guide_picture_box->hide();
        }
    } catch (const std::exception&) {
        // A std::exception stops the load where it is and is only logged; the window is still
        // constructed.
        write_log(QStringLiteral("Exiting Corvane Unsuccessfully."), QStringLiteral("main_corvane_frm"));
    }
}

void main_corvane_frm::setup_form() {
    // Caps the help browser at the screen's height.
    HelpBrowser->setMaximumHeight(screen_size(this).height());
}

void main_corvane_frm::initialise_main_form(bool database_connection_exists) {
    // The strips share the window's height through its layout: a visible help pane fills it, and
    // no strip makes the window taller than the screen.
    HelpBrowser->setMaximumSize(screen_size(this));
    position_easy_guide_picture();
    setup_html_help_browser(database_connection_exists);
    if (database_connection_exists) {
        // Nonzero preference: check mark, strip, panel and box all on. Otherwise the strip stays
        // hidden from construction.
        if (get_user_preference(QStringLiteral("show_easy_guide_picture")) != 0) {
            MnuOption_pictorial_workflow->setChecked(true);
            easy_guide_picture->show();
            easy_guide_picture_box->show();
            // The box's toggled signal reaches Check2_Click, which returns because
            // main_form_loading_ is still set.
            Check2->setChecked(true);
        } else {
            Check2->setChecked(false);
            easy_guide_picture_box->hide();
        }
        // The selector needs both preferences. The check mark is set only when the menu option is
        // allowed to be visible.
        const bool selector =
            get_user_preference(QStringLiteral("allow_visible_use_evaluation_database_menu_option")) != 0 &&
            get_user_preference(QStringLiteral("allow_use_evaluation_database_combo")) != 0;
        if (get_user_preference(QStringLiteral("allow_visible_use_evaluation_database_menu_option")) != 0)
            mnuOption_AllowUseOfEvaluationDatabase->setChecked(selector);
        show_demonstration_database_selector(selector);
        setup_employee_image();
    }
}

void main_corvane_frm::position_easy_guide_picture() {
    // Centres the panel, never left of 0. A 1200-wide strip and 1033-wide panel give x = 600 − 516
    // = 84; a 900-wide strip gives −66, so 0.
    easy_guide_picture_box->move(
        std::max(0, easy_guide_picture->width() / 2 - easy_guide_picture_box->width() / 2),
        easy_guide_picture_box->y());
}

void main_corvane_frm::fit_strips_to_visible_area() {
    const QWidget* visible = visible_area(*this);
    if (!visible)
        return;
    // The open pane fills what the window shows; the guide strip lies below it, a scroll away.
    html_help_browser_picture->setMinimumHeight(visible->height());
    // The panel's design width is a little wider than a 1024-pixel screen: it gives up what it
    // would overflow the visible area by, down to the right edge of its pictures, so that the
    // window needs no scroll bar across.
    const int pictures = easy_guide_picture_box->childrenRect().right() + 1;
    // Viewport 1000 with pictures 980 gives 1000; viewport 900 gives 980; viewport 1200 gives
    // 1033. Pictures wider than 1033 keep 1033.
    const int width = std::clamp(visible->width(), std::min(pictures, guide_panel_width), guide_panel_width);
    // Unchanged width returns early, so repeated viewport resizes do not re-lay out the panel.
    if (easy_guide_picture_box->width() == width)
        return;
    easy_guide_picture_box->setFixedWidth(width);
    fit_guide_strip_to_panel();
    position_easy_guide_picture();
}

void main_corvane_frm::fit_guide_strip_to_panel() {
    const QRect panel = easy_guide_picture_box->geometry();
    // A hidden panel gives a zero minimum, so the strip can shrink.
    easy_guide_picture->setMinimumSize(easy_guide_picture_box->isVisibleTo(easy_guide_picture)
                                           ? QSize(panel.width(), panel.y() + panel.height())
                                           : QSize(0, 0));
}

// The strip takes its width from the window's layout after the window's own resize: the panel is
// centred when the strip itself has its new width. While the panel shows, the strip is at least
// its size.
bool main_corvane_frm::eventFilter(QObject* watched, QEvent* event) {
    return run_guarded_or("main_corvane_frm", false, [&] { return filter_event(watched, event); });
}

bool main_corvane_frm::filter_event(QObject* watched, QEvent* event) {
    // Runs in this order: centring, the strip minimum, fitting to the visible area, and last the
    // guide's own handling, which may consume the event.
    if (watched == easy_guide_picture && event->type() == QEvent::Resize)
        position_easy_guide_picture();
    if (watched == easy_guide_picture_box &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        fit_guide_strip_to_panel();
    if (watched == visible_area(*this) && event->type() == QEvent::Resize)
        fit_strips_to_visible_area();
    // A true result stops the event there.
    if (guide_event(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void main_corvane_frm::setup_security_permissions(bool database_connection_exists) {
    if (database_connection_exists) {
        // With security off, the operator is the security-off Administrator, the session is
        // unlocked, and no items are denied.
        if (!security_permissions_on()) {
            set_session_operator(security_off_operator_id, QStringLiteral("Administrator"));
            unlock_session();
            return;
        }
        // Nobody is logged in until the login succeeds.
        lock_session();
        // Disables every enabled top-level menu except Session and remembers them.
        close_menus_for_locked_session();
        show_login(this);
        // After Cancel the session stays locked and the menus stay closed; the Session menu's
        // Login can open them later.
        open_menus_after_login();
    }
    // Applies the rights of the session's operator.
    setup_user_permissions(g_operator_name, database_connection_exists);
}

void main_corvane_frm::setup_user_permissions(const QString& user_name, bool database_connection_exists) {
    Q_UNUSED(user_name); // the rights are those of the session's operator, who has this name
    if (!database_connection_exists) {
        // Without a database, only the no-database items are hidden and the denied list is not
        // applied.
        for (const QString& item : no_database_hidden_menu_items())
            disable_and_hide(menu_item(item));
        return;
    }
    // Items here are only ever disabled and hidden, never re-enabled.
    for (const QString& item : denied_main_menu_items())
        disable_and_hide(menu_item(item));
}

void main_corvane_frm::close_menus_for_locked_session() {
    for (QAction* menu : menuBar()->actions()) {
        // Menus already disabled are not recorded, so unlocking leaves them disabled.
        if (menu == mnu_Session->menuAction() || !menu->isEnabled())
            continue;
        menu->setEnabled(false);
        // Held as QPointers, so a menu deleted meanwhile is skipped on unlock.
        locked_menus_ << menu;
    }
}

void main_corvane_frm::open_menus_after_login() {
    // Still locked: the menus stay closed and the list is kept for the next login.
    if (is_session_locked())
        return;
    for (const QPointer<QAction>& menu : std::as_const(locked_menus_))
        if (menu)
            menu->setEnabled(true);
    locked_menus_.clear();
}

void main_corvane_frm::mnuOption_Login_Click() {
    show_login(this);
    open_menus_after_login();
    setup_user_permissions(g_operator_name, true);
}

void main_corvane_frm::End_Session_Click() {
    // Backs up only when connected.
    if (g_database_connection.connected)
        backup_database_on_close(g_required_database_version);
    // The container's timer starts before this window unloads, so the container's unload comes on
    // the tick after.
    if (is_loaded<main_container_frm>())
        form<main_container_frm>().close_timer()->start();
    unload_form<main_corvane_frm>();
}

void main_corvane_frm::view_corvane_Click() {
    // Hidden at the start; each early return puts the panel back according to the check mark.
    easy_guide_picture_box->hide();
    const QString missing = view_corvane_missing_message();
    if (!missing.isEmpty()) {
        // Only Yes opens Getting Started; No and Cancel just restore the panel.
        if (message_box(getting_started_offer_text(missing), mb_yes_no_cancel | mb_question) == mb_yes)
            open_registered_window(QStringLiteral("getting_started_frm"));
        show_pictorial_workflow();
        return;
    }
    if (!is_window_registered(QStringLiteral("roster_frm"))) {
        // No week editor in this build: nothing opens, so the panel comes back.
        show_pictorial_workflow();
        return;
    }
    // The help pane closes before the week editor opens.
    html_help_browser_picture->hide();
    write_log(QStringLiteral("Showing RosterFrm."), QStringLiteral("MainCorvaneFrm-ViewCorvane"));
    open_registered_window(QStringLiteral("roster_frm"));
}

void main_corvane_frm::MnuOption_pictorial_workflow_Click() {
    // The item has already flipped its own check mark; the check box's click sets it.
    const bool was_on = !MnuOption_pictorial_workflow->isChecked();
    MnuOption_pictorial_workflow->setChecked(was_on);
    easy_guide_picture_box->setVisible(!was_on);
    Check2->setChecked(!was_on);
    // −1 means on and 0 means off, as in Check2_Click; reading treats any nonzero value as on.
    update_user_preference(QStringLiteral("show_easy_guide_picture"), was_on ? 0 : -1);
}

void main_corvane_frm::Check2_Click() {
    // Box changes made during loading are ignored.
    if (main_form_loading_)
        return;
    try {
        // The new state is the opposite of the menu mark, not the box's own state, so the mark and
        // the box must be in step.
        const bool on = !MnuOption_pictorial_workflow->isChecked();
        MnuOption_pictorial_workflow->setChecked(on);
        easy_guide_picture_box->setVisible(on);
        update_user_preference(QStringLiteral("show_easy_guide_picture"), on ? -1 : 0);
    } catch (const std::exception& error) {
        report_unexpected_error(error, QStringLiteral("main_corvane_frm.Check2"));
    }
}

void main_corvane_frm::HelpBrowser_DownloadComplete(const QUrl& page) {
    // Back is offered only in no-database mode, after a non-empty page loads.
    if (g_database_connection.connected || page.isEmpty())
        return;
    mnuOption_HTMLBrowserBack->setEnabled(true);
    mnuOption_HTMLBrowserBack->setVisible(true);
}

void main_corvane_frm::mnuOption_HTMLBrowserBack_Click() {
    HelpBrowser->setSource(QUrl::fromLocalFile(g_database_connection.help_home_page));
    // Hidden again until another page loads.
    disable_and_hide(mnuOption_HTMLBrowserBack);
}

} // namespace corvane
