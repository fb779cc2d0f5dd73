#include "roster/editor/roster_frm.h"

#include "app/day_numbers.h"
#include "app/id_stack.h"
#include "app/preferences.h"
#include "data/ztable_alternate_day_off.h"
#include "data/ztable_class_job_description_pay_rate.h"
#include "platform/busy.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/editor/roster_event_filter.h"
#include "roster/editor/roster_menu_table.h"
#include "roster/editor/week_total_caption.h"
#include "roster/model/changes_outcome.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_changes.h"
#include "shell/main_container_frm.h"
#include "shell/main_corvane_frm.h"
#include "ui_roster_frm.h"
#include "widgets/balloon_tip.h"
#include "widgets/combo_face_fit.h"
#include "widgets/form_instance.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/menu_resolver.h"
#include "widgets/window_registry.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace corvane {

roster_frm::roster_frm() : ui(std::make_unique<Ui::roster_frm>()), week_(&current_week()) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The week document follows the selectors whatever changes them (code or the user), before
    // any handler of the change runs.
    for (frt_combo* selector : {ui->LocationCombo, ui->ClassJobDescriptionCombo, ui->AllJDAllClassJDCombo}) {
        connect(selector, &QComboBox::currentIndexChanged, this, &roster_frm::publish_selection);
        const QAbstractItemModel* entries = selector->model();
        connect(entries, &QAbstractItemModel::rowsInserted, this, &roster_frm::publish_selection);
        connect(entries, &QAbstractItemModel::rowsRemoved, this, &roster_frm::publish_selection);
        connect(entries, &QAbstractItemModel::modelReset, this, &roster_frm::publish_selection);
        connect(entries, &QAbstractItemModel::dataChanged, this, &roster_frm::publish_selection);
    }
    // The week document follows the allocation grid's selection the same way.
    connect(ui->Grid, &grid_control::SelChange, this, &roster_frm::publish_grid_selection);
    publish_grid_selection();
    // What the week tells the editor: another day shown, a day saved (nothing left to undo).
    connect(week_, &roster_week::day_changed, this, &roster_frm::show_current_day_header);
    connect(week_, &roster_week::day_saved, this, [this] { set_undo_enabled(false); });
    // The controls are placed by code for a window of at least fit_minimum_size(); a smaller
    // window scrolls them.
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("roster_frm_scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // The area itself takes no focus (it would show no mark of it); Tab brings the control it
    // moves to into view.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(takeCentralWidget());
    setCentralWidget(scroller);
    // The layout follows the client area, which a window smaller than its minimum leaves larger.
    ui->centralwidget->installEventFilter(this);
    // The hour divider lines end with Grid's cells, which move with the stack above them and
    // change height with the window and with Grid's own scroll bar.
    ui->Grid->installEventFilter(this);
    ui->Grid->viewport()->installEventFilter(this);
    QPalette back = ui->centralwidget->palette();
    back.setColor(QPalette::Window, editor_back_colour());
    ui->centralwidget->setPalette(back);
    ui->centralwidget->setAutoFillBackground(true);
    create_control_arrays();
    create_menus();
    create_toolbar_and_timers();
    connect_events();

    // The design sizes of the grids; the layout and the painters change them.
    const struct {
        grid_control* grid;
        int rows;
        int cols;
    } sizes[] = {
        {ui->Grid, 50, 49},
        {ui->Employee_List, 50, 2},
        {ui->Class_Abrev_Grid, 50, 1},
        {ui->hour_grid, 1, 26},
        {ui->control_grid, 1, 49},
        {ui->parameter_grid, 1, 49},
        {ui->tally_grid, 2, 50},
        {ui->required_shifts_grid, 2, 50},
        {ui->required_shifts_tally_grid, 2, 50},
        {ui->RequiredShiftDBGrid, 2, 4},
        {ui->Grid2, 1, 3},
        {ui->actual_times_grid, 50, 3},
    };
    for (const auto& size : sizes) {
        size.grid->set_rows(size.rows);
        size.grid->set_cols(size.cols);
    }
    // A picture or text set on Grid always covers the whole selection: a bar is one assignment.
    ui->Grid->set_fill_style(1);
    // Its selection shows whether or not it has the focus: the outline of the current cell tells
    // a keyboard user that it has it, and where.
    ui->Grid->set_marks_current_cell(true);
    // Only Grid scrolls by its own bars; the grids beside and above it are scrolled with it by
    // code, so their bars take no room.
    for (grid_control* quiet : findChildren<grid_control*>())
        if (quiet != ui->Grid)
            quiet->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 0px; } "
                                                "QScrollBar:vertical { width: 0px; }"));
}

