// The availability editor's commands: adding, deleting and moving ranges, the date pickers, the
// defined-shift list and the help texts that follow the mouse.
#include "app/preferences.h"
#include "data/ztable_defined_shift.h"
#include "maintenance/availability_range_edit.h"
#include "maintenance/employee_availability_multiple_frm.h"
#include "platform/message_box.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/input_codes.h"

#include "ui_employee_availability_multiple_frm.h"

#include <QEvent>

namespace corvane {

namespace {

// Separates the lines of the help label's texts.
const QString line_break = QStringLiteral("\r\n");

} // namespace

// Wires the three grids alike. Each lambda captures its availability_grid value, so one handler
// serves all three, and g indexes both availability_range_grid and dragbar_grid (0 weekly, 1
// dated, 2 defined shift). Both arrays must be filled before this runs.
void employee_availability_multiple_frm::setup_range_commands() {
    connect_guarded(ui_->add_availability_range_button, &QPushButton::clicked, this,
                    [this] { add_availability_range_button_Click(); });
    connect_guarded(ui_->add_date_availability_range_button, &QPushButton::clicked, this,
                    [this] { add_date_availability_range_button_Click(); });
    connect_guarded(ui_->add_defined_shift_button, &QToolButton::clicked, this,
                    [this] { add_defined_shift_button_Click(); });
    connect_guarded(ui_->delete_availability_range_button, &QPushButton::clicked, this,
                    [this] { delete_availability_range_button_Click(); });
    connect_guarded(ui_->delete_date_availability_range_button, &QPushButton::clicked, this,
                    [this] { delete_date_availability_range_button_Click(); });
    connect_guarded(ui_->remove_defined_shift_button, &QToolButton::clicked, this,
                    [this] { remove_defined_shift_button_Click(); });
    for (int g = 0; g < 3; ++g) {
        const auto grid = static_cast<availability_grid>(g);
        grid_control* control = availability_range_grid[g];
        connect_guarded(control, &grid_control::Click, this,
                        [this, grid] { availability_range_grid_Click(grid); });
        connect_guarded(control, &grid_control::KeyDown, this, [this, grid](int& key_code, int shift) {
            availability_range_grid_KeyDown(grid, key_code, shift);
        });
        // The focus flag tells availability_range_grid_MouseMove whether it may take focus itself.
        connect_guarded(control, &grid_control::GotFocus, this, [this] { range_grid_has_focus = true; });
        connect_guarded(control, &grid_control::LostFocus, this, [this] { range_grid_has_focus = false; });
        connect_guarded(control, &grid_control::MouseMove, this,
                        [this, grid](int, int, float, float) { availability_range_grid_MouseMove(grid); });
        connect_guarded(dragbar_grid[g], &grid_control::MouseMove, this, [this](int, int, float, float) {
            ui_->help_label->setText(QStringLiteral("- Employee's availability is shaded in grey."));
        });
    }
    // Mouse tracking delivers move events without a button held, so moving onto any of these
    // surfaces clears the help text a grid left. The list is watched through its viewport, the
    // widget that receives its mouse events.
    for (QWidget* watched :
         std::initializer_list<QWidget*>{this, ui_->SSTab1, ui_->Frame1, ui_->Frame2, ui_->Frame3,
                                         ui_->available_defined_shifts_list->viewport()}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
}

// Over the defined-shifts list with entries the label shows how to add a shift; over an empty list
// it is left unchanged; over the other watched widgets it is cleared. Every event is still passed
// on to QDialog's filter.
bool employee_availability_multiple_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == ui_->available_defined_shifts_list->viewport()) {
            if (ui_->available_defined_shifts_list->count() > 0)
                ui_->help_label->setText(
                    QStringLiteral("Select the 'Defined Shift' for the Employee is available.") + line_break +
                    QStringLiteral(
                        "- Use the [<-] button to add the select 'Defined Shift' to the Employee's "
                        "availability."));
        } else {
            clear_help_label();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void employee_availability_multiple_frm::clear_help_label() {
    ui_->help_label->clear();
}

// Draws from the cached `ranges`, not from ranges_of(grid), so it must follow a read of the same
// grid. Cells are turned back to 1-based for draw_drag_bar_for_pref_times.
void employee_availability_multiple_frm::refresh_drag_bar(availability_grid grid) {
    clear_drag_bar(grid);
    for (const availability_range& r : ranges) {
        const drag_bar_cells cells = drag_bar_cells_of(r.range);
        draw_drag_bar_for_pref_times(cells.first + 1, cells.last + 1, grid);
    }
}

// A one-grid cache: only the grid kind is compared, so another day or date shown in the same grid
// keeps whatever ranges were last read for it. Weekly ranges pass a null date, which
// read_availability_ranges does not use.
QList<availability_range>& employee_availability_multiple_frm::ranges_of(availability_grid grid) {
    if (ranges_grid != grid) {
        const QDate date = grid == dated_ranges ? ui_->by_date_calendar->selectedDate()
                           : grid == defined_shift_ranges
                               ? ui_->by_date_defined_shift_calendar->selectedDate()
                               : QDate();
        ranges = read_availability_ranges(shown_employee_id, grid, shown_day_nr, date);
        ranges_grid = grid;
    }
    return ranges;
}

void employee_availability_multiple_frm::by_date_calendar_picked() {
    const QDate date = ui_->by_date_calendar->selectedDate();
    load_availability_ranges(shown_day_nr, dated_ranges, date);
    QString caption = long_date_text(date);
    if (shown_day_is_definite_day_off != 0)
        caption += QStringLiteral(" (Definite Day Off)");
    ui_->by_date_date_label->setText(caption);
    // On a definite day off the caption says so and adding a dated range is disabled.
    ui_->add_date_availability_range_button->setEnabled(shown_day_is_definite_day_off == 0);
}

void employee_availability_multiple_frm::by_date_defined_shift_calendar_picked() {
    const QDate date = ui_->by_date_defined_shift_calendar->selectedDate();
    // The label is set before the early return, so the date still shows when no defined shifts
    // exist; the lists are then left as they were.
    ui_->by_date_defined_shift_date_label->setText(long_date_text(date));
    if (get_defined_shift_count() <= 0)
        return;
    load_available_defined_shifts(shown_employee_id, date);
    load_availability_ranges(shown_day_nr, defined_shift_ranges, date);
    QString caption = long_date_text(date);
    if (shown_day_is_definite_day_off != 0)
        caption += QStringLiteral(" (Definite Day Off)");
    ui_->by_date_defined_shift_date_label->setText(caption);
    // Adding needs a defined shift left to add; removing needs a row clicked.
    ui_->add_defined_shift_button->setEnabled(shown_day_is_definite_day_off == 0 &&
                                              ui_->available_defined_shifts_list->count() > 0);
    ui_->remove_defined_shift_button->setEnabled(false);
}

// With no shifts to offer, both buttons are disabled and the list stays empty; otherwise the first
// shift becomes current.
void employee_availability_multiple_frm::load_available_defined_shifts(int employee_id, const QDate& date) {
    QListWidget* list = ui_->available_defined_shifts_list;
    list->clear();
    const QList<id_text> shifts = read_available_defined_shifts(employee_id, date);
    if (shifts.isEmpty()) {
        ui_->add_defined_shift_button->setEnabled(false);
        ui_->remove_defined_shift_button->setEnabled(false);
        return;
    }
    for (const id_text& shift : shifts) {
        auto* item = new QListWidgetItem(shift.text, list);
        item->setData(Qt::UserRole, shift.id);
    }
    list->setCurrentRow(0);
}

void employee_availability_multiple_frm::add_availability_range_button_Click() {
    // A no_room outcome only brings up the message; the grid is reread in every case.
    if (add_weekly_availability_range(shown_employee_id, shown_day_nr) == range_add_outcome::no_room)
        message_box(QString::fromLatin1(no_room_message));
    load_availability_ranges(shown_day_nr, weekly_ranges);
}

void employee_availability_multiple_frm::add_date_availability_range_button_Click() {
    const QDate date = ui_->by_date_calendar->selectedDate();
    if (add_dated_availability_range(shown_employee_id, date) == range_add_outcome::no_room)
        message_box(QString::fromLatin1(no_room_message));
    load_availability_ranges(shown_day_nr, dated_ranges, date);
}

void employee_availability_multiple_frm::add_defined_shift_button_Click() {
    const QDate date = ui_->by_date_defined_shift_calendar->selectedDate();
    const QListWidgetItem* item = ui_->available_defined_shifts_list->currentItem();
    // A shift must be selected, not only current; otherwise nothing is added or reread.
    if (!item || !item->isSelected())
        return;
    add_defined_shift_availability_range(shown_employee_id, date, item->data(Qt::UserRole).toInt());
    load_availability_ranges(shown_day_nr, defined_shift_ranges, date);
    // Both the ranges and the shifts still offered are reread after the add.
    load_available_defined_shifts(shown_employee_id, date);
}

void employee_availability_multiple_frm::delete_availability_range_button_Click() {
    const int row = selected_availability_range_nr[weekly_ranges];
    QList<availability_range>& list = ranges_of(weekly_ranges);
    // The last weekly range of a day stays.
    if (row < 1 || row > list.size() || list.size() < 2)
        return;
    delete_availability_range_row(list[row - 1].rowid);
    load_availability_ranges(shown_day_nr, weekly_ranges);
}

void employee_availability_multiple_frm::delete_date_availability_range_button_Click() {
    const QDate date = ui_->by_date_calendar->selectedDate();
    const int row = selected_availability_range_nr[dated_ranges];
    QList<availability_range>& list = ranges_of(dated_ranges);
    // Dated ranges have no minimum count. The grid is reread even when nothing was deleted, and
    // the button stays off until another row is clicked.
    if (row >= 1 && row <= list.size())
        delete_availability_range_row(list[row - 1].rowid);
    load_availability_ranges(shown_day_nr, dated_ranges, date);
    ui_->delete_date_availability_range_button->setEnabled(false);
}

void employee_availability_multiple_frm::remove_defined_shift_button_Click() {
    const QDate date = ui_->by_date_defined_shift_calendar->selectedDate();
    const int row = selected_availability_range_nr[defined_shift_ranges];
    QList<availability_range>& list = ranges_of(defined_shift_ranges);
    if (row >= 1 && row <= list.size())
        delete_availability_range_row(list[row - 1].rowid);
    load_available_defined_shifts(shown_employee_id, date);
    load_availability_ranges(shown_day_nr, defined_shift_ranges, date);
    // Here the add button follows only the count of shifts still offered.
    ui_->add_defined_shift_button->setEnabled(ui_->available_defined_shifts_list->count() > 0);
    ui_->remove_defined_shift_button->setEnabled(false);
}

void employee_availability_multiple_frm::availability_range_grid_Click(availability_grid grid) {
    const int row = availability_range_grid[grid]->row();
    // Rows at or below 0 are ignored. Rows 1 to count map to ranges, and a row past them clears
    // the selection to 0; example: two ranges and a click on row 3 give 0.
    if (row <= 0)
        return;
    const int count = static_cast<int>(ranges_of(grid).size());
    selected_availability_range_nr[grid] = row <= count ? row : 0;
    // On a definite day off the selection is recorded, but no button is enabled.
    if (shown_day_is_definite_day_off != 0 || selected_availability_range_nr[grid] == 0)
        return;
    // Weekly delete needs more than one range, matching the check in
    // delete_availability_range_button_Click.
    if (grid == weekly_ranges)
        ui_->delete_availability_range_button->setEnabled(count > 1);
    else if (grid == dated_ranges)
        ui_->delete_date_availability_range_button->setEnabled(true);
    else
        ui_->remove_defined_shift_button->setEnabled(true);
}

void employee_availability_multiple_frm::availability_range_grid_KeyDown(availability_grid grid,
                                                                         int& key_code, int shift) {
    // Defined-shift ranges keep the hours of their defined shift.
    if (grid == defined_shift_ranges)
        return;
    grid_control* control = availability_range_grid[grid];
    const int row = control->row();
    QList<availability_range>& list = ranges_of(grid);
    // Only Shift with up or down, where the modifier state equals shift_mask exactly, on a range
    // row in the start (column 0) or finish (column 1) cell steps that side.
    if (shift == shift_mask && (key_code == key_up || key_code == key_down) && row >= 1 &&
        row <= list.size() && control->col() <= 1) {
        const range_side side = control->col() == 0 ? range_side::start : range_side::finish;
        if (step_availability_range(list, row - 1, side, key_code == key_up)) {
            const QStringList texts = availability_range_time_texts(
                list[row - 1].range, get_user_preference(QStringLiteral("24 Hour")));
            // The texts are empty when the "24 Hour" preference is neither 1 nor 2; the cell then
            // keeps its old text.
            if (!texts[control->col()].isEmpty())
                control->set_text(texts[control->col()]);
            refresh_drag_bar(grid);
            // key_code is taken by reference; clearing it leaves the grid_control no key of its
            // own to act on.
            key_code = 0;
        }
    }
    // Focus goes back to the grid after every key, handled or not.
    control->setFocus();
}

void employee_availability_multiple_frm::availability_range_grid_MouseMove(availability_grid grid) {
    grid_control* control = availability_range_grid[grid];
    // The first move over an enabled grid without focus puts the cursor on row 1, column 0 and
    // gives the grid focus; the flag stops this from repeating on every move.
    if (!range_grid_has_focus && control->isEnabled()) {
        range_grid_has_focus = true;
        control->set_row(1);
        control->set_col(0);
        control->setFocus();
    }
    if (grid == defined_shift_ranges) {
        if (!ui_->available_defined_shifts_list->currentItem()) {
            clear_help_label();
            return;
        }
        QString text =
            QStringLiteral("Use the [<-] button to add availability for the selected 'Defined Shift'.") +
            line_break;
        // The remove hint shows only when the date has defined-shift ranges. Moving between grids
        // rereads from the database, because the cache holds one grid at a time.
        if (!ranges_of(grid).isEmpty())
            text +=
                QStringLiteral("Use the [->] button to remove availability for selected 'Defined Shifts'.");
        ui_->help_label->setText(text);
        return;
    }
    QStringList lines = {QStringLiteral("- [Shift] + [^] to increase the time."),
                         QStringLiteral("- [Shift] + [v] to decrease the time.")};
    // With a single range the navigation hint leaves out up and down.
    lines << (ranges_of(grid).size() == 1 ? QStringLiteral("- Arrow keys to navigate [<] or [>].")
                                          : QStringLiteral("- Arrow keys to navigate [<] [>] [^] or [v]."));
    ui_->help_label->setText(lines.join(line_break));
}

} // namespace corvane
