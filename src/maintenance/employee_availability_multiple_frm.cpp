/*
 * Shows one employee's availability ranges in a modal window with three tabs (weekly, dated and
 * defined-shift), each with a grid of times, a 24-column hour ruler and a shaded bar of roster
 * periods. The constructor names the widget arrays, wires the buttons, tabs and calendars, stores
 * the employee id and definite days off, and then runs Form_Load, which builds the grids while
 * window_loading is -1 and shows day 1. load_availability_ranges is the shared path: it fills the
 * member list `ranges`, records in ranges_grid which grid that list belongs to, and redraws that
 * grid and its bar. A definite day off blocks the grid and its buttons instead of reading any
 * ranges.
 */
#include "maintenance/employee_availability_multiple_frm.h"

#include "app/day_numbers.h"
#include "app/preferences.h"
#include "data/ztable_employee.h"
#include "platform/clock.h"
#include "roster/model/roster_data.h"
#include "roster/model/roster_week.h"
#include "widgets/control_arrays.h"
#include "widgets/dialog_frame.h"
#include "widgets/grid_control.h"
#include "widgets/guarded_slot.h"
#include "widgets/picture_registry.h"

#include "ui_employee_availability_multiple_frm.h"

#include <QFontMetrics>

namespace corvane {

namespace {

const QString drag_bar_picture = QStringLiteral("drag_bar_picture");

// The grey that shades the periods a range covers.
void register_drag_bar_picture() {
    if (!named_picture(drag_bar_picture).isNull())
        return;
    QPixmap grey(bar_size, bar_size);
    grey.fill(QColor(128, 128, 128));
    register_picture(drag_bar_picture, grey);
}

// Returns the control it was given, so that renaming can happen inside the brace lists that fill
// the widget arrays.
template <class W> W* renamed(W* control, const QString& name, int index) {
    control->setObjectName(array_name(name, index));
    return control;
}

} // namespace

void show_employee_availability(const employee_record& employee) {
    employee_availability_multiple_frm dialog(employee);
    dialog.exec();
}

// The definite days off come from the stored employee details, not from any open edit window.
void show_employee_availability(int employee_id) {
    employee_record employee;
    employee.Employee_Id = employee_id;
    get_employee_details_by_id(employee_id, employee);
    show_employee_availability(employee);
}

employee_availability_multiple_frm::employee_availability_multiple_frm(const employee_record& employee)
    : ui_(std::make_unique<Ui::employee_availability_multiple_frm>()) {
    ui_->setupUi(this);
    const QString range_grid = QStringLiteral("availability_range_grid");
    const QString hours = QStringLiteral("hour_grid");
    const QString bar = QStringLiteral("dragbar_grid");
    availability_range_grid = {renamed(ui_->availability_range_grid_0, range_grid, 0),
                               renamed(ui_->availability_range_grid_1, range_grid, 1),
                               renamed(ui_->availability_range_grid_2, range_grid, 2)};
    hour_grid = {renamed(ui_->hour_grid_0, hours, 0), renamed(ui_->hour_grid_1, hours, 1),
                 renamed(ui_->hour_grid_2, hours, 2)};
    dragbar_grid = {renamed(ui_->dragbar_grid_0, bar, 0), renamed(ui_->dragbar_grid_1, bar, 1),
                    renamed(ui_->dragbar_grid_2, bar, 2)};
    button = {ui_->button_0, ui_->button_1, ui_->button_2, ui_->button_3,
              ui_->button_4, ui_->button_5, ui_->button_6};
    // Each button captures its own index, so button i shows weekday i + 1 (see day_button_Click).
    for (int i = 0; i < button.size(); ++i) {
        renamed(button[i], QStringLiteral("button"), i);
        connect_guarded(button[i], &QPushButton::clicked, this, [this, i] { day_button_Click(i); });
    }
    register_drag_bar_picture();
    // A delete needs a row clicked first.
    ui_->delete_availability_range_button->setEnabled(false);
    ui_->delete_date_availability_range_button->setEnabled(false);
    setup_range_commands();
    set_fixed_dialog_frame(this, true);
    setModal(true);
    connect_guarded(ui_->Command1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect_guarded(ui_->SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { show_tab(tab); });
    connect_guarded(ui_->by_date_calendar, &QCalendarWidget::selectionChanged, this,
                    [this] { by_date_calendar_picked(); });
    connect_guarded(ui_->by_date_defined_shift_calendar, &QCalendarWidget::selectionChanged, this,
                    [this] { by_date_defined_shift_calendar_picked(); });
    // These two fields must be set before Form_Load, because its day_button_Click(0) reads
    // definite_day_off and shown_employee_id.
    shown_employee_id = employee.Employee_Id;
    definite_day_off = employee.Definite_Day_Off;
    Form_Load();
}

employee_availability_multiple_frm::~employee_availability_multiple_frm() = default;

void employee_availability_multiple_frm::Form_Load() {
    place_dialog(this, 1.0 / 3.0, 1.0 / 2.0);
    // While window_loading is -1, show_tab ignores tab changes and clear_drag_bar neither moves
    // focus nor changes highlighting; it returns to 0 once the first day is shown.
    window_loading = -1;
    const int periods = get_user_preference(QStringLiteral("roster_period_count"));
    // Only 48 or 96 periods a day are taken; any other preference leaves the default of 96. For
    // example, 48 gives 48 / 24 = 2 periods per hour.
    if (periods == 48 || periods == 96) {
        period_count = periods;
        current_week().periods.per_hour = periods / 24;
    }
    ui_->employee_name_label->setText(get_employee_name_by_id(shown_employee_id).value_or(QString()));
    setup_availability_range_grid();
    initialise_hour_grid();
    initialise_drag_bar_grid();
    ui_->by_date_calendar->setSelectedDate(clock_today());
    ui_->by_date_defined_shift_calendar->setSelectedDate(clock_today());
    day_button_Click(0);
    window_loading = 0;
}

void employee_availability_multiple_frm::setup_availability_range_grid() {
    const QFontMetrics metrics(font());
    // Converts the width of the heading text from pixels into the grid's twips, at 15 twips per
    // pixel.
    const auto twips = [&](const QString& text) { return metrics.horizontalAdvance(text) * 15; };
    for (int g = 0; g < 3; ++g) {
        grid_control* grid = availability_range_grid[g];
        // Only the defined-shift grid has a third column, which refresh_availability_range_grid
        // fills with the shift abbreviation.
        grid->set_cols(g == defined_shift_ranges ? 3 : 2);
        grid->set_rows(2);
        grid->set_fixed_rows(1);
        grid->set_row(0);
        grid->set_col(0);
        grid->set_text(QStringLiteral("Start Time"));
        grid->set_col(1);
        grid->set_text(QStringLiteral("Finish Time"));
        grid->set_col_width(0, twips(QStringLiteral("Start Time  ")));
        grid->set_col_width(1, twips(QStringLiteral("Finish Time  ")));
        // This leaves the cursor on the first data row, below the fixed heading row.
        grid->set_row(1);
        grid->set_col(0);
    }
}

void employee_availability_multiple_frm::initialise_hour_grid() {
    const QStringList texts = hour_ruler_texts();
    for (grid_control* grid : hour_grid) {
        grid->set_rows(1);
        grid->set_cols(24);
        grid->set_high_light(false);
        // There is one ruler column per hour of the day, whatever the period count is.
        for (int c = 0; c < 24; ++c) {
            grid->set_col_width(c, hour_ruler_column_width);
            grid->set_row(0);
            grid->set_col(c);
            grid->set_text(texts[c]);
        }
    }
}

void employee_availability_multiple_frm::initialise_drag_bar_grid() {
    for (grid_control* grid : dragbar_grid) {
        grid->set_rows(1);
        // There is one bar column per roster period, so with 96 periods column c covers period c +
        // 1.
        grid->set_cols(period_count);
        for (int c = 0; c < period_count; ++c)
            grid->set_col_width(c, drag_bar_column_width(period_count));
    }
}

void employee_availability_multiple_frm::clear_availability_range_grid(availability_grid grid) {
    grid_control* g = availability_range_grid[grid];
    // The grid is cut back to the heading row plus one row, and N/A is written in both time
    // columns of that row.
    g->set_rows(2);
    g->set_row(1);
    g->set_col(0);
    g->set_text(QStringLiteral("N/A"));
    g->set_col(1);
    g->set_text(QStringLiteral("N/A"));
}

void employee_availability_multiple_frm::refresh_availability_range_grid(availability_grid grid) {
    grid_control* g = availability_range_grid[grid];
    if (ranges.isEmpty()) {
        // One empty row below the headings.
        g->set_rows(1);
        g->set_rows(2);
        return;
    }
    // Element i is shown on row i + 1, because row 0 holds the headings.
    g->set_rows(static_cast<int>(ranges.size()) + 1);
    for (int i = 0; i < ranges.size(); ++i) {
        // The 24-hour preference is read again for each row, so the texts follow its current
        // setting.
        const QStringList texts =
            availability_range_time_texts(ranges[i].range, get_user_preference(QStringLiteral("24 Hour")));
        g->set_row(i + 1);
        g->set_col(0);
        g->set_text(texts[0]);
        g->set_col(1);
        g->set_text(texts[1]);
        if (grid == defined_shift_ranges) {
            g->set_col(2);
            g->set_text(ranges[i].range.abbreviation);
        }
    }
}

void employee_availability_multiple_frm::clear_drag_bar(availability_grid grid) {
    grid_control* g = dragbar_grid[grid];
    g->set_row(0);
    // Focus and highlighting are changed only after loading, so building the window does not pull
    // focus to a bar.
    if (window_loading == 0) {
        g->set_high_light(false);
        g->setFocus();
    }
    g->set_col(0);
    g->set_sel_start_row(0);
    g->set_sel_end_row(0);
    g->set_sel_start_col(0);
    // The selection spans the whole bar, from column 0 to period_count - 1, so setting an empty
    // picture removes all shading.
    g->set_sel_end_col(period_count - 1);
    g->set_fill_style(1);
    g->set_picture(QString());
}

void employee_availability_multiple_frm::draw_drag_bar_for_pref_times(int roster_start_period,
                                                                      int roster_end_period,
                                                                      availability_grid grid) {
    grid_control* g = dragbar_grid[grid];
    // A range that lies outside the bar shades nothing.
    if (roster_start_period < 1 || roster_end_period > period_count ||
        roster_start_period > roster_end_period)
        return;
    // Periods are numbered from 1 and columns from 0. For example, periods 9 to 16 on a 96-period
    // bar shade columns 8 to 15.
    g->set_row(0);
    g->set_col(roster_start_period - 1);
    g->set_sel_start_row(0);
    g->set_sel_end_row(0);
    g->set_sel_start_col(roster_start_period - 1);
    g->set_sel_end_col(roster_end_period - 1);
    g->set_fill_style(1);
    g->set_picture(drag_bar_picture);
}

void employee_availability_multiple_frm::load_availability_ranges(int weekday, availability_grid grid,
                                                                  const QDate& date) {
    // A dated tab passes weekday 0 and a valid date, so the date's day of the week (Monday 1 to
    // Sunday 7) picks the entry in definite_day_off.
    const int day = date.isValid() ? date.dayOfWeek() : weekday;
    // The list is emptied even on a day off, so no stale ranges from another grid are left to act
    // on.
    ranges.clear();
    if (definite_day_off[static_cast<std::size_t>(day)] != 0) {
        shown_day_is_definite_day_off = -1;
        // The grid being read is the one blocked.
        dragbar_grid[grid]->hide();
        clear_availability_range_grid(grid);
        availability_range_grid[grid]->setEnabled(false);
        // ranges_grid is still recorded, so later lookups know that the empty list belongs to this
        // grid.
        ranges_grid = grid;
        selected_availability_range_nr[grid] = 0;
        // Nothing can be added, deleted or moved on a day off.
        if (grid == weekly_ranges) {
            ui_->add_availability_range_button->setEnabled(false);
            ui_->delete_availability_range_button->setEnabled(false);
        } else if (grid == dated_ranges) {
            ui_->add_date_availability_range_button->setEnabled(false);
            ui_->delete_date_availability_range_button->setEnabled(false);
        } else {
            ui_->add_defined_shift_button->setEnabled(false);
            ui_->remove_defined_shift_button->setEnabled(false);
        }
        return;
    }
    shown_day_is_definite_day_off = 0;
    availability_range_grid[grid]->setEnabled(true);
    dragbar_grid[grid]->show();
    // The read takes the weekday for the weekly grid and the date for the dated grids.
    ranges = read_availability_ranges(shown_employee_id, grid, weekday, date);
    ranges_grid = grid;
    // The rows are read afresh: a delete waits for a row to be clicked again.
    selected_availability_range_nr[grid] = 0;
    if (grid == weekly_ranges) {
        ui_->add_availability_range_button->setEnabled(true);
        ui_->delete_availability_range_button->setEnabled(false);
    } else if (grid == dated_ranges) {
        ui_->add_date_availability_range_button->setEnabled(true);
        ui_->delete_date_availability_range_button->setEnabled(false);
    } else {
        ui_->remove_defined_shift_button->setEnabled(false);
    }
    // The bar is redrawn before the rows are rewritten; both read the same `ranges`.
    refresh_drag_bar(grid);
    refresh_availability_range_grid(grid);
}

void employee_availability_multiple_frm::day_button_Click(int index) {
    // The button index counts from 0 and day numbers from 1, so button 0 shows day 1.
    shown_day_nr = index + 1;
    // The shown day's button is the one not offered.
    for (int i = 0; i < button.size(); ++i)
        button[i]->setEnabled(i != index);
    load_availability_ranges(shown_day_nr, weekly_ranges);
    QString caption = get_day_name(shown_day_nr);
    // The caption is built after the load, because the load is what sets
    // shown_day_is_definite_day_off.
    if (shown_day_is_definite_day_off != 0)
        caption += QStringLiteral(" (Definite Day Off)");
    ui_->day_name_label->setText(caption);
}

void employee_availability_multiple_frm::show_tab(int tab) {
    // This skips changes made while loading and any signal for a tab that is no longer the current
    // one.
    if (window_loading != 0 || tab != ui_->SSTab1->currentIndex())
        return;
    // Going back to the weekly tab reloads the day that was last shown.
    if (tab == weekly_ranges) {
        day_button_Click(shown_day_nr - 1);
        return;
    }
    QCalendarWidget* calendar =
        tab == dated_ranges ? ui_->by_date_calendar : ui_->by_date_defined_shift_calendar;
    QLabel* label = tab == dated_ranges ? ui_->by_date_date_label : ui_->by_date_defined_shift_date_label;
    label->setText(long_date_text(calendar->selectedDate()));
    // The tab index is used directly as the grid number, so tab order and availability_grid values
    // must stay in step.
    load_availability_ranges(0, static_cast<availability_grid>(tab), calendar->selectedDate());
}

} // namespace corvane
