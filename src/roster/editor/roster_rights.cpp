/*
 * Decides, for the session's operator, which roster menu items are denied and which roster editing
 * rights are granted. The rights are fields of the shown week's data, where -1 grants and 0
 * denies, as the editor's checks for 0 show. When the security preference is -1, the operator's
 * access levels are looked up. Every menu item of a key with level 0 is denied through the given
 * callback. Each right starts granted and is cleared when its function's level is 0. With any
 * other preference value, every right is granted and nothing is denied.
 */
#include "roster/editor/roster_rights.h"

#include "app/preferences.h"
#include "app/session_operator.h"
#include "data/ztable_access_level.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// Builds a string list from names read as Latin-1.
QStringList items(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

// Sets all ten editing rights to one value.
void set_all_rights(int value) {
    roster_data_struct& r = current_week().data;
    r.AddRosterBookings = r.EditRosterBookings = r.DeleteRosterBookings = value;
    r.AddEmployeeToRosterDay = r.RemoveEmployeeFromRosterDay = r.SwapEmployeeOnRosterDay = value;
    r.AddWorkforceRequirements = r.EditWorkforceRequirements = r.DeleteWorkforceRequirements = value;
    r.AddRemovePublicHoliday = value;
}

} // namespace

// Built once, on the first call. A key can cover several items, and an item can sit under two
// keys, as mnuOption_Edit_Employee_Details does. Such an item is denied when either of its keys
// has level 0.
const std::vector<roster_menu_key>& roster_menu_keys() {
    static const std::vector<roster_menu_key> keys{
        {QStringLiteral("mnu_Edit"), items({"mnu_Edit"})},
        {QStringLiteral("mnu_View"), items({"mnu_View"})},
        {QStringLiteral("mnu_AutoAssist"), items({"mnu_AutoAssist"})},
        {QStringLiteral("mnu_Employee"), items({"mnu_Employee", "mnuOption_Edit_Employee_Details"})},
        {QStringLiteral("mnu_DefinedShifts"), items({"mnu_DefinedShifts"})},
        {QStringLiteral("mnu_Report"), items({"mnu_Report"})},
        {QStringLiteral("mnuOption_Roster-ViewRosterWeekBeginning"),
         items({"mnuOption_RosterViewRosterWeekBeginning"})},
        {QStringLiteral("mnuOption_Roster-ImportExport"), items({"mnuOption_RosterImportExport"})},
        {QStringLiteral("mnuOption_Roster-SetPublicHoliday"), items({"mnuOption_RosterSetPublicHoliday"})},
        {QStringLiteral("mnuOption_Edit-Copy"), items({"mnuOption_EditCopy"})},
        {QStringLiteral("mnuOption_Edit-Delete"), items({"mnuOption_EditDelete"})},
        {QStringLiteral("mnuOption_View-Toolbars"), items({"mnuOption_ViewToolbars"})},
        {QStringLiteral("mnuOption_View-ControlData"), items({"mnuOption_ViewControlData"})},
        {QStringLiteral("mnuOption_View-TimeGrid"), items({"mnuOption_ViewTimeGrid"})},
        {QStringLiteral("mnuOption_View-WorkforceRequirementsGrid"),
         items({"mnuOption_ViewWorkforceRequirementsGrid"})},
        {QStringLiteral("mnuOption_View-RequiredShiftsGrid"), items({"mnuOption_ViewRequiredShiftsGrid"})},
        {QStringLiteral("mnuOption_View-RosterBookingsGrid"), items({"mnuOption_ViewRosterBookingsGrid"})},
        {QStringLiteral("mnuOption_View-EmployeeList"), items({"mnuOption_ViewEmployeeList"})},
        {QStringLiteral("mnuOption_View-ShowLocationColours"), items({"mnuOption_ViewShowLocationColours"})},
        {QStringLiteral("mnuOption_AutoAssist-AutoCreateShifts"),
         items({"mnuOption_AutoAssistAutoCreateShifts"})},
        {QStringLiteral("mnuOption_AutoAssist-AutoCreateRoster"),
         items({"mnuOption_AutoAssistAutoCreateRoster"})},
        {QStringLiteral("mnuOption_AutoAssist-AutoCheckRoster"),
         items({"mnuOption_AutoAssistAutoCheckRoster"})},
        {QStringLiteral("mnuOption_Employee-DaysOn"), items({"mnuOption_EmployeeDaysOn"})},
        {QStringLiteral("mnuOption_Employee-FindInDay"), items({"mnuOption_EmployeeFindInDay"})},
        {QStringLiteral("mnuOption_Employee-Supernumery"), items({"mnuOption_EmployeeSupernumery"})},
        {QStringLiteral("mnuOption_Employee-EmployeesAvailableOn"),
         items({"mnuOption_EmployeeEmployeesAvailableOn"})},
        {QStringLiteral("mnuOption_Employee-ViewLeaveDiary"), items({"mnuOption_EmployeeViewLeaveDiary"})},
        {QStringLiteral("mnuOption_Employee-EditEmployeeDetails"),
         items({"mnuOption_EmployeeEditEmployeeDetails", "mnuOption_Edit_Employee_Details"})},
        {QStringLiteral("mnuOption_Employee-WhereIs..."), items({"mnuOption_EmployeeWhereIs"})},
        {QStringLiteral("mnuOption_DefinedShifts-AddDefinedShift"),
         items({"mnuOption_DefinedShiftsAddDefinedShift"})},
        {QStringLiteral("mnuOption_DefinedShifts-EditDefinedShift"),
         items({"mnuOption_DefinedShiftsEditDefinedShift"})},
        {QStringLiteral("mnuOption_DefinedShifts-DeleteDefinedShift"),
         items({"mnuOption_DefinedShiftsDeleteDefinedShif"})},
        {QStringLiteral("mnuOption_Report-Roster-EmployeeCopy"),
         items({"mnuOption_ReportRosterEmployeeCopy"})},
        {QStringLiteral("mnuOption_Report-Roster-ManagerialCopy"),
         items({"mnuOption_ReportRosterManagerialCopy"})},
        {QStringLiteral("mnuOption_Report-SplitShiftRoster"), items({"mnuOption_ReportSplitShiftRoster"})},
        {QStringLiteral("mnuOption_Report-TimebarRoster"), items({"mnuOption_ReportTimebarRoster"})},
        {QStringLiteral("mnuOption_Report-CostManagement"), items({"mnuOption_ReportCostManagement"})},
    };
    return keys;
}

