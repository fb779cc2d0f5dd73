// Moving the week editor to another day, week, location, booking type or job description, re-reading
// the shown day (undo, public holidays) and saving it from the toolbar. Every move leaves the shown
// day by the same steps, some of them left out by each command: save, reset the week, load, redraw.
//
// The save step passes over a day without unsaved changes: its copy in memory may be older than
// what another planner has saved since, and it is read again when next shown.
//
// A save that fails keeps the day's changes in memory: the command reports it and stops, and a
// selector that had already moved goes back to the entry of the day still shown.
//
// A command reads, and writes, what the day it goes to needs before it takes the shown day off the
// screen: when another planner keeps the file past the wait, the week in memory goes back to what it
// was and the editor stays on the day, week and selection it shows, complete, and the planner can
// try again.
#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/ztable_alternate_day_off.h"
#include "maintenance/public_holiday_frm.h"
#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/auto/pass_day_saves.h"
#include "roster/dialogs/calendar_frm.h"
#include "roster/editor/display_options.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/changes_outcome.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/week_changes.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"
#include "ui_roster_frm.h"
#include "widgets/balloon_tip.h"
#include "widgets/colours.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/picture_registry.h"

#include <QAction>
#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

namespace corvane {

namespace {

const QString day_button_source = QStringLiteral("button_Click");

bool is_editing_view_mode(int mode) {
    return mode == booking_view_scheduled || mode == booking_view_actual || mode == booking_view_adherence;
}

QString day_date_text() {
    return roster_day_date(current_week().current_day()).toString(QStringLiteral("dd MMM yy"));
}

// Loads the shown day with the current class and job description.
void load_current_day(int location_id, int mode) {
    load_roster_day(current_week().current_day(), location_id, mode, get_current_class_id(0),
                    get_current_job_description_id());
}

// What became of the work when a day button could not read the day chosen: the editor stays on
// the day shown; the changes of the day left were saved first when there were any.
QString day_not_read_outcome(bool left_day_saved) {
    const QString not_shown =
        QStringLiteral("The day you chose could not be read, so the day shown has not changed.");
    return with_changes_outcome(not_shown, left_day_saved, false);
}

// What became of the work when a week, location or job-description change could not get from the
// file what it needs (`not_opened` says what could not be opened, `unchanged` what stays on the
// screen).
QString not_opened_outcome(const QString& not_opened, const QString& unchanged, bool left_day_saved,
                           bool changes_on_screen) {
    return with_changes_outcome(not_opened + QStringLiteral(" could not be opened, so ") + unchanged +
                                    QStringLiteral(" has not changed."),
                                left_day_saved, changes_on_screen);
}

// The same for a chosen week, location or job description, told once the day left (`day`, which
// `had_changes` before its save) is back in memory as it was.
QString choice_not_opened_outcome(const QString& chosen, bool had_changes, int day) {
    const bool changes_on_screen = day_has_unsaved_changes(day);
    return not_opened_outcome(QStringLiteral("The ") + chosen + QStringLiteral(" you chose"),
                              QStringLiteral("the ") + chosen + QStringLiteral(" shown"),
                              had_changes && !changes_on_screen, changes_on_screen);
}

// The same for a booking type that could not be changed: the selector is back on the type shown.
QString booking_type_not_changed_outcome(bool left_day_saved, bool changes_on_screen) {
    return with_changes_outcome(QStringLiteral("The booking type has not been changed."), left_day_saved,
                                changes_on_screen);
}

// What became of the work when the shown day could not be read again (public holidays), its
// changes saved first or not.
QString day_not_read_again_outcome(bool changes_saved, bool changes_on_screen) {
    if (changes_on_screen)
        return QStringLiteral("The day could not be read again, so your changes are still on the screen and "
                              "not saved.");
    return with_changes_outcome(QStringLiteral("The day could not be read again, so the day shown has not "
                                               "changed."),
                                changes_saved, false);
}

// Runs a save of the editor's; false when it failed: the failure was reported under `source` (a
// busy file with `busy_outcome`, by default that the changes are kept), unless the planner has
// answered the question about another planner's change.
bool saved_or_told(const QString& source, const QString& busy_outcome, const std::function<void()>& save) {
    try {
        save();
    } catch (const run_time_error& error) {
        if (!save_failure_already_told(error))
            report_command_error(error, source,
                                 busy_outcome.isEmpty() ? changes_kept_outcome() : busy_outcome);
        return false;
    }
    return true;
}

} // namespace

bool roster_frm::save_unsaved_days_or_told(const day_save_selection& selection, bool actual,
                                           const QString& source, const QString& command,
                                           const QString& busy_outcome) {
    const QList<int> days = days_with_unsaved_changes();
    try {
        save_unsaved_days(selection, actual, command);
    } catch (const run_time_error& error) {
        if (save_failure_already_told(error))
            return false;
        // Nothing was written: the box says so of every day, whatever the cause, in the program's
        // words; the engine's go to the log.
        if (is_database_busy(error)) {
            report_database_busy(error, busy_outcome.isEmpty() ? changes_kept_outcome() : busy_outcome);
        } else {
            log_error(QStringLiteral("Error: %1: %2").arg(source, error.description()), source);
            message_box(database_failure_text(error, file_use::writing, days_not_saved_text(days)),
                        mb_critical);
        }
        return false;
    }
    return true;
}

bool roster_frm::save_shown_day(int location_id, int job_description_id, bool always, const QString& source,
                                bool unedited_too, const QString& busy_outcome, const QString& command) {
    const int mode = current_week().data.booking_view_mode;
    if (!always && !is_editing_view_mode(mode))
        return true;
    const int day = current_week().current_day();
    // Every command but the day button and the toolbar's save reads the week again afterwards, which
    // would drop another day's unsaved changes: it does not begin while one holds any.
    if (source != day_button_source && !unedited_too && !other_days_saved_or_told(day))
        return false;
    // A day not read since the week was dropped (a saved automatic week that the busy file kept from
    // being shown) holds nothing of the planner's: writing it would only empty the day in the file.
    const bool never_read = !current_week().data.days[day].stored.taken;
    const day_save_selection selection{location_id, get_current_class_id(0), job_description_id};
    const bool actual = mode == booking_view_actual || mode == booking_view_adherence;
    return saved_or_told(source, busy_outcome, [&] {
        // The toolbar's save writes the day as asked; every other command by the week's one rule.
        if (unedited_too && !never_read)
            save_roster_day(day, selection, actual, command);
        else
            save_day_if_edited(day, selection, actual, command);
    });
}

bool roster_frm::save_on_leaving(const QString& source, const QString& command, const QString& busy_outcome) {
    // Every day that holds changes leaves with the editor: they are saved together, in one
    // transaction, or none is, and the editor stays open with them all in memory.
    const int mode = current_week().data.booking_view_mode;
    if (!is_editing_view_mode(mode))
        return true;
    const day_save_selection selection{get_current_location_id(), get_current_class_id(0),
                                       get_current_job_description_id()};
    return save_unsaved_days_or_told(selection, mode == booking_view_actual || mode == booking_view_adherence,
                                     source, command, busy_outcome);
}

bool roster_frm::save_shown_day_before(const QString& source, const QString& not_done,
                                       const QString& command) {
    return save_shown_day(saved_location_id, shown_job_description_id, false, source, false,
                          with_changes_outcome(QStringLiteral("The day shown could not be saved, so ") +
                                                   not_done + QLatin1Char('.'),
                                               false, true),
                          command);
}

void roster_frm::run_week_pass(const QString& source, const QString& not_done, const QString& command,
                               const std::function<bool(bool)>& pass) {
    if (current_week().data.booking_view_mode != booking_view_scheduled)
        return;
    const int day = current_week().current_day();
    const bool had_changes = day_has_unsaved_changes(day);
    if (!save_shown_day_before(source, not_done, command))
        return;
    // The pass reads the week and saves the days it changes, the shown one among them, and draws
    // the shown day as it left it before its closing words (a day it dropped or left to another
    // planner's change read again first). A pass that did not run (the busy file kept the week from
    // being read) left the week, and the screen, as they were. One that failed on its way is drawn
    // here, before the failure is told.
    try {
        pass(had_changes && !day_has_unsaved_changes(day));
    } catch (...) {
        show_shown_day_after_pass();
        throw;
    }
}

// ------------------------------------------------------------------------------------------------
// Day buttons

void roster_frm::button_Click(int index) {
    const int location_id = get_current_location_id();
    if (selection_events_muted == 0) {
        const int left = current_week().current_day();
        const bool had_changes = day_has_unsaved_changes(left);
        if (!save_shown_day(saved_location_id, shown_job_description_id, false, day_button_source))
            return;
        const int day = index + 1;
        wait_cursor hourglass;
        // What the load reads the display reads again: one reading of each option for both.
        const preference_read_scope preferences;
        // A day visited since the last reset is shown as it was left, from memory, unless it was left
        // without unsaved changes (save_shown_day): then it is read again. A day that holds changes
        // no save has written is shown as memory holds it: reading it would drop them.
        const bool read = read_or_restore_week(
            [&] {
                if (current_week().data.days[day].loaded != -1 && !day_has_unsaved_changes(day)) {
                    initialise_day(day);
                    if (location_id == all_locations_id)
                        load_roster_day(day, location_id, 0, 0, 0);
                    else
                        load_roster_day(day, location_id, 0, get_current_class_id(0),
                                        get_current_job_description_id());
                }
                read_display_options();
            },
            [&](const run_time_error& error) {
                report_database_busy(error,
                                     day_not_read_outcome(had_changes && !day_has_unsaved_changes(left)));
            });
        if (!read)
            return;
        current_week().set_current_day(day);
        // Shown even when the day stays (day_changed shows it when the day changes).
        show_current_day_header(day);
        clear_bottom_panels();
        clear_roster_grids();
        display_roster_day(day, current_week().periods.split_parameter_grid);
    }
    if (roster_day_date(current_week().current_day()) == clock_today()) {
        if (current_week().data.booking_view_mode == booking_view_actual) {
            message_box(QStringLiteral("You are viewing the real time date ") +
                            QLocale::system().toString(clock_today(), QLocale::ShortFormat) +
                            QStringLiteral(".\r\n\r\nThe automatic refresh of 'Time & Attendance' data is "
                                           "now on,\r\nso that Agent/Employee data will be reflected in real "
                                           "time on your screen."),
                        mb_ok_only);
            current_week().data.time_and_attendance_refresh = 100;
            timer_time_and_attendance->start();
        } else {
            timer_time_and_attendance->stop();
        }
    }
}

void roster_frm::day_button_click(int index) {
    button_Click(index);
}

// ------------------------------------------------------------------------------------------------
// Weeks

void roster_frm::change_week(int step) {
    const int day = current_week().current_day();
    const bool had_changes = day_has_unsaved_changes(day);
    if (!save_shown_day(saved_location_id, shown_job_description_id, true, QStringLiteral("change_week")))
        return;
    const int location_id = get_current_location_id();
    const int class_id = get_current_class_id(0);
    const int job_description_id = get_current_job_description_id();
    const preference_read_scope preferences;
    // The chosen week is shown only once its generated days off are in the file: without them its
    // employees would look free on those days. Whatever fails, the editor stays on the week shown.
    bool writing = false;
    const bool read = read_or_restore_week_on_failure(
        [&] {
            initialise_roster_week();
            set_roster_week_containing_date(current_week().data.week_start_date.addDays(step));
            writing = true;
            generate_alternate_day_off_leave_for_week(current_week().data.week_start_date,
                                                      current_week().data.week_start_date.addDays(6));
            writing = false;
            load_roster_day(day, location_id, 0, class_id, job_description_id);
            load_day_required_shifts(day, location_id, class_id, job_description_id);
            read_display_options();
        },
        [&](const run_time_error& error) {
            report_database_failure(error, writing ? file_use::writing : file_use::reading,
                                    choice_not_opened_outcome(QStringLiteral("week"), had_changes, day));
        });
    if (!read)
        return;
    if (step > 0)
        ui->Grid->set_col(0);
    clear_roster_grids();
    if (step < 0)
        ui->Label6->setText(day_date_text());
    display_roster_day(day, current_week().periods.split_parameter_grid);
    if (step > 0) {
        ui->Label6->setText(day_date_text());
        ui->Grid->setFocus();
    }
}

void roster_frm::SSCommand2_Click() {
    change_week(-7);
}

void roster_frm::SSCommand3_Click() {
    change_week(7);
}

void roster_frm::mnuOption_RosterViewRosterWeekBeginning_Click() {
    const int left = current_week().current_day();
    const bool had_changes = day_has_unsaved_changes(left);
    int start_day = 0;
    try {
        start_day = get_user_preference(QStringLiteral("start_day"));
    } catch (const run_time_error& error) {
        if (!is_database_busy(error))
            throw;
        report_database_busy(error, not_opened_outcome(QStringLiteral("The calendar"),
                                                       QStringLiteral("the week shown"), false, had_changes));
        return;
    }
    const std::optional<picked_date> picked = pick_date(this, start_day);
    repaint();
    if (!picked)
        return;
    if (!save_shown_day(get_current_location_id(), get_current_job_description_id(), true,
                        QStringLiteral("View Roster for Week Beginning")))
        return;
    const QDate shown_week_start = current_week().data.week_start_date;
    const preference_read_scope preferences;
    // As the week buttons: the chosen week with its generated days off in the file, or none.
    bool writing = false;
    const bool read = read_or_restore_week_on_failure(
        [&] {
            initialise_roster_week();
            set_roster_week_start_date_value(picked->date);
            writing = true;
            generate_alternate_day_off_leave_for_week(current_week().data.week_start_date,
                                                      current_week().data.week_start_date.addDays(6));
            writing = false;
            load_roster_day(1, ui->LocationCombo->item_data(ui->LocationCombo->list_index()), 0,
                            get_current_class_id(0), get_current_job_description_id());
            read_display_options();
        },
        [&](const run_time_error& error) {
            report_database_failure(error, writing ? file_use::writing : file_use::reading,
                                    choice_not_opened_outcome(QStringLiteral("week"), had_changes, left));
        });
    if (!read)
        return;
    const QDate picked_week_start = current_week().data.week_start_date;
    button[current_week().current_day() - 1]->setEnabled(true);
    // The header that follows the change of day would disable day 1's button; this command
    // disables none, and day 1's keeps the state it had.
    const bool day_one_enabled = button[0]->isEnabled();
    current_week().set_current_day(1);
    button[0]->setEnabled(day_one_enabled);
    // The muted day button's test for today looks at day 1 of the week shown before the change.
    current_week().data.week_start_date = shown_week_start;
    selection_events_muted = -1;
    button_Click(0);
    selection_events_muted = 0;
    current_week().data.week_start_date = picked_week_start;
    ui->day_label->setText(get_day_name(convert_roster_day_nr_to_weekday(1)));
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
    repaint();
    ui->Label5->setText(picked->text);
}

// ------------------------------------------------------------------------------------------------
// Selectors

void roster_frm::restore_location_combo() {
    frt_combo& combo = *ui->LocationCombo;
    for (int i = 0; i < combo.list_count(); ++i) {
        if (combo.item_data(i) == saved_location_id) {
            selection_events_muted = -1;
            combo.set_list_index(i);
            selection_events_muted = 0;
            break;
        }
    }
    show_location_bar_picture();
}

void roster_frm::restore_job_description_combo(int class_id, int job_description_id) {
    frt_combo& combo = *ui->ClassJobDescriptionCombo;
    int index = 0;
    for (int i = 1; i < combo.list_count(); ++i)
        if (combo.item_data(i) == job_description_id && requirement_mirror_text(i, 0).toInt() == class_id)
            index = i;
    selection_events_muted = -1;
    combo.set_list_index(index);
    selection_events_muted = 0;
}

bool roster_frm::change_location() {
    if (is_busy()) {
        restore_location_combo();
        return false;
    }
    const int location_id = get_current_location_id();
    const int day = current_week().current_day();
    const bool had_changes = day_has_unsaved_changes(day);
    shown_job_description_id = get_current_job_description_id();
    if (!save_shown_day(saved_location_id, shown_job_description_id, false,
                        QStringLiteral("LocationCombo_Click"))) {
        restore_location_combo();
        return false;
    }
    // The job-description selector goes back to its first entry, all job descriptions: the day is
    // read for that, and the preference written last, when everything else has been read.
    const int mode = is_class_job_description_mode();
    QString class_warning;
    const preference_read_scope preferences;
    const bool read = read_or_restore_week(
        [&] {
            initialise_roster_week();
            if (location_id == all_locations_id)
                load_roster_day(day, location_id, 0, 0, 0);
            else
                load_roster_day(day, location_id, mode, get_current_class_id(0), 0);
            read_display_options();
            class_warning = class_for_location_warning(location_id, ui->LocationCombo->currentText());
            update_user_preference(QStringLiteral("view_bookings_by_job_description"), 0);
        },
        [&](const run_time_error& error) {
            restore_location_combo();
            report_database_busy(error,
                                 choice_not_opened_outcome(QStringLiteral("location"), had_changes, day));
        });
    if (!read)
        return false;
    show_location_bar_picture();
    selection_events_muted = -1;
    ui->ClassJobDescriptionCombo->set_list_index(0);
    selection_events_muted = 0;
    menu_item(QStringLiteral("View_Bookings_by_Job_Description_Colour"))->setChecked(false);
    set_text_colour(ui->ClassJobDescriptionCombo, Qt::black);
    set_text_colour(ui->LocationCombo, Qt::blue);
    if (get_current_job_description_id() == 0)
        collapse_parameter_grid(ui->ClassJobDescriptionCombo->list_index(),
                                current_week().periods.split_parameter_grid);
    current_week().data.colour_by_location = -1;
    current_week().data.colour_by_job_description = 0;
    display_roster_day(day, current_week().periods.split_parameter_grid);
    if (!class_warning.isEmpty())
        message_box(class_warning, mb_exclamation | mb_ok_only);
    return true;
}

bool roster_frm::change_job_description() {
    const int location_id = get_current_location_id();
    // The selection of the day still shown, for a change that cannot be made.
    const int shown_class_id = get_current_class_id(0);
    const int shown_id = requirement_mirror_text(0, 1).toInt();
    if (is_busy()) {
        restore_job_description_combo(shown_class_id, shown_id);
        return false;
    }
    const int day = current_week().current_day();
    const bool had_changes = day_has_unsaved_changes(day);
    if (!save_shown_day(saved_location_id, shown_job_description_id, false,
                        QStringLiteral("ClassJobDescriptionCombo_Click"))) {
        restore_job_description_combo(shown_class_id, shown_id);
        return false;
    }
    frt_combo& combo = *ui->ClassJobDescriptionCombo;
    const int index = combo.list_index();
    const int job_description_id = combo.item_data(index);
    const int class_id = get_current_class_id(index);
    const preference_read_scope preferences;
    const bool read = read_or_restore_week(
        [&] {
            initialise_roster_week();
            load_roster_day(day, location_id, is_class_job_description_mode(), class_id, job_description_id);
            read_display_options();
            update_user_preference(QStringLiteral("view_bookings_by_job_description"), -1);
        },
        [&](const run_time_error& error) {
            restore_job_description_combo(shown_class_id, shown_id);
            report_database_busy(
                error, choice_not_opened_outcome(QStringLiteral("job description"), had_changes, day));
        });
    if (!read)
        return false;
    show_chosen_job_description(day, index, class_id, job_description_id);
    return true;
}

void roster_frm::show_chosen_job_description(int day, int index, int class_id, int job_description_id) {
    frt_combo& combo = *ui->ClassJobDescriptionCombo;
    set_current_class_job_description(class_id, job_description_id, combo.currentText());
    menu_item(QStringLiteral("View_Bookings_by_Job_Description_Colour"))->setChecked(true);
    set_text_colour(ui->ClassJobDescriptionCombo, Qt::blue);
    set_text_colour(ui->LocationCombo, Qt::black);
    shown_job_description_id = get_current_job_description_id();
    if (job_description_id != 0) {
        collapse_parameter_grid(index, current_week().periods.split_parameter_grid);
        const int n = job_description_id % 30 == 0 ? 1 : job_description_id % 30;
        ui->JobDescriptionBarPicture->setPixmap(named_picture(QStringLiteral("BAR") + QString::number(n))
                                                    .scaled(ui->JobDescriptionBarPicture->size(),
                                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ui->JobDescriptionBarPicture->setVisible(true);
        ui->LocationBarPicture->setVisible(false);
    } else {
        ui->JobDescriptionBarPicture->setVisible(false);
        ui->LocationBarPicture->setVisible(true);
        collapse_parameter_grid(index, current_week().periods.split_parameter_grid);
    }
    display_roster_day(day, current_week().periods.split_parameter_grid);
}

void roster_frm::restore_booking_type_combo(int index) {
    // The muted Click writes the entry's class into row 0 of Grid2: row 0 goes back to the
    // selection of the day shown.
    const int class_id = get_current_class_id(0);
    const int job_description_id = requirement_mirror_text(0, 1).toInt();
    const QString text = requirement_mirror_text(0, 2);
    selection_events_muted = -1;
    ui->AllJDAllClassJDCombo->set_list_index(index);
    selection_events_muted = 0;
    set_current_class_job_description(class_id, job_description_id, text);
}

bool roster_frm::change_booking_type(int shown_index) {
    if (is_busy()) {
        restore_booking_type_combo(shown_index);
        return false;
    }
    frt_combo& types = *ui->AllJDAllClassJDCombo;
    const int index = types.list_index();
    const int view_by = index == 0 ? 0 : 1;
    // Entry 0 books per job description alone (class 0), the other per class and job description.
    const int class_id = view_by;
    const int day = current_week().current_day();
    const bool had_changes = day_has_unsaved_changes(day);
    if (!save_shown_day(saved_location_id, shown_job_description_id, false,
                        QStringLiteral("AllJDAllClassJDCombo_Click"), false,
                        booking_type_not_changed_outcome(false, true))) {
        restore_booking_type_combo(shown_index);
        return false;
    }
    // The job-description selector goes back to its first entry, all job descriptions (or all
    // class and job description pairs): its list and the day are read for that, and the options
    // written last, together, when everything else has been read.
    const int location_id = get_current_location_id();
    int& split = current_week().periods.split_parameter_grid;
    std::vector<roster_job_description_entry> entries;
    const preference_read_scope preferences;
    const bool read = read_or_restore_week(
        [&] {
            entries = read_class_job_descriptions(location_id, view_by);
            initialise_roster_week();
            load_roster_day(day, location_id, view_by, class_id, 0);
            read_display_options();
            db::transaction writing;
            update_user_preference(QStringLiteral("View Bookings By"), view_by);
            if (split == -1)
                write_collapsed_grid_options();
            update_user_preference(QStringLiteral("view_bookings_by_job_description"), 0);
            writing.commit();
        },
        [&](const run_time_error& error) {
            restore_booking_type_combo(shown_index);
            const bool changes_on_screen = day_has_unsaved_changes(day);
            report_database_busy(error, booking_type_not_changed_outcome(had_changes && !changes_on_screen,
                                                                         changes_on_screen));
        });
    if (!read)
        return false;
    shown_booking_type_index = index;
    current_week().set_shown_class_job_description_mode(view_by);
    set_current_class_job_description(class_id, 0, QString());
    show_collapsed_parameter_grid(0, split);
    // The entry's Click only colours the selectors: the day it would read has been read above.
    selection_events_muted = -1;
    fill_class_job_description_combo(entries, view_by, split);
    selection_events_muted = 0;
    show_chosen_job_description(day, 0, class_id, 0);
    set_text_colour(ui->ClassJobDescriptionCombo, Qt::black);
    set_text_colour(ui->LocationCombo, Qt::blue);
    message_box(
        QStringLiteral("You have selected to view 'Required Staff Levels' by '") + types.currentText() +
            QStringLiteral("'\r\n\r\nAutomatic Rostering can be performed at either 'Job Description' "
                           "or 'Class/Job Description' levels.\r\n\r\nJob Description Level :- "
                           "Corvane will select the most appropriate Staff member of 'any' "
                           "Class.\r\n\r\nClass/Job Description :- Corvane will select only select "
                           "Employees of the Class/Job Description for which you have entered "
                           "Required Staff Levels."),
        mb_exclamation | mb_ok_only);
    return true;
}

void roster_frm::Grid2_DblClick() {
    if (is_busy() || get_current_job_description_id() != 0)
        return;
    const int row = ui->Grid2->row();
    // Row 0 of Grid2 as the day shown has it: a change that cannot be made goes back to it.
    const int shown_class_id = get_current_class_id(0);
    const int shown_id = requirement_mirror_text(0, 1).toInt();
    const QString shown_text = requirement_mirror_text(0, 2);
    set_current_class_job_description(get_current_class_id(row), get_requirement_row_job_description_id(row),
                                      get_requirement_row_text(row));
    frt_combo& combo = *ui->ClassJobDescriptionCombo;
    combo.set_list_index(row);
    if (shown_job_description_id != combo.item_data(combo.list_index())) {
        set_current_class_job_description(shown_class_id, shown_id, shown_text);
        restore_job_description_combo(shown_class_id, shown_id);
    }
}

// ------------------------------------------------------------------------------------------------
// Re-reading the shown day

void roster_frm::mnuOption_RosterSetPublicHoliday_Click() {
    // The day is read again from the file below: what was changed on it is saved first.
    const bool had_changes = day_has_unsaved_changes(current_week().current_day());
    if (!save_shown_day_before(QStringLiteral("mnuOption_RosterSetPublicHoliday"),
                               QStringLiteral("the public holidays have not been opened"),
                               QStringLiteral("Set Public Holiday")))
        return;
    show_public_holidays();
    read_shown_day_again(0, had_changes && !day_has_unsaved_changes(current_week().current_day()));
}

void roster_frm::Check1_MouseDown() {
    if (current_week().data.AddRemovePublicHoliday == 0)
        return;
    if (ui->Check1->isChecked()) {
        ui->Check1->setChecked(false);
        return;
    }
    if (message_box(QStringLiteral("Do you want to create a Public Holiday for this day?"),
                    mb_yes_no_cancel) != mb_yes)
        return;
    const bool had_changes = day_has_unsaved_changes(current_week().current_day());
    if (!save_shown_day_before(QStringLiteral("Check1"), QStringLiteral("no public holiday has been created"),
                               QStringLiteral("the public holiday")))
        return;
    show_public_holidays();
    read_shown_day_again(is_class_job_description_mode(),
                         had_changes && !day_has_unsaved_changes(current_week().current_day()));
}

void roster_frm::read_shown_day_again(int mode, bool changes_saved) {
    const int day = current_week().current_day();
    const preference_read_scope preferences;
    const bool read = read_or_restore_week(
        [&] {
            initialise_roster_week();
            load_current_day(get_current_location_id(), mode);
            read_display_options();
        },
        [&](const run_time_error& error) {
            report_database_busy(error,
                                 day_not_read_again_outcome(changes_saved, day_has_unsaved_changes(day)));
        });
    if (!read)
        return;
    display_roster_day(day, current_week().periods.split_parameter_grid);
}

void roster_frm::Undo_Click() {
    // The week is read again: another day's unsaved changes are not Undo's to drop.
    if (!other_days_saved_or_told(current_week().current_day()))
        return;
    // Read before the day's edits leave the screen: a file another planner keeps leaves them there.
    // Dropping the shown day's edits is the command's purpose; another day's are kept.
    const unsaved_changes_dropped_scope undone({current_week().current_day()});
    const preference_read_scope preferences;
    const bool read = read_or_restore_week(
        [&] {
            initialise_roster_week();
            load_current_day(get_current_location_id(), 0);
            read_display_options();
        },
        [](const run_time_error& error) {
            report_database_busy(error, QStringLiteral("The day could not be read again, so your changes "
                                                       "are still on the screen and not saved."));
        });
    if (!read)
        return;
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
    menu_item(QStringLiteral("Undo"))->setEnabled(false);
}

void roster_frm::toolbar_corvane_standard_ButtonClick(const QString& key) {
    if (key == u"save")
        save_shown_day(saved_location_id, shown_job_description_id, false, QStringLiteral("save"), true);
    else if (key == u"ViewEmployeeAvailabilityPreferences") {
        QAction* item = menu_item(QStringLiteral("mnuOption_ViewEmployeePreferenceTimes"));
        item->setChecked(!item->isChecked());
        mnuOption_ViewEmployeePreferenceTimes_Click();
    }
}

// ------------------------------------------------------------------------------------------------

void roster_frm::connect_navigation_events() {
    // Every command does nothing while a long run lets events through.
    const auto command = [this](auto handler, const char* source) {
        return [this, handler, source] {
            if (is_busy())
                return;
            run_guarded(source, [&] { handler(this); });
        };
    };
    for (int i = 0; i < button.size(); ++i)
        connect_guarded(button[i], &QPushButton::clicked, this,
                        command([i](roster_frm* editor) { editor->button_Click(i); }, "button_Click"));
    connect_guarded(ui->SSCommand2, &QAbstractButton::clicked, this,
                    command(std::mem_fn(&roster_frm::SSCommand2_Click), "SSCommand2_Click"));
    connect_guarded(ui->SSCommand3, &QAbstractButton::clicked, this,
                    command(std::mem_fn(&roster_frm::SSCommand3_Click), "SSCommand3_Click"));
    connect_guarded(ui->Grid2, &grid_control::DblClick, this,
                    command(std::mem_fn(&roster_frm::Grid2_DblClick), "Grid2_DblClick"));
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } items[] = {
        {"mnuOption_RosterViewRosterWeekBeginning",
         &roster_frm::mnuOption_RosterViewRosterWeekBeginning_Click},
        {"mnuOption_RosterSetPublicHoliday", &roster_frm::mnuOption_RosterSetPublicHoliday_Click},
        {"Undo", &roster_frm::Undo_Click},
    };
    for (const auto& item : items)
        connect_guarded(menu_item(QString::fromLatin1(item.item)), &QAction::triggered, this,
                        command(std::mem_fn(item.handler), item.item));
    for (QAction* action : toolbar_corvane_standard->actions()) {
        const QString key = action->objectName();
        connect_guarded(
            action, &QAction::triggered, this,
            command([key](roster_frm* editor) { editor->toolbar_corvane_standard_ButtonClick(key); },
                    "toolbar_corvane_standard_ButtonClick"));
    }
    connect_hint_events();
}

} // namespace corvane
