// The week editor's AutoAssist items and the look-up windows of its Employee menu, handed over to
// the scheduling passes and checks (roster/auto) and the editor dialogs.
#include "roster/auto/autoroster_confirmation.h"
#include "roster/auto/roster_auto_required_shifts.h"
#include "roster/auto/roster_auto_underutilised.h"
#include "roster/auto/roster_week_check_on_screen.h"
#include "roster/auto/roster_week_check_report.h"
#include "roster/dialogs/supernumery_frm.h"
#include "roster/dialogs/where_is_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/roster_selection.h"
#include "dialogs/generic_select_frm.h"

namespace corvane {

void roster_frm::connect_scheduling_events() {
    // Each pair ties a menu item name to its handler; "Add" and
    // mnuOption_CreateReqShtsFromRosterBookgs are also named in scheduled_view_only_items.
    connect_guarded_menu_items({
        {"mnuOption_AutoCreateShiftsLocatnJobDesc",
         &roster_frm::mnuOption_AutoCreateShiftsLocatnJobDesc_Click},
        {"mnuOption_CreateReqShtsFromRosterBookgs",
         &roster_frm::mnuOption_CreateReqShtsFromRosterBookgs_Click},
        {"mnuOption_AutomaticallyGenerateRoster", &roster_frm::mnuOption_AutomaticallyGenerateRoster_Click},
        {"Add", &roster_frm::Add_Click},
        {"mnuOption_AutoCheckRosterOnScreen", &roster_frm::mnuOption_AutoCheckRosterOnScreen_Click},
        {"Auto_Check_By_Current_Location", &roster_frm::Auto_Check_By_Current_Location_Click},
        {"Auto_Check_By_Location", &roster_frm::Auto_Check_By_Location_Click},
        {"mnuOption_EmployeeWhereIs", &roster_frm::mnuOption_EmployeeWhereIs_Click},
        {"mnuOption_EmployeeSupernumery", &roster_frm::mnuOption_EmployeeSupernumery_Click},
    });
}

void roster_frm::mnuOption_AutoCreateShiftsLocatnJobDesc_Click() {
    auto_create_required_shifts_for_location_job_description();
}

void roster_frm::mnuOption_CreateReqShtsFromRosterBookgs_Click() {
    create_required_shifts_from_roster_bookings();
}

void roster_frm::mnuOption_AutomaticallyGenerateRoster_Click() {
    automatically_generate_roster();
}

void roster_frm::Add_Click() {
    // run_week_pass gets the pass name, the text for a pass that finds nothing, a third text and
    // the work itself; the work receives shown_day_saved from run_week_pass and returns whatever
    // find_hours_for_underutilised_staff returns.
    run_week_pass(QStringLiteral("Add"), QStringLiteral("no hours have been found for under-utilised staff"),
                  QStringLiteral("Find Hours"), [](bool shown_day_saved) {
                      // The location is read when the pass runs the work, not when the item is
                      // clicked.
                      int location_id = get_current_location_id();
                      return find_hours_for_underutilised_staff(location_id, shown_day_saved);
                  });
}

void roster_frm::mnuOption_AutoCheckRosterOnScreen_Click() {
    auto_check_roster_on_screen_command();
}

void roster_frm::Auto_Check_By_Current_Location_Click() {
    // Reports on the location shown now; Auto_Check_By_Location below asks for one instead.
    auto_check_roster_report_command(get_current_location_id());
}

void roster_frm::Auto_Check_By_Location_Click() {
    // When the pick list returns no id (nothing chosen), no report runs; otherwise the report
    // covers the picked location, which need not be the one shown.
    if (const std::optional<int> location_id = pick_from_list(this, {QStringLiteral("Location"),
                                                                     QStringLiteral("Location"),
                                                                     QStringLiteral("Location_Name"),
                                                                     QStringLiteral("Location_Id"),
                                                                     {},
                                                                     {}}))
        auto_check_roster_report_command(*location_id);
}

void roster_frm::mnuOption_EmployeeWhereIs_Click() {
    // Both look-up windows get only the editor itself, not the current day or location.
    show_where_is(this);
}

void roster_frm::mnuOption_EmployeeSupernumery_Click() {
    show_supernumery(this);
}

} // namespace corvane
