#include "roster/editor/roster_employee_commands.h"

#include "data/ztable_roster_booking.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/week_changes.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"
#include "roster/model/unread_day_read.h"
#include "roster/model/save_day_unless_answered.h"

namespace corvane {

namespace {

const QString blank_line = QStringLiteral("\r\n\r\n");

} // namespace

std::optional<bool> booking_view_actual_flag() {
    switch (current_week().data.booking_view_mode) {
    case booking_view_scheduled:
        return false;
    case booking_view_actual:
        return true;
    default:
        return std::nullopt;
    }
}

QString remove_employee_refusal_text() {
    return QStringLiteral("You are currently viewing Roster Bookings in the 'Adherance/Variance' mode.") +
           blank_line + QStringLiteral("You cannot remove employees from the Roster Day in this mode.") +
           blank_line +
           QStringLiteral(
               "Please change to the 'Scheduled Bookings' or 'Actual Bookings' mode before trying to "
               "remove Employees from the day.");
}

QString swap_employee_refusal_text() {
    return QStringLiteral("You are currently viewing Roster Bookings in the 'Adherance/Variance' mode.") +
           blank_line + QStringLiteral("You cannot swap Employees within the Roster Day in this mode.") +
           blank_line +
           QStringLiteral(
               "Please change to the 'Scheduled Bookings' or 'Actual Bookings' mode before trying to "
               "swap Employees within the day.");
}

bool remove_employee_from_day(int employee_id) {
    const std::optional<bool> actual = booking_view_actual_flag();
    if (!actual) {
        message_box(remove_employee_refusal_text(), mb_ok_only);
        return false;
    }
    if (current_week().data.RemoveEmployeeFromRosterDay == 0)
        return false;
    const int day = current_week().current_day();
    // The week is read again once the employee's rows are gone: another day's unsaved changes would
    // be dropped there, so nothing is saved or deleted while a day other than this one holds any.
    if (!other_days_saved_or_told(day))
        return false;
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    return run_transaction_saving_day(
        day, {location_id, class_id, job_description_id}, QStringLiteral("Remove Employee From Day"),
        [&] {
            db::transaction transaction;
            // An unedited day has nothing of the planner's to write: only the employee's rows go.
            save_day_if_edited(day, {location_id, class_id, job_description_id}, *actual,
                               QStringLiteral("Remove Employee From Day"));
            delete_roster_bookings_by_employee_date(employee_id, roster_day_date(day), *actual);
            transaction.commit();
        },
        [] {
            current_roster_view().clear_roster_grids();
            reload_shown_day();
        });
}

void save_day_after_swap() {
    const std::optional<bool> actual = booking_view_actual_flag();
    if (!actual)
        return;
    const int day = current_week().current_day();
    const int job_description_id = get_current_job_description_id();
    // The list shows the day as memory holds it whatever became of the save: the swap saved, the
    // swap kept on the screen unsaved (Cancel, a busy file), or the day read again (Reload).
    try {
        save_roster_day_unless_answered(day, get_current_location_id(), get_current_class_id(0),
                                        job_description_id, *actual);
    } catch (...) {
        current_roster_view().fill_employee_list(day, job_description_id);
        throw;
    }
    current_roster_view().fill_employee_list(day, job_description_id);
}

void reload_shown_day() {
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    initialise_roster_week();
    load_roster_day(current_week().current_day(), location_id, 0, class_id, job_description_id);
    current_roster_view().display_roster_day(current_week().current_day(),
                                             current_week().periods.split_parameter_grid);
}

} // namespace corvane