void setup_security_permissions(const deny_menu_item& deny) {
    // A preference of -1 turns on the per-operator lookup; any other value grants every right and
    // denies no menu item.
    if (get_user_preference(QStringLiteral("use_security_permissions")) == -1) {
        setup_user_permissions(g_operator_name, deny);
        return;
    }
    set_all_rights(-1);
}

void setup_user_permissions(const QString& user_name, const deny_menu_item& deny) {
    // The rights are those of the session's operator, who has this name; they are looked up by the
    // operator's id, since another operator may share the name.
    Q_UNUSED(user_name);
    for (const roster_menu_key& key : roster_menu_keys()) {
        // A level other than 0 leaves the key's items as they are; the key is looked up with an
        // empty function name.
        if (get_session_access_level(access_kind_menu, roster_frm_form_name, key.key, QString()) != 0)
            continue;
        for (const QString& item : key.items)
            deny(item);
    }
    // Every right starts granted, so the loop below only withdraws rights.
    set_all_rights(-1);
    roster_data_struct& r = current_week().data;
    const std::pair<const char*, int*> functions[] = {
        {"AddRosterBookings", &r.AddRosterBookings},
        {"EditRosterBookings", &r.EditRosterBookings},
        {"DeleteRosterBookings", &r.DeleteRosterBookings},
        {"AddEmployeeToRosterDay", &r.AddEmployeeToRosterDay},
        {"AddWorkforceRequirements", &r.AddWorkforceRequirements},
        {"EditWorkforceRequirements", &r.EditWorkforceRequirements},
        {"DeleteWorkforceRequirements", &r.DeleteWorkforceRequirements},
        {"Add/RemovePublicHoliday", &r.AddRemovePublicHoliday},
        {"RemoveEmployeeFromRosterDay", &r.RemoveEmployeeFromRosterDay},
        {"SwapEmployeeOnRosterDay", &r.SwapEmployeeOnRosterDay},
    };
    // Each function is looked up by name with an empty key. A right is cleared only for level 0,
    // and any other level leaves it granted.
    for (const auto& [function, right] : functions)
        if (get_session_access_level(access_kind_function, roster_frm_form_name, QString(),
                                     QString::fromLatin1(function)) == 0)
            *right = 0;
}

} // namespace corvane
