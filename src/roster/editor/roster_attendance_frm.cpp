// The booking views (scheduled, attendance, adherence), the periodic reload of the attendance view
// and the actual-times list beside the allocation grid, with its in-place editing.
#include "roster/editor/roster_event_filter.h"
#include "roster/editor/roster_frm.h"
#include "widgets/guarded_slot.h"

#include "app/configuration.h"
#include "app/preferences.h"
#include "platform/db/database.h"
#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/error_report.h"
#include "platform/message_box.h"
#include "platform/run_time_error.h"
#include "roster/editor/display_options.h"
#include "roster/editor/roster_view_menus.h"
#include "roster/model/changes_outcome.h"
#include "roster/model/read_after_writing.h"
#include "roster/model/roster_actual_times.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_day_commands.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/week_changes.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_week.h"
#include "roster/model/week_in_memory.h"
#include "ui_roster_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/grid_control.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTime>
#include <QTimer>

namespace corvane {

namespace {

// The list shows times in the medium form; it keeps and edits them as 24-hour "hh:nn".
QString shown_time(const QString& value) {
    // Only a valid "HH:mm" value is converted, so "13:05" becomes "01:05 PM". Any other text, such
    // as an empty or partial value, is shown unchanged.
    const QTime time = QTime::fromString(value, QStringLiteral("HH:mm"));
    return time.isValid() ? time.toString(QStringLiteral("hh:mm AP")) : value;
}

// Steps the time in the open editor by one period with the arrow keys, and finishes or cancels
// the edit with Enter and Esc.
class actual_time_keys : public roster_event_filter {
public:
    explicit actual_time_keys(roster_frm& editor) : roster_event_filter(&editor), editor_(editor) {}