roster_frm::~roster_frm() {
    detach_from_controls();
    if (&current_roster_view() == this)
        set_roster_view(previous_view_);
    if (week_)
        week_->clear_selection();
}

void roster_frm::detach_from_controls() {
    // The controls outlive ui: the QWidget base deletes them later, and the container moves the
    // focus on as the window goes. No event or signal of that teardown may reach a handler.
    remove_roster_event_filters(*this);
    ui->Check1->removeEventFilter(this);
    ui->centralwidget->removeEventFilter(this);
    ui->Grid->removeEventFilter(this);
    ui->Grid->viewport()->removeEventFilter(this);
    const QList<QObject*> descendants = findChildren<QObject*>();
    for (QObject* object : descendants)
        QObject::disconnect(object, nullptr, this, nullptr);
}

void roster_frm::create_control_arrays() {
    static const char* const captions[] = {"&Mon", "&Tue", "&Wed", "T&hur", "&Fri", "&Sat", "S&un"};
    for (int i = 0; i < 7; ++i) {
        auto* day = new QPushButton(QString::fromLatin1(captions[i]), ui->button_box);
        day->setObjectName(QStringLiteral("button(%1)").arg(i));
        day->setGeometry(40 + 40 * i, 0, 40, 21);
        button << day;
    }
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(ui->centralwidget);
        line->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        line->setStyleSheet(QStringLiteral("background-color: black;"));
        line->setGeometry(0, 0, 1, 1);
        Picture1 << line;
    }
    // The strip's caption keeps its whole text whatever font the system gives it; the day panels
    // follow it.
    QLabel& caption = *ui->Label7;
    caption.resize(std::max(caption.width(), caption.sizeHint().width()), caption.height());
    const int first_panel = caption.x() + caption.width() + 3;
    for (int i = 0; i < 8; ++i) {
        auto* panel = new QLabel(ui->Picture2);
        panel->setObjectName(QStringLiteral("SSPanel2(%1)").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setGeometry(first_panel + 20 * i, 0, 20, 21);
        SSPanel2 << panel;
    }
    // The last box holds the week's total: wide enough for the widest a week gives, with the
    // margin a framed label keeps before its text on both sides, as it is centred.
    QLabel& total = *SSPanel2[7];
    const int text_room = caption_text_width(total, total.font());
    const int indent = total.frameWidth() > 0 ? total.fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    const int needed = total.fontMetrics().horizontalAdvance(widest_week_total_caption()) +
                       (total.width() - text_room) + indent;
    total.resize(std::max(total.width(), needed), total.height());
}

void roster_frm::create_menus() {
    for (const menu_entry& entry : roster_menu_table()) {
        const QString name = QString::fromUtf8(entry.name);
        QAction* action = add_menu_entry(menuBar(), name, QString::fromUtf8(entry.caption),
                                         QString::fromUtf8(entry.parent), (entry.flags & menu_submenu) != 0);
        if (!action || name.isEmpty())
            continue;
        if (*entry.shortcut != '\0')
            action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
        if (entry.flags & (menu_checkable | menu_checked))
            action->setCheckable(true);
        if (entry.flags & menu_checked)
            action->setChecked(true);
        if (entry.flags & menu_disabled)
            action->setEnabled(false);
        if (entry.flags & menu_hidden)
            action->setVisible(false);
    }
    // Items whose check the editor sets are checkable whether or not they start checked.
    for (const char* name :
         {"mnuOption_ViewControlDataGrid", "Parameters_By_Hour", "Parameters_by_half_hour",
          "Parameters_by_Quarter_Hour", "Split_Parameter_Grid_By_Job_Description",
          "mnuOption_ViewRequiredShifts", "View_Bookings_by_Job_Description_Colour", "Employee_Name_Only",
          "View_Employee_Class_Abbreviations", "Employee_Name_and_Job_Description",
          "mnuOption_ViewEmployeePreferenceTimes", "mnuOption_ViewEmpPrefTimesOverBooking", "Help_Captions"})
        menu_item(QString::fromLatin1(name))->setCheckable(true);
}

