// The week editor's remaining menu commands: the Defined Shifts menu, the import of required
// shifts from a file, the breaks of the shown day, optimising the shown day, moving employees off their
// preferred days off, the printer for reports and the weekday that starts the roster week.
#include "app/app_windows.h"
#include "app/day_numbers.h"
#include "app/id_stack.h"
#include "app/preferences.h"
#include "data/ztable_days.h"
#include "data/ztable_defined_shift.h"
#include "platform/clock.h"
#include "platform/busy.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "reports/report_control.h"
#include "roster/auto/roster_auto_breaks.h"
#include "roster/auto/roster_auto_optimise.h"
#include "roster/auto/roster_auto_preferred_days_off.h"
#include "roster/editor/roster_employee_commands.h"
#include "roster/editor/roster_event_filter.h"
#include "roster/editor/roster_frm.h"
#include "roster/editor/display_options.h"
#include "roster/editor/roster_provided_windows.h"
#include "roster/editor/roster_view_menus.h"
#include "roster/model/read_after_writing.h"
#include "roster/model/requirement_import.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "dialogs/generic_select_frm.h"
#include "ui_roster_frm.h"
#include "widgets/guarded_slot.h"
#include "widgets/window_registry.h"
#include "roster/model/shown_day_read_again.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace corvane {

namespace {

const QString add_defined_shift_window = QStringLiteral("add_defined_shift_frm");
const QString edit_defined_shift_window = QStringLiteral("edit_defined_shift_frm");
const QString delete_defined_shift_window = QStringLiteral("delete_defined_shift_frm");

// Items that open a window another part of the program provides: offered once it is registered.
const struct {
    const char* item;
    const QString* window;
} window_items[] = {
    {"mnuOption_DefinedShiftsAddDefinedShift", &add_defined_shift_window},
    {"mnuOption_DefinedShiftsEditDefinedShift", &edit_defined_shift_window},
    {"mnuOption_DefinedShiftsDeleteDefinedShif", &delete_defined_shift_window},
};

const struct {
    const char* item;
    const QString* window;
} employee_window_items[] = {
    {"mnuOption_Swap_Employee", &swap_window},
    {"mnuOption_EmployeeDaysOn", &statistics_window},
    {"mnuOption_EmployeeEmployeesAvailableOn", &available_window},
    {"mnuOption_EmployeeViewLeaveDiary", &diary_window},
};

} // namespace

void roster_frm::connect_other_menu_commands() {
    const auto guarded = [this](void (roster_frm::*handler)(), const char* source) {
        return [this, handler, source] { run_guarded(source, [this, handler] { (this->*handler)(); }); };
    };
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } commands[] = {
        {"mnuOption_DefinedShiftsEditDefinedShift",
         &roster_frm::mnuOption_DefinedShiftsEditDefinedShift_Click},
        {"mnuOption_DefinedShiftsDeleteDefinedShif",
         &roster_frm::mnuOption_DefinedShiftsDeleteDefinedShif_Click},
        {"Import_REquired_Shifts_via_CSV", &roster_frm::Import_REquired_Shifts_via_CSV_Click},
        {"mnuOption_AutoAssignBreaks", &roster_frm::mnuOption_AutoAssignBreaks_Click},
        {"mnuOption_Optimise_Roster", &roster_frm::mnuOption_Optimise_Roster_Click},
        {"Intelligent_Add_To_for_current_day", &roster_frm::mnuOption_Optimise_Roster_Click},
        {"Intelligent_Cut_Back_for_current_day", &roster_frm::Intelligent_Cut_Back_for_current_day_Click},
        {"swap_emps_assigned_pref_days_off", &roster_frm::swap_emps_assigned_pref_days_off_Click},
        {"mnuOption_SelectPrinterCorvaneReporting",
         &roster_frm::mnuOption_SelectPrinterCorvaneReporting_Click},
        {"Set_Start_Day_Of_Week", &roster_frm::Set_Start_Day_Of_Week_Click},
    };
    for (const auto& command : commands)
        connect_guarded(menu_item(QString::fromLatin1(command.item)), &QAction::triggered, this,
                        guarded(command.handler, command.item));
    ui->day_label->installEventFilter(
        new roster_left_click(this, QStringLiteral("day_label"), [this] { day_label_Click(); }));
    connect_guarded(menu_item(QStringLiteral("mnuOption_DefinedShiftsAddDefinedShift")), &QAction::triggered,
                    this, [] { open_registered_window(add_defined_shift_window); });
    // Menus bring their items up to date as they open: a window registered since, or another view.
    for (QMenu* menu : findChildren<QMenu*>())
        connect_guarded(menu, &QMenu::aboutToShow, this, [this] { update_employee_command_items(); });
}

