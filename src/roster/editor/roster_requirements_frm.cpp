// Editing the shown day's workforce requirement: values typed into the requirement grid or picked
// in the value dialog (both in memory until the day is saved), the information box beside the
// current slot, the grid's pop-up menu, expanding the grid per job description, copying the
// tallies into the requirement, deleting the week's requirement and importing requirements through
// the weighting rules (these three write the database at once).
#include "app/app_windows.h"
#include "app/preferences.h"
#include "data/ztable_parameter.h"
#include "data/ztable_roster_booking.h"
#include "platform/busy.h"
#include "platform/message_box.h"
#include "platform/error_report.h"
#include "platform/run_time_error.h"

#include "platform/text_lines.h"
#include "roster/dialogs/required_staff_levels.h"
#include "roster/dialogs/roster_required_staff_levels_frm.h"
#include "roster/editor/roster_event_filter.h"
#include "roster/editor/roster_frm.h"
#include "roster/model/requirement_import.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_load_day.h"
#include "roster/model/roster_queries.h"
#include "roster/model/roster_requirements_day.h"
#include "roster/model/roster_save_day.h"
#include "roster/model/roster_selection.h"
#include "roster/model/roster_time.h"
#include "roster/model/roster_week.h"
#include "roster/model/shown_day_read_again.h"
#include "roster/model/week_changes.h"
#include "ui_roster_frm.h"
#include "widgets/control_geometry.h"
#include "widgets/frt_combo.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/input_codes.h"
#include "widgets/twips.h"
#include "roster/model/save_day_unless_answered.h"

#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <functional>