void roster_frm::create_toolbar_and_timers() {
    toolbar_corvane_standard = new QToolBar(ui->centralwidget);
    toolbar_corvane_standard->setObjectName(QStringLiteral("toolbar_corvane_standard"));
    toolbar_corvane_standard->setIconSize(QSize(16, 16));
    QAction* save = toolbar_corvane_standard->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                                        QStringLiteral("Save Roster Day"));
    save->setObjectName(QStringLiteral("save"));
    save->setToolTip(QStringLiteral("Save the current Roster Day"));
    QAction* availability =
        toolbar_corvane_standard->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                            QStringLiteral("Toggle to View Employee Availability for Day"));
    availability->setObjectName(QStringLiteral("ViewEmployeeAvailabilityPreferences"));
    availability->setToolTip(availability->text());
    toolbar_corvane_standard->setGeometry(0, 0, 80, 32);

    const struct {
        QTimer** timer;
        const char* name;
        int interval;
        bool enabled;
    } timers[] = {
        {&timer_time_and_attendance, "timer_time_and_attendance", 20000, true},
        {&timer_hidetooltips, "timer_hidetooltips", 5000, false},
        {&Timer1, "Timer1", 800, true},
        {&Timer2, "Timer2", 500, true},
    };
    for (const auto& t : timers) {
        *t.timer = new QTimer(this);
        (*t.timer)->setObjectName(QString::fromLatin1(t.name));
        (*t.timer)->setInterval(t.interval);
        if (t.enabled)
            (*t.timer)->start();
    }
}

void roster_frm::connect_events() {
    // Every handler catches at its boundary: a failure is reported and the editor goes on.
    const auto guarded = [this](void (roster_frm::*handler)(), const char* source) {
        return [this, handler, source] { run_guarded(source, [this, handler] { (this->*handler)(); }); };
    };
    connect_guarded(ui->LocationCombo, &frt_combo::Click, this,
                    guarded(&roster_frm::LocationCombo_Click, "LocationCombo"));
    connect_guarded(ui->AllJDAllClassJDCombo, &frt_combo::Click, this,
                    guarded(&roster_frm::AllJDAllClassJDCombo_Click, "AllJDAllClassJDCombo"));
    connect_guarded(ui->ClassJobDescriptionCombo, &frt_combo::Click, this,
                    guarded(&roster_frm::ClassJobDescriptionCombo_Click, "ClassJobDescriptionCombo"));
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } commands[] = {
        {"exit_roster", &roster_frm::exit_roster_Click},
        {"mnuOption_ToolbarCorvaneStandard", &roster_frm::mnuOption_ToolbarCorvaneStandard_Click},
        {"mnuOption_ViewControlDataGrid", &roster_frm::mnuOption_ViewControlDataGrid_Click},
        {"Hour_Time", &roster_frm::Hour_Time_Click},
        {"mnuOption_standard_time", &roster_frm::mnuOption_standard_time_Click},
        {"Set_Roster_Start_Time", &roster_frm::Set_Roster_Start_Time_Click},
    };
    for (const auto& command : commands)
        connect_guarded(menu_item(QString::fromLatin1(command.item)), &QAction::triggered, this,
                        guarded(command.handler, command.item));
    // The grids beside and above Grid follow its scrolling: on every cell change, key release and
    // twice a second (a scroll bar moves no cell).
    const auto follow_grid = guarded(&roster_frm::refresh_roster_grid, "Grid");
    connect_guarded(ui->Grid, &grid_control::RowColChange, this, follow_grid);
    connect_guarded(ui->Grid, &grid_control::KeyUp, this, [follow_grid](int&, int) { follow_grid(); });
    connect_guarded(Timer2, &QTimer::timeout, this, [this, follow_grid] {
        if (frm_loading == 0)
            follow_grid();
    });
    // The public-holiday box only shows the day's flag: Qt's own toggle is swallowed.
    ui->Check1->installEventFilter(this);
    ui->Check1->setFocusPolicy(Qt::NoFocus);
    connect_employee_commands_events();
    connect_booking_events();
    connect_navigation_events();
    connect_attendance_events();
    connect_dialog_commands_events();
    connect_required_shifts_events();
    connect_command_menu_events();
    connect_help_key_events();
}