    // The real work is done under run_guarded_or, which is handed false as its fallback result.
    bool eventFilter(QObject* watched, QEvent* event) override {
        return run_guarded_or("actual_times_grid", false, [&] { return filter_event(watched, event); });
    }

private:
    bool filter_event(QObject* watched, QEvent* event) {
        // Events other than key presses go on to the base filter untouched.
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* line = qobject_cast<QLineEdit*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps Enter from reaching the line edit, so the edit is finished only
        // through this call.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editor_.finish_actual_time_edit(true);
            return true;
        }
        if (key == Qt::Key_Escape) {
            editor_.finish_actual_time_edit(false);
            return true;
        }
        // The arrows step only the time columns; column 0 holds the booking number.
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && line && editor_.ui->actual_times_grid->col() > 0) {
            const QTime time =
                QTime::fromString(complete_actual_time_text(line->text()), QStringLiteral("HH:mm"));
            // Text that does not complete to a valid time swallows the arrow without any change.
            if (time.isValid()) {
                // The step is in seconds: one period, or 15 minutes when the period length is not
                // positive. With 30-minute periods it is 1800 s. QTime::addSecs wraps at midnight,
                // so Up from 23:45 in 15-minute steps gives 00:00.
                const int step =
                    (current_week().periods.minutes > 0 ? current_week().periods.minutes : 15) * 60;
                line->setText(
                    time.addSecs(key == Qt::Key_Up ? step : -step).toString(QStringLiteral("HH:mm")));
                // setText does not emit textEdited, so the booking is updated here after each
                // step.
                editor_.apply_actual_time_keystroke();
            }
            // Up and Down are always swallowed in the time columns, so they never move the list's
            // cursor.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

    roster_frm& editor_;
};

} // namespace

// ------------------------------------------------------------------------------------------------
// The views

void roster_frm::mnuOption_ViewScheduledBookings_Click() {
    switch_booking_view(booking_view_scheduled);
}

void roster_frm::mnuOption_ViewActualAttendance_Click() {
    // The refresh is decided only when the switch went through.
    if (switch_booking_view(booking_view_actual))
        decide_time_and_attendance_refresh();
}

void roster_frm::mnuOption_ViewAdheranceVariance_Click() {
    switch_booking_view(booking_view_adherence);
}

bool roster_frm::switch_booking_view(int view_mode) {
    const int previous = current_week().data.booking_view_mode;
    const int day = current_week().current_day();
    // This is taken before the save, so the error message can say whether changes existed.
    const bool had_changes = !days_with_unsaved_changes().isEmpty();
    // A non-zero saved_location_id takes precedence over the current location.
    const int save_location = saved_location_id != 0 ? saved_location_id : get_current_location_id();
    // Every day that holds changes is saved under the kind of rows it was edited in, all in one
    // transaction; a failing save ends the switch here, nothing written and the days in memory as
    // they were.
    if (!save_unsaved_days_or_told({save_location, get_current_class_id(0), shown_job_description_id},
                                   previous != booking_view_scheduled, QStringLiteral("switch_booking_view"),
                                   QStringLiteral("the change of view")))
        return false;
    // The day is read in the new view before the old one leaves the screen. The save has written
    // the day: when the file will not let it be read, the day stays dropped, to be read before it is
    // written, and the view stays as it was.
    const preference_read_scope preferences;
    const bool read = read_back_after_writing(
        days_reset::shown_day,
        [&] {
            initialise_day(day);
            // The mode is set before the load so the day is read as the new kind of rows. On
            // failure the old mode is put back before rethrowing, so the error path finds the view
            // unchanged.
            current_week().data.booking_view_mode = view_mode;
            try {
                load_roster_day(day, get_current_location_id(), 0, get_current_class_id(0),
                                get_current_job_description_id());
                read_display_options();
            } catch (...) {
                current_week().data.booking_view_mode = previous;
                throw;
            }
        },
        [&](const run_time_error& error) {
            const QString not_read =
                QStringLiteral("The day could not be read for the view you chose, so the "
                               "view has not changed. Choose the view again to see the "
                               "day.");
            report_database_busy(error, with_changes_outcome(not_read, had_changes, false));
        });
    if (!read)
        return false;
    // The other days in memory hold the old view's cells: each is read again, in the new view, when
    // it is next shown, so that none is shown, or saved, with the other kind of rows.
    for (int other = roster_first_day; other <= roster_last_day; ++other)
        if (other != day)
            current_week().data.days[other].loaded = 0;
    // Only a return to the scheduled view hides the list. Going from actual to adherence leaves it
    // visible, and going from adherence to actual shows it again below.
    if (view_mode == booking_view_scheduled &&
        (previous == booking_view_actual || previous == booking_view_adherence))
        hide_actual_times_grid();
    clear_bottom_panels();
    const wait_cursor hourglass;
    clear_roster_grids();
    ui->Grid->set_back_color(QColor::fromRgb(static_cast<QRgb>(booking_view_back_rgb(view_mode))));
    if (view_mode == booking_view_actual)
        show_actual_times_grid();
    display_roster_day(day, current_week().periods.split_parameter_grid);
    set_booking_view_menu_states();
    return true;
}

void roster_frm::set_booking_view_menu_states() {
    const int view_mode = current_week().data.booking_view_mode;
    for (const booking_view_menu_state& state : booking_view_menu_states(view_mode)) {
        QAction* action = menu_item(state.item);
        if (!action)
            continue;
        // Each state either sets a caption, when it has one, or sets the enabled state, but never
        // both.
        if (!state.caption.isEmpty())
            action->setText(state.caption);
        else
            action->setEnabled(state.enabled);
    }
    set_scheduled_view_only_items_enabled();
}

void roster_frm::set_scheduled_view_only_items_enabled() {
    // Only what this rule disabled is enabled again: an item that rights or preferences keep
    // disabled stays so.
    static const char* const disabled_by_view = "disabled_by_booking_view";
    const bool allowed = unflagged_save_allowed(current_week().data.booking_view_mode);
    for (const QString& name : scheduled_view_only_items()) {
        QAction* action = menu_item(name);
        if (!action)
            continue;
        if (!allowed && action->isEnabled()) {
            action->setEnabled(false);
            action->setProperty(disabled_by_view, true);
        } else if (allowed && action->property(disabled_by_view).toBool()) {
            action->setEnabled(true);
            action->setProperty(disabled_by_view, false);
        }
    }
}

void roster_frm::decide_time_and_attendance_refresh() {
    const bool refresh =
        configuration_truth_value(get_corvane_configuration(QStringLiteral("RefreshTNAData")));
    // The shown date is the week start plus current_day - 1: day 1 is the week start itself, and
    // day 3 is two days later.
    const QDate shown = current_week().data.week_start_date.addDays(current_week().current_day() - 1);
    const QDate today = clock_today();
    // The timer is started only when the shown day is today and the RefreshTNAData configuration
    // is true; the other branch leaves the timer as it is.
    if (shown == today && refresh) {
        current_week().data.time_and_attendance_refresh = 100;
        message_box(QStringLiteral("You are viewing the current date, ") +
                        today.toString(QStringLiteral("dd MMM yyyy")) +
                        QStringLiteral(".\r\nAutomatica Refresh of 'Time & Attendance' data is turning on,") +
                        QStringLiteral("so that Agent/Employee data will be reflected in real-time on your "
                                       "screen."),
                    mb_ok_only);
        timer_time_and_attendance->start();
    } else {
        current_week().data.time_and_attendance_refresh = 101;
    }
}

bool roster_frm::time_and_attendance_tick_allowed() const {
    // Ticks act only in the actual view, and not while grid_mouse_down is non-zero.
    if (current_week().data.booking_view_mode != booking_view_actual ||
        current_week().data.grid_mouse_down != 0)
        return false;
    // A reload replaces the week with what the database holds: never while a day holds unsaved
    // edits, a time is being typed, a long command runs or a window waits for an answer.
    if (!days_with_unsaved_changes().isEmpty())
        return false;
    if (actual_times_editor && actual_times_editor->isVisible())
        return false;
    return !is_busy() && QApplication::activeModalWidget() == nullptr && frm_loading == 0;
}

void roster_frm::timer_time_and_attendance_Timer() {
    if (!time_and_attendance_tick_allowed())
        return;
    const preference_read_scope preferences;
    {
        // The reload reads the day before the day shown leaves the screen, and never stands waiting
        // for a file another planner keeps: a busy file leaves the day shown as it is, with no box,
        // and the next tick tries again.
        const db::lock_wait_scope no_wait(std::chrono::milliseconds(0));
        if (!read_or_restore_week([] {
                // The whole week is reset, but only the shown day is read again. If the read
                // fails, read_or_restore_week gives false and the screen is not redrawn.
                initialise_roster_week();
                load_roster_day(current_week().current_day(), get_current_location_id(), 0,
                                get_current_class_id(0), get_current_job_description_id());
                read_display_options();
            }))
            return;
    }
    // The zero lock wait ends at the brace, before the redisplay.
    display_roster_day(current_week().current_day(), current_week().periods.split_parameter_grid);
    update();
}

// ------------------------------------------------------------------------------------------------
// Showing and hiding the list

void roster_frm::show_actual_times_grid() {
    grid_control& list = *ui->actual_times_grid;
    list.setVisible(true);
    // The period grids, the required-shift time bar among them, make room for the list together.
    lay_out_columns();
    for (grid_control* shown : {ui->Grid, ui->tally_grid, ui->hour_grid, ui->parameter_grid, ui->control_grid,
                                ui->required_shifts_grid, ui->required_shifts_tally_grid})
        shown->refresh();
    ui->labelprompt_actual_times->setVisible(true);
    update();
}

void roster_frm::hide_actual_times_grid() {
    // The in-place editor is hidden first, so it does not stay over a hidden list.
    if (actual_times_editor)
        actual_times_editor->hide();
    ui->actual_times_grid->setVisible(false);
    ui->labelprompt_actual_times->setVisible(false);
    lay_out_columns();
}

// ------------------------------------------------------------------------------------------------
// Filling the list

QString roster_frm::actual_times_value(int row, int col) const {
    // Out-of-range cells read as empty. value() also gives an empty string for a short row.
    if (row < 0 || row >= actual_times_values.size() || col < 0 || col > 2)
        return {};
    return actual_times_values[row].value(col);
}

void roster_frm::set_actual_times_value(int row, int col, const QString& value) {
    grid_control& list = *ui->actual_times_grid;
    // The bounds are checked against the grid's rows, while the value store grows with empty rows
    // to reach the row. For example, writing row 3 into an empty store adds four rows.
    if (row < 0 || row >= list.rows() || col < 0 || col > 2)
        return;
    while (actual_times_values.size() <= row)
        actual_times_values << QStringList{QString(), QString(), QString()};
    actual_times_values[row][col] = value;
    // The cell is selected first; set_text then writes the displayed form, the raw number in
    // column 0 or the 12-hour time in the others.
    select_grid_cells(list, row, col, row, col);
    list.set_text(col == 0 ? value : shown_time(value));
}

void roster_frm::fill_actual_times_grid(int /*location_id*/) {
    grid_control& list = *ui->actual_times_grid;
    const int row = list.row();
    const int col = list.col();
    // The list is sized to one row and then to Grid's row count, so each allocation row has a list
    // row beside it.
    list.set_rows(1);
    list.set_rows(ui->Grid->rows());
    actual_times_values.clear();
    for (int c = 0; c <= 2; ++c)
        set_actual_times_value(0, c, QString());
    const roster_day_record& d = current_week().data.days[current_week().current_day()];
    // Employees are numbered from 1 and list rows from 0, so employee i goes in row i - 1. The
    // booking number defaults to "1", and the times come from booking 1 when there is one, else
    // stay empty.
    for (int i = 1; i <= d.employee_count; ++i) {
        set_actual_times_value(i - 1, 0, QStringLiteral("1"));
        const roster_employee_record& employee = d.employees[i];
        const bool attended = employee.actual_bookings.upper_bound() > 0;
        set_actual_times_value(i - 1, 1, attended ? employee.actual_bookings[1].start_time : QString());
        set_actual_times_value(i - 1, 2, attended ? employee.actual_bookings[1].finish_time : QString());
    }
    // The previous cursor is restored, clamped to the new last row, so row 12 in a 10-row list
    // becomes 9.
    list.set_row(std::min(row, list.rows() - 1));
    list.set_col(col);
}

void roster_frm::fill_actual_times_grid_row(int position) {
    const roster_employee_record& employee =
        current_week().data.days[current_week().current_day()].employees[position];
    set_actual_times_value(position - 1, 0, QStringLiteral("1"));
    // Without actual bookings, the time cells keep whatever they held before.
    if (employee.actual_bookings.upper_bound() < 1)
        return;
    set_actual_times_value(position - 1, 1, employee.actual_bookings[1].start_time);
    set_actual_times_value(position - 1, 2, employee.actual_bookings[1].finish_time);
}

void roster_frm::highlight_roster_booking_by_day_employee_seqnr(int day, int /*employee_id*/, int booking_nr,
                                                                int position) {
    // Booking 0 (an employee without attendance records) names no periods.
    if (booking_nr < 1 || booking_nr > actual_booking_upper(day, position))
        return;
    const roster_booking_record& b =
        current_week().data.days[day].employees[position].actual_bookings[booking_nr];
    grid_control& grid = *ui->Grid;
    grid.set_high_light(true);
    // Periods are numbered from 1 and grid columns from 0, so start_period 1 is column 0.
    grid.set_sel_start_row(position - 1);
    grid.set_sel_end_row(position - 1);
    grid.set_sel_start_col(b.start_period - 1);
    grid.set_sel_end_col(b.end_period - 1);
}

// ------------------------------------------------------------------------------------------------
// Editing the list

QString roster_frm::actual_times_edit_text() const {
    if (!actual_times_editor || !actual_times_editor->isVisible())
        return {};
    QString text = actual_times_editor->text();
    // An input mask leaves its separator in an empty field.
    if (text.trimmed() == QStringLiteral(":"))
        text.clear();
    return text;
}

void roster_frm::begin_actual_time_edit(const QString& typed) {
    grid_control& list = *ui->actual_times_grid;
    const int row = list.row();
    const int col = list.col();
    // Rows past the day's employees cannot be edited.
    if (col < 0 || col > 2 || row + 1 > current_week().data.days[current_week().current_day()].employee_count)
        return;
    if (!actual_times_editor) {
        // The editor is created once, as a child of the list's viewport, so cell_rect's
        // coordinates place it over the cell.
        actual_times_editor = new QLineEdit(list.viewport());
        actual_times_editor->setObjectName(QStringLiteral("actual_times_editor"));
        actual_times_editor->installEventFilter(new actual_time_keys(*this));
        // textEdited fires only for the user's typing, not for setText, so each typed change is
        // applied as a keystroke.
        connect_guarded(actual_times_editor, &QLineEdit::textEdited, this,
                        [this] { guarded_actual_time_step(0); });
        // editingFinished also fires when focus is lost. Because finish_actual_time_edit hides the
        // editor, the visibility check stops a second run.
        connect_guarded(actual_times_editor, &QLineEdit::editingFinished, this, [this] {
            if (actual_times_editor->isVisible())
                finish_actual_time_edit(true);
        });
    }
    // The value before the edit is what Esc and refused times restore.
    remember_actual_time();
    // The booking number takes up to three digits. A time takes two pairs of digits, with '_' as
    // the blank.
    actual_times_editor->setInputMask(col == 0 ? QStringLiteral("000") : QStringLiteral("99:99;_"));
    // A typed digit starts the text, and the cursor is placed after it.
    actual_times_editor->setText(typed.isEmpty() ? actual_times_value(row, col) : typed);
    if (!typed.isEmpty())
        actual_times_editor->setCursorPosition(typed.size());
    actual_times_editor->setGeometry(list.cell_rect(row, col));
    actual_times_editor->show();
    actual_times_editor->setFocus();
}

void roster_frm::finish_actual_time_edit(bool accept) {
    if (!actual_times_editor || !actual_times_editor->isVisible())
        return;
    // On cancel the old text is put back and applied as a completed edit, so the stored value goes
    // back through the same path.
    if (!accept)
        actual_times_editor->setText(actual_time_before_edit);
    // The change is applied before hiding, because actual_times_edit_text returns empty once the
    // editor is hidden.
    guarded_actual_time_step(1);
    actual_times_editor->hide();
    ui->actual_times_grid->setFocus();
}

void roster_frm::guarded_actual_time_step(int step) {
    try {
        if (step == 0)
            apply_actual_time_keystroke();
        else
            apply_actual_time_edit();
    } catch (const run_time_error& error) {
        // A run_time_error is reported, and the editor is left as it was.
        report_run_time_error(error);
    }
}

void roster_frm::remember_actual_time() {
    grid_control& list = *ui->actual_times_grid;
    actual_time_before_edit = actual_times_value(list.row(), list.col());
}

void roster_frm::apply_actual_time_keystroke() {
    apply_actual_time_change(false);
}

void roster_frm::apply_actual_time_edit() {
    apply_actual_time_change(true);
}

void roster_frm::apply_actual_time_change(bool completed) {
    grid_control& list = *ui->actual_times_grid;
    const int r = list.row();
    const int c = list.col();
    // The list row r holds employee position r + 1.
    const int p = r + 1;
    const int day = current_week().current_day();
    roster_day_record& d = current_week().data.days[day];
    if (p > d.employee_count) {
        // A row with no employee just has its booking-number cell cleared.
        set_actual_times_value(r, 0, QString());
        return;
    }
    const QString edit_text = actual_times_edit_text().trimmed();
    // An empty keystroke does nothing. An empty completed edit writes nothing but goes on to
    // reapply the stored value.
    if (!completed && edit_text.isEmpty())
        return;
    // Keys act only once the text is a whole time.
    if (!completed && c > 0 && complete_actual_time_text(edit_text).isEmpty())
        return;
    if (!edit_text.isEmpty())
        set_actual_times_value(r, c, c == 0 ? edit_text : complete_actual_time_text(edit_text));
    const int upper = actual_booking_upper(day, p);
    const int n = actual_booking_number(actual_times_value(r, 0), upper);
    const int employee_id = d.employees[p].employee_Id;
    switch (c) {
    case 0: {
        bool ok = false;
        // A typed number above the day's booking count is clamped: 7 with 3 bookings becomes "3".
        // The highlight uses n, which was worked out before the clamp.
        if (edit_text.toInt(&ok) > upper && ok)
            set_actual_times_value(r, 0, QString::number(upper));
        highlight_roster_booking_by_day_employee_seqnr(day, employee_id, n, p);
        break;
    }
    case 1: {
        // A completed edit uses the stored value, already completed at 1072; a keystroke uses the
        // completed form of the typed text.
        const QString t = completed ? actual_times_value(r, 1) : complete_actual_time_text(edit_text);
        const actual_time_result result = set_actual_booking_start(day, p, n, t);
        if (result != actual_time_result::changed) {
            // A start after the finish would leave the record without periods: undone.
            if (completed)
                set_actual_times_value(r, 1, actual_time_before_edit);
            return;
        }
        redraw_actual_employee_row(p);
        break;
    }
    case 2: {
        const QString t = completed ? actual_times_value(r, 2) : complete_actual_time_text(edit_text);
        const actual_time_result result = set_actual_booking_finish(day, p, n, t);
        // A refused finish on a completed edit briefly shows the refused time and a message. In
        // either case the cell is then reset to the time before the edit.
        if (result == actual_time_result::refused) {
            if (completed) {
                const QTime finish = QTime::fromString(t, QStringLiteral("HH:mm"));
                select_grid_cells(list, r, 2, r, 2);
                list.set_text(finish.toString(QStringLiteral("hh:mm AP")));
                list.set_row(r);
                list.set_col(2);
                const roster_booking_record& b = d.employees[p].actual_bookings[n];
                message_box(finish_before_start_message(t, b.start_time), mb_exclamation | mb_ok_only);
            }
            set_actual_times_value(r, 2, actual_time_before_edit);
            return;
        }
        // Other results restore the old finish only on a completed edit; a keystroke leaves the
        // cell as typed.
        if (result == actual_time_result::changed)
            redraw_actual_employee_row(p);
        else if (completed)
            set_actual_times_value(r, 2, actual_time_before_edit);
        break;
    }
    default:
        break;
    }
}

void roster_frm::redraw_actual_employee_row(int position) {
    // The row is cleared first, so periods of the old times do not stay drawn.
    clear_roster_grid_row(position);
    redraw_employee_row(current_week().current_day(), position);
}

// Runs on mouse down. It stores the booking number still in the editor for the list's current row,
// clamped to the booking count, and only for column 0.
void roster_frm::commit_booking_number_entry() {
    grid_control& list = *ui->actual_times_grid;
    const int p = list.row() + 1;
    if (p > current_week().data.days[current_week().current_day()].employee_count || list.col() != 0)
        return;
    const int upper = actual_booking_upper(current_week().current_day(), p);
    const QString edit_text = actual_times_edit_text().trimmed();
    bool ok = false;
    if (edit_text.toInt(&ok) > upper && ok)
        set_actual_times_value(p - 1, 0, QString::number(upper));
    else if (!edit_text.isEmpty())
        set_actual_times_value(p - 1, 0, edit_text);
}

void roster_frm::show_actual_booking_of_row() {
    grid_control& list = *ui->actual_times_grid;
    const int p = list.row() + 1;
    const int day = current_week().current_day();
    const roster_day_record& d = current_week().data.days[day];
    if (p > d.employee_count) {
        set_actual_times_value(p - 1, 0, QString());
        return;
    }
    const int upper = actual_booking_upper(day, p);
    bool ok = false;
    // The clamp reads the editor, whose text counts as empty while it is hidden, so then only the
    // stored number is used.
    if (actual_times_edit_text().trimmed().toInt(&ok) > upper && ok)
        set_actual_times_value(p - 1, 0, QString::number(upper));
    const int n = actual_booking_number(actual_times_value(p - 1, 0), upper);
    // Without an attendance record there is nothing to show.
    if (n < 1)
        return;
    highlight_roster_booking_by_day_employee_seqnr(day, d.employees[p].employee_Id, n, p);
    const roster_booking_record& b = d.employees[p].actual_bookings[n];
    set_actual_times_value(p - 1, 1, b.start_time);
    set_actual_times_value(p - 1, 2, b.finish_time);
    list.set_row(p - 1);
}

// ------------------------------------------------------------------------------------------------
// Events

void roster_frm::connect_attendance_events() {
    // The table maps menu item names to handlers; a name with no matching item is skipped.
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } commands[] = {
        {"mnuOption_ViewScheduledBookings", &roster_frm::mnuOption_ViewScheduledBookings_Click},
        {"mnuOption_ViewActualAttendance", &roster_frm::mnuOption_ViewActualAttendance_Click},
        {"mnuOption_ViewAdheranceVariance", &roster_frm::mnuOption_ViewAdheranceVariance_Click},
        {"mnuOption_CopyRosterFromDayToCurrentDay",
         &roster_frm::mnuOption_CopyRosterFromDayToCurrentDay_Click},
        {"mnuOption_EditCopyRosterExtededFromDay", &roster_frm::mnuOption_EditCopyRosterExtededFromDay_Click},
        {"mnuOption_EditCopyRosterExtededFromWeek",
         &roster_frm::mnuOption_EditCopyRosterExtededFromWeek_Click},
        {"Copy_Roster_From_Week_To_Current_Week", &roster_frm::Copy_Roster_From_Week_To_Current_Week_Click},
        {"Delete_Bookings_for_Current_Day", &roster_frm::Delete_Bookings_for_Current_Day_Click},
        {"Delete_Bookings_for_Current_Week", &roster_frm::Delete_Bookings_for_Current_Week_Click},
    };
    for (const auto& command : commands) {
        QAction* action = menu_item(QString::fromLatin1(command.item));
        if (!action)
            continue;
        const auto handler = command.handler;
        const QString source = QString::fromLatin1(command.item);
        // The handler and name are captured by value, one pair per item. A run_time_error is
        // reported as such, and any other std::exception is reported with the item's name.
        connect_guarded(action, &QAction::triggered, this, [this, handler, source] {
            try {
                (this->*handler)();
            } catch (const run_time_error& error) {
                report_run_time_error(error);
            } catch (const std::exception& error) {
                report_unexpected_error(error, source);
            }
        });
    }
    // Only run_time_error is caught around the timer tick.
    connect_guarded(timer_time_and_attendance, &QTimer::timeout, this, [this] {
        try {
            timer_time_and_attendance_Timer();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    grid_control& list = *ui->actual_times_grid;
    connect_guarded(&list, &grid_control::DblClick, this, [this] { begin_actual_time_edit(QString()); });
    // Only digit keys start an edit, and the digit becomes the editor's first character.
    connect_guarded(&list, &grid_control::KeyPress, this, [this](int& key_ascii) {
        if (key_ascii >= '0' && key_ascii <= '9')
            begin_actual_time_edit(QString(QChar(key_ascii)));
    });
    connect_guarded(&list, &grid_control::MouseDown, this, [this](int, int, float, float) {
        try {
            commit_booking_number_entry();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
    connect_guarded(&list, &grid_control::MouseUp, this, [this](int, int, float, float) {
        try {
            show_actual_booking_of_row();
        } catch (const run_time_error& error) {
            report_run_time_error(error);
        }
    });
}

} // namespace corvane
