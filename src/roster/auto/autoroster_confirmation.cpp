/*
 * Holds the non-widget side of automatic scheduling's confirmation: the method list, the help
 * texts and how a method choice is stored in the current week. It also holds the command, which
 * checks the view mode and job description, asks through the installed window and starts one of
 * the two generators. The window is a plain function pointer set from outside, so the command can
 * ask without knowing the dialog class.
 */
#include "roster/auto/autoroster_confirmation.h"

#include "data/ztable_days.h"
#include <QLocale>
#include "data/ztable_job_description.h"
#include "data/ztable_location.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "roster/auto/roster_auto_required_fill.h"
#include "roster/auto/roster_auto_week.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_view.h"
#include "roster/model/roster_week.h"

namespace corvane {

namespace {

// Null until a window is installed; until then show_autoroster_action_confirmation answers
// cancelled and the command does nothing.
autoroster_confirmation_window g_window = nullptr;

QString help_message(int location_id, int job_description_id, const QDate& week_start,
                     const QString& ending) {
    // The date is formatted with an English locale, so weekday and month names stay English
    // whatever the system locale is. The location and job description names are trimmed.
    return QStringLiteral("All Roster Bookings for the Location, '") +
           get_Location_name_by_id(location_id).trimmed() + QStringLiteral("',") +
           QStringLiteral(" and the Job Descriptipon, '") +
           get_job_description_by_id(job_description_id).trimmed() + QStringLiteral("',") +
           QStringLiteral(" for the Roster Week beginning ") +
           QLocale(QLocale::English).toString(week_start, QStringLiteral("dddd, dd MMM yyyy")) + ending;
}

} // namespace

QList<scheduling_method_entry> load_automatic_scheduling_methods() {
    db::query q(QStringLiteral("SELECT Description, preference_nr FROM Preferences"
                               " WHERE Preference_Name = 'automatic_scheduling_method' ORDER BY rowid"),
                QStringLiteral("load_automatic_scheduling_methods"));
    q.exec();
    QList<scheduling_method_entry> methods;
    while (q.next())
        methods << scheduling_method_entry{q.text(0), q.integer(1)};
    return methods;
}

QString remove_bookings_help_message(int location_id, int job_description_id, const QDate& week_start) {
    return help_message(location_id, job_description_id, week_start, QStringLiteral(", will be removed."));
}

QString retain_bookings_help_message(int location_id, int job_description_id, const QDate& week_start) {
    return help_message(location_id, job_description_id, week_start, QStringLiteral(", will be retained."));
}

// -1 and 0 are the values the command tests: any nonzero method runs the required-shifts
// generator, and 0 runs the workforce-requirements one.
void apply_automatic_scheduling_method(int item_data) {
    if (item_data == 1)
        current_week().data.automatic_scheduling_method = -1;
    else if (item_data == 2)
        current_week().data.automatic_scheduling_method = 0;
}

// Returns the window it replaced, so a caller can put that one back.
autoroster_confirmation_window set_autoroster_confirmation_window(autoroster_confirmation_window window) {
    const autoroster_confirmation_window previous = g_window;
    g_window = window;
    return previous;
}

dialog_answer show_autoroster_action_confirmation() {
    return g_window ? g_window() : dialog_answer::cancelled;
}

void automatically_generate_roster() {
    const int view_mode = current_week().data.booking_view_mode;
    // In the actual or adherence views generation is refused with a message; only the scheduled
    // view goes on.
    if (view_mode == booking_view_actual || view_mode == booking_view_adherence) {
        const QString mode =
            view_mode == booking_view_actual
                ? QStringLiteral("You are currently viewing Roster Bookings in the 'Actual Attendance' mode.")
                : QStringLiteral(
                      "You are currently viewing Roster Bookings in the 'Adherance/Variance' mode.");
        message_box(
            mode + QStringLiteral("\r\n\r\nYou cannot automatically generate a Schedule in this mode.\r\n\r\n"
                                  "Please change to the 'Scheduled Bookings' mode before electing to "
                                  "automatically generate a Schedule."));
        return;
    }
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    // A job description id of 0 is treated as none chosen: the planner is told, and focus and a
    // hint move to the job description combo.
    if (job_description_id == 0) {
        message_box(
            QStringLiteral("Please select a 'Job Description' in the 'Job Description' drop down list, "
                           "before automatically creating a schedule."));
        roster_view& view = current_roster_view();
        view.focus_class_job_description_combo();
        view.show_class_job_description_hint();
        return;
    }
    update_days_day_name(false);
    // Asked only after both checks have passed, so a refused command never shows the dialog.
    const dialog_answer answer = show_autoroster_action_confirmation();
    if (answer == dialog_answer::cancelled)
        return;
    // The week's bookings are removed by the method that runs (within the run's private copy, so
    // that a run that is not saved leaves the week in the file as it was), or by the method's own
    // refusal or No. The week in memory is reset by the method too: only after it has saved the
    // planner's unsaved edits, which a reset here would drop.
    const bool remove = answer == dialog_answer::remove_existing_bookings;
    // Read after the dialog because OK may just have set it; on Cancel the command has already
    // returned above.
    if (current_week().data.automatic_scheduling_method != 0)
        automatically_generate_roster_by_required_shifts(location_id, class_id, job_description_id, remove);
    else
        automatically_generate_roster_by_workforce_requirements(remove);
}

} // namespace corvane