bool roster_frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->centralwidget && event->type() == QEvent::Resize && load_started_)
        run_guarded("Form_Resize", [this] { Form_Resize(); });
    if (((watched == ui->Grid && event->type() == QEvent::Move) ||
         (watched == ui->Grid->viewport() && event->type() == QEvent::Resize)) &&
        load_started_)
        run_guarded("Grid", [this] { setup_height_of_hour_divider_lines(); });
    if (watched == ui->Check1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QAction* roster_frm::menu_item(const QString& name) const {
    return find_menu_action(this, name);
}

void roster_frm::check_menu(const QString& name, bool checked) {
    QAction* action = menu_item(name);
    action->setCheckable(true);
    action->setChecked(checked);
}

int roster_frm::form_width() const {
    return ui->centralwidget->width() * 15;
}

int roster_frm::form_height() const {
    return ui->centralwidget->height() * 15;
}

int roster_frm::grid_overlap() const {
    return ui->tally_grid->grid_line_width() * 15;
}

// ------------------------------------------------------------------------------------------------
// Start-up and shut-down

void roster_frm::Form_Load() {
    load_started_ = true;
    previous_view_ = set_roster_view(this);
    try {
        frm_initialised = 0;
        frm_unloading = 0;
        frm_loading = -1;
        selection_events_muted = -1;
        wait_cursor hourglass;
        {
            // The editor opens on the week as the file holds it.
            const unsaved_changes_dropped_scope fresh(all_roster_days());
            initialise_roster_week();
        }
        roster_editor_values values;
        initialise_roster_globals(values);
        hint_.control.clear();
        grid_line_width = values.grid_line_width;
        roster_start_actual_period = values.roster_start_actual_period;
        initialise_roster_data_struct(current_week().periods.minutes);
        initialise_roster_frm();
        load_writing_ = true;
        generate_alternate_day_off_leave_for_week(current_week().data.week_start_date,
                                                  current_week().data.week_start_date.addDays(6));
        load_writing_ = false;
        const int class_id = get_current_class_id(0);
        if (count_class_job_description_pay_rates(class_id) == 1)
            ui->ClassJobDescriptionCombo->set_list_index(1);
        load_roster_day(current_week().current_day(), get_current_location_id(),
                        is_class_job_description_mode(), class_id, get_current_job_description_id());
        display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
        ui->ClassJobDescriptionCombo->setFocus();
        do_class_for_location_check();
        setup_security_permissions();
        selection_events_muted = 0;
        frm_loading = 0;
    } catch (const run_time_error& error) {
        const file_use use = load_writing_ ? file_use::writing : file_use::reading;
        load_writing_ = false;
        if (!is_database_busy(error) && error.number() != err_database) {
            message_box(roster_frm_setup_error(error.description()), mb_ok_only);
            return;
        }
        // The file failed the editor half way through its set-up: a half-made editor would show a
        // week it has not read, so it closes, and says why in the program's words.
        report_database_failure(
            error, use,
            is_database_busy(error)
                ? QStringLiteral("The Roster could not be read, so it has not been opened.")
                : QStringLiteral("The Roster could not be set up, so it has not been "
                                 "opened."));
        hide();
        Form_Unload();
        unload_form<roster_frm>();
    } catch (const std::exception& error) {
        message_box(roster_frm_setup_error(QString::fromLocal8Bit(error.what())), mb_ok_only);
    }
}

void roster_frm::initialise_roster_frm() {
    show();
    const bool toolbar = get_user_preference(QStringLiteral("toolbar_corvane_standard")) != 0;
    check_menu(QStringLiteral("mnuOption_ToolbarCorvaneStandard"), toolbar);
    toolbar_corvane_standard->setEnabled(toolbar);
    toolbar_corvane_standard->setVisible(toolbar);
    job_description_tooltip = std::make_unique<balloon_tip>(
        ui->ClassJobDescriptionCombo,
        QStringLiteral("Select the Job Description you want to schedule against from here"));
    ui->day_label->setText(get_day_name(convert_roster_day_nr_to_weekday(current_week().current_day())));
    ui->Label5->setText(current_week().data.week_start_date.toString(QStringLiteral("dd MMM yy")));
    ui->Label6->setText(current_week()
                            .data.week_start_date.addDays(current_week().current_day() - 1)
                            .toString(QStringLiteral("dd MMM yy")));
    // Its reads answer a failure other than a busy file themselves; what fails here is a write.
    load_writing_ = true;
    process_user_preferences();
    load_writing_ = false;
    menu_item(QStringLiteral("Import_Time_And_Attendance_Data"))->setEnabled(true);
    menu_item(QStringLiteral("create_attache_t5_file"))->setEnabled(true);
    position_day_buttons_and_panels();
    setup_grids();
    grid_control& hours = *ui->hour_grid;
    if (hours.cols() > 24) {
        hours.set_fill_style(1);
        select_grid_cells(hours, 0, 24, 0, hours.cols() - 1);
        hours.set_picture(QStringLiteral("GreyBar"));
        hours.set_fill_style(0);
    }
    button[0]->setEnabled(false);
    initialise_stack();
    load_location_names();
    show_location_bar_picture();
    load_booking_type_selector();
    load_class_job_description_combo(get_current_location_id(),
                                     get_user_preference(QStringLiteral("View Bookings By")),
                                     current_week().periods.split_parameter_grid);
    frm_initialised = -1;
    if (get_user_preference(QStringLiteral("crystal_reports_XI_installed")) != 0)
        menu_item(QStringLiteral("mnuOption_ReportSplitShiftByLocjobDescAllDeptsColor"))->setEnabled(true);
    show();
}

void roster_frm::process_user_preferences() {
    const roster_editor_preferences p = corvane::process_user_preferences();
    requirements_resolution = p.requirements_resolution;
    check_menu(QStringLiteral("mnuOption_standard_time"), p.standard_time);
    check_menu(QStringLiteral("Hour_Time"), !p.standard_time);
    for (const char* name : {"mnuOption_AutoAssistAutoCreateShifts", "mnuOption_ViewRequiredShiftsGrid"}) {
        QAction* action = menu_item(QString::fromLatin1(name));
        action->setVisible(true);
        action->setEnabled(p.use_required_shifts);
    }
    if (p.split_parameter_grid)
        check_menu(QStringLiteral("Split_Parameter_Grid_By_Job_Description"), true);
    if (p.view_employee_preference_times)
        check_menu(QStringLiteral("mnuOption_ViewEmployeePreferenceTimes"), true);
    if (p.view_employee_preference_times_over_bookings)
        check_menu(QStringLiteral("mnuOption_ViewEmpPrefTimesOverBooking"), true);
    switch (p.show_class_abbreviations) {
    case 1:
        check_menu(QStringLiteral("Employee_Name_Only"), true);
        ui->Employee_List->raise();
        break;
    case 2:
        check_menu(QStringLiteral("View_Employee_Class_Abbreviations"), true);
        break;
    case 3:
        check_menu(QStringLiteral("Employee_Name_and_Job_Description"), true);
        break;
    default:
        break;
    }
    // The layout that follows stacks the hour grid under the control data grid when this is checked.
    if (p.control_grid)
        check_menu(QStringLiteral("mnuOption_ViewControlDataGrid"), true);
    check_menu(QStringLiteral("mnuOption_ViewRequiredShifts"), false);
}

void roster_frm::load_location_names() {
    const std::vector<roster_location_entry> locations = read_location_names();
    if (locations.empty()) {
        message_box(QStringLiteral("ERROR: No Locations exists."), mb_ok_only);
        return;
    }
    for (const roster_location_entry& location : locations)
        ui->LocationCombo->add_item(location.name, location.location_id);
    ui->LocationCombo->set_list_index(
        remembered_location_index(locations, get_user_preference(QStringLiteral("Last_Location"))));
}

void roster_frm::load_booking_type_selector() {
    const QStringList texts = booking_type_texts();
    ui->AllJDAllClassJDCombo->add_item(texts.at(0), 1);
    ui->AllJDAllClassJDCombo->add_item(texts.at(1), 2);
    fit_face_font(*ui->AllJDAllClassJDCombo, texts, font().pointSizeF(), font().pointSizeF());
    const int index = booking_type_index(get_user_preference(QStringLiteral("View Bookings By")));
    if (index >= 0)
        ui->AllJDAllClassJDCombo->set_list_index(index);
}

void roster_frm::do_class_for_location_check() {
    const QString warning =
        class_for_location_warning(get_current_location_id(), ui->LocationCombo->currentText());
    if (!warning.isEmpty())
        message_box(warning, mb_exclamation | mb_ok_only);
}

void roster_frm::Form_Resize() {
    fit_widths_to_window();
    position_day_buttons_and_panels();
    // The bottom row enables every day button; the shown day's stays disabled as the header left it.
    if (frm_initialised != 0 && current_week().current_day() >= 1 && current_week().current_day() <= 7)
        button[current_week().current_day() - 1]->setEnabled(false);
    setup_grid_heights();
    setup_height_of_hour_divider_lines();
}

namespace {

// What became of the work when Exit Roster could not get the file: the editor stays open, with the
// shown day's changes saved first, or still on the screen, or none to save.
QString roster_not_closed_outcome(bool changes_saved, bool changes_on_screen) {
    const QString not_closed = QStringLiteral("The Roster has not been closed.");
    if (!changes_saved && !changes_on_screen)
        return not_closed + QStringLiteral(" There were no changes to save.");
    return with_changes_outcome(not_closed, changes_saved, changes_on_screen);
}

} // namespace

void roster_frm::exit_roster_Click() {
    const int location_id = get_current_location_id();
    const bool had_changes = !days_with_unsaved_changes().isEmpty();
    if (!save_on_leaving(QStringLiteral("exit_roster"), QStringLiteral("Exit Roster"),
                         roster_not_closed_outcome(false, true)))
        return;
    try {
        update_user_preference(QStringLiteral("Last_Location"), location_id);
    } catch (const run_time_error& error) {
        if (!is_database_busy(error))
            throw;
        const bool changes_on_screen = !days_with_unsaved_changes().isEmpty();
        report_database_busy(error,
                             roster_not_closed_outcome(had_changes && !changes_on_screen, changes_on_screen));
        return;
    }
    hide();
    Form_Unload();
    unload_form<roster_frm>();
    show_pictorial_workflow();
}

bool roster_frm::may_close() {
    const QList<int> days = days_with_unsaved_changes();
    if (days.isEmpty())
        return true;
    // Every day that holds changes is named: the shown one is not the only one a command may leave.
    switch (message_box(QStringLiteral("Save the changes to ") + day_names_text(days) + QStringLiteral("?"),
                        mb_yes_no_cancel | mb_question)) {
    case mb_yes:
        return save_on_leaving(QStringLiteral("roster_frm"), QStringLiteral("the closing of the Roster"));
    case mb_no:
        // Leaving without saving drops the changes: nothing of them may outlive the editor, to be
        // refused or written by whatever reads the week next.
        for (int day : days)
            drop_day_changes(day);
        return true;
    default:
        return false;
    }
}

void roster_frm::closeEvent(QCloseEvent* event) {
    bool closing = false;
    run_guarded("roster_frm", [&] { closing = may_close(); });
    if (!closing) {
        event->ignore();
        return;
    }
    run_guarded("roster_frm", [this] { Form_Unload(); });
    event->accept();
    unload_form<roster_frm>();
}

void roster_frm::Form_Unload() {
    frm_unloading = -1;
    show_pictorial_workflow();
    if (job_description_tooltip)
        job_description_tooltip->close();
    if (&current_roster_view() == this)
        set_roster_view(previous_view_);
    // Without the editor nothing is selected, as before it opened.
    if (week_)
        week_->clear_selection();
}

void register_roster_frm() {
    register_window(QStringLiteral("roster_frm"), [] {
        open_roster_frm([](roster_frm& editor) {
            form<main_container_frm>().show_child(&editor);
            // The editor fills the container's client area before its load lays it out.
            if (QWidget* area = editor.parentWidget())
                editor.setGeometry(area->rect());
        });
    });
}

void open_roster_frm(const std::function<void(roster_frm&)>& place) {
    const bool first_use = !is_loaded<roster_frm>();
    roster_frm& editor = form<roster_frm>();
    place(editor);
    if (first_use)
        editor.Form_Load();
}

} // namespace corvane
