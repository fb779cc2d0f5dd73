// The week editor's whole-day required-shift commands (copy a day's or a week's, delete the
// day's, delete one shift's bookings) and the event connections of the required-shift controls.
#include "app/preferences.h"
#include "data/ztable_roster_shift.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/week_changes.h"
#include "roster/model/required_shift_edits.h"
#include "roster/model/read_after_writing.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/ztable_roster_booking_day.h"
#include "roster/model/ztable_roster_shift_day.h"
#include "roster/model/roster_week.h"
#include "ui_roster_frm.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>

namespace corvane {

namespace {

// The deletion takes planned bookings: like the automatic roster it is made only in the view
// that shows the plan alone (the actual view does not show them at all).
QString required_shift_bookings_refusal_text(int view_mode) {
    // Only the actual and adherence modes are refused, so any mode other than actual gets the
    // adherence sentence.
    const QString mode =
        view_mode == booking_view_actual
            ? QStringLiteral("You are currently viewing Roster Bookings in the 'Actual Attendance' mode.")
            : QStringLiteral("You are currently viewing Roster Bookings in the 'Adherance/Variance' mode.");
    // Appends the refusal and the way out after the mode sentence, separated by blank lines.
    return mode + QStringLiteral("\r\n\r\nYou cannot delete the 'Roster Bookings' of a 'Required Shift' in "
                                 "this mode.\r\n\r\nPlease change to the 'Scheduled Bookings' mode before "
                                 "electing to delete the 'Roster Bookings' of a 'Required Shift'.");
}

} // namespace

// Copies a picked day's required shifts onto the shown day after a yes to the warning. The copy's
// errors are reported without stopping: the day's shifts are reloaded and redrawn either way, so
// the screen shows whatever the store holds.
void roster_frm::mnuOption_CpyRqShiftsFromDayToCurrentDay_Click() {
    if (message_box(
            QStringLiteral("Warning ! Copying 'Required Shifts' from another day will override 'Required "
                           "Shifts' already allocated to this day (over all Locations/Classes/Job "
                           "Descriptions).\r\n\r\nAre you sure you want to copy 'Required Shifts' from "
                           "another day?"),
            mb_yes_no | mb_question) != mb_yes)
        return;
    // A cancelled calendar returns before anything is copied or reloaded.
    const std::optional<picked_date> picked = pick_date(this, 0);
    if (!picked)
        return;
    const int day = current_week().current_day();
    // The same day would be emptied before it is read: nothing to copy.
    if (picked->date != roster_day_date(day)) {
        // The copy goes from the picked date onto the shown day's date.
        try {
            copy_required_shifts_to_date(picked->date, roster_day_date(day));
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    }
    // Empties the day's in-memory shifts and reads them back for the current location, class and
    // job description, so the display shows the result of the copy.
    clear_day_required_shifts(day);
    load_day_required_shifts(day, get_current_location_id(), get_current_class_id(0),
                             get_current_job_description_id());
    // A local copy of the day is passed, so whatever display_roster_day does with its argument
    // leaves day alone.
    int shown = day;
    display_roster_day(shown, current_week().periods.split_parameter_grid);
}

// Copies a picked week's required shifts onto the shown week after a yes to the warning. Order
// matters: the shown day is saved, the week copied, then the day and its shifts read again and
// redrawn.
void roster_frm::mnoOption_copyRequirdShiftsWkCurrentWeek_Click() {
    if (message_box(
            QStringLiteral("Warning ! Copying 'Required Shifts' to this week will overwrite all current "
                           "'Required Shifts' for this week (over all Locations).\r\n\r\nAre you sure you "
                           "want to copy 'Required Shifts' from another week?"),
            mb_yes_no | mb_question) != mb_yes)
        return;
    // The calendar opens with the user's start_day preference, unlike the day copy which passes 0.
    const std::optional<picked_date> picked =
        pick_date(this, get_user_preference(QStringLiteral("start_day")));
    // A cancelled calendar leaves the week untouched.
    if (!picked)
        return;
    // The day is read again from the file below: what was changed on it is saved first.
    if (!save_shown_day_before(QStringLiteral("mnoOption_copyRequirdShiftsWkCurrentWeek"),
                               QStringLiteral("no 'Required Shifts' have been copied"),
                               QStringLiteral("the copy of the 'Required Shifts'")))
        return;
    const int day = current_week().current_day();
    // There is no catch here: a failed copy goes to the menu guard after the day was saved and
    // before anything is reloaded.
    copy_required_shifts_week(picked->date, current_week().data.week_start_date);
    // A day saved stays as it is; one without changes is read afresh.
    if (current_week().data.days[day].loaded != -1)
        initialise_day(day);
    // Reloads the day's bookings for the current selection after the copy.
    load_roster_day(day, get_current_location_id(), is_class_job_description_mode(), get_current_class_id(0),
                    get_current_job_description_id());
    // The day's shift list is emptied and read back so it shows the copied week.
    clear_day_required_shifts(day);
    load_day_required_shifts(day, get_current_location_id(), get_current_class_id(0),
                             get_current_job_description_id());
    int shown = day;
    display_roster_day(shown, current_week().periods.split_parameter_grid);
}

// Deletes the shown day's required shifts for the current location, class and job description with
// no confirmation and no save of the shown day, then reloads every required shift for the current
// job description.
void roster_frm::mnuOption_DeleteReqShiftsDayLctnJobDsks_Click() {
    const int day = current_week().current_day();
    delete_required_shifts(roster_day_date(day), get_current_location_id(), get_current_class_id(0),
                           get_current_job_description_id());
    full_reload_required_shifts(get_current_job_description_id());
}

// Deletes the planned bookings inside the selected required shift's periods. Each step can stop
// the command: a refused view mode, a row without a shift, a No to the confirmation, a failed
// save, a busy read-back.
void roster_frm::mnuOption_DeleteRostrBookngsForReqShift_Click() {
    const int view_mode = current_week().data.booking_view_mode;
    if (view_mode == booking_view_actual || view_mode == booking_view_adherence) {
        message_box(required_shift_bookings_refusal_text(view_mode));
        return;
    }
    const int day = current_week().current_day();
    // The time bar's rows count from 0 and the day's shifts from 1: bar row 2 is shift 3.
    const int k = ui->required_shifts_grid->row() + 1;
    // Rejects rows past the day's last shift, and any row below 0.
    if (k < 1 || k > count_day_required_shifts(day))
        return;
    // The shift's start and end periods are read before the save and reload, while the shift is
    // still the one the user picked.
    const int s = current_week().data.days[day].required_shifts[k].start_period;
    const int e = current_week().data.days[day].required_shifts[k].end_period;
    // The confirmation defaults to No.
    if (message_box(QStringLiteral("Are you sure you want to select the 'Roster Bookings' for the currently "
                                   "selected 'Required Shift'?"),
                    mb_yes_no | mb_critical | mb_default_button2) != mb_yes)
        return;
    // The deletion and the reload use the current location and job description; the save below
    // uses saved_location_id and shown_job_description_id, the selection the shown day was loaded
    // with.
    const int location_id = get_current_location_id();
    const int job_description_id = get_current_job_description_id();
    // The shown day is saved first, as a day button saves it: the reload below must not drop the
    // user's unsaved changes.
    try {
        save_day_if_edited(day, {saved_location_id, get_current_class_id(0), shown_job_description_id}, false,
                           QStringLiteral("the deletion of the required shift's bookings"));
    } catch (const run_time_error& error) {
        // A save failure the save itself has already told the user about is not reported a second
        // time.
        if (!save_failure_already_told(error))
            report_command_error(
                error, QStringLiteral("mnuOption_DeleteRostrBookngsForReqShift"),
                QStringLiteral("No bookings were deleted, and the changes on your screen have "
                               "been kept."));
        return;
    }
    // Removes the bookings matching the day's date, the location, the job description and the
    // shift's start and end periods.
    delete_roster_bookings_by_periods(roster_day_date(day), location_id, job_description_id, s, e);
    current_week().data.days[day].loaded = 0;
    // Reloads the shown day from the store; when the database is busy the user is told the
    // deletion was written but not shown, and the redraw is skipped.
    if (!read_back_after_writing(
            days_reset::shown_day,
            [&] {
                initialise_day(day);
                load_roster_day(day, location_id, is_class_job_description_mode(), get_current_class_id(0),
                                job_description_id);
            },
            [](const run_time_error& error) {
                report_database_busy(error, day_written_not_shown_text(QStringLiteral(
                                                "The bookings of the required shift have been deleted")));
            }))
        return;
    // Once the day is read back, the staff allocated is recounted before the tally, employee and
    // requirement rows are drawn again.
    clear_roster_grid();
    recount_day_staff_allocated_for_location(location_id, day);
    redraw_tally_grid(day);
    redraw_all_employee_rows(day);
    redraw_requirement_rows(day, location_id, job_description_id, 0);
}

// Each menu item, button and time-bar handler is run through run_guarded under a source name. Some
// list handlers instead swallow their errors or run with no try at all.
void roster_frm::connect_required_shifts_events() {
    // Every handler catches at its boundary: a failure is reported and the editor goes on.
    const auto guarded = [](const char* source, auto&& handler) { run_guarded(source, handler); };
    // Pairs each menu item's name with its handler; items the menu lacks are skipped below.
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } commands[] = {
        {"mnuOption_ViewRequiredShifts", &roster_frm::mnuOption_ViewRequiredShifts_Click},
        {"mnuOption_CpyRqShiftsFromDayToCurrentDay",
         &roster_frm::mnuOption_CpyRqShiftsFromDayToCurrentDay_Click},
        {"mnoOption_copyRequirdShiftsWkCurrentWeek",
         &roster_frm::mnoOption_copyRequirdShiftsWkCurrentWeek_Click},
        {"mnuOption_DeleteReqShiftsDayLctnJobDsks",
         &roster_frm::mnuOption_DeleteReqShiftsDayLctnJobDsks_Click},
        {"mnuOption_DeleteRostrBookngsForReqShift",
         &roster_frm::mnuOption_DeleteRostrBookngsForReqShift_Click},
    };
    for (const auto& command : commands)
        if (QAction* item = menu_item(QString::fromLatin1(command.item)))
            connect_guarded(item, &QAction::triggered, this, [this, guarded, command] {
                // The lambda holds its own copy of the entry, so the local table can go out of
                // scope after connecting.
                guarded(command.item, [&] { (this->*command.handler)(); });
            });
    connect_guarded(ui->add_required_shift_button, &QPushButton::clicked, this, [this, guarded] {
        guarded("add_required_shift_button", [this] { add_required_shift_button_Click(); });
    });
    connect_guarded(ui->delete_required_shift_button, &QPushButton::clicked, this, [this, guarded] {
        guarded("delete_required_shift_button", [this] { delete_required_shift_button_Click(); });
    });

    grid_control* bar = ui->required_shifts_grid;
    // The key code is passed on by reference, so a handler that sets it to 0 stops the grid's own
    // handling of that key.
    connect_guarded(bar, &grid_control::KeyDown, this, [this, guarded](int& key_code, int shift) {
        guarded("required_shifts_grid", [&] { required_shifts_grid_KeyDown(key_code, shift); });
    });
    connect_guarded(bar, &grid_control::KeyUp, this, [this, guarded](int&, int) {
        guarded("required_shifts_grid", [this] { required_shifts_grid_KeyUp(); });
    });
    connect_guarded(bar, &grid_control::DblClick, this, [this, guarded] {
        guarded("required_shifts_grid", [this] { required_shifts_grid_DblClick(); });
    });
    connect_guarded(
        bar, &grid_control::MouseDown, this, [this, guarded](int mouse_button, int, float x, float y) {
            guarded("required_shifts_grid", [&] { required_shifts_grid_MouseDown(mouse_button, x, y); });
        });
    connect_guarded(
        bar, &grid_control::MouseMove, this, [this, guarded](int mouse_button, int, float x, float y) {
            guarded("required_shifts_grid", [&] { required_shifts_grid_MouseMove(mouse_button, x, y); });
        });
    connect_guarded(bar, &grid_control::MouseUp, this, [this, guarded](int, int, float, float) {
        guarded("required_shifts_grid", [this] { required_shifts_grid_MouseUp(); });
    });
    connect_guarded(bar, &grid_control::RowColChange, this, [this] {
        // Stops silently at the first error.
        try {
            required_shifts_grid_RowColChange();
        } catch (const std::exception&) {
        }
    });
    // LostFocus runs with no try of its own.
    connect_guarded(bar, &grid_control::LostFocus, this, [this] { required_shifts_grid_LostFocus(); });

    grid_control* list = ui->RequiredShiftDBGrid;
    // The flag is -1 while the list has focus and 0 otherwise; RequiredShiftDBGrid_MouseMove picks
    // its hint text by it.
    connect_guarded(list, &grid_control::GotFocus, this, [this] { required_shift_list_has_focus = -1; });
    connect_guarded(list, &grid_control::LostFocus, this, [this] { required_shift_list_has_focus = 0; });
    connect_guarded(list, &grid_control::KeyDown, this, [this, guarded](int& key_code, int shift) {
        guarded("RequiredShiftDBGrid", [&] { RequiredShiftDBGrid_KeyDown(key_code, shift); });
    });
    // Key presses run with no guard; the handler filters the key by zeroing it.
    connect_guarded(list, &grid_control::KeyPress, this,
                    [this](int& key_ascii) { RequiredShiftDBGrid_KeyPress(key_ascii); });
    // Catches every std::exception and drops it without a report; used for the list's click,
    // key-up and row changes.
    const auto silently = [](auto&& handler) {
        try {
            handler();
        } catch (const std::exception&) {
        }
    };
    connect_guarded(list, &grid_control::Click, this,
                    [this, silently] { silently([this] { RequiredShiftDBGrid_Click(); }); });
    connect_guarded(list, &grid_control::KeyUp, this,
                    [this, silently](int&, int) { silently([this] { RequiredShiftDBGrid_KeyUp(); }); });
    connect_guarded(list, &grid_control::RowColChange, this,
                    [this, silently] { silently([this] { RequiredShiftDBGrid_RowColChange(); }); });
    // Mouse down and move on the list ignore their arguments and run with no try.
    connect_guarded(list, &grid_control::MouseDown, this,
                    [this](int, int, float, float) { RequiredShiftDBGrid_MouseDown(); });
    connect_guarded(list, &grid_control::MouseMove, this,
                    [this](int, int, float, float) { RequiredShiftDBGrid_MouseMove(); });
    // Releasing the mouse clears the highlight on both grids that a mouse down on a shift row set.
    connect_guarded(list, &grid_control::MouseUp, this, [this](int, int, float, float) {
        ui->RequiredShiftDBGrid->set_high_light(false);
        ui->required_shifts_grid->set_high_light(false);
    });

    // The spin button is a scroll bar whose arrows step: up is SpinUp, down SpinDown.
    QScrollBar* spin = ui->SpinButton;
    // The value sits at 1, the middle of 0 to 2, so either arrow can always step.
    spin->setRange(0, 2);
    spin->setValue(1);
    connect_guarded(spin, &QScrollBar::actionTriggered, this, [this, spin, guarded](int action) {
        if (action == QAbstractSlider::SliderSingleStepSub)
            guarded("SpinButton", [this] { SpinButton_SpinUp(); });
        else if (action == QAbstractSlider::SliderSingleStepAdd)
            guarded("SpinButton", [this] { SpinButton_SpinDown(); });
        // Setting the position inside actionTriggered replaces the step Qt was about to apply, so
        // the value stays at 1.
        spin->setSliderPosition(1);
    });
}

} // namespace corvane
