// The week editor's Import / Export items: the QuickBooks export of the attended hours, the payroll
// export window (T5 file or MYOB rows, as the preferences choose; its item stays hidden as the
// menu design keeps it) and the punch-file import.
#include "interchange/create_attache_t5_file_frm.h"
#include "interchange/export_quickbooks_frm.h"
#include "interchange/import_par_ta_frm.h"
#include "interchange/vendor_quicken_sdk.h"
#include "roster/editor/roster_frm.h"

namespace corvane {

void roster_frm::connect_interchange_events() {
    connect_guarded_menu_items({
        {"mnuOption_ExportTADataToQuickbooks", &roster_frm::mnuOption_ExportTADataToQuickbooks_Click},
        {"create_attache_t5_file", &roster_frm::create_attache_t5_file_Click},
        {"Import_Time_And_Attendance_Data", &roster_frm::Import_Time_And_Attendance_Data_Click},
    });
}

void roster_frm::mnuOption_ExportTADataToQuickbooks_Click() {
    // Refused outside the actual-attendance view and without a job description (the check says
    // which and, for the job description, puts the focus on the list).
    if (!can_export_to_quickbooks())
        return;
    show_export_quickbooks(this);
}

void roster_frm::create_attache_t5_file_Click() {
    show_create_attache_t5_file();
}

void roster_frm::Import_Time_And_Attendance_Data_Click() {
    show_import_par_ta(this);
}

} // namespace corvane