void roster_frm::update_employee_command_items() {
    const auto follow = [this](const char* name, bool offered) {
        QAction* action = menu_item(QString::fromLatin1(name));
        // Items the operator's rights took away stay hidden and disabled.
        if (action != nullptr && action->isVisible())
            action->setEnabled(offered);
    };
    for (const auto& entry : window_items)
        follow(entry.item, is_window_registered(*entry.window));
    for (const auto& entry : employee_window_items)
        follow(entry.item, is_window_registered(*entry.window));
}

void roster_frm::mnuOption_DefinedShiftsEditDefinedShift_Click() {
    if (get_defined_shift_count() <= 0) {
        message_box(
            QStringLiteral("There are no 'Defined Shifts'. Please Add a 'Defined Shift' before editting."),
            mb_ok_only);
        return;
    }
    if (const std::optional<int> shift_id = pick_from_list(this, {QStringLiteral("defined_shift"),
                                                                  QStringLiteral("defined_shift"),
                                                                  QStringLiteral("defined_shift_name"),
                                                                  QStringLiteral("defined_shift_id"),
                                                                  {},
                                                                  {}})) {
        defined_shift_record edited;
        get_defined_shift_details_by_id(*shift_id, edited);
        open_registered_window(edit_defined_shift_window, edited);
    }
}

void roster_frm::mnuOption_DefinedShiftsDeleteDefinedShif_Click() {
    if (get_defined_shift_count() != 0)
        open_registered_window(delete_defined_shift_window);
    else
        message_box(QStringLiteral("There are no 'Defined Shifts' to delete."), mb_ok_only);
}

