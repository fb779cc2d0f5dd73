#pragma once
// The AutoAssist command "For &Current Location / Job Description" and the logic of its
// confirmation dialog autoroster_action_confirmation_frm, which asks whether the week's bookings
// are to be removed or retained and which scheduling method is to be used.
#include "platform/dialog_answer.h"

#include <QDate>
#include <QList>
#include <QString>

namespace corvane {

struct scheduling_method_entry {
    QString description;
    int item_data =
        0; // the Preferences row's preference_nr: 1 by required shifts, 2 by workforce requirements
};

// The Preferences rows named 'automatic_scheduling_method', in table order.
QList<scheduling_method_entry> load_automatic_scheduling_methods();

// The dialog's help texts for the location, job description and week start.
QString remove_bookings_help_message(int location_id, int job_description_id, const QDate& week_start);
QString retain_bookings_help_message(int location_id, int job_description_id, const QDate& week_start);

// The dialog's get_fields: item data 1 sets current_week().data.automatic_scheduling_method to -1, item
// data 2 to 0; any other value leaves it.
void apply_automatic_scheduling_method(int item_data);

// Shows the confirmation dialog modally through the installed window; it answers cancelled,
// remove_existing_bookings or retain_existing_bookings and, after OK, sets
// automatic_scheduling_method. Without a window the answer is cancelled.
using autoroster_confirmation_window = dialog_answer (*)();
autoroster_confirmation_window set_autoroster_confirmation_window(autoroster_confirmation_window window);
dialog_answer show_autoroster_action_confirmation();

// The command: refuses outside the scheduled view and without a job description, writes the
// weekday names into Days, asks and runs the chosen generator. On Remove the week's planned
// bookings of the location and job description (retained employees' bookings stay) are removed by
// the generator: within its run, so that a run that is refused or fails leaves the week in the file
// as it was, or, when the generator refuses or is answered No, on its own, the week in memory then
// being reset. The generator saves the planner's unsaved edits before it drops the week in memory;
// when that save cannot be made, the command stops there with the edits on screen, unsaved, and
// nothing removed.
void automatically_generate_roster();

} // namespace corvane
