// The week editor's Report menu: each item hands over to its report run (reports/report_runs.h),
// which saves the shown day, fills the work tables, shows the preview and restores the editor.
// The items that work on one department ask for it first; a cancelled pick runs nothing.
#include "platform/error_report.h"
#include "platform/run_time_error.h"
#include "reports/report_control.h"
#include "reports/report_runs.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "widgets/guarded_slot.h"
#include "dialogs/generic_select_frm.h"
#include "ui_roster_frm.h"

#include <QAction>

namespace corvane {

namespace {

// The pick list is read before anything is saved or reset: the shown day's changes, if any, are
// still on the screen and not saved.
QString department_not_read_outcome(bool changes_on_screen) {
    // Chooses the outcome line shown after a busy database stopped the pick: with unsaved edits on
    // the shown day the user is told they are still on screen, otherwise that the shown day is as
    // it was.
    return changes_on_screen
               ? QStringLiteral("The report has not been made. Your changes are still on the "
                                "screen and not saved.")
               : QStringLiteral("The report has not been made, and the day shown has not changed.");
}

} // namespace

// Creates the report control on first use and keeps it in report_control_instance, so every report
// run and run_report below work on the same instance and settings written for one run stay on it
// for the next.
report_control& roster_frm::CrystalReport1() {
    if (!report_control_instance)
        report_control_instance = std::make_shared<report_control>();
    return *report_control_instance;
}

// Wires the report, interchange and scheduling menu groups in turn; each group connects its own
// items.
void roster_frm::connect_command_menu_events() {
    connect_report_events();
    connect_interchange_events();
    connect_scheduling_events();
}

// For each name and handler pair, looks the menu item up by name and skips it when the menu has
// none. The handler runs inside a try: a run_time_error goes to report_run_time_error, any other
// std::exception is reported with the item's name as its source.
void roster_frm::connect_guarded_menu_items(
    const std::vector<std::pair<const char*, void (roster_frm::*)()>>& items) {
    for (const auto& [name, handler] : items) {
        QAction* item = menu_item(QString::fromLatin1(name));
        if (!item)
            continue;
        // The init-captures copy the string-literal pointer and the member-function pointer out of
        // the structured binding, which a lambda cannot capture by name before C++20; the table
        // itself is a temporary gone once connecting ends.
        connect_guarded(item, &QAction::triggered, this, [this, handler = handler, name = name] {
            try {
                (this->*handler)();
            } catch (const run_time_error& error) {
                report_run_time_error(error);
            } catch (const std::exception& error) {
                report_unexpected_error(error, QString::fromLatin1(name));
            }
        });
    }
}

// Each pair is a menu item's name and the handler it fires; the order of the entries plays no
// part.
void roster_frm::connect_report_events() {
    connect_guarded_menu_items({
        {"Employee_Copy_All_Locations", &roster_frm::Employee_Copy_All_Locations_Click},
        {"Employee_Copy_Selected_Location", &roster_frm::Employee_Copy_Selected_Location_Click},
        {"mnuOption_Mangerial_Copy_All_Departments",
         &roster_frm::mnuOption_Mangerial_Copy_All_Departments_Click},
        {"Managerial_Copy_Selected_Location", &roster_frm::Managerial_Copy_Selected_Location_Click},
        {"sign_on_sheet_for_current_day", &roster_frm::sign_on_sheet_for_current_day_Click},
        {"Split_Shift_Roster_All_Departments", &roster_frm::Split_Shift_Roster_All_Departments_Click},
        {"Split_Shift_Roster_Selectected_Depart", &roster_frm::Split_Shift_Roster_Selectected_Depart_Click},
        {"mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd",
         &roster_frm::mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd_Click},
        {"mnuOption_ReportSplitShiftByLocjobDescAllDeptsColor",
         &roster_frm::mnuOption_ReportSplitShiftByLocjobDescAllDeptsColor_Click},
        {"mnuOption_ReportSplitShiftbyLocJobDescDepartment",
         &roster_frm::mnuOption_ReportSplitShiftbyLocJobDescDepartment_Click},
        {"mnuOption_TimebarRosterCurrentLocJobDesc",
         &roster_frm::mnuOption_TimebarRosterCurrentLocJobDesc_Click},
        {"Show_Total_Wages", &roster_frm::Show_Total_Wages_Click},
        {"mnuOption_Hour_Variance_Report", &roster_frm::mnuOption_Hour_Variance_Report_Click},
        {"mnuOption_UtilisationReport", &roster_frm::mnuOption_UtilisationReport_Click},
    });
}

// Returns the department id from the Department pick list, or nothing when the pick yields none or
// the database is busy. Any other run_time_error is rethrown to the menu guard.
std::optional<int> roster_frm::pick_report_department() {
    std::optional<int> department_id;
    try {
        department_id = pick_from_list(this, {QStringLiteral("Department"),
                                              QStringLiteral("Department"),
                                              QStringLiteral("Department_Name"),
                                              QStringLiteral("Department_Id"),
                                              {},
                                              {}});
    } catch (const run_time_error& error) {
        // The list is read before anything is saved or reset: nothing has happened yet.
        if (!is_database_busy(error))
            throw;
        // The outcome text depends on whether the shown day has unsaved changes, since nothing has
        // been saved at this point.
        report_database_busy(
            error, department_not_read_outcome(day_has_unsaved_changes(current_week().current_day())));
        return std::nullopt;
    }
    // Repaints the editor once the pick list has closed, whether a department was chosen or not.
    update();
    return department_id;
}

// Passes 0 for all locations; the managerial and split-shift runs use std::nullopt for the same
// case instead.
void roster_frm::Employee_Copy_All_Locations_Click() {
    run_employee_copy_report(CrystalReport1(), 0);
}

void roster_frm::Employee_Copy_Selected_Location_Click() {
    // Runs only when pick_report_department returned an id.
    if (const std::optional<int> department = pick_report_department())
        run_employee_copy_report(CrystalReport1(), *department);
}

void roster_frm::mnuOption_Mangerial_Copy_All_Departments_Click() {
    // std::nullopt selects every department for this run.
    run_managerial_copy_report(CrystalReport1(), std::nullopt);
}

void roster_frm::Managerial_Copy_Selected_Location_Click() {
    // A cancelled or busy pick runs no report.
    if (const std::optional<int> department = pick_report_department())
        run_managerial_copy_report(CrystalReport1(), *department);
}

void roster_frm::sign_on_sheet_for_current_day_Click() {
    // Works on the current day only; no department is asked for.
    run_sign_on_sheet_report(CrystalReport1());
}

void roster_frm::Split_Shift_Roster_All_Departments_Click() {
    // std::nullopt covers every department.
    run_split_shift_report(CrystalReport1(), std::nullopt);
}

void roster_frm::Split_Shift_Roster_Selectected_Depart_Click() {
    // A cancelled pick prints nothing and leaves the shown day as it is.
    if (const std::optional<int> department = pick_report_department())
        run_split_shift_report(CrystalReport1(), *department);
}

void roster_frm::mnuOption_ReportSplitShiftByLocjobDescAllDeptsStd_Click() {
    // Department 0 covers all departments; the same call without the flag as the item below.
    run_timeslot_report(CrystalReport1(), 0);
}

void roster_frm::mnuOption_ReportSplitShiftByLocjobDescAllDeptsColor_Click() {
    // Same run as the item above, with the extra true argument.
    run_timeslot_report(CrystalReport1(), 0, true);
}

void roster_frm::mnuOption_ReportSplitShiftbyLocJobDescDepartment_Click() {
    // Runs the timeslot report for the picked department only.
    if (const std::optional<int> department = pick_report_department())
        run_timeslot_report(CrystalReport1(), *department);
}

void roster_frm::mnuOption_TimebarRosterCurrentLocJobDesc_Click() {
    // Takes no department; the run works from the editor's current selection.
    run_timebar_report(CrystalReport1());
}

void roster_frm::Show_Total_Wages_Click() {
    // Works without the report control, unlike the other items.
    show_total_wages();
}

void roster_frm::mnuOption_Hour_Variance_Report_Click() {
    // Hands the shared control to the hour variance run.
    run_hour_variance_report(CrystalReport1());
}

void roster_frm::mnuOption_UtilisationReport_Click() {
    // Hands the shared control to the utilisation run.
    run_utilisation_report(CrystalReport1());
}

// Fills the shared control's first data file, report file and selection formula, then calls
// action(1). The values stay on the control after the run.
void roster_frm::run_report(const QString& database_path, const QString& report_file,
                            const QString& selection_formula) {
    report_control& control = CrystalReport1();
    control.data_files[0] = database_path;
    control.report_file_name = report_file;
    control.selection_formula = selection_formula;
    control.action(1);
}

void roster_frm::focus_class_job_description_combo() {
    // Gives the class and job description combo the keyboard focus.
    ui->ClassJobDescriptionCombo->setFocus();
}

} // namespace corvane