void roster_frm::Import_REquired_Shifts_via_CSV_Click() {
    const std::optional<QString> file = app_windows()->pick_file(
        QStringLiteral("Import Required Shifts"), QStringLiteral("Import Data from file :"), QString());
    if (!file || file->isEmpty())
        return;
    // The day is read again from the database below: what was changed on it is saved first.
    if (!save_shown_day_before(QStringLiteral("Import_REquired_Shifts_via_CSV"),
                               QStringLiteral("no required shifts have been imported"),
                               QStringLiteral("Import Required Shifts")))
        return;
    import_required_shifts_file(*file);
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    const preference_read_scope preferences;
    if (!read_back_after_writing(
            days_reset::shown_day,
            [&] {
                initialise_day(current_week().current_day());
                load_roster_day(current_week().current_day(), location_id, 0, class_id, job_description_id);
                read_display_options();
            },
            [](const run_time_error& error) {
                report_database_busy(error, day_written_not_shown_text(
                                                QStringLiteral("The required shifts have been imported")));
            }))
        return;
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

// Marks the short gaps of the week's first roster day on the grid, whatever day is shown; nothing
// else is redrawn.
void roster_frm::day_label_Click() {
    assign_employee_breaks(1, 0, -1);
}

void roster_frm::mnuOption_AutoAssignBreaks_Click() {
    const int day = current_week().current_day();
    assign_all_employee_breaks(day, -1);
    assign_employee_breaks(day, 0, -1);
    // The breaks change the day in memory only: the next save writes them, Undo drops them.
    mark_day_changed(day);
    // Recounted at the shown location, as every edit of the grid does, so that the tally's counts
    // and colours agree with the cells the breaks freed.
    recount_day_staff_allocated_for_location(get_current_location_id(), day);
    redraw_tally_grid(day);
    fill_employee_list(day, get_current_job_description_id());
    redraw_all_employee_rows(day);
    set_undo_enabled(true);
}

void roster_frm::mnuOption_Optimise_Roster_Click() {
    if (!unflagged_save_allowed(current_week().data.booking_view_mode))
        return;
    // The shifts it extends take the job description shown, as a drag's booking does: with all of
    // them shown it refuses as the drag does.
    if (current_week().periods.split_parameter_grid != 0 || get_current_job_description_id() == 0) {
        refuse_for_want_of_job_description(true);
        return;
    }
    optimise_roster_day(current_week().current_day(), get_current_location_id(),
                        get_current_job_description_id());
}

void roster_frm::Intelligent_Cut_Back_for_current_day_Click() {
    // It saves the day as planned bookings: in the other views that would delete the attendance rows.
    if (!unflagged_save_allowed(current_week().data.booking_view_mode))
        return;
    const int day = current_week().current_day();
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    const day_rework done = rework_day_and_save(
        day, {location_id, class_id, job_description_id}, QStringLiteral("Intelligent Cut Back"),
        QStringLiteral("Intelligent_Cut_Back_for_current_day"),
        QStringLiteral("the day has not been cut back"), [&] {
            recount_day_staff_allocated(day);
            mark_requirement_met(day);
            cut_back_shifts_to_requirements(day, location_id, job_description_id);
        });
    if (done == day_rework::not_done)
        return;
    if (done == day_rework::unchanged) {
        // Nothing cut back and nothing written: the day is shown as the file holds it.
        display_roster_day(day, current_week().periods.split_parameter_grid);
        return;
    }
    const preference_read_scope preferences;
    if (!read_back_after_writing(
            days_reset::week,
            [&] {
                initialise_roster_week();
                load_roster_day(day, location_id, 0, class_id, job_description_id);
                read_display_options();
            },
            [](const run_time_error& error) {
                report_database_busy(
                    error, day_written_not_shown_text(QStringLiteral("The day has been cut back and saved")));
            }))
        return;
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
}

void roster_frm::swap_emps_assigned_pref_days_off_Click() {
    run_week_pass(QStringLiteral("swap_emps_assigned_pref_days_off"),
                  QStringLiteral("no employees have been swapped off their preferred days off"),
                  QStringLiteral("Swap Days Off"),
                  [](bool shown_day_saved) { return swap_preferred_days_off(shown_day_saved); });
}

void roster_frm::mnuOption_SelectPrinterCorvaneReporting_Click() {
    CrystalReport1().select_printer();
}

void roster_frm::Set_Start_Day_Of_Week_Click() {
    const std::optional<int> picked_day =
        pick_from_list(this, {QStringLiteral("Start Day of Week"),
                              QStringLiteral("Preferences WHERE Preference_Name = 'Start_Day'"),
                              QStringLiteral("Description"),
                              QStringLiteral("Preference_Nr"),
                              {},
                              {}});
    if (!picked_day)
        return;
    const int start_day = *picked_day;
    if (start_day < 1 || start_day > 7)
        return;
    // The week is read again below: what was changed on the shown day is saved first.
    if (!save_shown_day_before(QStringLiteral("Set_Start_Day_Of_Week"),
                               QStringLiteral("the start day of the week has not been changed"),
                               QStringLiteral("Set Start Day of Week")))
        return;
    update_user_preference(QStringLiteral("start_day"), start_day);
    update();
    const wait_cursor cursor;
    selection_events_muted = -1;
    ui->day_label->setText(get_day_name(convert_roster_day_nr_to_weekday(1)));
    current_week().set_current_day(1);
    // The week that contains today: it began on the new start day, today or before.
    const QDate today = clock_today();
    set_roster_week_start_date_value(today.addDays(-((today.dayOfWeek() - start_day + 7) % 7)));
    ui->Label5->setText(current_week().data.week_start_date.toString(QStringLiteral("dd MMM yy")));
    ui->Label6->setText(current_week()
                            .data.week_start_date.addDays(current_week().current_day() - 1)
                            .toString(QStringLiteral("dd MMM yy")));
    for (int b = 1; b <= 7 && b <= button.size(); ++b) {
        button[b - 1]->setEnabled(true);
        button[b - 1]->setText(get_day_name(convert_roster_day_nr_to_weekday(b)).left(3));
    }
    initialise_stack();
    selection_events_muted = 0;
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    initialise_roster_week();
    load_roster_day(1, location_id, 0, class_id, job_description_id);
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
    if (!button.isEmpty())
        button[0]->setEnabled(false);
    update_days_day_name(true);
}

} // namespace corvane