namespace corvane {

namespace {

// Ends each line of the information box. populate_workforce_requirements_label splits the text on
// the same string to measure its widest line, so both uses must keep the same ending.
const QString box_line_end = QStringLiteral("\r\r\n");

// Shown when no job description is picked in the list. The menu command shows it as it stands, and
// the key handler adds a hint about right clicking.
const QString select_job_description_text =
    QStringLiteral("Before you set 'Required Staff Levels', you need to select the Job Description for which "
                   "you want to set the levels.") +
    crlf + crlf + QStringLiteral("Select a Job Description in the drop-down-list to the left of this grid.");

// The slot count of the requirement grid: 24, 48 or 96 (anything else stored counts as 96).
int slot_count() {
    const int count = get_user_preference(QStringLiteral("workforce_requirements_by"));
    return count == 24 || count == 48 ? count : 96;
}

// Maps a 1-based slot of a grid with slot_total slots to the first base period it covers, also
// 1-based. When roster_period_slots / slot_total is 2, slot 3 gives (3 - 1) * 2 + 1 = 5. The
// division is whole-number, so slot_total has to divide roster_period_slots for the slots to line
// up.
int first_quarter_hour(int slot, int slot_total) {
    return (slot - 1) * (roster_period_slots / slot_total) + 1;
}

// The item is made checkable first, because Qt ignores setChecked on an action that is not
// checkable.
void check_requirement_item(QAction* item, bool checked) {
    item->setCheckable(true);
    item->setChecked(checked);
}

// The digit value of a typed character: 0 to 9 for the digits, 0 for anything else.
int digit_value(int key) {
    // Relies on the ten digit codes following key_0 in order.
    return key >= key_0 && key <= key_0 + 9 ? key - key_0 : 0;
}

// Passes the presses and moves of the mouse over a plain control on to handlers.
class mouse_watch : public roster_event_filter {
public:
    using roster_event_filter::roster_event_filter;
    // Either handler may be left empty; an empty one is skipped.
    std::function<void()> pressed;
    std::function<void()> moved;

protected:
    // Nothing reaches the handlers while the editor is busy. The event itself is never consumed:
    // the base filter returns false, so the watched control still receives it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!is_busy()) {
            if (event->type() == QEvent::MouseButtonPress && pressed)
                pressed();
            else if (event->type() == QEvent::MouseMove && moved)
                moved();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Wires the requirement grid, its menus and the tally panel to their handlers. Each named handler
// runs inside run_guarded under its own name. The menu lambdas do nothing while the editor is
// busy; the named grid handlers check that themselves.
void roster_frm::connect_requirement_events() {
    grid_control* requirements = ui->parameter_grid;
    // The key code is handed on by reference, as the grid's signal passes it.
    connect_guarded(requirements, &grid_control::KeyPress, this, [this](int& key) {
        run_guarded("parameter_grid_KeyPress", [&] { parameter_grid_KeyPress(key); });
    });
    connect_guarded(requirements, &grid_control::DblClick, this, [this] {
        run_guarded("parameter_grid_DblClick", [this] { parameter_grid_DblClick(); });
    });
    connect_guarded(requirements, &grid_control::RowColChange, this, [this] {
        run_guarded("parameter_grid_RowColChange", [this] { parameter_grid_RowColChange(); });
    });
    connect_guarded(requirements, &grid_control::Click, this,
                    [this] { run_guarded("parameter_grid_Click", [this] { parameter_grid_Click(); }); });
    // Each time the grid gains focus, the next digit typed replaces the cell's value instead of
    // being appended to it.
    connect_guarded(requirements, &grid_control::GotFocus, this, [this] { replace_on_next_digit = true; });
    // The information box beside the current slot is hidden whenever the requirement grid loses
    // focus.
    connect_guarded(requirements, &grid_control::LostFocus, this,
                    [this] { ui->RequiredStaffingLevelLabel->hide(); });
    connect_guarded(requirements, &grid_control::MouseDown, this,
                    [this](int mouse_button, int shift, float x, float y) {
                        run_guarded("parameter_grid_MouseDown",
                                    [&] { parameter_grid_MouseDown(mouse_button, shift, x, y); });
                    });
    connect_guarded(requirements, &grid_control::MouseMove, this,
                    [this](int mouse_button, int shift, float x, float y) {
                        run_guarded("parameter_grid_MouseMove",
                                    [&] { parameter_grid_MouseMove(mouse_button, shift, x, y); });
                    });
    // Menu items whose command needs no argument, each paired with the member that carries it out.
    const struct {
        const char* item;
        void (roster_frm::*handler)();
    } commands[] = {
        {"mnuLoad_Parameter_Frm", &roster_frm::mnuLoad_Parameter_Frm_Click},
        {"Copy_Tallies_into_Parameters_For_Day", &roster_frm::Copy_Tallies_into_Parameters_For_Day_Click},
        {"mnuOption_delete_wrkfce_reqs_current_wk",
         &roster_frm::mnuOption_delete_wrkfce_reqs_current_wk_Click},
        {"Use_Weighting_Rules", &roster_frm::Use_Weighting_Rules_Click},
    };
    // The handler and item name are copied into locals and captured by value. The table is local
    // to this function and is gone before any item is triggered.
    for (const auto& command : commands) {
        const auto handler = command.handler;
        const char* source = command.item;
        connect_guarded(menu_item(QString::fromLatin1(command.item)), &QAction::triggered, this,
                        [this, handler, source] {
                            if (!is_busy())
                                run_guarded(source, [this, handler] { (this->*handler)(); });
                        });
    }
    // Passing false makes the command tick the View menu item itself when it expands the grid.
    connect_guarded(menu_item(QStringLiteral("mnuSplit_Required_Staff_Levels_Grid")), &QAction::triggered,
                    this, [this] {
                        if (!is_busy())
                            run_guarded("mnuSplit_Required_Staff_Levels_Grid",
                                        [this] { toggle_parameter_grid_split(false); });
                    });
    connect_guarded(
        menu_item(QStringLiteral("Split_Parameter_Grid_By_Job_Description")), &QAction::triggered, this,
        [this](bool checked) {
            // The item's tick is the editor's to set: a click leaves it as it was.
            menu_item(QStringLiteral("Split_Parameter_Grid_By_Job_Description"))->setChecked(!checked);
            // With true, the command changes the View item's caption and leaves its tick alone.
            if (!is_busy())
                run_guarded("Split_Parameter_Grid_By_Job_Description",
                            [this] { toggle_parameter_grid_split(true); });
        });
    // Menu items that choose the requirement grid's slot count; the counts are the three that
    // slot_count accepts.
    const struct {
        const char* item;
        int slot_count;
    } lengths[] = {
        {"Parameters_By_Hour", 24}, {"Parameters_by_half_hour", 48}, {"Parameters_by_Quarter_Hour", 96}};
    // Count and name are copied for capture by value, as in the loop above.
    for (const auto& length : lengths) {
        const int count = length.slot_count;
        const char* source = length.item;
        connect_guarded(menu_item(QString::fromLatin1(length.item)), &QAction::triggered, this,
                        [this, count, source] {
                            if (!is_busy())
                                run_guarded(source, [this, count] { set_workforce_requirements_by(count); });
                        });
    }
    connect_guarded(menu_item(QStringLiteral("Roster_By_Half_Hour")), &QAction::triggered, this,
                    [this](bool checked) {
                        // The tick is set by the command once it is confirmed.
                        menu_item(QStringLiteral("Roster_By_Half_Hour"))->setChecked(!checked);
                        if (!is_busy())
                            run_guarded("Roster_By_Half_Hour", [this] { Roster_By_Half_Hour_Click(); });
                    });
    // The tally panel's presses and moves reach their handlers through a watcher, which skips both
    // while the editor is busy.
    mouse_watch* panel_watch = new mouse_watch(this);
    panel_watch->pressed = [this] {
        run_guarded("workforce_tally_panel", [this] { workforce_tally_panel_MouseDown(); });
    };
    panel_watch->moved = [this] {
        run_guarded("workforce_tally_panel", [this] { workforce_tally_panel_MouseMove(); });
    };
    ui->workforce_tally_panel->installEventFilter(panel_watch);
    // Without mouse tracking, Qt sends moves only while a button is held, so the panel's move
    // handler would not run as the pointer passes over it.
    ui->workforce_tally_panel->setMouseTracking(true);
    // The grids beside the requirement grid keep no focus: it goes on to the booking grid, which
    // marks its current cell. The display-only control data grid takes no Tab stop either (its
    // design keeps it to a click), shown or not.
    for (grid_control* passing :
         {ui->tally_grid, ui->hour_grid, ui->required_shifts_tally_grid, ui->control_grid})
        connect_guarded(passing, &grid_control::GotFocus, this, [this] { ui->Grid->setFocus(); });
}

// Opens the value dialog for the grid's current row and slot. The row is identified by its class
// id and job description id. The callback given to the dialog refills the grid for the shown day
// with that row's job description id.
void roster_frm::show_required_staff_levels_frm() {
    grid_control& requirements = *ui->parameter_grid;
    const requirement_row row{get_current_class_id(requirements.row()),
                              get_requirement_row_job_description_id(requirements.row())};
    // The grid has grey columns past the last slot: a slot beyond the day is not offered.
    if (requirements.col() >= slot_count())
        return;
    // The dialog takes the slot 1-based, so column 0 is slot 1.
    show_roster_required_staff_levels(
        row, requirements.col() + 1,
        [this, row] {
            fill_parameter_grid(current_week().current_day(), current_week().periods.split_parameter_grid,
                                row.job_description_id);
        },
        this);
}

// Edits the current cell from the keyboard, in memory only, and does nothing unless the add or the
// edit right is granted. Return opens the value dialog. Backspace drops the last digit, so 123
// becomes 12. The 'l' key copies the previous slot's value into this one and moves right. Digits
// replace or extend the value.
void roster_frm::parameter_grid_KeyPress(int& key) {
    if (is_busy())
        return;
    if (current_week().data.AddWorkforceRequirements == 0 &&
        current_week().data.EditWorkforceRequirements == 0)
        return;
    grid_control& requirements = *ui->parameter_grid;
    const int day = current_week().current_day();
    const int slot_total = slot_count();
    // Row 0 with the list on its first entry has no single job description to write to, so the
    // user is sent to the list.
    if (requirements.row() == 0 && ui->ClassJobDescriptionCombo->list_index() == 0) {
        message_box(
            select_job_description_text + crlf + crlf +
                QStringLiteral("Hint: [Right Click] on this grid to expand to show all the workforce "
                               "requirements (by Job Description) applicable to the currently selected "
                               "Location."),
            mb_information);
        ui->ClassJobDescriptionCombo->setFocus();
        return;
    }
    const int col = requirements.col();
    int slot = col + 1;
    const int class_id = get_current_class_id(requirements.row());
    const int job_description_id = get_requirement_row_job_description_id(requirements.row());
    // Reads the stored requirement at the first base period the slot covers, for this row's class
    // and job description.
    const auto current_value = [&](int of_slot) {
        return get_period_requirement(day, first_quarter_hour(of_slot, slot_total),
                                      current_week().periods.split_parameter_grid, class_id,
                                      job_description_id);
    };
    // Shows, stores and describes the new value. Clearing the flag makes the next digit append to
    // it.
    const auto write = [&](int value) {
        requirements.set_text(QString::number(value));
        set_requirement_for_slot(day, slot, value, current_week().periods.split_parameter_grid, class_id,
                                 job_description_id);
        populate_workforce_requirements_label();
        replace_on_next_digit = false;
    };
    if (key == key_return) {
        // Return opens the dialog for every slot but the last.
        if (col < slot_total - 1)
            show_required_staff_levels_frm();
    } else if (key == key_backspace) {
        const int value = current_value(slot);
        // A zero cell with a replace pending is left alone. Otherwise the value loses its last
        // digit: 7 becomes 0 and is written.
        if (value > 0 || !replace_on_next_digit)
            write(value / 10);
    } else if (key == 'l') {
        // The first slot has no previous one to copy from.
        if (col >= 1) {
            const int value = current_value(slot - 1);
            requirements.set_text(QString::number(value));
            set_requirement_for_slot(day, slot, value, current_week().periods.split_parameter_grid, class_id,
                                     job_description_id);
            requirements.set_col(col + 1);
            requirements.refresh();
        }
    } else if (replace_on_next_digit && key == key_0) {
        requirements.set_text(QString());
        set_requirement_for_slot(day, slot, 0, current_week().periods.split_parameter_grid, class_id,
                                 job_description_id);
        // With frm_loading at -1, the column move skips the work of parameter_grid_RowColChange.
        // On the last slot the cursor stays put.
        frm_loading = -1;
        if (col < slot_total - 1)
            requirements.set_col(col + 1);
        frm_loading = 0;
        requirements.refresh();
    } else {
        int value = digit_value(key);
        // With a replace pending, the digit alone becomes the value. Otherwise the stored value
        // times ten is added: 45 followed by 7 gives 457.
        if (!replace_on_next_digit) {
            value += 10 * current_value(slot);
            // Capped at 10,000: 1500 followed by 3 would give 15003, so 10000 is stored after the
            // message.
            if (value > 10000) {
                message_box(QStringLiteral(
                    "You cannot enter a 'Workforce Requirement' for more than 10,000 Employees."));
                value = 10000;
            }
        }
        write(value);
    }
    // When required shifts are shown, they are worked out again for the day. Their rows are then
    // redrawn from the slot's first base period, followed by their tally grid.
    if (get_user_preference(QStringLiteral("view_required_shifts")) != 0) {
        recalculate_day_required_shift_staff(day);
        redraw_requirement_rows(day, get_current_location_id(), get_current_job_description_id(), 0,
                                first_quarter_hour(slot, slot_total));
        redraw_required_shifts_tally_grid(day);
    }
}

// When the grid shows all job descriptions in one row, a double click expands it. On a split grid,
// row 0 is ignored. Otherwise the value dialog opens, but only when the add right is granted.
void roster_frm::parameter_grid_DblClick() {
    if (is_busy())
        return;
    grid_control& requirements = *ui->parameter_grid;
    if (current_week().periods.split_parameter_grid == 0 &&
        get_requirement_row_job_description_id(requirements.row()) == 0) {
        // "All Job Descriptions": the grid opens one row per job description to pick from.
        QAction* popup_item = menu_item(QStringLiteral("mnuSplit_Required_Staff_Levels_Grid"));
        // The expansion goes through the pop-up item, so it takes the same path as a click on that
        // item.
        if (popup_item)
            popup_item->trigger();
        return;
    }
    if (current_week().periods.split_parameter_grid != 0 && requirements.row() == 0)
        return;
    if (current_week().data.AddWorkforceRequirements == 0)
        return;
    if (requirements.col() < slot_count())
        show_required_staff_levels_frm();
}

// Keeps the grid on a whole hour and in step with the booking grid when the current cell moves.
// Does nothing while frm_loading is -1.
void roster_frm::parameter_grid_RowColChange() {
    if (frm_loading == -1 || is_busy())
        return;
    grid_control& requirements = *ui->parameter_grid;
    // A split grid's row 0 is not for editing, so the cursor moves to row 1 when there is one.
    if (current_week().periods.split_parameter_grid != 0 && requirements.row() == 0) {
        if (requirements.rows() > 1)
            requirements.set_row(1);
        return;
    }
    replace_on_next_digit = true;
    const int slot_total = slot_count();
    // Slots per hour: 1, 2 or 4. With 96 slots, a left column of 7 is moved back to 4, the start
    // of its hour.
    const int per_hour = slot_total / 24;
    const int left = requirements.left_col();
    if (left % per_hour != 0)
        requirements.set_left_col(left - left % per_hour);
    if (requirements.col() >= slot_total)
        requirements.set_col(slot_total - 1);
    // The booking grid scrolls to the same hour. A left column of 4 is hour 1, which with 2
    // booking periods per hour puts the booking grid's left column at 2.
    ui->Grid->set_left_col(current_week().periods.per_hour * (requirements.left_col() / per_hour));
    // Only a frm_loading of 0 refreshes the box; other values apart from -1 still get the
    // scrolling above.
    if (frm_loading == 0)
        populate_workforce_requirements_label();
}

void roster_frm::parameter_grid_Click() {
    if (frm_loading == -1 || is_busy())
        return;
    populate_workforce_requirements_label();
}

void roster_frm::parameter_grid_MouseDown(int mouse_button, int /*shift*/, float /*x*/, float /*y*/) {
    if (is_busy())
        return;
    // A right click opens the pop-up menu at the pointer, with the load command as its default
    // action.
    if (mouse_button == right_button) {
        QAction* popup = menu_item(QStringLiteral("mnuPopup_Split_Parameter_Grid"));
        if (popup && popup->menu()) {
            popup->menu()->setDefaultAction(menu_item(QStringLiteral("mnuLoad_Parameter_Frm")));
            popup->menu()->popup(QCursor::pos());
        }
    }
    // A click on the grey columns past the last slot hands focus to the booking grid.
    if (ui->parameter_grid->col() >= slot_count())
        ui->Grid->setFocus();
}

// Sets the grid's hint text and places it at the pointer, 320 further down, in the twips used for
// the grid's position.
void roster_frm::parameter_grid_MouseMove(int /*button*/, int /*shift*/, float x, float y) {
    if (is_busy())
        return;
    hide_help_label_on_control_change(ui->parameter_grid->objectName());
    hint_.text = QStringLiteral("Workforce Requirements (by time period).\r\r\n"
                                "Values in this grid are used for Automatic Roster Creation.\r\r\n"
                                "- Double Click to edit.                                   .");
    hint_.left = static_cast<int>(std::lround(left_twips(*ui->parameter_grid) + x));
    hint_.top = static_cast<int>(std::lround(top_twips(*ui->parameter_grid) + y + 320));
    clear_bottom_panels();
}

// Builds and places the information box for the current slot. The box lists the requirement, the
// required shifts tally when that view is on, and the workforce tally, each with the slot's start
// and end time. An empty cell is described as 0, but the box is then hidden.
void roster_frm::populate_workforce_requirements_label() {
    QPlainTextEdit& box = *ui->RequiredStaffingLevelLabel;
    grid_control& requirements = *ui->parameter_grid;
    box.raise();
    const int day = current_week().current_day();
    // The period is the 1-based column, capped at 96.
    const int period = std::min(requirements.col() + 1, 96);
    QString text = requirements.text();
    const bool showing = !text.isEmpty();
    if (!showing)
        text = QStringLiteral("0");
    const QString span = QStringLiteral(" From: ") + convert_roster_period_to_24_hour_time(period, 0) +
                         QStringLiteral(" To: ") + convert_roster_period_to_24_hour_time(period, -1);
    text += QStringLiteral(" - Workforce Requirement") + span + box_line_end;
    // Counts the box's lines for its height: 2, or 3 with required shifts.
    int lines = 1;
    if (get_user_preference(QStringLiteral("view_required_shifts")) != 0) {
        text += QString::number(get_period_required_shift_staff(day, period)) +
                QStringLiteral(" - 'Required Shifts' Workforce Tally") + span + box_line_end;
        ++lines;
    }
    text += QString::number(get_period_staff_allocated(day, period)) + QStringLiteral(" - Workforce Tally") +
            span + box_line_end;
    ++lines;
    box.setPlainText(text);
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : text.split(box_line_end, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The frame plus a margin of 4 on each side, counted at both edges.
    const int frame = 2 * (box.frameWidth() + 4);
    // The width is the widest line plus six wide letters of space plus the frame. The height is
    // one font line per box line plus the frame.
    box.resize(metrics.horizontalAdvance(QStringLiteral("WWWWWW")) + widest + frame,
               metrics.height() * lines + frame);
    const int line_width = get_user_preference(QStringLiteral("gridline_width"));
    // The box starts at the current column, each column counted as the first column's width plus
    // half a grid line. It sits two rows below the current row.
    int left = left_twips(requirements) + requirements.col() * (requirements.col_width(0) + line_width / 2);
    const int top =
        top_twips(requirements) + (requirements.row() + 2) * (requirements.row_height(0) + line_width);
    // The box never passes the right edge of the screen.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int right_edge = static_cast<int>(px_to_twips(screen->geometry().width()));
    if (left + width_twips(box) > right_edge)
        left = right_edge - width_twips(box);
    set_left_twips(box, left);
    set_top_twips(box, top);
    box.setVisible(showing);
    box.update();
}

// The dialog needs a job description picked in the list; on the first entry, the user is sent
// there instead.
void roster_frm::mnuLoad_Parameter_Frm_Click() {
    if (ui->ClassJobDescriptionCombo->list_index() > 0) {
        show_required_staff_levels_frm();
        return;
    }
    message_box(select_job_description_text, mb_information);
    ui->ClassJobDescriptionCombo->setFocus();
}

// Expands the requirement grid into one row per job description, or collapses it back. frm_loading
// is -1 throughout, so the cell moves this causes skip their handlers. A collapse happens only
// when no single job description is current; otherwise the call changes nothing.
void roster_frm::toggle_parameter_grid_split(bool view_menu_item) {
    const int day = current_week().current_day();
    QAction* popup_item = menu_item(QStringLiteral("mnuSplit_Required_Staff_Levels_Grid"));
    QAction* view_item = menu_item(QStringLiteral("Split_Parameter_Grid_By_Job_Description"));
    frm_loading = -1;
    const int job_description_id = get_current_job_description_id();
    const int location_id = get_current_location_id();
    if (current_week().periods.split_parameter_grid == 0) {
        load_day_requirements(day, location_id, 0, job_description_id, is_class_job_description_mode());
        if (!view_menu_item)
            view_item->setChecked(true);
        // The shown day is saved when the job-description list moves to its first entry.
        ui->ClassJobDescriptionCombo->set_list_index(0);
        // The grid is expanded and filled while split_parameter_grid is still 0.
        // fill_parameter_grid reads the job description again, now that the list is on its first
        // entry. The flag becomes -1 only after both.
        expand_parameter_grid(current_week().periods.split_parameter_grid);
        fill_parameter_grid(day, current_week().periods.split_parameter_grid,
                            get_current_job_description_id());
        current_week().periods.split_parameter_grid = -1;
        const QString caption = QStringLiteral("&Collapse 'Workforce Requirements Grid'");
        popup_item->setText(caption);
        if (view_menu_item)
            view_item->setText(caption);
    } else if (job_description_id == 0) {
        collapse_parameter_grid(ui->ClassJobDescriptionCombo->list_index(),
                                current_week().periods.split_parameter_grid);
        current_week().periods.split_parameter_grid = 0;
        const QString caption = QStringLiteral("&Expand 'Workforce Requirements Grid'");
        popup_item->setText(caption);
        if (view_menu_item)
            view_item->setText(caption);
    }
    frm_loading = 0;
}

// Sets the requirement grid's slot count. It ticks the matching menu item and unticks the others,
// and stores the count both as the user preference and in requirements_resolution. It then lays
// out the requirement and control grids alike and fills both again for the shown day.
void roster_frm::set_workforce_requirements_by(int slot_count) {
    // Per count: the column count including the grey columns past the last slot, the last column
    // given the slot width, and the number of slots that share the width of one hour-grid column.
    const struct {
        const char* item;
        int slot_count;
        int cols;
        int last_sized;
        int divisor;
    } lengths[] = {{"Parameters_By_Hour", 24, 27, 24, 1},
                   {"Parameters_by_half_hour", 48, 51, 48, 2},
                   {"Parameters_by_Quarter_Hour", 96, 100, 98, 4}};
    int cols = 0, last_sized = 0, divisor = 1;
    for (const auto& length : lengths) {
        const bool chosen = length.slot_count == slot_count;
        check_requirement_item(menu_item(QString::fromLatin1(length.item)), chosen);
        if (chosen) {
            cols = length.cols;
            last_sized = length.last_sized;
            divisor = length.divisor;
        }
    }
    // Only the hourly layout is scrolled back to its first column.
    if (slot_count == 24)
        ui->parameter_grid->set_left_col(0);
    update_user_preference(QStringLiteral("workforce_requirements_by"), slot_count);
    requirements_resolution = slot_count;
    const int hour_width = ui->hour_grid->col_width(0);
    // Rounded to whole twips, halves to even.
    const int width = divisor == 1
                          ? hour_width
                          : static_cast<int>(std::nearbyint(double(hour_width - grid_line_width) / divisor));
    for (grid_control* grid : {ui->parameter_grid, ui->control_grid}) {
        grid->set_cols(cols);
        // Columns 0 through last_sized get the slot width, never past the grid's last column.
        for (int c = 0; c <= last_sized && c < cols; ++c)
            grid->set_col_width(c, width);
    }
    const int day = current_week().current_day();
    clear_parameter_grid();
    fill_parameter_grid(day, current_week().periods.split_parameter_grid, get_current_job_description_id());
    fill_control_grid(day);
}

// Switches the roster from quarter-hour to half-hour booking periods. This needs other days saved
// or the user told, and the warning confirmed. The bookings' times are converted, the period
// settings changed and the grids set up again before the week and the shown day are read anew.
void roster_frm::Roster_By_Half_Hour_Click() {
    // The week is read again under the new period length: another day's unsaved changes, held in
    // quarter hours, could be neither kept nor dropped without a word.
    if (!other_days_saved_or_told(current_week().current_day()))
        return;
    if (message_box(
            QStringLiteral("WARNING: Changing between Half Hour and Quarter Hour scheduling will take a few "
                           "minutes.") +
                crlf + QStringLiteral("Are you sure you want to change the scheduling period?"),
            mb_ok_cancel | mb_critical) != mb_ok)
        return;
    check_requirement_item(menu_item(QStringLiteral("mnuOption_roster_bookings_by_quarter_hr")), false);
    check_requirement_item(menu_item(QStringLiteral("Roster_By_Half_Hour")), true);
    convert_times_to_half_hour_periods();
    update_user_preference(QStringLiteral("roster_period_count"), 48);
    // The three settings agree: 2 periods an hour, 48 a day, 30 minutes each.
    current_week().periods.per_hour = 2;
    current_week().periods.per_day = 48;
    current_week().periods.minutes = 30;
    setup_grids();
    int day = current_week().current_day();
    {
        // The shown day's unsaved changes are dropped: its cells are quarter hours, which no save
        // may write as half-hour periods, and the file now holds every booking at its new times.
        const unsaved_changes_dropped_scope converted({day});
        initialise_roster_week();
    }
    load_roster_day(day, get_current_location_id(), is_class_job_description_mode(), get_current_class_id(0),
                    get_current_job_description_id());
    display_roster_day(day, current_week().periods.split_parameter_grid);
}

// A press on the tally panel shows the shown day's employee count on the bottom right panel, on a
// light blue background. repaint draws it at once rather than on a later pass of the event loop.
void roster_frm::workforce_tally_panel_MouseDown() {
    QLabel& panel = *ui->BottomRightPanel;
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(0xA7, 0xD0, 0xFF));
    panel.setPalette(palette);
    panel.setText(QString::number(current_week().data.days[current_week().current_day()].employee_count) +
                  QStringLiteral(" - Employee Count"));
    panel.repaint();
}

// Moving over the panel hides the help label and calls clear_bottom_panels, as moving over the
// requirement grid does.
void roster_frm::workforce_tally_panel_MouseMove() {
    hide_help_label_on_control_change(ui->parameter_grid->objectName());
    clear_bottom_panels();
}

// Overwrites the shown day's requirement with its tallies and saves the day at once. It needs one
// job description picked and the grid not split. Otherwise the user is sent to the list and the
// booking grid's selection is reset.
void roster_frm::Copy_Tallies_into_Parameters_For_Day_Click() {
    const int day = current_week().current_day();
    const int job_description_id = get_current_job_description_id();
    if (job_description_id == 0 || current_week().periods.split_parameter_grid != 0) {
        const QString what = is_class_job_description_mode() ? QStringLiteral("'Class/Job Description'")
                                                             : QStringLiteral("'Job Description'");
        message_box(
            QStringLiteral("Please select a ") + what +
            QStringLiteral(" in the 'Job Description' drop down list, before copying Workforce Tallies "
                           "into Workforce Requirements."));
        ui->ClassJobDescriptionCombo->setFocus();
        reset_roster_grid_selection();
        return;
    }
    if (message_box(
            QStringLiteral("Warning ! Copying Tallies into Parameters to the current day will overwrite "
                           "all Parameters for this day (for the current Location only).") +
                crlf + crlf +
                QStringLiteral("Are you sure you want to copy the Tallies into the Parameters for the "
                               "current day?"),
            mb_yes_no | mb_question) != mb_yes)
        return;
    // The tallies are copied in memory first and the save writes them. If the save does not go
    // ahead, the day is not drawn again.
    copy_period_tallies_to_requirements(day);
    if (!save_roster_day_unless_answered(day, get_current_location_id(), get_current_class_id(0),
                                         job_description_id))
        return;
    int shown = day;
    display_roster_day(shown, current_week().periods.split_parameter_grid);
}

// Deletes the week's requirements for the current location and job description from the file. This
// happens after a confirmation and a save of the shown day; then the week is read again and the
// shown day drawn.
void roster_frm::mnuOption_delete_wrkfce_reqs_current_wk_Click() {
    if (message_box(
            QStringLiteral("Are you sure that you wan to delete all Workforce Requirements for the current "
                           "week, for the current Location and Job Description?"),
            mb_yes_no | mb_exclamation) != mb_yes)
        return;
    // The week is read again from the file below: what was changed on the shown day is saved first.
    if (!save_shown_day_before(QStringLiteral("mnuOption_delete_wrkfce_reqs_current_wk"),
                               QStringLiteral("no Workforce Requirements have been deleted"),
                               QStringLiteral("the deletion of the week's Workforce Requirements")))
        return;
    const int location_id = get_current_location_id();
    const int job_description_id = get_current_job_description_id();
    // Day 1 is the week's start date; day 7 is six days after it.
    for (int d = 1; d <= 7; ++d)
        delete_parameters_by_location_job_description(get_roster_week_start_date().addDays(d - 1),
                                                      location_id, job_description_id);
    initialise_roster_week();
    int day = current_week().current_day();
    load_roster_day(day, location_id, is_class_job_description_mode(), get_current_class_id(0),
                    job_description_id);
    display_roster_day(day, current_week().periods.split_parameter_grid);
}

// Imports requirements from a file the user picks, through the weighting rules. The shown day is
// saved first, and the import writes the file at once.
void roster_frm::Use_Weighting_Rules_Click() {
    const std::optional<QString> file =
        app_windows()->pick_file(QStringLiteral("Import Parameters Using Weighting Rules"),
                                 QStringLiteral("Import Data from file :"), QString());
    // Without a file, nothing is saved or imported.
    if (!file)
        return;
    // The import reads the shown day again from the file: what was changed on it is saved first.
    if (!save_shown_day_before(QStringLiteral("Use_Weighting_Rules"),
                               QStringLiteral("nothing has been imported"),
                               QStringLiteral("the import of the requirements")))
        return;
    import_parameters_using_weighting_rules(*file, -1);
    // An import that stopped before it read the day back leaves an unedited day to be read again:
    // it is read and drawn now, as the file holds it.
    try {
        // A failure here is reported under the command's name and goes no further; the day stays
        // as it was drawn.
        read_shown_day_again_if_marked();
    } catch (const run_time_error& error) {
        report_command_error(
            error, QStringLiteral("Use_Weighting_Rules"),
            QStringLiteral("The day shown could not be read again, so it is shown as it was; "
                           "it is read again when you next show it."));
    }
}

} // namespace corvane
